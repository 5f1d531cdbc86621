#!/bin/bash
# SPDX-License-Identifier: MIT
# What a screen reader meets, through the desktop's accessibility bus and a real client of it:
# the main and test windows' trees, and one guess played by keyboard, announced as it goes; in
# English, or in the language player_language names.
accessibility_bus=yes
source "$(dirname "$0")/lib.sh"

has_line() { grep -qxF -- "$1" <<< "$2"; }      # line text
has_match() { grep -qxE -- "$1" <<< "$2"; }     # pattern text
lacks_match() { ! has_match "$@"; }
count_matches() { grep -cxE -- "$1" <<< "$2"; } # pattern text

# What the program says, in the language the scenario runs it in: English, or German, French
# or Spanish with player_language=de_DE.UTF-8 and so on. Patterns are extended regular
# expressions.
case ${player_language:-en} in
de*)
    color_test='Rot oder Schwarz' card_test='Die richtige Karte' score=Ergebnisse exit=Beenden
    refresh='Neu geben' back='Zurück' back_key=alt+z try_again='ERNEUT VERSUCHEN'
    crystal_ball=Kristallkugel banner='Das beliebteste Online-Forum für Mystik\.'
    card='(Kreuz|Pik|Karo|Herz)-(Ass|König|Dame|Bube|[0-9]+)' # "Herz-10", "Pik-Dame"
    place='Karte %d von 8' drawn='Gezogen: %s.'
    dash=–
    # One guess of the eight-card test, right (1, 12,5 %) or not (0, 100 %); a no-break space
    # before each %.
    chance="$card_test: ([01]) Treffer bei 1 Versuch\. Der Zufall allein ergibt im Mittel 0,125 Treffer; mindestens \1 Treffer gibt es allein durch Zufall in (12,5|100) % der Fälle\."
    summary="$color_test: 0 Treffer bei 0 Versuchen"'\\n\\n'"$card_test: \1 Treffer bei 1 Versuch"
    ;;
fr*)
    color_test='Rouge ou noir' card_test='La bonne carte' score=Résultats exit=Quitter
    refresh=Redistribuer back=Retour back_key=alt+r try_again=RÉESSAYER
    crystal_ball='Boule de cristal'
    banner='Le forum de discussion mystique en ligne le plus populaire\.'
    card='(As|Roi|Dame|Valet|[0-9]+) de (trèfle|pique|carreau|cœur)' # "As de pique"
    place='carte %d sur 8' drawn='Carte tirée : %s.'
    dash=–
    # One guess of the eight-card test, right (1, 12,5 %) or not (0, 100 %); no-break spaces
    # before ":", ";" and "%".
    chance="$card_test : réussi ([01]) fois sur 1 essai\. Le hasard seul réussit 0,125 fois en moyenne ; réussir \1 fois ou plus arrive par hasard dans (12,5|100) % des cas\."
    summary="$color_test : réussi 0 fois sur 0 essai"'\\n\\n'"$card_test : réussi \1 fois sur 1 essai"
    ;;
es*)
    color_test='Carta roja o negra' card_test='Una carta entre ocho' score=Resultados exit=Salir
    refresh=Repartir back=Volver back_key=alt+v try_again='INTÉNTELO DE NUEVO'
    crystal_ball='Bola de cristal' banner='El foro místico más popular de Internet\.'
    card='(As|Rey|Reina|Jota|[0-9]+) de (tréboles|picas|diamantes|corazones)' # "As de picas"
    place='carta %d de 8' drawn='Ha salido: %s.'
    dash=–
    # One guess of the eight-card test, right (1, 12,5 %) or not (0, 100 %); a no-break space
    # before each %.
    chance="$card_test: ([01]) de 1 intento acertado\. El azar por sí solo acierta 0,125 de media; \1 o más aciertos se dan por azar el (12,5|100) % de las veces\."
    summary="$color_test: 0 de 0 intentos acertados"'\\n\\n'"$card_test: \1 de 1 intento acertado"
    ;;
*)
    color_test='Pick The Right Color Card' card_test='Pick The Right Card' score=Score exit=Exit
    refresh=Refresh back=Back back_key=alt+b try_again='TRY AGAIN' crystal_ball='Crystal ball'
    banner='The Most Popular Online Mystic Discussion Board\.'
    card='[0-9JQKA]+[a-z]* of (clubs|diamonds|hearts|spades)' # "10 of hearts", "Queen of spades"
    place='card %d of 8' drawn='Drawn: %s.'
    dash=-
    # One guess of the eight-card test, right (1, 12.5 %) or not (0, 100 %).
    chance="$card_test: ([01]) right in 1\. Chance alone gives 0\.125 on average; \1 or more happens by luck (12\.5|100) % of the time\."
    summary="$color_test :-  0 Correct Out Of 0 Attempts"'\\n\\n'"$card_test :-  \1 Correct Out Of 1 Attempts"
    ;;
esac

start
await_main

tree=$(accessibility_client tree "$title")
check "the main window is a frame named by its title" has_line "frame|$title|" "$tree"
for button in "$color_test" "$card_test" "$score" "$exit"; do
    check "the main window's button \"$button\"" has_line "push button|$button|" "$tree"
done
# Where the program says its controls are is where the window tables put them, and where the
# scenarios click: a screen reader's pointer goes there.
placed_as_in_the_tables() { # window-id window-title name accessible-name
    local x y left top width height
    read -r x y _ < <(geometry "$1")
    read -r left top width height < <(box_of "$3")
    prints "$((x + left)) $((y + menu + top)) $width $height" \
        accessibility_client place "$2" "push button" "$4"
}
for control in "cmdPickCards|$color_test" "cmdRightCard|$card_test" "cmdScore|$score" \
    "main.cmdExit|$exit"; do
    check "the accessible ${control#*|} lies at ${control%|*}'s place" \
        placed_as_in_the_tables "$main" "$title" "${control%|*}" "${control#*|}"
done
check "the banner is a link" has_match "link\|$banner.*\|" "$tree"
check "of the two branding labels, only the one in front is read" \
    test "$(count_matches 'link\|.*\|' "$tree")" -eq 2
check "no label without a text is read" lacks_match 'label\|\|.*' "$tree"

# Pick The Right Card, started from the keyboard: cmdRightCard is third after cmdPickCards.
focus_window "$main"
xdotool key --delay 60 Tab Tab Tab space
test_window=$(other_window "$title" "$main")
wait_count "$title" 1
given_focus "$test_window"
tree=$(accessibility_client tree "$card_test $dash $title")
check "the test window is named by its test and its title" \
    has_line "frame|$card_test $dash $title|" "$tree"
places=$(printf "$place" 1 | sed 's/1/[1-8]/')
check "the test window shows eight cards, each a button saying which card it is" \
    test "$(count_matches "push button\|$card, $places\|" "$tree")" -eq 8
check "the cards are named in reading order" \
    test "$(grep -oE "$places" <<< "$tree" | tr -d '\n')" = "$(printf "$place" 1 2 3 4 5 6 7 8)"
for button in "$refresh" "$back" "$exit"; do
    check "the test window's button \"$button\"" has_line "push button|$button|" "$tree"
done
for control in "cmdRefresh|$refresh" "cmdBack|$back" "test.cmdExit|$exit"; do
    check "the accessible ${control#*|} lies at ${control%|*}'s place" \
        placed_as_in_the_tables "$test_window" "$card_test $dash $title" "${control%|*}" \
        "${control#*|}"
done
check "the picture beside them is the crystal ball" has_line "image|$crystal_ball|" "$tree"
check "the wait panel is out of sight" lacks_match 'notification\|.*' "$tree"

# One guess: Right to the second card, Space; the wait panel, the draw and the verdict are
# announced.
second_card_focused="object:state-changed:focused\|push button\|$card, $(printf "$place" 2)\|1"
wait_panel_shown='object:state-changed:showing\|notification\|\|1'
picture_named="object:property-change:accessible-name\|image\|$card\|.*"
alert_activated='window:activate\|alert\|.*'
try_again_focused="object:state-changed:focused\|push button\|$try_again\|1"
events=$(accessibility_client listen "$second_card_focused" "$wait_panel_shown" "$picture_named" \
    "$alert_activated" "$try_again_focused" -- xdotool key --delay 60 Right space)
check "the second card's focus is announced" has_match "$second_card_focused" "$events"
check "the wait panel shows as a notification" has_match "$wait_panel_shown" "$events"
drawn_card=$(grep -E "^object:property-change:accessible-name\|image\|" <<< "$events" | cut -d'|' -f3 || true)
check "the drawn card's picture takes the card's name" has_match "$card" "$drawn_card"
alert=$(grep -E '^window:activate\|alert\|' <<< "$events" | cut -d'|' -f3 || true)
check "the result window opens as an alert naming the drawn card" \
    test "$alert" = "$(printf "$drawn" "$drawn_card")"
check "TRY AGAIN has the focus under the verdict" has_match "$try_again_focused" "$events"
xdotool key space
check "TRY AGAIN ends the verdict" wait_count "$result_title" 0

# Back to the main window by keyboard, then the score view with what chance alone gives.
given_focus "$test_window"
keys_to "$test_window" "$back_key"
main=$(other_window "$title" "$test_window")
wait_count "$title" 1
given_focus "$main"
keys_to "$main" Tab space
# The text box holds the summary's lines as paragraphs, so they read out separated by \n.
score_text_reads() { has_match "text\|$score\|$chance\|$summary" "$(accessibility_client tree "$title")"; }
check "the score view's text box reads the summary, and what chance alone gives" \
    eventually score_text_reads
finish
