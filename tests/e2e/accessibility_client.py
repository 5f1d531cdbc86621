#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""What a screen reader sees of the running program, through the desktop's accessibility bus.

  accessibility_client.py enable
      turns the bus's screen-reader flag on, as a screen reader does when it starts
  accessibility_client.py tree TITLE
      prints the tree of the program's window with that title, showing objects only:
      "role|name|description" a line, and "|text" after it for objects that hold text, with
      its line breaks written as \r and \n
  accessibility_client.py windows
      prints the program's showing windows: "role|name" a line
  accessibility_client.py press TITLE ROLE NAME
      presses the showing control of that role and name in a showing window with that title,
      through its accessible action, as a screen reader's user does; waits for it to show
  accessibility_client.py place TITLE ROLE NAME
      prints where the showing control of that role and name in a showing window with that
      title lies on the screen, as the program reports it: "left top width height" (Qt 6.4
      reports a width and a height relative to the window wrong)
  accessibility_client.py listen PATTERN... -- COMMAND...
      runs COMMAND, then prints the events the program sends, "event|role|name|detail" a line
      (detail: the new state for a state change), until for each PATTERN (a regular
      expression) a line matching it has come, or for 30 seconds at the most
"""
import re
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

APPLICATION = "quorvex"
# Seconds to wait for what must come, as the scenarios do: long enough for a busy machine.
WAIT_LIMIT = 30
EVENTS = [
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:state-changed:focused",
    "object:state-changed:showing",
    "object:announcement",
    "window:create",
    "window:activate",
]


def enable():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    deadline = time.monotonic() + WAIT_LIMIT
    while True:
        try:
            bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties",
                          "Set", GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled",
                                                        GLib.Variant("b", True))),
                          None, Gio.DBusCallFlags.NONE, 2000, None)
            return 0
        except GLib.Error:
            if time.monotonic() > deadline:
                raise
            time.sleep(0.1)


def application():
    deadline = time.monotonic() + WAIT_LIMIT
    while time.monotonic() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == APPLICATION:
                return app
        time.sleep(0.1)
    sys.exit(f"{APPLICATION} is not on the accessibility bus")


def describe(accessible):
    fields = [accessible.get_role_name(), accessible.get_name() or "",
              accessible.get_description() or ""]
    if accessible.get_role() == Atspi.Role.TEXT:
        text = accessible.get_text(0, accessible.get_character_count())
        fields.append(text.replace("\r", "\\r").replace("\n", "\\n"))
    return "|".join(fields)


def print_tree(accessible):
    if not showing(accessible):
        return
    print(describe(accessible))
    for i in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(i)
        if child is not None:
            print_tree(child)


def showing(accessible):
    return accessible is not None and accessible.get_state_set().contains(Atspi.StateType.SHOWING)


def showing_windows():
    app = application()
    return [window for window in (app.get_child_at_index(i) for i in range(app.get_child_count()))
            if showing(window)]


def window_titled(title):
    deadline = time.monotonic() + WAIT_LIMIT
    while time.monotonic() < deadline:
        for window in showing_windows():
            if window.get_name() == title:
                return window
        time.sleep(0.1)
    sys.exit(f"no window {title!r} is showing")


def tree(title):
    print_tree(window_titled(title))
    return 0


def windows():
    for window in showing_windows():
        print(f"{window.get_role_name()}|{window.get_name() or ''}")
    return 0


def find(accessible, role, name):
    try:
        if not showing(accessible):
            return None
        if accessible.get_role_name() == role and accessible.get_name() == name:
            return accessible
        children = [accessible.get_child_at_index(i) for i in range(accessible.get_child_count())]
    except GLib.Error:  # gone while we looked: a window that closed
        return None
    for child in children:
        found = find(child, role, name)
        if found is not None:
            return found
    return None


def showing_control(title, role, name):
    deadline = time.monotonic() + WAIT_LIMIT
    control = None
    while control is None:
        control = next((found for found in (find(window, role, name)
                                            for window in showing_windows()
                                            if window.get_name() == title) if found), None)
        if control is None:
            if time.monotonic() > deadline:
                sys.exit(f"no {role} {name!r} is showing in {title!r}")
            time.sleep(0.1)
    return control


def place(title, role, name):
    extents = showing_control(title, role, name).get_extents(Atspi.CoordType.SCREEN)
    print(extents.x, extents.y, extents.width, extents.height)
    return 0


def press(title, role, name):
    control = showing_control(title, role, name)
    for i in range(control.get_n_actions()):
        # Qt answers only the older call for an action's name.
        with warnings.catch_warnings():
            warnings.simplefilter("ignore", DeprecationWarning)
            action = control.get_action_name(i)
        if action.lower() == "press":
            control.do_action(i)
            return 0
    sys.exit(f"the {role} {name!r} cannot be pressed")


def listen(patterns, command):
    awaited = [re.compile(pattern) for pattern in patterns]
    loop = GLib.MainLoop()

    def on_event(event):
        try:
            source = event.source
            if source.get_application().get_name() != APPLICATION:
                return
            line = (f"{event.type}|{source.get_role_name()}|{source.get_name() or ''}|"
                    f"{event.detail1}")
        except GLib.Error:
            return
        print(line, flush=True)
        awaited[:] = [pattern for pattern in awaited if not pattern.fullmatch(line)]
        if not awaited:
            loop.quit()

    listener = Atspi.EventListener.new(on_event)
    for event in EVENTS:
        listener.register(event)
    application()
    subprocess.run(command, check=True)
    GLib.timeout_add_seconds(WAIT_LIMIT, loop.quit)
    loop.run()
    return 0


def main(arguments):
    if arguments[:1] == ["enable"]:
        return enable()
    if len(arguments) == 2 and arguments[0] == "tree":
        return tree(arguments[1])
    if arguments == ["windows"]:
        return windows()
    if len(arguments) == 4 and arguments[0] == "press":
        return press(*arguments[1:])
    if len(arguments) == 4 and arguments[0] == "place":
        return place(*arguments[1:])
    if arguments[:1] == ["listen"] and "--" in arguments:
        end = arguments.index("--")
        if end > 1 and end + 1 < len(arguments):
            return listen(arguments[1:end], arguments[end + 1:])
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
