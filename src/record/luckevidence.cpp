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
constexpr qint64 SmallestOddsTold = 2;
// Odds of a thousand and more are told as a power of ten, as the score view tells rare chances.
constexpr int FirstPowerTold = 3;
// The evidence is good to about 1e-10 of itself, so a figure this close below a whole number or
// a power of ten is told as that number.
constexpr double RoundingSlack = 1e-9;

const double LogVerdictOdds = std::log(VerdictOdds);

double logBeta(double a, double b)
{
    return std::lgamma(a) + std::lgamma(b) - std::lgamma(a + b);
}

// The N of "1 in N records", rounded down so that it stays true; empty below 2.
QString oddsInRecords(double logEvidence)
{
    const double shown = logEvidence + RoundingSlack;
    const double log10Evidence = shown / std::log(10.0);
    if (log10Evidence >= FirstPowerTold)
        return formatPowerOfTen(int(std::floor(log10Evidence)));
    const auto records = qint64(std::floor(std::exp(shown)));
    return records < SmallestOddsTold ? QString() : textLocale().toString(records);
}

QString describeVerdict(const LuckVerdict &verdict)
{
    //: Starts the verdict, after the count, in a sentence wrapped in 576 x 48 px: 3 lines of about 96 characters for the whole sentence.
    QString where = QCoreApplication::translate("LuckEvidence", "Within what luck alone gives");
    if (verdict.departure == Departure::AboveChance)
        where = QCoreApplication::translate("LuckEvidence", "Above what luck alone gives");
    else if (verdict.departure == Departure::BelowChance)
        where = QCoreApplication::translate("LuckEvidence", "Below what luck alone gives");
    const QString odds = oddsInRecords(verdict.logEvidence);
    if (odds.isEmpty())
        return QCoreApplication::translate("LuckEvidence", "%1: no evidence against luck.")
                .arg(where);
    //: %1 the verdict's start, %2 how rare ("322", "10^18"); ends a sentence wrapped in 576 x 48 px: 3 lines of about 96 characters for the whole.
    return QCoreApplication::translate("LuckEvidence",
                                       "%1: luck alone builds evidence this strong in no more than "
                                       "1 in %2 records, however long they are played.")
            .arg(where, odds);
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
    if (logEvidence(tries, 0) >= LogVerdictOdds)
        lines.below = boundary(tries, mean, 0) - mean;
    if (logEvidence(tries, tries) >= LogVerdictOdds)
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
        if (logEvidence(tries, middle) >= LogVerdictOdds)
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
    if (logEvidence >= LogVerdictOdds)
        departure = double(tally.right) > double(tally.tries) * evidence.chancePerTry()
                ? Departure::AboveChance
                : Departure::BelowChance;
    return {departure, logEvidence};
}

QString recordSentence(const QString &testName, const Tally &tally, double chancePerTry)
{
    if (tally.tries == 0)
        return QCoreApplication::translate("LuckEvidence", "%1: no guesses yet.").arg(testName);
    const LuckVerdict verdict = judgeRecord(tally, LuckEvidence(chancePerTry));
    return QCoreApplication::translate("LuckEvidence", "%1. %2")
            .arg(countAgainstChance(testName, tally.right, tally.tries, chancePerTry),
                 describeVerdict(verdict));
}
