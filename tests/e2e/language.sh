#!/bin/bash
# SPDX-License-Identifier: MIT
# The game as a player whose desktop speaks another language meets it: window titles and what
# the screen reader's tree holds, one guess of each test with its verdict, and the record's
# sentences with the language's numbers. German by default; player_language chooses French or
# Spanish.
accessibility_bus=yes
player_language=${player_language:-de_DE.UTF-8}
source "$(dirname "$0")/lib.sh"

has_line() { grep -qxF -- "$1" <<< "$2"; }  # line text
has_match() { grep -qxE -- "$1" <<< "$2"; } # pattern text

# What the program says in the scenario's language. Patterns are extended regular expressions.
case $player_language in
fr*)
    color_test='Rouge ou noir' card_test='La bonne carte' score=Résultats exit=Quitter
    right='C’est la bonne réponse ! Respirez profondément, détendez-vous et tâchez de deviner juste à nouveau\.'
    wrong='Mauvaise réponse : gardez espoir ! Détendez-vous, respirez profondément, restez calme et devinez à nouveau\.'
    card='(As|Roi|Dame|Valet|[0-9]+) de (trèfle|pique|carreau|cœur)' drawn='Carte tirée : '
    black_card_name='Carte noire' first_place='carte 1 sur 8'
    record_menu=(f h) record_window="Votre historique – $title"
    colon=' :'
    colour_count='réussi [01] fois sur 1 essai\. Le hasard seul réussit 0,5 fois en moyenne'
    card_count='réussi [01] fois sur 1 essai\. Le hasard seul réussit 0,125 fois en moyenne'
    ;;
es*)
    color_test='Carta roja o negra' card_test='Una carta entre ocho' score=Resultados exit=Salir
    right='¡Ha acertado! Ahora respire hondo, relaje la mente e intente acertar de nuevo\.'
    wrong='Ha fallado: ¡no se desanime! Relájese, respire hondo, mantenga la calma y vuelva a intentarlo\.'
    card='(As|Rey|Reina|Jota|[0-9]+) de (tréboles|picas|diamantes|corazones)' drawn='Ha salido: '
    black_card_name='Carta negra' first_place='carta 1 de 8'
    record_menu=(a h) record_window="Su historial – $title"
    colour_count='[01] de 1 intento acertado\. El azar por sí solo acierta 0,5 de media'
    card_count='[01] de 1 intento acertado\. El azar por sí solo acierta 0,125 de media'
    ;;
*)
    color_test='Rot oder Schwarz' card_test='Die richtige Karte' score=Ergebnisse exit=Beenden
    right='Richtig! Atmen Sie tief durch, entspannen Sie sich und sagen Sie die richtige Antwort erneut voraus\.'
    wrong='Falsch – aber nur Mut! Entspannen Sie sich, atmen Sie tief durch, bleiben Sie ruhig und raten Sie noch einmal\.'
    card='(Kreuz|Pik|Karo|Herz)-(Ass|König|Dame|Bube|[0-9]+)' drawn='Gezogen: '
    black_card_name='Schwarze Karte' first_place='Karte 1 von 8'
    record_menu=(d v) record_window="Ihr Verlauf – $title"
    colour_count='[01] Treffer bei 1 Versuch\. Der Zufall allein ergibt im Mittel 0,5 Treffer'
    card_count='[01] Treffer bei 1 Versuch\. Der Zufall allein ergibt im Mittel 0,125 Treffer'
    ;;
esac

# The verdict window, named by the card drawn, holds one of the two verdicts.
verdict_in_language() {
    local result
    result=$(accessibility_client windows | grep -E "^alert\|$drawn$card\.\$" | cut -d'|' -f2)
    [ -n "$result" ] && has_match "label\|($right|$wrong)\|" "$(accessibility_client tree "$result")"
}

start
await_main
tree=$(accessibility_client tree "$title")
for button in "$color_test" "$card_test" "$score" "$exit"; do
    check "the main window's button \"$button\"" has_line "push button|$button|" "$tree"
done

start_test "${colour_test_button[@]}"
tree=$(accessibility_client tree "$color_test – $title")
check "the colour test's window is named by its test" has_line "frame|$color_test – $title|" "$tree"
check "its cards are the black and the red one" has_line "push button|$black_card_name|" "$tree"
click_in "$test_window" "${black_card[@]}"
check "the colour test's verdict is in the language" eventually verdict_in_language
close_result
go_back

start_test "${card_test_button[@]}"
tree=$(accessibility_client tree "$card_test – $title")
check "the eight-card test's window is named by its test" has_line "frame|$card_test – $title|" "$tree"
check "its cards are named in the language" has_match "push button\|$card, $first_place\|" "$tree"
click_in "$test_window" "${first_card[@]}"
check "the eight-card test's verdict is in the language" eventually verdict_in_language
close_result

# The record: its title, and its sentences with the language's decimal commas.
menu_pick "$test_window" "${record_menu[@]}"
# By its accessible name: the window manager's tools read titles as Latin-1, and the title's
# dash is not.
record_window_shown() { accessibility_client windows | grep -qxF "dialog|$record_window"; }
check "the record window opens from the file menu" eventually record_window_shown
tree=$(accessibility_client tree "$record_window")
check "the record reads the colour test's guess with a decimal comma" \
    has_match "label\|$color_test${colon:-:} $colour_count\. .*\|" "$tree"
check "and the eight-card test's" has_match "label\|$card_test${colon:-:} $card_count\. .*\|" "$tree"
finish
