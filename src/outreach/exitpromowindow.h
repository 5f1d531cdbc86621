// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/classicwindow.h"

class MessageBoxes;
class RandomSource;
class WebPages;

struct ExitPromoServices
{
    RandomSource &random;
    MessageBoxes &messageBoxes;
    WebPages &pages;
    QIcon icon; // the start object's IMGIcon
};

// Which of its forum texts the window shows, drawn when it loads: floor(r x 4), 0..3.
constexpr int ForumTextCount = 4;
int drawForumText(double r);
QString forumText(int draw);

// frmExitPromo: the last window of every run, above all others; closing it ends the program.
class ExitPromoWindow : public ClassicWindow
{
    Q_OBJECT
public:
    explicit ExitPromoWindow(const ExitPromoServices &services);
};
