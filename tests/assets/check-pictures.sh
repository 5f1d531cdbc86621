#!/bin/sh
# SPDX-License-Identifier: MIT
# Every shipped picture and icon, at both scales, decodes completely: ImageMagick treats a
# warning (data past the end, a bad colour index) as the error it is for a picture we ship.
# Usage: check-pictures.sh ASSETS-DIR
set -eu
failures=0
count=0
# One path a line, so that a checkout in a folder with spaces works too.
while IFS= read -r picture; do
    count=$((count + 1))
    if ! convert -regard-warnings "$picture" null: 2>/dev/null; then
        echo "FAIL: ${picture#"$1"/} does not decode cleanly"
        failures=$((failures + 1))
    fi
done <<EOF
$(find "$1/pictures" "$1/icons" -type f \( -name '*.jpg' -o -name '*.gif' -o -name '*.png' \) |
    sort)
EOF
echo "$((count - failures)) passed, $failures failed"
[ "$count" -gt 0 ] && [ "$failures" -eq 0 ]
