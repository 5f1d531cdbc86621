#!/bin/bash
# SPDX-License-Identifier: MIT
# The game as a player whose desktop speaks German meets it: window titles and what the screen
# reader's tree holds, one guess of each test with its verdict, and the record's sentences with
# German numbers.
accessibility_bus=yes
player_language=de_DE.UTF-8
source "$(dirname "$0")/lib.sh"

has_line() { grep -qxF -- "$1" <<< "$2"; }  # line text
has_match() { grep -qxE -- "$1" <<< "$2"; } # pattern text

right='Richtig! Atmen Sie tief durch, entspannen Sie sich und sagen Sie die richtige Antwort erneut voraus.'
wrong='Falsch: Nur Mut! Entspannen Sie sich, atmen Sie tief durch, bleiben Sie ruhig und raten Sie neu.'
card='(Ass|König|Dame|Bube|[0-9]+)'
card="(Kreuz|Pik|Karo|Herz)-$card"
# The verdict window, named by the card drawn, holds one of the two verdicts.
verdict_in_german() {
    local result
    result=$(accessibility_client windows | grep -E "^alert\|Gezogen: $card\.\$" | cut -d'|' -f2)
    [ -n "$result" ] && has_match "label\|($right|$wrong)\|" "$(accessibility_client tree "$result")"
}

start
await_main
tree=$(accessibility_client tree "$title")
for button in "Die richtige Kartenfarbe" "Die richtige Karte" Punkte Beenden; do
    check "the main window's button \"$button\"" has_line "push button|$button|" "$tree"
done

start_test "${colour_test_button[@]}"
tree=$(accessibility_client tree "Die richtige Kartenfarbe - $title")
check "the colour test's window is named by its test in German" \
    has_line "frame|Die richtige Kartenfarbe - $title|" "$tree"
check "its cards are the black and the red one" \
    has_line "push button|Schwarze Karte|" "$tree"
click_in "$test_window" "${black_card[@]}"
check "the colour test's verdict is in German" eventually verdict_in_german
close_result
go_back

start_test "${card_test_button[@]}"
tree=$(accessibility_client tree "Die richtige Karte - $title")
check "the eight-card test's window is named by its test in German" \
    has_line "frame|Die richtige Karte - $title|" "$tree"
check "its cards are named in German" has_match "push button\|$card, Karte 1 von 8\|" "$tree"
click_in "$test_window" "${first_card[@]}"
check "the eight-card test's verdict is in German" eventually verdict_in_german
close_result

# The record: its title, and its sentences with German decimal commas.
menu_pick "$test_window" d a
check "Datei > Ihre Aufzeichnung opens the record window" \
    shows_window "Ihre Aufzeichnung - $title"
tree=$(accessibility_client tree "Ihre Aufzeichnung - $title")
check "the record reads the colour test's guess with a decimal comma" \
    has_match "label\|Die richtige Kartenfarbe: [01] richtig von 1\. Der Zufall allein ergibt im Mittel 0,5\. .*\|" \
    "$tree"
check "and the eight-card test's" \
    has_match "label\|Die richtige Karte: [01] richtig von 1\. Der Zufall allein ergibt im Mittel 0,125\. .*\|" \
    "$tree"
finish
