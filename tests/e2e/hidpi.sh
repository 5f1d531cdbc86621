#!/bin/bash
# SPDX-License-Identifier: MIT
# At twice the pixel density every window keeps its layout at twice the size.
screen_size=2560x2048
source "$(dirname "$0")/lib.sh"
export QT_SCALE_FACTOR=2

start
await_main
read -r _ _ mw _ < <(geometry "$main")
check "main window is 1216 px wide with an 874 px client area" \
    test "$mw" -eq 1216 -a "$menu" -ge 30 -a "$menu" -le 60
check "play area is peach" prints "$panel_peach" window_pixel "$main" 40 $((menu + 600))
# The classic edges of cmdPickCards (112, 400, 482 x 162 here) are whole pixel pairs: crisp.
edges() { # x y... -> their colours
    while [ $# -gt 0 ]; do
        printf '%s ' "$(window_pixel "$main" "$1" $((menu + $2)))"
        shift 2
    done
}
check "cmdPickCards has a two-pixel light edge, then its face" \
    prints "$white $white $color_test_face " edges 112 400 113 401 114 402
check "and two-pixel dark and shadow edges, then its face" \
    prints "$black $black $button_grey $button_grey $color_test_face " \
    edges 593 561 592 560 591 559 590 558 589 557

click_in "$main" $((2 * colour_test_button[0])) $((2 * colour_test_button[1]))
test_window=$(other_window "$title" "$main")
wait_count "$title" 1
read -r _ _ tw th < <(geometry "$test_window")
check "test window is 1234 px wide with a 994 px client area" \
    test "$tw" -eq 1234 -a "$((th - menu))" -eq 994
# The crystal ball on the screen is its double-size render, pixel for pixel, not the normal
# one blown up.
pictures=$(dirname "$0")/../../src/assets/pictures
ball=$work/ball.png
difference() { compare -metric RMSE "$1" "$2" null: 2>&1 | sed 's/.*(\(.*\))/\1/'; }
difference_on_screen() { # picture -> its difference from the crystal ball on the screen
    capture "$test_window" 976 $((menu + 160)) 200 268 "$ball"
    difference "$ball" "$1"
}
convert "$pictures/crystalball.jpg" -scale 200% "$work/blown-up.png"
check "the crystal ball is drawn from its sharp render" \
    prints 0 difference_on_screen "$pictures/crystalball@2x.jpg"
check "this check tells a blown-up picture apart" \
    test "$(difference "$ball" "$work/blown-up.png")" != 0

click_in "$test_window" $((2 * black_card[0])) $((2 * black_card[1]))
check "the result window comes after the pause" shows_window "$result_title"
result=$(wait_window "$result_title")
read -r _ _ rw rh < <(geometry "$result")
check "the result window is 626 x 226" test "$rw" -eq 626 -a "$rh" -eq 226
check "Enter closes it" close_result
keys_to "$test_window" Escape
exit_window=$(other_window "$title" "$test_window")
read -r _ _ ew eh < <(geometry "$exit_window")
check "the exit window is 1482 x 630" test "$ew" -eq 1482 -a "$eh" -eq 630

finish
