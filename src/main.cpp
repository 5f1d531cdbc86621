// SPDX-License-Identifier: MIT
#include "app/application.h"
#include "app/commandline.h"
#include "app/qtarguments.h"
#include "app/qtsetup.h"
#include "outreach/webpages.h"
#include "platform/platform.h"

#include <QApplication>
#include <QFileInfo>

// Settles command-line answers in two stages, before and after QApplication exists, then builds
// the application on the desktop platform and runs the event loop. Each early answer ends the run
// with what tell() returns.
int main(int argc, char *argv[])
{
    QStringList given;
    for (int k = 0; k < argc; ++k)
        given.append(QString::fromLocal8Bit(argv[k]));
    const SplitArguments split = splitAtOptionsEnd(given);
    if (const auto answer = answerBeforeQt(split.options))
        return tell(*answer);
    // Qt reads every argument it is given as an option: it is given only the options.
    QtArguments arguments(int(split.options.size()), argv,
                          QProcessEnvironment::systemEnvironment());
    // QApplication keeps references to argc and argv, so `arguments` must be declared before it
    // and outlive it.
    QApplication qapp(arguments.argc(), arguments.argv());
    if (const auto answer = answerLeftOver(QCoreApplication::arguments(), split.operands))
        return tell(*answer);
    if (!arguments.hasDisplay())
        return tell(noDisplayAnswer(given));
    configureQtApplication();
    loadTranslations();

    const QString applicationName =
            QFileInfo(QApplication::applicationFilePath()).completeBaseName();
    // Declared before `application`, which is handed its platform, and so destroyed after it.
    DesktopPlatform desktop(applicationName);
    Application application(desktop.platform, applicationName, siteBaseAddress());
    // A false return skips the event loop and exits with 0.
    if (!application.startUp())
        return 0;
    return QApplication::exec();
}
