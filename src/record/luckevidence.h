// SPDX-License-Identifier: MIT
#pragma once

#include "guessrecord.h"

#include <QList>

#include <optional>

// Which way a record departs from chance: within what luck alone gives, or beyond one of the
// luck lines, above or below it.
enum class Departure { WithinLuck, AboveChance, BelowChance };

// How strongly a record of guesses speaks against luck, each way, in a form that stays honest
// however often the player looks and whenever they stop.
//
// Each way's evidence is a test martingale: the likelihood of the guesses under a grid of
// right-rates on that side of chance, averaged with fixed weights, over their likelihood under
// chance alone. Under luck alone its expectation is 1 after every guess, so by Ville's
// inequality it ever reaches x in at most 1 in x records, however long they are played.
//
// A gift, here and in docs/record-statistics.md, is how far a player's right-rate lies from
// chance, in standard deviations of one guess; "no gift" is luck alone. The grid weighs small
// gifts, which take tens of thousands of guesses to show, beside the large ones that show
// within a few dozen.
class LuckEvidence
{
public:
    explicit LuckEvidence(double chancePerTry);

    // The natural logarithm of the evidence, above or below chance, after `right` right answers
    // in `tries` guesses; both may be fractional, for drawing. A logarithm, because over long
    // records the evidence lies far beyond the largest double.
    double logEvidence(Departure side, double tries, double right) const;

    // The same for a whole count to a long double's precision, with a bound on its error: where
    // a figure shown turns, closer than a double can tell.
    struct PreciseLog
    {
        long double value;
        long double error;
    };
    PreciseLog preciseLogEvidence(Departure side, qint64 tries, qint64 right) const;

    // Whether the evidence on `side` reaches e^logLeast; mostly told without a logarithm.
    bool reaches(Departure side, double tries, double right, double logLeast) const;

    // Whether a record stands beyond one of the luck lines, and which.
    Departure departure(qint64 tries, qint64 right) const;

    // Right answers above chance at which the evidence reaches the verdict's threshold after
    // `tries` guesses, below and above chance; empty on a side that no count can reach yet.
    struct LuckLines
    {
        std::optional<double> below;
        std::optional<double> above;
    };
    LuckLines luckLines(double tries) const;
    // The first guess after which a count can reach the line on `side`.
    qint64 firstReach(Departure side) const;

    double chancePerTry() const { return m_chancePerTry; }

private:
    // One right-rate of a side's grid: the logarithms of its weight and of its likelihood over
    // chance's for a right and for a wrong answer, as doubles for speed and as long doubles for
    // precision.
    struct GridRate
    {
        double logWeight;
        double logRightRatio;
        double logWrongRatio;
        long double preciseLogWeight;
        long double preciseLogRightRatio;
        long double preciseLogWrongRatio;
    };
    const QList<GridRate> &grid(Departure side) const;
    // The count of right answers between `nearChance` and `farEnd` at which the evidence on
    // `side` reaches the verdict's threshold after `tries` guesses.
    double boundary(Departure side, double tries, double nearChance, double farEnd) const;

    double m_chancePerTry;
    QList<GridRate> m_gridAbove;
    QList<GridRate> m_gridBelow;
};

// Luck alone ever builds evidence this strong on either side in at most 1 in this many records:
// where the verdict turns, each side holding half of 1 in 20.
inline constexpr double VerdictOdds = 40;

// The verdict on one test's record as a sequential test gives it, looked at after every guess:
// the first luck line crossed stays crossed, and where the record stands now is told beside it.
struct RecordVerdict
{
    Tally tally;
    Departure standsNow = Departure::WithinLuck;
    // The first line crossed, and the record at the guess that crossed it.
    Departure crossed = Departure::WithinLuck;
    Tally crossing;
    // The evidence the sentence gives as "1 in N records": its side, and the record it is
    // taken at. After a crossing, the crossed side at its strongest since (the chart's dot);
    // before, the record now, on the side it leans to.
    Departure evidenceSide = Departure::AboveChance;
    Tally evidenceAt;
};

// `guesses` right or not, oldest first.
RecordVerdict followRecord(const QList<bool> &guesses, const LuckEvidence &evidence);

// "Pick The Right Card: 0 right in 150. Chance alone gives 18.75 on average. Below what luck
// alone gives, first at guess 96: the evidence below chance was strongest at guess 150, as
// strong as luck alone builds in no more than 1 in 1,000 records, however long they are
// played."
QString recordSentence(const QString &testName, const RecordVerdict &verdict,
                       const LuckEvidence &evidence);
