// SPDX-License-Identifier: MIT
#include "chance.h"

#include "numbers/numbers.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Far enough from the peak that the rest of the tail changes no shown digit.
constexpr double NegligibleLogTerm = -60.0;
constexpr int SignificantDigits = 3;
// Shown as "fewer than 1 in 1,000" below this.
constexpr double RareOdds = 1e-3;

double logBinomialTerm(int i, int n, double logP, double logQ)
{
    return std::lgamma(n + 1.0) - std::lgamma(i + 1.0) - std::lgamma(n - i + 1.0) + i * logP +
            (n - i) * logQ;
}

// log of term i + 1 over term i.
double logStepUp(int i, int n, double logP, double logQ)
{
    return std::log(double(n - i) / (i + 1)) + logP - logQ;
}

QString formatPercent(double probability)
{
    const double percent = QString::number(probability * 100, 'g', SignificantDigits).toDouble();
    const int decimals = std::max(0, SignificantDigits - 1 - int(std::floor(std::log10(percent))));
    return QCoreApplication::translate("Chance", "%1 %").arg(formatDecimal(percent, decimals));
}

// Told only of a count as far from chance as the player's, or further, on its side of what
// chance gives on average: never more than 7 in 8.
QString describeOdds(double log10Chance)
{
    const double chance = std::pow(10.0, log10Chance);
    if (chance < RareOdds) {
        // The largest power of ten the chance stays below.
        const int power = int(std::ceil(-log10Chance)) - 1;
        return QCoreApplication::translate("Chance", "fewer than 1 in %1 times")
                .arg(formatPowerOfTen(power));
    }
    return QCoreApplication::translate("Chance", "%1 of the time").arg(formatPercent(chance));
}

} // namespace

double log10ChanceOfAtLeast(int right, int tries, double chancePerTry)
{
    if (right <= 0)
        return 0.0;
    if (right > tries)
        return -std::numeric_limits<double>::infinity();
    const double logP = std::log(chancePerTry);
    const double logQ = std::log1p(-chancePerTry);
    // The terms rise to the most likely count and fall after it; the tail's largest term is
    // its first or that peak. Summing outward from it, relative to it, keeps every step within
    // range and stops where the rest changes no shown digit.
    const int mostLikely = std::clamp(int(std::floor((tries + 1) * chancePerTry)), 0, tries);
    const int peak = std::max(right, mostLikely);
    const double logPeak = logBinomialTerm(peak, tries, logP, logQ);
    double relativeSum = 1.0;
    double relative = 0.0;
    for (int i = peak; i < tries && relative >= NegligibleLogTerm; ++i) {
        relative += logStepUp(i, tries, logP, logQ);
        relativeSum += std::exp(relative);
    }
    relative = 0.0;
    for (int i = peak; i > right && relative >= NegligibleLogTerm; --i) {
        relative -= logStepUp(i - 1, tries, logP, logQ);
        relativeSum += std::exp(relative);
    }
    return std::min(0.0, (logPeak + std::log(relativeSum)) / std::log(10.0));
}

// At most `right` right answers are at least `tries - right` wrong ones.
double log10ChanceOfAtMost(int right, int tries, double chancePerTry)
{
    return log10ChanceOfAtLeast(tries - right, tries, 1 - chancePerTry);
}

QString countAgainstChance(const QString &testName, qint64 right, qint64 tries, double chancePerTry)
{
    // A mean of n x 1/2 or n x 1/8 is exact in a double, so its shortest form is all of it.
    const QString mean =
            formatDecimal(double(tries) * chancePerTry, QLocale::FloatingPointShortest);
    // The plural form follows the guesses.
    const int guesses = int(std::min<qint64>(tries, std::numeric_limits<int>::max()));
    return QCoreApplication::translate(
                   "Chance",
                   //: %1 the test's name, %2 right guesses, %3 guesses, %4 what chance alone gives on average.
                   "%1: %2 right in %3. Chance alone gives %4 on average", nullptr, guesses)
            .arg(testName, formatWhole(right), formatWhole(tries), mean);
}

QString chanceSentence(const QString &testName, int right, int tries, double chancePerTry)
{
    // The count, then how often luck alone does as well, or below what it gives on average,
    // as badly: a player below chance learns how rare that is too.
    const QString count = countAgainstChance(testName, right, tries, chancePerTry);
    if (right < double(tries) * chancePerTry)
        //: %1 the count against chance, %2 right guesses, fewer than chance gives on average, %3 how often ("12.5 % of the time").
        return QCoreApplication::translate("Chance", "%1; %2 or fewer happens by luck %3.")
                .arg(count, formatWhole(right),
                     describeOdds(log10ChanceOfAtMost(right, tries, chancePerTry)));
    //: %1 the count against chance, %2 right guesses, %3 how often ("12.5 % of the time").
    return QCoreApplication::translate("Chance", "%1; %2 or more happens by luck %3.")
            .arg(count, formatWhole(right),
                 describeOdds(log10ChanceOfAtLeast(right, tries, chancePerTry)));
}

QString chanceNote(const ScoreBoard &board)
{
    QStringList sentences;
    for (CardTest test : AllCardTests) {
        const TestScore score = board.score(test);
        if (score.attempts > 0)
            sentences.append(chanceSentence(facts(test).name(), score.correct, score.attempts,
                                            facts(test).chancePerGuess()));
    }
    return sentences.join(u'\n');
}
