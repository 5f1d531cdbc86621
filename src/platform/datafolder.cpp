// SPDX-License-Identifier: MIT
#include "datafolder.h"

#include <QStandardPaths>

// Only builds the path; a caller that needs the folder must create it.
QString playerDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
            QStringLiteral("/Quorvex");
}
