# SPDX-License-Identifier: MIT
"""The whole game as a blind player meets it: the Orca screen reader listens, the keyboard alone
plays, and every step is checked against what Orca says. Skipped beside a screen reader the
user runs."""
import re

import pytest

from languages import WORDS
from orca import orca  # noqa: F401 (the fixture)

WINDOW_MANAGERS = ["openbox"]
ACCESSIBILITY_BUS = True
# Read by sanitized builds only. Qt 6.4 holds every key until the screen reader has seen it (or
# 100 ms have passed), and never frees a key whose window has gone by then
# (QSpiApplicationAdaptor), as the last key of a run can; a busy machine gets there often. So
# this scenario leaves leaks aside; the widgets it plays with are leak-checked in the headless
# tests.
PROGRAM_ENV = {"ASAN_OPTIONS": "detect_leaks=0"}

TITLE = "<title>"  # the program's windows' title, in a pattern
CARD = r"(Ace|King|Queen|Jack|[0-9]+) of (clubs|diamonds|hearts|spades)"
RIGHT, WRONG = WORDS["en"].right, WORDS["en"].wrong
VERDICT = rf"^({re.escape(RIGHT)}|{re.escape(WRONG)})$"
WAIT_NOTICE = r"Please Wait \.\.\. Quorvex is generating the Result for You\.\.$"
TRY_AGAIN = r"^TRY AGAIN push button"


def step(message, pattern, *keys):
    """A row of a walk: the keys pressed, then what Orca must say; named by its message."""
    return pytest.param(message, pattern, keys, id=message)


def walk(speech, game, message, pattern, keys):
    assert speech.hear(pattern.replace(TITLE, re.escape(game.title)), *keys), message


@pytest.fixture(scope="module")
def speech(orca, game):  # noqa: F811 (the fixture)
    game.start(env=PROGRAM_ENV)
    return orca


# --- The main window, then the eight-card test by keyboard ---
@pytest.mark.parametrize("message, pattern, keys", [
    step("the main window is heard by its title", rf"^{TITLE} frame\.$"),
    step("its first button has the focus", r"^Pick The Right Color Card push button\.$"),
])
def test_start(speech, game, message, pattern, keys):
    walk(speech, game, message, pattern, keys)


@pytest.fixture(scope="module")
def main_focused(game, desktop, speech):
    desktop.focus_window(desktop.wait_window(game.title))


@pytest.mark.parametrize("message, pattern, keys", [
    step("Tab reaches Score", r"^Score push button\.$", "Tab"),
    step("then Exit", r"^Exit push button\.$", "Tab"),
    step("then Pick The Right Card", r"^Pick The Right Card push button\.$", "Tab"),
    step("opening the eight-card test says which test it is",
         rf"^Pick The Right Card - {TITLE} frame\.$", "space"),
    step("and the first card", rf"^{CARD}, card 1 of 8 push button\.$"),
    step("Right moves to the second card", rf"^{CARD}, card 2 of 8 push button\.$", "Right"),
    step("Down to the sixth", rf"^{CARD}, card 6 of 8 push button\.$", "Down"),
])
def test_to_the_card_test(speech, game, main_focused, message, pattern, keys):
    walk(speech, game, message, pattern, keys)


# --- A guess from the key that makes it to TRY AGAIN, heard in order: the wait while it lasts,
# the drawn card with the verdict, and the button that ends it ---
class Guess:
    def __init__(self, speech, test, *keys):
        self.test = test
        before = speech.heard
        self.heard = speech.hear(rf"{TRY_AGAIN}\.$", *keys)
        self.in_order = speech.heard_in_order(f"^{WAIT_NOTICE}", rf"^alert Drawn: {CARD}\.$",
                                              VERDICT, TRY_AGAIN)
        wait_at = speech.said_at(WAIT_NOTICE, before)
        alert_at = speech.said_at("alert Drawn", before)
        self.wait_first = (wait_at is not None and alert_at is not None
                           and (alert_at - wait_at) % 86400 > 1.0)
        # 1 when the verdict heard was right, 0 when wrong: what every later figure must say.
        self.right = sum(1 for u in speech.spoken_since(before) if u.text == RIGHT)


GUESS_CHECKS = [
    pytest.param("a guess is heard to its end", "heard", id="heard"),
    pytest.param("the wait, the drawn card, the verdict and TRY AGAIN, in order", "in_order",
                 id="in order"),
    pytest.param("the wait is said as it begins, over a second before the verdict",
                 "wait_first", id="wait first"),
]


@pytest.fixture(scope="module")
def card_guess(speech):
    return Guess(speech, "Pick The Right Card, by Enter", "Return")


@pytest.mark.parametrize("message, seen", GUESS_CHECKS)
def test_card_guess(card_guess, message, seen):
    assert getattr(card_guess, seen), f"{card_guess.test}: {message}"


@pytest.mark.parametrize("message, pattern, keys", [
    step("TRY AGAIN gives the card its focus back", rf"^{CARD}, card 6 of 8 push button\.$",
         "space"),
    step("Tab goes on to the last card", rf"^{CARD}, card 8 of 8 push button\.$", "Tab", "Tab"),
    step("and to Refresh", r"^Refresh push button\.$", "Tab"),
    step("Refresh reads out the eight new cards",
         rf"^notification New cards: ({CARD}, ){{7}}{CARD}\.$", "space"),
    step("Back is heard in the main window", rf"^{TITLE} frame\.$", "alt+b"),
    step("opening the colour test says which test it is",
         rf"^Pick The Right Color Card - {TITLE} frame\.$", "space"),
    step("and its first choice", r"^Black card push button\.$"),
])
def test_to_the_colour_test(speech, game, card_guess, message, pattern, keys):
    walk(speech, game, message, pattern, keys)


@pytest.fixture(scope="module")
def colour_guess(speech, card_guess):
    return Guess(speech, "Pick The Right Color Card, by Space", "space")


@pytest.mark.parametrize("message, seen", GUESS_CHECKS)
def test_colour_guess(colour_guess, message, seen):
    assert getattr(colour_guess, seen), f"{colour_guess.test}: {message}"


@pytest.mark.parametrize("message, pattern, keys", [
    step("TRY AGAIN gives the black card its focus back", r"^Black card push button\.$",
         "space"),
    step("Back again", rf"^{TITLE} frame\.$", "alt+b"),
    step("Score", r"^Score push button\.$", "Tab"),
])
def test_to_score(speech, game, colour_guess, message, pattern, keys):
    walk(speech, game, message, pattern, keys)


# --- One guess in each test, right or not: each figure is the verdict heard for that guess ---
def chance(right):
    """How often luck alone does as well as one guess, or as badly below what it gives."""
    side = "or more" if right else "or fewer"
    return (rf"Chance alone gives [0-9.]+ on average; {right} {side} happens by luck [0-9.]+ % "
            r"of the time\.")


def test_score_view(speech, game, card_guess, colour_guess):
    colour, card = colour_guess.right, card_guess.right
    summary = (rf"Pick The Right Color Card :-  {colour} Correct Out Of 1 Attempts\. "
               rf"Pick The Right Card :-  {card} Correct Out Of 1 Attempts\.")
    walk(speech, game, "opening the score view reads the counts and what chance alone gives",
         rf"^notification Ok\. {summary} Pick The Right Color Card: {colour} right in 1\. "
         rf"{chance(colour)} Pick The Right Card: {card} right in 1\. {chance(card)}$",
         ("space",))


@pytest.mark.parametrize("message, pattern, keys", [
    step("the score text is next", r"^Score text\.$", "Tab"),
    step("Ok closes the view", r"^notification Score\.$", "shift+Tab", "space"),
])
def test_score_view_keys(speech, game, message, pattern, keys):
    walk(speech, game, message, pattern, keys)


# --- The record over every run: the same guesses, read out with the window as it opens, each
# with its verdict against luck; one guess reaches no luck line, so no words on them are heard ---
def test_record_window(speech, game, desktop, card_guess, colour_guess):
    verdict = (r"Chance alone gives [0-9.]+ on average\. Within what luck alone gives: "
               r"no evidence against luck\.")
    desktop.open_menu("f", game.last.pid)
    walk(speech, game, "File > Your Record opens the record window, its figures read out",
         rf"^Your Record - {TITLE} dialog Your guesses over every run Pick The Right Color Card: "
         rf"{colour_guess.right} right in 1\. {verdict} Pick The Right Card: {card_guess.right} "
         rf"right in 1\. {verdict}$", ("r",))


@pytest.mark.parametrize("message, pattern, keys", [
    step("then its Close button", r"^Close push button\.$"),
    step("Esc closes it, back to Score", r"^Score push button\.$", "Escape"),
    step("Exit opens the exit window", rf"^{TITLE} frame\.$", "Tab", "space"),
    step("on its Exit button", r"^Exit push button\.$"),
    step("the check box is a link", r"^Click Here To Visit Vaticor Now link\.$", "Tab"),
])
def test_to_the_exit_window(speech, game, message, pattern, keys):
    walk(speech, game, message, pattern, keys)


@pytest.fixture(scope="module")
def link_followed(desktop, home, speech):
    desktop.key("space")
    return home.wait_opened(1)


def test_space_follows_link(link_followed):
    assert link_followed, "Space follows it"


def test_no_check_box_word(speech, link_followed):
    assert not any("checked" in u.text for u in speech.spoken_since(0)), \
        "without a word of a check box"


FORM = [("Your Name", "text"), ("Refer A Friend Now", "push button"),
        ("Your Email Address", "text"), ("Friend's Email Address", "text"),
        ("Friend's Name", "text"), ("Your Message", "text")]


@pytest.mark.parametrize("message, pattern, keys", [
    step("the icon", r"^Quorvex image\.$", "Tab"),
    *(step(f'the form\'s "{box}" is heard', rf"^{re.escape(box)} {role}\.$", "Tab")
      for box, role in FORM),
    step("Tab comes back to Exit", r"^Exit push button\.$", "Tab"),
])
def test_exit_window_form(speech, game, link_followed, message, pattern, keys):
    walk(speech, game, message, pattern, keys)


def test_enter_on_exit_ends_program(speech, game, desktop):
    desktop.key("Return")
    assert game.runs[0].wait_exit(), "Enter on Exit ends the program"


def test_speech_synthesized(speech):
    assert speech.sound_written(), "Orca's words were synthesized into sound"
