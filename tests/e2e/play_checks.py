# SPDX-License-Identifier: MIT
"""Checks and inputs the play scenarios share (games, keyboard, exit window, look)."""
from contextlib import contextmanager

from Xlib import X, Xatom
from Xlib.ext import xtest

from game import RESULT_TITLE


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
