#!/bin/bash
# SPDX-License-Identifier: MIT
# Runs a Windows test program under Wine as CTest runs a test: in a Wine prefix of its own, under
# an X server of its own (Wine needs one even for Qt's offscreen platform), and ends every
# process it started. Making a prefix takes Wine seconds, copying one a fraction of that: a
# template is made once (--template) and each test runs in a copy of it. A Qt Test suite's
# results come from the file it writes (Wine's console passes its output on unreliably), which
# is printed; the suite's exit code is kept. The DLLs a program needs are found through
# WINEPATH, given by the caller.
# A tool (--tool) runs the same way, its console shown as it is.
# Usage: run-under-wine.sh --template PREFIX
#        run-under-wine.sh PREFIX SUITE [ARGUMENT...]
#        run-under-wine.sh PREFIX --tool PROGRAM [ARGUMENT...]
set -uo pipefail
export WINEDEBUG=-all
# No Mono or Gecko: Wine would offer to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Wine imports the environment; only Windows' own folders may count for the program.
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_RUNTIME_DIR
# Wine keeps Linux's QT_ variables from Windows programs, and passes on as QT_NAME what it is
# given as WINEQT_NAME: the caller's are for the program.
while IFS= read -r variable; do
    export "WINE$variable=${!variable}"
done < <(compgen -e QT_)

work=$(mktemp -d)
display_server=
end() {
    [ -z "${WINEPREFIX:-}" ] || wineserver -k 2> /dev/null
    if [ -n "$display_server" ]; then
        kill "$display_server" 2> /dev/null
        wait "$display_server" 2> /dev/null
    fi
    rm -rf "$work"
}
trap end EXIT

start_display() {
    exec 3< <(exec Xvfb -displayfd 4 -screen 0 1280x1024x24 -nolisten tcp -noreset 4>&1 \
        2> "$work/display-server.log")
    display_server=$!
    local number
    if ! read -r -t 30 number <&3; then
        echo "Xvfb named no display:" >&2
        cat "$work/display-server.log" >&2
        exit 1
    fi
    export DISPLAY=:$number
}

if [ "${1:-}" = --template ]; then
    [ $# -eq 2 ] || { echo "usage: $0 --template PREFIX" >&2; exit 2; }
    rm -rf "$2"
    start_display
    export WINEPREFIX=$2
    wineboot --init && wineserver --wait || exit 1
    # No window manager runs on the X server: Wine draws the windows' frames itself, as Windows
    # does, instead of waiting for one to take them (two seconds at every window's end).
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f > /dev/null &&
        wineserver --wait || exit 1
    # Wine links the profile's Desktop, Documents and the like to the user's own home: folders
    # of the prefix's own stand in for them.
    find "$WINEPREFIX/drive_c/users" -mindepth 2 -maxdepth 2 -type l | while read -r link; do
        rm "$link" && mkdir "$link"
    done
    exit
fi

[ $# -ge 2 ] || { echo "usage: $0 PREFIX [--tool] PROGRAM [ARGUMENT...]" >&2; exit 2; }
template=$1
shift
export WINEPREFIX=$work/prefix
cp -a "$template" "$WINEPREFIX" || exit 1
start_display
if [ "$1" = --tool ]; then
    shift
    wine "$@"
    exit
fi
suite=$1
shift
results=$work/results.txt
wine "$suite" -o "$results,txt" "$@" > "$work/console.txt" 2>&1
code=$?
if [ -s "$results" ]; then
    cat "$results"
else
    echo "$suite wrote no results; its console said:"
    cat "$work/console.txt"
fi
exit "$code"
