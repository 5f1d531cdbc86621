// SPDX-License-Identifier: MIT
#pragma once

#include "version.h"

#include <QCoreApplication>
#include <QString>

// The caption of message boxes that name none.
inline const QString ApplicationTitle = QStringLiteral("Quorvex");
// The File menu entry of the main and the test window that opens the player's record.
inline QString recordMenuEntry()
{
    return QCoreApplication::translate("Menus", "Your &Record...");
}
// The caption of the program's windows.
inline const QString WindowTitle = QStringLiteral("Quorvex v" QUORVEX_VERSION);
