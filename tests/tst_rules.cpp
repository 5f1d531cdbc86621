// SPDX-License-Identifier: MIT
#include "fakes/fakeplatform.h"

#include "app/marquee.h"
#include "assets/catalogue.h"
#include "games/rules.h"
#include "outreach/brandinglabels.h"
#include "outreach/exitpromowindow.h"

#include <QSet>
#include <QTest>

#include <cmath>

// Checks the arithmetic that turns a random number r, from 0 up to but not including 1, into a
// card, a place, a color part or a text number. Slots with a _data partner run once per row of
// that table; the others loop or compare directly. Fixed values of r, or a ScriptedRandom with a
// set fallback, pin the ends of the ranges, while two slots draw from the real QtRandomSource to
// see that its numbers keep to the same limits.
class TestRules : public QObject
{
    Q_OBJECT
private slots:
    void colorDraw_data();
    void colorDraw();
    void colorVerdict_data();
    void colorVerdict();

    void dealStaysInSlotRanges();
    void dealBoundaries();
    void chooseCardPlace_data();
    void chooseCardPlace();

    void welcomeLineColorComponent();
    void coBrandDraw_data();
    void coBrandDraw();
    void forumTextDraw_data();
    void forumTextDraw();

    void realSourceStaysBelowOne();
};

void TestRules::colorDraw_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("card");
    QTest::newRow("r = 0 gives 1") << 0.0 << 1;
    QTest::newRow("r just below 1 gives 52") << JustBelowOne << 52;
    // 25.999 / 52 scaled by 52 is 25.999, which drops to 25 and becomes card 26; 26.0 / 52 gives
    // 26 and so card 27. The two rows stand on either side of the border between the colors.
    QTest::newRow("last black") << 25.999 / 52 << 26;
    QTest::newRow("first red") << 26.0 / 52 << 27;
}

void TestRules::colorDraw()
{
    QFETCH(double, r);
    QFETCH(int, card);
    QCOMPARE(drawColorCard(r), card);
}

void TestRules::colorVerdict_data()
{
    QTest::addColumn<CardColor>("guess");
    QTest::addColumn<int>("card");
    QTest::addColumn<bool>("right");
    QTest::newRow("26 black is right") << CardColor::Black << 26 << true;
    QTest::newRow("27 black is wrong") << CardColor::Black << 27 << false;
    QTest::newRow("27 red is right") << CardColor::Red << 27 << true;
    QTest::newRow("26 red is wrong") << CardColor::Red << 26 << false;
    QTest::newRow("1 black is right") << CardColor::Black << 1 << true;
    QTest::newRow("52 red is right") << CardColor::Red << 52 << true;
}

void TestRules::colorVerdict()
{
    QFETCH(CardColor, guess);
    QFETCH(int, card);
    QFETCH(bool, right);
    QCOMPARE(isRightColor(guess, card), right);
}

void TestRules::dealStaysInSlotRanges()
{
    QtRandomSource random;
    QSet<int> seen;
    for (int deal = 0; deal < 2000; ++deal) {
        const DealtCards cards = dealCards(random);
        // A set drops duplicates, so its size equals CardPlaces only when no two places got the
        // same card.
        QCOMPARE(QSet<qint16>(cards.begin(), cards.end()).size(), CardPlaces);
        for (int k = 0; k < CardPlaces; ++k) {
            QVERIFY(cards[k] >= LowestCardAt[k] && cards[k] <= HighestCardAt[k]);
            seen.insert(cards[k]);
        }
    }
    // Every number 1..47 turns up; 48..52 never do.
    QCOMPARE(seen.size(), 47);
}

void TestRules::dealBoundaries()
{
    ScriptedRandom lowest;
    lowest.fallback = 0.0;
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments. The first slot has five cards, 1 to 5, and the other seven have six: 5 + 7 * 6 =
    // 47.
    QCOMPARE(dealCards(lowest), (DealtCards{1, 6, 12, 18, 24, 30, 36, 42}));
    ScriptedRandom highest;
    highest.fallback = JustBelowOne;
    QCOMPARE(dealCards(highest), (DealtCards{5, 11, 17, 23, 29, 35, 41, 47}));
    // Dealing takes one random number per place; nothing is drawn again, as the ranges do not
    // overlap.
    QCOMPARE(highest.draws, CardPlaces);
}

void TestRules::chooseCardPlace_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("place");
    QTest::newRow("r = 0 gives place 0") << 0.0 << 0;
    QTest::newRow("r just below 1 gives place 7") << JustBelowOne << 7;
    QTest::newRow("r = 1/8 gives place 1") << 0.125 << 1;
}

void TestRules::chooseCardPlace()
{
    QFETCH(double, r);
    QFETCH(int, place);
    // The leading :: reaches the rule itself; without it the name would mean this slot, which
    // takes no argument.
    QCOMPARE(::chooseCardPlace(r), place);
}

void TestRules::welcomeLineColorComponent()
{
    QCOMPARE(drawColorComponent(0.0), 1);
    QCOMPARE(drawColorComponent(JustBelowOne), 255);
}

void TestRules::coBrandDraw_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("draw");
    QTest::newRow("r = 0 gives 1") << 0.0 << 1;
    QTest::newRow("just below 1/12 gives 1") << 0.083 << 1;
    // The rows fit 6r + 1 rounded to a whole number, half to even: 0.25 gives 2.5 and so 2, while
    // 2.5 / 6 gives 3.5 and so 4. The end values 1 and 7 thus get half the share of the others.
    QTest::newRow("half rounds to even 2") << 0.25 << 2; // 2.5
    QTest::newRow("half rounds to even 4") << 0.5 << 4; // 4.0 exactly
    QTest::newRow("3.5 rounds to 4") << 2.5 / 6 << 4;
    QTest::newRow("just above 11/12 gives 7") << 0.92 << 7;
    QTest::newRow("r just below 1 gives 7") << 0.9999 << 7;
}

void TestRules::coBrandDraw()
{
    QFETCH(double, r);
    QFETCH(int, draw);
    QCOMPARE(drawCoBrand(r), draw);
}

void TestRules::forumTextDraw_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("text");
    QTest::newRow("r = 0 gives the first") << 0.0 << 0;
    QTest::newRow("just below 1/4 gives the first") << 0.2499 << 0;
    QTest::newRow("r = 1/4 gives the second") << 0.25 << 1;
    QTest::newRow("r just below 1 gives the last") << JustBelowOne << 3;
}

void TestRules::forumTextDraw()
{
    QFETCH(double, r);
    QFETCH(int, text);
    QCOMPARE(drawForumText(r), text);
}

void TestRules::realSourceStaysBelowOne()
{
    QtRandomSource random;
    int counts[LastPicture + 1] = {};
    constexpr int Draws = 52 * 2000;
    for (int i = 0; i < Draws; ++i) {
        const double r = random.next();
        // Comes before r is used, as an r of 1.0 could lead to a count past the end of the array.
        QVERIFY(r >= 0.0 && r < 1.0);
        ++counts[drawColorCard(r)];
    }
    // Card numbers serve directly as indexes, so element 0 exists but must stay unused. For the
    // check below, chance alone spreads a count of 2000 by about 44, so a limit of 250 is hardly
    // ever passed by a fair source.
    QCOMPARE(counts[0], 0);
    // Each card near its share of 2000 draws.
    for (int card = FirstPicture; card <= LastPicture; ++card)
        QVERIFY2(std::abs(counts[card] - 2000) < 250, qPrintable(QString::number(card)));
}

QTEST_GUILESS_MAIN(TestRules)
#include "tst_rules.moc"
