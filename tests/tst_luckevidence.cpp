// SPDX-License-Identifier: MIT
#include "guesspatterns.h"

#include "games/chance.h"
#include "numbers/numbers.h"
#include "record/luckevidence.h"

#include <QTest>

#include <functional>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr double ColourChance = 1.0 / 2;
constexpr double CardChance = 1.0 / 8;

// How many of the records of players right at one rate are told they depart from luck, each
// way, within a number of guesses, looked at after every guess.
struct ToldShares
{
    double above = 0;
    double below = 0;
};

// Exactly, not by sampling: the chance of every count of right answers among the records not
// yet told is carried guess by guess, and what reaches a luck line, as the window's own
// judgement draws it, is told. The lines move by at most one count a guess, each way.
class ExactRecords
{
public:
    ExactRecords(double chancePerTry, double rightRate)
        : m_evidence(chancePerTry), m_rightRate(rightRate)
    { }

    // Through `guesses` guesses; `look` sees the shares told after each guess, and ends the
    // carry early by returning false.
    ToldShares within(qint64 guesses,
                      const std::function<bool(qint64, const ToldShares &)> &look = {})
    {
        std::vector<double> share(std::size_t(guesses) + 2, 0.0);
        share[0] = 1;
        qint64 lowest = 0, highest = 0;
        qint64 firstAbove = 1, lastBelow = -1;
        ToldShares told;
        for (qint64 tries = 1; tries <= guesses; ++tries) {
            for (qint64 right = highest + 1; right >= lowest; --right) {
                const double stays = right <= highest ? share[right] * (1 - m_rightRate) : 0;
                const double rises = right > lowest ? share[right - 1] * m_rightRate : 0;
                share[right] = stays + rises;
            }
            ++highest;
            const bool aboveHolds = stepFirstAbove(tries, firstAbove);
            const bool belowHolds = stepLastBelow(tries, lastBelow);
            m_linesHold = m_linesHold && aboveHolds && belowHolds;
            for (; highest >= firstAbove && highest >= lowest; --highest) {
                told.above += share[highest];
                share[highest] = 0;
            }
            for (; lowest <= lastBelow && lowest <= highest; ++lowest) {
                told.below += share[lowest];
                share[lowest] = 0;
            }
            if (look && !look(tries, told))
                break;
        }
        return told;
    }

    // Whether the lines found by stepping were where the judgement turns at every guess.
    bool linesHold() const { return m_linesHold; }

private:
    // Each moves its line on by one count if the judgement has, and tells whether the line is
    // then where the judgement turns: the count judged beyond, its neighbour towards chance
    // not. The judgement of one of the two is already known from deciding the step.
    bool stepFirstAbove(qint64 tries, qint64 &count) const
    {
        if (!isAbove(tries, count))
            return ++count > tries || isAbove(tries, count);
        return count == 0 || !isAbove(tries, count - 1);
    }

    bool stepLastBelow(qint64 tries, qint64 &count) const
    {
        if (isBelow(tries, count + 1))
            return !isBelow(tries, ++count + 1);
        return count < 0 || isBelow(tries, count);
    }

    bool isAbove(qint64 tries, qint64 right) const
    {
        return m_evidence.departure(tries, right) == Departure::AboveChance;
    }

    bool isBelow(qint64 tries, qint64 right) const
    {
        return m_evidence.departure(tries, right) == Departure::BelowChance;
    }

    LuckEvidence m_evidence;
    double m_rightRate;
    bool m_linesHold = true;
};

// The guesses of a record, as runs of right or wrong answers.
QList<bool> runs(std::initializer_list<std::pair<int, bool>> stretches)
{
    QList<bool> guesses;
    for (auto [count, right] : stretches)
        guesses.append(QList<bool>(count, right));
    return guesses;
}

// Right, wrong, right, wrong...: as many right answers as chance gives the colour test.
QList<bool> alternating(int pairs)
{
    QList<bool> guesses;
    for (int pair = 0; pair < pairs; ++pair)
        guesses << true << false;
    return guesses;
}

// The N of "1 in N records" that a sentence tells; empty when it tells none.
QString oddsTold(const QString &sentence)
{
    const qsizetype from = sentence.indexOf(u"1 in "_s);
    if (from < 0)
        return {};
    const qsizetype start = from + 5;
    return sentence.mid(start, sentence.indexOf(u" records"_s, start) - start);
}

// What "1 in N" must say of an evidence given by its decimal digits ("135.99..."), or by those
// of its common logarithm when it is a thousand or more ("10^3.99..."): its whole part, or the
// power of ten at or below it, cut from the digits so that no rounding comes in.
QString oddsOfReference(const QString &reference)
{
    if (reference.startsWith(u"10^"_s))
        return formatPowerOfTen(reference.mid(3).section(u'.', 0, 0).toInt());
    const qint64 whole = reference.section(u'.', 0, 0).toLongLong();
    return whole < 2 ? QString() : textLocale().toString(whole);
}

} // namespace

Q_DECLARE_METATYPE(Departure)

class TestLuckEvidence : public QObject
{
    Q_OBJECT
private slots:
    void luckAloneIsRarelyToldEitherWay_data();
    void luckAloneIsRarelyToldEitherWay();
    void giftsAreFound_data();
    void giftsAreFound();
    void pageFigures_data();
    void pageFigures();
    void linesStartWhereThePageSays();
    void oddsNeverAboveTheEvidence_data();
    void oddsNeverAboveTheEvidence();
    void luckLinesMarkWhereTheVerdictTurns();
    void sentences_data();
    void sentences();
};

void TestLuckEvidence::luckAloneIsRarelyToldEitherWay_data()
{
    QTest::addColumn<double>("chancePerTry");
    // As docs/record-statistics.md tells them, in per cent to two places.
    QTest::addColumn<QString>("pageAbove");
    QTest::addColumn<QString>("pageBelow");
    QTest::newRow("colour") << ColourChance << u"2.25"_s << u"2.25"_s;
    QTest::newRow("eight cards") << CardChance << u"2.06"_s << u"2.33"_s;
}

// However often a player with no gift looks, for as long as a hundred thousand guesses, at most
// 1 in 40 is ever told that their record lies above chance, and at most 1 in 40 below.
void TestLuckEvidence::luckAloneIsRarelyToldEitherWay()
{
    QFETCH(double, chancePerTry);
    QFETCH(QString, pageAbove);
    QFETCH(QString, pageBelow);
    constexpr qint64 Guesses = 100000;
    ExactRecords records(chancePerTry, chancePerTry);
    const ToldShares told = records.within(Guesses);
    qInfo("told above %.4f %%, below %.4f %% within %lld guesses", 100 * told.above,
          100 * told.below, Guesses);
    QVERIFY(records.linesHold());
    QVERIFY2(told.above <= 1 / VerdictOdds, qPrintable(QString::number(told.above)));
    QVERIFY2(told.below <= 1 / VerdictOdds, qPrintable(QString::number(told.below)));
    // Well used, not spent elsewhere.
    QVERIFY2(told.above > 0.5 / VerdictOdds && told.below > 0.5 / VerdictOdds,
             qPrintable(u"%1 %2"_s.arg(told.above).arg(told.below)));
    QCOMPARE(QString::number(100 * told.above, 'f', 2), pageAbove);
    QCOMPARE(QString::number(100 * told.below, 'f', 2), pageBelow);
}

void TestLuckEvidence::giftsAreFound_data()
{
    QTest::addColumn<double>("chancePerTry");
    QTest::addColumn<double>("rightRate");
    QTest::addColumn<qint64>("within");
    QTest::addColumn<double>("leastShareTold");
    // Small gifts, found within thousands of guesses.
    QTest::newRow("colour, right 52 %") << ColourChance << 0.52 << qint64(10000) << 0.85;
    QTest::newRow("colour, right 51 %") << ColourChance << 0.51 << qint64(100000) << 0.995;
    QTest::newRow("eight cards, right 14 %") << CardChance << 0.14 << qint64(10000) << 0.90;
    // Large ones, for half the players within fifteen guesses.
    QTest::newRow("colour, right 90 %") << ColourChance << 0.90 << qint64(15) << 0.5;
    QTest::newRow("eight cards, right 50 %") << CardChance << 0.50 << qint64(15) << 0.5;
    // And between, and below chance.
    QTest::newRow("colour, right 55 %") << ColourChance << 0.55 << qint64(3000) << 0.9;
    QTest::newRow("colour, right 45 %") << ColourChance << 0.45 << qint64(3000) << 0.9;
    QTest::newRow("eight cards, right 20 %") << CardChance << 0.20 << qint64(1000) << 0.9;
    QTest::newRow("eight cards, right 5 %") << CardChance << 0.05 << qint64(1000) << 0.9;
}

// Players with a real gift, or a real blind spot, are told so, the right way and soon enough;
// told the other way no more often than luck alone is.
void TestLuckEvidence::giftsAreFound()
{
    QFETCH(double, chancePerTry);
    QFETCH(double, rightRate);
    QFETCH(qint64, within);
    QFETCH(double, leastShareTold);
    ExactRecords records(chancePerTry, rightRate);
    const ToldShares told = records.within(within);
    const bool gift = rightRate > chancePerTry;
    const double rightWay = gift ? told.above : told.below;
    const double wrongWay = gift ? told.below : told.above;
    qInfo("told %.4f %% within %lld guesses, %.4f %% the other way", 100 * rightWay, within,
          100 * wrongWay);
    QVERIFY(records.linesHold());
    QVERIFY2(rightWay >= leastShareTold, qPrintable(QString::number(rightWay)));
    QVERIFY2(wrongWay <= 1 / VerdictOdds, qPrintable(QString::number(wrongWay)));
}

void TestLuckEvidence::pageFigures_data()
{
    QTest::addColumn<double>("chancePerTry");
    QTest::addColumn<double>("rightRate");
    // In per cent to one place, within 1,000, 3,000, 10,000 and 100,000 guesses; none where the
    // page gives only the median.
    QTest::addColumn<QStringList>("toldWithin");
    QTest::addColumn<qint64>("median");
    // Its table.
    QTest::newRow("colour, right 52 %")
            << ColourChance << 0.52 << QStringList{u"4.8"_s, u"22.6"_s, u"87.4"_s, u"99.8"_s}
            << qint64(5375);
    QTest::newRow("colour, right 51 %")
            << ColourChance << 0.51 << QStringList{u"1.7"_s, u"4.7"_s, u"23.4"_s, u"99.6"_s}
            << qint64(18973);
    QTest::newRow("eight cards, right 15 %")
            << CardChance << 0.15 << QStringList{u"20.4"_s, u"82.5"_s, u"100.0"_s, u"100.0"_s}
            << qint64(1789);
    QTest::newRow("eight cards, right 14 %")
            << CardChance << 0.14 << QStringList{u"5.4"_s, u"29.5"_s, u"93.9"_s, u"100.0"_s}
            << qint64(4514);
    QTest::newRow("colour, right 90 %") << ColourChance << 0.90 << QStringList() << qint64(14);
    QTest::newRow("eight cards, right 50 %") << CardChance << 0.50 << QStringList() << qint64(13);
    // Players right at the rates of the largest and the third largest gift on each side, as
    // tests/record/luck-evidence-reference.bc lists the grids.
    QTest::newRow("colour, the largest gift")
            << ColourChance << 0.9153 << QStringList() << qint64(14);
    QTest::newRow("colour, the third largest")
            << ColourChance << 0.5858 << QStringList() << qint64(335);
    QTest::newRow("colour, the largest below")
            << ColourChance << 0.0847 << QStringList() << qint64(14);
    QTest::newRow("colour, the third largest below")
            << ColourChance << 0.4142 << QStringList() << qint64(335);
    QTest::newRow("eight cards, the largest gift")
            << CardChance << 0.7293 << QStringList() << qint64(5);
    QTest::newRow("eight cards, the third largest")
            << CardChance << 0.2499 << QStringList() << qint64(87);
    QTest::newRow("eight cards, the largest below")
            << CardChance << 0.0682 << QStringList() << qint64(296);
    QTest::newRow("eight cards, the third largest below")
            << CardChance << 0.1133 << QStringList() << qint64(6892);
    // And at the larger of the two smallest.
    QTest::newRow("colour, the second smallest")
            << ColourChance << 0.5037 << QStringList() << qint64(197889);
    QTest::newRow("eight cards, the second smallest")
            << CardChance << 0.1274 << QStringList() << qint64(208479);
    QTest::newRow("eight cards, the second smallest below")
            << CardChance << 0.1226 << QStringList() << qint64(193475);
}

// The figures docs/record-statistics.md gives of how soon a player is told, the right way.
void TestLuckEvidence::pageFigures()
{
    QFETCH(double, chancePerTry);
    QFETCH(double, rightRate);
    QFETCH(QStringList, toldWithin);
    QFETCH(qint64, median);
    const QList<qint64> marks{1000, 3000, 10000, 100000};
    // Far enough for every median the page gives.
    constexpr qint64 Furthest = 300000;
    const bool gift = rightRate > chancePerTry;
    QStringList told;
    qint64 half = 0;
    ExactRecords records(chancePerTry, rightRate);
    records.within(Furthest, [&](qint64 tries, const ToldShares &shares) {
        const double rightWay = gift ? shares.above : shares.below;
        if (half == 0 && rightWay >= 0.5)
            half = tries;
        if (marks.contains(tries))
            told.append(QString::number(100 * rightWay, 'f', 1));
        return half == 0 || tries < marks.last();
    });
    QVERIFY(records.linesHold());
    if (!toldWithin.isEmpty())
        QCOMPARE(told, toldWithin);
    QCOMPARE(half, median);
}

// Where each luck line starts: all right, or all wrong, from the first guess that can reach it.
// Below chance in the eight-card test the grid's furthest rate is 6.82 % right, so that the
// evidence grows slowly with each wrong answer.
void TestLuckEvidence::linesStartWhereThePageSays()
{
    QCOMPARE(LuckEvidence(ColourChance).firstReach(Departure::AboveChance), 10);
    QCOMPARE(LuckEvidence(ColourChance).firstReach(Departure::BelowChance), 10);
    QCOMPARE(LuckEvidence(CardChance).firstReach(Departure::AboveChance), 4);
    QCOMPARE(LuckEvidence(CardChance).firstReach(Departure::BelowChance), 96);
}

void TestLuckEvidence::oddsNeverAboveTheEvidence_data()
{
    // The evidence to 35 digits, computed apart from the program by
    // tests/record/luck-evidence-reference.bc.
    QTest::addColumn<double>("chancePerTry");
    QTest::addColumn<Departure>("side");
    QTest::addColumn<qint64>("tries");
    QTest::addColumn<qint64>("right");
    QTest::addColumn<QString>("reference");
    QTest::newRow("colour, 3 of 3, above")
            << ColourChance << Departure::AboveChance << qint64(3) << qint64(3)
            << u"1.75031165102663790709046631924966129"_s;
    QTest::newRow("colour, 7 of 7, above")
            << ColourChance << Departure::AboveChance << qint64(7) << qint64(7)
            << u"8.47428928131985766156097802792029944"_s;
    QTest::newRow("eight cards, 4 of 4, above")
            << CardChance << Departure::AboveChance << qint64(4) << qint64(4)
            << u"120.50391891699370441751400185191088720"_s;
    QTest::newRow("colour, 11 of 11, above")
            << ColourChance << Departure::AboveChance << qint64(11) << qint64(11)
            << u"76.90543775966963026199466412140008996"_s;
    QTest::newRow("colour, 6,447 of 12,411, above")
            << ColourChance << Departure::AboveChance << qint64(12411) << qint64(6447)
            << u"10^3.35899600041504529626373322548500605"_s;
    QTest::newRow("eight cards, 4,523 of 38,544, below")
            << CardChance << Departure::BelowChance << qint64(38544) << qint64(4523)
            << u"10^3.94844684644006957608608265741932825"_s;
    QTest::newRow("eight cards, 0 of 98, below")
            << CardChance << Departure::BelowChance << qint64(98) << qint64(0)
            << u"47.56689416584483613412851662681627479"_s;
    QTest::newRow("colour, 10 of 50, below")
            << ColourChance << Departure::BelowChance << qint64(50) << qint64(10)
            << u"366.96644489969154743528013539273189243"_s;
    QTest::newRow("eight cards, 200 of 1,000, above")
            << CardChance << Departure::AboveChance << qint64(1000) << qint64(200)
            << u"10^7.84816816715290351767088621688211343"_s;
    QTest::newRow("colour, 1,076 of 2,000, above")
            << ColourChance << Departure::AboveChance << qint64(2000) << qint64(1076)
            << u"44.94842548673787506092764760308493194"_s;
    QTest::newRow("colour, 51,000 of 100,000, above")
            << ColourChance << Departure::AboveChance << qint64(100000) << qint64(51000)
            << u"10^7.95340121952925375149476887821473332"_s;
    QTest::newRow("colour, 49,300 of 100,000, below")
            << ColourChance << Departure::BelowChance << qint64(100000) << qint64(49300)
            << u"10^3.73672713832979508384413185531176893"_s;
    QTest::newRow("eight cards, 12,800 of 100,000, above")
            << CardChance << Departure::AboveChance << qint64(100000) << qint64(12800)
            << u"3.89946681186129299529097633347845624"_s;
    QTest::newRow("eight cards, 12,200 of 100,000, below")
            << CardChance << Departure::BelowChance << qint64(100000) << qint64(12200)
            << u"5.37799088451271402819289953327532379"_s;
    QTest::newRow("colour, 502,000 of 1,000,000, above")
            << ColourChance << Departure::AboveChance << qint64(1000000) << qint64(502000)
            << u"74.97474337813007411723858262693289963"_s;
    QTest::newRow("colour, 498,600 of 1,000,000, below")
            << ColourChance << Departure::BelowChance << qint64(1000000) << qint64(498600)
            << u"1.26298226161789840242082530034585086"_s;
    QTest::newRow("eight cards, 126,000 of 1,000,000, above")
            << CardChance << Departure::AboveChance << qint64(1000000) << qint64(126000)
            << u"2.74349465324056710933798645472307131"_s;
    QTest::newRow("eight cards, 124,000 of 1,000,000, below")
            << CardChance << Departure::BelowChance << qint64(1000000) << qint64(124000)
            << u"2.79947036407122620952954689017903063"_s;
    QTest::newRow("colour, 1,000,000 of 1,000,000, above")
            << ColourChance << Departure::AboveChance << qint64(1000000) << qint64(1000000)
            << u"10^262592.42806282728974586138102054723485402"_s;
    QTest::newRow("eight cards, 0 of 1,000,000, below")
            << CardChance << Departure::BelowChance << qint64(1000000) << qint64(0)
            << u"10^27313.62312666553439850584876919751740329"_s;
    QTest::newRow("eight cards, 1,000,000 of 1,000,000, above")
            << CardChance << Departure::AboveChance << qint64(1000000) << qint64(1000000)
            << u"10^765995.17059171838398990345560842887855563"_s;
    // Within a billionth of a whole number, above it or below.
    QTest::newRow("colour, 18,571 of 36,481, above")
            << ColourChance << Departure::AboveChance << qint64(36481) << qint64(18571)
            << u"143.99999998282829478950508490622192008"_s;
    QTest::newRow("colour, 20,738 of 40,686, above")
            << ColourChance << Departure::AboveChance << qint64(40686) << qint64(20738)
            << u"666.99999988481630413340380664869335943"_s;
    QTest::newRow("colour, 4,954 of 9,504, above")
            << ColourChance << Departure::AboveChance << qint64(9504) << qint64(4954)
            << u"868.99999914450103212506688868002528708"_s;
    QTest::newRow("colour, 23,472 of 46,103, above")
            << ColourChance << Departure::AboveChance << qint64(46103) << qint64(23472)
            << u"747.00000035462149632323768709393376858"_s;
    QTest::newRow("colour, 17,819 of 34,902, above")
            << ColourChance << Departure::AboveChance << qint64(34902) << qint64(17819)
            << u"603.99999939525051898645568317242462670"_s;
    QTest::newRow("colour, 48,020 of 94,916, above")
            << ColourChance << Departure::AboveChance << qint64(94916) << qint64(48020)
            << u"130.00000024559983791719899568908450400"_s;
}

// "1 in N" is never more than the evidence: figures that a double cannot tell from a whole
// number or a power of ten are decided by the precise computation.
void TestLuckEvidence::oddsNeverAboveTheEvidence()
{
    QFETCH(double, chancePerTry);
    QFETCH(Departure, side);
    QFETCH(qint64, tries);
    QFETCH(qint64, right);
    QFETCH(QString, reference);
    // Told as the verdict of a record across that side's line, as strong as it stands now.
    RecordVerdict verdict;
    verdict.tally = {tries, right};
    verdict.standsNow = verdict.crossed = verdict.evidenceSide = side;
    verdict.crossing = verdict.evidenceAt = verdict.tally;
    const QString sentence = recordSentence(u"Test"_s, verdict, LuckEvidence(chancePerTry));
    QCOMPARE(oddsTold(sentence), oddsOfReference(reference));
}

// The chart's luck lines lie between the last count judged within luck and the first judged
// beyond it, on each side, from the first guess that can reach them.
void TestLuckEvidence::luckLinesMarkWhereTheVerdictTurns()
{
    for (double chancePerTry : {ColourChance, CardChance}) {
        const LuckEvidence evidence(chancePerTry);
        for (qint64 tries : {1, 4, 5, 10, 11, 30, 97, 98, 100, 1000, 20000, 100000}) {
            const double mean = double(tries) * chancePerTry;
            const LuckEvidence::LuckLines lines = evidence.luckLines(double(tries));
            if (lines.above) {
                const auto first = qint64(std::ceil(mean + *lines.above));
                QCOMPARE(evidence.departure(tries, first), Departure::AboveChance);
                QCOMPARE(evidence.departure(tries, first - 1), Departure::WithinLuck);
            } else {
                QCOMPARE(evidence.departure(tries, tries), Departure::WithinLuck);
            }
            QCOMPARE(bool(lines.above), tries >= evidence.firstReach(Departure::AboveChance));
            if (lines.below) {
                const auto first = qint64(std::floor(mean + *lines.below));
                QCOMPARE(evidence.departure(tries, first), Departure::BelowChance);
                QCOMPARE(evidence.departure(tries, first + 1), Departure::WithinLuck);
            } else {
                QCOMPARE(evidence.departure(tries, 0), Departure::WithinLuck);
            }
            QCOMPARE(bool(lines.below), tries >= evidence.firstReach(Departure::BelowChance));
        }
    }
}

void TestLuckEvidence::sentences_data()
{
    QTest::addColumn<double>("chancePerTry");
    QTest::addColumn<QList<bool>>("guesses");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("no guesses") << ColourChance << QList<bool>() << u"Test: no guesses yet."_s;
    // One guess never says anything against luck, right or not.
    QTest::newRow("one guess") << CardChance << runs({{1, true}})
                               << u"Test: 1 right in 1. Chance alone gives 0.125 on average. "
                                  "Within what luck alone gives: no evidence against luck."_s;
    // Not yet across a line, the evidence could have come either way: half as rare.
    QTest::newRow("some evidence")
            << ColourChance << alternating(885) + runs({{105, true}})
            << u"Test: 990 right in 1,875. Chance alone gives 937.5 on average. Within what luck "
               "alone gives: luck alone builds evidence this strong in no more than 1 in 2 "
               "records, however long they are played."_s;
    // Ten right from the start: the first guess that can cross a line.
    QTest::newRow("above since a guess")
            << ColourChance << runs({{20, true}})
            << u"Test: 20 right in 20. Chance alone gives 10 on average. Above what luck alone "
               "gives, first at guess 10: the evidence above chance was strongest at guess 20, as "
               "strong as luck alone builds in no more than 1 in 10,000 records, however long "
               "they are played."_s;
    QTest::newRow("crossed and came back")
            << ColourChance << runs({{11, true}, {19, false}})
            << u"Test: 11 right in 30. Chance alone gives 15 on average. Went above what luck "
               "alone gives at guess 10: the evidence above chance was strongest at guess 11, as "
               "strong as luck alone builds in no more than 1 in 76 records, however long they are "
               "played. It is back within what luck alone gives now."_s;
    // The evidence, by tests/record/luck-evidence-reference.bc: 10^4.223 after 20 right, and
    // 1.315 at the end, where the course lies furthest above chance (30 right).
    QTest::newRow("strongest long before the course's highest point")
            << ColourChance << runs({{20, true}}) + spreadEvenly(2000, 0.51)
            << u"Test: 1,040 right in 2,020. Chance alone gives 1,010 on average. Went above what "
               "luck alone gives at guess 10: the evidence above chance was strongest at guess 20, "
               "as strong as luck alone builds in no more than 1 in 10,000 records, however long "
               "they are played. It is back within what luck alone gives now."_s;
    QTest::newRow("crossed below, now above")
            << ColourChance << runs({{11, false}, {40, true}})
            << u"Test: 40 right in 51. Chance alone gives 25.5 on average. Went below what luck "
               "alone gives at guess 10: the evidence below chance was strongest at guess 11, as "
               "strong as luck alone builds in no more than 1 in 76 records, however long they are "
               "played. It is above what luck alone gives now."_s;
    QTest::newRow("far below chance")
            << CardChance << runs({{150, false}})
            << u"Test: 0 right in 150. Chance alone gives 18.75 on average. Below what luck alone "
               "gives, first at guess 96: the evidence below chance was strongest at guess 150, as "
               "strong as luck alone builds in no more than 1 in 1,000 records, however long they "
               "are played."_s;
    QTest::newRow("beyond the largest double")
            << ColourChance << runs({{100000, true}})
            << u"Test: 100,000 right in 100,000. Chance alone gives 50,000 on average. Above "
               "what luck alone gives, first at guess 10: the evidence above chance was strongest "
               "at guess 100,000, as strong as luck alone builds in no more than 1 in 10²⁶²⁵⁸ "
               "records, however long they are played."_s;
}

void TestLuckEvidence::sentences()
{
    QFETCH(double, chancePerTry);
    QFETCH(QList<bool>, guesses);
    QFETCH(QString, sentence);
    const LuckEvidence evidence(chancePerTry);
    QCOMPARE(recordSentence(u"Test"_s, followRecord(guesses, evidence), evidence), sentence);
}

QTEST_GUILESS_MAIN(TestLuckEvidence)
#include "tst_luckevidence.moc"
