// SPDX-License-Identifier: MIT
#include "luckevidence.h"

#include "games/chance.h"

#include <QLocale>

#include <cmath>

namespace {

// The prior is worth this many guesses: weak enough that a strong gift shows within a few dozen
// guesses, and a slight one still shows in the end.
constexpr double PriorGuesses = 2;
// Halvings of the search interval for a luck line: to well below a pixel at any length.
constexpr int BoundarySteps = 60;
// Below this, "no more than 1 in 1 records" would say nothing.
constexpr double SmallestOddsTold = 2;
// Odds of a thousand and more are told as a power of ten, as the score view tells rare chances.
constexpr int FirstPowerTold = 3;

double logBeta(double a, double b)
{
    return std::lgamma(a) + std::lgamma(b) - std::lgamma(a + b);
}

// "no more than 1 in 96 records", rounded down so that it stays true.
QString oddsInRecords(double logEvidence)
{
    const double log10Evidence = logEvidence / std::log(10.0);
    const QString records = log10Evidence >= FirstPowerTold
            ? formatPowerOfTen(int(std::floor(log10Evidence)))
            : textLocale().toString(qint64(std::floor(std::exp(logEvidence))));
    return QStringLiteral("luck alone builds evidence this strong in no more than 1 in ") +
            records + QStringLiteral(" records, however long they are played.");
}

QString describeVerdict(const LuckVerdict &verdict)
{
    switch (verdict.departure) {
    case Departure::AboveChance:
        return QStringLiteral("Above what luck alone gives: ") + oddsInRecords(verdict.logEvidence);
    case Departure::BelowChance:
        return QStringLiteral("Below what luck alone gives: ") + oddsInRecords(verdict.logEvidence);
    case Departure::WithinLuck:
        break;
    }
    if (verdict.logEvidence < std::log(SmallestOddsTold))
        return QStringLiteral("Within what luck alone gives: no evidence against luck.");
    return QStringLiteral("Within what luck alone gives: ") + oddsInRecords(verdict.logEvidence);
}

} // namespace

LuckEvidence::LuckEvidence(double chancePerTry)
    : m_chancePerTry(chancePerTry)
    , m_priorRight(PriorGuesses * chancePerTry)
    , m_priorWrong(PriorGuesses * (1 - chancePerTry))
    , m_logPriorNorm(logBeta(m_priorRight, m_priorWrong))
    , m_logChance(std::log(chancePerTry))
    , m_logMiss(std::log1p(-chancePerTry))
{ }

double LuckEvidence::logEvidence(double tries, double right) const
{
    const double wrong = tries - right;
    return logBeta(m_priorRight + right, m_priorWrong + wrong) - m_logPriorNorm -
            right * m_logChance - wrong * m_logMiss;
}

LuckEvidence::LuckLines LuckEvidence::luckLines(double tries) const
{
    const double mean = tries * m_chancePerTry;
    LuckLines lines;
    if (logEvidence(tries, 0) >= std::log(VerdictOdds))
        lines.below = boundary(tries, mean, 0) - mean;
    if (logEvidence(tries, tries) >= std::log(VerdictOdds))
        lines.above = boundary(tries, mean, tries) - mean;
    return lines;
}

// The evidence is convex in the right answers and least near chance, so on each side of it
// there is one count where it reaches the threshold: found by halving, from chance (below
// the threshold) towards the far end (at or above it).
double LuckEvidence::boundary(double tries, double fromRight, double toRight) const
{
    for (int step = 0; step < BoundarySteps; ++step) {
        const double middle = (fromRight + toRight) / 2;
        if (logEvidence(tries, middle) >= std::log(VerdictOdds))
            toRight = middle;
        else
            fromRight = middle;
    }
    return toRight;
}

LuckVerdict judgeRecord(const Tally &tally, const LuckEvidence &evidence)
{
    const double logEvidence = evidence.logEvidence(double(tally.tries), double(tally.right));
    Departure departure = Departure::WithinLuck;
    if (logEvidence >= std::log(VerdictOdds))
        departure = double(tally.right) > double(tally.tries) * evidence.chancePerTry()
                ? Departure::AboveChance
                : Departure::BelowChance;
    return {departure, logEvidence};
}

QString recordSentence(const QString &testName, const Tally &tally, double chancePerTry)
{
    if (tally.tries == 0)
        return testName + QStringLiteral(": no guesses yet.");
    const LuckVerdict verdict = judgeRecord(tally, LuckEvidence(chancePerTry));
    return countAgainstChance(testName, tally.right, tally.tries, chancePerTry) +
            QStringLiteral(". ") + describeVerdict(verdict);
}
