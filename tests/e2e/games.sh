#!/bin/bash
# SPDX-License-Identifier: MIT
# Both tests played end to end: the wait panel during the pause, the result window after it,
# Refresh, Back, and the score view before and after the guesses.
source "$(dirname "$0")/lib.sh"

start
await_main
score_button=(304 $((menu + 328)))
score_text=(48 $((menu + 210)) 521 65)

score_view() { # -> signature of the score text, after opening and closing the view
    click_at "$main" "${score_button[@]}"
    sleep 0.3
    local colour signature
    colour=$(window_pixel "$main" 302 $((menu + 268)))
    signature=$(area_signature "$main" "${score_text[@]}")
    click_at "$main" "${score_button[@]}"
    sleep 0.3
    [ "$colour" = "#FFE0C0" ] && echo "$signature"
}
scores_before=$(score_view || true)
check "Score opens the score view" test -n "$scores_before"
check "Ok closes it again" test "$(window_pixel "$main" 302 $((menu + 268)))" = "#FFC080"

# One guess in an open test window: the red wait panel during the pause, then the result window.
guess() { # test-window x y, in the client area
    click_in "$1" "$2" "$3"
    sleep 0.7
    check "the wait panel is up during the pause" \
        test "$(window_pixel "$1" 115 $((menu + 320)))" = "#FF0000"
    check "the result window comes after the pause" shows_window "Auguria v1.0"
    check "the result window is peach" \
        test "$(window_pixel "$(wait_window "Auguria v1.0")" 10 100)" = "#FFE0C0"
    xdotool key Return
    check "Enter closes the result window" wait_count "Auguria v1.0" 0
    check "the wait panel is gone" test "$(window_pixel "$1" 115 $((menu + 320)))" = "#FFC080"
}
back() {
    go_back
    check "Back leaves only the main window" test "$(window_count "$title")" -eq 1
    check "and that is the main window" test "$(geometry "$main" | cut -d' ' -f3)" -eq 608
}

# --- Pick The Right Color Card ---
start_test "${colour_test_button[@]}"
check "a test start leaves one window" test "$(window_count "$title")" -eq 1
read -r _ _ tw th < <(geometry "$test_window")
check "the test window is 617 px wide with a 497 px client area" \
    test "$tw" -eq 617 -a "$((th - menu))" -eq 497
crystal_ball=(488 $((menu + 80)) 100 134)
ball_before=$(area_signature "$test_window" "${crystal_ball[@]}")
guess "$test_window" "${black_card[@]}"
check "the drawn card replaces the crystal ball" \
    test "$(area_signature "$test_window" "${crystal_ball[@]}")" != "$ball_before"
guess "$test_window" 372 296
back

scores_after=$(score_view || true)
check "the score view shows the new score" test -n "$scores_after" -a "$scores_after" != "$scores_before"

# --- Pick The Right Card ---
start_test "${card_test_button[@]}"
check "a test start leaves one window" test "$(window_count "$title")" -eq 1
cards=(136 $((menu + 208)) 311 200)
dealt=$(area_signature "$test_window" "${cards[@]}")
click_at "$test_window" 526 $((menu + 391))
sleep 0.3
check "Refresh deals other cards" test "$(area_signature "$test_window" "${cards[@]}")" != "$dealt"
crystal_ball=(496 $((menu + 96)) 100 134)
ball_before=$(area_signature "$test_window" "${crystal_ball[@]}")
guess "$test_window" "${first_card[@]}"
check "the chosen card replaces the crystal ball" \
    test "$(area_signature "$test_window" "${crystal_ball[@]}")" != "$ball_before"
back
check "the score view changes again" test "$(score_view || true)" != "$scores_after"

finish
