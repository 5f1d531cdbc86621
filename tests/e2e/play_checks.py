# SPDX-License-Identifier: MIT
"""Checks and inputs the play scenarios share (games, keyboard, exit window, look, and the
Windows program's)."""
import functools
import os
from contextlib import contextmanager

from Xlib import X, Xatom
from Xlib.ext import xtest

from PIL import Image as Picture

from desktop import Image
from game import RESULT_TITLE, VERDICT_DARK_RED, VERDICT_GREEN
from session import wait_for

PICTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "assets",
                        "pictures")
# The result window's two messages, told apart by their colours.
VERDICTS = {VERDICT_GREEN: "Correct", VERDICT_DARK_RED: "Incorrect"}


def placement_fault(desktop, wid, name, over=None):
    """None when the window, frame and all, is centred over its owner (over the screen when it
    has none) and stays where it first showed; else what is wrong."""
    first_seen = desktop.geometry(wid)
    off = desktop.off_centre(wid, over)
    if off is not None:
        return (f"{name} is centred{' over its owner' if over else ''}, frame and all"
                f"\n  off centre by {off[0]}, {off[1]} px")
    if not desktop.stays_put(wid, first_seen):
        return f"{name} stays where it first showed"
    return None


def assert_placement(desktop, wid, name, over=None):
    fault = placement_fault(desktop, wid, name, over)
    assert fault is None, fault


def face_colour(desktop, wid, box, menu=0):
    """The commonest colour of a band just inside a button's top edge (its tables.Box), above
    its caption."""
    left, top, width, _ = box
    return desktop.area_colours(wid, left + 4, menu + top + 2, width - 8, 3)[0]


@contextmanager
def no_verdict_left(game):
    """A step that brings a verdict up leaves none behind, even when one of its checks fails:
    the steps after it start from the test window."""
    try:
        yield
    finally:
        if game.desktop.root.query_pointer().mask & X.Button1Mask:
            release_button(game.desktop)
        if game.desktop.window(RESULT_TITLE):
            game.close_result()


def press_button(desktop):
    """The left mouse button held down where the pointer is."""
    xtest.fake_input(desktop.x, X.ButtonPress, 1)
    desktop.x.sync()


def release_button(desktop):
    xtest.fake_input(desktop.x, X.ButtonRelease, 1)
    desktop.x.sync()


def pointer_location(desktop):
    """(x, y) of the pointer on the screen."""
    pointer = desktop.root.query_pointer()
    return pointer.root_x, pointer.root_y


def window_states(desktop, wid):
    """The names in the window's _NET_WM_STATE, as the window manager keeps it."""
    window = desktop.x.create_resource_object("window", wid)
    state = window.get_full_property(desktop.atom("_NET_WM_STATE"), Xatom.ATOM)
    return [desktop.x.get_atom_name(atom) for atom in state.value] if state else []


def title_bar_shown(desktop, wid):
    """True once the screen shows the window's title bar as its frame holds it: a compositing
    window manager (mutter) eases a window in as it maps it, and a click on its close box before
    then misses."""
    frame = desktop.x.create_resource_object("window", wid)
    while (parent := frame.query_tree().parent).id != desktop.root.id:
        frame = parent
    x, y, width, _ = desktop.geometry(wid)
    _, _, top, _ = desktop.frame_extents(wid)
    origin = desktop.root.translate_coords(frame, 0, 0)
    # Less the title bar's ends, which a compositor may round off.
    left, strip_width = x + 8, width - 16
    on_screen = desktop.screen_image(left, y - top, strip_width, top)
    held = desktop.image(frame.id, left - origin.x, y - top - origin.y, strip_width, top)
    return on_screen.signature() == held.signature()


# --- The score view ---
def in_client(game, table, name):
    """A control's box in a window with menus, below the menu bar."""
    left, top, width, height = table.box(name)
    return left, game.menu + top, width, height


def toggle_score_view(game, opening):
    """Score (or Ok) clicked; True once the view shows its text box below the score text when
    opening, the play area when closing."""
    colour = game.tables.main.fill("txtScore" if opening else "fraMain")
    game.click_main("cmdScore")
    return wait_for(game.score_view_colour, colour) == colour


def score_view(game, desktop):
    """The score text's fingerprint, after opening and closing the view; None when it did not
    open or close."""
    if not toggle_score_view(game, True):
        return None
    signature = desktop.area_signature(game.main, *in_client(game, game.tables.main, "txtScore"))
    return signature if toggle_score_view(game, False) else None


# --- A guess, as its pixels show it ---
def wait_panel_up(game, desktop):
    """Whether the "Please Wait ..." panel covers the test window's play area: the red rim along
    its top edge is red across, where without it the card faces and the peach panel lie."""
    left, top, width, _ = in_client(game, game.tables.test, "picMessage")
    return desktop.area_colours(game.test_window, left, top, width, 1) == \
        [game.tables.test.fill("picMessage")]


def verdict_shown(game, desktop, result):
    """"Correct" or "Incorrect", as the colour of the result window's message tells them apart;
    None while its message shows neither colour, or both."""
    message = game.tables.result.box("lblResult")
    shown = {VERDICTS[colour] for colour in desktop.area_colours(result, *message)
             if colour in VERDICTS}
    return shown.pop() if len(shown) == 1 else None


@functools.lru_cache(maxsize=None)
def colour_test_cards():
    """The colour test's 52 pictures as the program draws them at scale 1: [(number, Image)],
    decoded by Pillow."""
    return [(number, Image(Picture.open(os.path.join(PICTURES, "colour", f"{number:02}.jpg"))
                           .convert("RGB")))
            for number in range(1, 53)]


def drawn_colour_card(game, desktop):
    """The number (1 to 52) of the colour test's card drawn in picDeckOfCards, which takes its
    picture's size at the box's corner; None while no card of the pack is there."""
    left, top, _, _ = in_client(game, game.tables.test, "picDeckOfCards")
    for number, card in colour_test_cards():
        # The picture's own size at the box's corner.
        shown = desktop.image(game.test_window, left, top, card.width, card.height)
        if shown.signature() == card.signature():
            return number
    return None
