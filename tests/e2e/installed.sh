#!/bin/bash
# SPDX-License-Identifier: MIT
# An installed copy of the program (given as its path) starts, shows its main window with its
# pictures and faces, and ends through the exit window.
source "$(dirname "$0")/lib.sh"

start
await_main
read -r _ _ width height < <(geometry "$main")
check "the main window is 608 px wide with a 437 px client area" \
    test "$width" -eq 608 -a "$((height - menu))" -eq 437
check "the colour test's face is drawn" prints "$color_test_face" \
    window_pixel "$main" "${colour_test_button[0]}" $((menu + colour_test_button[1] - 30))
menu_pick "$main" f x
exit_window=$(other_window "$title" "$main")
given_focus "$exit_window"
xdotool key Return
check "it ends through the exit window" wait_exit "${pids[0]}"
finish
