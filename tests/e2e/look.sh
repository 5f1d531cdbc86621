#!/bin/bash
# SPDX-License-Identifier: MIT
# The look and the input rules of the window tables: button faces in exactly their colours,
# the colour game's plain faces, a verdict that only TRY AGAIN ends, close requests and menu
# keys during the pause, and the exit window's focus order.
source "$(dirname "$0")/lib.sh"

grey=#808080
result_title="Auguria v1.0"
# Buttons as "left top width" in their window's client area, in pixels (twips / 15, with the
# offsets of the panels they sit in).
cmdPickCards=(56 200 241)
cmdRightCard=(312 200 241)
cmdScore=(32 308 545)
main_cmdExit=(504 381 84)
cmdBack=(432 444 84)
test_cmdExit=(520 444 84)
cmdRefresh=(464 376 124)
cmdTry=(72 72 169)
cmdOK=(310 240 84)
cmdBlackCard=(192 224 105 145)
cmdRedCard=(320 224 105 145)

# The most common colour of a band just inside a button's top edge, above its caption.
face_colour() { # id left top width [menu height]
    local wx wy
    read -r wx wy _ _ < <(geometry "$1")
    import -window root -crop "$(($4 - 8))x3+$((wx + $2 + 4))+$((wy + ${5:-0} + $3 + 2))" \
        -depth 8 -format %c histogram:info:- | sort -rn | awk 'NR==1{print $3}'
}
check_face() { # description colour id left top width [menu height]
    local description=$1 colour=$2
    shift 2
    check "$description face is $colour" test "$(face_colour "$@")" = "$colour"
}
check_corners() { # description colour id left top width height
    local corner ok=0
    for corner in "$4 $5" "$(($4 + $6 - 1)) $5" "$4 $(($5 + $7 - 1))" \
        "$(($4 + $6 - 1)) $(($5 + $7 - 1))"; do
        read -r x y <<< "$corner"
        [ "$(window_pixel "$3" "$x" $((menu + y)))" = "$2" ] || ok=1
    done
    check "$1 is $2 to its corners" test "$ok" -eq 0
}
result_is_up() { test "$(window_count "$result_title")" -eq 1; }
# The result window lies uncovered on top: its own peach shows in its middle.
result_on_top() { test "$(window_pixel "$(wait_window "$result_title")" 156 40)" = "#FFE0C0"; }
close_result() { keys_to "$(wait_window "$result_title")" Return && wait_count "$result_title" 0; }
# The close box at the right end of openbox's title bar, above the client area.
click_close_box() { # id
    local x y width
    read -r x y width _ < <(geometry "$1")
    xdotool mousemove $((x + width - 10)) $((y - 10)) click 1
}

start
await_main
check_face "main window cmdPickCards" "#FF8080" "$main" "${cmdPickCards[@]}" "$menu"
check_face "main window cmdRightCard" "#8080FF" "$main" "${cmdRightCard[@]}" "$menu"
check_face "main window cmdScore" "$grey" "$main" "${cmdScore[@]}" "$menu"
check_face "main window cmdExit" "$grey" "$main" "${main_cmdExit[@]}" "$menu"

menu_pick "$main" h a
about=$(other_window "$title" "$main")
check_face "About cmdOK" "$grey" "$about" "${cmdOK[@]}"
keys_to "$about" Escape
wait_count "$title" 1

start_test "${colour_test_button[@]}"
check_face "test window cmdBack" "$grey" "$test_window" "${cmdBack[@]}" "$menu"
check_face "test window cmdExit" "$grey" "$test_window" "${test_cmdExit[@]}" "$menu"
check_corners "cmdBlackCard" "#000000" "$test_window" "${cmdBlackCard[@]}"
check_corners "cmdRedCard" "#FF0000" "$test_window" "${cmdRedCard[@]}"

# Only TRY AGAIN ends a verdict.
click_in "$test_window" "${black_card[@]}"
result=$(wait_window "$result_title")
check_face "result window cmdTry" "$grey" "$result" "${cmdTry[@]}"
keys_to "$result" Escape
sleep 0.3
check "Esc leaves the result window up" result_is_up
if [ "$window_manager" = openbox ]; then
    keys_to "$result" alt+F4
    sleep 0.3
    check "a close request leaves the result window up" result_is_up
fi
check "TRY AGAIN (Enter) ends the verdict" close_result

# During the pause the program takes no input: File > Exit by keyboard is dropped.
click_in "$test_window" "${black_card[@]}"
xdotool key --delay 60 alt+f x
check "after File > Exit in the pause the result window comes" shows_window "$result_title"
check "on top" result_on_top
check "and the test window stays" test "$(window_count "$title")" -eq 1
close_result
if [ "$window_manager" = openbox ]; then
    # Alt+F4: the window manager's close request waits like any other input.
    click_in "$test_window" "${black_card[@]}"
    xdotool key alt+F4
    check "after Alt+F4 in the pause the result window comes" shows_window "$result_title"
    check "uncovered, on top" result_on_top
    check "and the test window stays, with no exit window" \
        test "$(window_count "$title")" -eq 1
    # The test window's close box while the verdict is up.
    click_close_box "$test_window"
    sleep 0.5
    check "the close box under the verdict leaves both windows up" \
        test "$(window_count "$title")" -eq 1 -a "$(window_count "$result_title")" -eq 1
    check "the verdict still on top" result_on_top
    close_result
    check "the test window still plays" guess_and_close "${black_card[@]}"
fi

go_back
start_test "${card_test_button[@]}"
check_face "test window cmdRefresh" "$grey" "$test_window" "${cmdRefresh[@]}" "$menu"

# The exit window's focus order: E&xit, the link check box, the icon picture, then txtName.
if [ "$window_manager" = openbox ]; then
    click_close_box "$test_window"
else
    keys_to "$test_window" Escape
fi
exit_window=$(other_window "$title" "$test_window")
check "closing the test window after a guess brings the exit window" wait_count "$title" 1
name_box() { area_signature "$exit_window" 13 240 225 19; }
keys_to "$exit_window" Tab space
check "Tab then Space: the check box has the focus and opens its page" wait_opened 1
before=$(name_box)
keys_to "$exit_window" Tab space
sleep 0.3
check "Tab: the icon picture has the focus and does nothing" \
    test "$(wc -l < "$opened")" -eq 1 -a "$(name_box)" = "$before"
keys_to "$exit_window" Tab
sleep 0.3
check "Tab: txtName has the focus (its placeholder clears)" test "$(name_box)" != "$before"
finish
