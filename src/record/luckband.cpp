// SPDX-License-Identifier: MIT
#include "luckband.h"

#include <QLocale>

#include <cmath>

namespace {

// 95 % of a normal distribution lies within this many standard deviations of its mean.
constexpr double BandDeviations = 1.96;

// One decimal at most, with English separators whatever the system's locale: 1234.5 gives
// "1,234.5", and 12.97 rounds to "13.0" and comes out as "13".
QString formatCount(double value)
{
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    QString text = english.toString(value, 'f', 1);
    if (text.endsWith(QStringLiteral(".0")))
        text.chop(2);
    return text;
}

} // namespace

double aboveChance(const Tally &tally, double chancePerTry)
{
    return double(tally.right) - double(tally.tries) * chancePerTry;
}

double luckBandHalfWidth(qint64 tries, double chancePerTry)
{
    // The standard deviation of a binomial count: 100 tries at a chance of 0.5 give 1.96 x 5 =
    // 9.8. No tries give 0.
    return BandDeviations * std::sqrt(double(tries) * chancePerTry * (1 - chancePerTry));
}

QString describeStanding(const Tally &tally, double chancePerTry)
{
    const double above = aboveChance(tally, chancePerTry);
    const double band = luckBandHalfWidth(tally.tries, chancePerTry);
    const QString guesses = tally.tries == 1 ? QStringLiteral("1 guess")
                                             : QStringLiteral("%1 guesses").arg(tally.tries);
    QString standing;
    // Anything smaller would round to "0 above chance" or "0 below chance".
    if (std::abs(above) < 0.05)
        standing = QStringLiteral("exactly at chance");
    else
        standing = formatCount(std::abs(above)) +
                (above > 0 ? QStringLiteral(" above chance") : QStringLiteral(" below chance"));
    QString where = QStringLiteral("inside the luck band");
    // Strict on both sides, so a count on the band's edge is inside, as is an empty tally, where
    // both figures are 0. With 60 right of 100 at 0.5, 10 exceeds 9.8: above.
    if (above > band)
        where = QStringLiteral("above the luck band");
    else if (above < -band)
        where = QStringLiteral("below the luck band");
    return QStringLiteral("After %1 you are %2, %3.").arg(guesses, standing, where);
}
