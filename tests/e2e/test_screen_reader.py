# SPDX-License-Identifier: MIT
"""The whole game as a blind player meets it: the Orca screen reader listens, the keyboard alone
plays, and every step is checked against what Orca says. Skipped beside a screen reader the
user runs. Each walk of steps is a fixture of the module, taken by the walks after it: a test
run alone plays the walks up to its own."""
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
    return message, pattern, keys


def walk(speech, game, steps):
    """Takes a walk's steps in order: for each step's message, whether Orca said what it
    must."""
    return {message: speech.hear(pattern.replace(TITLE, re.escape(game.title)), *keys)
            for message, pattern, keys in steps}


def messages(steps):
    return [message for message, _, _ in steps]


@pytest.fixture(scope="module")
def speech(orca, game):  # noqa: F811 (the fixture)
    game.start(env=PROGRAM_ENV)
    return orca


# --- The main window, then the eight-card test by keyboard ---
START = [
    step("the main window is heard by its title", rf"^{TITLE} frame\.$"),
    step("its first button has the focus", r"^Pick The Right Color Card push button\.$"),
]


@pytest.fixture(scope="module")
def start(speech, game):
    return walk(speech, game, START)


@pytest.mark.parametrize("message", messages(START))
def test_start(start, message):
    assert start[message], message


TO_THE_CARD_TEST = [
    step("Tab reaches Score", r"^Score push button\.$", "Tab"),
    step("then Exit", r"^Exit push button\.$", "Tab"),
    step("then Pick The Right Card", r"^Pick The Right Card push button\.$", "Tab"),
    step("opening the eight-card test says which test it is",
         rf"^Pick The Right Card - {TITLE} frame\.$", "space"),
    step("and the first card", rf"^{CARD}, card 1 of 8 push button\.$"),
    step("Right moves to the second card", rf"^{CARD}, card 2 of 8 push button\.$", "Right"),
    step("Down to the sixth", rf"^{CARD}, card 6 of 8 push button\.$", "Down"),
]


@pytest.fixture(scope="module")
def to_the_card_test(game, desktop, speech, start):
    desktop.focus_window(desktop.wait_window(game.title))
    return walk(speech, game, TO_THE_CARD_TEST)


@pytest.mark.parametrize("message", messages(TO_THE_CARD_TEST))
def test_to_the_card_test(to_the_card_test, message):
    assert to_the_card_test[message], message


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
def card_guess(speech, to_the_card_test):
    return Guess(speech, "Pick The Right Card, by Enter", "Return")


@pytest.mark.parametrize("message, seen", GUESS_CHECKS)
def test_card_guess(card_guess, message, seen):
    assert getattr(card_guess, seen), f"{card_guess.test}: {message}"


TO_THE_COLOUR_TEST = [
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
]


@pytest.fixture(scope="module")
def to_the_colour_test(speech, game, card_guess):
    return walk(speech, game, TO_THE_COLOUR_TEST)


@pytest.mark.parametrize("message", messages(TO_THE_COLOUR_TEST))
def test_to_the_colour_test(to_the_colour_test, message):
    assert to_the_colour_test[message], message


@pytest.fixture(scope="module")
def colour_guess(speech, to_the_colour_test):
    return Guess(speech, "Pick The Right Color Card, by Space", "space")


@pytest.mark.parametrize("message, seen", GUESS_CHECKS)
def test_colour_guess(colour_guess, message, seen):
    assert getattr(colour_guess, seen), f"{colour_guess.test}: {message}"


TO_SCORE = [
    step("TRY AGAIN gives the black card its focus back", r"^Black card push button\.$",
         "space"),
    step("Back again", rf"^{TITLE} frame\.$", "alt+b"),
    step("Score", r"^Score push button\.$", "Tab"),
]


@pytest.fixture(scope="module")
def to_score(speech, game, colour_guess):
    return walk(speech, game, TO_SCORE)


@pytest.mark.parametrize("message", messages(TO_SCORE))
def test_to_score(to_score, message):
    assert to_score[message], message


# --- One guess in each test, right or not: each figure is the verdict heard for that guess ---
def chance(right):
    """How often luck alone does as well as one guess, or as badly below what it gives."""
    side = "or more" if right else "or fewer"
    return (rf"Chance alone gives [0-9.]+ on average; {right} {side} happens by luck [0-9.]+ % "
            r"of the time\.")


SCORE_VIEW_READ = "opening the score view reads the counts and what chance alone gives"


@pytest.fixture(scope="module")
def score_view(speech, game, card_guess, colour_guess, to_score):
    colour, card = colour_guess.right, card_guess.right
    summary = (rf"Pick The Right Color Card :-  {colour} Correct Out Of 1 Attempts\. "
               rf"Pick The Right Card :-  {card} Correct Out Of 1 Attempts\.")
    return walk(speech, game, [step(
        SCORE_VIEW_READ,
        rf"^notification Ok\. {summary} Pick The Right Color Card: {colour} right in 1\. "
        rf"{chance(colour)} Pick The Right Card: {card} right in 1\. {chance(card)}$", "space")])


def test_score_view(score_view):
    assert score_view[SCORE_VIEW_READ], SCORE_VIEW_READ


SCORE_VIEW_KEYS = [
    step("the score text is next", r"^Score text\.$", "Tab"),
    step("Ok closes the view", r"^notification Score\.$", "shift+Tab", "space"),
]


@pytest.fixture(scope="module")
def score_view_keys(speech, game, score_view):
    return walk(speech, game, SCORE_VIEW_KEYS)


@pytest.mark.parametrize("message", messages(SCORE_VIEW_KEYS))
def test_score_view_keys(score_view_keys, message):
    assert score_view_keys[message], message


# --- The record over every run: the same guesses, read out with the window as it opens, each
# with its verdict against luck; one guess reaches no luck line, so no words on them are heard ---
RECORD_READ = "File > Your Record opens the record window, its figures read out"


@pytest.fixture(scope="module")
def record_window(speech, game, desktop, card_guess, colour_guess, score_view_keys):
    verdict = (r"Chance alone gives [0-9.]+ on average\. Within what luck alone gives: "
               r"no evidence against luck\.")
    desktop.open_menu("f", game.last.pid)
    return walk(speech, game, [step(
        RECORD_READ,
        rf"^Your Record - {TITLE} dialog Your guesses over every run Pick The Right Color Card: "
        rf"{colour_guess.right} right in 1\. {verdict} Pick The Right Card: {card_guess.right} "
        rf"right in 1\. {verdict}$", "r")])


def test_record_window(record_window):
    assert record_window[RECORD_READ], RECORD_READ


TO_THE_EXIT_WINDOW = [
    step("then its Close button", r"^Close push button\.$"),
    step("Esc closes it, back to Score", r"^Score push button\.$", "Escape"),
    step("Exit opens the exit window", rf"^{TITLE} frame\.$", "Tab", "space"),
    step("on its Exit button", r"^Exit push button\.$"),
    step("the check box is a link", r"^Click Here To Visit Vaticor Now link\.$", "Tab"),
]


@pytest.fixture(scope="module")
def to_the_exit_window(speech, game, record_window):
    return walk(speech, game, TO_THE_EXIT_WINDOW)


@pytest.mark.parametrize("message", messages(TO_THE_EXIT_WINDOW))
def test_to_the_exit_window(to_the_exit_window, message):
    assert to_the_exit_window[message], message


@pytest.fixture(scope="module")
def link_followed(desktop, home, speech, to_the_exit_window):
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


EXIT_WINDOW_FORM = [
    step("the icon", r"^Quorvex image\.$", "Tab"),
    *(step(f'the form\'s "{box}" is heard', rf"^{re.escape(box)} {role}\.$", "Tab")
      for box, role in FORM),
    step("Tab comes back to Exit", r"^Exit push button\.$", "Tab"),
]


@pytest.fixture(scope="module")
def exit_window_form(speech, game, link_followed):
    return walk(speech, game, EXIT_WINDOW_FORM)


@pytest.mark.parametrize("message", messages(EXIT_WINDOW_FORM))
def test_exit_window_form(exit_window_form, message):
    assert exit_window_form[message], message


@pytest.fixture(scope="module")
def enter_on_exit(game, desktop, exit_window_form):
    desktop.key("Return")
    return game.runs[0].wait_exit()


def test_enter_on_exit_ends_program(enter_on_exit):
    assert enter_on_exit, "Enter on Exit ends the program"


def test_speech_synthesized(speech, enter_on_exit):
    assert speech.sound_written(), "Orca's words were synthesized into sound"
