# SPDX-License-Identifier: MIT
"""The Windows program under Wine, from its first start in a fresh prefix: the main window's
client area and its place as Windows holds them, the settings entry the first run writes in the
registry, a link handed to Windows' shell, a second copy refused, and the update question an old
stored date brings back. Each step is a fixture of the module, taken by the steps after it: a
test run alone plays the steps up to its own.

What Wine cannot show as Windows would, and how it is checked instead:
- The frame. Windows draws the frame it computes around the client area; under a window manager
  Wine leaves the frame to it (openbox draws a thinner one than Windows' own), and without one
  nothing draws a frame. So the frame Windows computes, and its centring on the screen, are read
  from Windows itself (window_probe.exe) and the client area from both sides.
- Wine has no bridge from Windows' accessibility to the desktop's, so no words are read: the
  notice and the question are known by their title, by what their answer does and by what the
  program's windows do around them.
"""
import glob
import os
from types import SimpleNamespace

import pytest

from game import APP_TITLE, SITE
from session import must, wait_until

WINDOW_MANAGERS = ["none", "openbox"]
# Where the program keeps its settings on Windows (src/platform/settingsbackend.cpp).
SETTINGS_KEY = r"HKCU\Software\Quorvex\quorvex\Settings"
# Where QSettings would keep them as a file, in any user's profile, which they must not be.
SETTINGS_FILES = os.path.join("drive_c", "users", "*", "AppData", "Roaming", "Quorvex", "*")


@pytest.fixture(scope="module")
def run(game):
    """The first copy in a fresh prefix, up with its main window."""
    first = game.start()
    main = game.await_main()
    return SimpleNamespace(first=first, main=main)


@pytest.fixture(scope="module")
def main_window(game, desktop, wine, run):
    """The main window as Windows holds it (the visible windows of the program's title), then
    as the screen shows it, below its menu bar."""
    held = must(wait_until(lambda: wine.held_windows(game.title)),
                "Windows to list the main window")
    return SimpleNamespace(held=held, shown=desktop.geometry(run.main), menu=game.menu)


def held_main_window(game, main_window):
    assert len(main_window.held) == 1, \
        f"Windows lists one visible window titled {game.title!r}"
    return main_window.held[0]


def test_main_window_client_area(game, main_window):
    _, _, width, height = main_window.shown
    table = game.tables.main
    assert width == table.client_width and 15 <= main_window.menu <= 30, \
        f"the main window is {table.client_width} px wide with a {table.client_height} px " \
        f"client area below its menu bar (here {width} x {height})"
    held = held_main_window(game, main_window)
    assert held.client == main_window.shown, \
        "the X11 window shows exactly the client area Windows holds"


def test_main_window_is_centred_frame_and_all(game, main_window):
    """Centred on the monitor's work area (what the taskbar leaves), by the frame Windows
    computes: a title bar above the client area and borders around it."""
    held = held_main_window(game, main_window)
    frame, client, work = held.frame, held.client, held.work
    top, left = client.y - frame.y, client.x - frame.x
    right = frame.x + frame.width - client.x - client.width
    bottom = frame.y + frame.height - client.y - client.height
    assert top > bottom > 0 and left == right > 0, \
        f"Windows frames the main window with a title bar (frame {left}, {top}, {right}, " \
        f"{bottom})"
    dx = 2 * frame.x + frame.width - 2 * work.x - work.width
    dy = 2 * frame.y + frame.height - 2 * work.y - work.height
    assert abs(dx) <= 4 and abs(dy) <= 4, \
        f"the main window is centred on the screen, frame and all\n  off centre by " \
        f"{dx // 2}, {dy // 2} px (frame {tuple(frame)}, work area {tuple(work)})"


@pytest.fixture(scope="module")
def first_run_entry(game, wine, main_window):
    """What the first run keeps: the registry entries, the date read back from them, and any
    settings file."""
    values = must(wait_until(lambda: wine.registry(SETTINGS_KEY)),
                  f"the first run to write {SETTINGS_KEY}")
    return SimpleNamespace(values=values, days=game.stored_days(),
                           files=glob.glob(os.path.join(wine.path, SETTINGS_FILES)))


def test_first_run_writes_the_registry_entry(first_run_entry):
    """One entry, scrambled, which the program's own settings code reads as today."""
    values = first_run_entry.values
    assert len(values) == 1, f"the first run writes one entry under {SETTINGS_KEY}: {values}"
    (name, value), = values.items()
    assert name != "Duration" and "/" not in value, \
        f"the entry's name and value are stored scrambled ({name!r}: {value!r})"
    assert first_run_entry.days == "0", "the program reads back today's date"
    files = first_run_entry.files
    assert not files, f"and keeps no settings file beside the registry: {files}"


@pytest.fixture(scope="module")
def banner_link(game, home, first_run_entry):
    """Windows' shell opens the address in the default browser: under Wine, winebrowser hands it
    on to xdg-open."""
    game.click_main("Label61")
    return SimpleNamespace(reached=home.wait_opened(1), opened=home.opened())


def test_a_link_goes_to_windows_shell(banner_link):
    assert banner_link.reached, "the banner's address reaches the browser"
    assert banner_link.opened == [SITE + "home-page"], "exactly the home page, once"


@pytest.fixture(scope="module")
def second(game, desktop, wine, banner_link):
    """A second copy, its notice, and the program's windows beside it."""
    copy = game.start()
    notice = wait_until(lambda: desktop.window(APP_TITLE))
    return SimpleNamespace(run=copy, notice=notice,
                           notice_pid=desktop.window_pid(notice) if notice else None,
                           windows=desktop.windows(game.title),
                           held=len(wine.held_windows(game.title)))


def test_second_copy_shows_only_its_notice(run, second):
    assert second.notice, "a second copy shows the notice that the program is already running"
    assert second.notice_pid == second.run.pid, "the notice is the second copy's"
    assert second.windows == [run.main], \
        "the second copy shows no window of its own but the notice"
    assert second.held == 1, "and Windows lists no other window of the program's title"


@pytest.fixture(scope="module")
def second_after_ok(desktop, run, second):
    desktop.keys_to(must(second.notice, "the second copy's notice"), "Return")
    return SimpleNamespace(ended=second.run.wait_exit(), first_alive=run.first.alive())


def test_second_copy_ends_after_ok(second_after_ok):
    assert second_after_ok.ended, "the second copy ends after OK"
    assert second_after_ok.first_alive, "the first copy keeps running"


@pytest.fixture(scope="module")
def old_date(game, wine, second_after_ok):
    """Every copy ended, and a date 15 days old stored as the program stores it."""
    before = wine.registry(SETTINGS_KEY)
    for copy in game.runs:
        copy.stop()
    game.store_date(-15)
    return SimpleNamespace(before=before, after=wine.registry(SETTINGS_KEY),
                           days=game.stored_days())


def test_an_old_date_is_stored_in_the_registry(old_date):
    assert old_date.after and old_date.after.keys() == old_date.before.keys() and \
        old_date.after != old_date.before, "the old date replaces the entry in the registry"
    assert old_date.days == "-15", "and reads back as 15 days old"


@pytest.fixture(scope="module")
def update_question(game, desktop, home, old_date):
    """A start on the old date: whichever window comes first, and after No to the question,
    the main window, the date stored and the addresses opened."""
    game.start()
    # The question would come before the main window, and hold it back.
    wait_until(lambda: desktop.window(APP_TITLE) or desktop.window(game.title))
    seen = SimpleNamespace(question=desktop.window(APP_TITLE),
                           main_windows=desktop.window_count(game.title))
    if seen.question:
        seen.opened_before = len(home.opened())
        desktop.keys_to(seen.question, "Escape")
        seen.main = wait_until(lambda: desktop.window(game.title))
        seen.days = game.stored_days()
        seen.opened_after = len(home.opened())
    return seen


def test_an_old_date_brings_the_question_before_the_main_window(update_question):
    assert update_question.question, "a date 15 days old brings the update question"
    assert update_question.main_windows == 0, "before the main window"
    assert update_question.main, "the main window follows the answer"
    assert update_question.days == "0", "the answer stores today's date"
    assert update_question.opened_after == update_question.opened_before, "a No opens nothing"
