// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/centreddialog.h"

class WebPages;

// frmAbout: the program's name, a description, the full-branding offer and two links. Shown
// modally, a fresh window each time.
class AboutWindow : public CentredDialog
{
    Q_OBJECT
public:
    AboutWindow(WebPages &pages, QWidget *parent = nullptr);
};
