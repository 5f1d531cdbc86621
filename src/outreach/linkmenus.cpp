// SPDX-License-Identifier: MIT
#include "linkmenus.h"

#include "aboutwindow.h"
#include "webpages.h"

#include "widgets/menus.h"

#include <QMenuBar>

namespace {

void addSeparator(QMenu *menu, const char *name)
{
    menu->addSeparator()->setObjectName(QLatin1StringView(name));
}

} // namespace

void addLinkMenus(QMenuBar *menuBar, QWidget *owner, WebPages &pages, const QString &updateCaption)
{
    QMenu *help = addNamedMenu(menuBar, "mnuHelp", QStringLiteral("&Help"));
    QObject::connect(addMenuEntry(help, "mnuOnline", QStringLiteral("&Online Help")),
                     &QAction::triggered, owner, [&pages] { pages.open(PageKey::HelpWebPage); });
    QObject::connect(addMenuEntry(help, "mnuVisit", QStringLiteral("&Visit Us Online")),
                     &QAction::triggered, owner, [&pages] { pages.open(PageKey::HomePage); });
    addSeparator(help, "mnuHelp1");
    QObject::connect(addMenuEntry(help, "mnuUpdate", updateCaption), &QAction::triggered, owner,
                     [&pages] { pages.open(PageKey::DownloadWebPage); });
    addSeparator(help, "mnuHelp2");
    QObject::connect(addMenuEntry(help, "mnuAbout", QStringLiteral("&About Software")),
                     &QAction::triggered, owner, [owner, &pages] {
                         AboutWindow about(pages, owner);
                         about.exec();
                     });

    // Top-level entries without a menu act on their own.
    QAction *donate = menuBar->addAction(QStringLiteral("&Donate"));
    donate->setObjectName("mnuDonate");
    QObject::connect(donate, &QAction::triggered, owner, [&pages] { pages.open(PageKey::Donate); });
    QAction *makeMoney = menuBar->addAction(QStringLiteral("Make Money &Online"));
    makeMoney->setObjectName("mkmoney");
    makeMoney->setEnabled(false);
}
