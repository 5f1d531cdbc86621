#!/bin/bash
# SPDX-License-Identifier: MIT
# Starts the real program under a private Xvfb with openbox, plays to three views and writes
# them as PNG files: the main window, the eight-card test after a guess with its verdict, and
# the score view with what chance alone gives. The software centres' metadata and the README
# show these.
# Usage: scripts/screenshots.sh [PROGRAM [OUT-DIR]]   (defaults: build/src/quorvex, docs/screenshots)
top=$(realpath "$(dirname "$0")/..")
program=$(realpath "${1:-$top/build/src/quorvex}")
out=$(realpath -m "${2:-$top/docs/screenshots}")
mkdir -p "$out"
screen_size=1024x768
source "$top/tests/e2e/lib.sh" "$program" openbox

# The frames openbox draws differ from desktop to desktop, so a view is what the program draws:
# its window, and whatever of its own lies over it.
view() { # id name
    local x y width height
    read -r x y width height < <(geometry "$1")
    import -window root -crop "${width}x${height}+$x+$y" +repage "$out/$2.png"
    echo "$out/$2.png"
}

# Whether the moving welcome line stands about in the middle of its black strip.
welcome_line_centred() {
    local x y trimmed
    read -r x y _ _ < <(geometry "$main")
    # The black strip it moves in, below the menu bar: 593 x 45 px at (8, 83) of the window.
    trimmed=$(import -window root -crop "593x45+$((x + 8))+$((y + 83))" png:- |
        convert - +repage -fuzz 20% -trim -format '%w %X' info: 2> /dev/null)
    awk -v t="$trimmed" 'BEGIN { split(t, f, " "); exit !(f[1] > 200 && (f[2] + f[1] / 2 - 296)^2 < 900) }'
}

start
await_main
given_focus "$main"
# It crosses the strip in about 20 s.
for _ in $(seq 400); do welcome_line_centred && break || sleep 0.1; done
view "$main" main-window

start_test "${card_test_button[@]}"
click_in "$test_window" "${first_card[@]}"
shows_window "$result_title"
view "$test_window" eight-card-test-verdict
xdotool key Return
wait_count "$result_title" 0
go_back

click_in "$main" "${score_button[@]}"
# Over the score text, its tooltip tells what chance alone gives. It is wider than the window,
# which the view is cropped to: pointed at near the text's left edge, it starts inside.
score_text=($(box "120 + 360 + 240" "840 + 1710 + 600" 7815 975)) # fraMain, fraScore, txtScore
read -r x y _ _ < <(geometry "$main")
xdotool mousemove $((x + score_text[0] + 8)) $((y + menu + score_text[1] + score_text[3] / 2))
tooltip_shows() { [ "$(xdotool search --onlyvisible --class quorvex 2> /dev/null | wc -l)" -ge 2 ]; }
eventually tooltip_shows
view "$main" score-view-chance
