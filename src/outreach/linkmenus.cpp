// SPDX-License-Identifier: MIT
#include "linkmenus.h"

#include "aboutwindow.h"
#include "webpages.h"

#include "widgets/menus.h"

#include <QMenuBar>

namespace {

// Appends a Help menu and two top-level entries to the given menu bar, in the order they appear on
// screen. Each working entry connects its triggered signal to a lambda that opens a page through
// pages or runs the About window. The connections use owner as their context and end with it, and
// pages is held by reference, so it must outlive them.
void addSeparator(QMenu *menu, const char *name)
{
    menu->addSeparator()->setObjectName(QLatin1StringView(name));
}

} // namespace

void addLinkMenus(QMenuBar *menuBar, QWidget *owner, WebPages &pages, const QString &updateCaption)
{
    QMenu *help = addNamedMenu(menuBar, "mnuHelp", QCoreApplication::translate("Menus", "&Help"));
    QObject::connect(addMenuEntry(help, "mnuOnline",
                                  QCoreApplication::translate("Menus", "&Online Help")),
                     &QAction::triggered, owner, [&pages] { pages.open(PageKey::HelpWebPage); });
    QObject::connect(addMenuEntry(help, "mnuVisit",
                                  //: Help menu: opens the forum site's home page.
                                  QCoreApplication::translate("Menus", "&Visit Us Online")),
                     &QAction::triggered, owner, [&pages] { pages.open(PageKey::HomePage); });
    addSeparator(help, "mnuHelp1");
    // updateCaption is shown as passed, so the caller supplies it already translated.
    QObject::connect(addMenuEntry(help, "mnuUpdate", updateCaption), &QAction::triggered, owner,
                     [&pages] { pages.open(PageKey::DownloadWebPage); });
    addSeparator(help, "mnuHelp2");
    QObject::connect(addMenuEntry(help, "mnuAbout",
                                  QCoreApplication::translate("Menus", "&About Software")),
                     &QAction::triggered, owner, [owner, &pages] {
                         // exec() returns only once the window closes, so a local object is
                         // enough. It is destroyed before owner and leaves owner's child list by
                         // itself.
                         AboutWindow about(pages, owner);
                         about.exec();
                     });

    // Top-level entries without a menu act on their own.
    QAction *donate = menuBar->addAction(QCoreApplication::translate("Menus", "&Donate"));
    donate->setObjectName("mnuDonate");
    QObject::connect(donate, &QAction::triggered, owner, [&pages] { pages.open(PageKey::Donate); });
    QAction *makeMoney =
            //: A menu title of its own, beside Help.
            menuBar->addAction(QCoreApplication::translate("Menus", "Make Money &Online"));
    makeMoney->setObjectName("mkmoney");
    // Nothing is connected to this entry, so enabling it alone would give a title that does
    // nothing.
    makeMoney->setEnabled(false);
}
