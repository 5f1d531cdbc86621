#!/bin/bash
# SPDX-License-Identifier: MIT
# Start-up: the main window's layout, the welcome line, the single-instance notice and a start
# after a crash.
source "$(dirname "$0")/lib.sh"

start
first=${pids[-1]}
await_main
check_placement "$main" "the main window"
check_arrival "$main" "the main window"
read -r _ _ mw _ < <(geometry "$main")
check "main window is 608 px wide with a 437 px client area below its menu bar" \
    test "$mw" -eq 608 -a "$menu" -ge 15 -a "$menu" -le 30
check "play area is peach" prints "$panel_peach" window_pixel "$main" 20 $((menu + 300))
check "bottom bar is peach" prints "$panel_peach" window_pixel "$main" 450 $((menu + 370))
check "first run stores today's date" test "$(stored_days)" = 0

# The welcome line runs in a black strip across the play area.
strip_now() { # -> "left-edge:width-of-the-text main-text-colour" when some of the text is in sight
    local file=$work/strip.png left colour
    capture "$main" 8 $((menu + 64)) 593 49 "$file"
    colour=$(convert "$file" -format %c histogram:info:- | sort -rn | awk 'NR==2{print $3}')
    [ -n "$colour" ] || return 1
    left=$(convert "$file" -trim -format '%X:%w' info: | tr -d +)
    echo "$left $colour"
}
strip() { eventually strip_now; }
strip_left() { strip | cut -d' ' -f1; }
read -r left_before colour_before < <(strip)
check "welcome line moves" prints_other "$left_before" strip_left
read -r left_after colour_after < <(strip)
check "welcome line changes colour" test "$colour_before" != "$colour_after"

start
second=${pids[-1]}
notice=$(wait_window "$app_title")
check_placement "$notice" "the notice"
check "second copy shows one notice and no window of its own" test "$(window_count "$title")" -eq 1
keys_to "$notice" Return
check "second copy ends after OK" wait_exit "$second"
check "first copy keeps running" kill -0 "$first"

stop "$first"
start
check "a start after kill -9 shows the main window" shows_window "$title"
check "and no notice" test "$(window_count "$app_title")" -eq 0
stop "${pids[-1]}"

# --- Ten copies started in the same instant ---
racers=()
for _ in $(seq 10); do
    start
    racers+=("${pids[-1]}")
done
check "ten copies at once show nine notices" wait_count "$app_title" 9
check "and exactly one main window" wait_count "$title" 1
for notice in $(xdotool search --onlyvisible --name "^Quorvex\$"); do
    keys_to "$notice" Return
done
racers_running() {
    local racer running=0
    for racer in "${racers[@]}"; do
        kill -0 "$racer" 2>/dev/null && running=$((running + 1))
    done
    echo "$running"
}
check "nine copies end after their notice, one runs on" prints 1 racers_running
# Every other copy has come and gone by now: none of them showed a main window on its way.
check "and still exactly one main window" test "$(window_count "$title")" -eq 1

finish
