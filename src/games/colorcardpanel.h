// SPDX-License-Identifier: MIT
#pragma once

#include "rules.h"
#include "testpanel.h"

class QLabel;
class QPushButton;

// fraPicKCards, Pick The Right Color Card: guess black or red, then a card is drawn from the
// full pack.
class ColorCardPanel : public TestPanel
{
    Q_OBJECT
public:
    ColorCardPanel(QWidget *parent, RoundSequence &round, RandomSource &random);

    // The black face.
    void focusFirstChoice() override;

private:
    void guess(CardColor color);

    QPushButton *m_blackFace;
    QLabel *m_drawnCard;
};
