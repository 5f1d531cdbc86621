// SPDX-License-Identifier: MIT
#include "fakes/fakeplatform.h"
#include "fakes/modal.h"
#include "fakes/windowfixture.h"

#include "app/application.h"
#include "assets/catalogue.h"
#include "games/resultwindow.h"
#include "games/rightcardpanel.h"
#include "outreach/aboutwindow.h"
#include "widgets/clickablelabel.h"
#include "widgets/notice.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

using namespace Qt::Literals::StringLiterals;

namespace {

// Reads the name through Qt's accessibility layer, as a screen reader does, instead of from a
// widget property. A null object or one without an interface gives an empty string, so a misspelt
// child name fails a comparison instead of crashing.
QString accessibleName(QObject *object)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(object);
    return interface ? interface->text(QAccessible::Name) : QString();
}

// What a player clicks, types into or reads a card from.
bool isControl(QWidget *widget)
{
    if (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QLineEdit *>(widget) ||
        qobject_cast<QTextEdit *>(widget) || qobject_cast<QPlainTextEdit *>(widget) ||
        qobject_cast<ClickableLabel *>(widget))
        return true;
    // A label counts only when it holds a picture. A text label is left out, as its own text is
    // what gets read.
    auto *label = qobject_cast<QLabel *>(widget);
    return label && !label->pixmap().isNull();
}

// Returns object names rather than a bool so that a failing check can print which controls lack a
// name. An empty list means that the window passes.
QStringList unnamedControls(QWidget *window)
{
    QStringList unnamed;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // isVisibleTo asks whether the widget would show if the window did, so this also works on
        // windows that were never put on screen. A name made only of spaces counts as none.
        if (widget->isVisibleTo(window) && isControl(widget) &&
            accessibleName(widget).trimmed().isEmpty())
            unnamed.append(widget->objectName());
    }
    return unnamed;
}

QString nameOf(QWidget *window, const char *child)
{
    return accessibleName(window->findChild<QWidget *>(QLatin1StringView(child)));
}

struct AppFixture
{
    // Must stay declared before app: members are built in this order and destroyed in reverse, and
    // app is built on fake.platform.
    FakePlatform fake;
    Application app{fake.platform, u"quorvex"_s, TestSite};
    // The run's windows go with it; ending the run would leave the application quitting, and
    // every later modal window would close at once.
    AppFixture() { app.startUp(); }
};

} // namespace

// Each test builds its own fixture, so scores, opened pages and windows do not carry over from one
// to the next. What is checked is mostly what QAccessible reports, with widget properties read
// only for comparison.
class TestAccessibility : public QObject
{
    Q_OBJECT
private slots:
    void everyControlHasAName();
    void namesFollowTheCaptions();
    void cardPicturesNameTheirCard();
    void coveredPanelIsOutOfReach();
    void cardPlacesArePressableButtons();
    void verdictIsAnAlertNamingTheDrawnCard();
    void linksAreLinksAndOnlyWhatIsSeenIsRead();
    void linkCheckBoxIsALink();
    // Qt Test pairs this slot with the next by the _data suffix and runs the test once for each
    // row, so the two must be renamed together.
    void testWindowIsNamedByItsTest_data();
    void testWindowIsNamedByItsTest();
    void changesInPlaceAreReadOut();
};

void TestAccessibility::everyControlHasAName()
{
    AppFixture f;
    QVERIFY2(unnamedControls(f.app.mainWindow()).isEmpty(),
             qPrintable(unnamedControls(f.app.mainWindow()).join(u", ")));
    // Each round leaves by back(), which brings a main window up again for the next test to be
    // opened from.
    for (CardTest test : AllCardTests) {
        f.app.openTestWindow(test);
        QVERIFY2(unnamedControls(f.app.testWindow()).isEmpty(),
                 qPrintable(unnamedControls(f.app.testWindow()).join(u", ")));
        f.app.back();
    }
    // Closing the main window creates the exit window at once, although it comes on screen only
    // later; the check needs no wait because it does not depend on the window being shown.
    f.app.mainWindow()->close();
    QVERIFY2(unnamedControls(f.app.exitWindow()).isEmpty(),
             qPrintable(unnamedControls(f.app.exitWindow()).join(u", ")));

    // These two windows are built directly and never shown, which the visibility test in
    // unnamedControls allows for.
    WebPages pages(f.fake.browser, TestSite);
    AboutWindow about(pages);
    QVERIFY2(unnamedControls(&about).isEmpty(), qPrintable(unnamedControls(&about).join(u", ")));
    ResultWindow result;
    QVERIFY2(unnamedControls(&result).isEmpty(), qPrintable(unnamedControls(&result).join(u", ")));
}

void TestAccessibility::namesFollowTheCaptions()
{
    AppFixture f;
    MainWindow *main = f.app.mainWindow();
    // Access-key marks are not read out.
    QCOMPARE(nameOf(main, "cmdExit"), u"Exit"_s);
    QCOMPARE(nameOf(main, "cmdPickCards"), u"Pick The Right Color Card"_s);
    main->findChild<QPushButton *>("cmdScore")->click(); // the score view is built when opened
    QCOMPARE(nameOf(main, "txtScore"), u"Score"_s);
    main->close();
    // Fetched only after the close above, which is what loads the exit window.
    QWidget *exitWindow = f.app.exitWindow();
    QCOMPARE(nameOf(exitWindow, "txtFriendEmail"), u"Friend's Email Address"_s);
    QCOMPARE(nameOf(exitWindow, "txtMessage"), u"Your Message"_s);
    QCOMPARE(nameOf(exitWindow, "Check1"), u"Click Here To Visit Vaticor Now"_s);
    QCOMPARE(nameOf(exitWindow, "picExitPromoIcon"), u"Quorvex"_s);
}

void TestAccessibility::cardPicturesNameTheirCard()
{
    AppFixture f;
    f.app.openTestWindow(CardTest::ColorCard);
    TestWindow *window = f.app.testWindow();
    QCOMPARE(nameOf(window, "cmdBlackCard"), u"Black card"_s);
    QCOMPARE(nameOf(window, "cmdRedCard"), u"Red card"_s);
    QCOMPARE(nameOf(window, "picDeckOfCards"), u"Crystal ball"_s);
    f.app.back();

    // The highest draw deals the last card of each place: 5, 11, ..., 47.
    f.fake.random.fallback = JustBelowOne;
    // Opening the window deals the cards, so the fallback has to be set before this. The deal
    // gives card 5 at the first place and 47 at the last; with 13 cards to a suit, 47 - 3 * 13 =
    // 8, hence the 8 of spades.
    f.app.openTestWindow(CardTest::RightCard);
    window = f.app.testWindow();
    QCOMPARE(nameOf(window, "picCard0"), u"5 of clubs, card 1 of 8"_s);
    QCOMPARE(nameOf(window, "picCard7"), u"8 of spades, card 8 of 8"_s);
    QCOMPARE(nameOf(window, "picTenCardResult"), u"Crystal ball"_s);
}

void TestAccessibility::coveredPanelIsOutOfReach()
{
    AppFixture f;
    // The colour test comes twice so that its panel is also checked after a run of the other test,
    // not just on a first opening.
    for (CardTest test : {CardTest::ColorCard, CardTest::RightCard, CardTest::ColorCard}) {
        f.app.openTestWindow(test);
        TestWindow *window = f.app.testWindow();
        // The window shows from the event loop, and a child's isVisible() is false until its
        // window is on screen. Without this wait the panel that should be in reach would look
        // hidden too.
        QTRY_VERIFY(window->isVisible());
        const bool colorTest = test == CardTest::ColorCard;
        QCOMPARE(window->findChild<QWidget *>(u"cmdBlackCard"_s)->isVisible(), colorTest);
        QCOMPARE(window->findChild<QWidget *>(u"cmdRefresh"_s)->isVisible(), !colorTest);
        f.app.back();
    }
}

void TestAccessibility::cardPlacesArePressableButtons()
{
    WindowFixture<TestWindow> f;
    f.fake.random.fallback = 0.0; // deals 1, 6, ... and then draws place 0
    // The services come from the fixture, so the test can read afterwards what the guess did to
    // f.scores. No Application is involved here.
    f.create(TestWindowServices{f.scores, f.fake.random, f.fake.sleeper, f.pages, f.log})
            ->prepareTest(CardTest::RightCard);
    f.window->show();
    QAccessibleInterface *card = QAccessible::queryAccessibleInterface(f.child("picCard0"));
    QCOMPARE(card->role(), QAccessible::Button);
    QVERIFY(card->state().focusable);
    QAccessibleActionInterface *actions = card->actionInterface();
    // The pointer is tested first, so a widget without actions fails the check instead of crashing
    // it.
    QVERIFY(actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // A screen reader's press is a guess, as a click is; the verdict's alert names the card
    // drawn, the one at place 0.
    const QString firstCard =
            cardName(Catalogue::RightCardPack, f.window->rightCardPanel()->dealtCards()[0]);
    QString verdict;
    QString alertName;
    // Has to be set up before the press: the verdict window blocks in its own event loop until
    // something closes it, and this handler does so with TRY AGAIN. It captures locals by
    // reference, which the waiting check below keeps alive.
    onNextModal([&](QWidget *result) {
        verdict = result->findChild<QLabel *>(u"lblResult"_s)->text();
        alertName = accessibleName(result);
        clickButton(result, "cmdTry");
    });
    // Pressed as a button is: the click follows a moment later.
    actions->doAction(QAccessibleActionInterface::pressAction());
    // The click and the verdict window's loop both run inside this wait, so the text is looked at
    // again only once that window has closed. By then alertName is set as well. The guess is right
    // because place 0 is both pressed and drawn.
    QTRY_VERIFY(verdict.startsWith(u"This is the Right Answer!"_s));
    QCOMPARE(alertName, u"Drawn: %1."_s.arg(firstCard));
    QCOMPARE(f.scores.score(CardTest::RightCard).attempts, 1);
}

void TestAccessibility::verdictIsAnAlertNamingTheDrawnCard()
{
    ResultWindow result;
    result.setResultMessage(u"Incorrect: Don't lose hope!"_s, Qt::darkRed);
    result.setDrawnCard(u"5 of hearts"_s);
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(&result);
    QCOMPARE(interface->role(), QAccessible::AlertMessage);
    QCOMPARE(interface->text(QAccessible::Name), u"Drawn: 5 of hearts."_s);
    // The verdict itself is read from its label, as shown.
    QCOMPARE(result.findChild<QLabel *>(u"lblResult"_s)->text(), u"Incorrect: Don't lose hope!"_s);
}

void TestAccessibility::linksAreLinksAndOnlyWhatIsSeenIsRead()
{
    AppFixture f;
    MainWindow *main = f.app.mainWindow();
    auto interfaceOf = [main](const char *name) {
        return QAccessible::queryAccessibleInterface(
                main->findChild<QWidget *>(QLatin1StringView(name)));
    };
    QAccessibleInterface *fullBrand = interfaceOf("lblFullBrand");
    QCOMPARE(fullBrand->role(), QAccessible::Link);
    // The link's name is its visible text, so what is heard and what is seen cannot drift apart.
    QCOMPARE(fullBrand->text(QAccessible::Name),
             main->findChild<QLabel *>(u"lblFullBrand"_s)->text());
    QVERIFY(!fullBrand->state().invisible);
    // Following a link opens its page, as a click does.
    fullBrand->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Comparing the whole list also shows that one press opens one page, not two.
    QCOMPARE(f.fake.browser.opened,
             QList<QUrl>{QUrl(TestSite + u"/quorvex/ssd.php?page=fully-branded"_s)});
    // The co-branding label lies whole behind it, and an empty label holds nothing to read.
    QCOMPARE(interfaceOf("lblCobrand")->role(), QAccessible::Link);
    QVERIFY(interfaceOf("lblCobrand")->state().invisible);
    QVERIFY(interfaceOf("Label1")->state().invisible);
    QVERIFY(!interfaceOf("Label2")->state().invisible);
    QCOMPARE(interfaceOf("Label61")->role(), QAccessible::Link);
}

void TestAccessibility::linkCheckBoxIsALink()
{
    AppFixture f;
    f.app.mainWindow()->close();
    auto *homePageCheck = f.app.exitWindow()->findChild<QCheckBox *>(u"Check1"_s);
    QAccessibleInterface *link = QAccessible::queryAccessibleInterface(homePageCheck);
    // Announced as a link because pressing it opens a page; as the last check shows, it does not
    // stay ticked.
    QCOMPARE(link->role(), QAccessible::Link);
    QCOMPARE(link->text(QAccessible::Name), u"Click Here To Visit Vaticor Now"_s);
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // No wait is needed: the page has been opened by the time doAction returns, unlike the press
    // on a card place, whose click follows later.
    QCOMPARE(f.fake.browser.opened,
             QList<QUrl>{QUrl(TestSite + u"/quorvex/ssd.php?page=home-page"_s)});
    QVERIFY(!homePageCheck->isChecked());
}

void TestAccessibility::testWindowIsNamedByItsTest_data()
{
    // The panel column holds the object name used to find the game's panel, and testName the
    // caption expected both in the window's name and as the panel's.
    QTest::addColumn<CardTest>("test");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("testName");
    QTest::newRow("colour test") << CardTest::ColorCard << u"fraPicKCards"_s
                                 << u"Pick The Right Color Card"_s;
    QTest::newRow("eight-card test")
            << CardTest::RightCard << u"fraTenRightCard"_s << u"Pick The Right Card"_s;
}

void TestAccessibility::testWindowIsNamedByItsTest()
{
    QFETCH(CardTest, test);
    QFETCH(QString, panel);
    QFETCH(QString, testName);
    AppFixture f;
    f.app.openTestWindow(test);
    TestWindow *window = f.app.testWindow();
    // The test's name comes first, so a listener hears what differs between the two windows before
    // the caption they share.
    QCOMPARE(accessibleName(window), testName + u" - "_s + ProgramWindowTitle);
    // Only screen readers hear it: the title stays the window's own.
    QCOMPARE(window->windowTitle(), ProgramWindowTitle);
    // The game's panel, which the keyboard enters first, names its test too.
    QCOMPARE(accessibleName(window->findChild<QWidget *>(panel)), testName);
}

void TestAccessibility::changesInPlaceAreReadOut()
{
    AppFixture f;
    // Gives the first notice that would show in the window, or null when none does. Callers that
    // go on to use the result must allow for null.
    auto shownNotice = [](QWidget *window) -> QAccessibleInterface * {
        for (Notice *notice : window->findChildren<Notice *>()) {
            if (notice->isVisibleTo(window))
                return QAccessible::queryAccessibleInterface(notice);
        }
        return nullptr;
    };
    MainWindow *main = f.app.mainWindow();
    // A new main window has nothing to announce; a notice appears only after a change made in
    // place.
    QCOMPARE(shownNotice(main), nullptr);
    auto *score = main->findChild<QPushButton *>(u"cmdScore"_s);
    score->click();
    QAccessibleInterface *notice = shownNotice(main);
    QVERIFY(notice);
    QCOMPARE(notice->role(), QAccessible::Notification);
    // Nothing has been guessed in this run, so both tests stand at 0 out of 0, and one notice
    // carries both lines.
    QCOMPARE(notice->text(QAccessible::Name),
             u"Ok. Pick The Right Color Card :-  0 Correct Out Of 0 Attempts. Pick The Right "
             "Card :-  0 Correct Out Of 0 Attempts."_s);
    score->click();
    // The notice is looked up afresh, since the second press changes what is announced.
    QCOMPARE(shownNotice(main)->text(QAccessible::Name), u"Score."_s);

    f.app.openTestWindow(CardTest::RightCard);
    TestWindow *window = f.app.testWindow();
    // The first deal is not announced as a change; only the refresh below is.
    QCOMPARE(shownNotice(window), nullptr);
    window->findChild<QPushButton *>(u"cmdRefresh"_s)->click();
    QStringList cards;
    // Read after the refresh, so these are the new cards, in the order of their places, which the
    // announcement has to follow.
    for (int number : window->rightCardPanel()->dealtCards())
        cards << cardName(Catalogue::RightCardPack, number);
    QCOMPARE(shownNotice(window)->text(QAccessible::Name),
             u"New cards: %1."_s.arg(cards.join(u", "_s)));
    // The wait panel is read out as it shows, from its two lines.
    QCOMPARE(QAccessible::queryAccessibleInterface(window->findChild<QWidget *>(u"picMessage"_s))
                     ->role(),
             QAccessible::Notification);
}

// Supplies main() with a QApplication and runs the slots. The include after it is needed because
// the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
