# SPDX-License-Identifier: MIT
"""Fixtures of the real-window scenarios: each module (a scenario) gets its own display server,
window manager, throwaway HOME and XDG folders with a recording xdg-open first on PATH, and the
program; so no scenario touches the user's settings, lock or browser. Everything started ends
with the module, whatever happened."""
import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # no __pycache__ in the source tree (set before our imports)

import pytest  # noqa: E402

from game import Game  # noqa: E402
from session import Processes, become_subreaper, stop_on_terminate  # noqa: E402
from stage import (WINDOW_MANAGER_NAMES, Home, desktop_environment, read_line,  # noqa: E402
                   start_desktop, start_display)
from wine import WinePrefix, is_windows_program  # noqa: E402
from tables import window_tables  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
LOG_TAIL = 40
XVFB_SEARCH = ("_XSERVTransSocketUNIXCreateListener:", "_XSERVTransMakeAllCOTSServerListeners:")


def pytest_addoption(parser):
    group = parser.getgroup("quorvex", "Quorvex real-window scenarios")
    group.addoption("--program", default=os.environ.get("QUORVEX_PROGRAM"),
                    help="the program to test (default $QUORVEX_PROGRAM, else build/src/quorvex)")
    group.addoption("--window-manager", default=None,
                    help="none, openbox, xfwm4, mutter, kwin, metacity, marco or weston "
                         "(default: each the module lists)")
    group.addoption("--player-language", default=None,
                    help="the program's locale, say de_DE.UTF-8 (default: each the module lists)")
    group.addoption("--wine-path", default="",
                    help="for a Windows program (.exe), run under Wine: the folders of the DLLs "
                         "it needs, as WINEPATH takes them (';' between them)")


def pytest_configure(config):
    stop_on_terminate()
    become_subreaper()


def pytest_generate_tests(metafunc):
    """The window managers and the player's languages are module-wide parameters: the option
    given, else what the module lists."""
    for name, option, attribute, default in (
            ("window_manager", "window_manager", "WINDOW_MANAGERS", ["none"]),
            ("player_language", "player_language", "PLAYER_LANGUAGES", ["en_US.UTF-8"])):
        if name in metafunc.fixturenames:
            chosen = metafunc.config.getoption(option)
            values = [chosen] if chosen else getattr(metafunc.module, attribute, default)
            metafunc.parametrize(name, values, scope="module", indirect=True)


def module_setting(request, name, default):
    return getattr(request.module, name, default)


# --- Reports ---
_logs = []  # the logs of the module running now, shown with its failures
_wine_boots = []  # the seconds each Wine prefix took to make


@pytest.hookimpl(hookwrapper=True)
def pytest_runtest_makereport(item, call):
    outcome = yield
    report = outcome.get_result()
    if not report.failed:
        return
    for path in _logs:
        if os.path.exists(path) and os.path.getsize(path):
            with open(path, errors="replace") as log:
                # Not Xvfb's notes on the displays it found taken on its way to a free one.
                tail = [line for line in log if not line.startswith(XVFB_SEARCH)][-LOG_TAIL:]
            report.sections.append((f"{os.path.basename(path)} (last {LOG_TAIL} lines)",
                                    "".join(tail)))


def pytest_terminal_summary(terminalreporter):
    for seconds in _wine_boots:
        terminalreporter.write_line(f"Wine prefix made in {seconds:.1f} s")


def pytest_sessionfinish(session, exitstatus):
    """A run in which every test was skipped (say, beside the user's own screen reader) exits
    77, CTest's SKIP_RETURN_CODE."""
    reporter = session.config.pluginmanager.get_plugin("terminalreporter")
    stats = reporter.stats if reporter else {}
    if exitstatus == 0 and stats.get("skipped") and not stats.get("passed"):
        session.exitstatus = 77


# --- Fixtures ---
@pytest.fixture(scope="module")
def window_manager(request):
    if request.param not in WINDOW_MANAGER_NAMES:
        raise pytest.UsageError(f"unknown window manager {request.param}")
    return request.param


@pytest.fixture(scope="module")
def player_language(request):
    return request.param


@pytest.fixture(scope="session")
def program(pytestconfig):
    path = pytestconfig.getoption("program") or os.path.join(HERE, "..", "..", "build", "src",
                                                              "quorvex")
    path = os.path.realpath(path)
    if not os.access(path, os.X_OK):
        pytest.exit(f"no program at {path}: give --program", returncode=2)
    return path


@pytest.fixture(scope="session")
def tables(program):
    """The window tables the program lays its windows out from."""
    return window_tables(program)


def build_tool(program, variable, name):
    """A tool of the build: CTest names it; by hand, the one beside the program's build (a
    Windows build has its programs at its top)."""
    if os.environ.get(variable):
        return os.environ[variable]
    if is_windows_program(program):
        return os.path.join(os.path.dirname(program), name + ".exe")
    return os.path.join(os.path.dirname(program), "..", "tests", "e2e", name)


@pytest.fixture(scope="module")
def home(window_manager, player_language):
    """Fresh for each parameter set, as each shell run was."""
    place = Home()
    _logs[:] = [os.path.join(place.root, log) for log in
                ("program.log", "window-manager.log", "display-server.log", "wine.log")]
    yield place
    _logs.clear()
    shutil.rmtree(place.root, ignore_errors=True)


@pytest.fixture(scope="module")
def display(request, home, window_manager):
    size = module_setting(request, "SCREEN_SIZE", (1280, 1024))
    size = tuple(size(window_manager) if callable(size) else size)
    processes = Processes()
    try:
        yield start_display(processes, home, window_manager, size,
                            module_setting(request, "HELD_KEYS", False))
    finally:
        processes.end_all()


@pytest.fixture(scope="module")
def desktop(request, program, home, display, window_manager):
    env = desktop_environment(home, display)
    if module_setting(request, "ACCESSIBILITY_BUS", False):
        env["DBUS_SESSION_BUS_ADDRESS"] = request.getfixturevalue("accessibility").session_bus
    processes = Processes()
    desk = None
    try:
        desk = start_desktop(processes, env, home, display, window_manager,
                             build_tool(program, "QUORVEX_WM_SYNC", "wm_sync"))
        yield desk
    finally:
        if desk is not None:
            desk.close()
        processes.end_all()


class AccessibilityBuses:
    """A session bus of the run's own with the desktop's accessibility bus on it; the pytest
    process joins both, so its one client lives as long as the run."""

    def __init__(self, processes):
        # The launcher puts its bus's socket in XDG_RUNTIME_DIR (else in ~/.cache): our own, so
        # that no two runs share one and the user's folders stay untouched.
        self.runtime = tempfile.mkdtemp(prefix="quorvex-e2e-buses-")
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "AT_SPI_BUS_ADDRESS")}
        env["XDG_RUNTIME_DIR"] = self.runtime
        bus = processes.start(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                               "--print-address=1"], env=env, stdout=subprocess.PIPE)
        self.session_bus = read_line(bus.stdout, 10, "the session bus")
        self._saved = {k: os.environ.get(k) for k in ("DBUS_SESSION_BUS_ADDRESS",
                                                       "AT_SPI_BUS_ADDRESS")}
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.session_bus
        env["DBUS_SESSION_BUS_ADDRESS"] = self.session_bus
        # Without DISPLAY: the bus is found through the session bus, and outlives any one
        # module's display server.
        processes.start(["/usr/libexec/at-spi-bus-launcher"], env=env)
        import accessibility
        accessibility.screen_reader_flag(True)  # as a screen reader does when it starts
        # Our own, never a bus another display's root window names.
        os.environ["AT_SPI_BUS_ADDRESS"] = accessibility.bus_address()
        self.client = accessibility.AccessibilityClient()
        self.client.session_bus = self.session_bus

    def restore(self):
        shutil.rmtree(self.runtime, ignore_errors=True)
        for key, value in self._saved.items():
            if value is None:
                os.environ.pop(key, None)
            else:
                os.environ[key] = value


@pytest.fixture(scope="session")
def accessibility():
    processes = Processes()
    buses = None
    try:
        buses = AccessibilityBuses(processes)
        yield buses.client
    finally:
        processes.end_all()
        if buses is not None:
            buses.restore()


@pytest.fixture(scope="module")
def wine(request, program, home, desktop):
    """For a Windows program: a prefix made afresh for the module, its server kept until the
    module ends; then every process of it ends, whatever happened."""
    prefix = WinePrefix(home, desktop.env, request.config.getoption("wine_path"),
                        build_tool(program, "QUORVEX_WINDOW_PROBE", "window_probe"))
    processes = Processes()
    try:
        os.makedirs(prefix.path)  # for its server, which starts first
        processes.start(prefix.server_command(), env=prefix.env, log=prefix.log)
        _wine_boots.append(prefix.boot())
        yield prefix
    finally:
        prefix.end()
        processes.end_all()


@pytest.fixture(scope="module")
def game(request, program, home, desktop, player_language):
    if module_setting(request, "ACCESSIBILITY_BUS", False):
        request.getfixturevalue("accessibility")  # up before the program starts
    launcher = request.getfixturevalue("wine") if is_windows_program(program) else None
    env = dict(launcher.env if launcher else desktop.env, LANG=player_language,
               LC_ALL=player_language)
    played = Game(program, env, home, desktop, Processes(),
                  build_tool(program, "QUORVEX_SETTINGS_TOOL", "settings_tool"), launcher)
    try:
        yield played
    finally:
        reports = played.end()
    assert not reports, "the program reported no memory or undefined-behaviour error\n" + \
        "".join(reports)


@pytest.fixture
def runs_end_with_test(game):
    """For modules whose tests each start the program afresh
    (`pytestmark = pytest.mark.usefixtures("runs_end_with_test")`): every run a test started
    ends with it, passed or failed, so a failed test leaves no window for the next one."""
    yield
    for run in game.runs:
        run.stop()


@pytest.fixture(scope="module")
def processes(game):
    """The module's own helpers (a screen reader, a speech server): they end with the program,
    before the window manager and the display server."""
    return game.processes
