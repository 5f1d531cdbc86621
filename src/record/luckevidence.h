// SPDX-License-Identifier: MIT
#pragma once

#include "guessrecord.h"

#include <optional>

// How strongly a record of guesses speaks against luck, in a form that stays honest however
// often the player looks and whenever they stop.
//
// The evidence is a test martingale: the likelihood of the guesses under every right-rate,
// averaged over a beta prior centred on chance and worth two guesses, over their likelihood
// under chance alone (Robbins' beta-binomial mixture). Under luck alone its expectation is 1
// after every guess, so by Ville's inequality it ever reaches x in at most 1 in x records,
// however long they are played. The prior spreads to both sides of chance, so a record far
// below chance builds evidence as one far above does.
class LuckEvidence
{
public:
    explicit LuckEvidence(double chancePerTry);

    // The natural logarithm of the evidence after `right` right answers in `tries` guesses;
    // both may be fractional, for drawing. A logarithm, because over long records the evidence
    // lies far beyond the largest double.
    double logEvidence(double tries, double right) const;

    // Right answers above chance at which the evidence reaches the verdict's threshold after
    // `tries` guesses, below and above chance; empty on a side that no count can reach yet.
    struct LuckLines
    {
        std::optional<double> below;
        std::optional<double> above;
    };
    LuckLines luckLines(double tries) const;

    double chancePerTry() const { return m_chancePerTry; }

private:
    double boundary(double tries, double fromRight, double toRight) const;

    double m_chancePerTry;
    double m_priorRight;
    double m_priorWrong;
    double m_logPriorNorm;
    double m_logChance;
    double m_logMiss;
};

// Luck alone ever builds evidence this strong in at most 1 in this many records: where the
// verdict turns.
inline constexpr double VerdictOdds = 20;

enum class Departure { WithinLuck, AboveChance, BelowChance };

struct LuckVerdict
{
    Departure departure;
    double logEvidence;
};

LuckVerdict judgeRecord(const Tally &tally, const LuckEvidence &evidence);

// "Pick The Right Card: 0 right in 50. Chance alone gives 6.25 on average. Below what luck alone
// gives: luck alone builds evidence this strong in no more than 1 in 316 records, however long
// they are played."
QString recordSentence(const QString &testName, const Tally &tally, double chancePerTry);
