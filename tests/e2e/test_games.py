# SPDX-License-Identifier: MIT
"""Both tests played end to end: the wait panel during the pause, the result window after it,
Refresh, Back, and the score view before and after the guesses. Each step is a fixture of the
module, taken by the steps after it: a test run alone plays the steps up to its own."""
from types import SimpleNamespace

import pytest

from game import RESULT_TITLE
from play_checks import in_client, placement_fault, score_view, toggle_score_view
from session import wait_for, wait_for_change, wait_until

WINDOW_MANAGERS = ["none", "openbox", "xfwm4", "mutter"]
# How far inside a panel's top-left corner its own surface is read, clear of its controls.
CORNER_INSET = 2


def wait_panel(game, desktop):
    """The colour of the wait panel's corner in the test window: its own while it is up, else
    the game panel's below it."""
    x, y = game.tables.test.box("picMessage").inside(CORNER_INSET, CORNER_INSET)
    return desktop.window_pixel(game.test_window, x, game.menu + y)


def guess(game, desktop, choice, shown=None):
    """One guess by a choice of the open test window, through its verdict: what it saw on the
    way, and, when `shown` names a picture, that picture's fingerprint before the guess and
    after it."""
    tables = game.tables
    area = in_client(game, tables.test, shown) if shown else None
    before = desktop.area_signature(game.test_window, *area) if area else None
    red, peach = tables.test.fill("picMessage"), tables.test.fill(tables.test.parent(choice))
    game.click_test(choice)
    seen = SimpleNamespace(wait_panel=wait_for(lambda: wait_panel(game, desktop), red) == red,
                           result=wait_until(lambda: desktop.window(RESULT_TITLE)))
    if seen.result:
        result = seen.result
        seen.placement = placement_fault(desktop, result, "the result window")
        seen.arrival = desktop.arrival_fault(result, "the result window")
        peach_point = tables.result.box("picResult").inside(CORNER_INSET, CORNER_INSET)
        colour = tables.result.fill("picResult")
        seen.peach = wait_for(lambda: desktop.window_pixel(result, *peach_point), colour) == colour
    seen.closed = game.close_result()
    seen.wait_panel_gone = wait_for(lambda: wait_panel(game, desktop), peach) == peach
    seen.picture_before = before
    seen.picture_after = wait_for_change(lambda: desktop.area_signature(game.test_window, *area),
                                         before) if area else None
    return seen


def assert_guess(seen):
    assert seen.wait_panel, "the wait panel is up during the pause"
    assert seen.result, "the result window comes after the pause"
    assert seen.placement is None, seen.placement
    assert seen.arrival is None, seen.arrival
    assert seen.peach, "the result window is peach"
    assert seen.closed, "Enter closes the result window"
    assert seen.wait_panel_gone, "the wait panel is gone"


def back(game, desktop, tables):
    """Back from the test window: what the main window it brings shows."""
    main = game.go_back()
    return SimpleNamespace(windows=desktop.window_count(game.title),
                           width=desktop.geometry(main).width,
                           arrival=desktop.arrival_fault(main, "the main window after Back"))


def assert_back(tables, seen):
    assert seen.windows == 1, "Back leaves only the main window"
    assert seen.width == tables.main.client_width, "and that is the main window"
    assert seen.arrival is None, seen.arrival


# --- The score view before any guess ---
@pytest.fixture(scope="module")
def first_score_view(game, desktop):
    game.start()
    game.await_main()
    opened = toggle_score_view(game, True)
    text = desktop.area_signature(game.main, *in_client(game, game.tables.main, "txtScore"))
    return SimpleNamespace(opened=opened, text=text, closed=toggle_score_view(game, False))


def test_score_opens_the_score_view_and_ok_closes_it(first_score_view):
    assert first_score_view.opened, "Score opens the score view"
    assert first_score_view.closed, "Ok closes it again"


# --- The colour test ---
@pytest.fixture(scope="module")
def colour_test(game, desktop, first_score_view):
    test_window = game.start_test("cmdPickCards")
    _, _, width, height = desktop.geometry(test_window)
    return SimpleNamespace(windows=desktop.window_count(game.title),
                           placement=placement_fault(desktop, test_window, "the test window"),
                           arrival=desktop.arrival_fault(test_window, "the test window"),
                           client=(width, height - game.menu))


def test_the_colour_test_opens_in_one_617_by_497_window(tables, colour_test):
    assert colour_test.windows == 1, "a test start leaves one window"
    assert colour_test.placement is None, colour_test.placement
    assert colour_test.arrival is None, colour_test.arrival
    client = (tables.test.client_width, tables.test.client_height)
    assert colour_test.client == client, \
        "the test window is {} px wide with a {} px client area".format(*client)


@pytest.fixture(scope="module")
def colour_guess(game, desktop, colour_test):
    return guess(game, desktop, "cmdBlackCard", shown="picDeckOfCards")


def test_a_colour_guess_shows_the_drawn_card_over_the_crystal_ball(colour_guess):
    assert_guess(colour_guess)
    assert colour_guess.picture_after != colour_guess.picture_before, \
        "the drawn card replaces the crystal ball"


@pytest.fixture(scope="module")
def second_colour_guess(game, desktop, colour_guess):
    return guess(game, desktop, "cmdRedCard")


def test_a_second_colour_guess(second_colour_guess):
    assert_guess(second_colour_guess)


@pytest.fixture(scope="module")
def back_from_the_colour_test(game, desktop, tables, second_colour_guess):
    return back(game, desktop, tables)


def test_back_from_the_colour_test(tables, back_from_the_colour_test):
    assert_back(tables, back_from_the_colour_test)


@pytest.fixture(scope="module")
def score_after_the_colour_test(game, desktop, back_from_the_colour_test):
    return score_view(game, desktop)


def test_the_score_view_shows_the_new_score(first_score_view, score_after_the_colour_test):
    assert score_after_the_colour_test and \
        score_after_the_colour_test != first_score_view.text, "the score view shows the new score"


# --- The eight-card test ---
@pytest.fixture(scope="module")
def refreshed(game, desktop, tables, score_after_the_colour_test):
    """The eight-card test opened, and Refresh clicked: the eight cards before and after."""
    test_window = game.start_test("cmdRightCard")
    windows = desktop.window_count(game.title)
    # The eight picCard from the first's corner to the last's.
    left, top, _, _ = in_client(game, tables.test, "picCard0")
    last_left, last_top, width, height = in_client(game, tables.test, "picCard7")
    cards = (left, top, last_left + width - left, last_top + height - top)
    dealt = desktop.area_signature(test_window, *cards)
    game.click_test("cmdRefresh")
    return SimpleNamespace(windows=windows, dealt=dealt, redealt=wait_for_change(
        lambda: desktop.area_signature(test_window, *cards), dealt))


def test_refresh_deals_other_cards(refreshed):
    assert refreshed.windows == 1, "a test start leaves one window"
    assert refreshed.redealt != refreshed.dealt, "Refresh deals other cards"


@pytest.fixture(scope="module")
def card_guess(game, desktop, refreshed):
    return guess(game, desktop, "picCard0", shown="picTenCardResult")


def test_a_card_guess_shows_the_chosen_card_over_the_crystal_ball(card_guess):
    assert_guess(card_guess)
    assert card_guess.picture_after != card_guess.picture_before, \
        "the chosen card replaces the crystal ball"


@pytest.fixture(scope="module")
def back_from_the_card_test(game, desktop, tables, card_guess):
    seen = back(game, desktop, tables)
    seen.scores = score_view(game, desktop)
    return seen


def test_back_from_the_card_test_and_the_score_view_changes_again(
        tables, score_after_the_colour_test, back_from_the_card_test):
    assert_back(tables, back_from_the_card_test)
    assert back_from_the_card_test.scores and \
        back_from_the_card_test.scores != score_after_the_colour_test, \
        "the score view changes again"
