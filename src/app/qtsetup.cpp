// SPDX-License-Identifier: MIT
#include "qtsetup.h"

#include <QApplication>

void configureQtApplication()
{
    // One look on every desktop, whatever style the desktop sets: the window tables fix sizes
    // and colours to the pixel, and faces whose colour they give are drawn by ClassicButton.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVEX_APP_ID));
    QApplication::setQuitOnLastWindowClosed(false);
}
