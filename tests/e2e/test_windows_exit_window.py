# SPDX-License-Identifier: MIT
"""The Windows program under Wine: the exit window that the main window's Exit brings up is
topmost, as Windows holds it, without being moved; a window opened after it stays below it; and
its E&xit ends the program.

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


def test_the_exit_window_is_741_by_315(desktop, exit_window):
    _, _, width, height = exit_window.first_seen
    assert (width, height) == (741, 315), f"the exit window is 741 x 315 ({width} x {height})"


def test_windows_holds_the_exit_window_topmost(game, desktop, wine, exit_window):
    held = must(wait_until(lambda: wine.held_windows(game.title)),
                "Windows to list the exit window")
    assert len(held) == 1 and held[0].client == exit_window.first_seen, \
        "Windows lists the exit window alone, where the screen shows it"
    assert held[0].topmost, "Windows holds the exit window topmost"


def test_the_exit_window_stays_where_it_first_showed(desktop, exit_window):
    assert desktop.stays_put(exit_window.id, exit_window.first_seen), \
        "the exit window stays where it first showed"


def test_the_exit_window_stays_above_a_window_opened_later(desktop, processes, exit_window):
    if not desktop.x11_window_manager:
        pytest.skip("stacking is the window manager's")
    assert "_NET_WM_STATE_ABOVE" in window_states(desktop, exit_window.id), \
        "Wine marks the topmost exit window above the others"
    processes.start(["xmessage", "-name", "browser", "-center", "A browser window"],
                    env=desktop.env)
    browser = desktop.wait_window("browser")
    must(wait_until(lambda: desktop.stacking_place(browser) > 0),
         "the window manager to stack the browser window")
    assert desktop.is_above(exit_window.id, browser), \
        "a window opened later stays below the exit window"


def test_exit_ends_the_program(game, desktop, exit_window):
    desktop.click_at(exit_window.id, *game.tables.exit.centre("cmdClose"))
    assert game.last.wait_exit(), "E&xit ends the program"
