#!/bin/sh
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer in a
# build tree of its own and runs every test.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/prepare.sh" build-test Debug ON googletest libgtest-dev libgmock-dev \
  poppler-utils mscompress xauth xvfb desktop-file-utils
cd "$top/build-test"
exec ctest --output-on-failure -j "$(nproc)"
