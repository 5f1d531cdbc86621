// SPDX-License-Identifier: MIT
#pragma once

#include "rules.h"

#include <QWidget>

class QLabel;
class QPushButton;
class RandomSource;
class RoundSequence;

// fraPicKCards, Pick The Right Color Card: guess black or red, then a card is drawn from the
// full pack.
class ColorCardPanel : public QWidget
{
    Q_OBJECT
public:
    ColorCardPanel(QWidget *parent, RoundSequence &round, RandomSource &random);

    // The black face takes the keyboard focus.
    void focusFirstChoice();

private:
    void guess(CardColour color);

    RoundSequence &m_round;
    RandomSource &m_random;
    QPushButton *m_cmdBlackCard;
    QLabel *m_picDeckOfCards;
};
