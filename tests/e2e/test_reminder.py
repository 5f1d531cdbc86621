# SPDX-License-Identifier: MIT
"""The update reminder: quiet while the stored date is 14 days old, asking at 15.

CTest runs it again on fixed days under faketime, the whole run (pytest, the display server and
each start of the program) on that day from noon."""
import pytest

from game import APP_TITLE, SITE
from session import wait_until

WINDOW_MANAGERS = ["none", "openbox"]
pytestmark = pytest.mark.usefixtures("runs_end_with_test")


def test_a_date_14_days_old_stays_quiet(game, desktop):
    game.store_date(-14)
    game.start()
    # A question would come before the main window, and hold it back.
    wait_until(lambda: desktop.window(game.title) or desktop.window(APP_TITLE))
    assert desktop.window_count(APP_TITLE) == 0, "a date 14 days old stays quiet"
    desktop.wait_window(game.title)
    assert game.stored_days() == "-14", "and stays stored"


def test_a_date_15_days_old_asks_and_no_stores_today(game, desktop, home):
    game.store_date(-15)
    game.start()
    assert wait_until(lambda: desktop.window(APP_TITLE)), \
        "a date 15 days old brings the question"
    question = desktop.wait_window(APP_TITLE)
    assert desktop.window_count(game.title) == 0, \
        "a date 15 days old brings the question before the main window"
    desktop.keys_to(question, "Escape")
    assert wait_until(lambda: desktop.window(game.title)), "the main window follows the answer"
    assert game.stored_days() == "0", "the answer stores today's date"
    assert home.opened() == [], "no address is opened by a No"


def test_a_date_30_days_old_asks_and_yes_opens_the_download_page(game, desktop, home):
    game.store_date(-30)
    game.start()
    assert wait_until(lambda: desktop.window(APP_TITLE)), \
        "a date 30 days old brings the question"
    desktop.keys_to(desktop.wait_window(APP_TITLE), "Return")
    assert home.wait_opened(1), "a Yes opens the download page"
    assert game.stored_days() == "0", "and stores today's date"
    assert SITE + "download-web-page" in home.opened(), "that page is the download page"
