#!/bin/sh
# Starts the installer on a virtual X server (Xvfb) from a small sample setup medium, waits
# until it shows its full-screen window with the destination dialog, and saves the screen as
# a PNG file (default: setup-screenshot.png). Nothing is installed: the program is stopped
# at the dialog. Uses user directories of its own, so the developer's are not touched.
# Usage: tools/screenshot_setup.sh [OUTPUT.png] [SECONDS] [WIDTHxHEIGHT]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
output=$(realpath -m "${1:-setup-screenshot.png}")
wait=${2:-3}
size=${3:-800x600}
"$top/tools/prepare.sh" build Release OFF xvfb xauth
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
c++ -std=c++20 -fPIC -o "$work/grab_screen" "$top/tools/grab_screen.cpp" $(pkg-config --cflags --libs Qt6Gui)
mkdir -p "$work/medium"
printf '[Options]\r\nAppname=Sample Application\r\nDefaultDir=%s\r\n[Filelist]\r\nREADME.TXT=\r\n' \
  "$work/destination" > "$work/medium/setup.lst"
printf 'Sample\r\n' > "$work/medium/README.TXT"
cd "$work/medium"
XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
xvfb-run -a -s "-screen 0 ${size}x24" sh -c '
  "$1" & program=$!
  sleep "$2"
  "$3" "$4"
  kill $program
  wait $program || true' sh "$top/build/setup/setup" "$wait" "$work/grab_screen" "$output"
echo "$output"
