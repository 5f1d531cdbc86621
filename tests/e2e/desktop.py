# SPDX-License-Identifier: MIT
"""The X11 display a scenario runs on: its windows, keys, clicks and pixels."""
import hashlib
import os
import select
import subprocess
import sys
import time
from typing import NamedTuple

import Xlib.ext
from PIL import Image as Picture
from PIL import ImageChops
from Xlib import X, Xatom, error
from Xlib import display as xdisplay
from Xlib.ext import xtest
from Xlib.protocol import event

# Only the extension we use: python-xlib 0.33 fails to register RANDR's events beside another
# extension's on XWayland.
Xlib.ext.__extensions__ = [ext for ext in Xlib.ext.__extensions__ if ext[1] == "xtest"]

from session import must, wait_until

# What a window that went away while we looked at it raises.
GONE = (error.BadWindow, error.BadDrawable, error.BadMatch)


class Rect(NamedTuple):
    x: int
    y: int
    width: int
    height: int


class Image:
    """An area as it was drawn, in 8-bit RGB (a Pillow picture)."""

    def __init__(self, picture):
        self.picture = picture
        self.width, self.height = picture.size

    def pixel(self, x, y):
        return "#%02X%02X%02X" % self.picture.getpixel((x, y))

    def colours(self):
        """[(colour, count)], the commonest first (of equally common ones, the lowest first)."""
        counts = self.picture.getcolors(self.width * self.height)
        return sorted((("#%02X%02X%02X" % rgb, count) for count, rgb in counts),
                      key=lambda colour_count: (-colour_count[1], colour_count[0]))

    def pixels(self):
        """Its pixels, row by row, as (red, green, blue)."""
        return list(self.picture.getdata())

    def signature(self):
        return hashlib.sha256(self.picture.tobytes()).hexdigest()

    def trim(self):
        """The box of what differs from the background, the area's commonest colour; None when
        nothing does."""
        _, commonest = max(self.picture.getcolors(self.width * self.height))
        background = Picture.new("RGB", self.picture.size, commonest)
        box = ImageChops.difference(self.picture, background).getbbox()
        if box is None:
            return None
        left, top, right, bottom = box
        return Rect(left, top, right - left, bottom - top)

    def save(self, path):
        """In the format the file's name ends with (.png, .ppm); a PNG file holds nothing but the
        pixels, so the same picture gives the same file."""
        self.picture.save(path)


class Desktop:
    """The display with its window manager up; tools run with `env`."""

    def __init__(self, display_name, size, env, window_manager, wm_sync_tool=None):
        self.display_name = display_name
        self.width, self.height = size
        self.env = env
        self.window_manager = window_manager
        self.x11_window_manager = window_manager not in ("none", "weston")
        self.wm_sync_tool = wm_sync_tool
        self.x = xdisplay.Display(display_name)
        self.root = self.x.screen().root
        self._atoms = {}

    def close(self):
        self.x.close()

    # --- Windows ---
    def atom(self, name):
        if name not in self._atoms:
            self._atoms[name] = self.x.intern_atom(name)
        return self._atoms[name]

    def _window(self, wid):
        return self.x.create_resource_object("window", wid)

    def window_property(self, wid, name, kind=X.AnyPropertyType):
        """The property's value (a string, bytes or an array), None when unset or gone."""
        try:
            prop = self._window(wid).get_full_property(self.atom(name), kind)
        except GONE:
            return None
        return None if prop is None else prop.value

    def window_icon(self, wid):
        """A fingerprint of the window's icon as the window manager reads it (_NET_WM_ICON's
        pixels, every size given), None without one."""
        icon = self.window_property(wid, "_NET_WM_ICON", Xatom.CARDINAL)
        if icon is None or not len(icon):
            return None
        return hashlib.sha256(b"".join(int(v).to_bytes(4, "little") for v in icon)).hexdigest()

    def window_name(self, wid):
        name = self.window_property(wid, "_NET_WM_NAME", self.atom("UTF8_STRING"))
        if name is not None:
            return name.decode("utf-8", "replace") if isinstance(name, bytes) else name
        try:
            name = self._window(wid).get_wm_name()
        except GONE:
            return None
        return name.decode("latin-1") if isinstance(name, bytes) else name

    def window_pid(self, wid):
        pid = self.window_property(wid, "_NET_WM_PID", Xatom.CARDINAL)
        return int(pid[0]) if pid is not None and len(pid) else None

    def _viewable(self, wid):
        try:
            return self._window(wid).get_attributes().map_state == X.IsViewable
        except GONE:
            return False

    def _visible_matching(self, matches):
        """Visible windows that match, in xdotool search's order: each level's matches, then
        the levels below."""
        found = []

        def search(window):
            try:
                children = window.query_tree().children
            except GONE:
                return
            found.extend(c.id for c in children if self._viewable(c.id) and matches(c.id))
            for child in children:
                search(child)

        search(self.root)
        return found

    def windows(self, title):
        """The visible windows with exactly this title."""
        return self._visible_matching(lambda wid: self.window_name(wid) == title)

    def window(self, title):
        """A visible window with exactly this title (the last xdotool would list), or None."""
        found = self.windows(title)
        return found[-1] if found else None

    def wait_window(self, title):
        """Waits until a visible window with exactly this title exists; returns its id."""
        return must(wait_until(lambda: self.window(title)), f"a window titled {title!r}")

    def window_count(self, title):
        return len(self.windows(title))

    def wait_count(self, title, count):
        """Waits until the visible windows with this title are this many."""
        return bool(wait_until(lambda: self.window_count(title) == count))

    def other_window(self, title, *ids):
        """Waits until a visible window of this title that is none of these exists."""
        def another():
            return next((w for w in self.windows(title) if w not in ids), None)
        return must(wait_until(another), f"another window titled {title!r}")

    def program_windows(self, pid):
        """How many windows this process shows; an open menu is one of them."""
        return len(self._visible_matching(lambda wid: self.window_pid(wid) == pid))

    # --- Geometry ---
    def geometry(self, wid):
        """The client window's place on the screen and its size."""
        window = self._window(wid)
        geometry = window.get_geometry()
        border = geometry.border_width
        origin = self.root.translate_coords(window, -border, -border)
        return Rect(origin.x, origin.y, geometry.width, geometry.height)

    def frame_extents(self, wid):
        """The window manager's frame: (left, right, top, bottom), none without one."""
        extents = self.window_property(wid, "_NET_FRAME_EXTENTS", Xatom.CARDINAL)
        return tuple(int(e) for e in extents) if extents is not None and len(extents) == 4 \
            else (0, 0, 0, 0)

    def frame_geometry(self, wid):
        x, y, w, h = self.geometry(wid)
        left, right, top, bottom = self.frame_extents(wid)
        return Rect(x - left, y - top, w + left + right, h + top + bottom)

    def off_centre(self, wid, over=None):
        """None when the window, frame and all, is centred within 2 px over the other window
        (over the screen when none is given); else by how much it is off, (dx, dy)."""
        x, y, w, h = self.frame_geometry(wid)
        ox, oy, ow, oh = self.frame_geometry(over) if over else (0, 0, self.width, self.height)
        dx, dy = 2 * x + w - 2 * ox - ow, 2 * y + h - 2 * oy - oh
        return None if abs(dx) <= 4 and abs(dy) <= 4 else (int(dx / 2), int(dy / 2))

    def is_centred(self, wid, over=None):
        off = self.off_centre(wid, over)
        if off is not None:
            print(f"off centre by {off[0]}, {off[1]} px", file=sys.stderr)
        return off is None

    def stays_put(self, wid, first_seen):
        """True when the window has stayed where it was first seen, after the window manager is
        done with it. What must not happen cannot be waited for: it is given a fixed moment."""
        time.sleep(0.3)
        return self.geometry(wid) == first_seen

    def stacking_place(self, wid):
        """The window's place in the window manager's stacking order, bottom first; 0 if not in
        it."""
        stacking = self.window_property(self.root.id, "_NET_CLIENT_LIST_STACKING", Xatom.WINDOW)
        stacking = list(stacking) if stacking is not None else []
        return stacking.index(wid) + 1 if wid in stacking else 0

    def is_above(self, upper, lower):
        return self.stacking_place(upper) > self.stacking_place(lower)

    def menu_height(self, wid, client_height):
        """Height of the menu bar above a window's client area of this many pixels."""
        return self.geometry(wid).height - client_height

    # --- Keyboard ---
    def focused_window(self):
        """The window with the keyboard, as `xdotool getwindowfocus` names it: the client
        window the focus is in."""
        focus = self.x.get_input_focus().focus
        if not hasattr(focus, "id"):  # None or PointerRoot
            return None
        wid = focus.id
        try:
            while wid and wid != self.root.id:
                if self.window_property(wid, "WM_STATE") is not None:
                    return wid
                wid = self._window(wid).query_tree().parent.id
        except GONE:
            return None
        return focus.id

    def has_keyboard(self, wid):
        return self.focused_window() == wid

    def _xdotool(self, *args, timeout=None):
        try:
            return subprocess.run(["xdotool", *args], env=self.env, timeout=timeout,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode
        except subprocess.TimeoutExpired:
            return 124

    def focus_window(self, wid):
        """Keys go to the window with the focus, so give it the focus first, and wait until the
        keyboard is there: a slow (sanitized) program may not have taken it yet."""
        # --sync waits for good where the window manager refuses the request.
        if self._xdotool("windowactivate", "--sync", str(wid), timeout=3) != 0:
            self._xdotool("windowfocus", "--sync", str(wid), timeout=3)
        # Often just after xdotool returns: looked for often, as the keys wait for it.
        wait_until(lambda: self.has_keyboard(wid), poll=0.01)

    def key(self, *keys, delay=0.012):
        """Presses keys by their xdotool names ("Return", "alt+h"), each held for half the
        delay; xdotool's own default delay unless given."""
        self._xdotool("key", "--delay", str(round(delay * 1000)), *keys)

    def keys_to(self, wid, *keys, delay=0.06):
        self.focus_window(wid)
        self.key(*keys, delay=delay)

    def key_down(self, key):
        self._xdotool("keydown", key)

    def key_up(self, key):
        self._xdotool("keyup", key)

    def type_text(self, text, delay=0.012):
        self._xdotool("type", "--delay", str(round(delay * 1000)), text)

    # --- Pointer ---
    def move_pointer(self, x, y):
        xtest.fake_input(self.x, X.MotionNotify, x=x, y=y, root=self.root.id)
        self.x.sync()

    def click_screen_at(self, x, y):
        """Held down for a moment, as a hand does: on a busy machine a release that follows its
        press at once can be lost between the window manager and a slow program."""
        self.move_pointer(x, y)
        xtest.fake_input(self.x, X.ButtonPress, 1)
        self.x.sync()
        time.sleep(0.1)
        xtest.fake_input(self.x, X.ButtonRelease, 1)
        self.x.sync()

    def click_at(self, wid, x, y):
        """At a point in the window's own pixels."""
        origin = self.geometry(wid)
        self.click_screen_at(origin.x + x, origin.y + y)

    # --- Pixels ---
    def _image(self, drawable, x, y, width, height):
        """Read with the display's own byte order, 32 bits a pixel at depths 24 and 32."""
        reply = drawable.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF)
        data = reply.data
        if isinstance(data, str):
            data = data.encode("latin-1")
        layout = "BGRX" if self.x.display.info.image_byte_order == X.LSBFirst else "XRGB"
        return Image(Picture.frombytes("RGB", (width, height), bytes(data), "raw", layout))

    def image(self, wid, x, y, width, height):
        """An area of a window as its program drew it. Read from the window, not from the
        screen: under load mutter has left a window's update off the screen for over a minute
        while the window itself held it."""
        return self._image(self._window(wid), x, y, width, height)

    def screen_image(self, x, y, width, height):
        return self._image(self.root, x, y, width, height)

    def window_pixel(self, wid, x, y):
        return self.image(wid, x, y, 1, 1).pixel(0, 0)

    def screen_pixel(self, wid, x, y):
        """What the screen shows at a point of a window: whatever lies on top of it there."""
        origin = self.geometry(wid)
        return self.screen_image(origin.x + x, origin.y + y, 1, 1).pixel(0, 0)

    def area_signature(self, wid, x, y, width, height):
        """A fingerprint of an area of a window, to tell whether it changed."""
        return self.image(wid, x, y, width, height).signature()

    def area_colours(self, wid, x, y, width, height):
        """The colours of an area of a window, the commonest first."""
        return [colour for colour, _ in self.image(wid, x, y, width, height).colours()]

    # --- Window manager ---
    def answers_frame_request(self, limit=1.0, again=0.05):
        """Whether the window manager answers a frame-extents request for a window never
        mapped within the limit. A request sent before it listens waits unanswered until
        something else reaches it (openbox names itself on the root window first), so the
        request is sent again every `again` seconds until one is answered."""
        window = self.root.create_window(0, 0, 1, 1, 0, X.CopyFromParent,
                                         event_mask=X.PropertyChangeMask)
        extents = self.atom("_NET_FRAME_EXTENTS")
        request = event.ClientMessage(window=window, client_type=self.atom(
            "_NET_REQUEST_FRAME_EXTENTS"), data=(32, [0] * 5))
        deadline = time.monotonic() + limit
        answered = False
        while not answered and time.monotonic() < deadline:
            self.root.send_event(request, event_mask=X.SubstructureRedirectMask |
                                 X.SubstructureNotifyMask)
            self.x.flush()
            asked_again = min(deadline, time.monotonic() + again)
            while not answered and time.monotonic() < asked_again:
                if not self.x.pending_events():
                    select.select([self.x.fileno()], [], [],
                                  max(0.0, asked_again - time.monotonic()))
                while self.x.pending_events():
                    got = self.x.next_event()
                    answered |= got.type == X.PropertyNotify and got.atom == extents
        window.destroy()
        self.x.sync()
        return answered

    def wm_sync(self):
        """Returns once the window manager has dealt with the clicks and keys it already has."""
        tool = self.wm_sync_tool or os.environ.get("QUORVEX_WM_SYNC")
        if not tool:
            raise RuntimeError("the path of the wm_sync tool: QUORVEX_WM_SYNC")
        return subprocess.run([tool], env=self.env).returncode

    def arrival_fault(self, wid, name):
        """Under a window manager, None once the window has been given the keyboard, as the
        window manager does it for a window of its own accord; else what went wrong."""
        if not self.x11_window_manager or wait_until(lambda: self.has_keyboard(wid)):
            return None
        focus = self.focused_window()
        holder = f"{focus} ({self.window_name(focus)})" if focus else "none"
        return f"{name} gets the keyboard\n  the keyboard is with window {holder}"

    def assert_arrival(self, wid, name):
        fault = self.arrival_fault(wid, name)
        assert fault is None, fault

    # --- Menus ---
    def open_menu(self, menu_key, pid):
        """Opens a menu of the window with the keyboard by its Alt key, and waits until the menu
        shows: a key sent before then reaches the window instead. The chord is held for 50 ms,
        half the delay: beside a screen reader, xdotool's default 6 ms never opened the menu."""
        shown = self.program_windows(pid)
        self.key(f"alt+{menu_key}", delay=0.1)
        if wait_until(lambda: self.program_windows(pid) > shown):
            return True
        print(f"  the menu behind Alt+{menu_key} never showed", file=sys.stderr)
        return False

    def menu_pick(self, wid, menu_key, entry_key, pid):
        """Opens a menu by its Alt key and picks an entry by its access key."""
        self.focus_window(wid)
        self.open_menu(menu_key, pid)
        self.key(entry_key)

