# SPDX-License-Identifier: MIT
"""Every link of every window reaches the browser with its own page, once."""
from types import SimpleNamespace

import pytest

from game import SITE
from places import centre, near_corner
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


@pytest.fixture(scope="module")
def seen(game):
    """The windows the scenario has reached so far."""
    game.start()
    game.await_main()
    return SimpleNamespace()


# Banner label61 in Frame2, branding labels in Frame5.
def test_main_window_banner(game, home, seen):
    expect_page(home, "main window banner", "home-page",
                lambda: game.click_in(game.main, *centre("main.lblGoToHome")))


def test_main_window_offer(game, home, seen):
    expect_branding_page(home, "main window offer",
                         lambda: game.click_in(game.main, *centre("main.lblFullBrand")))


@pytest.mark.parametrize("link", MENU_LINKS, ids=[link[0] for link in MENU_LINKS])
def test_main_window_menu(game, desktop, home, seen, link):
    menu_link(game, desktop, home, game.main, "main window", "u", link)


# About, from the main window's Help menu.
def test_about_size(game, desktop, seen):
    game.menu_pick(game.main, "h", "a")
    seen.about = desktop.other_window(game.title, game.main)
    geometry = desktop.geometry(seen.about)
    assert (geometry.width, geometry.height) == (404, 268), "About is 404 x 268"


@pytest.mark.parametrize("description, page, corner", [
    ("About home link", "home-page", (1320, 2203)),
    ("About offer", "fully-branded", (3240, 3180)),
])
def test_about_link(desktop, home, seen, description, page, corner):
    expect_page(home, description, page,
                lambda: desktop.click_at(seen.about, *near_corner(*corner)))


def test_esc_closes_about(game, desktop, seen):
    desktop.keys_to(seen.about, "Escape")
    assert desktop.wait_count(game.title, 1), "Esc closes About"


def test_enter_closes_about(game, desktop, seen):
    game.menu_pick(game.main, "h", "a")
    about = desktop.other_window(game.title, game.main)
    desktop.keys_to(about, "Return")
    assert desktop.wait_count(game.title, 1), "Enter closes About"


# The test window.
def test_test_window_banner(game, home, seen):
    game.start_test(centre("cmdPickCards"))
    expect_page(home, "test window banner", "home-page",
                lambda: game.click_in(game.test_window, *centre("test.lblGoToHome")))


def test_test_window_offer(game, home, seen):
    expect_branding_page(home, "test window offer",
                         lambda: game.click_in(game.test_window, *centre("test.lblFullBrand")))


@pytest.mark.parametrize("link", MENU_LINKS, ids=[link[0] for link in MENU_LINKS])
def test_test_window_menu(game, desktop, home, seen, link):
    menu_link(game, desktop, home, game.test_window, "test window", "c", link)


# The exit window, after the test window's Exit.
def test_exit_window_tick_box(game, desktop, home, seen):
    desktop.keys_to(game.test_window, "Escape")
    seen.exit_window = desktop.other_window(game.title, game.test_window)
    must(desktop.wait_count(game.title, 1), "the test window to go")
    expect_page(home, "exit window tick box", "home-page",
                lambda: desktop.click_at(seen.exit_window, *centre("Check1")))


def test_exit_window_family_link(game, desktop, home, seen):
    expect_page(home, "exit window family link", "sibylware",
                lambda: desktop.click_at(seen.exit_window, *near_corner(7320 + 75, 120 + 4250)))
    assert game.last.alive(), "the program keeps running"
