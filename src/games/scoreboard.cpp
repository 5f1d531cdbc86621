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

QString summaryLine(const QString &testName, TestScore score)
{
    return testName + " :-  " + QString::number(score.correct) + " Correct Out Of " +
            QString::number(score.attempts) + " Attempts";
}

} // namespace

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
    return summaryLine(QStringLiteral("Pick The Right Color Card"),
                       board.score(TestSlot::ColorCard)) +
            "\r\n\r\n" +
            summaryLine(QStringLiteral("Pick The Right Card"), board.score(TestSlot::RightCard));
}
