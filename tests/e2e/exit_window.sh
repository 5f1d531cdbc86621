#!/bin/bash
# SPDX-License-Identifier: MIT
# The exit window from each way of closing, what ends the run, the refer-a-friend form, and
# (under a window manager) staying above the windows opened after it.
source "$(dirname "$0")/lib.sh"

# Starts the program and waits for its main window; sets $main, $menu and $run.
start_main() {
    start
    run=${pids[-1]}
    await_main
}
# Waits for the exit window that replaces this window; sets $exit_window.
expect_exit_window() { # replaced-window-id road
    exit_window=$(other_window "$title" "$1")
    local width height
    read -r _ _ width height < <(geometry "$exit_window")
    check "$2 brings up the 741 x 315 exit window" test "$width" -eq 741 -a "$height" -eq 315
    check_placement "$exit_window" "the exit window after $2"
    check_arrival "$exit_window" "the exit window after $2"
    check "$2 leaves only the exit window" wait_count "$title" 1
    check "$2 keeps the program running" kill -0 "$run"
}

# --- Each way of closing ---
start_main
click_in "$main" "${main_exit_button[@]}"
expect_exit_window "$main" "the main window's Exit button"
# Enter right after the window appears presses E&xit.
given_focus "$exit_window"
xdotool key Return
check "Enter on the exit window ends the program" wait_exit "$run"

start_main
menu_pick "$main" f x
expect_exit_window "$main" "the main window's File > Exit"
click_at "$exit_window" "${exit_close_button[@]}"
check "E&xit ends the program" wait_exit "$run"

start_main
start_test "${colour_test_button[@]}"
click_in "$test_window" "${test_exit_button[@]}"
expect_exit_window "$test_window" "the test window's Exit button"
keys_to "$exit_window" alt+x
check "Alt+X ends the program" wait_exit "$run"

start_main
start_test "${colour_test_button[@]}"
menu_pick "$test_window" f x
expect_exit_window "$test_window" "the test window's File > Exit"

# --- Refer a friend: every character arrives as typed ---
# A window manager may hold a click back while the keys after it go on, so the keys wait until
# the box has the focus: its placeholder then clears.
type_into() { # left top width height text, the box's place in twips
    local area=($(box "$1" "$2" "$3" "$4")) before
    before=$(area_signature "$exit_window" "${area[@]}")
    focus_window "$exit_window"
    click_at "$exit_window" $((area[0] + area[2] / 2)) $((area[1] + area[3] / 2))
    prints_other "$before" area_signature "$exit_window" "${area[@]}" ||
        echo "  the box at $1, $2 never took the focus" >&2
    xdotool type --delay 40 "$5"
}
# The ë gets a key of its own first: typed through a passing keymap change, it may reach the
# program after the change is undone and arrive as nothing.
xmodmap -e "keycode 248 = ediaeresis Ediaeresis"
# A message box stays above the exit window it blocks, centred over it, with the keyboard.
type_into "120 + 3600" "3240 + 360" 3375 285 " " # txtEmail
message_box=$(wait_window "$app_title")
check_placement "$message_box" "the message box" "$exit_window"
check_arrival "$message_box" "the message box"
if [ "$x11_window_manager" = yes ]; then
    check "the message box is above the exit window" is_above "$message_box" "$exit_window"
fi
given_focus "$message_box"
xdotool key Return
check "Enter closes the message box" wait_count "$app_title" 0
# The boxes and the button of Frame2 (at 120, 3240).
type_into "120 + 85" "3240 + 360" 3375 285 "Jo & Ann #1 + Zoë"      # txtName
type_into "120 + 3600" "3240 + 360" 3375 285 "jo@mail.example"      # txtEmail
type_into "120 + 85" "3240 + 720" 3375 285 "Bo 100%"                # txtFriendName
type_into "120 + 3600" "3240 + 720" 3375 285 "bo@mail.example"      # txtFriendEmail
click_at "$exit_window" $(centre_of cmdSubmit)
check "the referral reaches the browser" wait_opened 1
# Splits the recorded address into its page and its decoded parameters, one per line.
decoded() {
    last_opened | perl -ne 'chomp; my ($page, @parameters) = split /&/;
        print "$page\n";
        for (@parameters) { s/%([0-9A-Fa-f]{2})/chr(hex($1))/ge; s/\r/\\r/g; s/\n/\\n/g; print "$_\n" }'
}
expected=$(printf '%s\n' "${site}vorx-refer-a-friend" "taf1=Jo & Ann #1 + Zoë" \
    "taf2=jo@mail.example" 'taf3=Your Message\r\n' "taf4=Bo 100%" "taf5=bo@mail.example" \
    "taf6=https://vaticor.example/quorvex/")
received=$(decoded)
check "every referral parameter arrives intact" test "$received" = "$expected"
[ "$received" = "$expected" ] || diff <(echo "$expected") <(echo "$received") >&2 || true
check "the form stays up after a referral" test "$(window_count "$title")" -eq 1
check "and the program runs on" kill -0 "$run"

if [ "$x11_window_manager" = yes ]; then
    check "the exit window is marked above the others" \
        grep -q _NET_WM_STATE_ABOVE <(xprop -id "$exit_window" _NET_WM_STATE)
    # A browser window opening after the exit window stays below it.
    xmessage -name browser -center "A browser window" 2>/dev/null &
    helper_pids+=($!)
    browser=$(wait_window browser)
    # The window manager stacks a window as it takes it in.
    managed() { [ "$(stacking_place "$1")" -gt 0 ]; } # id
    eventually managed "$browser"
    check "a window opened later stays below the exit window" is_above "$exit_window" "$browser"

    # The close boxes, through the window manager.
    keys_to "$exit_window" alt+F4
    check "the exit window's close box ends the program" wait_exit "$run"
    start_main
    keys_to "$main" alt+F4
    expect_exit_window "$main" "the main window's close box"
    stop "$run"
    start_main
    start_test "${colour_test_button[@]}"
    keys_to "$test_window" alt+F4
    expect_exit_window "$test_window" "the test window's close box"

    # Whichever way the last window closes, the window manager hands the keyboard on to the
    # exit window. A miss comes now and then, so each way is taken several times over; each
    # sets $closed, the window it closed.
    by_exit_button() { closed=$main && click_in "$main" "${main_exit_button[@]}"; }
    by_file_exit() { closed=$main && menu_pick "$main" f x; }
    by_close_box() { closed=$main && keys_to "$main" alt+F4; }
    by_test_escape() {
        start_test "${colour_test_button[@]}"
        closed=$test_window && keys_to "$test_window" Escape
    }
    tries=0 handed_on=0
    for _ in 1 2 3; do
        for road in by_exit_button by_file_exit by_close_box by_test_escape; do
            stop "$run"
            start_main
            eventually has_keyboard "$main"
            "$road"
            tries=$((tries + 1))
            exit_window=$(other_window "$title" "$closed") &&
                eventually has_keyboard "$exit_window" && handed_on=$((handed_on + 1))
        done
    done
    check "the exit window had the keyboard $handed_on of $tries times" \
        test "$handed_on" -eq "$tries"
fi

finish
