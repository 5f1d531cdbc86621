// SPDX-License-Identifier: MIT
#pragma once

#include "cardtest.h"

#include <QString>

#include <array>

struct TestScore
{
    qint16 correct = 0;
    qint16 attempts = 0;
};

// Correct guesses and attempts per test since the program started; never saved or reset.
class ScoreBoard
{
public:
    ScoreBoard() = default;
    // A board that starts from given counts rather than from zero.
    ScoreBoard(TestScore colorCard, TestScore rightCard);

    TestScore score(CardTest test) const;
    // Counts stop at 32767; the guess itself goes on as usual.
    void recordGuess(CardTest test, bool right);

private:
    std::array<TestScore, AllCardTests.size()> m_scores{};
};

// The score view's text: three lines, the middle one empty, joined by CR LF.
QString scoreSummary(const ScoreBoard &board);
