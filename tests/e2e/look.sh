#!/bin/bash
# SPDX-License-Identifier: MIT
# The look and the input rules of the window tables: button faces in exactly their colours,
# the colour game's plain faces, a verdict that only TRY AGAIN ends, close requests and menu
# keys during the pause, and the exit window's focus order.
source "$(dirname "$0")/lib.sh"

# Buttons as "left top width height" in their window's client area.
cmdPickCards=($(box_of cmdPickCards))
cmdRightCard=($(box_of cmdRightCard))
cmdScore=($(box_of cmdScore))
main_cmdExit=($(box_of main.cmdExit))
cmdBack=($(box_of cmdBack))
test_cmdExit=($(box_of test.cmdExit))
cmdRefresh=($(box_of cmdRefresh))
cmdTry=($(box_of cmdTry))
try_again=($(centre_of cmdTry))
cmdOK=($(box_of cmdOK))
cmdBlackCard=($(box_of cmdBlackCard))
cmdRedCard=($(box_of cmdRedCard))

# The most common colour of a band just inside a button's top edge, above its caption.
face_colour() { # id left top width height [menu height]
    area_colours "$1" $(($2 + 4)) $((${6:-0} + $3 + 2)) $(($4 - 8)) 3 | head -1
}
check_face() { # description colour id left top width height [menu height]
    local description=$1 colour=$2
    shift 2
    check "$description face is $colour" prints "$colour" face_colour "$@"
}
corner_colours() { # id left top width height -> the colours of the four corner pixels
    local corner
    for corner in "$2 $3" "$(($2 + $4 - 1)) $3" "$2 $(($3 + $5 - 1))" \
        "$(($2 + $4 - 1)) $(($3 + $5 - 1))"; do
        read -r x y <<< "$corner"
        window_pixel "$1" "$x" $((menu + y))
    done | tr '\n' ' '
}
check_corners() { # description colour id left top width height
    check "$1 is $2 to its corners" prints "$2 $2 $2 $2 " corner_colours "${@:3}"
}
has_colour() { area_colours "${@:2}" | grep -qix "$1"; } # colour id left top width height
# A framed panel's caption sits on its top line: the grey frame line runs through the caption's
# band (the caption's colour above and below it), and is broken behind the caption.
caption_on_line() { # id left top width caption-colour, the panel's place in the window
    local id=$1 x=$2 y=$3 line= row
    for row in $(seq 0 20); do
        [ "$(window_pixel "$id" $((x + 2)) $((y + row)))" = "$button_grey" ] && line=$row && break
    done
    [ -n "$line" ] && [ "$line" -ge 3 ] &&
        [ "$(window_pixel "$id" $((x + $4 - 4)) $((y + line)))" = "$button_grey" ] &&
        ! has_colour "$button_grey" "$id" $((x + 10)) $((y + line)) 30 1 &&
        has_colour "$5" "$id" $((x + 8)) "$y" 30 "$line" &&
        has_colour "$5" "$id" $((x + 8)) $((y + line + 1)) 30 4
}
# The first row of the result window, below its frame, with any ink of the verdict on it.
verdict_top_row() {
    local result row
    result=$(wait_window "$result_title")
    for row in $(seq 1 30); do
        if area_colours "$result" 20 "$row" 270 1 | grep -qvix "$verdict_peach"; then
            echo "$row"
            return
        fi
    done
}
verdict_at_top() { [ "$(verdict_top_row)" -le 3 ]; }
result_is_up() { test "$(window_count "$result_title")" -eq 1; }
# The result window lies uncovered on top: its own peach shows between the verdict and TRY
# AGAIN (at 1080 down), where no verdict reaches.
result_on_top() { prints "$verdict_peach" screen_pixel "$(wait_window "$result_title")" 156 62; }
# The close box at the right end of the title bar, above the client area: as far in from the
# frame's right edge as from the title bar's top and bottom.
click_close_box() { # id
    local x y width right top
    read -r x y width _ < <(geometry "$1")
    read -r _ right top _ < <(frame_extents "$1")
    click_screen_at $((x + width + right - top / 2)) $((y - top / 2))
}

start
await_main
check_face "main window cmdPickCards" "$color_test_face" "$main" "${cmdPickCards[@]}" "$menu"
check_face "main window cmdRightCard" "$card_test_face" "$main" "${cmdRightCard[@]}" "$menu"
check_face "main window cmdScore" "$button_grey" "$main" "${cmdScore[@]}" "$menu"
check_face "main window cmdExit" "$button_grey" "$main" "${main_cmdExit[@]}" "$menu"
click_in "$main" "${score_button[@]}"
fraScore=($(box_of fraScore))
check "the score view's caption sits on its frame line" \
    eventually caption_on_line "$main" "${fraScore[0]}" $((menu + fraScore[1])) \
    "${fraScore[2]}" "$black"
click_in "$main" "${score_button[@]}"

menu_pick "$main" h a
about=$(other_window "$title" "$main")
check_placement "$about" "the About window"
check_arrival "$about" "the About window"
check_face "About cmdOK" "$button_grey" "$about" "${cmdOK[@]}"
keys_to "$about" Escape
wait_count "$title" 1

start_test "${colour_test_button[@]}"
check_face "test window cmdBack" "$button_grey" "$test_window" "${cmdBack[@]}" "$menu"
check_face "test window cmdExit" "$button_grey" "$test_window" "${test_cmdExit[@]}" "$menu"
check_corners "cmdBlackCard" "$black" "$test_window" "${cmdBlackCard[@]}"
check_corners "cmdRedCard" "$signal_red" "$test_window" "${cmdRedCard[@]}"

# Only TRY AGAIN ends a verdict. The program takes its input in order: once the mouse held down
# on TRY AGAIN after an input sinks it, that input has been dealt with and the verdict stayed
# up. (A held key would repeat.)
try_again_face() { area_signature "$result" "${cmdTry[@]}"; }
try_again_sunk() { [ "$(try_again_face)" != "$raised" ] && result_is_up; }
hold_try_again() { # what came before
    local rx ry
    read -r rx ry _ _ < <(geometry "$result")
    xdotool mousemove $((rx + try_again[0])) $((ry + try_again[1])) mousedown 1
    check "$1 leaves the result window up (TRY AGAIN then sinks under the mouse)" \
        eventually try_again_sunk
}
let_go_of_try_again() {
    xdotool mouseup 1
    check "TRY AGAIN (clicked) ends the verdict" wait_count "$result_title" 0
}
# A verdict up, TRY AGAIN as it looks raised.
await_verdict() {
    click_in "$test_window" "${black_card[@]}"
    result=$(wait_window "$result_title")
    eventually result_on_top
    raised=$(try_again_face)
}
await_verdict
check_face "result window cmdTry" "$button_grey" "$result" "${cmdTry[@]}"
check "the verdict starts at the top of its box" eventually verdict_at_top
keys_to "$result" Escape
hold_try_again "Esc"
let_go_of_try_again
if [ "$x11_window_manager" = yes ]; then
    # A close request goes through the window manager: once it has dealt with the keys, the
    # request is on its way to the program, ahead of the mouse.
    await_verdict
    keys_to "$result" alt+F4
    window_manager_sync
    hold_try_again "a close request"
    let_go_of_try_again
fi

# During the pause the program takes no input: File > Exit by keyboard is dropped.
click_in "$test_window" "${black_card[@]}"
xdotool key --delay 60 alt+f x
check "after File > Exit in the pause the result window comes" shows_window "$result_title"
check "on top" result_on_top
check "and the test window stays" test "$(window_count "$title")" -eq 1
close_result
if [ "$x11_window_manager" = yes ]; then
    # Alt+F4: the window manager's close request waits like any other input.
    click_in "$test_window" "${black_card[@]}"
    xdotool key alt+F4
    check "after Alt+F4 in the pause the result window comes" shows_window "$result_title"
    check "uncovered, on top" result_on_top
    check "and the test window stays, with no exit window" \
        test "$(window_count "$title")" -eq 1
    # The test window's close box while the verdict is up, through the window manager.
    result=$(wait_window "$result_title")
    raised=$(try_again_face)
    click_close_box "$test_window"
    window_manager_sync
    hold_try_again "the close box under the verdict"
    check "and the test window" test "$(window_count "$title")" -eq 1
    check "the verdict still on top" result_on_top
    let_go_of_try_again
    check "the test window still plays" guess_and_close "${black_card[@]}"
fi

go_back
start_test "${card_test_button[@]}"
check_face "test window cmdRefresh" "$button_grey" "$test_window" "${cmdRefresh[@]}" "$menu"
# Most of a card is its face.
card_face() { # k -> the commonest colour of picCard(k)
    local left top
    read -r left top _ < <(box_of "picCard$1")
    area_colours "$test_window" "$left" $((menu + top)) 71 96 | head -1
}
for card in 0 5; do
    check "card $((card + 1)) of the eight has a white face" prints "$white" card_face "$card"
done

if [ "$x11_window_manager" = yes ]; then
    click_close_box "$test_window"
else
    keys_to "$test_window" Escape
fi
other_window "$title" "$test_window" > /dev/null
check "closing the test window after a guess brings the exit window" wait_count "$title" 1
stop "${pids[-1]}"

# The exit window's focus order, from its first showing in a new run: E&xit, the link check
# box, the icon picture, then txtName.
start
await_main
click_in "$main" "${main_exit_button[@]}"
exit_window=$(other_window "$title" "$main")
wait_count "$title" 1
name_box() { area_signature "$exit_window" $(box_of txtName); }
check "Frame6's caption sits on its frame line" \
    eventually caption_on_line "$exit_window" $(box_of Frame6 | cut -d' ' -f1-3) "$white"
check "Frame2's caption sits on its frame line" \
    eventually caption_on_line "$exit_window" $(box_of exit.Frame2 | cut -d' ' -f1-3) "$white"
# The corner dot of the focus mark on picExitPromoIcon (at 360, 120), and the pixel after it.
icon_mark() { echo "$(window_pixel "$exit_window" 28 12) $(window_pixel "$exit_window" 29 12)"; }
icon_unmarked() { [ "$(icon_mark)" != "$black $white" ]; }
keys_to "$exit_window" Tab space
check "Tab then Space: the check box has the focus and opens its page" wait_opened 1
before=$(name_box)
keys_to "$exit_window" Tab space
check "Tab: the icon picture shows the focus mark" prints "$black $white" icon_mark
keys_to "$exit_window" Tab
check "Tab: the icon's mark is gone" eventually icon_unmarked
name_box_changed() { [ "$(name_box)" != "$before" ]; }
check "and txtName has the focus (its placeholder clears)" eventually name_box_changed
# That Tab came after the Space on the icon, which has been dealt with by now.
check "Space on the icon opened nothing" test "$(wc -l < "$opened")" -eq 1
finish
