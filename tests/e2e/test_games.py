# SPDX-License-Identifier: MIT
"""Both tests played end to end: the wait panel during the pause, the result window after it,
Refresh, Back, and the score view before and after the guesses."""
from types import SimpleNamespace

import pytest

from game import PANEL_PEACH, RESULT_TITLE, SIGNAL_RED, VERDICT_PEACH
from places import centre
from play_checks import (assert_placement, in_client, no_verdict_left, score_view,
                         toggle_score_view)
from session import wait_for, wait_for_change, wait_until

WINDOW_MANAGERS = ["none", "openbox", "xfwm4", "mutter"]
# A point of the wait panel (picMessage) in the test window's client area, on the game panel.
WAIT_PANEL_POINT = (115, 320)


@pytest.fixture(scope="module")
def seen(game):
    """What earlier steps of the scenario saw: the score text's fingerprints."""
    return SimpleNamespace(scores_before=None, scores_after=None)


def guess(game, desktop, choice):
    """One guess in the open test window: the red wait panel during the pause, then the result
    window."""
    test_window = game.test_window
    x, y = WAIT_PANEL_POINT

    def wait_panel():
        return desktop.window_pixel(test_window, x, game.menu + y)

    game.click_in(test_window, *centre(choice))
    with no_verdict_left(game):
        assert wait_for(wait_panel, SIGNAL_RED) == SIGNAL_RED, \
            "the wait panel is up during the pause"
        assert wait_until(lambda: desktop.window(RESULT_TITLE)), \
            "the result window comes after the pause"
        result = desktop.wait_window(RESULT_TITLE)
        assert_placement(desktop, result, "the result window")
        desktop.assert_arrival(result, "the result window")
        assert wait_for(lambda: desktop.window_pixel(result, 10, 100), VERDICT_PEACH) == \
            VERDICT_PEACH, "the result window is peach"
        desktop.key("Return")
        assert desktop.wait_count(RESULT_TITLE, 0), "Enter closes the result window"
    assert wait_for(wait_panel, PANEL_PEACH) == PANEL_PEACH, "the wait panel is gone"


def guess_over_crystal_ball(game, desktop, ball, choice, message):
    """A guess after which the drawn card shows where the crystal ball was."""
    area = in_client(game, ball)
    before = desktop.area_signature(game.test_window, *area)
    guess(game, desktop, choice)
    assert wait_for_change(lambda: desktop.area_signature(game.test_window, *area), before) != \
        before, message


def back(game, desktop):
    main = game.go_back()
    assert desktop.window_count(game.title) == 1, "Back leaves only the main window"
    assert desktop.geometry(main).width == 608, "and that is the main window"
    desktop.assert_arrival(main, "the main window after Back")


def test_score_opens_the_score_view_and_ok_closes_it(game, desktop, seen):
    game.start()
    game.await_main()
    assert toggle_score_view(game, VERDICT_PEACH), "Score opens the score view"
    seen.scores_before = desktop.area_signature(game.main, *in_client(game, "txtScore"))
    assert toggle_score_view(game, PANEL_PEACH), "Ok closes it again"


def test_the_colour_test_opens_in_one_617_by_497_window(game, desktop):
    test_window = game.start_test(centre("cmdPickCards"))
    assert desktop.window_count(game.title) == 1, "a test start leaves one window"
    assert_placement(desktop, test_window, "the test window")
    desktop.assert_arrival(test_window, "the test window")
    _, _, width, height = desktop.geometry(test_window)
    assert width == 617 and height - game.menu == 497, \
        "the test window is 617 px wide with a 497 px client area"


def test_a_colour_guess_shows_the_drawn_card_over_the_crystal_ball(game, desktop):
    guess_over_crystal_ball(game, desktop, "picDeckOfCards", "cmdBlackCard",
                            "the drawn card replaces the crystal ball")


def test_a_second_colour_guess(game, desktop):
    guess(game, desktop, "cmdRedCard")


def test_back_from_the_colour_test(game, desktop):
    back(game, desktop)


def test_the_score_view_shows_the_new_score(game, desktop, seen):
    seen.scores_after = score_view(game, desktop)
    assert seen.scores_after and seen.scores_after != seen.scores_before, \
        "the score view shows the new score"


def test_refresh_deals_other_cards(game, desktop):
    test_window = game.start_test(centre("cmdRightCard"))
    assert desktop.window_count(game.title) == 1, "a test start leaves one window"
    # fraTenRightCard, the eight picCard from the first's corner to the last's.
    left, top, _, _ = in_client(game, "picCard0")
    last_left, last_top, width, height = in_client(game, "picCard7")
    cards = (left, top, last_left + width - left, last_top + height - top)
    dealt = desktop.area_signature(test_window, *cards)
    game.click_in(test_window, *centre("cmdRefresh"))
    assert wait_for_change(lambda: desktop.area_signature(test_window, *cards), dealt) != dealt, \
        "Refresh deals other cards"


def test_a_card_guess_shows_the_chosen_card_over_the_crystal_ball(game, desktop):
    guess_over_crystal_ball(game, desktop, "picTenCardResult", "picCard0",
                            "the chosen card replaces the crystal ball")


def test_back_from_the_card_test_and_the_score_view_changes_again(game, desktop, seen):
    back(game, desktop)
    scores = score_view(game, desktop)
    assert scores and scores != seen.scores_after, "the score view changes again"
