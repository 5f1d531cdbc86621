#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs the build into a temporary prefix and checks that the desktop finds the program,
# its launcher entry, its icons and its metadata where the freedesktop standards look.
# Usage: check-install.sh BUILD-DIR APP-ID
set -eu
build=$1
app_id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null

failures=0
expect() { # path
    if [ -s "$prefix/$1" ]; then echo "PASS: $1"; else echo "FAIL: $1 missing"; failures=$((failures + 1)); fi
}
expect games/quorvex
expect "share/applications/$app_id.desktop"
expect "share/metainfo/$app_id.metainfo.xml"
expect share/icons/hicolor/scalable/apps/quorvex.svg
for size in 16 22 24 32 48 64 128 256; do
    icon=share/icons/hicolor/${size}x${size}/apps/quorvex.png
    expect "$icon"
    if [ "$(identify -format '%wx%h' "$prefix/$icon" 2>/dev/null)" != "${size}x${size}" ]; then
        echo "FAIL: $icon is not $size px"
        failures=$((failures + 1))
    fi
done
desktop-file-validate "$prefix/share/applications/$app_id.desktop" || failures=$((failures + 1))
appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" ||
    failures=$((failures + 1))
echo "$failures failed"
test "$failures" -eq 0
