// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QMenuBar;
class QWidget;
class WebPages;

// The menus the main and the test window share after their own File menu: Help with its links
// and the About window, the Donate link and the switched-off "Make Money Online".
void addLinkMenus(QMenuBar *menuBar, QWidget *owner, WebPages &pages, const QString &updateCaption);
