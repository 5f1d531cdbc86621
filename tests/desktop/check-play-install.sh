#!/bin/bash
# SPDX-License-Identifier: MIT
# The README's play command builds the program's target alone; `cmake --install` after it must
# find every file it copies from the build. In a freshly configured build, each such file either
# exists already or is an output of a command that building that target runs.
# Usage: check-play-install.sh SOURCE-DIR
set -euo pipefail
source_dir=$1
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
cmake -S "$source_dir" -B "$build" -G Ninja -DBUILD_TESTING=OFF > /dev/null
# Every word of those commands, paths relative to the build.
made=$(ninja -C "$build" -t commands quorvex | sed "s|$build/||g" | tr -s ' "' '\n\n')
failures=0
for file in $(grep -ho "\"$build/[^\"\$]*\"" $(find "$build" -name cmake_install.cmake) |
    tr -d '"' | grep -v '/cmake_install\.cmake$' | sort -u); do
    relative=${file#"$build/"}
    if [ -e "$file" ] || grep -qxF "$relative" <<< "$made"; then
        echo "PASS: $relative"
    else
        echo "FAIL: $relative is installed but not made by building the program"
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ]
