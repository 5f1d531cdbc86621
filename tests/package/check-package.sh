#!/bin/bash
# SPDX-License-Identifier: MIT
# Builds the Debian package twice, as a distribution would, from two copies of the sources in
# different folders, and checks that both builds give the same bytes; then checks the program's
# hardening, checks the package with lintian, unpacks it into a temporary root and starts the
# unpacked program in a real window. The package must hold exactly what `cmake --install` lays
# out.
# Usage: check-package.sh SOURCE-DIR
# (QUORVEX_WINDOW_TABLES names the window tables of a build of the same sources, which the
# real-window check finds the controls by: CTest sets it.)
set -euo pipefail
# The tools in a locale every Debian has, whatever the caller's is: lintian's perl warns on
# stderr about one that is not installed.
export LC_ALL=C.UTF-8 LANG=C.UTF-8
source=$(realpath "$1")
here=$(realpath "$(dirname "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Every time stamp in the package is the newest changelog entry's.
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$source/packaging/changelog" -S Timestamp)
export SOURCE_DATE_EPOCH

failures=0
check() { # description, command...
    description=$1
    shift
    if "$@"; then echo "PASS: $description"; else echo "FAIL: $description"; failures=$((failures + 1)); fi
}

# Copies the sources (not the build folders) into a folder; tar's extraction options follow.
copy_sources() { # from to tar-option...
    mkdir -p "$2"
    tar -C "$1" --exclude=./.git --exclude='./build*' -cf - . | tar -C "$2" -xf - "${@:3}"
}
# Builds the package from the sources in a folder, in a build folder of the given name, and
# leaves it in OUT.
build_package() { # folder build-folder-name out
    cmake -S "$1" -B "$1/$2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DQUORVEX_BENCHMARKS=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON &&
        cmake --build "$1/$2" && (cd "$1/$2" && cpack -B "$3")
}
# Both copies are made before either build starts, so that they hold the same sources even
# while someone edits the tree.
copy_sources "$source" "$work/first/quorvex"
# The second copy's files all bear the time of copying, as in another checkout.
copy_sources "$work/first/quorvex" "$work/second/elsewhere/sources" --touch
# The two builds run side by side, each in its own folders with its own log: neither reads
# anything of the other's.
build_package "$work/first/quorvex" build "$work/out" > "$work/first.log" 2>&1 &
first=$!
build_package "$work/second/elsewhere/sources" package-build "$work/second/out" \
    > "$work/second.log" 2>&1 &
second=$!
built=true
wait "$first" || { cat "$work/first.log"; built=false; }
wait "$second" || { cat "$work/second.log"; built=false; }
$built
build=$work/first/quorvex/build
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
name=quorvex_${version}-1_$(dpkg --print-architecture).deb
package=$work/out/$name
check "cpack makes $name" test -f "$package"
check "two builds from two folders give the same package, byte for byte" \
    cmp "$package" "$work/second/out/$name"
sha256sum "$package" "$work/second/out/$name"

dpkg-deb -x "$package" "$work/root"
# The fortify check of hardening-check looks for fortified calls, and a program whose copies
# all have sizes unknown when compiled has none; control-flow protection needs a C library
# built for it. So fortification is read from the compile commands instead.
check "the program is position-independent, stack-protected, with read-only relocations bound at start" \
    hardening-check --nofortify --nocfprotection "$work/root/usr/games/quorvex"
check "every file of the program is compiled with fortified library calls and format checks" \
    test "$(grep -c '"command":' "$build/compile_commands.json")" -eq \
    "$(grep '"command":' "$build/compile_commands.json" | grep -- '-D_FORTIFY_SOURCE=' |
        grep -c -- '-Werror=format-security')"

# lintian, the slowest check, reads the package beside the others; it says it would rather not
# run as root, and nothing else it says is allowed.
{ lintian --fail-on error,warning "$package" 2>&1 | grep -v 'running with root privileges' ||
    true; } > "$work/lintian.log" &
lintian=$!
check "the package is section games with the one version" \
    test "$(dpkg-deb -f "$package" Section Version | tr '\n' ' ')" = "Section: games Version: $version-1 "
check "its dependencies come from the program's libraries" \
    sh -c "dpkg-deb -f '$package' Depends | grep -q 'libqt6widgets6 (>= '"
zcat "$work/root/usr/share/doc/quorvex/changelog.Debian.gz" > "$work/changelog"
check "the changelog's newest entry is this version" \
    test "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version-1"

cmake --install "$build" --prefix "$work/installed/usr" > /dev/null
(cd "$work/root" && find . -mindepth 1 | sort) > "$work/packaged.txt"
(cd "$work/installed" && find . -mindepth 1 | sort) > "$work/installed.txt"
check "the package holds exactly what cmake --install lays out" \
    diff -u "$work/installed.txt" "$work/packaged.txt"

check "the unpacked program starts and shows its main window" \
    env QUORVEX_VERSION="$version" PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 -m pytest \
    "$here/../e2e/test_installed.py" --program="$work/root/usr/games/quorvex"

wait "$lintian"
check "lintian reports no error and no warning" test ! -s "$work/lintian.log"
cat "$work/lintian.log"

echo "$failures failed"
test "$failures" -eq 0
