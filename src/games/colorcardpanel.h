// SPDX-License-Identifier: MIT
#pragma once

#include "rules.h"

#include <QWidget>

class QLabel;
class RandomSource;
class RoundSequence;

// fraPicKCards, Pick The Right Color Card: guess black or red, then a card is drawn from the
// full pack.
class ColorCardPanel : public QWidget
{
    Q_OBJECT
public:
    ColorCardPanel(QWidget *parent, RoundSequence &round, RandomSource &random);

private:
    void guess(CardColour color);

    RoundSequence &m_round;
    RandomSource &m_random;
    QLabel *m_picDeckOfCards;
};
