#!/bin/sh
# Shows the Format dialog on a virtual X server (Xvfb), checks that every caption fits its
# control on each page and saves one PNG file per page (format_tab_0.png to format_tab_3.png)
# in the given directory (default: the current one).
# Usage: tools/screenshot_format.sh [DIRECTORY]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
output=$(realpath -m "${1:-.}")
mkdir -p "$output"
"$top/tools/prepare.sh" build-test Debug ON googletest libgtest-dev libgmock-dev xvfb xauth
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
XDG_CONFIG_HOME="$work/config" SCRIVA_SCREENSHOT_DIR="$output" QT_QPA_PLATFORM=xcb \
  LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0" \
  xvfb-run -a -s "-screen 0 800x600x24" \
  "$top/build-test/tests/main/test_main" --gtest_filter='FormatForm.captions_fit_their_controls_on_every_page'
ls "$output"/format_tab_*.png
