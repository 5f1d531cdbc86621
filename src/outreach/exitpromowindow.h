// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/classicwindow.h"

class Clock;
class MessageBoxes;
class RandomSource;
class WebPages;

struct ExitPromoServices
{
    RandomSource &random;
    Clock &clock;
    MessageBoxes &messageBoxes;
    WebPages &pages;
    QIcon icon; // the start object's IMGIcon
};

// floor(r x 4): which of the four forum texts the exit window shows, drawn when it loads.
int drawForumText(double r);
QString forumText(int draw);

// frmExitPromo: the last window of every run, above all others; closing it ends the program.
class ExitPromoWindow : public ClassicWindow
{
    Q_OBJECT
public:
    explicit ExitPromoWindow(const ExitPromoServices &services);
};
