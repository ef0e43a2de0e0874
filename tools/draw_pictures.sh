#!/bin/sh
# Draws the pictures of resources/main/ again with tools/draw_pictures.cpp.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
c++ -std=c++20 -fPIC -o "$work/draw_pictures" "$top/tools/draw_pictures.cpp" \
  $(pkg-config --cflags --libs Qt6Gui)
QT_QPA_PLATFORM=offscreen "$work/draw_pictures" "$top/resources/main"
