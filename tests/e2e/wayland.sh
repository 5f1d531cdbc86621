#!/bin/bash
# SPDX-License-Identifier: MIT
# Under a Wayland compositor that offers XWayland (weston, headless): by default the program
# runs through X11, where weston frames it with a close box only; chosen explicitly, it runs
# natively on Wayland. (Weston's X window manager offers no "above" state, so Qt asks for none
# there; the openbox scenarios check the exit window's.) Each run plays a guess, pressed through
# the accessibility bus as a screen reader's user would: the headless compositor has no keyboard
# or pointer to drive.
accessibility_bus=yes
source "$(dirname "$0")/lib.sh" "$1" weston

uses_plugin() { grep -q "/platforms/$1.so" "/proc/${pids[-1]}/maps"; } # plugin
screenshot() { # name -> path of a screenshot of the whole output
    rm -rf "${work:?}/$1"
    mkdir -p "$work/$1"
    (cd "$work/$1" && weston-screenshooter) > /dev/null
    local shot=("$work/$1"/*.png)
    [ -n "${QUORVEX_KEEP_SCREENSHOTS:-}" ] && cp "${shot[0]}" "$QUORVEX_KEEP_SCREENSHOTS/$1.png"
    echo "${shot[0]}"
}
colours_in() { # png x y width height -> how many colours the area holds
    convert "$1" -crop "$4x$5+$2+$3" +repage -format %k info:
}
# Presses a control in the showing window of this title, as a screen reader's user does.
press() { accessibility_client press "$@"; } # title role name
alert_text() { accessibility_client windows | sed -n 's/^alert|//p'; }
alert_shows() { [ -n "$(alert_text)" ]; }
alert_gone() { [ -z "$(alert_text)" ]; }
# One guess of Pick The Right Color Card from the main window; leaves the test window up.
play_a_guess() { # run
    press "$title" "push button" "Pick The Right Color Card"
    press "Pick The Right Color Card - $title" "push button" "Black card"
    check "$1: the guess brings its verdict" eventually alert_shows
    press "$(alert_text)" "push button" "TRY AGAIN"
    check "$1: TRY AGAIN ends it" eventually alert_gone
}
exit_window_shows() {
    grep -q '^link|Click Here To Visit Vaticor Now|' <<< "$(accessibility_client tree "$title")"
}
# From the test window through the exit window to the end of the run.
leave() { # run
    press "Pick The Right Color Card - $title" "push button" "Exit"
    check "$1: Exit brings the exit window" eventually exit_window_shows
    screenshot "$1-exit" > /dev/null
    press "$title" "push button" "Exit"
    check "$1: the exit window ends the run" wait_exit "${pids[-1]}"
}

# --- WAYLAND_DISPLAY and DISPLAY both set: through XWayland ---
start
check "XWayland: the main window comes up as an X11 window" await_main
check "XWayland: Qt's X11 plugin runs the program" uses_plugin libqxcb
# Decorations: border 0x2, resize handles 0x4, title 0x8, menu 0x10; minimise 0x20 and
# maximise 0x40 are the ones the window must not ask for.
decorations=$(xprop -id "$main" _MOTIF_WM_HINTS | awk -F', ' '{print $3}')
check "XWayland: the main window asks for a title and no minimise or maximise box" \
    test $((decorations & 0x68)) -eq $((0x8))
# Weston's frame: the title bar just above the client area, its buttons at its right end: a
# close box, and nothing where minimise and maximise would be. Weston may still be placing and
# painting the window, so look again until it has.
framed_with_close_box_only() {
    local shot x y width right
    shot=$(screenshot XWayland-main)
    read -r x y width _ < <(geometry "$main")
    right=$((x + width))
    [ "$(colours_in "$shot" $((right - 40)) $((y - 20)) 35 16)" -gt 1 ] &&
        [ "$(colours_in "$shot" $((right - 110)) $((y - 20)) 70 16)" -eq 1 ]
}
check "XWayland: weston frames the window with a close box only" \
    eventually framed_with_close_box_only
play_a_guess XWayland
leave XWayland

# --- QT_QPA_PLATFORM=wayland: natively ---
QT_QPA_PLATFORM=wayland start
accessibility_client tree "$title" > /dev/null
check "Wayland: Qt's Wayland plugin runs the program" uses_plugin libqwayland-generic
check "Wayland: no X11 window" test "$(window_count "$title")" -eq 0
play_a_guess Wayland
screenshot Wayland-test > /dev/null
leave Wayland
finish
