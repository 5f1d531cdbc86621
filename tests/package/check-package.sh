#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds the Debian package, checks it with lintian, unpacks it into a temporary root and starts
# the unpacked program in a real window; the package must hold exactly what `cmake --install`
# lays out.
# Usage: check-package.sh BUILD-DIR
set -eu
# The tools in a locale every Debian has, whatever the caller's is: lintian's perl warns on
# stderr about one that is not installed.
export LC_ALL=C.UTF-8 LANG=C.UTF-8
build=$(realpath "$1")
here=$(realpath "$(dirname "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
check() { # description, command...
    description=$1
    shift
    if "$@"; then echo "PASS: $description"; else echo "FAIL: $description"; failures=$((failures + 1)); fi
}

(cd "$build" && cpack -B "$work/out" > "$work/cpack.log") || { cat "$work/cpack.log"; exit 1; }
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
package=$work/out/quorvex_${version}-1_$(dpkg --print-architecture).deb
check "cpack makes $(basename "$package")" test -f "$package"

# lintian says it would rather not run as root; nothing else it says is allowed.
lintian --fail-on error,warning "$package" 2>&1 | grep -v 'running with root privileges' > "$work/lintian.log" || true
check "lintian reports no error and no warning" test ! -s "$work/lintian.log"
cat "$work/lintian.log"
check "the package is section games with the one version" \
    test "$(dpkg-deb -f "$package" Section Version | tr '\n' ' ')" = "Section: games Version: $version-1 "
check "its dependencies come from the program's libraries" \
    sh -c "dpkg-deb -f '$package' Depends | grep -q 'libqt6widgets6 (>= '"
dpkg-deb -x "$package" "$work/root"
zcat "$work/root/usr/share/doc/quorvex/changelog.Debian.gz" > "$work/changelog"
check "the changelog's newest entry is this version" \
    test "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version-1"

cmake --install "$build" --prefix "$work/installed/usr" > /dev/null
(cd "$work/root" && find . -mindepth 1 | sort) > "$work/packaged.txt"
(cd "$work/installed" && find . -mindepth 1 | sort) > "$work/installed.txt"
check "the package holds exactly what cmake --install lays out" \
    diff -u "$work/installed.txt" "$work/packaged.txt"

check "the unpacked program starts and shows its main window" \
    "$here/../e2e/installed.sh" "$work/root/usr/games/quorvex"

echo "$failures failed"
test "$failures" -eq 0
