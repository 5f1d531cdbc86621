# SPDX-License-Identifier: MIT
"""An installed copy of the program (given with --program) starts, shows its main window with
its pictures and faces, and ends through the exit window. tests/package/check-package.sh runs it
on the unpacked Debian package."""
from game import COLOR_TEST_FACE
from places import centre
from session import wait_for

MAIN_WIDTH = 608


def test_starts_shows_its_main_window_and_ends_through_the_exit_window(game, desktop):
    run = game.start()
    main = game.await_main()
    # The menu bar is what the window holds above its 437 px client area.
    assert desktop.geometry(main).width == MAIN_WIDTH and 15 <= game.menu <= 30, \
        "the main window is 608 px wide with a 437 px client area"
    x, y = centre("cmdPickCards")
    assert wait_for(lambda: desktop.window_pixel(main, x, game.menu + y - 30),
                    COLOR_TEST_FACE) == COLOR_TEST_FACE, "the colour test's face is drawn"
    game.menu_pick(main, "f", "x")
    exit_window = desktop.other_window(game.title, main)
    game.given_focus(exit_window)
    desktop.key("Return")
    assert run.wait_exit(), "it ends through the exit window"
