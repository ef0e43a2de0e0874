#!/bin/sh
# Builds every fuzz target with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in a build tree of its own (build-fuzz/), from the same sources
# as the project's libraries. Installs what is missing first.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)

"$top/tools/install_missing.sh" clang libclang-rt-14-dev cmake ninja-build pkg-config qt6-base-dev \
  libgl-dev libmspack-dev libx11-dev

if [ ! -f "$top/build-fuzz/build.ninja" ]; then
  cmake -S "$top" -B "$top/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++ \
        -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
        -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
        -DSCRIVA_TESTS=OFF -DSCRIVA_FUZZ=ON
fi
cmake --build "$top/build-fuzz" --target fuzzers
