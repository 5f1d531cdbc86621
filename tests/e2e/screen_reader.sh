#!/bin/bash
# SPDX-License-Identifier: MIT
# The whole game as a blind player meets it: the Orca screen reader listens, the keyboard alone
# plays, and every step is checked against what Orca says.
screen_reader=orca
source "$(dirname "$0")/lib.sh" "$1" openbox
# Read by sanitized builds only. Qt 6.4 holds every key until the screen reader has seen it (or
# 100 ms have passed), and never frees a key whose window has gone by then
# (QSpiApplicationAdaptor), as the last key of a run can; a busy machine gets there often. So
# this scenario leaves leaks aside; the widgets it plays with are leak-checked in the headless
# tests.
export ASAN_OPTIONS=detect_leaks=0

card='(Ace|King|Queen|Jack|[0-9]+) of (clubs|diamonds|hearts|spades)'
right="This is the Right Answer! Now take a deep breath, relax your mind and aim to predict the right answer again."
wrong="Incorrect: Don't lose hope! Relax, take a deep breath, keep a calm mind and guess again."
verdict="^($right|$wrong)\$"
wait_notice='^Please Wait \.\.\. Quorvex is generating the Result for You\.\.$'

# The second of the day at which the first utterance of the guess that matches was said.
said_at() { # pattern
    spoken_since "$before_guess" -t | grep -E -m1 -- "^[0-9.]+\|$1" | cut -d'|' -f1 || true
}
# A guess from the key that makes it to TRY AGAIN, heard in order: the wait while it lasts, the
# drawn card with the verdict, and the button that ends it.
check_guess() { # test key...
    local test=$1 wait_at alert_at
    shift
    check "$test: a guess is heard to its end" hear_after '^TRY AGAIN push button\.$' "$@"
    check "$test: the wait, the drawn card, the verdict and TRY AGAIN, in order" \
        heard_in_order "$wait_notice" "^alert Drawn: $card\.\$" "$verdict" '^TRY AGAIN push button'
    wait_at=$(said_at "${wait_notice#^}")
    alert_at=$(said_at 'alert Drawn')
    check "$test: the wait is said as it begins, over a second before the verdict" \
        awk -v a="$wait_at" -v b="$alert_at" \
        'BEGIN { d = b - a; if (d < 0) d += 86400; exit !(a != "" && b != "" && d > 1.0) }'
    # 1 when the verdict heard was right, 0 when wrong: what every later figure must say.
    guess_right=$(spoken_since "$before_guess" | grep -cxF -- "$right" || true)
}

start
check "the main window is heard by its title" hear_after "^$title frame\\.\$"
check "its first button has the focus" hear_after '^Pick The Right Color Card push button\.$'
main=$(wait_window "$title")
focus_window "$main"
check "Tab reaches Score" hear_after '^Score push button\.$' Tab
check "then Exit" hear_after '^Exit push button\.$' Tab
check "then Pick The Right Card" hear_after '^Pick The Right Card push button\.$' Tab

check "opening the eight-card test says which test it is" \
    hear_after "^Pick The Right Card - $title frame\\.\$" space
check "and the first card" hear_after "^$card, card 1 of 8 push button\\.\$"
check "Right moves to the second card" hear_after "^$card, card 2 of 8 push button\\.\$" Right
check "Down to the sixth" hear_after "^$card, card 6 of 8 push button\\.\$" Down
before_guess=$heard
check_guess "Pick The Right Card, by Enter" Return
card_right=$guess_right
check "TRY AGAIN gives the card its focus back" hear_after "^$card, card 6 of 8 push button\\.\$" space
check "Tab goes on to the last card" hear_after "^$card, card 8 of 8 push button\\.\$" Tab Tab
check "and to Refresh" hear_after '^Refresh push button\.$' Tab
check "Refresh reads out the eight new cards" \
    hear_after "^notification New cards: ($card, ){7}$card\\.\$" space

check "Back is heard in the main window" hear_after "^$title frame\\.\$" alt+b
check "opening the colour test says which test it is" \
    hear_after "^Pick The Right Color Card - $title frame\\.\$" space
check "and its first choice" hear_after '^Black card push button\.$'
before_guess=$heard
check_guess "Pick The Right Color Card, by Space" space
color_right=$guess_right
check "TRY AGAIN gives the black card its focus back" hear_after '^Black card push button\.$' space

check "Back again" hear_after "^$title frame\\.\$" alt+b
check "Score" hear_after '^Score push button\.$' Tab
# One guess in each test, right or not: each figure is the verdict heard for that guess.
summary="Pick The Right Color Card :-  $color_right Correct Out Of 1 Attempts\\. Pick The Right Card :-  $card_right Correct Out Of 1 Attempts\\."
chance() { # right
    echo "Chance alone gives [0-9.]+ on average; $1 or more happens by luck [0-9.]+ % of the time\\."
}
check "opening the score view reads the counts and what chance alone gives" \
    hear_after "^notification Ok\\. $summary Pick The Right Color Card: $color_right right in 1\\. $(chance "$color_right") Pick The Right Card: $card_right right in 1\\. $(chance "$card_right")\$" space
check "the score text is next" hear_after '^Score text\.$' Tab
check "Ok closes the view" hear_after '^notification Score\.$' shift+Tab space

# The record over every run: the same guesses, read out with the window as it opens, each with
# its verdict against luck; one guess reaches no luck line, so no words on them are heard.
verdict='Chance alone gives [0-9.]+ on average\. Within what luck alone gives: no evidence against luck\.'
open_menu f
check "File > Your Record opens the record window, its figures read out" \
    hear_after "^Your Record - $title dialog Your guesses over every run Pick The Right Color Card: $color_right right in 1\\. $verdict Pick The Right Card: $card_right right in 1\\. $verdict\$" r
check "then its Close button" hear_after '^Close push button\.$'
check "Esc closes it, back to Score" hear_after '^Score push button\.$' Escape
check "Exit opens the exit window" hear_after "^$title frame\\.\$" Tab space
check "on its Exit button" hear_after '^Exit push button\.$'
check "the check box is a link" hear_after '^Click Here To Visit Vaticor Now link\.$' Tab
xdotool key space
check "Space follows it" wait_opened 1
check "without a word of a check box" eval '! grep -q "checked" <<< "$(spoken_since 0)"'
check "the icon" hear_after "^Quorvex image\\.\$" Tab
for box in "Your Name" "Refer A Friend Now" "Your Email Address" "Friend's Email Address" \
    "Friend's Name" "Your Message"; do
    role=text
    [ "$box" = "Refer A Friend Now" ] && role="push button"
    check "the form's \"$box\" is heard" hear_after "^$box $role\\.\$" Tab
done
check "Tab comes back to Exit" hear_after '^Exit push button\.$' Tab
xdotool key Return
check "Enter on Exit ends the program" wait_exit "${pids[0]}"
check "Orca's words were synthesized into sound" test -s "$speech_sound"
finish
