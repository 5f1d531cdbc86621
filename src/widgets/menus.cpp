// SPDX-License-Identifier: MIT
#include "menus.h"

QMenu *addNamedMenu(QMenuBar *menuBar, const char *name, const QString &caption)
{
    QMenu *menu = menuBar->addMenu(caption);
    menu->setObjectName(QLatin1StringView(name));
    return menu;
}

QAction *addMenuEntry(QMenu *menu, const char *name, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1StringView(name));
    return action;
}
