// SPDX-License-Identifier: MIT
#include "testpanel.h"

#include "widgets/palette.h"

TestPanel::TestPanel(QWidget *parent, const char *name, CardTest test, RoundSequence &round,
                     RandomSource &random)
    : QWidget(parent), m_round(round), m_random(random)
{
    setObjectName(QLatin1StringView(name));
    placeTwips(this, {120, 960, 9015, 5295});
    setBackground(this, Colors::PanelPeach);
    // Its caption, never drawn, tells screen readers which test the keyboard has entered.
    setAccessibleName(testName(test));
}

ClickableLabel *TestPanel::makeDrawnCardPicture(const char *name, const TwipsRect &rect)
{
    ClickableLabel *picture = makePicture(this, name, rect);
    showPicture(picture, crystalBallPicture());
    picture->setAccessibleName(QStringLiteral("Crystal ball"));
    return picture;
}
