# SPDX-License-Identifier: MIT
"""The look and the input rules of the window tables: button faces in exactly their colours,
the colour game's plain faces, a verdict that only TRY AGAIN ends, close requests and menu
keys during the pause, and the exit window's focus order. Each step is a fixture of the module,
taken by the steps after it: a test run alone plays the steps up to its own."""
from types import SimpleNamespace

import pytest

from desktop import GONE
from game import BLACK, RESULT_TITLE, SHADOW_GREY, WHITE
from play_checks import (face_colour, no_verdict_left, placement_fault, press_button,
                         release_button, title_bar_shown)
from session import must, wait_for, wait_until

WINDOW_MANAGERS = ["none", "openbox", "xfwm4", "mutter"]


@pytest.fixture(scope="module")
def main(game):
    game.start()
    return game.await_main()


def needs_window_manager(desktop):
    if not desktop.x11_window_manager:
        pytest.skip("checked under a window manager only")


def assert_face(desktop, description, colour, wid, box, menu=0):
    assert wait_for(lambda: face_colour(desktop, wid, box, menu), colour) == colour, \
        f"{description} face is {colour}"


def has_colour(desktop, colour, wid, x, y, width, height):
    return colour in desktop.area_colours(wid, x, y, width, height)


def caption_fault(desktop, wid, left, top, width, caption_colour):
    """What is wrong with a framed panel's caption, None when nothing is: the caption sits on
    the panel's top line, the grey frame line running through the caption's band (the caption's
    colour above and below it), broken behind the caption."""
    line = next((row for row in range(21)
                 if desktop.window_pixel(wid, left + 2, top + row) == SHADOW_GREY), None)
    if line is None or line < 3:
        return f"the frame line is at row {line} of the panel, not 3 to 20"
    if desktop.window_pixel(wid, left + width - 4, top + line) != SHADOW_GREY:
        return "the frame line stops short of the panel's right end"
    if has_colour(desktop, SHADOW_GREY, wid, left + 10, top + line, 30, 1):
        return "the frame line runs on behind the caption"
    if not has_colour(desktop, caption_colour, wid, left + 8, top, 30, line):
        return "no caption above the frame line"
    if not has_colour(desktop, caption_colour, wid, left + 8, top + line + 1, 30, 4):
        return "no caption below the frame line"
    return None


def wait_for_caption_fault(desktop, wid, box, caption_colour, menu=0):
    left, top, width, _ = box
    return wait_for(lambda: caption_fault(desktop, wid, left, menu + top, width, caption_colour),
                    None)


def verdict_top_row(game, desktop):
    """The first row of the verdict's box, below the result window's frame, with any ink of the
    verdict on it."""
    result = desktop.wait_window(RESULT_TITLE)
    left, top, width, height = game.tables.result.box("lblResult")
    paper = game.tables.result.fill("picResult")
    return next((row for row in range(top + 1, top + height)
                 if set(desktop.area_colours(result, left, row, width, 1)) - {paper}), None)


def verdict_at_top(game, desktop):
    row = verdict_top_row(game, desktop)
    return row is not None and row <= 3


def result_on_top(game, desktop):
    """The result window lies uncovered on top: its own peach shows between the verdict and
    TRY AGAIN, where no verdict reaches."""
    result = desktop.wait_window(RESULT_TITLE)
    table = game.tables.result
    verdict, button = table.box("lblResult"), table.box("cmdTry")
    x = button.centre[0]
    y = (verdict.top + verdict.height + button.top) // 2
    paper = table.fill("picResult")
    return wait_for(lambda: desktop.screen_pixel(result, x, y), paper) == paper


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
class Verdict:
    """A verdict brought up by a guess on the black face, and TRY AGAIN as it looks raised."""

    def __init__(self, game, desktop):
        self.game, self.desktop = game, desktop
        game.click_test("cmdBlackCard")
        self.result = desktop.wait_window(RESULT_TITLE)
        must(result_on_top(game, desktop), "the result window to lie on top")
        self.raised = self.try_again_face()

    def try_again_face(self):
        """None once the result window has gone."""
        try:
            return self.desktop.area_signature(self.result,
                                               *self.game.tables.result.box("cmdTry"))
        except GONE:
            return None

    def held_on_try_again(self):
        """Whether TRY AGAIN sinks under the mouse held down on it, the verdict still up."""
        try:
            x, y, _, _ = self.desktop.geometry(self.result)
        except GONE:
            return False
        centre_x, centre_y = self.game.tables.result.centre("cmdTry")
        self.desktop.move_pointer(x + centre_x, y + centre_y)
        press_button(self.desktop)
        return bool(wait_until(lambda: self.try_again_face() not in (self.raised, None)
                               and self.desktop.window_count(RESULT_TITLE) == 1))

    def let_go(self):
        """Whether TRY AGAIN, clicked, ends the verdict."""
        release_button(self.desktop)
        return self.desktop.wait_count(RESULT_TITLE, 0)


def assert_held_then_ended(seen, before):
    assert seen.held, f"{before} leaves the result window up (TRY AGAIN then sinks under the mouse)"
    assert seen.ended, "TRY AGAIN (clicked) ends the verdict"


# --- The main window and About ---
@pytest.mark.parametrize("name", ["cmdPickCards", "cmdRightCard", "cmdScore", "cmdExit"])
def test_main_window_faces(game, desktop, tables, main, name):
    assert_face(desktop, f"main window {name}", tables.main.fill(name), main,
                tables.main.box(name), game.menu)


@pytest.fixture(scope="module")
def score_view_caption(game, desktop, tables, main):
    """What is wrong with the score view's caption, opened and closed again; None when
    nothing is."""
    game.click_main("cmdScore")
    try:
        return wait_for_caption_fault(desktop, main, tables.main.box("fraScore"),
                                      tables.main.ink("fraScore") or BLACK, game.menu)
    finally:
        game.click_main("cmdScore")


def test_the_score_views_caption_sits_on_its_frame_line(score_view_caption):
    assert score_view_caption is None, \
        f"the score view's caption sits on its frame line\n  {score_view_caption}"


@pytest.fixture(scope="module")
def about(game, desktop, tables, main):
    """About, opened from the Help menu and closed with Esc: what it showed."""
    game.menu_pick(main, "h", "a")
    window = desktop.other_window(game.title, main)
    try:
        grey = tables.about.fill("cmdOK")
        return SimpleNamespace(
            placement=placement_fault(desktop, window, "the About window"),
            arrival=desktop.arrival_fault(window, "the About window"),
            face=wait_for(lambda: face_colour(desktop, window, tables.about.box("cmdOK")),
                          grey), grey=grey)
    finally:
        desktop.keys_to(window, "Escape")
        must(desktop.wait_count(game.title, 1), "the About window to close")


def test_the_about_window(about):
    assert about.placement is None, about.placement
    assert about.arrival is None, about.arrival
    assert about.face == about.grey, f"About cmdOK face is {about.grey}"


# --- The colour test ---
@pytest.fixture(scope="module")
def colour_test(game, main):
    return game.start_test("cmdPickCards")


@pytest.mark.parametrize("name", ["cmdBack", "cmdExit"])
def test_test_window_faces(game, desktop, tables, colour_test, name):
    assert_face(desktop, f"test window {name}", tables.test.fill(name), colour_test,
                tables.test.box(name), game.menu)


@pytest.mark.parametrize("name", ["cmdBlackCard", "cmdRedCard"])
def test_the_colour_games_faces_are_plain_to_their_corners(game, desktop, tables, colour_test,
                                                           name):
    left, top, width, height = tables.test.box(name)
    colour = tables.test.fill(name)
    corners = [(left, top), (left + width - 1, top), (left, top + height - 1),
               (left + width - 1, top + height - 1)]

    def corner_colours():
        return [desktop.window_pixel(colour_test, x, game.menu + y) for x, y in corners]

    assert wait_for(corner_colours, [colour] * 4) == [colour] * 4, \
        f"{name} is {colour} to its corners"


@pytest.fixture(scope="module")
def esc_under_the_verdict(game, desktop, tables, colour_test):
    with no_verdict_left(game):
        verdict = Verdict(game, desktop)
        grey = tables.result.fill("cmdTry")
        seen = SimpleNamespace(grey=grey, face=wait_for(
            lambda: face_colour(desktop, verdict.result, tables.result.box("cmdTry")), grey))
        seen.at_top = wait_until(lambda: verdict_at_top(game, desktop))
        desktop.keys_to(verdict.result, "Escape")
        seen.held = verdict.held_on_try_again()
        seen.ended = verdict.let_go()
        return seen


def test_esc_leaves_the_verdict_up(esc_under_the_verdict):
    seen = esc_under_the_verdict
    assert seen.face == seen.grey, f"result window cmdTry face is {seen.grey}"
    assert seen.at_top, "the verdict starts at the top of its box"
    assert_held_then_ended(seen, "Esc")


@pytest.fixture(scope="module")
def close_request_under_the_verdict(game, desktop, esc_under_the_verdict):
    """A close request goes through the window manager: once it has dealt with the keys, the
    request is on its way to the program, ahead of the mouse. None without a window manager."""
    if not desktop.x11_window_manager:
        return None
    with no_verdict_left(game):
        verdict = Verdict(game, desktop)
        desktop.keys_to(verdict.result, "alt+F4")
        desktop.wm_sync()
        held = verdict.held_on_try_again()
        return SimpleNamespace(held=held, ended=verdict.let_go())


def test_a_close_request_leaves_the_verdict_up(desktop, close_request_under_the_verdict):
    needs_window_manager(desktop)
    assert_held_then_ended(close_request_under_the_verdict, "a close request")


@pytest.fixture(scope="module")
def file_exit_in_the_pause(game, desktop, close_request_under_the_verdict):
    """During the pause the program takes no input."""
    with no_verdict_left(game):
        game.click_test("cmdBlackCard")
        desktop.key("alt+f", "x", delay=0.06)
        return SimpleNamespace(result=wait_until(lambda: desktop.window(RESULT_TITLE)),
                               on_top=result_on_top(game, desktop),
                               test_window_stays=only_the_test_window(game, desktop))


def test_file_exit_in_the_pause_is_dropped(file_exit_in_the_pause):
    assert file_exit_in_the_pause.result, "after File > Exit in the pause the result window comes"
    assert file_exit_in_the_pause.on_top, "on top"
    assert file_exit_in_the_pause.test_window_stays, "and the test window stays"


@pytest.fixture(scope="module")
def alt_f4_in_the_pause(game, desktop, file_exit_in_the_pause):
    """The window manager's close request waits like any other input. None without a window
    manager."""
    if not desktop.x11_window_manager:
        return None
    with no_verdict_left(game):
        game.click_test("cmdBlackCard")
        desktop.key("alt+F4")
        return SimpleNamespace(result=wait_until(lambda: desktop.window(RESULT_TITLE)),
                               on_top=result_on_top(game, desktop),
                               test_window_stays=only_the_test_window(game, desktop))


def test_alt_f4_in_the_pause_waits_like_any_other_input(desktop, alt_f4_in_the_pause):
    needs_window_manager(desktop)
    assert alt_f4_in_the_pause.result, "after Alt+F4 in the pause the result window comes"
    assert alt_f4_in_the_pause.on_top, "uncovered, on top"
    assert alt_f4_in_the_pause.test_window_stays, \
        "and the test window stays, with no exit window"


@pytest.fixture(scope="module")
def close_box_under_the_verdict(game, desktop, alt_f4_in_the_pause):
    """Through the window manager, while the verdict is up; then a guess. None without a window
    manager."""
    if not desktop.x11_window_manager:
        return None
    with no_verdict_left(game):
        verdict = Verdict(game, desktop)
        click_close_box(desktop, game.test_window)
        desktop.wm_sync()
        seen = SimpleNamespace(held=verdict.held_on_try_again(),
                               test_window_stays=only_the_test_window(game, desktop),
                               on_top=result_on_top(game, desktop))
        seen.ended = verdict.let_go()
    game.click_test("cmdBlackCard")
    seen.still_plays = bool(wait_until(lambda: desktop.window(RESULT_TITLE))) and \
        game.close_result()
    return seen


def test_the_test_windows_close_box_under_the_verdict(desktop, close_box_under_the_verdict):
    needs_window_manager(desktop)
    seen = close_box_under_the_verdict
    assert seen.held, "the close box under the verdict leaves the result window up (TRY AGAIN " \
        "then sinks under the mouse)"
    assert seen.test_window_stays, "and the test window"
    assert seen.on_top, "the verdict still on top"
    assert seen.ended, "TRY AGAIN (clicked) ends the verdict"
    assert seen.still_plays, "the test window still plays"


# --- The card test, after the colour test's guesses ---
@pytest.fixture(scope="module")
def card_test(game, close_box_under_the_verdict):
    game.go_back()
    return game.start_test("cmdRightCard")


def test_card_test_window_face(game, desktop, tables, card_test):
    assert_face(desktop, "test window cmdRefresh", tables.test.fill("cmdRefresh"), card_test,
                tables.test.box("cmdRefresh"), game.menu)


@pytest.mark.parametrize("card", [0, 5])
def test_a_card_has_a_white_face(game, desktop, tables, card_test, card):
    """Most of a card is its face."""
    left, top, width, height = tables.test.box(f"picCard{card}")

    def card_face():
        return desktop.area_colours(card_test, left, game.menu + top, width, height)[0]

    assert wait_for(card_face, WHITE) == WHITE, f"card {card + 1} of the eight has a white face"


@pytest.fixture(scope="module")
def closed_after_the_guesses(game, desktop, card_test):
    """Whether closing the test window (its close box, or Esc without a window manager) brings
    the exit window."""
    if desktop.x11_window_manager:
        click_close_box(desktop, card_test)
    else:
        desktop.keys_to(card_test, "Escape")
    desktop.other_window(game.title, card_test)
    return desktop.wait_count(game.title, 1)


def test_closing_the_test_window_after_a_guess_brings_the_exit_window(closed_after_the_guesses):
    assert closed_after_the_guesses, \
        "closing the test window after a guess brings the exit window"


# --- The exit window, from its first showing in a new run ---
@pytest.fixture(scope="module")
def exit_window(game, desktop):
    """The exit window at its first showing in a new run."""
    for run in game.runs:
        run.stop()
    game.start()
    main = game.await_main()
    game.click_main("cmdExit")
    window = desktop.other_window(game.title, main)
    must(desktop.wait_count(game.title, 1), "the main window to go")
    return window


@pytest.mark.parametrize("frame", ["Frame6", "Frame2"])
def test_an_exit_window_caption_sits_on_its_frame_line(desktop, tables, exit_window, frame):
    fault = wait_for_caption_fault(desktop, exit_window, tables.exit.box(frame),
                                   tables.exit.ink(frame))
    assert fault is None, f"{frame}'s caption sits on its frame line\n  {fault}"


@pytest.fixture(scope="module")
def focus_order(desktop, home, tables, exit_window):
    """E&xit, the link check box, the icon picture, then txtName: Tab and Space on each."""
    inset = tables.focus_mark_inset
    mark_x, mark_y = tables.exit.box("picExitPromoIcon").inside(inset, inset)

    def name_box():
        return desktop.area_signature(exit_window, *tables.exit.box("txtName"))

    def icon_mark():
        """The corner dot of the focus mark on picExitPromoIcon, and the pixel after it."""
        return (desktop.window_pixel(exit_window, mark_x, mark_y),
                desktop.window_pixel(exit_window, mark_x + 1, mark_y))

    desktop.keys_to(exit_window, "Tab", "space")
    seen = SimpleNamespace(check_box=home.wait_opened(1))
    before = name_box()
    desktop.keys_to(exit_window, "Tab", "space")
    seen.icon_marked = wait_for(icon_mark, (BLACK, WHITE)) == (BLACK, WHITE)
    desktop.keys_to(exit_window, "Tab")
    seen.icon_unmarked = wait_until(lambda: icon_mark() != (BLACK, WHITE))
    seen.name_box = wait_until(lambda: name_box() != before)
    # That Tab came after the Space on the icon, which has been dealt with by now.
    seen.opened = len(home.opened())
    return seen


def test_the_exit_windows_focus_order(focus_order):
    assert focus_order.check_box, \
        "Tab then Space: the check box has the focus and opens its page"
    assert focus_order.icon_marked, "Tab: the icon picture shows the focus mark"
    assert focus_order.icon_unmarked, "Tab: the icon's mark is gone"
    assert focus_order.name_box, "and txtName has the focus (its placeholder clears)"
    assert focus_order.opened == 1, "Space on the icon opened nothing"
