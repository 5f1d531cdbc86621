// SPDX-License-Identifier: MIT
#include "record/luckevidence.h"

#include <QTest>

#include <cmath>
#include <random>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr double ColourChance = 1.0 / 2;
constexpr double CardChance = 1.0 / 8;

// Records of one player, played guess by guess and judged after every guess, as a player who
// opens the record window after every guess sees them.
class RecordSimulation
{
public:
    RecordSimulation(double chancePerTry, double rightRate)
        : m_evidence(chancePerTry), m_rightRate(rightRate)
    { }

    // Whether a record of `guesses` guesses was ever told it departs from luck, each way.
    struct Departures
    {
        bool above = false;
        bool below = false;
    };

    Departures play(qint64 guesses)
    {
        Departures told;
        Tally tally;
        while (tally.tries < guesses) {
            ++tally.tries;
            // 53 random bits: exactly 1 in 2 or 1 in 8 for the chances themselves.
            if (double(m_random() >> 11) * 0x1.0p-53 < m_rightRate)
                ++tally.right;
            const Departure departure = judgeRecord(tally, m_evidence).departure;
            told.above |= departure == Departure::AboveChance;
            told.below |= departure == Departure::BelowChance;
        }
        return told;
    }

private:
    LuckEvidence m_evidence;
    double m_rightRate;
    std::mt19937_64 m_random{20261214};
};

// The evidence as a player's guesses build it one by one: the chance the mixture gives each next
// guess, given those before it, over the chance luck gives it. The record's order does not
// matter, so the right answers come first.
double sequentialLogEvidence(qint64 tries, qint64 right, double chancePerTry)
{
    const long double priorRight = 2.0L * chancePerTry;
    const long double priorWrong = 2.0L * (1 - chancePerTry);
    long double sum = 0;
    for (qint64 i = 0; i < right; ++i)
        sum += std::log((priorRight + i) / (priorRight + priorWrong + i) / chancePerTry);
    for (qint64 i = 0; i < tries - right; ++i)
        sum += std::log((priorWrong + i) / (priorRight + priorWrong + right + i) /
                        (1 - (long double)chancePerTry));
    return double(sum);
}

// A row for each test, by its chance per guess.
void eachTest()
{
    QTest::addColumn<double>("chancePerTry");
    QTest::newRow("colour") << ColourChance;
    QTest::newRow("eight cards") << CardChance;
}

} // namespace

class TestLuckEvidence : public QObject
{
    Q_OBJECT
private slots:
    void luckAloneIsRarelyToldOtherwise_data();
    void luckAloneIsRarelyToldOtherwise();
    void realDeparturesAreFound_data();
    void realDeparturesAreFound();
    void evidenceMatchesSequentialProducts_data();
    void evidenceMatchesSequentialProducts();
    void luckLinesMarkWhereTheVerdictTurns();
    void sentences_data();
    void sentences();
};

void TestLuckEvidence::luckAloneIsRarelyToldOtherwise_data()
{
    eachTest();
}

// However often a player with no gift looks, and for however long, few are ever told that their
// record departs from luck, either way.
void TestLuckEvidence::luckAloneIsRarelyToldOtherwise()
{
    QFETCH(double, chancePerTry);
    constexpr int Records = 2000;
    constexpr qint64 Guesses = 20000;
    RecordSimulation simulation(chancePerTry, chancePerTry);
    int above = 0, below = 0, either = 0;
    for (int record = 0; record < Records; ++record) {
        const RecordSimulation::Departures told = simulation.play(Guesses);
        above += told.above;
        below += told.below;
        either += told.above || told.below;
    }
    qInfo("%d of %d records told above chance, %d below, at some look within %lld guesses", above,
          Records, below, Guesses);
    QVERIFY2(either <= Records / 20, qPrintable(u"%1 told"_s.arg(either)));
}

void TestLuckEvidence::realDeparturesAreFound_data()
{
    QTest::addColumn<double>("chancePerTry");
    QTest::addColumn<double>("rightRate");
    QTest::addColumn<qint64>("within");
    QTest::addColumn<bool>("above");
    QTest::newRow("colour, right 55 %") << ColourChance << 0.55 << qint64(3000) << true;
    QTest::newRow("colour, right 45 %") << ColourChance << 0.45 << qint64(3000) << false;
    QTest::newRow("eight cards, right 20 %") << CardChance << 0.20 << qint64(1000) << true;
    QTest::newRow("eight cards, right 5 %") << CardChance << 0.05 << qint64(1000) << false;
}

// Nine in ten players with a real gift, or a real blind spot, are told so, the right way.
void TestLuckEvidence::realDeparturesAreFound()
{
    QFETCH(double, chancePerTry);
    QFETCH(double, rightRate);
    QFETCH(qint64, within);
    QFETCH(bool, above);
    constexpr int Records = 2000;
    RecordSimulation simulation(chancePerTry, rightRate);
    int told = 0, wrongWay = 0;
    for (int record = 0; record < Records; ++record) {
        const RecordSimulation::Departures departures = simulation.play(within);
        told += above ? departures.above : departures.below;
        wrongWay += above ? departures.below : departures.above;
    }
    qInfo("%d of %d records told within %lld guesses, %d the other way", told, Records, within,
          wrongWay);
    QVERIFY2(told >= Records * 9 / 10, qPrintable(u"%1 told"_s.arg(told)));
    // Told the other way no more often than luck alone is.
    QVERIFY2(wrongWay <= Records / 20, qPrintable(u"%1 told the other way"_s.arg(wrongWay)));
}

void TestLuckEvidence::evidenceMatchesSequentialProducts_data()
{
    eachTest();
}

// From 0 of 1 to 100,000 guesses, all right, all wrong, at chance and between.
void TestLuckEvidence::evidenceMatchesSequentialProducts()
{
    QFETCH(double, chancePerTry);
    const LuckEvidence evidence(chancePerTry);
    for (qint64 tries : {1, 2, 3, 7, 11, 50, 100, 1000, 2000, 10000, 20000, 50000, 99999, 100000}) {
        const auto mean = qint64(double(tries) * chancePerTry);
        for (qint64 right : {qint64(0), qint64(1), mean - 1, mean, mean + 1, tries / 3, tries / 2,
                             tries * 3 / 4, tries - 1, tries}) {
            if (right < 0 || right > tries)
                continue;
            const double reference = sequentialLogEvidence(tries, right, chancePerTry);
            const double computed = evidence.logEvidence(double(tries), double(right));
            // The evidence itself, not its logarithm, within 1e-9 of the reference.
            QVERIFY2(std::abs(std::expm1(computed - reference)) <= 1e-9,
                     qPrintable(u"%1 of %2: log %3, reference %4"_s.arg(right)
                                        .arg(tries)
                                        .arg(computed, 0, 'g', 17)
                                        .arg(reference, 0, 'g', 17)));
        }
    }
}

// The chart's luck lines lie between the last count judged within luck and the first judged
// beyond it, on each side.
void TestLuckEvidence::luckLinesMarkWhereTheVerdictTurns()
{
    for (double chancePerTry : {ColourChance, CardChance}) {
        const LuckEvidence evidence(chancePerTry);
        for (qint64 tries : {1, 5, 8, 30, 100, 1000, 20000, 100000}) {
            const double mean = double(tries) * chancePerTry;
            const LuckEvidence::LuckLines lines = evidence.luckLines(double(tries));
            auto departure = [&](qint64 right) {
                return judgeRecord({tries, right}, evidence).departure;
            };
            if (lines.above) {
                const auto first = qint64(std::ceil(mean + *lines.above));
                QCOMPARE(departure(first), Departure::AboveChance);
                QCOMPARE(departure(first - 1), Departure::WithinLuck);
            } else {
                QCOMPARE(departure(tries), Departure::WithinLuck);
            }
            if (lines.below) {
                const auto first = qint64(std::floor(mean + *lines.below));
                QCOMPARE(departure(first), Departure::BelowChance);
                QCOMPARE(departure(first + 1), Departure::WithinLuck);
            } else {
                QCOMPARE(departure(0), Departure::WithinLuck);
            }
        }
    }
}

void TestLuckEvidence::sentences_data()
{
    QTest::addColumn<double>("chancePerTry");
    QTest::addColumn<qint64>("tries");
    QTest::addColumn<qint64>("right");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("no guesses") << ColourChance << qint64(0) << qint64(0)
                                << u"Test: no guesses yet."_s;
    // One guess never says anything against luck, right or not.
    QTest::newRow("one guess") << CardChance << qint64(1) << qint64(1)
                               << u"Test: 1 right in 1. Chance alone gives 0.125 on average. "
                                  "Within what luck alone gives: no evidence against luck."_s;
    // Evidence of exactly 2: over the colour test's uniform prior, 3 right in 3 has a chance of
    // 1/4; by luck, 1/8.
    QTest::newRow("exactly 1 in 2")
            << ColourChance << qint64(3) << qint64(3)
            << u"Test: 3 right in 3. Chance alone gives 1.5 on average. Within what luck alone "
               "gives: luck alone builds evidence this strong in no more than 1 in 2 records, "
               "however long they are played."_s;
    // Above the old 95 % band, which a player who looks often passes by luck alone.
    QTest::newRow("above the old band")
            << ColourChance << qint64(2000) << qint64(1046)
            << u"Test: 1,046 right in 2,000. Chance alone gives 1,000 on average. Within what "
               "luck alone gives: no evidence against luck."_s;
    QTest::newRow("some evidence")
            << ColourChance << qint64(2000) << qint64(1076)
            << u"Test: 1,076 right in 2,000. Chance alone gives 1,000 on average. Within what "
               "luck alone gives: luck alone builds evidence this strong in no more than 1 in 9 "
               "records, however long they are played."_s;
    QTest::newRow("far below chance")
            << CardChance << qint64(50) << qint64(0)
            << u"Test: 0 right in 50. Chance alone gives 6.25 on average. Below what luck alone "
               "gives: luck alone builds evidence this strong in no more than 1 in 322 records, "
               "however long they are played."_s;
    QTest::newRow("strong")
            << CardChance << qint64(1000) << qint64(200)
            << u"Test: 200 right in 1,000. Chance alone gives 125 on average. Above what luck "
               "alone gives: luck alone builds evidence this strong in no more than 1 in "
               "100,000,000 records, however long they are played."_s;
    QTest::newRow("beyond the largest double")
            << ColourChance << qint64(100000) << qint64(100000)
            << u"Test: 100,000 right in 100,000. Chance alone gives 50,000 on average. Above "
               "what luck alone gives: luck alone builds evidence this strong in no more than 1 "
               "in 10^30097 records, however long they are played."_s;
}

void TestLuckEvidence::sentences()
{
    QFETCH(double, chancePerTry);
    QFETCH(qint64, tries);
    QFETCH(qint64, right);
    QFETCH(QString, sentence);
    QCOMPARE(recordSentence(u"Test"_s, {tries, right}, chancePerTry), sentence);
}

QTEST_GUILESS_MAIN(TestLuckEvidence)
#include "tst_luckevidence.moc"
