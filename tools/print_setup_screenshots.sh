#!/bin/sh
# Pictures of Print Setup with PDF output, its paper and orientation page (Letter across) and
# its output-file field holding a long path, taken on a virtual X display.
# Usage: tools/print_setup_screenshots.sh [FOLDER] (default: screenshots/).
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
folder=$(realpath -m "${1:-$top/screenshots}")
"$top/tools/prepare.sh" build-test Debug ON googletest libgtest-dev libgmock-dev xauth xvfb
mkdir -p "$folder"
xvfb-run -a -s "-screen 0 1280x800x24" env QT_QPA_PLATFORM=xcb SCRIVA_SCREENSHOT_DIR="$folder" \
  LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0" \
  "$top/build-test/tests/platform/test_platform" --gtest_filter='PrintSetupTest.*'
ls "$folder"/print_setup*.png
