# SPDX-License-Identifier: MIT
"""The exit window from each way of closing, what ends the run, the refer-a-friend form, and
(under a window manager) staying above the windows opened after it. A way of closing is a test
of its own, from a new run; the form and what follows are steps on one exit window, each a
fixture of the module taken by the steps after it: a test run alone plays the steps up to its
own."""
import subprocess
import sys
from types import SimpleNamespace
from urllib.parse import unquote_to_bytes

import pytest

from game import APP_TITLE, SITE
from play_checks import placement_fault, window_states
from session import must, wait_for_change, wait_until

WINDOW_MANAGERS = ["none", "openbox", "xfwm4", "mutter"]
# The boxes of Frame2 and what is typed into each.
REFERRAL = [
    ("txtName", "Jo & Ann #1 + Zoë"),
    ("txtEmail", "jo@mail.example"),
    ("txtFriendName", "Bo 100%"),
    ("txtFriendEmail", "bo@mail.example"),
]
# The page and the decoded parameters the browser gets, line breaks written as \r and \n.
REFERRED = [SITE + "vorx-refer-a-friend", "taf1=Jo & Ann #1 + Zoë", "taf2=jo@mail.example",
            "taf3=Your Message\\r\\n", "taf4=Bo 100%", "taf5=bo@mail.example",
            "taf6=https://vaticor.example/quorvex/"]


def needs_window_manager(desktop):
    if not desktop.x11_window_manager:
        pytest.skip("checked under a window manager only")


def start_main(game):
    """A new run, the runs before it ended (as each step ends its own when all goes well)."""
    for run in game.runs:
        run.stop()
    game.start()
    return game.await_main()


def start_colour_test(game):
    start_main(game)
    return game.start_test("cmdPickCards")


def exit_window_after(game, desktop, replaced, road):
    """The exit window that replaces this window, and what it showed."""
    exit_window = desktop.other_window(game.title, replaced)
    _, _, width, height = desktop.geometry(exit_window)
    return SimpleNamespace(
        window=exit_window, road=road, size=(width, height),
        placement=placement_fault(desktop, exit_window, f"the exit window after {road}"),
        arrival=desktop.arrival_fault(exit_window, f"the exit window after {road}"),
        alone=desktop.wait_count(game.title, 1), running=game.last.alive())


def assert_exit_window(tables, seen):
    size = (tables.exit.client_width, tables.exit.client_height)
    assert seen.size == size, f"{seen.road} brings up the {size[0]} x {size[1]} exit window"
    assert seen.placement is None, seen.placement
    assert seen.arrival is None, seen.arrival
    assert seen.alone, f"{seen.road} leaves only the exit window"
    assert seen.running, f"{seen.road} keeps the program running"


# --- Each way of closing, and how the exit window then ends the program ---
def by_main_exit_button(game, desktop):
    game.click_main("cmdExit")
    return game.main


def by_main_file_exit(game, desktop):
    game.menu_pick(game.main, "f", "x")
    return game.main


def by_test_exit_button(game, desktop):
    game.click_test("cmdExit")
    return game.test_window


def by_main_close_box(game, desktop):
    desktop.keys_to(game.main, "alt+F4")
    return game.main


def by_test_escape(game, desktop):
    test_window = game.start_test("cmdPickCards")
    desktop.keys_to(test_window, "Escape")
    return test_window


def enter_right_away(game, desktop, tables, exit_window):
    """Enter right after the window appears presses E&xit."""
    game.given_focus(exit_window)
    desktop.key("Return")


def click_exit(game, desktop, tables, exit_window):
    desktop.click_at(exit_window, *tables.exit.centre("cmdClose"))


def alt_x(game, desktop, tables, exit_window):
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
        game, desktop, tables, opening, closing, road, ending, ended):
    opening(game)
    seen = exit_window_after(game, desktop, closing(game, desktop), road)
    assert_exit_window(tables, seen)
    ending(game, desktop, tables, seen.window)
    assert game.last.wait_exit(), ended


# --- One exit window, after the test window's File > Exit ---
@pytest.fixture(scope="module")
def exit_window(game, desktop):
    test_window = start_colour_test(game)
    game.menu_pick(test_window, "f", "x")
    return exit_window_after(game, desktop, test_window, "the test window's File > Exit")


def test_the_test_windows_file_exit_brings_the_exit_window(tables, exit_window):
    assert_exit_window(tables, exit_window)


# --- Refer a friend: every character arrives as typed ---
def type_into(desktop, tables, exit_window, name, text):
    """A window manager may hold a click back while the keys after it go on, so the keys wait
    until the box has the focus: its placeholder then clears."""
    area = tables.exit.box(name)
    before = desktop.area_signature(exit_window, *area)
    desktop.focus_window(exit_window)
    desktop.click_at(exit_window, *area.centre)
    if wait_for_change(lambda: desktop.area_signature(exit_window, *area), before) == before:
        print(f"  {name} never took the focus", file=sys.stderr)
    desktop.type_text(text, delay=0.04)


@pytest.fixture(scope="module")
def message_box(game, desktop, tables, exit_window):
    """A space typed into txtEmail: the message box it brings, and Enter on it."""
    window = exit_window.window
    # The ë gets a key of its own first: typed through a passing keymap change, it may reach
    # the program after the change is undone and arrive as nothing.
    subprocess.run(["xmodmap", "-e", "keycode 248 = ediaeresis Ediaeresis"], env=desktop.env,
                   check=True)
    type_into(desktop, tables, window, "txtEmail", " ")
    box = desktop.wait_window(APP_TITLE)
    seen = SimpleNamespace(
        placement=placement_fault(desktop, box, "the message box", over=window),
        arrival=desktop.arrival_fault(box, "the message box"),
        above=not desktop.x11_window_manager or desktop.is_above(box, window))
    game.given_focus(box)
    desktop.key("Return")
    seen.closed = desktop.wait_count(APP_TITLE, 0)
    return seen


def test_a_message_box_stays_above_the_exit_window_it_blocks(message_box):
    """Centred over it, with the keyboard."""
    assert message_box.placement is None, message_box.placement
    assert message_box.arrival is None, message_box.arrival
    assert message_box.above, "the message box is above the exit window"
    assert message_box.closed, "Enter closes the message box"


def decoded(address):
    """An address split into its page and its decoded parameters, line breaks written out."""
    page, *parameters = address.split("&")
    return [page] + [unquote_to_bytes(p).decode("utf-8").replace("\r", "\\r").replace("\n", "\\n")
                     for p in parameters]


@pytest.fixture(scope="module")
def referral(game, desktop, home, tables, exit_window, message_box):
    """The form filled in and submitted: what reached the browser."""
    window = exit_window.window
    for name, text in REFERRAL:
        type_into(desktop, tables, window, name, text)
    desktop.click_at(window, *tables.exit.centre("cmdSubmit"))
    reached = home.wait_opened(1)
    return SimpleNamespace(reached=reached, received=decoded(home.opened()[-1]) if reached else [],
                           windows=desktop.windows(game.title), running=game.last.alive())


def test_every_referral_parameter_reaches_the_browser_intact(exit_window, referral):
    assert referral.reached, "the referral reaches the browser"
    assert referral.received == REFERRED, "every referral parameter arrives intact"
    assert referral.windows == [exit_window.window], "the form stays up after a referral"
    assert referral.running, "and the program runs on"


# --- Under a window manager ---
@pytest.fixture(scope="module")
def browser_window_later(desktop, processes, exit_window, referral):
    """A browser window opening after the exit window; None without a window manager."""
    if not desktop.x11_window_manager:
        return None
    window = exit_window.window
    marked_above = "_NET_WM_STATE_ABOVE" in window_states(desktop, window)
    processes.start(["xmessage", "-name", "browser", "-center", "A browser window"],
                    env=desktop.env)
    browser = desktop.wait_window("browser")
    # The window manager stacks a window as it takes it in.
    must(wait_until(lambda: desktop.stacking_place(browser) > 0),
         "the window manager to stack the browser window")
    return SimpleNamespace(marked_above=marked_above, above=desktop.is_above(window, browser))


def test_the_exit_window_stays_above_a_window_opened_later(desktop, browser_window_later):
    needs_window_manager(desktop)
    assert browser_window_later.marked_above, "the exit window is marked above the others"
    assert browser_window_later.above, "a window opened later stays below the exit window"


@pytest.fixture(scope="module")
def exit_window_closed(game, desktop, exit_window, browser_window_later):
    """Whether the exit window's close box ended the program; None without a window manager."""
    if not desktop.x11_window_manager:
        return None
    desktop.keys_to(exit_window.window, "alt+F4")
    return game.last.wait_exit()


def test_the_exit_windows_close_box_ends_the_program(desktop, exit_window_closed):
    needs_window_manager(desktop)
    assert exit_window_closed, "the exit window's close box ends the program"


@pytest.mark.parametrize("opening, road", [
    pytest.param(start_main, "the main window's close box", id="main"),
    pytest.param(start_colour_test, "the test window's close box", id="test"),
])
def test_a_close_box_brings_the_exit_window(game, desktop, tables, opening, road):
    needs_window_manager(desktop)
    closed = opening(game)
    desktop.keys_to(closed, "alt+F4")
    assert_exit_window(tables, exit_window_after(game, desktop, closed, road))


def test_the_window_manager_hands_the_keyboard_on_to_the_exit_window(game, desktop):
    """Whichever way the last window closes. A miss comes now and then, so each way is taken
    several times over."""
    needs_window_manager(desktop)
    tries = handed_on = 0
    for _ in range(3):
        for road in (by_main_exit_button, by_main_file_exit, by_main_close_box, by_test_escape):
            main = start_main(game)
            wait_until(lambda: desktop.has_keyboard(main))
            closed = road(game, desktop)
            tries += 1
            exit_window = wait_until(lambda: next(
                (w for w in desktop.windows(game.title) if w != closed), None))
            if exit_window and wait_until(lambda: desktop.has_keyboard(exit_window)):
                handed_on += 1
    assert handed_on == tries, f"the exit window had the keyboard {handed_on} of {tries} times"
