# SPDX-License-Identifier: MIT
"""The processes a scenario starts, and its waits."""
import ctypes
import os
import signal
import subprocess
import sys
import time

# Every wait of the scenarios waits for a state that must come: the limit only ends a wait that
# has failed, so it is set for a busy machine on a first run (a first start of a window manager
# or of Orca, with a compilation beside it, has taken over 10 seconds).
WAIT_LIMIT = 30
# Each look is a few requests to the X server: cheap enough to look often, so that a wait ends
# soon after its state comes.
POLL = 0.05


class WaitTimedOut(AssertionError):
    """A wait the scenario cannot go on without ran out."""


def wait_until(condition, limit=WAIT_LIMIT, poll=POLL):
    """Polls condition() every `poll` seconds until it returns something true; returns that, or
    the last false value when the limit runs out."""
    deadline = time.monotonic() + limit
    while True:
        value = condition()
        if value or time.monotonic() > deadline:
            return value
        time.sleep(poll)


def wait_for(read, expected, limit=WAIT_LIMIT):
    """Reads until read() gives expected; returns the last value read."""
    last = None

    def arrived():
        nonlocal last
        last = read()
        return last == expected

    wait_until(arrived, limit)
    return last


def wait_for_change(read, earlier, limit=WAIT_LIMIT):
    """Reads until read() gives something else than earlier; returns the last value read."""
    last = earlier

    def changed():
        nonlocal last
        last = read()
        return last != earlier

    wait_until(changed, limit)
    return last


def must(value, what):
    """The value of a wait the scenario cannot go on without."""
    if not value:
        raise WaitTimedOut(f"gave up waiting after {WAIT_LIMIT} s: {what}")
    return value


def succeeds(step):
    """Runs a step of the scenario; False, with the reason on stderr, when a wait it needed ran
    out: `assert succeeds(lambda: game.guess_and_close(card)), "the colour test plays"`."""
    try:
        step()
    except WaitTimedOut as timed_out:
        print(f"  {timed_out}", file=sys.stderr)
        return False
    return True


# The pids of every process a fixture or the game started and ends itself.
_tracked = set()
PR_SET_CHILD_SUBREAPER = 36


PR_SET_PDEATHSIG = 1


def end_with_us():
    """For preexec_fn: the process is asked to end if pytest itself dies (killed outright, as
    a time-out may), when no finaliser runs."""
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM, 0, 0, 0)


def track(process):
    _tracked.add(process.pid)
    return process


def become_subreaper():
    """What our helpers start and leave behind (a bus daemon's activated services, a
    compositor's clients) comes to this process, which ends it: nothing outlives a run."""
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)


def _children():
    """Our children, as each of our threads' children list gives them (no walk through every
    process of a busy machine)."""
    found = set()
    for task in os.listdir("/proc/self/task"):
        with open(f"/proc/self/task/{task}/children") as children:
            found.update(int(pid) for pid in children.read().split())
    return found


def end_orphans():
    """Ends and reaps the processes that came to us when their parents ended."""
    orphans = [pid for pid in _children() if pid not in _tracked]
    for pid in orphans:
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
    deadline = time.monotonic() + 5
    while orphans:
        for pid in list(orphans):
            if os.waitpid(pid, os.WNOHANG)[0]:
                orphans.remove(pid)
        if orphans and time.monotonic() > deadline:
            for pid in orphans:
                print(f"NOTE: orphan {pid} did not end within 5 s of SIGTERM", file=sys.stderr)
                os.kill(pid, signal.SIGKILL)
                os.waitpid(pid, 0)
            break
        time.sleep(POLL / 10)


class Processes:
    """Processes started for one scope, all ended by end_all() whatever happened."""

    def __init__(self):
        self._gentle = []  # ended with SIGTERM first
        self._unyielding = []  # helpers that can hang as they end: ended outright

    def start(self, args, env, log=None, unyielding=False, stdout=None, **popen):
        output = open(log, "ab") if log else subprocess.DEVNULL
        try:
            process = subprocess.Popen(args, env=env, stdin=subprocess.DEVNULL,
                                       stdout=stdout if stdout is not None else output,
                                       stderr=output, preexec_fn=end_with_us, **popen)
        finally:
            if log:
                output.close()
        (self._unyielding if unyielding else self._gentle).append(track(process))
        return process

    @staticmethod
    def kill(process):
        if process.poll() is None:
            process.kill()
        process.wait()

    @staticmethod
    def end_gently(*processes):
        """SIGTERM, and SIGKILL for those still there after five seconds, naming them: once in
        CI a scenario whose checks had all passed hung in its clean-up until its time-out."""
        for process in processes:
            if process.poll() is None:
                process.terminate()
        deadline = time.monotonic() + 5
        for process in processes:
            try:  # returns as soon as it has ended
                process.wait(max(0.0, deadline - time.monotonic()))
            except subprocess.TimeoutExpired:
                pass
        for process in processes:
            if process.poll() is None:
                print(f"NOTE: {os.path.basename(str(process.args[0]))} ({process.pid}) did not "
                      "end within 5 s of SIGTERM", file=sys.stderr)
                process.kill()
            process.wait()

    def end_all(self):
        """Helpers that can hang first, outright; then the rest gently, the last started first
        (helpers before the display server they talk to)."""
        for process in reversed(self._unyielding):
            self.kill(process)
        self._unyielding.clear()
        while self._gentle:
            self.end_gently(self._gentle.pop())
        end_orphans()


def stop_on_terminate():
    """A run stopped from outside (CTest's time-out sends SIGTERM) still ends what it started:
    pytest tears its fixtures down on KeyboardInterrupt."""
    def interrupt(signum, _frame):
        raise KeyboardInterrupt(f"signal {signum}")

    signal.signal(signal.SIGTERM, interrupt)
