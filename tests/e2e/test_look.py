# SPDX-License-Identifier: MIT
"""The look and the input rules of the window tables: button faces in exactly their colours,
the colour game's plain faces, a verdict that only TRY AGAIN ends, close requests and menu
keys during the pause, and the exit window's focus order."""
from types import SimpleNamespace

import pytest

from desktop import GONE
from game import (BLACK, BUTTON_GREY, CARD_TEST_FACE, COLOR_TEST_FACE, RESULT_TITLE,
                  SIGNAL_RED, VERDICT_PEACH, WHITE)
from places import box, centre
from play_checks import (assert_placement, no_verdict_left, press_button, release_button,
                         title_bar_shown)
from session import must, wait_for, wait_until

WINDOW_MANAGERS = ["none", "openbox", "xfwm4", "mutter"]


@pytest.fixture(scope="module")
def seen(game):
    """The verdict up now: its window, and TRY AGAIN as it looked raised."""
    return SimpleNamespace(result=None, raised=None)


@pytest.fixture(scope="module")
def main(game):
    game.start()
    return game.await_main()


@pytest.fixture(scope="module")
def colour_test(game, main):
    return game.start_test(centre("cmdPickCards"))


@pytest.fixture(scope="module")
def exit_window(game, desktop):
    """The exit window at its first showing in a new run."""
    for run in game.runs:
        run.stop()
    game.start()
    main = game.await_main()
    game.click_in(main, *centre("main.cmdExit"))
    window = desktop.other_window(game.title, main)
    must(desktop.wait_count(game.title, 1), "the main window to go")
    return window


def needs_window_manager(desktop):
    if not desktop.x11_window_manager:
        pytest.skip("checked under a window manager only")


def face_colour(desktop, wid, name, menu=0):
    """The commonest colour of a band just inside a button's top edge, above its caption."""
    left, top, width, _ = box(name)
    return desktop.area_colours(wid, left + 4, menu + top + 2, width - 8, 3)[0]


def assert_face(desktop, description, colour, wid, name, menu=0):
    assert wait_for(lambda: face_colour(desktop, wid, name, menu), colour) == colour, \
        f"{description} face is {colour}"


def has_colour(desktop, colour, wid, x, y, width, height):
    return colour in desktop.area_colours(wid, x, y, width, height)


def caption_fault(desktop, wid, left, top, width, caption_colour):
    """What is wrong with a framed panel's caption, None when nothing is: the caption sits on
    the panel's top line, the grey frame line running through the caption's band (the caption's
    colour above and below it), broken behind the caption."""
    line = next((row for row in range(21)
                 if desktop.window_pixel(wid, left + 2, top + row) == BUTTON_GREY), None)
    if line is None or line < 3:
        return f"the frame line is at row {line} of the panel, not 3 to 20"
    if desktop.window_pixel(wid, left + width - 4, top + line) != BUTTON_GREY:
        return "the frame line stops short of the panel's right end"
    if has_colour(desktop, BUTTON_GREY, wid, left + 10, top + line, 30, 1):
        return "the frame line runs on behind the caption"
    if not has_colour(desktop, caption_colour, wid, left + 8, top, 30, line):
        return "no caption above the frame line"
    if not has_colour(desktop, caption_colour, wid, left + 8, top + line + 1, 30, 4):
        return "no caption below the frame line"
    return None


def assert_caption_on_line(desktop, panel, wid, left, top, width, caption_colour):
    fault = wait_for(lambda: caption_fault(desktop, wid, left, top, width, caption_colour), None)
    assert fault is None, f"{panel} caption sits on its frame line\n  {fault}"


def verdict_top_row(desktop):
    """The first row of the result window, below its frame, with any ink of the verdict on
    it."""
    result = desktop.wait_window(RESULT_TITLE)
    return next((row for row in range(1, 31)
                 if set(desktop.area_colours(result, 20, row, 270, 1)) - {VERDICT_PEACH}), None)


def verdict_at_top(desktop):
    row = verdict_top_row(desktop)
    return row is not None and row <= 3


def result_on_top(desktop):
    """The result window lies uncovered on top: its own peach shows between the verdict and
    TRY AGAIN (at 1080 down), where no verdict reaches."""
    result = desktop.wait_window(RESULT_TITLE)
    return wait_for(lambda: desktop.screen_pixel(result, 156, 62), VERDICT_PEACH) == VERDICT_PEACH


def only_the_test_window(game, desktop):
    """The test window is still the only window of the title: the exit window, which has the
    same title, has not taken its place."""
    return desktop.windows(game.title) == [game.test_window]


def click_close_box(desktop, wid):
    """The close box at the right end of the title bar, above the client area: as far in from
    the frame's right edge as from the title bar's top and bottom."""
    must(wait_until(lambda: title_bar_shown(desktop, wid)), "the title bar to show in its place")
    x, y, width, _ = desktop.geometry(wid)
    _, right, top, _ = desktop.frame_extents(wid)
    desktop.click_screen_at(x + width + right - top // 2, y - top // 2)


# --- Only TRY AGAIN ends a verdict ---
# The program takes its input in order: once the mouse held down on TRY AGAIN after an input
# sinks it, that input has been dealt with and the verdict stayed up. (A held key would repeat.)
def try_again_face(desktop, seen):
    """None once the result window has gone."""
    try:
        return desktop.area_signature(seen.result, *box("cmdTry"))
    except GONE:
        return None


def hold_try_again(desktop, seen, before):
    check = f"{before} leaves the result window up (TRY AGAIN then sinks under the mouse)"
    try:
        x, y, _, _ = desktop.geometry(seen.result)
    except GONE:
        raise AssertionError(f"{check}\n  the result window has gone") from None
    desktop.move_pointer(x + centre("cmdTry")[0], y + centre("cmdTry")[1])
    press_button(desktop)
    assert wait_until(lambda: try_again_face(desktop, seen) not in (seen.raised, None)
                      and desktop.window_count(RESULT_TITLE) == 1), check


def let_go_of_try_again(desktop):
    release_button(desktop)
    assert desktop.wait_count(RESULT_TITLE, 0), "TRY AGAIN (clicked) ends the verdict"


def await_verdict(game, desktop, seen):
    """A verdict up, TRY AGAIN as it looks raised."""
    game.click_in(game.test_window, *centre("cmdBlackCard"))
    seen.result = desktop.wait_window(RESULT_TITLE)
    must(result_on_top(desktop), "the result window to lie on top")
    seen.raised = try_again_face(desktop, seen)


# --- The main window and About ---
@pytest.mark.parametrize("name, colour", [
    ("cmdPickCards", COLOR_TEST_FACE),
    ("cmdRightCard", CARD_TEST_FACE),
    ("cmdScore", BUTTON_GREY),
    ("main.cmdExit", BUTTON_GREY),
])
def test_main_window_faces(game, desktop, main, name, colour):
    assert_face(desktop, f"main window {name.removeprefix('main.')}", colour, main, name,
                game.menu)


def test_the_score_views_caption_sits_on_its_frame_line(game, desktop, main):
    left, top, width, _ = box("fraScore")
    game.click_in(main, *centre("cmdScore"))
    try:
        assert_caption_on_line(desktop, "the score view's", main, left, game.menu + top, width,
                               BLACK)
    finally:
        game.click_in(main, *centre("cmdScore"))


def test_the_about_window(game, desktop, main):
    game.menu_pick(main, "h", "a")
    about = desktop.other_window(game.title, main)
    try:
        assert_placement(desktop, about, "the About window")
        desktop.assert_arrival(about, "the About window")
        assert_face(desktop, "About cmdOK", BUTTON_GREY, about, "cmdOK")
    finally:
        desktop.keys_to(about, "Escape")
        must(desktop.wait_count(game.title, 1), "the About window to close")


# --- The colour test ---
@pytest.mark.parametrize("name", ["cmdBack", "test.cmdExit"])
def test_test_window_faces(game, desktop, colour_test, name):
    assert_face(desktop, f"test window {name.removeprefix('test.')}", BUTTON_GREY, colour_test,
                name, game.menu)


@pytest.mark.parametrize("name, colour", [("cmdBlackCard", BLACK), ("cmdRedCard", SIGNAL_RED)])
def test_the_colour_games_faces_are_plain_to_their_corners(game, desktop, colour_test, name,
                                                           colour):
    left, top, width, height = box(name)
    corners = [(left, top), (left + width - 1, top), (left, top + height - 1),
               (left + width - 1, top + height - 1)]

    def corner_colours():
        return [desktop.window_pixel(colour_test, x, game.menu + y) for x, y in corners]

    assert wait_for(corner_colours, [colour] * 4) == [colour] * 4, \
        f"{name} is {colour} to its corners"


def test_esc_leaves_the_verdict_up(game, desktop, seen):
    with no_verdict_left(game):
        await_verdict(game, desktop, seen)
        assert_face(desktop, "result window cmdTry", BUTTON_GREY, seen.result, "cmdTry")
        assert wait_until(lambda: verdict_at_top(desktop)), \
            "the verdict starts at the top of its box"
        desktop.keys_to(seen.result, "Escape")
        hold_try_again(desktop, seen, "Esc")
        let_go_of_try_again(desktop)


def test_a_close_request_leaves_the_verdict_up(game, desktop, seen):
    """A close request goes through the window manager: once it has dealt with the keys, the
    request is on its way to the program, ahead of the mouse."""
    needs_window_manager(desktop)
    with no_verdict_left(game):
        await_verdict(game, desktop, seen)
        desktop.keys_to(seen.result, "alt+F4")
        desktop.wm_sync()
        hold_try_again(desktop, seen, "a close request")
        let_go_of_try_again(desktop)


def test_file_exit_in_the_pause_is_dropped(game, desktop):
    """During the pause the program takes no input."""
    with no_verdict_left(game):
        game.click_in(game.test_window, *centre("cmdBlackCard"))
        desktop.key("alt+f", "x", delay=0.06)
        assert wait_until(lambda: desktop.window(RESULT_TITLE)), \
            "after File > Exit in the pause the result window comes"
        assert result_on_top(desktop), "on top"
        assert only_the_test_window(game, desktop), "and the test window stays"


def test_alt_f4_in_the_pause_waits_like_any_other_input(game, desktop):
    """The window manager's close request waits like any other input."""
    needs_window_manager(desktop)
    with no_verdict_left(game):
        game.click_in(game.test_window, *centre("cmdBlackCard"))
        desktop.key("alt+F4")
        assert wait_until(lambda: desktop.window(RESULT_TITLE)), \
            "after Alt+F4 in the pause the result window comes"
        assert result_on_top(desktop), "uncovered, on top"
        assert only_the_test_window(game, desktop), "and the test window stays, with no exit window"


def test_the_test_windows_close_box_under_the_verdict(game, desktop, seen):
    """Through the window manager, while the verdict is up."""
    needs_window_manager(desktop)
    with no_verdict_left(game):
        await_verdict(game, desktop, seen)
        click_close_box(desktop, game.test_window)
        desktop.wm_sync()
        hold_try_again(desktop, seen, "the close box under the verdict")
        assert only_the_test_window(game, desktop), "and the test window"
        assert result_on_top(desktop), "the verdict still on top"
        let_go_of_try_again(desktop)
    game.click_in(game.test_window, *centre("cmdBlackCard"))
    assert wait_until(lambda: desktop.window(RESULT_TITLE)) and game.close_result(), \
        "the test window still plays"


# --- The card test ---
def test_card_test_window_face(game, desktop):
    game.go_back()
    game.start_test(centre("cmdRightCard"))
    assert_face(desktop, "test window cmdRefresh", BUTTON_GREY, game.test_window, "cmdRefresh",
                game.menu)


@pytest.mark.parametrize("card", [0, 5])
def test_a_card_has_a_white_face(game, desktop, card):
    """Most of a card is its face."""
    left, top, _, _ = box(f"picCard{card}")

    def card_face():
        return desktop.area_colours(game.test_window, left, game.menu + top, 71, 96)[0]

    assert wait_for(card_face, WHITE) == WHITE, f"card {card + 1} of the eight has a white face"


def test_closing_the_test_window_after_a_guess_brings_the_exit_window(game, desktop):
    if desktop.x11_window_manager:
        click_close_box(desktop, game.test_window)
    else:
        desktop.keys_to(game.test_window, "Escape")
    desktop.other_window(game.title, game.test_window)
    assert desktop.wait_count(game.title, 1), \
        "closing the test window after a guess brings the exit window"


# --- The exit window, from its first showing in a new run ---
@pytest.mark.parametrize("frame", ["Frame6", "exit.Frame2"])
def test_an_exit_window_caption_sits_on_its_frame_line(desktop, exit_window, frame):
    left, top, width, _ = box(frame)
    assert_caption_on_line(desktop, f"{frame.removeprefix('exit.')}'s", exit_window, left, top,
                           width, WHITE)


def test_the_exit_windows_focus_order(desktop, home, exit_window):
    """E&xit, the link check box, the icon picture, then txtName."""

    def name_box():
        return desktop.area_signature(exit_window, *box("txtName"))

    def icon_mark():
        """The corner dot of the focus mark on picExitPromoIcon (at 360, 120), and the pixel
        after it."""
        return desktop.window_pixel(exit_window, 28, 12), desktop.window_pixel(exit_window, 29, 12)

    desktop.keys_to(exit_window, "Tab", "space")
    assert home.wait_opened(1), "Tab then Space: the check box has the focus and opens its page"
    before = name_box()
    desktop.keys_to(exit_window, "Tab", "space")
    assert wait_for(icon_mark, (BLACK, WHITE)) == (BLACK, WHITE), \
        "Tab: the icon picture shows the focus mark"
    desktop.keys_to(exit_window, "Tab")
    assert wait_until(lambda: icon_mark() != (BLACK, WHITE)), "Tab: the icon's mark is gone"
    assert wait_until(lambda: name_box() != before), \
        "and txtName has the focus (its placeholder clears)"
    # That Tab came after the Space on the icon, which has been dealt with by now.
    assert len(home.opened()) == 1, "Space on the icon opened nothing"
