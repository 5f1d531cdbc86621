# SPDX-License-Identifier: MIT
"""The program under test: its runs, its windows' titles and tables, and the steps the
scenarios take through it."""
import os
import re
import subprocess

from session import end_with_us, must, track, wait_until
from wine import is_windows_program
from tables import window_tables

APP_TITLE = "Quorvex"  # its message boxes
RESULT_TITLE = "Auguria v1.0"  # the borderless result window, never shown
SITE = "https://vaticor.example/quorvex/ssd.php?page="
# What the program draws besides its tables' colours: the focus mark, the cards' faces, the
# verdicts' two colours, the classic edges of buttons and the etched frames of panels.
BLACK = "#000000"
WHITE = "#FFFFFF"
VERDICT_GREEN = "#008000"
VERDICT_DARK_RED = "#800000"
SHADOW_GREY = "#808080"
SANITIZER_REPORT = re.compile(r"ERROR: [A-Za-z]+Sanitizer|runtime error:")


def version(program):
    """The version CTest passes on; by hand, that of the build the program comes from."""
    if os.environ.get("QUORVEX_VERSION"):
        return os.environ["QUORVEX_VERSION"]
    # A Windows build has its programs at its top.
    top = os.path.dirname(program) if is_windows_program(program) else \
        os.path.join(os.path.dirname(program), "..")
    with open(os.path.join(top, "CMakeCache.txt")) as lines:
        for line in lines:
            if line.startswith("CMAKE_PROJECT_VERSION:STATIC="):
                return line.split("=", 1)[1].strip()
    raise RuntimeError("unknown version: set QUORVEX_VERSION")


class Run:
    """One start of the program."""

    def __init__(self, process, env):
        self.process, self.env = process, env

    @property
    def pid(self):
        return self.process.pid

    @property
    def returncode(self):
        return self.process.poll()

    def alive(self):
        return self.process.poll() is None

    def wait_exit(self):
        return bool(wait_until(lambda: not self.alive()))

    def stop(self):
        """Ended outright, as a crash ends it."""
        if self.alive():
            self.process.kill()
        self.process.wait()


class Game:
    """The program as a scenario runs it: in English with a known short date form (M/d/yy,
    stored as M/d/yyyy), or in the player's language; every run ends with the scenario. A
    launcher (wine.WinePrefix) runs a Windows program and its tools, and ends what they leave."""

    def __init__(self, program, env, home, desktop, processes, settings_tool, launcher=None):
        self.program, self.env, self.home, self.desktop = program, env, home, desktop
        self.processes = processes
        self.settings_tool = settings_tool
        self.launcher = launcher
        self.tables = window_tables(program)
        self.title = f"Quorvex v{version(program)}"  # the program's windows
        self.log = os.path.join(home.root, "program.log")
        self.runs = []
        self.main = self.test_window = None
        self.menu = 0

    @property
    def language(self):
        return self.env["LANG"]

    @property
    def last(self):
        return self.runs[-1]

    def start(self, env=None, run_as=(), path=None, args=()):
        """Starts a copy; env adds to the program's environment, run_as is a command that runs
        it as another user, path its PATH."""
        run_env = dict(self.env, **(env or {}))
        if path is not None:
            run_env["PATH"] = path
        with open(self.log, "ab") as log:
            process = subprocess.Popen([*run_as, *self._command(self.program, *args)],
                                       env=run_env, stdin=subprocess.DEVNULL,
                                       stdout=subprocess.DEVNULL, stderr=log,
                                       preexec_fn=end_with_us)
        self.runs.append(Run(track(process), run_env))
        return self.runs[-1]

    def _command(self, program, *args):
        return self.launcher.command(program, *args) if self.launcher else [program, *args]

    def end(self):
        """Every run ended outright, then what the launcher keeps, then the scenario's own
        helpers; returns the sanitizer reports in the program's log."""
        for run in self.runs:
            run.stop()
        if self.launcher:
            self.launcher.end()
        self.processes.end_all()
        return self.sanitizer_reports()

    def sanitizer_reports(self):
        """In a sanitized build a report ends up in the program's error output."""
        if not os.path.exists(self.log):
            return []
        with open(self.log, errors="replace") as log:
            return [line for line in log if SANITIZER_REPORT.search(line)]

    # --- The reminder date, through the program's own store (tests/e2e/settings_tool.cpp) ---
    def _settings_tool(self, *args):
        if self.launcher:
            return self.launcher.run_tool(self.settings_tool, "quorvex", *args, env=self.env)
        return subprocess.run([self.settings_tool, "quorvex", *args], env=self.env, check=True,
                              stdout=subprocess.PIPE, text=True).stdout.strip()

    def store_date(self, days):
        self._settings_tool("store-date", str(days))

    def stored_days(self):
        return self._settings_tool("stored-days")

    # --- Steps ---
    def await_main(self):
        """Waits for the main window; sets .main, and .menu, the height of the menu bar every
        window with menus has (at QT_SCALE_FACTOR, if set)."""
        scale = int(self.last.env.get("QT_SCALE_FACTOR", "1")) if self.runs else 1
        self.main = self.desktop.wait_window(self.title)
        self.menu = self.desktop.menu_height(self.main, self.tables.main.client_height * scale)
        return self.main

    def click_in(self, wid, x, y):
        """At a point of the client area below the menu bar."""
        self.desktop.click_at(wid, x, self.menu + y)

    def click_main(self, name):
        """On the centre of a control of the main window."""
        self.click_in(self.main, *self.tables.main.centre(name))

    def click_test(self, name):
        """On the centre of a control of the test window."""
        self.click_in(self.test_window, *self.tables.test.centre(name))

    def score_view_point(self):
        """A point low in the score text, below its lines and between the two test buttons,
        which the view covers: in the window's pixels."""
        main = self.tables.main
        text, colour_test, card_test = (main.box(name) for name in
                                        ("txtScore", "cmdPickCards", "cmdRightCard"))
        x = (colour_test.left + colour_test.width + card_test.left) // 2
        return x, self.menu + text.top + text.height * 7 // 8

    def score_view_colour(self):
        """The colour below the score text: the text box's while the score view is open, else
        the play area's."""
        return self.desktop.window_pixel(self.main, *self.score_view_point())

    def given_focus(self, wid):
        """Without an X11 window manager nobody hands out the focus, so a window that should
        have it is given it by hand."""
        if not self.desktop.x11_window_manager:
            self.desktop.focus_window(wid)

    def start_test(self, button):
        """Starts a test from the main window by its button (cmdPickCards or cmdRightCard);
        sets .test_window."""
        self.click_main(button)
        self.test_window = self.desktop.other_window(self.title, self.main)
        must(self.desktop.wait_count(self.title, 1), "the main window to go")
        return self.test_window

    def go_back(self):
        """Back from the test window; sets .main again."""
        self.click_test("cmdBack")
        self.main = self.desktop.other_window(self.title, self.test_window)
        must(self.desktop.wait_count(self.title, 1), "the test window to go")
        return self.main

    def close_result(self):
        """Enter on the result window, once it is up and has the keyboard; waits until it has
        closed."""
        self.desktop.keys_to(self.desktop.wait_window(RESULT_TITLE), "Return")
        return self.desktop.wait_count(RESULT_TITLE, 0)

    def guess_and_close(self, card):
        """Guesses in the test window by a card's control and closes the result window after
        the pause."""
        self.click_test(card)
        must(self.close_result(), "the result window to close")

    def menu_pick(self, wid, menu_key, entry_key):
        self.desktop.menu_pick(wid, menu_key, entry_key, self.last.pid)
