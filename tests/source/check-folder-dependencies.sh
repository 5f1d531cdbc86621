#!/bin/sh
# SPDX-License-Identifier: MIT
# The folders of src/ depend on one another one way only: no folder includes a header of a
# folder that, directly or through others, includes one of its own.
# Usage: check-folder-dependencies.sh SOURCE_DIR
set -eu
cd "$1"
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT
for folder in */; do
    folder=${folder%/}
    # '#include "other/header.h"' names a header of another folder.
    grep -ho '^#include "[a-z]*/' "$folder"/* 2>/dev/null |
        sed 's|#include "||; s|/$||' | sort -u | grep -vx "$folder" |
        sed "s|^|$folder |" >> "$edges" || true
done
if [ ! -s "$edges" ]; then
    echo "FAIL: no include between folders found in $1" >&2
    exit 1
fi
if ! tsort "$edges" > /dev/null 2> "$edges.loop"; then
    echo "FAIL: folders that include each other:" >&2
    cat "$edges.loop" >&2
    rm -f "$edges.loop"
    exit 1
fi
rm -f "$edges.loop"
echo "PASS: $(wc -l < "$edges") folder dependencies, all one way"
