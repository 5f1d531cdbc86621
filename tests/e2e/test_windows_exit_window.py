# SPDX-License-Identifier: MIT
"""The Windows program under Wine: the exit window that the main window's Exit brings up is
topmost, as Windows holds it, without being moved; a window opened after it stays below it; and
its E&xit ends the program. Each step is a fixture of the module, taken by the steps after it:
a test run alone plays the steps up to its own.

Under Wine a topmost window becomes _NET_WM_STATE_ABOVE on its X11 window, which the window
manager keeps above the others: that mapping is Wine's, and it shows only where a window manager
stacks the windows. Windows' own side, the program asking for the topmost place without moving or
activating the window, is checked by a unit test of the native windows (tst_nativewindows)."""
from types import SimpleNamespace

import pytest

from play_checks import window_states
from session import must, wait_until

WINDOW_MANAGERS = ["none", "openbox"]


@pytest.fixture(scope="module")
def exit_window(game, desktop):
    """The exit window, as first seen after the main window's Exit."""
    game.start()
    main = game.await_main()
    game.click_main("cmdExit")
    window = desktop.other_window(game.title, main)
    must(desktop.wait_count(game.title, 1), "the main window to go")
    return SimpleNamespace(id=window, first_seen=desktop.geometry(window))


def test_the_exit_window_is_741_by_315(exit_window):
    _, _, width, height = exit_window.first_seen
    assert (width, height) == (741, 315), f"the exit window is 741 x 315 ({width} x {height})"


@pytest.fixture(scope="module")
def held_exit_window(game, wine, exit_window):
    """The visible windows of the program's title as Windows holds them."""
    return must(wait_until(lambda: wine.held_windows(game.title)),
                "Windows to list the exit window")


def test_windows_holds_the_exit_window_topmost(exit_window, held_exit_window):
    held = held_exit_window
    assert len(held) == 1 and held[0].client == exit_window.first_seen, \
        "Windows lists the exit window alone, where the screen shows it"
    assert held[0].topmost, "Windows holds the exit window topmost"


@pytest.fixture(scope="module")
def stayed_put(desktop, exit_window, held_exit_window):
    return desktop.stays_put(exit_window.id, exit_window.first_seen)


def test_the_exit_window_stays_where_it_first_showed(stayed_put):
    assert stayed_put, "the exit window stays where it first showed"


@pytest.fixture(scope="module")
def browser_opened_later(desktop, processes, exit_window, stayed_put):
    """The exit window's states, then whether it stays above a browser window opened after it;
    None without a window manager, whose stacking this is."""
    if not desktop.x11_window_manager:
        return None
    states = window_states(desktop, exit_window.id)
    processes.start(["xmessage", "-name", "browser", "-center", "A browser window"],
                    env=desktop.env)
    browser = desktop.wait_window("browser")
    must(wait_until(lambda: desktop.stacking_place(browser) > 0),
         "the window manager to stack the browser window")
    return SimpleNamespace(states=states, above=desktop.is_above(exit_window.id, browser))


def test_the_exit_window_stays_above_a_window_opened_later(browser_opened_later):
    if browser_opened_later is None:
        pytest.skip("stacking is the window manager's")
    assert "_NET_WM_STATE_ABOVE" in browser_opened_later.states, \
        "Wine marks the topmost exit window above the others"
    assert browser_opened_later.above, "a window opened later stays below the exit window"


@pytest.fixture(scope="module")
def exit_clicked(game, desktop, exit_window, browser_opened_later):
    desktop.click_at(exit_window.id, *game.tables.exit.centre("cmdClose"))
    return game.last.wait_exit()


def test_exit_ends_the_program(exit_clicked):
    assert exit_clicked, "E&xit ends the program"
