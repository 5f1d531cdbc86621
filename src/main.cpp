// SPDX-License-Identifier: MIT
#include "app/application.h"
#include "outreach/webpages.h"
#include "ui/platform.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char *argv[])
{
    QApplication qapp(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVEX_APP_ID));
    // Only the program's own end-of-run ends the process.
    QApplication::setQuitOnLastWindowClosed(false);

    const QString applicationName =
            QFileInfo(QApplication::applicationFilePath()).completeBaseName();
    DesktopPlatform desktop(applicationName);
    Application application(desktop.platform, applicationName, siteBaseAddress());
    if (!application.startUp())
        return 0;
    return QApplication::exec();
}
