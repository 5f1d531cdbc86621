// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/classicwindow.h"

class Clock;
class MessageBoxes;
class RandomSource;
class ReferralPanel;
class WebPages;

struct ExitPromoServices
{
    RandomSource &random;
    Clock &clock;
    MessageBoxes &messageBoxes;
    WebPages &pages;
    QIcon icon; // the start object's IMGIcon
};

// frmExitPromo: the last window of every run, above all others; closing it ends the program.
class ExitPromoWindow : public ClassicWindow
{
    Q_OBJECT
public:
    explicit ExitPromoWindow(const ExitPromoServices &services);

    ReferralPanel *referralPanel() const { return m_referral; }

    // floor(r x 4): which of the four forum texts is shown.
    static int drawForumText(double r);
    static QString forumText(int draw);

private:
    ReferralPanel *m_referral;
};
