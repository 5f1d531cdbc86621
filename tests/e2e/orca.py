# SPDX-License-Identifier: MIT
"""The Orca screen reader listening to the program, speaking through speech-dispatcher and
espeak-ng with settings of their own in the scenario's folder; what Orca says is read from its
debug output. The speech is really synthesized: espeak-ng's sound goes to a file through ALSA's
null device, which needs no sound card and no sound server.

A scenario imports the `orca` fixture and sets ACCESSIBILITY_BUS = True."""
import os
import re
import shutil
import subprocess
import sys
from typing import NamedTuple

import pytest

from session import must, wait_until

SPEECH_OUTPUT = b"SPEECH OUTPUT: '"
# What follows an utterance's closing quote: the voice it was said in.
VOICE = re.compile(r"' ?\{.*\}$")


class Utterance(NamedTuple):
    at: float  # the second of the day it was said at
    text: str  # a text of several lines joined by spaces


class SpeechLog:
    """Orca's utterances in order, read from its debug output as it grows: a line opening with
    "SPEECH OUTPUT: '" starts one, which ends where its voice follows the closing quote."""

    def __init__(self, path):
        self.path = path
        self._offset = 0
        self._partial = b""  # a line not yet written to its end
        self._open = None  # (at, text) of an utterance not yet ended
        self._utterances = []

    def utterances(self):
        try:
            with open(self.path, "rb") as log:
                log.seek(self._offset)
                data = log.read()
        except FileNotFoundError:  # Orca has not opened it yet
            return self._utterances
        self._offset += len(data)
        *lines, self._partial = (self._partial + data).split(b"\n")
        for line in lines:
            self._read(line)
        return self._utterances

    def _read(self, line):
        if SPEECH_OUTPUT in line:
            clock = line.split(maxsplit=1)[0].decode().split(":")
            at = int(clock[0]) * 3600 + int(clock[1]) * 60 + float(clock[2])
            self._open = (at, line.rsplit(SPEECH_OUTPUT, 1)[1].decode("utf-8", "replace"))
        elif self._open:
            self._open = (self._open[0], f"{self._open[1]} {line.decode('utf-8', 'replace')}")
        if self._open and VOICE.search(self._open[1]):
            self._utterances.append(Utterance(self._open[0], VOICE.sub("", self._open[1], 1)))
            self._open = None


class Speech:
    """What Orca says, heard in order: each wait looks only at what it said since the last line
    heard."""

    def __init__(self, log, sound, desktop):
        self.log = SpeechLog(log)
        self.sound = sound
        self.desktop = desktop
        self.heard = 0  # the utterances the checks have gone through
        self.said = []  # the utterances of the last hear(), up to the line it heard

    def spoken_since(self, count):
        return self.log.utterances()[count:]

    def _heard_now(self, pattern):
        self.said = self.spoken_since(self.heard)
        for line, utterance in enumerate(self.said, 1):
            if re.search(pattern, utterance.text):
                self.said = self.said[:line]
                self.heard += line
                return True
        return False

    def hear(self, pattern, *keys):
        """Presses keys, then waits until Orca says a line matching the pattern (a regular
        expression) among what it said since the last line heard, which that line now is."""
        if keys:
            self.desktop.key(*keys, delay=0.1)
        if wait_until(lambda: self._heard_now(pattern)):
            return True
        print("  heard instead: " + "".join(f"{u.text}/" for u in self.said), file=sys.stderr)
        return False

    def heard_in_order(self, *patterns):
        """Whether the last hear() went through lines matching these patterns, in this order."""
        rest = iter(self.said)
        return all(any(re.search(pattern, u.text) for u in rest) for pattern in patterns)

    def said_at(self, pattern, since):
        """The second of the day of the first utterance after `since` that starts with the
        pattern's match; None if none does."""
        return next((u.at for u in self.spoken_since(since) if re.match(pattern, u.text)), None)

    def sound_written(self):
        return os.path.exists(self.sound) and os.path.getsize(self.sound) > 0


def another_orca_runs():
    """Orca refuses to start beside another Orca of the same user, and ending that one is not
    ours to do."""
    return subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                          stdout=subprocess.DEVNULL).returncode == 0


@pytest.fixture(scope="module")
def orca(request, home, desktop, processes):
    """Orca up and speaking, with its own speech server; both end with the module's program."""
    if not getattr(request.module, "ACCESSIBILITY_BUS", False):
        raise pytest.UsageError(f"{request.module.__name__} needs ACCESSIBILITY_BUS = True")
    if another_orca_runs():
        pytest.skip("another Orca runs for this user")
    work = os.path.join(home.root, "screen-reader")
    prefs, speechd = os.path.join(work, "orca"), os.path.join(work, "speechd")
    log, sound = os.path.join(work, "orca.log"), os.path.join(work, "speech.raw")
    os.makedirs(prefs)
    os.makedirs(os.path.join(home.runtime, "speech-dispatcher"))
    shutil.copytree("/etc/speech-dispatcher", speechd)
    with open(os.path.join(speechd, "speechd.conf"), "a") as conf:
        conf.write('AudioOutputMethod "alsa"\nAudioALSADevice "quorvex_speech"\n')
    with open(os.path.join(home.home, ".asoundrc"), "w") as asoundrc:
        asoundrc.write(f'pcm.quorvex_speech {{ type file; slave.pcm null; file "{sound}"; '
                       'format raw }\n')
    processes.start(["speech-dispatcher", "--run-single", "--timeout", "0",
                     "--communication-method", "unix_socket", "--socket-path",
                     os.path.join(home.runtime, "speech-dispatcher", "speechd.sock"),
                     "--config-dir", speechd, "--log-dir", work], env=desktop.env)
    # Orca's debug output as it comes, a line at a time: its own debug file is written in
    # blocks.
    with open(os.path.join(prefs, "orca-customizations.py"), "w") as customizations:
        customizations.write("import orca.debug\n"
                             "orca.debug.debugLevel = orca.debug.LEVEL_INFO\n"
                             f"orca.debug.debugFile = open({log!r}, 'w', buffering=1)\n")
    # Orca would start a speech-dispatcher of its own, which nobody would end, if ours were
    # late. Asked to end, Orca says goodbye through a speech server that may be going at the
    # same time, and can wait for its answer for ever: it is ended outright.
    screen_reader = processes.start(["orca", "--user-prefs", prefs],
                                    env=dict(desktop.env, SPEECHD_CMD="/bin/false"),
                                    unyielding=True)
    speech = Speech(log, sound, desktop)

    def speaking():
        return any(u.text.startswith("Screen reader on") for u in speech.log.utterances())

    wait_until(lambda: speaking() or screen_reader.poll() is not None)
    # One started between our look and ours: Orca leaves then.
    if not speaking() and screen_reader.poll() is not None and another_orca_runs():
        pytest.skip("another Orca runs for this user")
    must(speaking(), "Orca to start speaking")
    return speech
