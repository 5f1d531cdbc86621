// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The folder of the player's own files, the record of guesses among them: on Windows the local
// application data folder's Quorvex (%LOCALAPPDATA%\Quorvex), elsewhere the user's data folder's
// ($XDG_DATA_HOME/Quorvex).
QString playerDataFolder();
