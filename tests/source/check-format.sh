#!/bin/sh
# SPDX-License-Identifier: MIT
# Every C++ file of the program, its tests and its benchmarks stands as the repository's
# .clang-format lays it out; each line clang-format would change is named. Another version of
# clang-format lays some lines out otherwise, so the one Debian 12 ships is asked by name.
# Usage: check-format.sh SOURCE_DIR CLANG_FORMAT
set -eu
cd "$1"
format=$2
if ! command -v "$format" > /dev/null; then
    echo "FAIL: $format is not installed; scripts/install-deps.sh --tests installs it" >&2
    exit 1
fi
count=$(find src tests bench -type f \( -name '*.cpp' -o -name '*.h' \) | wc -l)
if [ "$count" -eq 0 ]; then
    echo "FAIL: no C++ file found under $1" >&2
    exit 1
fi
if ! find src tests bench -type f \( -name '*.cpp' -o -name '*.h' \) \
    -exec "$format" --dry-run --Werror {} +; then
    echo "FAIL: the files above are not laid out as .clang-format says; clang-format -i mends them" >&2
    exit 1
fi
echo "PASS: $count C++ files laid out as .clang-format says"
