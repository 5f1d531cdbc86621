# SPDX-License-Identifier: MIT
"""The game as a player whose desktop speaks another language meets it: window titles and what
the screen reader's tree holds, one guess of each test with its verdict, and the record's
sentences with the language's numbers."""
import re

import pytest

from accessibility import has_match
from languages import language_of, words
from session import must, wait_until

ACCESSIBILITY_BUS = True
PLAYER_LANGUAGES = ["de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8"]

# The record's count sentence after one guess of each test, right or not: the colour test's,
# then the eight-card test's, with the language's decimal commas.
COUNTS = {
    "de": (r"[01] Treffer bei 1 Versuch\. Der Zufall allein ergibt im Mittel 0,5 Treffer",
           r"[01] Treffer bei 1 Versuch\. Der Zufall allein ergibt im Mittel 0,125 Treffer"),
    "fr": (r"réussi [01] fois sur 1 essai\. Le hasard seul réussit 0,5 fois en moyenne",
           r"réussi [01] fois sur 1 essai\. Le hasard seul réussit 0,125 fois en moyenne"),
    "es": (r"[01] de 1 intento acertado\. El azar por sí solo acierta 0,5 de media",
           r"[01] de 1 intento acertado\. El azar por sí solo acierta 0,125 de media"),
}


@pytest.fixture(scope="module")
def say(player_language):
    return words(player_language)


def verdict_in_language(accessibility, say):
    """The verdict window, named by the card drawn, holds one of the two verdicts."""
    results = [line.split("|", 1)[1] for line in accessibility.windows()
               if re.fullmatch(rf"alert\|{say.drawn_pattern()}", line)]
    verdict = rf"label\|({re.escape(say.right)}|{re.escape(say.wrong)})\|"
    return len(results) == 1 and has_match(verdict, accessibility.tree(results[0]))


@pytest.fixture(scope="module")
def main_tree(game, accessibility):
    game.start()
    game.await_main()
    return accessibility.tree(game.title)


@pytest.mark.parametrize("button", ["color_test", "card_test", "score", "exit"])
def test_main_window_button(say, main_tree, button):
    name = getattr(say, button)
    assert f"push button|{name}|" in main_tree, f'the main window\'s button "{name}"'


class OpenedTest:
    """A test opened from the main window by its button, its tree read as it opens."""

    def __init__(self, game, accessibility, title, button):
        self.title = title
        game.start_test(button)
        self.tree = accessibility.tree(title)


# --- The colour test ---
@pytest.fixture(scope="module")
def colour_test(game, accessibility, say, main_tree):
    return OpenedTest(game, accessibility, say.window_title(say.color_test, game.title),
                      "cmdPickCards")


def test_colour_test_window_name(colour_test):
    assert f"frame|{colour_test.title}|" in colour_test.tree, \
        "the colour test's window is named by its test"


def test_colour_test_cards(say, colour_test):
    assert f"push button|{say.black_card}|" in colour_test.tree, \
        "its cards are the black and the red one"


@pytest.fixture(scope="module")
def colour_guess(game, colour_test):
    game.click_test("cmdBlackCard")


def test_colour_test_verdict(accessibility, say, colour_guess):
    assert wait_until(lambda: verdict_in_language(accessibility, say)), \
        "the colour test's verdict is in the language"


# --- The eight-card test ---
@pytest.fixture(scope="module")
def card_test(game, accessibility, say, colour_guess):
    must(game.close_result(), "the result window to close")
    game.go_back()
    return OpenedTest(game, accessibility, say.window_title(say.card_test, game.title),
                      "cmdRightCard")


def test_card_test_window_name(card_test):
    assert f"frame|{card_test.title}|" in card_test.tree, \
        "the eight-card test's window is named by its test"


def test_card_names(say, card_test):
    assert has_match(rf"push button\|{say.card_pattern}, {say.place.format(1)}\|",
                     card_test.tree), "its cards are named in the language"


@pytest.fixture(scope="module")
def card_guess(game, card_test):
    game.click_test("picCard0")


def test_card_test_verdict(accessibility, say, card_guess):
    assert wait_until(lambda: verdict_in_language(accessibility, say)), \
        "the eight-card test's verdict is in the language"


# --- The record: its title, and its sentences with the language's decimal commas ---
@pytest.fixture(scope="module")
def record_title(game, say):
    return say.window_title(say.record, game.title)


@pytest.fixture(scope="module")
def record_shown(game, accessibility, say, record_title, card_guess):
    must(game.close_result(), "the result window to close")
    game.menu_pick(game.test_window, *say.record_menu)
    # By its accessible name: the window manager's tools read titles as Latin-1, and the
    # title's dash is not.
    return wait_until(lambda: f"dialog|{record_title}" in accessibility.windows())


def test_record_window_opens(record_shown):
    assert record_shown, "the record window opens from the file menu"


@pytest.fixture(scope="module")
def record_tree(accessibility, record_title, record_shown):
    return accessibility.tree(record_title)


@pytest.mark.parametrize("test, message", [
    (0, "the record reads the colour test's guess with a decimal comma"),
    (1, "and the eight-card test's")], ids=["colour test", "eight-card test"])
def test_record_sentence(say, player_language, record_tree, test, message):
    name = (say.color_test, say.card_test)[test]
    count = COUNTS[language_of(player_language)][test]
    assert has_match(rf"label\|{name}{say.colon} {count}\. .*\|", record_tree), message
