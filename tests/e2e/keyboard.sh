#!/bin/bash
# SPDX-License-Identifier: MIT
# Both tests played with the keyboard alone, from the main window through the guesses, TRY
# AGAIN, Back and the score view to the exit window; the pointer never moves.
held_keys=yes # Enter is held over a verdict below
source "$(dirname "$0")/lib.sh"

xdotool mousemove 0 0
start
await_main

# The dotted focus mark lies four pixels inside a control: a dot in its corner, then a gap.
mark_at() { # window left top -> the colours of the corner dot and the pixel after it
    echo "$(window_pixel "$1" $(($2 + 4)) $(($3 + 4))) $(window_pixel "$1" $(($2 + 5)) $(($3 + 4)))"
}
black_face=($(box_of cmdBlackCard))
red_face=($(box_of cmdRedCard))
card_place() { # k -> left top of picCard(k) in the client area
    box_of "picCard$1" | cut -d' ' -f1-2
}
# A guess from the focused choice: Space, the pause, then Space on TRY AGAIN.
guess_by_keys() { # test-window
    keys_to "$1" space
    check "the result window comes after the pause" shows_window "$result_title"
    keys_to "$(wait_window "$result_title")" space
    check "Space on TRY AGAIN closes it" wait_count "$result_title" 0
}
focused_test_window() { # sets $test_window, once it is the only window of the title
    test_window=$(other_window "$title" "$main")
    wait_count "$title" 1
    given_focus "$test_window"
}

# --- Pick The Right Color Card: Enter on the main window starts it ---
keys_to "$main" Return
focused_test_window
check "the black face has the focus, marked white on black" \
    prints "$white $black" mark_at "$test_window" "${black_face[0]}" $((menu + black_face[1]))
check "the red face is unmarked" \
    prints "$signal_red $signal_red" mark_at "$test_window" "${red_face[0]}" $((menu + red_face[1]))
guess_by_keys "$test_window"

# Enter held on a face, as a player holds it down: its repeats reach the result window while
# it shows, and neither close it nor make another guess.
guesses() { sqlite3 "$record" 'SELECT COUNT(*) FROM guesses'; }
kept=$(guesses)
focus_window "$test_window"
xdotool keydown Return
check "Enter held makes a guess" shows_window "$result_title"
sleep 1 # held on over the verdict
xdotool keyup Return
check "the verdict outlasts the held key" test "$(window_count "$result_title")" -eq 1
check "which made one guess" test "$(guesses)" -eq $((kept + 1))
keys_to "$(wait_window "$result_title")" space
check "Space on TRY AGAIN closes it" wait_count "$result_title" 0
check "and no other guess follows" test "$(guesses)" -eq $((kept + 1))

keys_to "$test_window" Tab
check "Tab moves the mark to the red face, white on red" \
    prints "$white $signal_red" mark_at "$test_window" "${red_face[0]}" $((menu + red_face[1]))
guess_by_keys "$test_window"
given_focus "$test_window"
check "the red face keeps the focus after the verdict" \
    prints "$white $signal_red" mark_at "$test_window" "${red_face[0]}" $((menu + red_face[1]))
keys_to "$test_window" Tab space # Back
main=$(other_window "$title" "$test_window")
wait_count "$title" 1
check "Back brings the main window" test "$(geometry "$main" | cut -d' ' -f3)" -eq 608

# --- Pick The Right Card: cmdRightCard is third after cmdPickCards ---
keys_to "$main" Tab Tab Tab space
focused_test_window
first=($(card_place 0))
check "the first card has the focus, marked black and white" \
    prints "$black $white" mark_at "$test_window" "${first[0]}" $((menu + first[1]))
keys_to "$test_window" Right Down
sixth=($(card_place 5))
check "Right and Down move the mark to the second card of the bottom row" \
    prints "$black $white" mark_at "$test_window" "${sixth[0]}" $((menu + sixth[1]))
check "and off the first card" \
    prints_other "$black $white" mark_at "$test_window" "${first[0]}" $((menu + first[1]))
result_picture=($(box_of picTenCardResult))
result_picture[1]=$((menu + result_picture[1]))
ball=$(area_signature "$test_window" "${result_picture[@]}")
guess_by_keys "$test_window"
check "the drawn card replaces the crystal ball" \
    prints_other "$ball" area_signature "$test_window" "${result_picture[@]}"
keys_to "$test_window" Tab Tab Tab Tab space # cards 7 and 8, Refresh, Back
main=$(other_window "$title" "$test_window")
wait_count "$title" 1

# --- The score view, then the exit window ---
keys_to "$main" Tab space
check "Space on Score opens the score view" prints "$verdict_peach" score_view_colour
keys_to "$main" Tab Tab space # through the text box to Exit
exit_window=$(other_window "$title" "$main")
check "Exit brings the 741 px exit window" test "$(geometry "$exit_window" | cut -d' ' -f3)" -eq 741
keys_to "$exit_window" Return
check "Enter on the exit window ends the program" wait_exit "${pids[0]}"
check "the pointer never moved" test "$(xdotool getmouselocation | cut -d' ' -f1-2)" = "x:0 y:0"
finish
