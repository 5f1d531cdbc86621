// SPDX-License-Identifier: MIT
#include "fakes/fakeplatform.h"

#include "assets/catalogue.h"
#include "games/colorcardpanel.h"
#include "games/rightcardpanel.h"

#include <QSet>
#include <QTest>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

// The largest double below 1.
constexpr double JustBelowOne = 1.0 - 0x1.0p-53;

class TestCards : public QObject
{
    Q_OBJECT
private slots:
    void catalogueOrder_data();
    void catalogueOrder();
    void pictureSizes();
    void fixedPictures();

    void colourDraw_data();
    void colourDraw();
    void colourVerdict_data();
    void colourVerdict();

    void dealStaysInSlotRanges();
    void dealBoundaries();
    void chooseCardPlace_data();
    void chooseCardPlace();

    void realSourceStaysBelowOne();
};

void TestCards::catalogueOrder_data()
{
    QTest::addColumn<Catalogue>("catalogue");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::newRow("IMGCards 1") << Catalogue::IMGCards << 1 << u"Ace of clubs"_s;
    QTest::newRow("IMGCards 14") << Catalogue::IMGCards << 14 << u"Ace of spades"_s;
    QTest::newRow("IMGCards 26") << Catalogue::IMGCards << 26 << u"King of spades"_s;
    QTest::newRow("IMGCards 27") << Catalogue::IMGCards << 27 << u"Ace of diamonds"_s;
    QTest::newRow("IMGCards 39") << Catalogue::IMGCards << 39 << u"King of diamonds"_s;
    QTest::newRow("IMGCards 50") << Catalogue::IMGCards << 50 << u"Jack of hearts"_s;
    QTest::newRow("IMGCards 51") << Catalogue::IMGCards << 51 << u"King of hearts"_s;
    QTest::newRow("IMGCards 52") << Catalogue::IMGCards << 52 << u"Queen of hearts"_s;
    QTest::newRow("IMGTencard 11") << Catalogue::IMGTencard << 11 << u"King of clubs"_s;
    QTest::newRow("IMGTencard 12") << Catalogue::IMGTencard << 12 << u"Queen of clubs"_s;
    QTest::newRow("IMGTencard 13") << Catalogue::IMGTencard << 13 << u"Jack of clubs"_s;
    QTest::newRow("IMGTencard 14") << Catalogue::IMGTencard << 14 << u"Ace of diamonds"_s;
    QTest::newRow("IMGTencard 27") << Catalogue::IMGTencard << 27 << u"Ace of hearts"_s;
    QTest::newRow("IMGTencard 52") << Catalogue::IMGTencard << 52 << u"Jack of spades"_s;
}

void TestCards::catalogueOrder()
{
    QFETCH(Catalogue, catalogue);
    QFETCH(int, number);
    QFETCH(QString, name);
    QCOMPARE(cardName(catalogue, number), name);
}

namespace {

// This suite also runs at QT_SCALE_FACTOR=2: there every picture must come at the screen's
// pixel density, yet keep its size on the screen.
void verifyPicture(const QPixmap &picture, QSize logicalSize)
{
    const qreal density = qGuiApp->devicePixelRatio();
    QCOMPARE(picture.devicePixelRatio(), density);
    QCOMPARE(picture.deviceIndependentSize().toSize(), logicalSize);
    QCOMPARE(picture.size(), logicalSize * density);
}

} // namespace

void TestCards::pictureSizes()
{
    // Colour game faces are 75 wide; their height follows the suit.
    const int heights[] = {119, 112, 118, 120};
    for (int number = FirstPicture; number <= LastPicture; ++number) {
        verifyPicture(cardPicture(Catalogue::IMGCards, number),
                      QSize(75, heights[(number - 1) / 13]));
        verifyPicture(cardPicture(Catalogue::IMGTencard, number), QSize(71, 96));
    }
}

void TestCards::fixedPictures()
{
    verifyPicture(crystalBallPicture(), QSize(100, 134));
    verifyPicture(appIconPicture(), QSize(32, 32));
    QVERIFY(!resultIcon().isNull());
}

void TestCards::colourDraw_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("card");
    QTest::newRow("r = 0 gives 1") << 0.0 << 1;
    QTest::newRow("r just below 1 gives 52") << JustBelowOne << 52;
    QTest::newRow("last black") << 25.999 / 52 << 26;
    QTest::newRow("first red") << 26.0 / 52 << 27;
}

void TestCards::colourDraw()
{
    QFETCH(double, r);
    QFETCH(int, card);
    QCOMPARE(drawColourCard(r), card);
}

void TestCards::colourVerdict_data()
{
    QTest::addColumn<CardColour>("guess");
    QTest::addColumn<int>("card");
    QTest::addColumn<bool>("right");
    QTest::newRow("26 black is right") << CardColour::Black << 26 << true;
    QTest::newRow("27 black is wrong") << CardColour::Black << 27 << false;
    QTest::newRow("27 red is right") << CardColour::Red << 27 << true;
    QTest::newRow("26 red is wrong") << CardColour::Red << 26 << false;
    QTest::newRow("1 black is right") << CardColour::Black << 1 << true;
    QTest::newRow("52 red is right") << CardColour::Red << 52 << true;
}

void TestCards::colourVerdict()
{
    QFETCH(CardColour, guess);
    QFETCH(int, card);
    QFETCH(bool, right);
    QCOMPARE(isRightColour(guess, card), right);
}

void TestCards::dealStaysInSlotRanges()
{
    QtRandomSource random;
    random.reseed(7);
    QSet<int> seen;
    for (int deal = 0; deal < 2000; ++deal) {
        const DealtCards cards = dealCards(random);
        QCOMPARE(QSet<qint16>(cards.begin(), cards.end()).size(), CardPlaces);
        for (int k = 0; k < CardPlaces; ++k) {
            QVERIFY(cards[k] >= SlotLow[k] && cards[k] <= SlotHigh[k]);
            seen.insert(cards[k]);
        }
    }
    // Every number 1..47 turns up; 48..52 never do.
    QCOMPARE(seen.size(), 47);
}

void TestCards::dealBoundaries()
{
    ScriptedRandom lowest;
    lowest.fallback = 0.0;
    QCOMPARE(dealCards(lowest), (DealtCards{1, 6, 12, 18, 24, 30, 36, 42}));
    ScriptedRandom highest;
    highest.fallback = JustBelowOne;
    QCOMPARE(dealCards(highest), (DealtCards{5, 11, 17, 23, 29, 35, 41, 47}));
    QCOMPARE(highest.draws, CardPlaces);
}

void TestCards::chooseCardPlace_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("place");
    QTest::newRow("r = 0 gives place 0") << 0.0 << 0;
    QTest::newRow("r just below 1 gives place 7") << JustBelowOne << 7;
    QTest::newRow("r = 1/8 gives place 1") << 0.125 << 1;
}

void TestCards::chooseCardPlace()
{
    QFETCH(double, r);
    QFETCH(int, place);
    QCOMPARE(::chooseCardPlace(r), place);
}

void TestCards::realSourceStaysBelowOne()
{
    QtRandomSource random;
    random.reseed(1);
    int counts[LastPicture + 1] = {};
    constexpr int Draws = 52 * 2000;
    for (int i = 0; i < Draws; ++i) {
        const double r = random.next();
        QVERIFY(r >= 0.0 && r < 1.0);
        ++counts[drawColourCard(r)];
    }
    QCOMPARE(counts[0], 0);
    // Each card near its share of 2000 draws.
    for (int card = FirstPicture; card <= LastPicture; ++card)
        QVERIFY2(std::abs(counts[card] - 2000) < 250, qPrintable(QString::number(card)));
}

QTEST_MAIN(TestCards)
#include "tst_cards.moc"
