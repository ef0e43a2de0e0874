#!/bin/sh
# Installs the Debian packages the build needs (when any is missing) and builds one tree.
# Usage: tools/prepare.sh BUILD_DIR BUILD_TYPE SANITIZE(ON|OFF) [extra packages...]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=$1 type=$2 sanitize=$3
shift 3
packages="cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libmspack-dev libx11-dev \
fonts-liberation fonts-dejavu-core $*"

"$top/tools/install_missing.sh" $packages

if [ ! -f "$top/$build/build.ninja" ]; then
  cmake -S "$top" -B "$top/$build" -G Ninja -DCMAKE_BUILD_TYPE="$type" \
        -DSCRIVA_SANITIZE="$sanitize" -DSCRIVA_TESTS="$([ "$sanitize" = ON ] && echo ON || echo OFF)"
fi
cmake --build "$top/$build"
