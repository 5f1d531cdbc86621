# SPDX-License-Identifier: MIT
"""The Windows program under Wine: a fresh prefix of its own in the scenario's throwaway home,
the program and the build's Windows tools run in it, its registry read, and every Wine process
of it ended with the scenario."""
import os
import re
import subprocess
import tempfile
import time
from typing import NamedTuple

from desktop import Rect
from session import must

# No prompt to install Wine's .NET or browser engine into a new prefix.
DLL_OVERRIDES = "mscoree,mshtml="
# Wine's shell hands http(s) addresses to winebrowser, which tries these Unix programs in turn:
# only the home's recording xdg-open, never a real browser whatever PATH holds.
BROWSER_KEY = r"HKCU\Software\Wine\WineBrowser"
REGISTRY_VALUE = re.compile(r"    (?P<name>.+?)    REG_[A-Z_]+(?:    (?P<data>.*))?")


def is_windows_program(program):
    return program.lower().endswith(".exe")


def parse_registry_query(text):
    """{value name: data} of the key `reg query KEY` lists: its name on a line, then a line
    "    NAME    REG_SZ    DATA" for each value, then an empty line."""
    values = {}
    for line in text.strip().splitlines()[1:]:
        value = REGISTRY_VALUE.fullmatch(line)
        if not value:
            break
        values[value["name"]] = value["data"] or ""
    return values


class HeldWindow(NamedTuple):
    """A window as Windows holds it (tests/e2e/window_probe.cpp), in screen pixels: the frame
    Windows computes and the client area inside it, its monitor's work area, and whether it is
    topmost."""
    frame: Rect
    client: Rect
    work: Rect
    topmost: bool


def parse_probe(text):
    """The probe's lines: "window X Y W H client X Y W H work X Y W H topmost 0|1"."""
    held = []
    for line in text.splitlines():
        words = line.split()
        frame, client, work = (Rect(*map(int, words[i + 1:i + 5])) for i in (0, 5, 10))
        held.append(HeldWindow(frame, client, work, words[16] == "1"))
    return held


class WinePrefix:
    """A prefix made afresh under the home; `env` runs Wine in it on the scenario's display,
    finding the program's DLLs in the folders of `wine_path` (WINEPATH's form)."""

    def __init__(self, home, display_env, wine_path, window_probe):
        self.window_probe = window_probe
        self.path = os.path.join(home.root, "wine")
        self.log = os.path.join(home.root, "wine.log")
        self.env = dict(display_env, WINEPREFIX=self.path, WINEDEBUG="-all",
                        WINEDLLOVERRIDES=DLL_OVERRIDES, WINEPATH=wine_path)

    def server_command(self):
        """The prefix's server, kept for the whole scenario: started anew, Wine numbers its
        processes from the start again, so a copy ended outright and the next one would share a
        process id, as no two copies on Windows do."""
        return ["wineserver", "--foreground", "--persistent"]

    def command(self, program, *args):
        return ["wine", program, *args]

    def _run(self, args, env=None):
        """Its output through a file, not a pipe: the Wine services a run starts would hold a
        pipe open as long as the prefix's server lives."""
        with open(self.log, "ab") as log, tempfile.TemporaryFile("w+") as output:
            ran = subprocess.run(args, env=env or self.env, stdin=subprocess.DEVNULL,
                                 stdout=output, stderr=log, text=True)
            output.seek(0)
            ran.stdout = output.read()
        return ran

    def boot(self):
        """Makes the prefix (wineboot) and points its browser at xdg-open alone; returns the
        seconds the making took."""
        started = time.monotonic()
        made = self._run(["wineboot", "--init"])
        seconds = time.monotonic() - started
        must(made.returncode == 0, f"wineboot to make the prefix (exit {made.returncode})")
        self.set_registry(BROWSER_KEY, "Browsers", "xdg-open")
        return seconds

    def run_tool(self, tool, *args, env=None):
        """A Windows console program of the build, its output; fails with its exit code."""
        ran = self._run(self.command(tool, *args), env)
        if ran.returncode != 0:
            raise subprocess.CalledProcessError(ran.returncode, [tool, *args], ran.stdout)
        return ran.stdout.strip()

    def held_windows(self, title):
        """The visible top-level windows of this title as Windows holds them."""
        ran = self._run(self.command(self.window_probe, title))
        must(ran.returncode in (0, 1), f"the window probe (exit {ran.returncode})")
        return parse_probe(ran.stdout)

    def registry(self, key):
        """{value name: data} under the key, as the running wineserver holds it now (the prefix's
        user.reg is written later); None when there is no such key."""
        ran = self._run(["wine", "reg", "query", key])
        return parse_registry_query(ran.stdout) if ran.returncode == 0 else None

    def set_registry(self, key, name, data):
        must(self._run(["wine", "reg", "add", key, "/v", name, "/d", data, "/f"]).returncode == 0,
             f"reg add {key} {name}")

    def end(self):
        """Every process of the prefix ended, whatever state it is in, and its server gone."""
        self._run(["wineserver", "-k"])
        self._run(["wineserver", "-w"])
