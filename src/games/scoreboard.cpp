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

std::size_t indexOf(CardTest test)
{
    return test == CardTest::ColorCard ? 0 : 1;
}

QString summaryLine(CardTest test, TestScore score)
{
    return testName(test) + " :-  " + QString::number(score.correct) + " Correct Out Of " +
            QString::number(score.attempts) + " Attempts";
}

} // namespace

QString testName(CardTest test)
{
    return test == CardTest::ColorCard ? QStringLiteral("Pick The Right Color Card")
                                       : QStringLiteral("Pick The Right Card");
}

ScoreBoard::ScoreBoard(TestScore colorCard, TestScore rightCard)
    : m_scores{colorCard, rightCard} { }

TestScore ScoreBoard::score(CardTest test) const
{
    return m_scores[indexOf(test)];
}

void ScoreBoard::recordGuess(CardTest test, bool right)
{
    TestScore &score = m_scores[indexOf(test)];
    if (right)
        increment(score.correct);
    increment(score.attempts);
}

QString scoreSummary(const ScoreBoard &board)
{
    return summaryLine(CardTest::ColorCard, board.score(CardTest::ColorCard)) + "\r\n\r\n" +
            summaryLine(CardTest::RightCard, board.score(CardTest::RightCard));
}
