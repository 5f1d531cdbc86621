#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds the game for 64-bit Windows and its installer, from Debian's archive alone: installs
# what it needs, builds Qt for Windows once into a cache outside the tree (scripts/windows-qt.sh),
# then cross-builds the game in build-windows and makes build-windows/quorvex-VERSION-setup.exe.
# With --tests, the Windows suites are built too, for `ctest --test-dir build-windows` (Wine).
# Usage: build-windows.sh [--tests]
set -eu
cd "$(dirname "$0")/.."
case "${1:-}" in
--tests) testing=ON ;;
"") testing=OFF ;;
*) echo "usage: $0 [--tests]" >&2; exit 2 ;;
esac
sh scripts/install-deps.sh --windows
qt=$(sh scripts/windows-qt.sh)
cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake \
    -DQUORVEX_WINDOWS_QT="$qt" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING="$testing"
cmake --build build-windows
cmake --build build-windows --target windows_installer
