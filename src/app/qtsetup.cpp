// SPDX-License-Identifier: MIT
#include "qtsetup.h"

#include "numbers/numbers.h"
#include "widgets/fonts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

void configureQtApplication()
{
    // One look on every desktop, whatever style the desktop sets: the window tables fix sizes
    // and colours to the pixel, and faces whose colour they give are drawn by ClassicButton.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVEX_APP_ID));
    QApplication::setQuitOnLastWindowClosed(false);
#ifdef Q_OS_WIN
    // Windows has Verdana, but not the faces that stand in for it where it is missing.
    addShippedFonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
#endif
}

namespace {

// The first of the desktop's languages that the program speaks: QLocale::system() lists them
// from LANGUAGE, else from the first of LC_ALL, LC_MESSAGES and LANG that is set. English, the
// code's own, ends the search with nothing to load, as does a list that names no language.
std::unique_ptr<QTranslator> programCatalogue()
{
    for (const QString &name : QLocale::system().uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English)
            return nullptr;
        if (language.language() == QLocale::C)
            continue;
        auto catalogue = std::make_unique<QTranslator>(QCoreApplication::instance());
        if (catalogue->load(language, QStringLiteral("quorvex"), QStringLiteral("_"),
                            QStringLiteral(":/i18n")))
            return catalogue;
    }
    return nullptr;
}

} // namespace

void loadTranslations()
{
    std::unique_ptr<QTranslator> program = programCatalogue();
    if (!program)
        return;
    const QLocale language(program->language());
    QCoreApplication::installTranslator(program.release());
    // Numbers in the sentences take the form of the language they are written in.
    setTextLocale(language);
    // Qt's own words (the Yes and No of message boxes) in the same language as the program's.
    auto qt = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (qt->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt.release());
}
