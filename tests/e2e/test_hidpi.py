# SPDX-License-Identifier: MIT
"""At twice the pixel density every window keeps its layout at twice the size. Under a window
manager the screen is 1280 x 1024, which the test and exit windows outgrow at this density:
every window's title bar and close box still lie on the screen.

The tests are one scenario, in order: each step is a fixture of the module, going on from the
window the step before left up; a test run alone plays the steps up to its own."""
import os
import subprocess
from types import SimpleNamespace

import pytest

from game import APP_TITLE, BLACK, RESULT_TITLE, SHADOW_GREY, WHITE
from session import must, succeeds, wait_for, wait_for_change, wait_until

WINDOW_MANAGERS = ["none", "openbox", "xfwm4", "mutter"]
SCALE = 2
PICTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "assets",
                        "pictures")
RECORD_TITLE = "Your Record - {}"
# How far inside a panel's top-left corner its own surface is read, clear of its controls.
CORNER_INSET = 2


def SCREEN_SIZE(window_manager):
    """Room for every window at this density without a window manager; under one, the screen
    most desktops have, which some windows outgrow."""
    return (2560, 2048) if window_manager == "none" else (1280, 1024)


def scaled_size(table):
    return SCALE * table.client_width, SCALE * table.client_height


def title_bar_on_screen(desktop, wid):
    """The frame's top edge, and the square as high as the title bar at its right end where the
    desktops' window managers put the close box, lie on the screen."""
    x, y, width, _ = desktop.frame_geometry(wid)
    top = desktop.frame_extents(wid)[2]
    return top > 0 and y >= 0 and y + top <= desktop.height and x + width <= desktop.width and \
        x + width - top >= 0


def close_box_fault(desktop, wid, name):
    """Under an X11 window manager, None once the window's title bar and close box are on the
    screen, else where they are; None without one."""
    if not desktop.x11_window_manager or wait_until(lambda: title_bar_on_screen(desktop, wid)):
        return None
    return f"{name}: its title bar and close box are on the screen\n" \
        f"  its frame is at {tuple(desktop.frame_geometry(wid))} (x y width height), its edges " \
        f"{desktop.frame_extents(wid)} (left right top bottom), on a " \
        f"{desktop.width}x{desktop.height} screen"


def all_on_screen(desktop, wid):
    x, y, width, height = desktop.frame_geometry(wid)
    return x >= 0 and y >= 0 and x + width <= desktop.width and y + height <= desktop.height


def difference(first, second):
    """ImageMagick's root mean square difference of two pictures, normalised: "0" when equal."""
    report = subprocess.run(["compare", "-metric", "RMSE", first, second, "null:"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True).stderr
    return report.rsplit("(", 1)[-1].rstrip(")\n")


def click_scaled(game, wid, table, name):
    game.click_in(wid, *table.box(name).scaled(SCALE).centre)


@pytest.fixture(scope="module")
def main_after_question(game, desktop):
    """The update question comes before the main window, with no window to be centred over."""
    game.store_date(-40)
    game.start(env={"QT_SCALE_FACTOR": str(SCALE)})
    question = desktop.wait_window(APP_TITLE)
    seen = SimpleNamespace(question=close_box_fault(desktop, question, "the update question"),
                           question_icon=desktop.window_icon(question))
    desktop.keys_to(question, "Escape")
    main = game.await_main()
    seen.main = close_box_fault(desktop, main, "the main window")
    seen.game_icon = desktop.window_icon(main)
    return seen


def test_the_update_question_and_the_main_window(main_after_question):
    seen = main_after_question
    assert seen.question is None, seen.question
    assert seen.main is None, seen.main
    assert seen.game_icon and seen.question_icon == seen.game_icon, \
        "the update question carries the main window's icon"


@pytest.fixture(scope="module")
def about_and_record(game, desktop, main_after_question):
    game.menu_pick(game.main, "h", "a")
    about = desktop.other_window(game.title, game.main)
    seen = SimpleNamespace(about=close_box_fault(desktop, about, "About"))
    desktop.keys_to(about, "Escape")
    must(desktop.wait_count(game.title, 1), "About to close")
    game.menu_pick(game.main, "f", "r")
    record_window = desktop.wait_window(RECORD_TITLE.format(game.title))
    seen.record = close_box_fault(desktop, record_window, "the record window")
    desktop.keys_to(record_window, "Escape")
    must(desktop.wait_count(RECORD_TITLE.format(game.title), 0), "the record window to close")
    return seen


def test_about_and_the_record_window(about_and_record):
    assert about_and_record.about is None, about_and_record.about
    assert about_and_record.record is None, about_and_record.record


def test_the_main_window_at_twice_the_size(game, desktop, tables, about_and_record):
    main = game.main
    width = desktop.geometry(main).width
    client_width, client_height = scaled_size(tables.main)
    assert width == client_width and 30 <= game.menu <= 60, \
        f"main window is {client_width} px wide with an {client_height} px client area"
    x, y = tables.main.box("fraMain").scaled(SCALE).inside(CORNER_INSET, CORNER_INSET)
    peach = tables.main.fill("fraMain")
    assert wait_for(lambda: desktop.window_pixel(main, x, game.menu + y), peach) == peach, \
        "play area is peach"

    # The classic edges of cmdPickCards are whole pixel pairs: crisp.
    def edges(*points):
        return [desktop.window_pixel(main, x, game.menu + y) for x, y in points]

    left, top, width, height = tables.main.box("cmdPickCards").scaled(SCALE)
    face = tables.main.fill("cmdPickCards")
    light = [WHITE, WHITE, face]
    assert wait_for(lambda: edges(*((left + i, top + i) for i in range(3))), light) == light, \
        "cmdPickCards has a two-pixel light edge, then its face"
    right, bottom = left + width - 1, top + height - 1
    dark = [BLACK, BLACK, SHADOW_GREY, SHADOW_GREY, face]
    assert wait_for(lambda: edges(*((right - i, bottom - i) for i in range(5))), dark) == dark, \
        "and two-pixel dark and shadow edges, then its face"


@pytest.fixture(scope="module")
def colour_test(game, desktop, home, tables, about_and_record):
    """The colour test opened: its window, and the crystal ball on the screen against its
    double-size render and against the normal one blown up."""
    click_scaled(game, game.main, tables.main, "cmdPickCards")
    test_window = game.test_window = desktop.other_window(game.title, game.main)
    must(desktop.wait_count(game.title, 1), "the main window to go")
    _, _, width, height = desktop.geometry(test_window)
    seen = SimpleNamespace(client=(width, height - game.menu),
                           close_box=close_box_fault(desktop, test_window,
                                                     "the colour test's window"))
    ball = os.path.join(home.root, "ball.ppm")
    blown_up = os.path.join(home.root, "blown-up.png")
    subprocess.run(["convert", os.path.join(PICTURES, "crystalball.jpg"), "-scale", "200%",
                    blown_up], check=True)
    left, top, width, height = tables.test.box("picDeckOfCards").scaled(SCALE)

    def difference_on_screen(picture):
        desktop.image(test_window, left, game.menu + top, width, height).save(ball)
        return difference(ball, picture)

    seen.sharp = wait_for(lambda: difference_on_screen(os.path.join(PICTURES,
                                                                    "crystalball@2x.jpg")), "0")
    seen.blown_up = difference(ball, blown_up)
    return seen


def test_the_colour_test_window_and_its_sharp_pictures(tables, colour_test):
    client = scaled_size(tables.test)
    assert colour_test.client == client, \
        "test window is {} px wide with a {} px client area".format(*client)
    assert colour_test.close_box is None, colour_test.close_box
    # The crystal ball on the screen is its double-size render, pixel for pixel, not the
    # normal one blown up.
    assert colour_test.sharp == "0", "the crystal ball is drawn from its sharp render"
    assert colour_test.blown_up != "0", "this check tells a blown-up picture apart"


@pytest.fixture(scope="module")
def result_window(game, desktop, tables, colour_test):
    click_scaled(game, game.test_window, tables.test, "cmdBlackCard")
    result = wait_until(lambda: desktop.window(RESULT_TITLE))
    seen = SimpleNamespace(came=bool(result))
    if result:
        _, _, width, height = desktop.geometry(result)
        seen.size, seen.on_screen = (width, height), all_on_screen(desktop, result)
    seen.closed = succeeds(lambda: must(game.close_result(), "the result window to close"))
    return seen


def test_the_result_window(tables, result_window):
    assert result_window.came, "the result window comes after the pause"
    size = scaled_size(tables.result)
    assert result_window.size == size, "the result window is {} x {}".format(*size)
    assert result_window.on_screen, "the result window, which has no frame, is all on the screen"
    assert result_window.closed, "Enter closes it"


@pytest.fixture(scope="module")
def eight_card_test(game, desktop, tables, result_window):
    click_scaled(game, game.test_window, tables.test, "cmdBack")
    game.main = desktop.other_window(game.title, game.test_window)
    must(desktop.wait_count(game.title, 1), "the test window to go")
    click_scaled(game, game.main, tables.main, "cmdRightCard")
    game.test_window = desktop.other_window(game.title, game.main)
    must(desktop.wait_count(game.title, 1), "the main window to go")
    return close_box_fault(desktop, game.test_window, "the eight-card test's window")


def test_the_eight_card_test_window(eight_card_test):
    assert eight_card_test is None, eight_card_test


@pytest.fixture(scope="module")
def exit_window_and_message_box(game, desktop, tables, eight_card_test):
    desktop.keys_to(game.test_window, "Escape")
    exit_window = desktop.other_window(game.title, game.test_window)
    _, _, width, height = desktop.geometry(exit_window)
    seen = SimpleNamespace(size=(width, height),
                           close_box=close_box_fault(desktop, exit_window, "the exit window"))
    # A space typed into txtEmail brings a message box over the exit window.
    email = tables.exit.box("txtEmail").scaled(SCALE)
    unfocused = desktop.area_signature(exit_window, *email)
    desktop.focus_window(exit_window)
    desktop.click_at(exit_window, *email.centre)
    # Typed once the box shows its text cursor: a space before would press the focused button.
    must(wait_for_change(lambda: desktop.area_signature(exit_window, *email), unfocused)
         != unfocused, "txtEmail to show its text cursor")
    desktop.type_text(" ", delay=0.04)
    message_box = desktop.wait_window(APP_TITLE)
    seen.message_box = close_box_fault(desktop, message_box,
                                       "the message box over the exit window")
    seen.message_box_icon = desktop.window_icon(message_box)
    desktop.keys_to(message_box, "Return")
    must(desktop.wait_count(APP_TITLE, 0), "the message box to close")
    return seen


def test_the_exit_window_and_its_message_box(tables, main_after_question,
                                             exit_window_and_message_box):
    seen = exit_window_and_message_box
    size = scaled_size(tables.exit)
    assert seen.size == size, "the exit window is {} x {}".format(*size)
    assert seen.close_box is None, seen.close_box
    assert seen.message_box is None, seen.message_box
    assert seen.message_box_icon == main_after_question.game_icon, \
        "the message box carries the game's icon"


@pytest.fixture(scope="module")
def second_copy(game, desktop, exit_window_and_message_box):
    """A second copy of the program only says that one runs already."""
    second = game.start(env={"QT_SCALE_FACTOR": str(SCALE)})
    notice = desktop.wait_window(APP_TITLE)
    seen = SimpleNamespace(
        close_box=close_box_fault(desktop, notice, "the notice of a second copy"),
        icon=desktop.window_icon(notice))
    desktop.keys_to(notice, "Return")
    must(second.wait_exit(), "the second copy to end")
    return seen


def test_the_notice_of_a_second_copy(main_after_question, second_copy):
    assert second_copy.close_box is None, second_copy.close_box
    assert second_copy.icon == main_after_question.game_icon, "the notice carries the game's icon"
