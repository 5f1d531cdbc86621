#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Starts the real program under a private Xvfb with openbox, plays to three views and writes
them as PNG files: the main window, the eight-card test after a guess with its verdict, and the
score view with what chance alone gives. The software centres' metadata and the README show
these. Built on the real-window scenarios' own stage and steps (tests/e2e).

Usage: scripts/screenshots.py [PROGRAM [OUT-DIR]]   (defaults: build/src/quorvex, docs/screenshots)
"""
import os
import shutil
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree (set before our imports)
TOP = os.path.realpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.join(TOP, "tests", "e2e"))

from game import RESULT_TITLE, Game  # noqa: E402
from session import Processes, become_subreaper, must, stop_on_terminate, wait_until  # noqa: E402
from stage import Home, desktop_environment, start_desktop, start_display  # noqa: E402

SCREEN_SIZE = (1024, 768)
WINDOW_MANAGER = "openbox"
LANGUAGE = "en_US.UTF-8"
# The welcome line crosses its strip in about 20 s: a whole crossing and some.
CROSSING = 60


def view(desktop, wid, path):
    """What the program draws: its window, and whatever of its own lies over it (the frames
    openbox draws differ from desktop to desktop)."""
    desktop.screen_image(*desktop.geometry(wid)).save(path)
    print(path)


def welcome_line_centred(game, desktop):
    """Whether the moving welcome line stands about in the middle of its black strip (Label1,
    where the play area shows it)."""
    left, top, width, height = game.tables.main.visible_box("Label1")
    text = desktop.image(game.main, left, game.menu + top, width, height).trim()
    return text is not None and text.width > 200 and abs(text.x + text.width / 2 - width / 2) < 30


def tooltip_shows(game, desktop):
    return desktop.program_windows(game.last.pid) >= 2


def shoot(game, desktop, out):
    game.start()
    main = game.await_main()
    game.given_focus(main)
    must(wait_until(lambda: welcome_line_centred(game, desktop), limit=CROSSING),
         "the welcome line in the middle of its strip")
    view(desktop, main, os.path.join(out, "main-window.png"))

    test_window = game.start_test("cmdRightCard")
    game.click_test("picCard0")
    desktop.wait_window(RESULT_TITLE)
    view(desktop, test_window, os.path.join(out, "eight-card-test-verdict.png"))
    must(game.close_result(), "the result window to close")
    main = game.go_back()

    game.click_main("cmdScore")
    # Over the score text, its tooltip tells what chance alone gives. It is wider than the
    # window, which the view is cropped to: pointed at near the text's left edge, it starts
    # inside.
    left, top, _, height = game.tables.main.box("txtScore")
    window = desktop.geometry(main)
    desktop.move_pointer(window.x + left + 8, window.y + game.menu + top + height // 2)
    must(wait_until(lambda: tooltip_shows(game, desktop)), "the score text's tooltip")
    view(desktop, main, os.path.join(out, "score-view-chance.png"))


def show_log(path):
    """The program's own output, on stderr."""
    if os.path.exists(path):
        with open(path, errors="replace") as log:
            sys.stderr.write(log.read())


def main(argv):
    if len(argv) > 3 or any(arg.startswith("-") for arg in argv[1:]):
        sys.exit(__doc__.split("\n\n")[-1].strip())
    program = os.path.realpath(argv[1] if len(argv) > 1 else
                               os.path.join(TOP, "build", "src", "quorvex"))
    out = os.path.realpath(argv[2] if len(argv) > 2 else os.path.join(TOP, "docs", "screenshots"))
    os.makedirs(out, exist_ok=True)
    stop_on_terminate()
    become_subreaper()
    home, processes = Home(), Processes()
    try:
        display = start_display(processes, home, WINDOW_MANAGER, SCREEN_SIZE)
        env = desktop_environment(home, display)
        desktop = start_desktop(processes, env, home, display, WINDOW_MANAGER)
        game = Game(program, dict(env, LANG=LANGUAGE, LC_ALL=LANGUAGE), home, desktop,
                    Processes(), settings_tool=None)
        try:
            shoot(game, desktop, out)
        finally:
            reports = game.end()
            desktop.close()
    finally:
        processes.end_all()
        show_log(os.path.join(home.root, "program.log"))
        shutil.rmtree(home.root, ignore_errors=True)
    if reports:
        sys.exit("the program reported a memory or undefined-behaviour error:\n" +
                 "".join(reports))


if __name__ == "__main__":
    main(sys.argv)
