# SPDX-License-Identifier: MIT
"""An installed copy of the program (given with --program) starts, shows its main window with
its pictures and faces, and ends through the exit window. tests/package/check-package.sh runs it
on the unpacked Debian package."""
from play_checks import face_colour
from session import wait_for


def test_starts_shows_its_main_window_and_ends_through_the_exit_window(game, desktop, tables):
    run = game.start()
    main = game.await_main()
    # The menu bar is what the window holds above its client area.
    assert desktop.geometry(main).width == tables.main.client_width and \
        15 <= game.menu <= 30, \
        f"the main window is {tables.main.client_width} px wide with a " \
        f"{tables.main.client_height} px client area"
    face = tables.main.fill("cmdPickCards")
    assert wait_for(lambda: face_colour(desktop, main, tables.main.box("cmdPickCards"),
                                        game.menu), face) == face, \
        "the colour test's face is drawn"
    game.menu_pick(main, "f", "x")
    exit_window = desktop.other_window(game.title, main)
    game.given_focus(exit_window)
    desktop.key("Return")
    assert run.wait_exit(), "it ends through the exit window"
