// SPDX-License-Identifier: MIT
#include "browser.h"

#include <QDesktopServices>

// Passes the address to QDesktopServices and drops its success result.
void QtBrowser::open(const QUrl &address)
{
    QDesktopServices::openUrl(address);
}
