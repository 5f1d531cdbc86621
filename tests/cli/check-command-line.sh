#!/bin/bash
# SPDX-License-Identifier: MIT
# The program's command line as a shell user meets it: --help and --version print and exit
# without a display, an unknown option is refused, a missing display is said in one line, and
# Qt's own options still start the game.
# Usage: check-command-line.sh PROGRAM VERSION
set -uo pipefail
program=$1
version=$2
work=$(mktemp -d)
trap 'kill "$game" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
game=
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
    XDG_RUNTIME_DIR=$work/runtime DBUS_SESSION_BUS_ADDRESS=disabled:
# No display of any kind.
unset DISPLAY WAYLAND_DISPLAY XDG_SESSION_TYPE QT_QPA_PLATFORM

failures=0
check() { # description, command...
    if "${@:2}"; then echo "PASS: $1"; else echo "FAIL: $1"; failures=$((failures + 1)); fi
}
run() { # argument... -> $out, $err, $code
    "$program" "$@" > "$work/out" 2> "$work/err"
    code=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}

for option in --help -h; do
    run "$option"
    check "$option prints the usage and exits 0, with no display" \
        test "$code" -eq 0 -a -z "$err" -a "${out%%$'\n'*}" = "Usage: quorvex [OPTION]... [QT OPTION]..."
done
run --version
check "--version prints the version and exits 0, with no display" \
    test "$code" -eq 0 -a -z "$err" -a "$out" = "quorvex $version"
run
check "with no display it says so in one line and exits 1" \
    test "$code" -eq 1 -a -z "$out" -a "$(wc -l < "$work/err")" -eq 1 -a \
    "$err" = "quorvex: no display to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is set"

export QT_QPA_PLATFORM=offscreen
run --frobnicate
check "an unknown option is refused with exit 2" \
    test "$code" -eq 2 -a -z "$out" -a "$err" = "quorvex: unknown option '--frobnicate'
Try 'quorvex --help' for more information."

# Qt's own options: the game starts, and takes its lock.
"$program" -reverse -style Fusion 2> "$work/err" &
game=$!
for _ in $(seq 300); do
    [ -e "$work/runtime/quorvex.lock" ] || ! kill -0 "$game" 2>/dev/null && break
    sleep 0.1
done
check "Qt's own options start the game" test -e "$work/runtime/quorvex.lock"
check "without a word about them" test -z "$(grep -E 'unknown option|unexpected argument' "$work/err")"
[ "$failures" -eq 0 ]
