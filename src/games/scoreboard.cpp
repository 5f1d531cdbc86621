// SPDX-License-Identifier: MIT
#include "scoreboard.h"

#include "numbers/numbers.h"

#include <limits>

namespace {

constexpr qint16 MaxCount = std::numeric_limits<qint16>::max();

void increment(qint16 &count)
{
    if (count < MaxCount)
        ++count;
}

QString summaryLine(CardTest test, TestScore score)
{
    // The plural form follows the attempts; both counts are grouped as the sentences group them.
    return QCoreApplication::translate(
                   "ScoreBoard",
                   //: A line of the score view, which scrolls; %1 the test's name, %2 right guesses, %3 attempts.
                   "%1 :-  %2 Correct Out Of %3 Attempts", nullptr, score.attempts)
            .arg(facts(test).name(), formatWhole(score.correct), formatWhole(score.attempts));
}

} // namespace

ScoreBoard::ScoreBoard(TestScore colorCard, TestScore rightCard)
    : m_scores{colorCard, rightCard} { }

TestScore ScoreBoard::score(CardTest test) const
{
    return m_scores[std::size_t(test)];
}

void ScoreBoard::recordGuess(CardTest test, bool right)
{
    TestScore &score = m_scores[std::size_t(test)];
    if (right)
        increment(score.correct);
    increment(score.attempts);
}

QString scoreSummary(const ScoreBoard &board)
{
    QStringList lines;
    for (CardTest test : AllCardTests)
        lines.append(summaryLine(test, board.score(test)));
    return lines.join(QStringLiteral("\r\n\r\n"));
}
