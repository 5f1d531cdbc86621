// SPDX-License-Identifier: MIT
#pragma once

#include "rules.h"
#include "testpanel.h"

#include <array>

class Notice;
class PictureButton;
class QLabel;

// fraTenRightCard, Pick The Right Card: eight cards face up, pick the one that will be drawn.
class RightCardPanel : public TestPanel
{
    Q_OBJECT
public:
    RightCardPanel(QWidget *parent, RoundSequence &round, RandomSource &random);

    // Lays out eight new cards; the result picture, the verdict and the counts stay as they are.
    void deal();
    const DealtCards &dealtCards() const { return m_dealtCards; }
    // The first card.
    void focusFirstChoice() override;

private:
    void guess(int place);

    std::array<PictureButton *, CardPlaces> m_cardFaces{};
    QLabel *m_chosenCard;
    Notice *m_refreshNotice;
    DealtCards m_dealtCards{};
};
