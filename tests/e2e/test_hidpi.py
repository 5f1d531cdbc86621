# SPDX-License-Identifier: MIT
"""At twice the pixel density every window keeps its layout at twice the size. Under a window
manager the screen is 1280 x 1024, which the test and exit windows outgrow at this density:
every window's title bar and close box still lie on the screen.

The tests are one scenario, in order: each goes on from the window the one before left up."""
import os
import subprocess

import pytest

from game import APP_TITLE, BLACK, BUTTON_GREY, COLOR_TEST_FACE, PANEL_PEACH, RESULT_TITLE, WHITE
from places import box, centre
from session import must, succeeds, wait_for, wait_for_change, wait_until

WINDOW_MANAGERS = ["none", "openbox", "xfwm4", "mutter"]
SCALE = 2
PICTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "assets",
                        "pictures")
RECORD_TITLE = "Your Record - {}"


def SCREEN_SIZE(window_manager):
    """Room for every window at this density without a window manager; under one, the screen
    most desktops have, which some windows outgrow."""
    return (2560, 2048) if window_manager == "none" else (1280, 1024)


def scaled(pixels):
    """A point or box of the tables' layout at this density."""
    return tuple(SCALE * v for v in pixels)


@pytest.fixture(scope="module")
def seen():
    """What one test leaves for the next: the windows' icons."""
    return {}


def title_bar_on_screen(desktop, wid):
    """The frame's top edge, and the square as high as the title bar at its right end where the
    desktops' window managers put the close box, lie on the screen."""
    x, y, width, _ = desktop.frame_geometry(wid)
    top = desktop.frame_extents(wid)[2]
    return top > 0 and y >= 0 and y + top <= desktop.height and x + width <= desktop.width and \
        x + width - top >= 0


def assert_close_box(desktop, wid, name):
    """Under an X11 window manager, the window's title bar and close box are on the screen."""
    if not desktop.x11_window_manager:
        return
    assert wait_until(lambda: title_bar_on_screen(desktop, wid)), \
        f"{name}: its title bar and close box are on the screen\n" \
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


def test_the_update_question_and_the_main_window(game, desktop, seen):
    """The update question comes before the main window, with no window to be centred over."""
    game.store_date(-40)
    game.start(env={"QT_SCALE_FACTOR": str(SCALE)})
    question = desktop.wait_window(APP_TITLE)
    assert_close_box(desktop, question, "the update question")
    question_icon = desktop.window_icon(question)
    desktop.keys_to(question, "Escape")
    main = game.await_main()
    assert_close_box(desktop, main, "the main window")
    seen["game icon"] = desktop.window_icon(main)
    assert seen["game icon"] and question_icon == seen["game icon"], \
        "the update question carries the main window's icon"


def test_about_and_the_record_window(game, desktop):
    game.menu_pick(game.main, "h", "a")
    about = desktop.other_window(game.title, game.main)
    assert_close_box(desktop, about, "About")
    desktop.keys_to(about, "Escape")
    must(desktop.wait_count(game.title, 1), "About to close")
    game.menu_pick(game.main, "f", "r")
    record_window = desktop.wait_window(RECORD_TITLE.format(game.title))
    assert_close_box(desktop, record_window, "the record window")
    desktop.keys_to(record_window, "Escape")
    must(desktop.wait_count(RECORD_TITLE.format(game.title), 0), "the record window to close")


def test_the_main_window_at_twice_the_size(game, desktop):
    main = game.main
    width = desktop.geometry(main).width
    assert width == 1216 and 30 <= game.menu <= 60, \
        "main window is 1216 px wide with an 874 px client area"
    assert wait_for(lambda: desktop.window_pixel(main, 40, game.menu + 600), PANEL_PEACH) == \
        PANEL_PEACH, "play area is peach"

    # The classic edges of cmdPickCards (112, 400, 482 x 162 here) are whole pixel pairs: crisp.
    def edges(*points):
        return [desktop.window_pixel(main, x, game.menu + y) for x, y in points]

    light = [WHITE, WHITE, COLOR_TEST_FACE]
    assert wait_for(lambda: edges((112, 400), (113, 401), (114, 402)), light) == light, \
        "cmdPickCards has a two-pixel light edge, then its face"
    dark = [BLACK, BLACK, BUTTON_GREY, BUTTON_GREY, COLOR_TEST_FACE]
    assert wait_for(lambda: edges((593, 561), (592, 560), (591, 559), (590, 558), (589, 557)),
                    dark) == dark, "and two-pixel dark and shadow edges, then its face"


def test_the_colour_test_window_and_its_sharp_pictures(game, desktop, home):
    game.click_in(game.main, *scaled(centre("cmdPickCards")))
    test_window = game.test_window = desktop.other_window(game.title, game.main)
    must(desktop.wait_count(game.title, 1), "the main window to go")
    _, _, width, height = desktop.geometry(test_window)
    assert width == 1234 and height - game.menu == 994, \
        "test window is 1234 px wide with a 994 px client area"
    assert_close_box(desktop, test_window, "the colour test's window")

    # The crystal ball on the screen is its double-size render, pixel for pixel, not the
    # normal one blown up.
    ball = os.path.join(home.root, "ball.ppm")
    blown_up = os.path.join(home.root, "blown-up.png")
    subprocess.run(["convert", os.path.join(PICTURES, "crystalball.jpg"), "-scale", "200%",
                    blown_up], check=True)

    def difference_on_screen(picture):
        desktop.image(test_window, 976, game.menu + 160, 200, 268).save_ppm(ball)
        return difference(ball, picture)

    sharp = os.path.join(PICTURES, "crystalball@2x.jpg")
    assert wait_for(lambda: difference_on_screen(sharp), "0") == "0", \
        "the crystal ball is drawn from its sharp render"
    assert difference(ball, blown_up) != "0", "this check tells a blown-up picture apart"


def test_the_result_window(game, desktop):
    game.click_in(game.test_window, *scaled(centre("cmdBlackCard")))
    assert wait_until(lambda: desktop.window(RESULT_TITLE)), \
        "the result window comes after the pause"
    result = desktop.wait_window(RESULT_TITLE)
    _, _, width, height = desktop.geometry(result)
    assert (width, height) == (626, 226), "the result window is 626 x 226"
    assert all_on_screen(desktop, result), \
        "the result window, which has no frame, is all on the screen"
    assert succeeds(lambda: must(game.close_result(), "the result window to close")), \
        "Enter closes it"


def test_the_eight_card_test_window(game, desktop):
    game.click_in(game.test_window, *scaled(centre("cmdBack")))
    game.main = desktop.other_window(game.title, game.test_window)
    must(desktop.wait_count(game.title, 1), "the test window to go")
    game.click_in(game.main, *scaled(centre("cmdRightCard")))
    game.test_window = desktop.other_window(game.title, game.main)
    must(desktop.wait_count(game.title, 1), "the main window to go")
    assert_close_box(desktop, game.test_window, "the eight-card test's window")


def test_the_exit_window_and_its_message_box(game, desktop, seen):
    desktop.keys_to(game.test_window, "Escape")
    exit_window = desktop.other_window(game.title, game.test_window)
    _, _, width, height = desktop.geometry(exit_window)
    assert (width, height) == (1482, 630), "the exit window is 1482 x 630"
    assert_close_box(desktop, exit_window, "the exit window")

    # A space typed into txtEmail brings a message box over the exit window.
    email = scaled(box("txtEmail"))
    unfocused = desktop.area_signature(exit_window, *email)
    desktop.focus_window(exit_window)
    desktop.click_at(exit_window, email[0] + email[2] // 2, email[1] + email[3] // 2)
    # Typed once the box shows its text cursor: a space before would press the focused button.
    must(wait_for_change(lambda: desktop.area_signature(exit_window, *email), unfocused)
         != unfocused, "txtEmail to show its text cursor")
    desktop.type_text(" ", delay=0.04)
    message_box = desktop.wait_window(APP_TITLE)
    assert_close_box(desktop, message_box, "the message box over the exit window")
    assert desktop.window_icon(message_box) == seen["game icon"], \
        "the message box carries the game's icon"
    desktop.keys_to(message_box, "Return")
    must(desktop.wait_count(APP_TITLE, 0), "the message box to close")


def test_the_notice_of_a_second_copy(game, desktop, seen):
    """A second copy of the program only says that one runs already."""
    second = game.start(env={"QT_SCALE_FACTOR": str(SCALE)})
    notice = desktop.wait_window(APP_TITLE)
    assert_close_box(desktop, notice, "the notice of a second copy")
    assert desktop.window_icon(notice) == seen["game icon"], "the notice carries the game's icon"
    desktop.keys_to(notice, "Return")
    must(second.wait_exit(), "the second copy to end")
