// SPDX-License-Identifier: MIT
#pragma once

#include "browser.h"
#include "clock.h"
#include "datafolder.h"
#include "filechooser.h"
#include "instanceguard.h"
#include "messageboxes.h"
#include "randomsource.h"
#include "settingsbackend.h"
#include "sleeper.h"

// Everything the program asks of the operating system, injected so that tests can fake it.
struct Platform
{
    MessageBoxes &messageBoxes;
    Browser &browser;
    SettingsBackend &settings;
    Clock &clock;
    RandomSource &random;
    Sleeper &sleeper;
    InstanceGuard &instanceGuard;
    FileChooser &files;
    // Where the player's record of guesses is kept.
    QString recordFolder;
};

// The real thing, as the program runs on a desktop.
struct DesktopPlatform
{
    explicit DesktopPlatform(const QString &applicationName) : instanceGuard(applicationName) { }

    QtMessageBoxes messageBoxes;
    QtBrowser browser;
    QtSettingsBackend settings;
    QtClock clock;
    QtRandomSource random;
    QtSleeper sleeper;
    QtInstanceGuard instanceGuard;
    QtFileChooser files;
    Platform platform{messageBoxes,  browser, settings,          clock, random, sleeper,
                      instanceGuard, files,   playerDataFolder()};
};
