#!/bin/sh
# Rewrites the expected files of the golden tests from what the code produces now.
# Read `git diff tests/` before committing: every change must be one you meant.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/prepare.sh" build-test Debug ON
for program in "$top"/build-test/tests/*/test_*; do
  [ -f "$program" ] && [ -x "$program" ] || continue
  SCRIVA_REGENERATE_GOLDEN=1 QT_QPA_PLATFORM=offscreen "$program" --gtest_filter='*Golden*' >/dev/null
done
git -C "$top" status --short tests/
