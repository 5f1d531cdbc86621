# SPDX-License-Identifier: MIT
"""Start-up: the main window's layout, the welcome line, the single-instance notice and a start
after a crash."""
from types import SimpleNamespace

import pytest

from game import APP_TITLE, PANEL_PEACH
from session import must, wait_for, wait_for_change, wait_until

WINDOW_MANAGERS = ["none", "openbox", "xfwm4", "mutter"]


@pytest.fixture(scope="module")
def run(game, desktop):
    """The first copy, up with its main window as first seen."""
    first = game.start()
    main = game.await_main()
    return SimpleNamespace(first=first, main=main, first_seen=desktop.geometry(main))


def test_main_window_is_centred(desktop, run):
    assert desktop.is_centred(run.main), "the main window is centred, frame and all"


def test_main_window_stays_put(desktop, run):
    assert desktop.stays_put(run.main, run.first_seen), \
        "the main window stays where it first showed"


def test_main_window_gets_the_keyboard(desktop, run):
    if not desktop.x11_window_manager:
        pytest.skip("without a window manager nobody hands out the keyboard")
    desktop.assert_arrival(run.main, "the main window")


def test_main_window_size(game, desktop, run):
    assert desktop.geometry(run.main).width == 608 and 15 <= game.menu <= 30, \
        "main window is 608 px wide with a 437 px client area below its menu bar"


@pytest.mark.parametrize("description, x, y", [("play area is peach", 20, 300),
                                               ("bottom bar is peach", 450, 370)])
def test_peach(game, desktop, run, description, x, y):
    assert wait_for(lambda: desktop.window_pixel(run.main, x, game.menu + y),
                    PANEL_PEACH) == PANEL_PEACH, description


def test_first_run_stores_today(game, run):
    assert game.stored_days() == "0", "first run stores today's date"


# The welcome line runs in a black strip across the play area.
def strip_now(game, desktop):
    """("left-edge:width-of-the-text", main-text-colour) when some of the text is in sight."""
    strip = desktop.image(game.main, 8, game.menu + 64, 593, 49)
    colours = strip.colours()
    if len(colours) < 2:
        return None
    text = strip.trim()
    return f"{text.x}:{text.width}", colours[1][0]


def strip(game, desktop):
    return must(wait_until(lambda: strip_now(game, desktop)), "the welcome line in sight")


def test_welcome_line(game, desktop, run):
    left_before, colour_before = strip(game, desktop)
    assert wait_for_change(lambda: strip(game, desktop)[0], left_before) != left_before, \
        "welcome line moves"
    _, colour_after = strip(game, desktop)
    assert colour_before != colour_after, "welcome line changes colour"


@pytest.fixture(scope="module")
def second(game, desktop, run):
    """A second copy, with its notice as first seen."""
    copy = game.start()
    notice = desktop.wait_window(APP_TITLE)
    return SimpleNamespace(run=copy, notice=notice, first_seen=desktop.geometry(notice))


def test_notice_is_centred(desktop, second):
    assert desktop.is_centred(second.notice), "the notice is centred, frame and all"


def test_notice_stays_put(desktop, second):
    assert desktop.stays_put(second.notice, second.first_seen), \
        "the notice stays where it first showed"


def test_second_copy_shows_only_a_notice(game, desktop, second):
    assert desktop.window_count(game.title) == 1, \
        "second copy shows one notice and no window of its own"


def test_second_copy_ends_after_ok(desktop, run, second):
    desktop.keys_to(second.notice, "Return")
    assert second.run.wait_exit(), "second copy ends after OK"
    assert run.first.alive(), "first copy keeps running"


def test_start_after_a_crash(game, desktop, run):
    run.first.stop()
    game.start()
    assert wait_until(lambda: desktop.window(game.title)), \
        "a start after kill -9 shows the main window"
    assert desktop.window_count(APP_TITLE) == 0, "and no notice"
    game.last.stop()


def test_ten_copies_at_once(game, desktop, run):
    racers = [game.start() for _ in range(10)]
    assert desktop.wait_count(APP_TITLE, 9), "ten copies at once show nine notices"
    assert desktop.wait_count(game.title, 1), "and exactly one main window"
    for notice in desktop.windows(APP_TITLE):
        desktop.keys_to(notice, "Return")
    assert wait_for(lambda: sum(r.alive() for r in racers), 1) == 1, \
        "nine copies end after their notice, one runs on"
    # Every other copy has come and gone by now: none of them showed a main window on its way.
    assert desktop.window_count(game.title) == 1, "and still exactly one main window"
