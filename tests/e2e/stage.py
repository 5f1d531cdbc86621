# SPDX-License-Identifier: MIT
"""The stage a scenario plays on: a throwaway HOME and XDG folders with a recording browser, a
display server and a window manager. The fixtures build it for each module; scripts that show
the program (scripts/screenshots.py) build it the same way."""
import os
import select
import subprocess
import tempfile
import time

from desktop import Desktop
from session import WAIT_LIMIT, must, wait_until

HERE = os.path.dirname(os.path.abspath(__file__))
# The desktops' window managers, each as its desktop starts it.
WINDOW_MANAGERS = {
    "openbox": ["openbox", "--sm-disable"],
    "xfwm4": ["xfwm4", "--compositor=off", "--sm-client-disable"],
    "mutter": ["mutter", "--x11", "--sm-disable"],
    "kwin": ["kwin_x11"],
    "metacity": ["metacity", "--sm-disable"],
    "marco": ["marco", "--sm-disable"],
}
# What a scenario can run under: nothing, an X11 window manager, or weston with XWayland.
WINDOW_MANAGER_NAMES = ("none", *WINDOW_MANAGERS, "weston")


class Home:
    """The throwaway HOME and XDG folders, and the recording browser."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="quorvex-e2e-")
        self.home, self.config, self.data, self.runtime, self.bin = (
            os.path.join(self.root, part) for part in ("home", "config", "data", "runtime", "bin"))
        for folder in (self.home, self.config, self.data, self.runtime, self.bin):
            os.makedirs(folder)
        os.chmod(self.runtime, 0o700)
        self.settings = os.path.join(self.config, "Quorvex", "quorvex.ini")
        self.record = os.path.join(self.data, "Quorvex", "record.sqlite")
        self.opened_file = os.path.join(self.root, "opened.txt")
        open(self.opened_file, "w").close()
        browser = os.path.join(self.bin, "xdg-open")
        with open(browser, "w") as script:
            script.write(f'#!/bin/sh\nprintf "%s\\n" "$1" >> {self.opened_file}\n')
        os.chmod(browser, 0o755)

    def opened(self):
        """The addresses the browser was asked to open, in order."""
        with open(self.opened_file) as lines:
            return lines.read().splitlines()

    def wait_opened(self, count):
        """Waits until the recording browser holds this many addresses."""
        return bool(wait_until(lambda: len(self.opened()) >= count))

    def environment(self):
        return {"HOME": self.home, "XDG_CONFIG_HOME": self.config, "XDG_DATA_HOME": self.data,
                "XDG_RUNTIME_DIR": self.runtime}


def base_environment(home):
    env = {k: v for k, v in os.environ.items()
           if k not in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "DISPLAY",
                        "AT_SPI_BUS_ADDRESS")}
    env.update(home.environment())
    env.update({
        "PATH": home.bin + os.pathsep + os.environ.get("PATH", ""), "BROWSER": "",
        # Read by sanitized builds only.
        "LSAN_OPTIONS": "suppressions=" + os.path.realpath(
            os.path.join(HERE, "..", "sanitizers", "lsan.supp")),
        # The scenario's own tools (xdotool typing "ë", ImageMagick) in a locale every Debian
        # has, whatever the caller's is; the program gets its own.
        "LC_ALL": "C.UTF-8", "LANG": "C.UTF-8",
        # No session bus unless the scenario has its own: neither the user's own nor one
        # autolaunched for each start (which outlives it).
        "DBUS_SESSION_BUS_ADDRESS": "disabled:",
    })
    return env


class Display:
    def __init__(self, name, size, wayland=None, log=None):
        self.name, (self.width, self.height) = name, size
        self.wayland, self.log = wayland, log


def read_line(stream, seconds, what):
    """A whole line: Xvfb writes its display number and the line's end apart, and fails when
    nobody reads the second."""
    fd = stream.fileno() if hasattr(stream, "fileno") else stream
    deadline = time.monotonic() + seconds
    line = b""
    while not line.endswith(b"\n") and \
            select.select([fd], [], [], max(0.0, deadline - time.monotonic()))[0]:
        chunk = os.read(fd, 256)
        if not chunk:
            break
        line += chunk
    return must(line.decode().strip() if line.endswith(b"\n") else "", what)


def start_display(processes, home, window_manager, size, held_keys=False):
    """Weston (with XWayland) for "weston", else Xvfb; held_keys: the usual auto-repeat delay."""
    env = base_environment(home)
    if window_manager == "weston":
        return start_weston(processes, env, home, size)
    return start_xvfb(processes, env, home, size, held_keys)


def start_xvfb(processes, env, home, size, held_keys):
    # -noreset: a server that resets when its last client goes refuses the next start for a
    # moment. -ardelay: a key the scenario presses is one key, even when a busy machine lets
    # xdotool let go of it late ("maill" once); a scenario that holds keys on purpose sets
    # HELD_KEYS and gets the usual 660 ms.
    repeat_delay = "660" if held_keys else "60000"
    reader, writer = os.pipe()
    try:
        processes.start(["Xvfb", "-displayfd", str(writer), "-screen", "0",
                         f"{size[0]}x{size[1]}x24", "-nolisten", "tcp", "-noreset",
                         "-ardelay", repeat_delay], env=env, pass_fds=(writer,),
                        log=os.path.join(home.root, "display-server.log"))
        os.close(writer)
        number = read_line(reader, 10, "Xvfb to name its display")
    finally:
        os.close(reader)
    return Display(f":{number}", size)


def start_weston(processes, env, home, size):
    # Weston draws the frames of X11 windows itself; --debug lets weston-screenshooter in. It
    # keeps the real clock when the scenario runs under faketime: its frame timing stalls under
    # libfaketime's preload.
    socket = "wayland-quorvex"
    log = os.path.join(home.root, "weston.log")
    weston_env = {k: v for k, v in env.items() if k != "LD_PRELOAD"}
    processes.start(["weston", "--backend=headless-backend.so", "--use-pixman", "--xwayland",
                     "--debug", f"--socket={socket}", f"--width={size[0]}",
                     f"--height={size[1]}", f"--log={log}"], env=weston_env)

    def xwayland_display():
        try:
            with open(log, errors="replace") as lines:
                for line in lines:
                    if "xserver listening on display :" in line:
                        return line.rsplit(":", 1)[1].split()[0]
        except FileNotFoundError:  # not written yet
            return None
        return None

    number = must(wait_until(xwayland_display), "weston to offer an XWayland display")
    return Display(f":{number}", size, wayland=socket, log=log)


def desktop_environment(home, display):
    """The environment of the tools and the program on this display."""
    env = base_environment(home)
    env["DISPLAY"] = display.name
    if display.wayland:
        env["WAYLAND_DISPLAY"] = display.wayland
    return env


def start_desktop(processes, env, home, display, window_manager, wm_sync_tool=None):
    """The window manager started on the display (none for "none" and "weston"), and a Desktop
    on it once the window manager is up."""
    if window_manager in WINDOW_MANAGERS:
        start_window_manager(processes, env, home, window_manager)
    desk = Desktop(display.name, (display.width, display.height), env, window_manager,
                   wm_sync_tool)
    try:
        if window_manager in WINDOW_MANAGERS:
            # Up once it names itself and takes the frames' requests: a program started when
            # the window manager has named itself, but is still busy starting (over 2 s beside
            # a compilation), gets no answer about its frame and is placed without one.
            must(wait_until(lambda: desk.window_property(desk.root.id, "_NET_SUPPORTING_WM_CHECK"),
                            poll=0.02), f"{window_manager} to name itself on the root window")
            must(desk.answers_frame_request(limit=WAIT_LIMIT),
                 f"{window_manager} to answer a frame-extents request")
    except BaseException:
        desk.close()
        raise
    return desk


def start_window_manager(processes, env, home, name):
    """With its own session bus (which the program never sees) and no accessibility bridge."""
    bus = processes.start(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                           "--print-address=1"], env=env, stdout=subprocess.PIPE)
    address = read_line(bus.stdout, 10, "the window manager's session bus")
    processes.start(WINDOW_MANAGERS[name], env=dict(env, DBUS_SESSION_BUS_ADDRESS=address,
                                                    NO_AT_BRIDGE="1"),
                    log=os.path.join(home.root, "window-manager.log"))
