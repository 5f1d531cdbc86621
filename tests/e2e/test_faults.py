# SPDX-License-Identifier: MIT
"""A broken settings file, a missing or unwritable runtime folder, no browser or a failing one:
the program starts, plays both tests and ends normally each time, showing no message.

Run by root, the program runs as nobody, so that file permissions hold for it."""
import os
import shutil

import pytest

from game import APP_TITLE
from session import succeeds, wait_until

pytestmark = pytest.mark.usefixtures("runs_end_with_test")
# Popen looks a command up on the PATH it hands on, and one case hands on only the browser's
# folder.
RUN_AS_NOBODY = [shutil.which("setpriv"), "--reuid=nobody", "--regid=nogroup", "--clear-groups"]
SETTINGS_SIZE = 10 * 1024 * 1024


@pytest.fixture(scope="module")
def run_as(game, home):
    # The exit status is checked here, and in a sanitized build the leak check at exit has once
    # crashed its own tracer (a LeakSanitizer fault, not the program's). Leaks are checked by
    # the other scenarios; this one checks faults.
    game.env["ASAN_OPTIONS"] = "detect_leaks=0"
    if os.geteuid() != 0:
        return []
    os.chmod(home.root, 0o755)
    chown_tree(home.root)
    return RUN_AS_NOBODY


def chown_tree(top):
    shutil.chown(top, "nobody")
    for folder, folders, files in os.walk(top):
        for name in folders + files:
            shutil.chown(os.path.join(folder, name), "nobody")


@pytest.fixture(scope="module")
def recording_browser(home):
    with open(os.path.join(home.bin, "xdg-open")) as script:
        return script.read()


@pytest.fixture
def fresh(game, home, run_as, recording_browser):
    """Each case alone: a settings folder and a runtime folder just made, the recording browser
    in place."""
    config = os.path.dirname(home.settings)
    for folder in (config, home.runtime):
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
    os.chmod(home.runtime, 0o700)
    install_browser(home, recording_browser)
    if run_as:
        chown_tree(config)
        chown_tree(home.runtime)
    return config


def install_browser(home, script):
    """The xdg-open first on PATH, or none for no script."""
    browser = os.path.join(home.bin, "xdg-open")
    if os.path.exists(browser):
        os.remove(browser)
    if script is not None:
        with open(browser, "w") as out:
            out.write(script)
        os.chmod(browser, 0o755)


def play_through(game, desktop, fault, run_as, path=None):
    """Plays the program through and checks it ended by itself."""
    run = game.start(run_as=run_as, path=path)
    assert wait_until(lambda: desktop.window(game.title)), f"{fault}: the main window shows"
    game.await_main()
    assert desktop.window_count(APP_TITLE) == 0, f"{fault}: no message beyond the program's own"
    game.click_main("Label61")  # the banner link
    game.start_test("cmdPickCards")
    assert succeeds(lambda: game.guess_and_close("cmdBlackCard")), \
        f"{fault}: the colour test plays"
    game.go_back()
    game.start_test("cmdRightCard")
    assert succeeds(lambda: game.guess_and_close("picCard0")), \
        f"{fault}: the eight-card test plays"
    desktop.keys_to(game.test_window, "Escape")
    desktop.keys_to(desktop.other_window(game.title, game.test_window), "Return")
    assert run.wait_exit(), f"{fault}: the program ends"
    assert run.returncode == 0, f"{fault}: and ends normally"


def garbage_settings(home, game):
    with open(home.settings, "wb") as out:
        out.write(os.urandom(4096))


def huge_settings(home, game):
    with open(home.settings, "wb") as out:
        out.write(b"[Settings]\n" + b"x" * SETTINGS_SIZE)


def folder_for_settings(home, game):
    os.mkdir(home.settings)


def unreadable_settings(home, game):
    game.store_date(-30)  # a date that would bring the question, if it could be read
    os.chmod(home.settings, 0)


def no_runtime_folder(home, game):
    shutil.rmtree(home.runtime)


def unwritable_runtime_folder(home, game):
    os.chmod(home.runtime, 0o500)


def failing_browser(home, game):
    install_browser(home, "#!/bin/sh\nexit 1\n")


# Each case names what it breaks (the settings file or its folder, the runtime folder, the
# browser): CTest runs the cases in groups side by side, by those words (tests/e2e/CMakeLists.txt).
FAULTS = {
    "garbage bytes in the settings file": garbage_settings,
    "a 10 MB settings file": huge_settings,
    "a folder where the settings file belongs": folder_for_settings,
    "an unreadable settings file": unreadable_settings,
    "no runtime folder": no_runtime_folder,
    "an unwritable runtime folder": unwritable_runtime_folder,
    "a browser that fails": failing_browser,
}


@pytest.mark.parametrize("fault, arrange", [pytest.param(*case, id=case[0])
                                            for case in FAULTS.items()])
def test_plays_through(fault, arrange, fresh, game, desktop, home, run_as):
    arrange(home, game)
    play_through(game, desktop, fault, run_as)


def test_plays_through_with_no_browser_at_all(fresh, game, desktop, home, run_as):
    install_browser(home, None)
    play_through(game, desktop, "no browser at all", run_as, path=home.bin)


def test_plays_through_a_read_only_settings_folder_and_leaves_it_empty(fresh, game, desktop,
                                                                       run_as):
    os.chmod(fresh, 0o555)
    play_through(game, desktop, "a read-only settings folder", run_as)
    assert not os.listdir(fresh), "which stays empty"
