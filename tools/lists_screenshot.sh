#!/bin/sh
# Saves a picture of the main window with a small project open and one unit scanned, drawn on
# a virtual X server (Xvfb) by the test that opens it (default output: lists.png).
# Usage: tools/lists_screenshot.sh [OUTPUT.png]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
output=$(realpath -m "${1:-lists.png}")
"$top/tools/prepare.sh" build-test Debug ON googletest libgtest-dev libgmock-dev xvfb xauth
LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0" \
  SCRIVA_SCREENSHOT="$output" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" \
  "$top/build-test/tests/main/test_main" \
  --gtest_filter='ProjectLists.window_with_open_project_for_screenshot'
echo "$output"
