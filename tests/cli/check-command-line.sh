#!/bin/bash
# SPDX-License-Identifier: MIT
# The program's command line as a shell user meets it: --help and --version print and exit
# without a display, an unknown option is refused with or without one, a lone "--" ends the
# options as in GNU programs, a missing display is said in one line, and Qt's own options still
# start the game.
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
run --help
check "--help offers as an example only a Qt option that works on these fixed layouts" \
    test -z "$(grep -E -- '-reverse' <<< "$out")" -a -n "$(grep -F -- '-platform wayland' <<< "$out")"
no_display="quorvex: no display to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is set"
# Qt's own options and those of its X11 platform are options, though nothing can show; a lone
# "--" after them ends them.
for arguments in "" "--" "-style Fusion" "--style=Fusion -name quorvex -nograb --"; do
    run $arguments
    check "with no display and '$arguments' it says so in one line and exits 1" \
        test "$code" -eq 1 -a -z "$out" -a "$(wc -l < "$work/err")" -eq 1 -a "$err" = "$no_display"
done

refused() { # argument what
    test "$code" -eq 2 -a -z "$out" -a "$err" = "quorvex: $2 '$1'
Try 'quorvex --help' for more information."
}
# The options are read before the display is looked for.
for display in none offscreen; do
    [ "$display" = offscreen ] && export QT_QPA_PLATFORM=offscreen
    run --frobnicate
    check "an unknown option is refused with exit 2 ($display)" refused --frobnicate "unknown option"
    run -style Fusion --bogus
    check "after a Qt option too ($display)" refused --bogus "unknown option"
    run stray
    check "an argument is refused with exit 2 ($display)" refused stray "unexpected argument"
    # After a lone "--" every argument is one, whatever it looks like; an unknown option before
    # it is told first.
    for refusal in "-- stray:stray:unexpected argument" "-- --help:--help:unexpected argument" \
        "-- -style Fusion:-style:unexpected argument" "-- --:--:unexpected argument" \
        "--bogus -- stray:--bogus:unknown option"; do
        IFS=: read -r arguments argument what <<< "$refusal"
        run $arguments
        check "'$arguments' refuses '$argument' as an $what ($display)" \
            refused "$argument" "$what"
    done
done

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
