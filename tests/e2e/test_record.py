# SPDX-License-Identifier: MIT
"""The record over every run: guesses played in one run are in the figures of the next, opened
from the File menu by keyboard and read as a screen reader reads them."""
import contextlib
import os
import sqlite3

import pytest

from session import wait_until

ACCESSIBILITY_BUS = True


def query(record, sql):
    """The first value of the first row, read as the program left the file."""
    with contextlib.closing(sqlite3.connect(f"file:{record}?mode=ro", uri=True)) as db:
        return db.execute(sql).fetchone()[0]


@pytest.fixture(scope="module")
def record_title(game):
    return f"Your Record - {game.title}"


@pytest.fixture(scope="module")
def record_at_start(game, home):
    game.start()
    game.await_main()
    return os.path.exists(home.record)


def test_no_record_at_start(record_at_start):
    assert not record_at_start, "no record is made at start"


@pytest.fixture(scope="module")
def three_guesses(game, record_at_start):
    game.start_test("cmdPickCards")
    for _ in range(3):
        game.guess_and_close("cmdBlackCard")


def test_guesses_kept(home, three_guesses):
    assert query(home.record, "SELECT COUNT(*) FROM guesses") == 3, \
        "the guesses are kept as they are made"


@pytest.fixture(scope="module")
def right_guesses(home, three_guesses):
    return query(home.record, "SELECT SUM(right) FROM guesses WHERE test = 'color'")


@pytest.fixture(scope="module")
def first_run_ended(game, desktop, right_guesses):
    """The run ends through the exit window."""
    first = game.last
    desktop.keys_to(game.test_window, "Escape")
    desktop.keys_to(desktop.other_window(game.title, game.test_window), "Return")
    return first.wait_exit()


def test_first_run_ends(first_run_ended):
    assert first_run_ended, "the first run ends"


@pytest.fixture(scope="module")
def record_window(game, desktop, record_title, first_run_ended):
    game.start()
    game.await_main()
    game.menu_pick(game.main, "f", "r")
    return wait_until(lambda: desktop.window(record_title))


def test_record_window_opens(record_window):
    assert record_window, "File > Your Record opens the record window"


@pytest.mark.parametrize("message, text", [
    ("the colour test's figures hold the last run's three guesses",
     "Pick The Right Color Card: {right} right in 3. Chance alone gives 1.5 on average"),
    ("the eight-card test has none yet", "Pick The Right Card: no guesses yet."),
    ("the chart's description says where the player stands against luck",
     "|Your guesses against luck|Pick The Right Color Card: {right} right in 3. Chance alone "
     "gives 1.5 on average. Within what luck alone gives: "),
], ids=["colour test", "eight-card test", "chart"])
def test_figures(accessibility, record_title, right_guesses, record_window, message, text):
    said = text.format(right=right_guesses)
    assert wait_until(lambda: any(said in line for line in accessibility.tree(record_title))), \
        message


@pytest.fixture(scope="module")
def record_closed(desktop, record_title, record_window):
    desktop.keys_to(record_window, "Escape")
    return desktop.wait_count(record_title, 0)


def test_esc_closes_record(record_closed):
    assert record_closed, "Esc closes the record window"


def test_record_whole(home, record_closed):
    assert query(home.record, "PRAGMA integrity_check") == "ok", "the record is whole"
