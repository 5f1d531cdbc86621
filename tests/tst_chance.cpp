// SPDX-License-Identifier: MIT
#include "games/chance.h"

#include <QTest>

#include <cmath>
#include <cstdint>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// Longest run the tests ask for. The expected sentences below spell out 32,767 and figures derived
// from it, so a new value here would need those rows worked out again.
constexpr int MostAttempts = 32767;

// P(least <= X <= most) as an exact fraction sum / denominator^tries, for chances 1/2 and 1/8
// and runs short enough for 64-bit integers.
double exactChanceBetween(int least, int most, int tries, int denominator)
{
    // Row 0 of Pascal's triangle; each pass turns row n - 1 into row n, so after the loop
    // binomial[i] counts the ways to place i right guesses among the tries.
    std::vector<std::uint64_t> binomial{1};
    for (int n = 1; n <= tries; ++n) {
        // Filling with 1 already sets both ends of the row, so the inner loop touches the inside
        // only: {1, 2, 1} becomes {1, 3, 3, 1}.
        std::vector<std::uint64_t> next(n + 1, 1);
        for (int i = 1; i < n; ++i)
            next[i] = binomial[i - 1] + binomial[i];
        binomial = next;
    }
    // The bounds must lie within 0 to tries, since i indexes binomial directly. An empty range,
    // least above most, would give 0.
    std::uint64_t favourable = 0;
    for (int i = least; i <= most; ++i) {
        // Each wrong guess can go wrong in denominator - 1 ways, each right one in a single way.
        // With denominator 8, 0 right in 3 gives 7 * 7 * 7 = 343 of 512; with denominator 2 the
        // factor stays 1.
        std::uint64_t wrongWays = 1;
        for (int j = 0; j < tries - i; ++j)
            wrongWays *= std::uint64_t(denominator - 1);
        favourable += binomial[i] * wrongWays;
    }
    // The integers turn into doubles only here, so the sum itself carries no rounding. The
    // denominators used are powers of two, whose powers a double holds exactly.
    return double(favourable) / std::pow(double(denominator), tries);
}

} // namespace

// Qt Test runs each private slot as a test, except that one ending in _data fills the table for
// the slot of the same name, which then runs once per row.
class TestChance : public QObject
{
    Q_OBJECT
private slots:
    void tailMatchesExactSums_data();
    void tailMatchesExactSums();
    void sentences_data();
    void sentences();
    void longestRunsStayInRange();
    void noteListsPlayedTestsOnly();
};

void TestChance::tailMatchesExactSums_data()
{
    QTest::addColumn<int>("denominator");
    QTest::addColumn<int>("longestRun");
    // The run lengths keep the integer sums in 64 bits: all counts together add up to
    // denominator^tries, which is 2^62 here and 8^20 = 2^60 in the next row.
    QTest::newRow("colors, 1 in 2") << 2 << 62;
    QTest::newRow("cards, 1 in 8") << 8 << 20;
}

void TestChance::tailMatchesExactSums()
{
    QFETCH(int, denominator);
    QFETCH(int, longestRun);
    for (int tries = 1; tries <= longestRun; ++tries) {
        // Both ends are included on purpose: at least 0 and at most tries are certain, so the
        // computed logarithm must come out as 0 within the tolerance.
        for (int right = 0; right <= tries; ++right) {
            const double atLeast = exactChanceBetween(right, tries, tries, denominator);
            const double atMost = exactChanceBetween(0, right, tries, denominator);
            for (auto [computed, exact] :
                 {std::pair{log10ChanceOfAtLeast(right, tries, 1.0 / denominator), atLeast},
                  std::pair{log10ChanceOfAtMost(right, tries, 1.0 / denominator), atMost}}) {
                // The tolerance is relative because the chances go down to 8^-20, about 9e-19; a
                // fixed 1e-9 would accept a plain 0 there.
                QVERIFY2(std::abs(std::pow(10.0, computed) - exact) <= 1e-9 * exact,
                         qPrintable(u"%1 of %2: %3, exact %4"_s.arg(right)
                                            .arg(tries)
                                            .arg(std::pow(10.0, computed))
                                            .arg(exact)));
            }
        }
    }
}

void TestChance::sentences_data()
{
    QTest::addColumn<CardTest>("test");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("tries");
    QTest::addColumn<QString>("sentence");
    // Expected figures are exact rational sums, rounded to three significant digits; below what
    // chance gives on average, of the counts at or below the player's (computed apart from the
    // program with Python's fractions).
    QTest::newRow("29/128")
            << CardTest::ColorCard << 5 << 7
            << u"Pick The Right Color Card: 5 right in 7. Chance alone gives 3.5 on "
               "average; 5 or more happens by luck 22.7 % of the time."_s;
    // 343/512 is 0.6699; the expected 67.0 shows that a trailing zero counts as one of the three
    // digits.
    QTest::newRow("no right guess below chance, 343/512")
            << CardTest::RightCard << 0 << 3
            << u"Pick The Right Card: 0 right in 3. Chance alone gives 0.375 on average; 0 or "
               "fewer happens by luck 67.0 % of the time."_s;
    QTest::newRow("one wrong card, 7/8, the likeliest told")
            << CardTest::RightCard << 0 << 1
            << u"Pick The Right Card: 0 right in 1. Chance alone gives 0.125 on average; 0 or "
               "fewer happens by luck 87.5 % of the time."_s;
    QTest::newRow("the mean itself counts up, 638/1024")
            << CardTest::ColorCard << 5 << 10
            << u"Pick The Right Color Card: 5 right in 10. Chance alone gives 5 on average; 5 or "
               "more happens by luck 62.3 % of the time."_s;
    QTest::newRow("18 of 52 colours, 0.01824170") << CardTest::ColorCard << 18 << 52
                                                  << u"Pick The Right Color Card: 18 right in 52. "
                                                     u"Chance alone gives 26 on average; 18 or "
                                                     "fewer happens by luck 1.82 % of the time."_s;
    // (7/8)^100 lies between 1e-6 and 1e-5, so the bound told is the nearest power of ten above
    // the chance, 1 in 100,000.
    QTest::newRow("no card right in 100, 1.59e-6")
            << CardTest::RightCard << 0 << 100
            << u"Pick The Right Card: 0 right in 100. Chance alone gives 12.5 on average; 0 or "
               "fewer happens by luck fewer than 1 in 100,000 times."_s;
    // 1/512 is 0.00195, still above 1 in 1,000, so it is told as a percentage. The next row,
    // 1/1024 or 0.00098, falls just under and switches to the "fewer than" wording.
    QTest::newRow("1/512 keeps three digits")
            << CardTest::RightCard << 3 << 3
            << u"Pick The Right Card: 3 right in 3. Chance alone gives 0.375 on average; 3 or more "
               "happens by luck 0.195 % of the time."_s;
    QTest::newRow("1/1024 is below 1 in 1,000")
            << CardTest::ColorCard << 10 << 10
            << u"Pick The Right Color Card: 10 right in 10. Chance alone gives 5 on average; 10 or "
               "more happens by luck fewer than 1 in 1,000 times."_s;
    QTest::newRow("1/2^20 is below 1 in a million")
            << CardTest::ColorCard << 20 << 20
            << u"Pick The Right Color Card: 20 right in 20. Chance alone gives 10 on average; 20 "
               "or more happens by luck fewer than 1 in 1,000,000 times."_s;
    QTest::newRow("10/512 keeps three digits")
            << CardTest::ColorCard << 1 << 9
            << u"Pick The Right Color Card: 1 right in 9. Chance alone gives 4.5 on average; 1 or "
               "fewer happens by luck 1.95 % of the time."_s;
    QTest::newRow("11/1024")
            << CardTest::ColorCard << 1 << 10
            << u"Pick The Right Color Card: 1 right in 10. Chance alone gives 5 on average; 1 or "
               "fewer happens by luck 1.07 % of the time."_s;
    // With an odd number of even-chance guesses no count sits on the mean, and 16,384 or more
    // mirrors 16,383 or fewer, so each side has exactly half.
    QTest::newRow("half of an odd run")
            << CardTest::ColorCard << 16384 << MostAttempts
            << u"Pick The Right Color Card: 16,384 right in 32,767. Chance alone gives 16,383.5 on "
               "average; 16,384 or more happens by luck 50.0 % of the time."_s;
    // The standard deviation is sqrt(32767) / 2, about 90.5, and 16,383.5 + 90.5 = 16,474.
    QTest::newRow("one deviation up, 0.16001796")
            << CardTest::ColorCard << 16474 << MostAttempts
            << u"Pick The Right Color Card: 16,474 right in 32,767. Chance alone gives 16,383.5 on "
               "average; 16,474 or more happens by luck 16.0 % of the time."_s;
    QTest::newRow("two deviations up, 0.02216901")
            << CardTest::ColorCard << 16566 << MostAttempts
            << u"Pick The Right Color Card: 16,566 right in 32,767. Chance alone gives 16,383.5 on "
               "average; 16,566 or more happens by luck 2.22 % of the time."_s;
    // Mirror image of the row one deviation up: 32,767 - 16,474 = 16,293, so the lower tail must
    // give the same figure as the upper one.
    QTest::newRow("one deviation down, 0.16001796")
            << CardTest::ColorCard << 16293 << MostAttempts
            << u"Pick The Right Color Card: 16,293 right in 32,767. Chance alone gives 16,383.5 on "
               "average; 16,293 or fewer happens by luck 16.0 % of the time."_s;
    QTest::newRow("cards below, 0.05519893")
            << CardTest::RightCard << 4000 << MostAttempts
            << u"Pick The Right Card: 4,000 right in 32,767. Chance alone gives 4,095.875 on "
               "average; 4,000 or fewer happens by luck 5.52 % of the time."_s;
    QTest::newRow("cards below, 0.00051142")
            << CardTest::RightCard << 3900 << MostAttempts
            << u"Pick The Right Card: 3,900 right in 32,767. Chance alone gives 4,095.875 on "
               "average; 3,900 or fewer happens by luck fewer than 1 in 1,000 times."_s;
    QTest::newRow("cards, 0.04209736")
            << CardTest::RightCard << 4200 << MostAttempts
            << u"Pick The Right Card: 4,200 right in 32,767. Chance alone gives 4,095.875 on "
               "average; 4,200 or more happens by luck 4.21 % of the time."_s;
    // 32,767 * log10(2) is about 9863.85, so the chance is just under 10^-9863. That is far below
    // the smallest positive double, so it can be handled only as a logarithm.
    QTest::newRow("every color right, 2^-32767")
            << CardTest::ColorCard << MostAttempts << MostAttempts
            << u"Pick The Right Color Card: 32,767 right in 32,767. Chance alone gives 16,383.5 "
               "on average; 32,767 or more happens by luck fewer than 1 in 10⁹⁸⁶³ times."_s;
    QTest::newRow("every card right, 8^-32767")
            << CardTest::RightCard << MostAttempts << MostAttempts
            << u"Pick The Right Card: 32,767 right in 32,767. Chance alone gives 4,095.875 on "
               "average; 32,767 or more happens by luck fewer than 1 in 10²⁹⁵⁹¹ times."_s;
    // No right guess has 1 way and one right has 32,767, together 2^15, which leaves 2^15 /
    // 2^32767 = 2^-32752, or about 10^-9859.3.
    QTest::newRow("one right in the longest run, 2^-32752")
            << CardTest::ColorCard << 1 << MostAttempts
            << u"Pick The Right Color Card: 1 right in 32,767. Chance alone gives 16,383.5 on "
               "average; 1 or fewer happens by luck fewer than 1 in 10⁹⁸⁵⁹ times."_s;
}

void TestChance::sentences()
{
    QFETCH(CardTest, test);
    QFETCH(int, right);
    QFETCH(int, tries);
    QFETCH(QString, sentence);
    // The whole text is compared, so digit grouping, the mean, the direction of counting and the
    // rounding are all pinned at once.
    QCOMPARE(chanceSentence(facts(test).name(), right, tries, facts(test).chancePerGuess()),
             sentence);
}

void TestChance::longestRunsStayInRange()
{
    // No step may overflow, underflow to a wrong 0, or turn into NaN: the chance never rises
    // with a further right guess and stays a real probability. The first steps lie nearer 1
    // than a double can tell (1 right in 32,767 colour guesses misses 1 by 10^-9864), so there
    // 1 is the right answer.
    for (CardTest test : AllCardTests) {
        // 0 is log10 of 1, the chance of at least 0 right, so the loop can start at 1 right.
        double previous = 0.0;
        for (int right = 1; right <= MostAttempts; ++right) {
            const double log10Chance =
                    log10ChanceOfAtLeast(right, MostAttempts, facts(test).chancePerGuess());
            // A chance that underflowed to 0 would have a logarithm of minus infinity, which
            // isfinite rejects along with NaN. Equal neighbours must pass, as the first steps all
            // round to 1.
            QVERIFY2(std::isfinite(log10Chance) && log10Chance <= 0 && log10Chance <= previous,
                     qPrintable(
                             u"%1 right: %2 after %3"_s.arg(right).arg(log10Chance).arg(previous)));
            previous = log10Chance;
        }
    }
}

void TestChance::noteListsPlayedTestsOnly()
{
    ScoreBoard board;
    // With no guess recorded the note is empty, without any sentence about 0 tries.
    QCOMPARE(chanceNote(board), QString());
    board.recordGuess(CardTest::RightCard, true);
    QCOMPARE(chanceNote(board),
             u"Pick The Right Card: 1 right in 1. Chance alone gives 0.125 on average; 1 or more "
             "happens by luck 12.5 % of the time."_s);
    // The color guess is recorded second yet expected on the first line, so the order of lines
    // doesn't follow the order of play.
    board.recordGuess(CardTest::ColorCard, false);
    const QStringList lines = chanceNote(board).split(u'\n');
    // Exactly two parts also means no newline after the last sentence, since split would then
    // yield a third, empty part.
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[0].startsWith(u"Pick The Right Color Card: 0 right in 1."_s));
    QVERIFY(lines[1].startsWith(u"Pick The Right Card: 1 right in 1."_s));
}

// Supplies a main that creates no application object. The moc include after it is needed because
// the Q_OBJECT class is defined in this source file, and it has to come after the class.
QTEST_APPLESS_MAIN(TestChance)
#include "tst_chance.moc"
