// SPDX-License-Identifier: MIT
#include "scoreboard.h"

#include <limits>

namespace {

constexpr qint16 MaxCount = std::numeric_limits<qint16>::max();

void increment(qint16 &count)
{
    if (count < MaxCount)
        ++count;
}

std::size_t indexOf(TestSlot slot)
{
    return slot == TestSlot::ColorCard ? 0 : 1;
}

QString summaryLine(TestSlot test, TestScore score)
{
    return testName(test) + " :-  " + QString::number(score.correct) + " Correct Out Of " +
            QString::number(score.attempts) + " Attempts";
}

} // namespace

QString testName(TestSlot test)
{
    return test == TestSlot::ColorCard ? QStringLiteral("Pick The Right Color Card")
                                       : QStringLiteral("Pick The Right Card");
}

ScoreBoard::ScoreBoard(TestScore colorCard, TestScore rightCard)
    : m_scores{colorCard, rightCard} { }

TestScore ScoreBoard::score(TestSlot slot) const
{
    return m_scores[indexOf(slot)];
}

void ScoreBoard::recordGuess(TestSlot slot, bool right)
{
    TestScore &score = m_scores[indexOf(slot)];
    if (right)
        increment(score.correct);
    increment(score.attempts);
}

QString scoreSummary(const ScoreBoard &board)
{
    return summaryLine(TestSlot::ColorCard, board.score(TestSlot::ColorCard)) + "\r\n\r\n" +
            summaryLine(TestSlot::RightCard, board.score(TestSlot::RightCard));
}
