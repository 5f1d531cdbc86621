// SPDX-License-Identifier: MIT
#include "qtsetup.h"

#include <QApplication>

void configureQtApplication()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVEX_APP_ID));
    QApplication::setQuitOnLastWindowClosed(false);
}
