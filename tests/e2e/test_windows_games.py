# SPDX-License-Identifier: MIT
"""The Windows program under Wine, both tests played through a guess: the wait panel during the
pause, the drawn card, the result window with the verdict the card calls for, Back, and the score
view before and after. Each step is a fixture of the module, taken by the steps after it: a
test run alone plays the steps up to its own.

Wine has no bridge from Windows' accessibility to the desktop's, so the verdict is read by its
colour (green for the right answer, dark red for the wrong one) and the drawn card by its
picture: the colour test's against the program's own pictures, the eight-card test's against the
card clicked. The wait is seen, never timed: Windows' Sleep under Wine is the host's.
"""
from types import SimpleNamespace

import pytest

from game import BLACK, RESULT_TITLE
from play_checks import (drawn_colour_card, in_client, no_verdict_left, score_view,
                         verdict_shown, wait_panel_up)
from session import must, wait_for, wait_until

WINDOW_MANAGERS = ["none", "openbox"]


# Each colour guess: its face, its colour's name, and which cards (1 to 52) it is right for.
COLOUR_GUESSES = [
    ("cmdBlackCard", "black", lambda card: card <= 26),
    ("cmdRedCard", "red", lambda card: card > 26),
]


def guess(game, desktop, wine, choice):
    """One guess in the open test window, through its result window, closed by Enter: what was
    seen of the wait panel during the pause and of the result window, its size, its place as
    Windows holds it and on the screen, its colour and the verdict it shows."""
    game.click_test(choice)
    with no_verdict_left(game):
        seen = SimpleNamespace(wait_panel=bool(wait_until(lambda: wait_panel_up(game, desktop))),
                               result=wait_until(lambda: desktop.window(RESULT_TITLE)))
        if not seen.result:
            return seen
        result = desktop.wait_window(RESULT_TITLE)
        seen.wait_panel_gone = bool(wait_until(lambda: not wait_panel_up(game, desktop)))
        _, _, width, height = desktop.geometry(result)
        seen.size = (width, height)
        seen.held = must(wait_until(lambda: wine.held_windows(RESULT_TITLE)),
                         "Windows to list the result window")
        seen.shown = desktop.geometry(result)
        seen.centred = desktop.is_centred(result)
        peach = game.tables.result.fill("picResult")
        seen.peach = wait_for(lambda: desktop.area_colours(result, 0, 0, width, height)[0],
                              peach) == peach
        seen.verdict = wait_until(lambda: verdict_shown(game, desktop, result))
        seen.closed = game.close_result()
    return seen


def assert_guess(tables, seen):
    assert seen.wait_panel, "the wait panel is up during the pause"
    assert seen.result, "the result window comes after the pause"
    assert seen.wait_panel_gone, "the wait panel is gone with the result"
    width, height = seen.size
    table = tables.result
    assert (width, height) == (table.client_width, table.client_height), \
        f"the result window is {table.client_width} x {table.client_height} " \
        f"({width} x {height})"
    assert len(seen.held) == 1 and seen.held[0].frame == seen.held[0].client == seen.shown, \
        "the result window has no frame, on Windows as on the screen"
    assert seen.centred, "the result window is centred on the screen"
    assert seen.peach, "the result window is peach"
    assert seen.verdict, "the result window shows a verdict"
    assert seen.closed, "Enter closes the result window"


def back(game, desktop):
    """Back from the test window: the windows left, the main window's client area, and the
    score text's fingerprint in the score view."""
    main = game.go_back()
    windows = desktop.windows(game.title)
    _, _, width, height = desktop.geometry(main)
    return SimpleNamespace(windows=windows, main=main, client=(width, height - game.menu),
                           scores=score_view(game, desktop))


def assert_back(tables, seen):
    assert seen.windows == [seen.main], "Back leaves only the main window"
    assert seen.client == (tables.main.client_width, tables.main.client_height), \
        "and that is the main window"


@pytest.fixture(scope="module")
def score_before(game, desktop):
    """The score text's fingerprint before any guess."""
    game.start()
    game.await_main()
    return score_view(game, desktop)


def test_score_view_before_any_guess(score_before):
    assert score_before, "Score opens the score view and Ok closes it"


@pytest.fixture(scope="module")
def colour_test(game, desktop, score_before):
    """The colour test opened: the windows left, its size, and its picture before a guess."""
    test_window = game.start_test("cmdPickCards")
    windows = desktop.windows(game.title)
    _, _, width, height = desktop.geometry(test_window)
    face = in_client(game, game.tables.test, "cmdBlackCard")
    return SimpleNamespace(
        window=test_window, windows=windows, size=(width, height), menu=game.menu,
        ball=bool(wait_until(lambda: desktop.area_colours(test_window, *face)[0] == BLACK)),
        card=drawn_colour_card(game, desktop))


def test_the_colour_test_opens_in_one_617_by_497_window(game, colour_test):
    assert colour_test.windows == [colour_test.window], "a test start leaves one window"
    width, height = colour_test.size
    table = game.tables.test
    assert (width, height - colour_test.menu) == (table.client_width, table.client_height), \
        f"the test window is {table.client_width} px wide with a {table.client_height} px " \
        f"client area ({width} x {height})"
    assert colour_test.ball and colour_test.card is None, \
        "the crystal ball shows before the first guess, no card of the pack"


@pytest.fixture(scope="module")
def colour_guesses(game, desktop, wine, colour_test):
    """A guess by each face in turn, and the card drawn for it. The card is read once the result
    window has closed: while it is up, it may lie over a part of the test window."""
    seen = {}
    for choice, _, _ in COLOUR_GUESSES:
        seen[choice] = guess(game, desktop, wine, choice)
        seen[choice].card = drawn_colour_card(game, desktop)
    return seen


@pytest.mark.parametrize("choice, colour, right", COLOUR_GUESSES, ids=["black", "red"])
def test_a_colour_guess_draws_a_card_and_its_verdict(game, colour_guesses, choice, colour,
                                                     right):
    """Cards 1 to 26 are the black ones."""
    seen = colour_guesses[choice]
    assert_guess(game.tables, seen)
    card = seen.card
    assert card, "a card of the pack shows where the crystal ball was"
    due = "Correct" if right(card) else "Incorrect"
    assert seen.verdict == due, \
        f"a {colour} guess on card {card} is {due}, as the result window says"


@pytest.fixture(scope="module")
def back_from_the_colour_test(game, desktop, colour_guesses):
    return back(game, desktop)


def test_back_from_the_colour_test_and_the_score_view_changes(game, score_before,
                                                              back_from_the_colour_test):
    assert_back(game.tables, back_from_the_colour_test)
    scores = back_from_the_colour_test.scores
    assert scores and scores != score_before, "the score view shows the new score"


def chosen_place(game, desktop):
    """The place (0 to 7) of the card the chosen card copies, which takes its picture's size at
    picTenCardResult's corner: the card it differs from in the fewest pixels, at most in the rim
    where the card with the keyboard has its focus frame drawn; None when none is that near."""
    left, top, _, _ = in_client(game, game.tables.test, "picTenCardResult")
    _, _, width, height = game.tables.test.box("picCard0")
    chosen = desktop.image(game.test_window, left, top, width, height).pixels()
    differences = [sum(a != b for a, b in zip(chosen, desktop.image(
        game.test_window, *in_client(game, game.tables.test, f"picCard{k}")).pixels()))
        for k in range(8)]
    nearest = min(range(8), key=differences.__getitem__)
    return nearest if differences[nearest] <= 2 * (width + height) else None


@pytest.fixture(scope="module")
def card_guess(game, desktop, wine, back_from_the_colour_test):
    """The eight-card test opened, its picture before a guess, and a guess on the first card;
    the chosen card read once the result window has closed, as above (the eight stay as
    dealt)."""
    game.start_test("cmdRightCard")
    ball = bool(wait_until(lambda: chosen_place(game, desktop) is None))
    seen = guess(game, desktop, wine, "picCard0")
    seen.ball = ball
    seen.place = chosen_place(game, desktop)
    return seen


def test_a_card_guess_shows_the_chosen_card_and_its_verdict(game, card_guess):
    """The guess is right when the chosen card, a copy of one of the eight, is the card
    clicked."""
    assert card_guess.ball, "the crystal ball shows before the first guess"
    assert_guess(game.tables, card_guess)
    place = card_guess.place
    assert place is not None, "the chosen card, one of the eight, shows where the crystal ball was"
    due = "Correct" if place == 0 else "Incorrect"
    assert card_guess.verdict == due, \
        f"a guess on card 1 of 8 when card {place + 1} is chosen is {due}, " \
        "as the result window says"


@pytest.fixture(scope="module")
def back_from_the_card_test(game, desktop, card_guess):
    return back(game, desktop)


def test_back_from_the_card_test_and_the_score_view_changes_again(
        game, back_from_the_colour_test, back_from_the_card_test):
    assert_back(game.tables, back_from_the_card_test)
    scores = back_from_the_card_test.scores
    assert scores and scores != back_from_the_colour_test.scores, "the score view changes again"
