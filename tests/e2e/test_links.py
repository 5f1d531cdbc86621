# SPDX-License-Identifier: MIT
"""Every link of every window reaches the browser with its own page, once. The windows are the
steps, each a fixture of the module taken by the steps after it: a test run alone opens the
windows up to its own."""
import pytest

from game import SITE
from session import must

WINDOW_MANAGERS = ["none", "openbox", "xfwm4", "mutter"]
# The branding label shows one of two offers; each has its own page.
OFFERS = (SITE + "fully-branded", SITE + "co-brand")
# The menus every classic window carries: (entry, page, menu key, entry key); the update
# entry's access key differs between the windows.
MENU_LINKS = [
    ("Help > Online Help", "help-web-page", "h", "o"),
    ("Help > Visit Us Online", "home-page", "h", "v"),
    ("Help > Check for Software Update", "download-web-page", "h", "update"),
    ("Donate", "donate", "alt+d", None),
]
# A point just inside the top-left corner of a link sized to its text, on its first letter.
INTO_A_LINK = (8, 4)


def expect_page(home, description, page, action):
    before = len(home.opened())
    action()
    assert home.wait_opened(before + 1), f"{description} opens {page}"
    assert len(home.opened()) == before + 1, f"{description} opens nothing else"
    assert home.opened()[-1] == SITE + page, f"{description} opens exactly {page}"


def expect_branding_page(home, description, action):
    before = len(home.opened())
    action()
    assert home.wait_opened(before + 1), f"{description} opens a branding page"
    assert home.opened()[-1] in OFFERS, f"{description} opens one of the two offers"


def menu_link(game, desktop, home, window, name, update_key, link):
    entry, page, menu_key, entry_key = link
    if entry_key is None:
        action = lambda: desktop.keys_to(window, menu_key)  # noqa: E731
    else:
        key = update_key if entry_key == "update" else entry_key
        action = lambda: game.menu_pick(window, menu_key, key)  # noqa: E731
    expect_page(home, f"{name} {entry}", page, action)


# --- The main window: banner Label61 in Frame2, branding labels in Frame5 ---
@pytest.fixture(scope="module")
def main(game):
    game.start()
    return game.await_main()


def test_main_window_banner(game, home, main):
    expect_page(home, "main window banner", "home-page", lambda: game.click_main("Label61"))


def test_main_window_offer(game, home, main):
    expect_branding_page(home, "main window offer", lambda: game.click_main("lblFullBrand"))


@pytest.mark.parametrize("link", MENU_LINKS, ids=[link[0] for link in MENU_LINKS])
def test_main_window_menu(game, desktop, home, main, link):
    menu_link(game, desktop, home, main, "main window", "u", link)


# --- About, from the main window's Help menu ---
@pytest.fixture(scope="module")
def about(game, desktop, main):
    game.menu_pick(main, "h", "a")
    return desktop.other_window(game.title, main)


def test_about_size(desktop, tables, about):
    geometry = desktop.geometry(about)
    size = (tables.about.client_width, tables.about.client_height)
    assert (geometry.width, geometry.height) == size, "About is {} x {}".format(*size)


@pytest.mark.parametrize("description, page, link", [
    ("About home link", "home-page", "lblHomePage"),
    ("About offer", "fully-branded", "lblCoBrand"),
])
def test_about_link(desktop, home, tables, about, description, page, link):
    point = tables.about.box(link).inside(*INTO_A_LINK)
    expect_page(home, description, page, lambda: desktop.click_at(about, *point))


@pytest.fixture(scope="module")
def esc_on_about(game, desktop, about):
    desktop.keys_to(about, "Escape")
    return desktop.wait_count(game.title, 1)


def test_esc_closes_about(esc_on_about):
    assert esc_on_about, "Esc closes About"


@pytest.fixture(scope="module")
def enter_on_about(game, desktop, esc_on_about):
    game.menu_pick(game.main, "h", "a")
    about = desktop.other_window(game.title, game.main)
    desktop.keys_to(about, "Return")
    return desktop.wait_count(game.title, 1)


def test_enter_closes_about(enter_on_about):
    assert enter_on_about, "Enter closes About"


# --- The test window ---
@pytest.fixture(scope="module")
def test_window(game, enter_on_about):
    return game.start_test("cmdPickCards")


def test_test_window_banner(game, home, test_window):
    expect_page(home, "test window banner", "home-page", lambda: game.click_test("Label61"))


def test_test_window_offer(game, home, test_window):
    expect_branding_page(home, "test window offer", lambda: game.click_test("lblFullBrand"))


@pytest.mark.parametrize("link", MENU_LINKS, ids=[link[0] for link in MENU_LINKS])
def test_test_window_menu(game, desktop, home, test_window, link):
    menu_link(game, desktop, home, test_window, "test window", "c", link)


# --- The exit window, after the test window's Exit ---
@pytest.fixture(scope="module")
def exit_window(game, desktop, test_window):
    desktop.keys_to(test_window, "Escape")
    window = desktop.other_window(game.title, test_window)
    must(desktop.wait_count(game.title, 1), "the test window to go")
    return window


def test_exit_window_tick_box(desktop, home, tables, exit_window):
    expect_page(home, "exit window tick box", "home-page",
                lambda: desktop.click_at(exit_window, *tables.exit.centre("Check1")))


def test_exit_window_family_link(game, desktop, home, tables, exit_window):
    point = tables.exit.box("lblGoToHome").inside(*INTO_A_LINK)
    expect_page(home, "exit window family link", "sibylware",
                lambda: desktop.click_at(exit_window, *point))
    assert game.last.alive(), "the program keeps running"
