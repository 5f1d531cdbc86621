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

    // picDeckOfCards: the crystal ball until the first guess, then the latest card drawn.
    QLabel *deckPicture() const { return m_picDeckOfCards; }

private:
    void guess(CardColour colour);

    RoundSequence &m_round;
    RandomSource &m_random;
    QLabel *m_picDeckOfCards;
};
