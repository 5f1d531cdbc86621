// SPDX-License-Identifier: MIT
#pragma once

#include <QMenuBar>

// Menus and their entries carry their names from the window definitions as object names.
QMenu *addNamedMenu(QMenuBar *menuBar, const char *name, const QString &caption);
QAction *addMenuEntry(QMenu *menu, const char *name, const QString &caption);
