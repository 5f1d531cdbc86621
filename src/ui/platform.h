// SPDX-License-Identifier: MIT
#pragma once

#include "clock.h"
#include "dialogs.h"
#include "instanceguard.h"
#include "randomsource.h"
#include "settingsbackend.h"
#include "shell.h"
#include "sleeper.h"

// Everything the program asks of the operating system, injected so that tests can fake it.
struct Platform
{
    Dialogs &dialogs;
    Shell &shell;
    SettingsBackend &settings;
    Clock &clock;
    RandomSource &random;
    Sleeper &sleeper;
    InstanceGuard &instanceGuard;
};

// The real thing, as the program runs on a desktop.
struct DesktopPlatform
{
    explicit DesktopPlatform(const QString &applicationName) : instanceGuard(applicationName) { }

    QtDialogs dialogs;
    QtShell shell;
    QtSettingsBackend settings;
    QtClock clock;
    QtRandomSource random;
    QtSleeper sleeper;
    QtInstanceGuard instanceGuard;
    Platform platform{dialogs, shell, settings, clock, random, sleeper, instanceGuard};
};
