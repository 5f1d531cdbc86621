// SPDX-License-Identifier: MIT
#include "assets/catalogue.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Checks the two card catalogues: which card stands behind a picture number, and whether the
// pictures come at the right size and pixel density. Qt Test runs catalogueOrder once for each row
// of catalogueOrder_data, while the picture tests pass their pictures to verifyPicture with the
// size expected on the screen. The tests share no state. QTEST_MAIN supplies the GUI application
// that pixmaps and qGuiApp need.
class TestCards : public QObject
{
    Q_OBJECT
private slots:
    void catalogueOrder_data();
    void catalogueOrder();
    void pictureSizes();
    void fixedPictures();
};

void TestCards::catalogueOrder_data()
{
    QTest::addColumn<Catalogue>("catalogue");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::newRow("ColorTestPack 1") << Catalogue::ColorTestPack << 1 << u"Ace of clubs"_s;
    QTest::newRow("ColorTestPack 14") << Catalogue::ColorTestPack << 14 << u"Ace of spades"_s;
    QTest::newRow("ColorTestPack 26") << Catalogue::ColorTestPack << 26 << u"King of spades"_s;
    QTest::newRow("ColorTestPack 27") << Catalogue::ColorTestPack << 27 << u"Ace of diamonds"_s;
    QTest::newRow("ColorTestPack 39") << Catalogue::ColorTestPack << 39 << u"King of diamonds"_s;
    // Hearts end jack, king, queen, while spades and diamonds end with the king at 26 and 39. One
    // rule for all suits would therefore fail at 51 and 52.
    QTest::newRow("ColorTestPack 50") << Catalogue::ColorTestPack << 50 << u"Jack of hearts"_s;
    QTest::newRow("ColorTestPack 51") << Catalogue::ColorTestPack << 51 << u"King of hearts"_s;
    QTest::newRow("ColorTestPack 52") << Catalogue::ColorTestPack << 52 << u"Queen of hearts"_s;
    // In this pack the court cards of clubs run downwards, king, queen, jack, so 13 is a jack and
    // not a king.
    QTest::newRow("RightCardPack 11") << Catalogue::RightCardPack << 11 << u"King of clubs"_s;
    QTest::newRow("RightCardPack 12") << Catalogue::RightCardPack << 12 << u"Queen of clubs"_s;
    QTest::newRow("RightCardPack 13") << Catalogue::RightCardPack << 13 << u"Jack of clubs"_s;
    QTest::newRow("RightCardPack 14") << Catalogue::RightCardPack << 14 << u"Ace of diamonds"_s;
    QTest::newRow("RightCardPack 27") << Catalogue::RightCardPack << 27 << u"Ace of hearts"_s;
    QTest::newRow("RightCardPack 52") << Catalogue::RightCardPack << 52 << u"Jack of spades"_s;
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
    // Counts real pixels: 75 x 119 at density 2 must hold 150 x 238.
    QCOMPARE(picture.size(), logicalSize * density);
}

} // namespace

void TestCards::pictureSizes()
{
    // Color game faces are 75 wide; their height follows the suit.
    const int heights[] = {119, 112, 118, 120};
    // Subtracting 1 before dividing keeps 13 cards to a height: 1 to 13 give index 0, 14 gives 1,
    // 52 gives 3. Without it, 13 would take the next suit's height and 52 would index past the
    // array.
    for (int number = FirstPicture; number <= LastPicture; ++number) {
        verifyPicture(cardPicture(Catalogue::ColorTestPack, number),
                      QSize(75, heights[(number - 1) / 13]));
        verifyPicture(cardPicture(Catalogue::RightCardPack, number), QSize(71, 96));
    }
}

void TestCards::fixedPictures()
{
    verifyPicture(crystalBallPicture(), QSize(100, 134));
    verifyPicture(appIconPicture(), QSize(32, 32));
    QVERIFY(!resultIcon().isNull());
}

QTEST_MAIN(TestCards)
#include "tst_cards.moc"
