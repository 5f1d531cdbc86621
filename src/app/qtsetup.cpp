// SPDX-License-Identifier: MIT
#include "qtsetup.h"

#include "games/chance.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void configureQtApplication()
{
    // One look on every desktop, whatever style the desktop sets: the window tables fix sizes
    // and colours to the pixel, and faces whose colour they give are drawn by ClassicButton.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVEX_APP_ID));
    QApplication::setQuitOnLastWindowClosed(false);
}

void loadTranslations()
{
    const QLocale language;
    auto *program = new QTranslator(qApp);
    if (program->load(language, QStringLiteral("quorvex"), QStringLiteral("_"),
                      QStringLiteral(":/i18n"))) {
        QCoreApplication::installTranslator(program);
        // Numbers in the sentences take the form of the language they are written in.
        setTextLocale(QLocale(program->language()));
    }
    auto *qt = new QTranslator(qApp);
    if (qt->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}
