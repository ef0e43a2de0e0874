#!/bin/sh
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer in a
# build tree of its own and runs every test. The print-queue test runs a CUPS scheduler of its
# own with the cups-pdf printer.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/prepare.sh" build-test Debug ON googletest libgtest-dev libgmock-dev \
  poppler-utils mscompress xauth xvfb desktop-file-utils \
  cups-daemon cups-client cups-filters printer-driver-cups-pdf
cd "$top/build-test"
exec ctest --output-on-failure -j "$(nproc)"
