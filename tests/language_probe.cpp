// SPDX-License-Identifier: MIT
// Loads the texts as the program does and prints what the desktop's language gave: a count
// against chance, whose numbers take the language's form, and Qt's own Yes. tst_translations
// starts it under each environment, as a process reads its desktop's language only once.
#include "languageprobe.h"

#include "app/qtsetup.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    loadTranslations();
    std::printf("%s\n%s\n", qUtf8Printable(probedSentence()),
                qUtf8Printable(QCoreApplication::translate("QPlatformTheme", "&Yes")));
    return 0;
}
