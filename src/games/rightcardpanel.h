// SPDX-License-Identifier: MIT
#pragma once

#include "rules.h"

#include <QWidget>

#include <array>

class Notice;
class PictureButton;
class QLabel;
class RandomSource;
class RoundSequence;

// fraTenRightCard, Pick The Right Card: eight cards face up, pick the one that will be drawn.
class RightCardPanel : public QWidget
{
    Q_OBJECT
public:
    RightCardPanel(QWidget *parent, RoundSequence &round, RandomSource &random);

    // Lays out eight new cards; the result picture, the verdict and the counts stay as they are.
    void deal();
    const DealtCards &dealtCards() const { return m_dealtCards; }
    // The first card takes the keyboard focus.
    void focusFirstChoice();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void guess(int place);

    RoundSequence &m_round;
    RandomSource &m_random;
    std::array<PictureButton *, CardPlaces> m_picCard{};
    QLabel *m_picTenCardResult;
    Notice *m_refreshNotice;
    DealtCards m_dealtCards{};
};
