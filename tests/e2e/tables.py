# SPDX-License-Identifier: MIT
"""The window tables the program lays its windows out from, as the build writes them
(tests/e2e/window_tables.cpp): every control's place in the program's own pixels, and its
colours. The scenarios click, read and compare by object name, never by a pixel of their own."""
import functools
import json
import os
from typing import NamedTuple


class Box(NamedTuple):
    """A control's place in pixels in its window's client area (below any menu bar)."""
    left: int
    top: int
    width: int
    height: int

    @property
    def centre(self):
        return self.left + self.width // 2, self.top + self.height // 2

    def inside(self, dx, dy):
        """The point this far in from the top-left corner."""
        return self.left + dx, self.top + dy

    def scaled(self, factor):
        """The same box on a screen of `factor` times the pixel density."""
        return Box(*(factor * v for v in self))


class WindowTable:
    """One window: its client area and its controls by object name."""

    def __init__(self, name, table):
        self.name = name
        self.client_width, self.client_height = table["clientArea"]["pixels"]
        self.controls = {control["name"]: control for control in table["controls"]}

    def _control(self, name):
        try:
            return self.controls[name]
        except KeyError:
            raise KeyError(f"{self.name}'s table has no {name}") from None

    def box(self, name):
        """Where the control lies in the client area: its place within its container, and its
        containers' places within theirs, each rounded as the program rounds it."""
        control = self._control(name)
        left, top, width, height = control["pixels"]
        parent = control["parent"]
        while parent is not None:
            container = self._control(parent)
            left, top = left + container["pixels"][0], top + container["pixels"][1]
            parent = container["parent"]
        return Box(left, top, width, height)

    def visible_box(self, name):
        """The part of the control its containers do not clip."""
        left, top, width, height = self.box(name)
        right, bottom = left + width, top + height
        parent = self._control(name)["parent"]
        while parent is not None:
            outer = self.box(parent)
            left, top = max(left, outer.left), max(top, outer.top)
            right = min(right, outer.left + outer.width)
            bottom = min(bottom, outer.top + outer.height)
            parent = self._control(parent)["parent"]
        return Box(left, top, right - left, bottom - top)

    def centre(self, name):
        return self.box(name).centre

    def parent(self, name):
        """The container's object name, None for the client area."""
        return self._control(name)["parent"]

    def fill(self, name):
        """The control's background or face, "#RRGGBB"."""
        return self._control(name)["fill"]

    def ink(self, name):
        """The colour of the control's text, "#RRGGBB"."""
        return self._control(name)["ink"]

    def on_screen(self, name, window, menu):
        """(x, y, width, height) on the screen of the control in this window (its client
        geometry, a desktop.Rect) below a menu bar this high: where the program should report it
        over the accessibility bus."""
        left, top, width, height = self.box(name)
        return window.x + left, window.y + menu + top, width, height


class WindowTables:
    def __init__(self, path):
        with open(path) as tables:
            data = json.load(tables)
        self.focus_mark_inset = data["focusMarkInset"]
        windows = {name: WindowTable(name, table) for name, table in data["windows"].items()}
        self.main, self.test, self.result, self.about, self.exit = (
            windows[name]
            for name in ("frmMain", "frmDisplay", "frmResult", "frmAbout", "frmExitPromo"))


@functools.cache
def window_tables(program):
    """The tables CTest names; by hand, those the program's build wrote."""
    path = os.environ.get("QUORVEX_WINDOW_TABLES") or os.path.join(
        os.path.dirname(program), "..", "tests", "e2e", "window-tables.json")
    if not os.path.exists(path):
        raise FileNotFoundError(f"no window tables at {path}: build the program's tests, or set "
                                "QUORVEX_WINDOW_TABLES")
    return WindowTables(path)
