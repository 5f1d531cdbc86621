# SPDX-License-Identifier: MIT
"""Under a Wayland compositor that offers XWayland (weston, headless): by default the program
runs through X11, where weston frames it with a close box only; chosen explicitly, it runs
natively on Wayland. (Weston's X window manager offers no "above" state, so Qt asks for none
there; the openbox scenarios check the exit window's.) Each run plays a guess, pressed through
the accessibility bus as a screen reader's user would: the headless compositor has no keyboard
or pointer to drive."""
import glob
import os
import shutil
import subprocess

import pytest

from session import must, succeeds, wait_until

WINDOW_MANAGERS = ["weston"]
ACCESSIBILITY_BUS = True
pytestmark = pytest.mark.usefixtures("runs_end_with_test")
COLOUR_TEST = "Pick The Right Color Card"
# _MOTIF_WM_HINTS decorations: border 0x2, resize handles 0x4, title 0x8, menu 0x10; minimise
# 0x20 and maximise 0x40 are the ones the window must not ask for.
TITLE_DECORATION, MINIMISE_DECORATION, MAXIMISE_DECORATION = 0x8, 0x20, 0x40


def uses_plugin(run, plugin):
    with open(f"/proc/{run.pid}/maps") as maps:
        return f"/platforms/{plugin}.so" in maps.read()


def screenshot(desktop, home, name):
    """The path of a screenshot of the whole output."""
    folder = os.path.join(home.root, name)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    subprocess.run(["weston-screenshooter"], cwd=folder, env=desktop.env, check=True,
                   stdout=subprocess.DEVNULL)
    shot = sorted(glob.glob(os.path.join(folder, "*.png")))[0]
    keep = os.environ.get("QUORVEX_KEEP_SCREENSHOTS")
    if keep:
        shutil.copy(shot, os.path.join(keep, f"{name}.png"))
    return shot


def colours_in(shot, x, y, width, height):
    """How many colours an area of a screenshot holds."""
    return int(subprocess.run(["convert", shot, "-crop", f"{width}x{height}+{x}+{y}", "+repage",
                               "-format", "%k", "info:"], check=True, stdout=subprocess.PIPE,
                              text=True).stdout)


def framed_with_close_box_only(desktop, home, main):
    """Weston's frame: the title bar just above the client area, its buttons at its right end:
    a close box, and nothing where minimise and maximise would be."""
    shot = screenshot(desktop, home, "XWayland-main")
    x, y, width, _ = desktop.geometry(main)
    right = x + width
    return colours_in(shot, right - 40, y - 20, 35, 16) > 1 and \
        colours_in(shot, right - 110, y - 20, 70, 16) == 1


def alert_text(accessibility):
    """The names of the program's showing alerts."""
    return "\n".join(window.split("|", 1)[1] for window in accessibility.windows()
                     if window.startswith("alert|"))


def play_a_guess(game, accessibility, run):
    """One guess of Pick The Right Color Card from the main window; leaves the test window
    up."""
    accessibility.press(game.title, "push button", COLOUR_TEST)
    accessibility.press(f"{COLOUR_TEST} - {game.title}", "push button", "Black card")
    assert wait_until(lambda: alert_text(accessibility)), f"{run}: the guess brings its verdict"
    accessibility.press(alert_text(accessibility), "push button", "TRY AGAIN")
    assert wait_until(lambda: not alert_text(accessibility)), f"{run}: TRY AGAIN ends it"


def leave(game, desktop, accessibility, home, run):
    """From the test window through the exit window to the end of the run."""
    def exit_window_shows():
        return any(line.startswith("link|Click Here To Visit Vaticor Now|")
                   for line in accessibility.tree(game.title))

    accessibility.press(f"{COLOUR_TEST} - {game.title}", "push button", "Exit")
    assert succeeds(lambda: must(wait_until(exit_window_shows), "the exit window's link")), \
        f"{run}: Exit brings the exit window"
    screenshot(desktop, home, f"{run}-exit")
    accessibility.press(game.title, "push button", "Exit")
    assert game.last.wait_exit(), f"{run}: the exit window ends the run"


def test_through_xwayland_by_default(game, desktop, accessibility, home):
    """WAYLAND_DISPLAY and DISPLAY both set."""
    run = game.start()
    assert succeeds(game.await_main), "XWayland: the main window comes up as an X11 window"
    assert uses_plugin(run, "libqxcb"), "XWayland: Qt's X11 plugin runs the program"
    decorations = desktop.window_property(game.main, "_MOTIF_WM_HINTS")[2]
    assert decorations & (TITLE_DECORATION | MINIMISE_DECORATION | MAXIMISE_DECORATION) == \
        TITLE_DECORATION, \
        "XWayland: the main window asks for a title and no minimise or maximise box"
    # Weston may still be placing and painting the window, so look again until it has.
    assert wait_until(lambda: framed_with_close_box_only(desktop, home, game.main)), \
        "XWayland: weston frames the window with a close box only"
    play_a_guess(game, accessibility, "XWayland")
    leave(game, desktop, accessibility, home, "XWayland")


def test_natively_on_wayland_when_chosen(game, desktop, accessibility, home):
    """QT_QPA_PLATFORM=wayland."""
    # Qt's EGL buffer integration starts Mesa's driver, whose memory is the system's; the driver
    # is unloaded before the leak check, so only the slow unwinder's stack reaches libEGL_mesa,
    # the name lsan.supp knows it by. (Read by sanitized builds only.)
    run = game.start(env={"QT_QPA_PLATFORM": "wayland", "ASAN_OPTIONS": ":".join(
        filter(None, [game.env.get("ASAN_OPTIONS"), "fast_unwind_on_malloc=0"]))})
    accessibility.tree(game.title)  # up
    assert uses_plugin(run, "libqwayland-generic"), "Wayland: Qt's Wayland plugin runs the program"
    assert desktop.window_count(game.title) == 0, "Wayland: no X11 window"
    play_a_guess(game, accessibility, "Wayland")
    screenshot(desktop, home, "Wayland-test")
    leave(game, desktop, accessibility, home, "Wayland")
