# SPDX-License-Identifier: MIT
"""Start-up: the main window's layout, the welcome line, the single-instance notice and a start
after a crash."""
from types import SimpleNamespace

import pytest

from game import APP_TITLE
from session import must, wait_for, wait_for_change, wait_until

WINDOW_MANAGERS = ["none", "openbox", "xfwm4", "mutter"]
# How far inside a panel's top-left corner its own surface is read, clear of its controls.
CORNER_INSET = 2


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


def test_main_window_size(game, desktop, tables, run):
    assert desktop.geometry(run.main).width == tables.main.client_width and \
        15 <= game.menu <= 30, \
        f"main window is {tables.main.client_width} px wide with a " \
        f"{tables.main.client_height} px client area below its menu bar"


@pytest.mark.parametrize("description, panel", [("play area is peach", "fraMain"),
                                                ("bottom bar is peach", "Frame5")])
def test_peach(game, desktop, tables, run, description, panel):
    x, y = tables.main.box(panel).inside(CORNER_INSET, CORNER_INSET)
    colour = tables.main.fill(panel)
    assert wait_for(lambda: desktop.window_pixel(run.main, x, game.menu + y), colour) == colour, \
        description


def test_first_run_stores_today(game, run):
    assert game.stored_days() == "0", "first run stores today's date"


# The welcome line runs in a black strip across the play area.
def strip_now(game, desktop):
    """("left-edge:width-of-the-text", main-text-colour) when some of the text is in sight."""
    left, top, width, height = game.tables.main.visible_box("Label1")
    strip = desktop.image(game.main, left, game.menu + top, width, height)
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


@pytest.fixture(scope="module")
def notice_answered(desktop, run, second):
    """OK on the second copy's notice: whether the second copy ended, and the first runs on."""
    desktop.keys_to(second.notice, "Return")
    return SimpleNamespace(second_ended=second.run.wait_exit(), first_runs=run.first.alive())


@pytest.mark.parametrize("message, seen", [("second copy ends after OK", "second_ended"),
                                           ("first copy keeps running", "first_runs")])
def test_second_copy_ends_after_ok(notice_answered, message, seen):
    assert getattr(notice_answered, seen), message


@pytest.fixture(scope="module")
def after_a_crash(game, desktop, run):
    """The first copy killed outright, a new start, and what it shows; then it ends too."""
    run.first.stop()
    game.start()
    seen = SimpleNamespace(main=wait_until(lambda: desktop.window(game.title)),
                           no_notice=desktop.window_count(APP_TITLE) == 0)
    game.last.stop()
    return seen


@pytest.mark.parametrize("message, seen", [
    ("a start after kill -9 shows the main window", "main"),
    ("and no notice", "no_notice"),
])
def test_start_after_a_crash(after_a_crash, message, seen):
    assert getattr(after_a_crash, seen), message


@pytest.fixture(scope="module")
def ten_copies(game, desktop):
    """Ten copies started at once, none running before them, and their notices answered."""
    for earlier in game.runs:
        earlier.stop()
    racers = [game.start() for _ in range(10)]
    seen = SimpleNamespace(notices=desktop.wait_count(APP_TITLE, 9),
                           one_main=desktop.wait_count(game.title, 1))
    for notice in desktop.windows(APP_TITLE):
        desktop.keys_to(notice, "Return")
    seen.one_runs = wait_for(lambda: sum(r.alive() for r in racers), 1) == 1
    # Every other copy has come and gone by now: none of them showed a main window on its way.
    seen.still_one_main = desktop.window_count(game.title) == 1
    return seen


@pytest.mark.parametrize("message, seen", [
    ("ten copies at once show nine notices", "notices"),
    ("and exactly one main window", "one_main"),
    ("nine copies end after their notice, one runs on", "one_runs"),
    ("and still exactly one main window", "still_one_main"),
])
def test_ten_copies_at_once(ten_copies, message, seen):
    assert getattr(ten_copies, seen), message
