# SPDX-License-Identifier: MIT
"""What a screen reader sees of the running program, through the desktop's accessibility bus:
one client for the whole run, in the pytest process.

The process must be on the scenario's session bus (DBUS_SESSION_BUS_ADDRESS) and its
accessibility bus (AT_SPI_BUS_ADDRESS) before this client is made: Atspi and Gio take the
buses once, on first use.
"""
import re
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

from session import WAIT_LIMIT, must, wait_until  # noqa: E402

APPLICATION = "quorvex"
EVENTS = [
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:state-changed:focused",
    "object:state-changed:showing",
    "object:announcement",
    "window:create",
    "window:activate",
]


def wait_on_bus(look, what):
    """What look() finds, looked for until it finds something: a call to a bus not up yet, or
    to an object gone while looked at, fails with GLib.Error and is made again. Fails the step
    with `what` when the wait runs out."""
    def attempt():
        try:
            return look()
        except GLib.Error:
            return None

    return must(wait_until(attempt), what)


def screen_reader_flag(value=True):
    """Turns the bus's screen-reader flag on, as a screen reader does when it starts."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)

    def set_flag():
        bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                      GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled",
                                             GLib.Variant("b", value))),
                      None, Gio.DBusCallFlags.NONE, 2000, None)
        return True

    wait_on_bus(set_flag, "the accessibility bus to take the screen-reader flag")


def bus_address():
    """The accessibility bus's address, from the launcher on the session bus."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    reply = bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                          GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 5000, None)
    return reply.unpack()[0]


def showing(accessible):
    return accessible is not None and accessible.get_state_set().contains(Atspi.StateType.SHOWING)


def describe(accessible):
    """"role|name|description", and "|text" for an object that holds text, its line breaks
    written as \\r and \\n."""
    fields = [accessible.get_role_name(), accessible.get_name() or "",
              accessible.get_description() or ""]
    if accessible.get_role() == Atspi.Role.TEXT:
        text = accessible.get_text(0, accessible.get_character_count())
        fields.append(text.replace("\r", "\\r").replace("\n", "\\n"))
    return "|".join(fields)


def has_match(pattern, lines):
    """Whether a line of a tree (or of events) matches the regular expression whole."""
    return any(re.fullmatch(pattern, line) for line in lines)


def count_matches(pattern, lines):
    """How many lines of a tree (or of events) match the regular expression whole."""
    return sum(1 for line in lines if re.fullmatch(pattern, line))


class AccessibilityClient:
    def __init__(self, events=EVENTS):
        # Every call asks the program: a cache would need every event handled in time.
        Atspi.get_desktop(0).set_cache_mask(Atspi.Cache.NONE)
        self._heard = []
        self._listener = Atspi.EventListener.new(self._on_event)
        for event in events:
            self._listener.register(event)

    # --- Events ---
    def _on_event(self, event):
        try:
            source = event.source
            if source.get_application().get_name() != APPLICATION:
                return
            self._heard.append(f"{event.type}|{source.get_role_name()}|"
                               f"{source.get_name() or ''}|{event.detail1}")
        except GLib.Error:  # gone while we looked
            return

    @staticmethod
    def _pending():
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def listen(self, patterns, action, limit=WAIT_LIMIT):
        """Runs action(), then collects the events the program sends, "event|role|name|detail"
        a line (detail: the new state for a state change), until for each pattern (a regular
        expression) a line matching it has come, or for `limit` seconds at the most."""
        self._pending()
        self._heard.clear()
        awaited = [re.compile(p) for p in patterns]
        action()
        deadline = time.monotonic() + limit
        seen = 0
        context = GLib.MainContext.default()
        while awaited and time.monotonic() < deadline:
            context.iteration(False) or time.sleep(0.01)
            for line in self._heard[seen:]:
                awaited = [p for p in awaited if not p.fullmatch(line)]
            seen = len(self._heard)
        return list(self._heard)

    # --- Objects ---
    def application(self):
        def look():
            self._pending()
            desktop = Atspi.get_desktop(0)
            apps = (desktop.get_child_at_index(i) for i in range(desktop.get_child_count()))
            return next((app for app in apps if app is not None and
                         app.get_name() == APPLICATION), None)

        return wait_on_bus(look, f"{APPLICATION} on the accessibility bus")

    def showing_windows(self):
        app = self.application()
        children = (app.get_child_at_index(i) for i in range(app.get_child_count()))
        return [window for window in children if showing(window)]

    def windows(self):
        """The program's showing windows: "role|name" a line."""
        return [f"{w.get_role_name()}|{w.get_name() or ''}" for w in self.showing_windows()]

    def window(self, title):
        return wait_on_bus(lambda: next((window for window in self.showing_windows()
                                         if window.get_name() == title), None),
                           f"a window {title!r} showing")

    def tree(self, title):
        """The tree of the program's window with that title, showing objects only, a line each
        as describe() gives it."""
        lines = []

        def walk(accessible):
            if not showing(accessible):
                return
            lines.append(describe(accessible))
            for i in range(accessible.get_child_count()):
                child = accessible.get_child_at_index(i)
                if child is not None:
                    walk(child)

        walk(self.window(title))
        return lines

    @staticmethod
    def find(accessible, role, name):
        try:
            if not showing(accessible):
                return None
            if accessible.get_role_name() == role and accessible.get_name() == name:
                return accessible
            children = [accessible.get_child_at_index(i)
                        for i in range(accessible.get_child_count())]
        except GLib.Error:  # gone while we looked: a window that closed
            return None
        for child in children:
            found = AccessibilityClient.find(child, role, name)
            if found is not None:
                return found
        return None

    def control(self, title, role, name):
        """The showing control of that role and name in a showing window with that title;
        waits for it to show."""
        def look():
            found = (self.find(window, role, name) for window in self.showing_windows()
                     if window.get_name() == title)
            return next((control for control in found if control is not None), None)

        return wait_on_bus(look, f"a {role} {name!r} showing in {title!r}")

    def extents(self, title, role, name):
        """Where the control lies on the screen as the program reports it:
        (left, top, width, height). (Qt 6.4 reports a width and a height relative to the
        window wrong.)"""
        extents = self.control(title, role, name).get_extents(Atspi.CoordType.SCREEN)
        return extents.x, extents.y, extents.width, extents.height

    def press(self, title, role, name):
        """Presses the control through its accessible action, as a screen reader's user does."""
        control = self.control(title, role, name)
        for i in range(control.get_n_actions()):
            # Qt answers only the older call for an action's name.
            with warnings.catch_warnings():
                warnings.simplefilter("ignore", DeprecationWarning)
                action = control.get_action_name(i)
            if action.lower() == "press":
                control.do_action(i)
                return
        raise AssertionError(f"the {role} {name!r} cannot be pressed")
