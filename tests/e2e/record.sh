#!/bin/bash
# SPDX-License-Identifier: MIT
# The record over every run: guesses played in one run are in the figures of the next, opened
# from the File menu by keyboard and read as a screen reader reads them.
accessibility_bus=yes
source "$(dirname "$0")/lib.sh"

start
await_main
check "no record is made at start" test ! -e "$record"
start_test "${colour_test_button[@]}"
for _ in 1 2 3; do
    guess_and_close "${black_card[@]}"
done
check "the guesses are kept as they are made" \
    test "$(sqlite3 "$record" 'SELECT COUNT(*) FROM guesses')" -eq 3
right=$(sqlite3 "$record" "SELECT SUM(right) FROM guesses WHERE test = 'color'")
# The run ends through the exit window.
keys_to "$test_window" Escape
exit_window=$(other_window "$title" "$test_window")
keys_to "$exit_window" Return
check "the first run ends" wait_exit "${pids[-1]}"

start
await_main
menu_pick "$main" f r
record_window=$(wait_window "Your Record - $title")
check "File > Your Record opens the record window" test -n "$record_window"
figures_say() { grep -qF "$1" <<< "$(accessibility_client tree "Your Record - $title")"; } # text
check "the colour test's figures hold the last run's three guesses" \
    eventually figures_say "Pick The Right Color Card: $right right in 3. Chance alone gives 1.5 on average"
check "the eight-card test has none yet" eventually figures_say "Pick The Right Card: no guesses yet."
check "the chart's description says where the player stands against luck" \
    eventually figures_say "|Your guesses against luck|Pick The Right Color Card: $right right in 3. Chance alone gives 1.5 on average. Within what luck alone gives: "
keys_to "$record_window" Escape
check "Esc closes the record window" wait_count "Your Record - $title" 0
check "the record is whole" test "$(sqlite3 "$record" 'PRAGMA integrity_check')" = ok

finish
