# SPDX-License-Identifier: MIT
"""Both tests played with the keyboard alone, from the main window through the guesses, TRY
AGAIN, Back and the score view to the exit window; the pointer never moves."""
import sqlite3
import time

from game import BLACK, RESULT_TITLE, SIGNAL_RED, VERDICT_PEACH, WHITE
from places import box
from play_checks import pointer_location
from session import must, wait_for, wait_for_change, wait_until

WINDOW_MANAGERS = ["none", "openbox", "xfwm4", "mutter"]
HELD_KEYS = True  # Enter and Space are held below
# The focus mark's corner dot and the pixel after it, on each face.
WHITE_ON_BLACK = (WHITE, BLACK)
WHITE_ON_RED = (WHITE, SIGNAL_RED)
UNMARKED_RED = (SIGNAL_RED, SIGNAL_RED)
BLACK_AND_WHITE = (BLACK, WHITE)


def mark(game, desktop, name):
    """The dotted focus mark lies four pixels inside a control: the colours of the dot in its
    corner and of the gap after it."""
    left, top, _, _ = box(name)
    x, y = left + 4, game.menu + top + 4
    window = game.test_window
    return desktop.window_pixel(window, x, y), desktop.window_pixel(window, x + 1, y)


def marked(game, desktop, name, expected):
    return wait_for(lambda: mark(game, desktop, name), expected) == expected


def guesses(home):
    with sqlite3.connect(f"file:{home.record}?mode=ro", uri=True) as record:
        return record.execute("SELECT COUNT(*) FROM guesses").fetchone()[0]


def guess_by_keys(desktop, test_window):
    """A guess from the focused choice: Space, the pause, then Space on TRY AGAIN."""
    desktop.keys_to(test_window, "space")
    assert wait_until(lambda: desktop.window(RESULT_TITLE)), \
        "the result window comes after the pause"
    desktop.keys_to(desktop.wait_window(RESULT_TITLE), "space")
    assert desktop.wait_count(RESULT_TITLE, 0), "Space on TRY AGAIN closes it"


def focused_test_window(game, desktop):
    """Sets .test_window, once it is the only window of the title."""
    game.test_window = desktop.other_window(game.title, game.main)
    must(desktop.wait_count(game.title, 1), "the main window to go")
    game.given_focus(game.test_window)


def test_enter_starts_the_colour_test_on_the_marked_black_face(game, desktop):
    desktop.move_pointer(0, 0)
    game.start()
    game.await_main()
    desktop.keys_to(game.main, "Return")
    focused_test_window(game, desktop)
    assert marked(game, desktop, "cmdBlackCard", WHITE_ON_BLACK), \
        "the black face has the focus, marked white on black"
    assert marked(game, desktop, "cmdRedCard", UNMARKED_RED), "the red face is unmarked"
    guess_by_keys(desktop, game.test_window)


def test_enter_held_on_a_face_makes_one_guess(game, desktop, home):
    """Enter held as a player holds it down: its repeats reach the result window while it
    shows, and neither close it nor make another guess."""
    kept = guesses(home)
    desktop.focus_window(game.test_window)
    desktop.key_down("Return")
    try:
        assert wait_until(lambda: desktop.window(RESULT_TITLE)), "Enter held makes a guess"
        # What the repeats must not do cannot be waited for: held on over the verdict.
        time.sleep(1)
    finally:
        desktop.key_up("Return")
    assert desktop.window_count(RESULT_TITLE) == 1, "the verdict outlasts the held key"
    assert guesses(home) == kept + 1, "which made one guess"
    desktop.keys_to(desktop.wait_window(RESULT_TITLE), "space")
    assert desktop.wait_count(RESULT_TITLE, 0), "Space on TRY AGAIN closes it"
    assert guesses(home) == kept + 1, "and no other guess follows"


def test_space_held_on_a_face_makes_one_guess(game, desktop, home):
    """Space held as a player holds it down, over its repeats: a face picks on Space's release,
    and the repeats, whether Qt can tell them or not, make no other and close no verdict."""
    kept = guesses(home)
    desktop.focus_window(game.test_window)
    desktop.key_down("space")
    try:
        # What the repeats must not do cannot be waited for: held on past the repeat delay.
        time.sleep(2)
    finally:
        desktop.key_up("space")
    assert wait_until(lambda: desktop.window(RESULT_TITLE)), "Space held makes a guess"
    assert desktop.window_count(RESULT_TITLE) == 1, "the verdict outlasts the held key"
    assert guesses(home) == kept + 1, "which made one guess"
    desktop.keys_to(desktop.wait_window(RESULT_TITLE), "space")
    assert desktop.wait_count(RESULT_TITLE, 0), "Space on TRY AGAIN closes it"
    assert guesses(home) == kept + 1, "and no other guess follows"


def test_tab_moves_the_mark_to_the_red_face_which_keeps_it(game, desktop):
    desktop.keys_to(game.test_window, "Tab")
    assert marked(game, desktop, "cmdRedCard", WHITE_ON_RED), \
        "Tab moves the mark to the red face, white on red"
    guess_by_keys(desktop, game.test_window)
    game.given_focus(game.test_window)
    assert marked(game, desktop, "cmdRedCard", WHITE_ON_RED), \
        "the red face keeps the focus after the verdict"


def test_tab_and_space_on_back_bring_the_main_window(game, desktop):
    desktop.keys_to(game.test_window, "Tab", "space")
    game.main = desktop.other_window(game.title, game.test_window)
    must(desktop.wait_count(game.title, 1), "the test window to go")
    assert desktop.geometry(game.main).width == 608, "Back brings the main window"


def test_the_card_test_starts_on_the_marked_first_card(game, desktop):
    # cmdRightCard is third after cmdPickCards.
    desktop.keys_to(game.main, "Tab", "Tab", "Tab", "space")
    focused_test_window(game, desktop)
    assert marked(game, desktop, "picCard0", BLACK_AND_WHITE), \
        "the first card has the focus, marked black and white"


def test_right_and_down_move_the_mark_to_the_sixth_card(game, desktop):
    desktop.keys_to(game.test_window, "Right", "Down")
    assert marked(game, desktop, "picCard5", BLACK_AND_WHITE), \
        "Right and Down move the mark to the second card of the bottom row"
    assert wait_for_change(lambda: mark(game, desktop, "picCard0"), BLACK_AND_WHITE) != \
        BLACK_AND_WHITE, "and off the first card"


def test_space_on_a_card_guesses_it(game, desktop):
    left, top, width, height = box("picTenCardResult")
    result_picture = (left, game.menu + top, width, height)
    ball = desktop.area_signature(game.test_window, *result_picture)
    guess_by_keys(desktop, game.test_window)
    assert wait_for_change(lambda: desktop.area_signature(game.test_window, *result_picture),
                           ball) != ball, "the drawn card replaces the crystal ball"


def test_the_score_view_then_the_exit_window_end_the_program(game, desktop):
    # Cards 7 and 8, Refresh, Back.
    desktop.keys_to(game.test_window, "Tab", "Tab", "Tab", "Tab", "space")
    game.main = desktop.other_window(game.title, game.test_window)
    must(desktop.wait_count(game.title, 1), "the test window to go")
    desktop.keys_to(game.main, "Tab", "space")
    assert wait_for(game.score_view_colour, VERDICT_PEACH) == VERDICT_PEACH, \
        "Space on Score opens the score view"
    desktop.keys_to(game.main, "Tab", "Tab", "space")  # through the text box to Exit
    exit_window = desktop.other_window(game.title, game.main)
    assert desktop.geometry(exit_window).width == 741, "Exit brings the 741 px exit window"
    desktop.keys_to(exit_window, "Return")
    assert game.runs[0].wait_exit(), "Enter on the exit window ends the program"


def test_the_pointer_never_moved(desktop):
    assert pointer_location(desktop) == (0, 0), "the pointer never moved"
