#!/bin/sh
# Starts Scrivora on a virtual X server (Xvfb), waits until it has drawn its main window and
# saves the screen as a PNG file (default: screenshot.png). Uses a settings directory of its
# own, so the developer's settings are neither read nor changed.
# Usage: tools/screenshot.sh [OUTPUT.png] [SECONDS]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
output=$(realpath -m "${1:-screenshot.png}")
wait=${2:-3}
"$top/tools/prepare.sh" build Release OFF xvfb xauth
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
c++ -std=c++20 -fPIC -o "$work/grab_screen" "$top/tools/grab_screen.cpp" $(pkg-config --cflags --libs Qt6Gui)
XDG_CONFIG_HOME="$work/config" xvfb-run -a -s "-screen 0 800x600x24" sh -c '
  "$1" & program=$!
  sleep "$2"
  "$3" "$4"
  kill $program
  wait $program || true' sh "$top/build/scrivora/scriva" "$wait" "$work/grab_screen" "$output"
echo "$output"
