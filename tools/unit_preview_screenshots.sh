#!/bin/sh
# Pictures of the preview of a generated unit of about 4,900 lines, opened in the main window
# as a user opens it: pages 1 and 2 at 100 %, the two-page view, and two pages with the block
# diagram, taken on a virtual X display.
# Usage: tools/unit_preview_screenshots.sh [FOLDER] (default: screenshots/).
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
folder=$(realpath -m "${1:-$top/screenshots}")
"$top/tools/prepare.sh" build-test Debug ON googletest libgtest-dev libgmock-dev xauth xvfb
mkdir -p "$folder"
xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb SCRIVA_SCREENSHOT_DIR="$folder" \
  LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0" \
  "$top/build-test/tests/main/test_main" --gtest_filter='UnitPreviewScreenshots.*'
ls "$folder"/unit_*.png
