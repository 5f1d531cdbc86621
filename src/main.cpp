// SPDX-License-Identifier: MIT
#include "app/application.h"
#include "app/qtarguments.h"
#include "app/qtsetup.h"
#include "outreach/webpages.h"
#include "platform/platform.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char *argv[])
{
    QtArguments arguments(argc, argv, QProcessEnvironment::systemEnvironment());
    QApplication qapp(arguments.argc(), arguments.argv());
    configureQtApplication();

    const QString applicationName =
            QFileInfo(QApplication::applicationFilePath()).completeBaseName();
    DesktopPlatform desktop(applicationName);
    Application application(desktop.platform, applicationName, siteBaseAddress());
    if (!application.startUp())
        return 0;
    return QApplication::exec();
}
