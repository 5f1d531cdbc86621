# SPDX-License-Identifier: MIT
# Shared by the end-to-end scenarios: sourced with the program's path as $1 and, optionally, as
# $2 an X11 window manager to run the scenario under ("openbox", "xfwm4", "mutter", "kwin",
# "metacity" or "marco"), or "weston" to run it under that Wayland compositor (headless, with
# XWayland) instead of Xvfb; $screen_size, if set, sizes the screen.
# Each scenario gets its own display server, temporary HOME and XDG folders, and a recording
# xdg-open first on PATH, so no scenario touches the user's settings, lock or browser.
# A scenario that sets accessibility_bus=yes first runs on a session bus of its own, which ends
# with it, with the desktop's accessibility bus on it; one that sets screen_reader=orca also has
# the Orca screen reader listening, speaking through speech-dispatcher and espeak-ng.
set -euo pipefail
[ "${screen_reader:-none}" = orca ] && accessibility_bus=yes
if [ "${accessibility_bus:-no}" = yes ] && [ -z "${QUORVEX_OWN_SESSION_BUS:-}" ]; then
    exec dbus-run-session -- env QUORVEX_OWN_SESSION_BUS=1 "$0" "$@"
fi

program=$(realpath "$1")
window_manager=${2:-none}
work=$(mktemp -d)
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
    XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" "$work/bin"
chmod 700 "$XDG_RUNTIME_DIR"
opened=$work/opened.txt
: > "$opened"
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >> %s\n' "$opened" > "$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH=$work/bin:$PATH BROWSER=
# Read by sanitized builds only.
LSAN_OPTIONS=suppressions=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../sanitizers/lsan.supp")
export LSAN_OPTIONS
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE
# The scenario's own tools (xdotool typing "ë", awk, ImageMagick) in a locale every Debian has,
# whatever the caller's is; the program gets its own below.
export LC_ALL=C.UTF-8 LANG=C.UTF-8
# Otherwise no session bus: neither the user's own nor one autolaunched for each start (which
# outlives it).
[ -n "${QUORVEX_OWN_SESSION_BUS:-}" ] || export DBUS_SESSION_BUS_ADDRESS=disabled:
settings=$XDG_CONFIG_HOME/Quorvex/quorvex.ini
record=$XDG_DATA_HOME/Quorvex/record.sqlite
site=https://vaticor.example/quorvex/ssd.php?page=

# Titles and colours of the window definitions.
# The version CTest passes on; by hand, that of the build the program comes from.
: "${QUORVEX_VERSION:=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' \
    "$(dirname "$program")/../CMakeCache.txt" 2>/dev/null)}"
title="Quorvex v${QUORVEX_VERSION:?unknown}" # the program's windows
app_title=Quorvex            # its message boxes
result_title="Auguria v1.0"  # the borderless result window, never shown
panel_peach=#FFC080
verdict_peach=#FFE0C0
button_grey=#808080
signal_red=#FF0000
color_test_face=#FF8080
card_test_face=#8080FF
black=#000000
white=#FFFFFF

# Runs a command until it succeeds, for up to 30 seconds. Every wait of the scenarios goes
# through here, and each waits for a state that must come: the limit only ends a wait that
# has failed, so it is set for a busy machine on a first run (a first start of a window manager
# or of Orca, with a compilation beside it, has taken over 10 seconds).
eventually() { # command...
    local deadline=$((SECONDS + 30))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

screen=${screen_size:-1280x1024}
if [ "$window_manager" = weston ]; then
    # Weston draws the frames of X11 windows itself; --debug lets weston-screenshooter in.
    # It keeps the real clock when the scenario runs under faketime: its frame timing stalls
    # under libfaketime's preload.
    export WAYLAND_DISPLAY=wayland-quorvex
    env -u LD_PRELOAD weston --backend=headless-backend.so --use-pixman --xwayland --debug \
        --socket="$WAYLAND_DISPLAY" --width="${screen%x*}" --height="${screen#*x}" \
        --log="$work/weston.log" 2>/dev/null &
    display_server_pid=$!
    # The log may not exist yet.
    xwayland_display() {
        sed -n 's/.*xserver listening on display :\([0-9]*\).*/\1/p' "$work/weston.log" \
            2>/dev/null | grep .
    }
    display=$(eventually xwayland_display) ||
        { echo "FAIL: weston offers no XWayland display" >&2; exit 1; }
else
    # -noreset: a server that resets when its last client goes refuses the next start for a
    # moment. -ardelay: a key the scenario presses is one key, even when a busy machine lets
    # xdotool let go of it late ("maill" once); a scenario that holds keys on purpose sets
    # $held_keys=yes and gets the usual 660 ms.
    repeat_delay=60000
    [ "${held_keys:-no}" = yes ] && repeat_delay=660
    exec 3< <(Xvfb -displayfd 4 -screen 0 "${screen}x24" -nolisten tcp \
        -noreset -ardelay "$repeat_delay" 4>&1 2>/dev/null)
    display_server_pid=$!
    read -r -t 10 display <&3
fi
export DISPLAY=:$display
pids=()
helper_pids=()
# Helpers that can hang as they end, ended outright.
unyielding_pids=()
# Ends processes gently, and outright those still there after five seconds, naming them: once
# in CI a scenario whose checks had all passed hung in its clean-up until its time-out.
end_gently() { # pid...
    local pid alive
    kill "$@" 2>/dev/null || true
    for _ in $(seq 50); do
        alive=no
        for pid in "$@"; do
            [[ $(ps -o stat= -p "$pid" 2>/dev/null) == [^Z]* ]] && alive=yes
        done
        [ $alive = yes ] || break
        sleep 0.1
    done
    for pid in "$@"; do
        if [[ $(ps -o stat= -p "$pid" 2>/dev/null) == [^Z]* ]]; then
            echo "NOTE: $(ps -o comm= -p "$pid") ($pid) did not end within 5 s of SIGTERM" >&2
            kill -9 "$pid" 2>/dev/null || true
        fi
    done
    # Never a bare wait: that would wait for every child.
    wait "$@" 2>/dev/null || true
}
cleanup() {
    local ended=("${pids[@]}" "${unyielding_pids[@]}")
    if [ ${#ended[@]} -gt 0 ]; then
        kill -9 "${ended[@]}" 2>/dev/null || true
        wait "${ended[@]}" 2>/dev/null || true
    fi
    # Helpers end before the display server they talk to: the accessibility bus launcher takes
    # its bus daemon with it.
    [ ${#helper_pids[@]} -eq 0 ] || end_gently "${helper_pids[@]}"
    end_gently "$display_server_pid"
    cat "$work/program.log" >&2 2>/dev/null || true
    rm -rf "$work"
    echo "The scenario took $SECONDS s."
}
trap cleanup EXIT
# A wait outside a check that runs out ends the scenario: say where.
trap 'echo "FAIL: the scenario stopped at line $LINENO: $BASH_COMMAND" >&2' ERR
# A scenario stopped from outside (a timeout) still ends what it started.
trap 'exit 143' TERM INT

# The desktops' window managers, each as its desktop starts it, with its own session bus
# (which the program never sees) and no accessibility bridge.
case $window_manager in
openbox) window_manager_command=(openbox --sm-disable) ;;
xfwm4) window_manager_command=(xfwm4 --compositor=off --sm-client-disable) ;;
mutter) window_manager_command=(mutter --x11 --sm-disable) ;;
kwin) window_manager_command=(kwin_x11) ;;
metacity) window_manager_command=(metacity --sm-disable) ;;
marco) window_manager_command=(marco --sm-disable) ;;
*) window_manager_command=() ;;
esac
if [ ${#window_manager_command[@]} -gt 0 ]; then
    x11_window_manager=yes
    exec 5< <(exec dbus-daemon --session --nofork --nopidfile --print-address=1 2>/dev/null)
    helper_pids+=($!)
    read -r -t 10 window_manager_bus <&5
    DBUS_SESSION_BUS_ADDRESS=$window_manager_bus NO_AT_BRIDGE=1 \
        "${window_manager_command[@]}" > "$work/window-manager.log" 2>&1 &
    helper_pids+=($!)
    # Up once it names itself and takes the frames' requests.
    window_manager_is_up() { [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *'window id'* ]]; }
    eventually window_manager_is_up || true
else
    x11_window_manager=no
fi

accessibility_client() { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/accessibility_client.py" "$@"; }
if [ "${accessibility_bus:-no}" = yes ]; then
    /usr/libexec/at-spi-bus-launcher &
    helper_pids+=($!)
    accessibility_client enable # as a screen reader does when it starts
fi

failures=0
passes=0
check() { # description, command...
    local description=$1
    shift
    if "$@"; then
        passes=$((passes + 1))
        echo "PASS: $description"
    else
        failures=$((failures + 1))
        echo "FAIL: $description"
    fi
}
finish() {
    # In a sanitized build a report ends up in the program's error output.
    check "the program reported no memory or undefined-behaviour error" \
        test -z "$(grep -E 'ERROR: [A-Za-z]+Sanitizer|runtime error:' "$work/program.log" 2>/dev/null)"
    echo "$passes passed, $failures failed ($window_manager window manager)"
    # What the program and the window manager said, towards the failure's cause.
    if [ "$failures" -gt 0 ]; then
        for log in "$work/program.log" "$work/window-manager.log"; do
            [ -s "$log" ] && echo "--- ${log##*/}:" && tail -n 40 "$log"
        done
    fi
    test "$failures" -eq 0
}

px() { echo $(($1 / 15)); } # twips -> pixels, as the window tables are written in twips
# A control's place in its window's client area, from the tables' twips. Left and top may be
# sums: the offsets of the panels it sits in, then its own.
box() { echo "$(px $(($1))) $(px $(($2))) $(px $(($3))) $(px $(($4)))"; } # left top width height
centre() { echo "$(px $(($1 + ($3) / 2))) $(px $(($2 + ($4) / 2)))"; }    # left top width height
near_corner() { echo "$(($(px $(($1))) + 8)) $(($(px $(($2))) + 4))"; } # of a label sized to text

# The controls the scenarios look at or click, each once: "left top width height" in twips in
# its window's client area as the window tables give it. A left or top sums the offsets of the
# panels the control sits in, then its own. A name that more than one window holds is
# prefixed by its window.
declare -A places=(
    [cmdPickCards]="120+720 840+2160 3615 1215"         # fraMain
    [cmdRightCard]="120+4560 840+2160 3615 1215"        # fraMain
    [cmdScore]="120+360 840+3780 8175 615"              # fraMain
    [fraScore]="120+360 840+1710 8175 1935"             # fraMain
    [txtScore]="120+360+240 840+1710+600 7815 975"      # fraMain, fraScore
    [main.cmdExit]="120+7440 5400+320 1260 465"         # Frame5
    [main.lblGoToHome]="120+120 120+120 8625 585"       # Frame2
    [main.lblFullBrand]="120+120 5400+240 5745 615"     # Frame5
    [cmdBlackCard]="120+2760 960+2400 1575 2175"        # fraPicKCards
    [cmdRedCard]="120+4680 960+2400 1575 2175"          # fraPicKCards
    [picDeckOfCards]="120+7200 960+240 1500 2010"       # fraPicKCards
    [cmdRefresh]="120+6840 960+4680 1860 465"           # fraTenRightCard
    [picTenCardResult]="120+7320 960+480 1500 2010"     # fraTenRightCard
    [cmdBack]="120+6360 6360+300 1260 465"              # Frame5
    [test.cmdExit]="120+7680 6360+300 1260 465"         # Frame5
    [test.lblGoToHome]="120+0 120+180 9000 585"         # Frame2
    [test.lblFullBrand]="120+120 6360+240 5745 615"     # Frame5
    [cmdTry]="1080 1080 2535 495"                       # result window
    [cmdOK]="4650 3600 1260 345"                        # About
    [exit.cmdClose]="6000 2760 1245 375"                # exit window
    [Check1]="30 2040 7185 555"                         # exit window
    [Frame6]="7320 120 3735 4575"                       # exit window
    [exit.Frame2]="120 3240 7065 1455"                  # exit window
    [txtName]="120+85 3240+360 3375 285"                # exit window, Frame2
    [cmdSubmit]="120+1920 3240+1080 3375 285"           # exit window, Frame2
)
# The eight cards of fraTenRightCard, two rows of four.
for k in 0 1 2 3 4 5 6 7; do
    places[picCard$k]="120+$((1920 + 1200 * (k % 4))) 960+$((2160 + 1560 * (k / 4))) 1065 1440"
done
# In pixels: "left top width height", or the centre "x y".
box_of() { box ${places[$1]:?no place for $1}; }
centre_of() { centre ${places[$1]:?no place for $1}; }

prints_now() { [ "$("${@:2}")" = "$1" ]; } # expected command...
# Runs a command until it prints this: a compositing window manager puts a window's pixels on
# the screen a moment after the window maps or changes, so every pixel read goes through here.
prints() { eventually prints_now "$@"; } # expected command...
prints_other_now() { [ "$("${@:2}")" != "$1" ]; } # earlier command...
# Runs a command until it prints something else than before.
prints_other() { eventually prints_other_now "$@"; } # earlier command...
# The id of a visible window with exactly this title.
visible_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -1 | grep .; }
# Waits until a visible window with exactly this title exists; prints its id.
wait_window() { eventually visible_window "$1"; }
shows_window() { wait_window "$1" > /dev/null; }
window_count() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }
# Waits until the visible windows with this title are this many.
has_count() { [ "$(window_count "$1")" -eq "$2" ]; } # title count
wait_count() { eventually has_count "$@"; }            # title count
# A visible window of this title that is neither of the given ids.
another_window() { # title id...
    local name=$1 id
    shift
    for id in $(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null); do
        [[ " $* " == *" $id "* ]] || { echo "$id"; return 0; }
    done
    return 1
}
# Waits until there is one; prints its id.
other_window() { eventually another_window "$@"; } # title id...
geometry() { # id -> "x y width height" of the client window
    [ -n "$1" ] || return 1 # xwininfo without a window waits for a click on one
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
        /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}
# The window manager's frame around a client window: left, right, top and bottom, none without
# a window manager.
frame_extents() { # id
    xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null |
        sed -n 's/.*= \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)$/\1 \2 \3 \4/p' |
        grep . || echo 0 0 0 0
}
frame_geometry() { # id -> "x y width height" of the window with its frame
    local x y w h left right top bottom
    read -r x y w h < <(geometry "$1")
    read -r left right top bottom < <(frame_extents "$1")
    echo $((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))
}
# True when the first window, frame and all, is centred over the second within 2 px (over the
# screen when none is given).
is_centred() { # id [id]
    local x y w h ox oy ow oh
    read -r x y w h < <(frame_geometry "$1")
    if [ -n "${2:-}" ]; then
        read -r ox oy ow oh < <(frame_geometry "$2")
    else
        ox=0 oy=0 ow=${screen%x*} oh=${screen#*x}
    fi
    local dx=$((2 * x + w - 2 * ox - ow)) dy=$((2 * y + h - 2 * oy - oh))
    [ "${dx#-}" -le 4 ] && [ "${dy#-}" -le 4 ] && return 0
    echo "off centre by $((dx / 2)), $((dy / 2)) px" >&2
    return 1
}
# True when the window has stayed where it was first seen, after the window manager is done
# with it. What must not happen cannot be waited for: it is given a fixed moment.
stays_put() { # id "x y width height" as first seen
    sleep 0.3
    [ "$(geometry "$1")" = "$2" ]
}
# A window's place in the window manager's stacking order, bottom first.
stacking_place() { # id
    local place=0 id
    for id in $(xprop -root _NET_CLIENT_LIST_STACKING | cut -d'#' -f2 | tr -d ','); do
        place=$((place + 1))
        [ $((id)) -eq $(($1)) ] && echo "$place" && return
    done
    echo 0
}
is_above() { [ "$(stacking_place "$1")" -gt "$(stacking_place "$2")" ]; } # id id
has_keyboard() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; } # id
# Under a window manager: the window placed, and given the keyboard, as the window manager does
# it for a window of its own accord.
check_arrival() { # id name
    [ "$x11_window_manager" = yes ] || return 0
    local failed=$failures focus
    check "$2 gets the keyboard" eventually has_keyboard "$1"
    if [ "$failures" -gt "$failed" ]; then
        focus=$(xdotool getwindowfocus 2>/dev/null || true)
        echo "  the keyboard is with window ${focus:-none} ($(xdotool getwindowname "$focus" 2>/dev/null || true))"
    fi
}
check_placement() { # id name [id of the window it is centred over]
    local first_seen
    first_seen=$(geometry "$1")
    check "$2 is centred${3:+ over its owner}, frame and all" is_centred "$1" "${3:-}"
    check "$2 stays where it first showed" stays_put "$1" "$first_seen"
}
# Height of the menu bar above a window's client area of this many pixels.
menu_height() { # id client-height
    local _x _y _w h
    read -r _x _y _w h < <(geometry "$1")
    echo $((h - $2))
}
# Held down for a moment, as a hand does: on a busy machine a release that follows its press
# at once can be lost between the window manager and a slow program.
click_screen_at() { xdotool mousemove "$1" "$2" mousedown 1 sleep 0.1 mouseup 1; } # x y
click_at() { # id x y, in the window's own pixels
    local wx wy
    read -r wx wy _ _ < <(geometry "$1")
    click_screen_at $((wx + $2)) $((wy + $3))
}
# An area of a window as its program drew it, written as ImageMagick's options that follow say.
# Read from the window, not from the screen: under load mutter has left a window's update off
# the screen for over a minute while the window itself held it.
capture() { # id x y width height output...
    import -window "$1" -crop "$4x$5+$2+$3" +repage -depth 8 "${@:6}"
}
first_colour() { awk 'NR==2{print $3}'; } # of ImageMagick's txt: output
window_pixel() { capture "$1" "$2" "$3" 1 1 txt:- | first_colour; } # id x y -> #RRGGBB
# What the screen shows at a point of a window: whatever lies on top of it there.
screen_pixel() { # id x y -> #RRGGBB
    local wx wy
    read -r wx wy _ _ < <(geometry "$1")
    import -window root -crop "1x1+$((wx + $2))+$((wy + $3))" -depth 8 txt:- | first_colour
}
# A fingerprint of an area of a window, to tell whether it changed.
area_signature() { capture "$@" -format '%#' info:; } # id x y width height
# The colours of an area of a window, the commonest first.
area_colours() { # id x y width height
    capture "$@" -format %c histogram:info:- | sort -rn | awk '{print $3}'
}
has_ended() { ! kill -0 "$1" 2>/dev/null; } # pid
wait_exit() { eventually has_ended "$1"; }    # pid
opened_page() { grep -qxF "$site$1" "$opened"; }
has_opened() { [ "$(wc -l < "$opened")" -ge "$1" ]; } # count
# Waits until the recording browser holds this many addresses.
wait_opened() { eventually has_opened "$1"; } # count
last_opened() { tail -1 "$opened"; }
# Keys go to the window with the focus, so give it the focus first, and wait until the
# keyboard is there: a slow (sanitized) program may not have taken it yet.
focus_window() { # id
    # --sync waits for good where the window manager refuses the request.
    timeout 3 xdotool windowactivate --sync "$1" 2>/dev/null ||
        timeout 3 xdotool windowfocus --sync "$1"
    eventually has_keyboard "$1" || true
}
keys_to() { # id key...
    focus_window "$1"
    shift
    xdotool key --delay 60 "$@"
}
# How many windows the program started last shows; an open menu is one of them.
program_windows() { xdotool search --onlyvisible --pid "${pids[-1]}" 2>/dev/null | wc -l; }
shows_more_windows() { [ "$(program_windows)" -gt "$1" ]; } # count
# Opens a menu of the window with the keyboard by its Alt key, and waits until the menu shows:
# a key sent before then reaches the window instead. The chord is held for 50 ms, half the
# delay: beside a screen reader, xdotool's default 6 ms never opened the menu.
open_menu() { # menu-key
    local shown
    shown=$(program_windows)
    xdotool key --delay 100 "alt+$1"
    eventually shows_more_windows "$shown" || echo "  the menu behind Alt+$1 never showed" >&2
}
# Opens a menu by its Alt key and picks an entry by its access key.
menu_pick() { # id menu-key entry-key
    focus_window "$1"
    open_menu "$2"
    xdotool key "$3"
}

# Where the scenarios click most.
colour_test_button=($(centre_of cmdPickCards))
card_test_button=($(centre_of cmdRightCard))
score_button=($(centre_of cmdScore))
main_exit_button=($(centre_of main.cmdExit))
black_card=($(centre_of cmdBlackCard))
red_card=($(centre_of cmdRedCard))
first_card=($(centre_of picCard0))
refresh_button=($(centre_of cmdRefresh))
back_button=($(centre_of cmdBack))
test_exit_button=($(centre_of test.cmdExit))
exit_close_button=($(centre_of exit.cmdClose))

# Waits for the main window; sets $main, and $menu, the height of the menu bar every window
# with menus has (at QT_SCALE_FACTOR, if set).
await_main() {
    main=$(wait_window "$title") || return 1
    menu=$(menu_height "$main" $((437 * ${QT_SCALE_FACTOR:-1})))
}
click_in() { click_at "$1" "$2" $((menu + $3)); } # id x y, in the client area
# The colour below the score text: verdict peach while the score view is open, else the play
# area's peach.
score_view_colour() { window_pixel "$main" 302 $((menu + 268)); }
# Without an X11 window manager nobody hands out the focus, so a window that should have it is
# given it by hand.
given_focus() { # id
    [ "$x11_window_manager" = yes ] || focus_window "$1"
}
# Starts a test from the main window; sets $test_window.
start_test() { # x y of its button
    click_in "$main" "$1" "$2"
    test_window=$(other_window "$title" "$main")
    wait_count "$title" 1
}
# Back from the test window; sets $main again.
go_back() {
    click_in "$test_window" "${back_button[@]}"
    main=$(other_window "$title" "$test_window")
    wait_count "$title" 1
}
# Returns once the window manager has dealt with the clicks and keys it already has.
window_manager_sync() { "${QUORVEX_WM_SYNC:?the path of the wm_sync tool}"; }
# Enter on the result window, once it is up and has the keyboard; waits until it has closed.
close_result() { keys_to "$(wait_window "$result_title")" Return && wait_count "$result_title" 0; }
# Guesses in the test window and closes the result window after the pause.
guess_and_close() { # x y
    click_in "$test_window" "$1" "$2"
    close_result
}

# The program runs in English with a known short date form (M/d/yy, stored as M/d/yyyy), or in
# $player_language (say de_DE.UTF-8). A scenario may set $run_as (a command that runs it as
# another user) and $player_path (its PATH).
player_locale=(LANG=${player_language:-en_US.UTF-8} LC_ALL=${player_language:-en_US.UTF-8})
run_as=()
start() {
    "${run_as[@]}" env PATH="${player_path:-$PATH}" "${player_locale[@]}" \
        "$program" 2>>"$work/program.log" &
    pids+=($!)
}
# The reminder date in the settings file, written and read through the program's own store
# (tests/e2e/settings_tool.cpp), in the player's locale.
store_date() { env "${player_locale[@]}" "$QUORVEX_SETTINGS_TOOL" quorvex store-date "$1"; }
stored_days() { env "${player_locale[@]}" "$QUORVEX_SETTINGS_TOOL" quorvex stored-days; }
stop() { # pid
    kill -9 "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

if [ "${screen_reader:-none}" = orca ]; then
    source "$(dirname "${BASH_SOURCE[0]}")/orca.sh"
fi
