# SPDX-License-Identifier: MIT
"""Both tests played with the keyboard alone, from the main window through the guesses, TRY
AGAIN, Back and the score view to the exit window; the pointer never moves. Each step is a
fixture of the module, taken by the steps after it: a test run alone plays the steps up to its
own."""
import sqlite3
import time
from types import SimpleNamespace

import pytest

from game import BLACK, RESULT_TITLE, WHITE
from play_checks import pointer_location
from session import must, wait_for, wait_for_change, wait_until

WINDOW_MANAGERS = ["none", "openbox", "xfwm4", "mutter"]
HELD_KEYS = True  # Enter and Space are held below
# The focus mark's corner dot and the pixel after it, on each face: white on the black face,
# white on the red, black and white on a card; a red face unmarked.
BLACK_AND_WHITE = (BLACK, WHITE)


def marks(tables):
    black, red = tables.test.fill("cmdBlackCard"), tables.test.fill("cmdRedCard")
    return SimpleNamespace(white_on_black=(WHITE, black), white_on_red=(WHITE, red),
                           unmarked_red=(red, red))


def mark(game, desktop, name):
    """The dotted focus mark lies a few pixels inside a control: the colours of the dot in its
    corner and of the gap after it."""
    inset = game.tables.focus_mark_inset
    x, y = game.tables.test.box(name).inside(inset, inset)
    window = game.test_window
    return (desktop.window_pixel(window, x, game.menu + y),
            desktop.window_pixel(window, x + 1, game.menu + y))


def marked(game, desktop, name, expected):
    return wait_for(lambda: mark(game, desktop, name), expected) == expected


def guesses(home):
    with sqlite3.connect(f"file:{home.record}?mode=ro", uri=True) as record:
        return record.execute("SELECT COUNT(*) FROM guesses").fetchone()[0]


def guess_by_keys(desktop, test_window):
    """A guess from the focused choice: Space, the pause, then Space on TRY AGAIN. Whether the
    result window came, and whether Space on TRY AGAIN closed it."""
    desktop.keys_to(test_window, "space")
    came = bool(wait_until(lambda: desktop.window(RESULT_TITLE)))
    if came:
        desktop.keys_to(desktop.wait_window(RESULT_TITLE), "space")
    return SimpleNamespace(came=came, closed=desktop.wait_count(RESULT_TITLE, 0))


def assert_guessed(guess):
    assert guess.came, "the result window comes after the pause"
    assert guess.closed, "Space on TRY AGAIN closes it"


def focused_test_window(game, desktop):
    """Sets .test_window, once it is the only window of the title."""
    game.test_window = desktop.other_window(game.title, game.main)
    must(desktop.wait_count(game.title, 1), "the main window to go")
    game.given_focus(game.test_window)


@pytest.fixture(scope="module")
def colour_test_by_enter(game, desktop, tables):
    """Enter on the main window: the colour test's faces, then a guess by Space."""
    desktop.move_pointer(0, 0)
    game.start()
    game.await_main()
    desktop.keys_to(game.main, "Return")
    focused_test_window(game, desktop)
    faces = marks(tables)
    seen = SimpleNamespace(black=marked(game, desktop, "cmdBlackCard", faces.white_on_black),
                           red=marked(game, desktop, "cmdRedCard", faces.unmarked_red))
    seen.guess = guess_by_keys(desktop, game.test_window)
    return seen


def test_enter_starts_the_colour_test_on_the_marked_black_face(colour_test_by_enter):
    assert colour_test_by_enter.black, "the black face has the focus, marked white on black"
    assert colour_test_by_enter.red, "the red face is unmarked"
    assert_guessed(colour_test_by_enter.guess)


def hold(game, desktop, home, key, while_held):
    """`key` held down as a player holds it, over its repeats, while `while_held` runs; then
    Space on TRY AGAIN. Whether the key made a guess (what `while_held` returns, else whether a
    verdict came once it was let go), and the guesses kept before, under the verdict and after
    it."""
    kept = guesses(home)
    desktop.focus_window(game.test_window)
    desktop.key_down(key)
    try:
        guessed = while_held()
    finally:
        desktop.key_up(key)
    if guessed is None:
        guessed = bool(wait_until(lambda: desktop.window(RESULT_TITLE)))
    seen = SimpleNamespace(kept=kept, guessed=guessed,
                           verdicts=desktop.window_count(RESULT_TITLE), under=guesses(home))
    desktop.keys_to(desktop.wait_window(RESULT_TITLE), "space")
    seen.closed = desktop.wait_count(RESULT_TITLE, 0)
    seen.after = guesses(home)
    return seen


def assert_one_guess(seen, key):
    """Its repeats neither close the verdict nor make another guess."""
    assert seen.guessed, f"{key} held makes a guess"
    assert seen.verdicts == 1, "the verdict outlasts the held key"
    assert seen.under == seen.kept + 1, "which made one guess"
    assert seen.closed, "Space on TRY AGAIN closes it"
    assert seen.after == seen.kept + 1, "and no other guess follows"


@pytest.fixture(scope="module")
def enter_held(game, desktop, home, colour_test_by_enter):
    """Enter held: its repeats reach the result window while it shows."""
    def over_the_verdict():
        guessed = bool(wait_until(lambda: desktop.window(RESULT_TITLE)))
        # What the repeats must not do cannot be waited for: held on over the verdict.
        time.sleep(1)
        return guessed

    return hold(game, desktop, home, "Return", over_the_verdict)


def test_enter_held_on_a_face_makes_one_guess(enter_held):
    assert_one_guess(enter_held, "Enter")


@pytest.fixture(scope="module")
def space_held(game, desktop, home, enter_held):
    """Space held: a face picks on Space's release, and the repeats, whether Qt can tell them or
    not, must make no other and close no verdict."""
    # What the repeats must not do cannot be waited for: held on past the repeat delay.
    return hold(game, desktop, home, "space", lambda: time.sleep(2))


def test_space_held_on_a_face_makes_one_guess(space_held):
    assert_one_guess(space_held, "Space")


@pytest.fixture(scope="module")
def tab_to_the_red_face(game, desktop, tables, space_held):
    desktop.keys_to(game.test_window, "Tab")
    seen = SimpleNamespace(marked=marked(game, desktop, "cmdRedCard", marks(tables).white_on_red))
    seen.guess = guess_by_keys(desktop, game.test_window)
    game.given_focus(game.test_window)
    seen.kept = marked(game, desktop, "cmdRedCard", marks(tables).white_on_red)
    return seen


def test_tab_moves_the_mark_to_the_red_face_which_keeps_it(tab_to_the_red_face):
    assert tab_to_the_red_face.marked, "Tab moves the mark to the red face, white on red"
    assert_guessed(tab_to_the_red_face.guess)
    assert tab_to_the_red_face.kept, "the red face keeps the focus after the verdict"


@pytest.fixture(scope="module")
def back_by_keys(game, desktop, tab_to_the_red_face):
    """The main window's width, after Tab and Space on Back."""
    desktop.keys_to(game.test_window, "Tab", "space")
    game.main = desktop.other_window(game.title, game.test_window)
    must(desktop.wait_count(game.title, 1), "the test window to go")
    return desktop.geometry(game.main).width


def test_tab_and_space_on_back_bring_the_main_window(tables, back_by_keys):
    assert back_by_keys == tables.main.client_width, "Back brings the main window"


@pytest.fixture(scope="module")
def card_test_by_keys(game, desktop, back_by_keys):
    # cmdRightCard is third after cmdPickCards.
    desktop.keys_to(game.main, "Tab", "Tab", "Tab", "space")
    focused_test_window(game, desktop)
    return marked(game, desktop, "picCard0", BLACK_AND_WHITE)


def test_the_card_test_starts_on_the_marked_first_card(card_test_by_keys):
    assert card_test_by_keys, "the first card has the focus, marked black and white"


@pytest.fixture(scope="module")
def right_and_down(game, desktop, card_test_by_keys):
    desktop.keys_to(game.test_window, "Right", "Down")
    return SimpleNamespace(
        sixth=marked(game, desktop, "picCard5", BLACK_AND_WHITE),
        first=wait_for_change(lambda: mark(game, desktop, "picCard0"), BLACK_AND_WHITE))


def test_right_and_down_move_the_mark_to_the_sixth_card(right_and_down):
    assert right_and_down.sixth, \
        "Right and Down move the mark to the second card of the bottom row"
    assert right_and_down.first != BLACK_AND_WHITE, "and off the first card"


@pytest.fixture(scope="module")
def card_guess_by_keys(game, desktop, tables, right_and_down):
    """Space on the focused card: the guess, and the result picture before and after."""
    left, top, width, height = tables.test.box("picTenCardResult")
    result_picture = (left, game.menu + top, width, height)
    ball = desktop.area_signature(game.test_window, *result_picture)
    seen = SimpleNamespace(ball=ball, guess=guess_by_keys(desktop, game.test_window))
    seen.shown = wait_for_change(
        lambda: desktop.area_signature(game.test_window, *result_picture), ball)
    return seen


def test_space_on_a_card_guesses_it(card_guess_by_keys):
    assert_guessed(card_guess_by_keys.guess)
    assert card_guess_by_keys.shown != card_guess_by_keys.ball, \
        "the drawn card replaces the crystal ball"


@pytest.fixture(scope="module")
def score_view_then_exit(game, desktop, tables, card_guess_by_keys):
    # Cards 7 and 8, Refresh, Back.
    desktop.keys_to(game.test_window, "Tab", "Tab", "Tab", "Tab", "space")
    game.main = desktop.other_window(game.title, game.test_window)
    must(desktop.wait_count(game.title, 1), "the test window to go")
    desktop.keys_to(game.main, "Tab", "space")
    score_text = tables.main.fill("txtScore")
    seen = SimpleNamespace(score_view=wait_for(game.score_view_colour, score_text) == score_text)
    desktop.keys_to(game.main, "Tab", "Tab", "space")  # through the text box to Exit
    exit_window = desktop.other_window(game.title, game.main)
    seen.exit_width = desktop.geometry(exit_window).width
    desktop.keys_to(exit_window, "Return")
    seen.ended = game.runs[0].wait_exit()
    return seen


def test_the_score_view_then_the_exit_window_end_the_program(tables, score_view_then_exit):
    assert score_view_then_exit.score_view, "Space on Score opens the score view"
    assert score_view_then_exit.exit_width == tables.exit.client_width, \
        f"Exit brings the {tables.exit.client_width} px exit window"
    assert score_view_then_exit.ended, "Enter on the exit window ends the program"


def test_the_pointer_never_moved(desktop, score_view_then_exit):
    assert pointer_location(desktop) == (0, 0), "the pointer never moved"
