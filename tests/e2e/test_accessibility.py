# SPDX-License-Identifier: MIT
"""What a screen reader meets, through the desktop's accessibility bus and a real client of it:
the main and test windows' trees, and one guess played by keyboard, announced as it goes; in
each language the program ships."""
import re

import pytest

from accessibility import count_matches, has_match
from game import RESULT_TITLE
from languages import NBSP, NNBSP, language_of, words
from session import must, wait_for, wait_until

ACCESSIBILITY_BUS = True
PLAYER_LANGUAGES = ["en_US.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8"]

# The score view's text box after one guess of the eight-card test: its description says what
# chance alone gives, after a right guess (1 or more, 12.5 %) and after a wrong one (0 or fewer,
# 87.5 %); its text holds the summary's lines as paragraphs, so they read out separated by \n.
SCORE_VIEW = {
    "en": (r"{card_test}: 1 right in 1\. Chance alone gives 0\.125 on average; 1 or more happens "
           r"by luck 12\.5 % of the time\.",
           r"{card_test}: 0 right in 1\. Chance alone gives 0\.125 on average; 0 or fewer happens "
           r"by luck 87\.5 % of the time\.",
           r"{color_test} :-  0 Correct Out Of 0 Attempts\\n\\n"
           r"{card_test} :-  {count} Correct Out Of 1 Attempts"),
    "de": (r"{card_test}: 1 Treffer bei 1 Versuch\. Der Zufall allein ergibt im Mittel 0,125 "
           r"Treffer; mindestens 1 Treffer gibt es allein durch Zufall in 12,5{nbsp}% der Fälle\.",
           r"{card_test}: 0 Treffer bei 1 Versuch\. Der Zufall allein ergibt im Mittel 0,125 "
           r"Treffer; höchstens 0 Treffer gibt es allein durch Zufall in 87,5{nbsp}% der Fälle\.",
           r"{color_test}: 0 Treffer bei 0 Versuchen\\n\\n{card_test}: {count} Treffer bei 1 "
           r"Versuch"),
    "fr": (r"{card_test}{nbsp}: réussi 1 fois sur 1 essai\. Le hasard seul réussit 0,125 fois en "
           r"moyenne{nnbsp}; réussir 1 fois ou plus arrive par hasard dans 12,5{nbsp}% des cas\.",
           r"{card_test}{nbsp}: réussi 0 fois sur 1 essai\. Le hasard seul réussit 0,125 fois en "
           r"moyenne{nnbsp}; réussir 0 fois ou moins arrive par hasard dans 87,5{nbsp}% des cas\.",
           r"{color_test}{nbsp}: réussi 0 fois sur 0 essai\\n\\n"
           r"{card_test}{nbsp}: réussi {count} fois sur 1 essai"),
    "es": (r"{card_test}: 1 de 1 intento acertado\. El azar por sí solo acierta 0,125 de media; 1 "
           r"o más aciertos se dan por azar el 12,5{nbsp}% de las veces\.",
           r"{card_test}: 0 de 1 intento acertado\. El azar por sí solo acierta 0,125 de media; 0 "
           r"o menos aciertos se dan por azar el 87,5{nbsp}% de las veces\.",
           r"{color_test}: 0 de 0 intentos acertados\\n\\n{card_test}: {count} de 1 intento "
           r"acertado"),
}


def fields(pattern, lines, index):
    """The field at this index of the "|"-separated lines that start with the pattern."""
    return [line.split("|")[index] for line in lines if re.match(pattern, line)]


@pytest.fixture(scope="module")
def say(player_language):
    return words(player_language)


def placed_as_in_the_tables(accessibility, desktop, game, window, title, table, place, name):
    """Where the program says a control is is where the window tables put it, and where the
    scenarios click: a screen reader's pointer goes there."""
    expected = table.on_screen(place, desktop.geometry(window), game.menu)
    return wait_for(lambda: accessibility.extents(title, "push button", name),
                    expected) == expected


# --- The main window ---
@pytest.fixture(scope="module")
def main_tree(game, accessibility):
    game.start()
    game.await_main()
    return accessibility.tree(game.title)


def test_main_window_is_a_frame(game, main_tree):
    assert f"frame|{game.title}|" in main_tree, "the main window is a frame named by its title"


@pytest.mark.parametrize("button", ["color_test", "card_test", "score", "exit"])
def test_main_window_button(say, main_tree, button):
    name = getattr(say, button)
    assert f"push button|{name}|" in main_tree, f'the main window\'s button "{name}"'


@pytest.mark.parametrize("place, button", [("cmdPickCards", "color_test"),
                                           ("cmdRightCard", "card_test"),
                                           ("cmdScore", "score"), ("cmdExit", "exit")])
def test_main_window_control_place(accessibility, desktop, game, tables, say, main_tree, place,
                                   button):
    name = getattr(say, button)
    assert placed_as_in_the_tables(accessibility, desktop, game, game.main, game.title,
                                   tables.main, place, name), \
        f"the accessible {name} lies at {place}'s place"


def test_banner_is_a_link(say, main_tree):
    assert has_match(rf"link\|{re.escape(say.banner)}.*\|", main_tree), "the banner is a link"


def test_only_front_branding_label_read(main_tree):
    assert count_matches(r"link\|.*\|", main_tree) == 2, \
        "of the two branding labels, only the one in front is read"


def test_no_empty_label_read(main_tree):
    assert not has_match(r"label\|\|.*", main_tree), "no label without a text is read"


# --- Pick The Right Card, started from the keyboard ---
@pytest.fixture(scope="module")
def card_test_title(game, say):
    return say.window_title(say.card_test, game.title)


@pytest.fixture(scope="module")
def card_test_tree(game, desktop, accessibility, card_test_title, main_tree):
    # cmdRightCard is third after cmdPickCards.
    desktop.keys_to(game.main, "Tab", "Tab", "Tab", "space")
    game.test_window = desktop.other_window(game.title, game.main)
    must(desktop.wait_count(game.title, 1), "the main window to go")
    game.given_focus(game.test_window)
    return accessibility.tree(card_test_title)


def card_places(say):
    return say.place.format("[1-8]")


def test_test_window_name(card_test_title, card_test_tree):
    assert f"frame|{card_test_title}|" in card_test_tree, \
        "the test window is named by its test and its title"


def test_eight_card_buttons(say, card_test_tree):
    assert count_matches(rf"push button\|{say.card_pattern}, {card_places(say)}\|",
                         card_test_tree) == 8, \
        "the test window shows eight cards, each a button saying which card it is"


def test_cards_in_reading_order(say, card_test_tree):
    read = "".join(re.findall(card_places(say), "\n".join(card_test_tree)))
    assert read == "".join(say.place.format(k) for k in range(1, 9)), \
        "the cards are named in reading order"


@pytest.mark.parametrize("button", ["refresh", "back", "exit"])
def test_test_window_button(say, card_test_tree, button):
    name = getattr(say, button)
    assert f"push button|{name}|" in card_test_tree, f'the test window\'s button "{name}"'


@pytest.mark.parametrize("place, button", [("cmdRefresh", "refresh"), ("cmdBack", "back"),
                                           ("cmdExit", "exit")])
def test_test_window_control_place(accessibility, desktop, game, tables, say, card_test_title,
                                   card_test_tree, place, button):
    name = getattr(say, button)
    assert placed_as_in_the_tables(accessibility, desktop, game, game.test_window,
                                   card_test_title, tables.test, place, name), \
        f"the accessible {name} lies at {place}'s place"


def test_crystal_ball(say, card_test_tree):
    assert f"image|{say.crystal_ball}|" in card_test_tree, \
        "the picture beside them is the crystal ball"


def test_wait_panel_out_of_sight(card_test_tree):
    assert not has_match(r"notification\|.*", card_test_tree), "the wait panel is out of sight"


# --- One guess: Right to the second card, Space; the wait panel, the draw and the verdict ---
class Announcements:
    def __init__(self, say):
        self.second_card_focused = (r"object:state-changed:focused\|push button\|"
                                    rf"{say.card_pattern}, {say.place.format(2)}\|1")
        self.wait_panel_shown = r"object:state-changed:showing\|notification\|\|1"
        self.picture_named = (r"object:property-change:accessible-name\|image\|"
                              rf"{say.card_pattern}\|.*")
        self.alert_activated = r"window:activate\|alert\|.*"
        self.try_again_focused = (r"object:state-changed:focused\|push button\|"
                                  rf"{re.escape(say.try_again)}\|1")


@pytest.fixture(scope="module")
def announced(say):
    return Announcements(say)


@pytest.fixture(scope="module")
def guess_events(desktop, accessibility, announced, card_test_tree):
    return accessibility.listen(list(vars(announced).values()),
                                lambda: desktop.key("Right", "space", delay=0.06))


@pytest.fixture(scope="module")
def drawn_cards(guess_events):
    return fields(r"object:property-change:accessible-name\|image\|", guess_events, 2)


def test_second_card_focus_announced(announced, guess_events):
    assert has_match(announced.second_card_focused, guess_events), \
        "the second card's focus is announced"


def test_wait_panel_notification(announced, guess_events):
    assert has_match(announced.wait_panel_shown, guess_events), \
        "the wait panel shows as a notification"


def test_drawn_card_picture_named(say, drawn_cards):
    assert has_match(say.card_pattern, drawn_cards), \
        "the drawn card's picture takes the card's name"


def test_result_window_alert(say, guess_events, drawn_cards):
    alerts = fields(r"window:activate\|alert\|", guess_events, 2)
    assert "\n".join(alerts) == say.drawn.format("\n".join(drawn_cards)), \
        "the result window opens as an alert naming the drawn card"


def test_try_again_focused(announced, guess_events):
    assert has_match(announced.try_again_focused, guess_events), \
        "TRY AGAIN has the focus under the verdict"


@pytest.fixture(scope="module")
def verdict_ended(desktop, guess_events):
    desktop.key("space")
    return desktop.wait_count(RESULT_TITLE, 0)


def test_try_again_ends_verdict(verdict_ended):
    assert verdict_ended, "TRY AGAIN ends the verdict"


# --- Back to the main window by keyboard, then the score view ---
@pytest.fixture(scope="module")
def score_view(game, desktop, say, verdict_ended):
    game.given_focus(game.test_window)
    desktop.keys_to(game.test_window, say.back_key)
    game.main = desktop.other_window(game.title, game.test_window)
    must(desktop.wait_count(game.title, 1), "the test window to go")
    game.given_focus(game.main)
    desktop.keys_to(game.main, "Tab", "space")


def test_score_view_reads_chance(game, accessibility, say, player_language, score_view):
    right, wrong, summary = SCORE_VIEW[language_of(player_language)]
    pattern = "|".join(
        rf"text\|{say.score}\|{chance}\|{summary}".format(
            card_test=say.card_test, color_test=say.color_test, nbsp=NBSP, nnbsp=NNBSP,
            count=count)
        for chance, count in ((right, 1), (wrong, 0)))
    tree = []

    def reads():
        tree[:] = accessibility.tree(game.title)
        return has_match(pattern, tree)

    assert wait_until(reads), \
        "the score view's text box reads the summary, and what chance alone gives\n" \
        f"  its text boxes read: {[line for line in tree if line.startswith('text|')]}"
