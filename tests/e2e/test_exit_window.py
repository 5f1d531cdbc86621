# SPDX-License-Identifier: MIT
"""The exit window from each way of closing, what ends the run, the refer-a-friend form, and
(under a window manager) staying above the windows opened after it."""
import subprocess
import sys
from types import SimpleNamespace
from urllib.parse import unquote_to_bytes

import pytest

from game import APP_TITLE, SITE
from places import centre, px
from play_checks import assert_placement, window_states
from session import must, wait_for_change, wait_until

WINDOW_MANAGERS = ["none", "openbox", "xfwm4", "mutter"]
# The boxes of Frame2 (at 120, 3240), in twips: left, top, width, height.
TXT_NAME = (120 + 85, 3240 + 360, 3375, 285)
TXT_EMAIL = (120 + 3600, 3240 + 360, 3375, 285)
TXT_FRIEND_NAME = (120 + 85, 3240 + 720, 3375, 285)
TXT_FRIEND_EMAIL = (120 + 3600, 3240 + 720, 3375, 285)
REFERRAL = [
    (TXT_NAME, "Jo & Ann #1 + Zoë"),
    (TXT_EMAIL, "jo@mail.example"),
    (TXT_FRIEND_NAME, "Bo 100%"),
    (TXT_FRIEND_EMAIL, "bo@mail.example"),
]
# The page and the decoded parameters the browser gets, line breaks written as \r and \n.
REFERRED = [SITE + "vorx-refer-a-friend", "taf1=Jo & Ann #1 + Zoë", "taf2=jo@mail.example",
            "taf3=Your Message\\r\\n", "taf4=Bo 100%", "taf5=bo@mail.example",
            "taf6=https://vaticor.example/quorvex/"]


@pytest.fixture(scope="module")
def seen(game):
    """The run and the exit window the steps before left up."""
    return SimpleNamespace(run=None, exit_window=None)


def needs_window_manager(desktop):
    if not desktop.x11_window_manager:
        pytest.skip("checked under a window manager only")


def start_main(game, seen):
    """A new run, the runs before it ended (as each step ends its own when all goes well)."""
    for run in game.runs:
        run.stop()
    seen.run = game.start()
    return game.await_main()


def start_colour_test(game, seen):
    start_main(game, seen)
    return game.start_test(centre("cmdPickCards"))


def expect_exit_window(game, desktop, seen, replaced, road):
    """The exit window that replaces this window."""
    exit_window = seen.exit_window = desktop.other_window(game.title, replaced)
    _, _, width, height = desktop.geometry(exit_window)
    assert (width, height) == (741, 315), f"{road} brings up the 741 x 315 exit window"
    assert_placement(desktop, exit_window, f"the exit window after {road}")
    desktop.assert_arrival(exit_window, f"the exit window after {road}")
    assert desktop.wait_count(game.title, 1), f"{road} leaves only the exit window"
    assert seen.run.alive(), f"{road} keeps the program running"
    return exit_window


# --- Each way of closing, and how the exit window then ends the program ---
def by_main_exit_button(game, desktop):
    game.click_in(game.main, *centre("main.cmdExit"))
    return game.main


def by_main_file_exit(game, desktop):
    game.menu_pick(game.main, "f", "x")
    return game.main


def by_test_exit_button(game, desktop):
    game.click_in(game.test_window, *centre("test.cmdExit"))
    return game.test_window


def by_main_close_box(game, desktop):
    desktop.keys_to(game.main, "alt+F4")
    return game.main


def by_test_escape(game, desktop):
    test_window = game.start_test(centre("cmdPickCards"))
    desktop.keys_to(test_window, "Escape")
    return test_window


def enter_right_away(game, desktop, exit_window):
    """Enter right after the window appears presses E&xit."""
    game.given_focus(exit_window)
    desktop.key("Return")


def click_exit(game, desktop, exit_window):
    desktop.click_at(exit_window, *centre("exit.cmdClose"))


def alt_x(game, desktop, exit_window):
    desktop.keys_to(exit_window, "alt+x")


ROADS = [
    pytest.param(start_main, by_main_exit_button, "the main window's Exit button",
                 enter_right_away, "Enter on the exit window ends the program",
                 id="main-exit-button"),
    pytest.param(start_main, by_main_file_exit, "the main window's File > Exit", click_exit,
                 "E&xit ends the program", id="main-file-exit"),
    pytest.param(start_colour_test, by_test_exit_button, "the test window's Exit button", alt_x,
                 "Alt+X ends the program", id="test-exit-button"),
]


@pytest.mark.parametrize("opening, closing, road, ending, ended", ROADS)
def test_a_way_of_closing_brings_the_exit_window_which_ends_the_run(
        game, desktop, seen, opening, closing, road, ending, ended):
    opening(game, seen)
    exit_window = expect_exit_window(game, desktop, seen, closing(game, desktop), road)
    ending(game, desktop, exit_window)
    assert seen.run.wait_exit(), ended


def test_the_test_windows_file_exit_brings_the_exit_window(game, desktop, seen):
    test_window = start_colour_test(game, seen)
    game.menu_pick(test_window, "f", "x")
    expect_exit_window(game, desktop, seen, test_window, "the test window's File > Exit")


# --- Refer a friend: every character arrives as typed ---
def type_into(desktop, exit_window, place, text):
    """A window manager may hold a click back while the keys after it go on, so the keys wait
    until the box has the focus: its placeholder then clears."""
    left, top, width, height = (px(t) for t in place)
    area = (left, top, width, height)
    before = desktop.area_signature(exit_window, *area)
    desktop.focus_window(exit_window)
    desktop.click_at(exit_window, left + width // 2, top + height // 2)
    if wait_for_change(lambda: desktop.area_signature(exit_window, *area), before) == before:
        print(f"  the box at {place[0]}, {place[1]} never took the focus", file=sys.stderr)
    desktop.type_text(text, delay=0.04)


def test_a_message_box_stays_above_the_exit_window_it_blocks(game, desktop, seen):
    """Centred over it, with the keyboard."""
    exit_window = seen.exit_window
    # The ë gets a key of its own first: typed through a passing keymap change, it may reach
    # the program after the change is undone and arrive as nothing.
    subprocess.run(["xmodmap", "-e", "keycode 248 = ediaeresis Ediaeresis"], env=desktop.env,
                   check=True)
    type_into(desktop, exit_window, TXT_EMAIL, " ")
    message_box = desktop.wait_window(APP_TITLE)
    assert_placement(desktop, message_box, "the message box", over=exit_window)
    desktop.assert_arrival(message_box, "the message box")
    if desktop.x11_window_manager:
        assert desktop.is_above(message_box, exit_window), \
            "the message box is above the exit window"
    game.given_focus(message_box)
    desktop.key("Return")
    assert desktop.wait_count(APP_TITLE, 0), "Enter closes the message box"


def decoded(address):
    """An address split into its page and its decoded parameters, line breaks written out."""
    page, *parameters = address.split("&")
    return [page] + [unquote_to_bytes(p).decode("utf-8").replace("\r", "\\r").replace("\n", "\\n")
                     for p in parameters]


def test_every_referral_parameter_reaches_the_browser_intact(game, desktop, home, seen):
    exit_window = seen.exit_window
    for place, text in REFERRAL:
        type_into(desktop, exit_window, place, text)
    desktop.click_at(exit_window, *centre("cmdSubmit"))
    assert home.wait_opened(1), "the referral reaches the browser"
    received = decoded(home.opened()[-1])
    assert received == REFERRED, "every referral parameter arrives intact"
    assert desktop.windows(game.title) == [exit_window], "the form stays up after a referral"
    assert seen.run.alive(), "and the program runs on"


# --- Under a window manager ---
def test_the_exit_window_stays_above_a_window_opened_later(game, desktop, processes, seen):
    needs_window_manager(desktop)
    exit_window = seen.exit_window
    assert "_NET_WM_STATE_ABOVE" in window_states(desktop, exit_window), \
        "the exit window is marked above the others"
    # A browser window opening after the exit window stays below it.
    processes.start(["xmessage", "-name", "browser", "-center", "A browser window"],
                    env=desktop.env)
    browser = desktop.wait_window("browser")
    # The window manager stacks a window as it takes it in.
    must(wait_until(lambda: desktop.stacking_place(browser) > 0),
         "the window manager to stack the browser window")
    assert desktop.is_above(exit_window, browser), \
        "a window opened later stays below the exit window"


def test_the_exit_windows_close_box_ends_the_program(game, desktop, seen):
    needs_window_manager(desktop)
    desktop.keys_to(seen.exit_window, "alt+F4")
    assert seen.run.wait_exit(), "the exit window's close box ends the program"


@pytest.mark.parametrize("opening, road", [
    pytest.param(start_main, "the main window's close box", id="main"),
    pytest.param(start_colour_test, "the test window's close box", id="test"),
])
def test_a_close_box_brings_the_exit_window(game, desktop, seen, opening, road):
    needs_window_manager(desktop)
    closed = opening(game, seen)
    desktop.keys_to(closed, "alt+F4")
    expect_exit_window(game, desktop, seen, closed, road)


def test_the_window_manager_hands_the_keyboard_on_to_the_exit_window(game, desktop, seen):
    """Whichever way the last window closes. A miss comes now and then, so each way is taken
    several times over."""
    needs_window_manager(desktop)
    tries = handed_on = 0
    for _ in range(3):
        for road in (by_main_exit_button, by_main_file_exit, by_main_close_box, by_test_escape):
            main = start_main(game, seen)
            wait_until(lambda: desktop.has_keyboard(main))
            closed = road(game, desktop)
            tries += 1
            exit_window = wait_until(lambda: next(
                (w for w in desktop.windows(game.title) if w != closed), None))
            if exit_window and wait_until(lambda: desktop.has_keyboard(exit_window)):
                handed_on += 1
    assert handed_on == tries, f"the exit window had the keyboard {handed_on} of {tries} times"
