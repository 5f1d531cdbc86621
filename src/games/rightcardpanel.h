// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <array>

class ClickableLabel;
class QLabel;
class RandomSource;
class RoundSequence;

constexpr int CardPlaces = 8;
using DealtCards = std::array<qint16, CardPlaces>;

// Each place k deals one IMGTencard number from its own range, so the eight always differ.
constexpr std::array<qint16, CardPlaces> SlotLow{1, 6, 12, 18, 24, 30, 36, 42};
constexpr std::array<qint16, CardPlaces> SlotHigh{5, 11, 17, 23, 29, 35, 41, 47};

DealtCards dealCards(RandomSource &random);
// floor(r x 8): the place 0..7 of the chosen card.
int chooseCardPlace(double r);

// fraTenRightCard, Pick The Right Card: eight cards face up, pick the one that will be drawn.
class RightCardPanel : public QWidget
{
    Q_OBJECT
public:
    RightCardPanel(QWidget *parent, RoundSequence &round, RandomSource &random);

    // Lays out eight new cards; the result picture, the verdict and the counts stay as they are.
    void deal();
    const DealtCards &dealtCards() const { return m_dealtCards; }
    // picTenCardResult: the crystal ball until the first guess, then the latest chosen card.
    QLabel *resultPicture() const { return m_picTenCardResult; }

private:
    void guess(int place);

    RoundSequence &m_round;
    RandomSource &m_random;
    std::array<ClickableLabel *, CardPlaces> m_picCard{};
    QLabel *m_picTenCardResult;
    DealtCards m_dealtCards{};
};
