// SPDX-License-Identifier: MIT
#include "luckevidence.h"

#include "games/chance.h"
#include "numbers/numbers.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <span>

namespace {

// The gifts weighed, as right-rates apart from chance in standard deviations of one guess: each
// is this many times the one before, up to the edge of what a rate can be. Chosen by computing
// exactly, over every count, how soon players of a given gift are told and how often luck
// alone is.
constexpr double SmallestGift = 0.00333;
constexpr double GiftStep = 2.2;
// No gift comes closer to a certain right or wrong answer than this share of the way there.
constexpr double EdgeShare = 0.02;
// Three groups share the weight. The smallest gifts show only over hundreds of thousands of
// guesses; the largest within a few dozen; those between, within thousands, the smaller the
// more weight: each larger one weighs GiftStep^-MiddleTilt of the one before.
constexpr int SmallGifts = 2;
constexpr long double SmallShare = 0.06L;
constexpr int LargeGifts = 3;
constexpr long double LargeShare = 0.28L;
constexpr long double MiddleTilt = 0.9L;
// Room for every side's gifts: nine at most, for the eight-card test above chance.
constexpr qsizetype MostGifts = 16;
// Rates are kept in ten-thousandths, so that the evidence is an exact figure another
// computation can reproduce to any precision.
constexpr int RateScale = 10000;

// Halvings of the search interval for a luck line: to well below a pixel at any length.
constexpr int BoundarySteps = 40;
// Below this, "no more than 1 in 1 records" would say nothing.
constexpr qint64 SmallestOddsTold = 2;
// Odds of a thousand and more are told as a power of ten, as the score view tells rare chances.
constexpr int FirstPowerTold = 3;
// A double's logarithm of the evidence is good to about 1e-9 at a million guesses: a figure
// this close to where the figure shown turns is decided by the precise computation.
constexpr double DoubleSlack = 1e-8;

const double LogVerdictOdds = std::log(VerdictOdds);
const long double Ln10 = std::log(10.0L);

// The logarithm of a sum of terms given by their logarithms, without leaving a double's range.
template<typename Real, typename Terms>
Real logSumExp(const Terms &terms)
{
    const Real largest = *std::max_element(terms.begin(), terms.end());
    Real sum = 0;
    for (Real term : terms)
        sum += std::exp(term - largest);
    return largest + std::log(sum);
}

// The largest whole number not above the value whose logarithm `precise` gives, where a double
// cannot tell it from a neighbour. A value within the precise computation's error of a whole
// number is that number: only an exact whole number comes so close.
qint64 wholeBelow(const LuckEvidence::PreciseLog &precise)
{
    const long double value = std::exp(precise.value);
    const long double nearest = std::nearbyint(value);
    if (std::abs(std::log(nearest) - precise.value) <= precise.error)
        return qint64(nearest);
    return qint64(std::floor(value));
}

// The same for the power of ten below the value.
int powerBelow(const LuckEvidence::PreciseLog &precise)
{
    const long double power = precise.value / Ln10;
    const long double nearest = std::nearbyint(power);
    if (std::abs(nearest - power) * Ln10 <= precise.error)
        return int(nearest);
    return int(std::floor(power));
}

bool nearTurn(double value)
{
    return std::abs(value - std::nearbyint(value)) <= DoubleSlack * std::max(1.0, value);
}

// The N of "1 in N records" for evidence on one side that luck alone reaches in at most 1 in
// `sides` x E records: never above that; empty below 2.
QString oddsInRecords(const LuckEvidence &evidence, Departure side, const Tally &at, int sides)
{
    const double logOdds =
            evidence.logEvidence(side, double(at.tries), double(at.right)) - std::log(sides);
    auto precise = [&] {
        LuckEvidence::PreciseLog odds = evidence.preciseLogEvidence(side, at.tries, at.right);
        odds.value -= std::log((long double)sides);
        odds.error += LDBL_EPSILON * std::abs(odds.value);
        return odds;
    };
    const double log10Odds = logOdds / std::log(10.0);
    if (log10Odds >= FirstPowerTold - DoubleSlack) {
        const int power = nearTurn(log10Odds) ? powerBelow(precise()) : int(std::floor(log10Odds));
        if (power >= FirstPowerTold)
            return formatPowerOfTen(power);
    }
    const double value = std::exp(logOdds);
    const qint64 records = nearTurn(value) ? wholeBelow(precise()) : qint64(std::floor(value));
    return records < SmallestOddsTold ? QString() : formatWhole(records);
}

QString oddsClause(const LuckEvidence &evidence, const RecordVerdict &verdict)
{
    // Once a line is crossed its side is named; before, the evidence could have come either way.
    const int sides = verdict.crossed == Departure::WithinLuck ? 2 : 1;
    const QString odds = oddsInRecords(evidence, verdict.evidenceSide, verdict.evidenceAt, sides);
    if (odds.isEmpty())
        //: Ends the verdict after a colon.
        return QCoreApplication::translate("LuckEvidence", "no evidence against luck.");
    if (verdict.crossed == Departure::WithinLuck)
        //: %1 how rare ("322", "10¹⁸"); ends the verdict after a colon.
        return QCoreApplication::translate("LuckEvidence",
                                           "luck alone builds evidence this strong in no more "
                                           "than 1 in %1 records, however long they are played.")
                .arg(odds);
    // The guess too, which the chart marks: the evidence is seldom strongest where the course
    // lies furthest from chance, which a long record reaches with little evidence.
    const QString guess = formatWhole(verdict.evidenceAt.tries);
    if (verdict.crossed == Departure::AboveChance)
        //: %1 the guess where the evidence above chance was strongest since the crossing, marked on the chart by a dot; %2 how rare ("322", "10¹⁸"); ends the verdict after a colon.
        return QCoreApplication::translate("LuckEvidence",
                                           "the evidence above chance was strongest at guess %1, "
                                           "as strong as luck alone builds in no more than 1 in "
                                           "%2 records, however long they are played.")
                .arg(guess, odds);
    //: %1 the guess where the evidence below chance was strongest since the crossing, marked on the chart by a dot; %2 how rare ("322", "10¹⁸"); ends the verdict after a colon.
    return QCoreApplication::translate("LuckEvidence",
                                       "the evidence below chance was strongest at guess %1, as "
                                       "strong as luck alone builds in no more than 1 in %2 "
                                       "records, however long they are played.")
            .arg(guess, odds);
}

// Where the record went, and when; where it stands now when that is elsewhere.
QString describeVerdict(const LuckEvidence &evidence, const RecordVerdict &verdict)
{
    const QString odds = oddsClause(evidence, verdict);
    const bool above = verdict.crossed == Departure::AboveChance;
    if (verdict.crossed == Departure::WithinLuck)
        //: Starts the verdict, after the count; %1 how strong its evidence is.
        return QCoreApplication::translate("LuckEvidence", "Within what luck alone gives: %1")
                .arg(odds);
    const QString guess = formatWhole(verdict.crossing.tries);
    if (verdict.standsNow == verdict.crossed)
        return (above ? QCoreApplication::translate(
                                "LuckEvidence",
                                //: %1 the guess at which the record crossed its luck line, %2 how strong its evidence is.
                                "Above what luck alone gives, first at guess %1: %2")
                      : QCoreApplication::translate(
                                "LuckEvidence",
                                "Below what luck alone gives, first at guess %1: %2"))
                .arg(guess, odds);
    const QString went = above
            ? QCoreApplication::translate(
                      "LuckEvidence",
                      //: %1 the guess at which the record crossed its luck line, %2 how strong its evidence is.
                      "Went above what luck alone gives at guess %1: %2")
            : QCoreApplication::translate("LuckEvidence",
                                          "Went below what luck alone gives at guess %1: %2");
    QString now = QCoreApplication::translate("LuckEvidence",
                                              "It is back within what luck alone gives now.");
    if (verdict.standsNow == Departure::AboveChance)
        now = QCoreApplication::translate("LuckEvidence", "It is above what luck alone gives now.");
    else if (verdict.standsNow == Departure::BelowChance)
        now = QCoreApplication::translate("LuckEvidence", "It is below what luck alone gives now.");
    //: %1 where the record went and how strongly, %2 where it stands now.
    return QCoreApplication::translate("LuckEvidence", "%1 %2").arg(went.arg(guess, odds), now);
}

} // namespace

LuckEvidence::LuckEvidence(double chancePerTry) : m_chancePerTry(chancePerTry)
{
    const int chanceRate = int(std::lround(chancePerTry * RateScale));
    const double spread = std::sqrt(chancePerTry * (1 - chancePerTry));
    for (Departure side : {Departure::AboveChance, Departure::BelowChance}) {
        const int way = side == Departure::AboveChance ? 1 : -1;
        QList<int> rates;
        for (int step = 0;; ++step) {
            const double gift = SmallestGift * std::pow(GiftStep, step);
            const int rate = int(std::lround((chancePerTry + way * spread * gift) * RateScale));
            if (rate <= EdgeShare * chanceRate ||
                rate >= RateScale - EdgeShare * (RateScale - chanceRate))
                break;
            rates.append(rate);
        }
        const qsizetype middle = rates.size() - SmallGifts - LargeGifts;
        Q_ASSERT(middle > 0 && rates.size() <= MostGifts);
        long double middleTotal = 0;
        for (qsizetype k = 0; k < middle; ++k)
            middleTotal += std::pow((long double)GiftStep, -MiddleTilt * k);
        QList<GridRate> &grid = side == Departure::AboveChance ? m_gridAbove : m_gridBelow;
        for (qsizetype k = 0; k < rates.size(); ++k) {
            const qsizetype inMiddle = k - SmallGifts;
            long double weight = LargeShare / LargeGifts;
            if (inMiddle < 0)
                weight = SmallShare / SmallGifts;
            else if (inMiddle < middle)
                weight = (1 - SmallShare - LargeShare) *
                        std::pow((long double)GiftStep, -MiddleTilt * inMiddle) / middleTotal;
            const long double logWeight = std::log(weight);
            const long double logRight =
                    std::log1p((long double)(rates[k] - chanceRate) / chanceRate);
            const long double logWrong =
                    std::log1p((long double)(chanceRate - rates[k]) / (RateScale - chanceRate));
            grid.append({double(logWeight), double(logRight), double(logWrong), logWeight, logRight,
                         logWrong});
        }
    }
}

const QList<LuckEvidence::GridRate> &LuckEvidence::grid(Departure side) const
{
    return side == Departure::BelowChance ? m_gridBelow : m_gridAbove;
}

double LuckEvidence::logEvidence(Departure side, double tries, double right) const
{
    const double wrong = tries - right;
    std::array<double, MostGifts> terms;
    const QList<GridRate> &weighed = grid(side);
    for (qsizetype k = 0; k < weighed.size(); ++k)
        terms[k] = weighed[k].logWeight + right * weighed[k].logRightRatio +
                wrong * weighed[k].logWrongRatio;
    return logSumExp<double>(std::span(terms.data(), weighed.size()));
}

LuckEvidence::PreciseLog LuckEvidence::preciseLogEvidence(Departure side, qint64 tries,
                                                          qint64 right) const
{
    const auto wrong = (long double)(tries - right);
    std::array<long double, MostGifts> terms;
    long double largestMagnitude = 1;
    const QList<GridRate> &weighed = grid(side);
    for (qsizetype k = 0; k < weighed.size(); ++k) {
        const GridRate &rate = weighed[k];
        const long double fromRight = (long double)right * rate.preciseLogRightRatio;
        const long double fromWrong = wrong * rate.preciseLogWrongRatio;
        terms[k] = rate.preciseLogWeight + fromRight + fromWrong;
        largestMagnitude = std::max(largestMagnitude,
                                    std::abs(rate.preciseLogWeight) + std::abs(fromRight) +
                                            std::abs(fromWrong));
    }
    // Each ratio's logarithm and each product and sum is good to an ulp or two of its size.
    return {logSumExp<long double>(std::span(terms.data(), weighed.size())),
            8 * LDBL_EPSILON * largestMagnitude};
}

// The weights add up to 1, so the evidence lies between its largest weighted term and its
// largest unweighted one: only between them is the sum needed.
bool LuckEvidence::reaches(Departure side, double tries, double right, double logLeast) const
{
    const double wrong = tries - right;
    double largestWeighted = -INFINITY;
    double largestUnweighted = -INFINITY;
    for (const GridRate &rate : grid(side)) {
        const double ratio = right * rate.logRightRatio + wrong * rate.logWrongRatio;
        largestUnweighted = std::max(largestUnweighted, ratio);
        largestWeighted = std::max(largestWeighted, ratio + rate.logWeight);
    }
    if (largestWeighted >= logLeast)
        return true;
    if (largestUnweighted < logLeast)
        return false;
    return logEvidence(side, tries, right) >= logLeast;
}

Departure LuckEvidence::departure(qint64 tries, qint64 right) const
{
    for (Departure side : {Departure::AboveChance, Departure::BelowChance}) {
        if (reaches(side, double(tries), double(right), LogVerdictOdds))
            return side;
    }
    return Departure::WithinLuck;
}

qint64 LuckEvidence::firstReach(Departure side) const
{
    // All right, or all wrong, goes furthest: each guess multiplies every term by more than 1.
    for (qint64 tries = 1;; ++tries) {
        const qint64 right = side == Departure::AboveChance ? tries : 0;
        if (reaches(side, double(tries), double(right), LogVerdictOdds))
            return tries;
    }
}

LuckEvidence::LuckLines LuckEvidence::luckLines(double tries) const
{
    const double mean = tries * m_chancePerTry;
    LuckLines lines;
    if (reaches(Departure::BelowChance, tries, 0, LogVerdictOdds))
        lines.below = boundary(Departure::BelowChance, tries, mean, 0) - mean;
    if (reaches(Departure::AboveChance, tries, tries, LogVerdictOdds))
        lines.above = boundary(Departure::AboveChance, tries, mean, tries) - mean;
    return lines;
}

// Each side's evidence grows with every count further from chance and is below 1 at chance
// itself, so there is one count where it reaches the threshold: found by halving, from chance
// towards the far end.
double LuckEvidence::boundary(Departure side, double tries, double nearChance, double farEnd) const
{
    for (int step = 0; step < BoundarySteps; ++step) {
        const double middle = (nearChance + farEnd) / 2;
        if (reaches(side, tries, middle, LogVerdictOdds))
            farEnd = middle;
        else
            nearChance = middle;
    }
    return farEnd;
}

RecordVerdict followRecord(const QList<bool> &guesses, const LuckEvidence &evidence)
{
    RecordVerdict verdict;
    Tally &tally = verdict.tally;
    double strongest = -INFINITY;
    for (bool right : guesses) {
        ++tally.tries;
        tally.right += right ? 1 : 0;
        if (verdict.crossed == Departure::WithinLuck) {
            verdict.crossed = evidence.departure(tally.tries, tally.right);
            if (verdict.crossed == Departure::WithinLuck)
                continue;
            verdict.crossing = tally;
        }
        if (evidence.reaches(verdict.crossed, double(tally.tries), double(tally.right),
                             std::nextafter(strongest, INFINITY))) {
            strongest =
                    evidence.logEvidence(verdict.crossed, double(tally.tries), double(tally.right));
            verdict.evidenceAt = tally;
        }
    }
    verdict.standsNow = evidence.departure(tally.tries, tally.right);
    if (verdict.crossed != Departure::WithinLuck) {
        verdict.evidenceSide = verdict.crossed;
    } else {
        verdict.evidenceAt = tally;
        const bool leansBelow = evidence.logEvidence(Departure::BelowChance, double(tally.tries),
                                                     double(tally.right)) >
                evidence.logEvidence(Departure::AboveChance, double(tally.tries),
                                     double(tally.right));
        verdict.evidenceSide = leansBelow ? Departure::BelowChance : Departure::AboveChance;
    }
    return verdict;
}

QString recordSentence(const QString &testName, const RecordVerdict &verdict,
                       const LuckEvidence &evidence)
{
    if (verdict.tally.tries == 0)
        return QCoreApplication::translate("LuckEvidence", "%1: no guesses yet.").arg(testName);
    //: %1 the count against chance, %2 the verdict; a sentence wrapped in 576 x 64 px: 5 lines of about 96 characters for the whole.
    return QCoreApplication::translate("LuckEvidence", "%1. %2")
            .arg(countAgainstChance(testName, verdict.tally.right, verdict.tally.tries,
                                    evidence.chancePerTry()),
                 describeVerdict(evidence, verdict));
}
