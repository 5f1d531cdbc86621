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
