#!/bin/bash
# SPDX-License-Identifier: MIT
# Starts the real program under its own Xvfb and plays it as a person would, with xdotool.
# Usage: e2e.sh PATH/TO/quorvex
set -euo pipefail

program=$(realpath "$1")
work=$(mktemp -d)
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$work/bin"
chmod 700 "$XDG_RUNTIME_DIR"
opened=$work/opened.txt
: > "$opened"
# A recording browser: the program's links land in a file.
printf '#!/bin/sh\necho "$1" >> %s\n' "$opened" > "$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH=$work/bin:$PATH BROWSER=
unset QT_QPA_PLATFORM
settings=$XDG_CONFIG_HOME/Quorvex/quorvex.ini

# -noreset: a server that resets when its last client goes refuses the next start for a moment.
exec 3< <(Xvfb -displayfd 4 -screen 0 1280x1024x24 -nolisten tcp -noreset 4>&1 2>/dev/null)
xvfb_pid=$!
read -r -t 10 display <&3
export DISPLAY=:$display
pids=()
cleanup() {
    kill -9 "${pids[@]}" 2>/dev/null || true
    wait "${pids[@]}" 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
    cat "$work/program.log" >&2 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
passes=0
check() { # description, command...
    local description=$1
    shift
    if "$@"; then
        passes=$((passes + 1))
        echo "PASS: $description"
    else
        failures=$((failures + 1))
        echo "FAIL: $description"
    fi
}

# Waits until a visible window with exactly this title exists; prints its id.
wait_window() {
    local title=$1 id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
shows_window() { wait_window "$1" > /dev/null; }
window_count() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }
geometry() { # id -> "x y width height"
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
        /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}
# Clicks at a point of a window's client area (below a 19 px menu bar when menu=1).
click_at() { # id x y
    read -r wx wy _ _ < <(geometry "$1")
    xdotool mousemove $((wx + $2)) $((wy + $3)) click 1
}
pixel() { # x y -> colour of the screen pixel as #RRGGBB
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- | awk 'NR==2{print $3}'
}
wait_exit() { # pid
    for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
    return 1
}
# The program runs with a known short date form (M/d/yy, stored as M/d/yyyy).
start() { LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 "$program" 2>>"$work/program.log" & pids+=($!); }

# --- First start: main window, layout, welcome line, stored date ---
start
first=${pids[-1]}
main=$(wait_window "Quorvex v1.65")
read -r mx my mw mh < <(geometry "$main")
menu=$((mh - 437))
check "main window is 608 px wide with a 437 px client area below its menu bar" \
    test "$mw" -eq 608 -a "$menu" -ge 15 -a "$menu" -le 30
check "play area is peach" test "$(pixel $((mx + 20)) $((my + menu + 300)))" = "#FFC080"
check "first run stores a date" grep -q '^\[Settings\]' "$settings"
welcome_before=$(import -window root -crop "593x49+$((mx + 8))+$((my + menu + 64))" -depth 8 -format '%#' info:)
sleep 0.5
welcome_after=$(import -window root -crop "593x49+$((mx + 8))+$((my + menu + 64))" -depth 8 -format '%#' info:)
check "welcome line moves and recolours" test "$welcome_before" != "$welcome_after"

# --- A second copy shows only the notice; the first runs on ---
start
second=${pids[-1]}
notice=$(wait_window "Quorvex")
check "second copy shows one notice and no window of its own" test "$(window_count "Quorvex v1.65")" -eq 1
xdotool windowfocus --sync "$notice" key Return
check "second copy ends after OK" wait_exit "$second"
check "first copy keeps running" kill -0 "$first"

# --- Links reach the browser ---
click_at "$main" 300 $((menu + 20))
sleep 0.5
check "banner opens the home page" grep -qx "https://vaticor.example/quorvex/ssd.php?page=home-page" "$opened"

# --- Pick The Right Color Card, end to end ---
click_at "$main" 176 $((menu + 240))
test_window=$(wait_window "Quorvex v1.65")
sleep 0.5
read -r tx ty tw th < <(geometry "$test_window")
check "test window is 617 px wide" test "$tw" -eq 617
check "exit window is not left on screen after a test start" test "$(window_count "Quorvex v1.65")" -eq 1
click_at "$test_window" 244 $((menu + 296))
sleep 0.7
check "wait panel is on the screen during the pause" \
    test "$(pixel $((tx + 115)) $((ty + menu + 320)))" = "#FF0000"
sleep 1.5
check "result window is up after the pause" \
    test "$(pixel $((tx + 308)) $((ty + menu + 248)))" = "#FFE0C0"
xdotool key Return
sleep 0.3
# Back, then the score view counts the guess.
click_at "$test_window" 450 $((menu + 440))
main=$(wait_window "Quorvex v1.65")
check "Back leaves only the main window" test "$(window_count "Quorvex v1.65")" -eq 1

# --- File > Exit brings up the exit window; its E&xit ends the run ---
xdotool windowfocus --sync "$main" key alt+f
sleep 0.3
xdotool key x
sleep 0.5
exit_window=$(wait_window "Quorvex v1.65")
read -r _ _ ew eh < <(geometry "$exit_window")
check "closing the main window shows the 741 x 315 exit window" test "$ew" -eq 741 -a "$eh" -eq 315
check "the program keeps running behind the exit window" kill -0 "$first"
xdotool windowfocus --sync "$exit_window" key Return
check "E&xit ends the program" wait_exit "$first"

# --- A crashed copy never blocks the next start ---
start
crashed=${pids[-1]}
wait_window "Quorvex v1.65" > /dev/null
kill -9 "$crashed"
wait "$crashed" 2>/dev/null || true
start
check "a start after kill -9 shows the main window" shows_window "Quorvex v1.65"
kill -9 "${pids[-1]}"
wait "${pids[-1]}" 2>/dev/null || true

# --- The reminder: quiet at 14 days, asks at 15 ---
stored_date() { # days from today -> the scrambled date in en_US's form
    perl -e '
        my @t = localtime(time + 86400 * $ARGV[0]);
        my $date = sprintf("%d/%d/%d", $t[4] + 1, $t[3], $t[5] + 1900);
        print join("", map { chr(ord($_) + 7) } split(//, $date));' -- "$1"
}
for days in 14 15; do
    printf '[Settings]\nK%%7Cyh%%7Bpvu=%s\n' "$(stored_date -$days)" > "$settings"
    start
    if [ "$days" -eq 15 ]; then
        question=$(wait_window "Quorvex")
        check "a date 15 days old brings the question before the main window" \
            test "$(window_count "Quorvex v1.65")" -eq 0
        xdotool windowfocus --sync "$question" key Escape
    fi
    wait_window "Quorvex v1.65" > /dev/null
    if [ "$days" -eq 14 ]; then
        check "a date 14 days old stays quiet" test "$(window_count "Quorvex")" -eq 0
    else
        check "the answer stores today's date" grep -qF "=\"$(stored_date 0)\"" "$settings"
    fi
    kill -9 "${pids[-1]}"
    wait "${pids[-1]}" 2>/dev/null || true
done

echo "$passes passed, $failures failed"
test "$failures" -eq 0
