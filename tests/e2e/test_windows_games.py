# SPDX-License-Identifier: MIT
"""The Windows program under Wine, both tests played through a guess: the wait panel during the
pause, the drawn card, the result window with the verdict the card calls for, Back, and the score
view before and after.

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


@pytest.fixture(scope="module")
def seen(game):
    """The score text's fingerprints before the guesses and after each test's."""
    return SimpleNamespace(scores=[])


def guess(game, desktop, wine, choice):
    """One guess in the open test window: the wait panel up, then the result window, centred on
    the screen as Windows holds it; returns the verdict it shows, once Enter has closed it."""
    game.click_test(choice)
    with no_verdict_left(game):
        assert wait_until(lambda: wait_panel_up(game, desktop)), \
            "the wait panel is up during the pause"
        assert wait_until(lambda: desktop.window(RESULT_TITLE)), \
            "the result window comes after the pause"
        result = desktop.wait_window(RESULT_TITLE)
        assert wait_until(lambda: not wait_panel_up(game, desktop)), \
            "the wait panel is gone with the result"
        _, _, width, height = desktop.geometry(result)
        table = game.tables.result
        assert (width, height) == (table.client_width, table.client_height), \
            f"the result window is {table.client_width} x {table.client_height} " \
            f"({width} x {height})"
        held = must(wait_until(lambda: wine.held_windows(RESULT_TITLE)),
                    "Windows to list the result window")
        assert len(held) == 1 and held[0].frame == held[0].client == desktop.geometry(result), \
            "the result window has no frame, on Windows as on the screen"
        assert desktop.is_centred(result), "the result window is centred on the screen"
        peach = game.tables.result.fill("picResult")
        assert wait_for(lambda: desktop.area_colours(result, 0, 0, width, height)[0],
                        peach) == peach, "the result window is peach"
        verdict = wait_until(lambda: verdict_shown(game, desktop, result))
        assert verdict, "the result window shows a verdict"
        assert game.close_result(), "Enter closes the result window"
    return verdict


def back(game, desktop):
    main = game.go_back()
    assert desktop.windows(game.title) == [main], "Back leaves only the main window"
    _, _, width, height = desktop.geometry(main)
    table = game.tables.main
    assert (width, height - game.menu) == (table.client_width, table.client_height), \
        "and that is the main window"


def test_score_view_before_any_guess(game, desktop, seen):
    game.start()
    game.await_main()
    seen.scores.append(score_view(game, desktop))
    assert seen.scores[-1], "Score opens the score view and Ok closes it"


def test_the_colour_test_opens_in_one_617_by_497_window(game, desktop):
    test_window = game.start_test("cmdPickCards")
    assert desktop.windows(game.title) == [test_window], "a test start leaves one window"
    _, _, width, height = desktop.geometry(test_window)
    table = game.tables.test
    assert (width, height - game.menu) == (table.client_width, table.client_height), \
        f"the test window is {table.client_width} px wide with a {table.client_height} px " \
        f"client area ({width} x {height})"
    assert wait_until(lambda: desktop.area_colours(test_window, *in_client(game, game.tables.test, "cmdBlackCard"))
                      [0] == BLACK) and drawn_colour_card(game, desktop) is None, \
        "the crystal ball shows before the first guess, no card of the pack"


@pytest.mark.parametrize("choice, colour, right", [
    ("cmdBlackCard", "black", lambda card: card <= 26),
    ("cmdRedCard", "red", lambda card: card > 26),
], ids=["black", "red"])
def test_a_colour_guess_draws_a_card_and_its_verdict(game, desktop, wine, choice, colour, right):
    """Cards 1 to 26 are the black ones. The card is read once the result window has closed:
    while it is up, it may lie over a part of the test window."""
    verdict = guess(game, desktop, wine, choice)
    card = drawn_colour_card(game, desktop)
    assert card, "a card of the pack shows where the crystal ball was"
    due = "Correct" if right(card) else "Incorrect"
    assert verdict == due, f"a {colour} guess on card {card} is {due}, as the result window says"


def test_back_from_the_colour_test_and_the_score_view_changes(game, desktop, seen):
    back(game, desktop)
    seen.scores.append(score_view(game, desktop))
    assert seen.scores[-1] and seen.scores[-1] != seen.scores[-2], \
        "the score view shows the new score"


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


def test_a_card_guess_shows_the_chosen_card_and_its_verdict(game, desktop, wine):
    """The guess is right when the chosen card, a copy of one of the eight, is the card clicked.
    Read once the result window has closed, as above; the eight stay as dealt."""
    game.start_test("cmdRightCard")
    assert wait_until(lambda: chosen_place(game, desktop) is None), \
        "the crystal ball shows before the first guess"
    verdict = guess(game, desktop, wine, "picCard0")
    place = chosen_place(game, desktop)
    assert place is not None, "the chosen card, one of the eight, shows where the crystal ball was"
    due = "Correct" if place == 0 else "Incorrect"
    assert verdict == due, f"a guess on card 1 of 8 when card {place + 1} is chosen is {due}, " \
        "as the result window says"


def test_back_from_the_card_test_and_the_score_view_changes_again(game, desktop, seen):
    back(game, desktop)
    seen.scores.append(score_view(game, desktop))
    assert seen.scores[-1] and seen.scores[-1] != seen.scores[-2], \
        "the score view changes again"
