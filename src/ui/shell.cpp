// SPDX-License-Identifier: MIT
#include "shell.h"

#include <QDesktopServices>

// Opens addresses through QDesktopServices and drops the bool it returns.
void QtShell::open(const QUrl &address)
{
    QDesktopServices::openUrl(address);
}
