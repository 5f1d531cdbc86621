#!/bin/bash
# SPDX-License-Identifier: MIT
# Both tests played end to end: the wait panel during the pause, the result window after it,
# Refresh, Back, and the score view before and after the guesses.
source "$(dirname "$0")/lib.sh"

start
await_main
score_text=($(box_of txtScore))
score_text[1]=$((menu + score_text[1]))

score_view() { # -> signature of the score text, after opening and closing the view
    click_in "$main" "${score_button[@]}"
    prints "$verdict_peach" score_view_colour || return 1
    local signature
    signature=$(area_signature "$main" "${score_text[@]}")
    click_in "$main" "${score_button[@]}"
    prints "$panel_peach" score_view_colour && echo "$signature"
}
scores_before=$(score_view || true)
check "Score opens the score view" test -n "$scores_before"
check "Ok closes it again" prints "$panel_peach" score_view_colour

# One guess in an open test window: the red wait panel during the pause, then the result window.
guess() { # test-window x y, in the client area
    click_in "$1" "$2" "$3"
    check "the wait panel is up during the pause" \
        prints "$signal_red" window_pixel "$1" 115 $((menu + 320))
    check "the result window comes after the pause" shows_window "$result_title"
    check_placement "$(wait_window "$result_title")" "the result window"
    check_arrival "$(wait_window "$result_title")" "the result window"
    check "the result window is peach" \
        prints "$verdict_peach" window_pixel "$(wait_window "$result_title")" 10 100
    xdotool key Return
    check "Enter closes the result window" wait_count "$result_title" 0
    check "the wait panel is gone" prints "$panel_peach" window_pixel "$1" 115 $((menu + 320))
}
# A guess after which the drawn card shows where the crystal ball was.
guess_over_crystal_ball() { # ball-left ball-top ball-width ball-height choice-x choice-y description
    local ball=("$1" $((menu + $2)) "$3" "$4") before
    before=$(area_signature "$test_window" "${ball[@]}")
    guess "$test_window" "$5" "$6"
    check "$7" prints_other "$before" area_signature "$test_window" "${ball[@]}"
}
back() {
    go_back
    check "Back leaves only the main window" test "$(window_count "$title")" -eq 1
    check "and that is the main window" test "$(geometry "$main" | cut -d' ' -f3)" -eq 608
    check_arrival "$main" "the main window after Back"
}

# --- Pick The Right Color Card ---
start_test "${colour_test_button[@]}"
check "a test start leaves one window" test "$(window_count "$title")" -eq 1
check_placement "$test_window" "the test window"
check_arrival "$test_window" "the test window"
read -r _ _ tw th < <(geometry "$test_window")
check "the test window is 617 px wide with a 497 px client area" \
    test "$tw" -eq 617 -a "$((th - menu))" -eq 497
# fraPicKCards, picDeckOfCards
guess_over_crystal_ball $(box_of picDeckOfCards) "${black_card[@]}" \
    "the drawn card replaces the crystal ball"
guess "$test_window" "${red_card[@]}"
back

scores_after=$(score_view || true)
check "the score view shows the new score" test -n "$scores_after" -a "$scores_after" != "$scores_before"

# --- Pick The Right Card ---
start_test "${card_test_button[@]}"
check "a test start leaves one window" test "$(window_count "$title")" -eq 1
# fraTenRightCard, the eight picCard from the first's corner to the last's.
read -r left top _ < <(box_of picCard0)
read -r last_left last_top width height < <(box_of picCard7)
cards=("$left" "$top" $((last_left + width - left)) $((last_top + height - top)))
cards[1]=$((menu + cards[1]))
dealt=$(area_signature "$test_window" "${cards[@]}")
click_in "$test_window" "${refresh_button[@]}"
check "Refresh deals other cards" prints_other "$dealt" area_signature "$test_window" "${cards[@]}"
# fraTenRightCard, picTenCardResult
guess_over_crystal_ball $(box_of picTenCardResult) "${first_card[@]}" \
    "the chosen card replaces the crystal ball"
back
check "the score view changes again" test "$(score_view || true)" != "$scores_after"

finish
