// SPDX-License-Identifier: MIT
#pragma once

#include <QMenuBar>

// Menus and their entries carry object names, by which tests and accessibility scripts find them.
QMenu *addNamedMenu(QMenuBar *menuBar, const char *name, const QString &caption);
QAction *addMenuEntry(QMenu *menu, const char *name, const QString &caption);
