// SPDX-License-Identifier: MIT
#include "fakes/modal.h"
#include "fakes/windowfixture.h"

#include "assets/catalogue.h"
#include "games/colorcardpanel.h"
#include "games/rightcardpanel.h"
#include "games/testwindow.h"
#include "outreach/webpages.h"
#include "widgets/picturebutton.h"

#include <QAccessible>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Drives a real TestWindow through guesses, keys, focus moves, menus and links, with fakes for
// random numbers, pauses and the browser. A guess is synchronous: the click draws a card, pauses,
// and then blocks in a modal result window until its button is pressed. So a test registers a
// callback with onNextModal() before it clicks, reads what it needs while the result window is up,
// and presses "TRY AGAIN" there; TestFixture::guess() wraps these steps. Tests of focus and keys
// first wait until the window is active, since otherwise no widget has the keyboard.
const QString RightMessage = u"This is the Right Answer! Now take a deep breath, relax your mind "
                             u"and aim to predict the right answer again."_s;
const QString WrongMessage = u"Incorrect: Don't lose hope! Relax, take a deep breath, keep a calm "
                             u"mind and guess again."_s;

// A pixel of a control as it is painted, at x, y in its own pixels.
QColor pixelOf(QWidget *widget, int x, int y)
{
    // grab() paints at the screen's pixel density, so the widget's coordinates are scaled to those
    // of the image: at a ratio of 1.5, x = 4 is read at 6.
    const QImage image = widget->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(QPoint(qRound(x * ratio), qRound(y * ratio)));
}

// The same pixels at the same density: the card a picture shows.
bool showsPicture(const QPixmap &shown, const QPixmap &expected)
{
    // The ratio is compared apart from the pixels, as equal pixels at another ratio would show the
    // card at another size.
    return shown.devicePixelRatio() == expected.devicePixelRatio() &&
            shown.toImage() == expected.toImage();
}

// What guess() read while the result window was up. If that window never came, the starting values
// remain: an empty message and waitPanelHidden false, which the checks in the tests do not accept.
struct Verdict
{
    QString message;
    QColor color;
    bool waitPanelHidden = false;
    QString verdictLabel;
};

struct TestFixture : WindowFixture<TestWindow>
{
    // A test may start from a given score board; it has to be in place before open() hands scores
    // to the window.
    explicit TestFixture(ScoreBoard start = {}) { scores = start; }

    TestWindow *open(CardTest test)
    {
        // The test is prepared before the window is shown. For the eight cards this is also when
        // they are dealt, so a test that wants a known deal sets the random fallback before it
        // calls open().
        create(TestWindowServices{scores, fake.random, fake.sleeper, pages, log})
                ->prepareTest(test);
        window->show();
        return window.get();
    }

    // Makes one guess by `click` and reads the result window before pressing "TRY AGAIN".
    Verdict guess(const std::function<void()> &click)
    {
        // The callback below writes into this by reference. That works because click() does not
        // return until the result window has been closed.
        Verdict verdict;
        onNextModal([&](QWidget *result) {
            auto *label = result->findChild<QLabel *>("lblResult");
            verdict.message = label->text();
            verdict.color = label->palette().color(QPalette::WindowText);
            // These two controls belong to the test window beneath the result window, not to the
            // result window itself.
            verdict.waitPanelHidden = !child("picMessage")->isVisible();
            verdict.verdictLabel = child<QLabel>("lblScore")->text();
            // Without this press the modal window would stay open and click() would not return.
            clickButton(result, "cmdTry");
        });
        click();
        return verdict;
    }

    void clickCard(const char *name)
    {
        // Sends real mouse events, unlike QPushButton::click(), so a modal window in front can
        // block them. The point 5, 5 lies inside the card, near its corner.
        QTest::mouseClick(child(name), Qt::LeftButton, {}, QPoint(5, 5));
    }
};

} // namespace

class TestTestWindow : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void layout();
    void colorGuess_data();
    void colorGuess();
    void waitPanelIsUpBeforeThePause();
    void countsStayAtTheTop();
    void secondClickDuringGuessIsIgnored();
    void resultWindowLooks();
    void onlyTryAgainEndsTheVerdict();
    void closeRequestDuringAGuessIsDropped();
    void inputDuringThePauseIsThrownAway();
    void screenReaderPressesDuringAGuessAreDropped();
    void rightCardGuess_data();
    void rightCardGuess();
    void refreshDealsOnly();
    void keys_data();
    void keys();
    void focusOrder_data();
    void focusOrder();
    void arrowKeysMoveInTheGrid_data();
    void arrowKeysMoveInTheGrid();
    void spacePicks_data();
    void spacePicks();
    void focusMark_data();
    void focusMark();
    void escOnAMenuGivesTheFocusBack_data();
    void escOnAMenuGivesTheFocusBack();
    void backAndLinks();
};

void TestTestWindow::cleanup()
{
    // Runs after each slot and each data row. A modal window left open would block the input of
    // the next one.
    QVERIFY(!QApplication::activeModalWidget());
}

void TestTestWindow::layout()
{
    TestFixture f;
    TestWindow *window = f.open(CardTest::ColorCard);
    QCOMPARE(window->clientArea()->size(), QSize(617, 497));
    QCOMPARE(window->windowTitle(), ProgramWindowTitle);
    QCOMPARE(f.child("picMessage")->geometry(), QRect(112, 266, 353, 61));
    QVERIFY(!f.child("picMessage")->isVisible());
    QVERIFY(!f.child("lblScore")->isVisible());
    // Before the first guess the label still holds its own name as text, which is why it has to be
    // hidden.
    QCOMPARE(f.child<QLabel>("lblScore")->text(), u"lblScore"_s);
    QCOMPARE(f.child("cmdBlackCard")->geometry(), QRect(184, 160, 105, 145));
    QCOMPARE(f.child("picDeckOfCards")->geometry(), QRect(480, 16, 100, 134));
    // The chosen panel is in front.
    QCOMPARE(window->clientArea()->childAt(20, 300), f.child("fraPicKCards"));
    // The one-line hint stays whole in its box.
    auto *hint = f.child<QLabel>("Label3");
    // Measured with the label's own font, so a change of font or wording that no longer fits fails
    // here.
    QVERIFY(QFontMetrics(hint->font()).horizontalAdvance(hint->text()) <= hint->width());

    // The eight cards in two rows of four, each the size of its face at every pixel density.
    f.open(CardTest::RightCard);
    for (int k = 0; k < CardPlaces; ++k) {
        // The column is k % 4 and the row is k / 4. Card 5 is in column 1 of row 1, so x = 128 +
        // 80 = 208 and y = 144 + 104 = 248.
        const QRect place(128 + k % 4 * 80, 144 + k / 4 * 104, 71, 96);
        QCOMPARE(f.child(u"picCard%1"_s.arg(k))->geometry(), place);
    }
}

void TestTestWindow::colorGuess_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<double>("r");
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("drawn");
    // 25.5 / 52 scaled by 52 is 25.5, in the middle of card 26's share, so rounding in the
    // division cannot tip it over to a neighbor.
    QTest::newRow("black, 26 is right") << u"cmdBlackCard"_s << 25.5 / 52 << true << 26;
    QTest::newRow("black, 27 is wrong") << u"cmdBlackCard"_s << 26.0 / 52 << false << 27;
    QTest::newRow("red, 27 is right") << u"cmdRedCard"_s << 26.0 / 52 << true << 27;
    QTest::newRow("red, 26 is wrong") << u"cmdRedCard"_s << 25.5 / 52 << false << 26;
    QTest::newRow("black, 1 is right") << u"cmdBlackCard"_s << 0.0 << true << 1;
    QTest::newRow("red, 52 is right") << u"cmdRedCard"_s << JustBelowOne << true << 52;
}

void TestTestWindow::colorGuess()
{
    QFETCH(QString, face);
    QFETCH(double, r);
    QFETCH(bool, right);
    QFETCH(int, drawn);
    TestFixture f;
    f.open(CardTest::ColorCard);
    auto *deck = f.child<QLabel>("picDeckOfCards");
    // Taken before the guess, as the drawn card may give the deck's label another size; its upper
    // left corner must not move then.
    const QPoint corner = deck->pos();
    f.fake.random.script = {r};
    const Verdict verdict = f.guess([&] { f.child<QPushButton>(face)->click(); });
    QCOMPARE(verdict.message, right ? RightMessage : WrongMessage);
    QCOMPARE(verdict.color, right ? QColor(0, 128, 0) : QColor(128, 0, 0));
    QCOMPARE(verdict.verdictLabel, right ? u"Correct"_s : u"Incorrect"_s);
    QVERIFY(verdict.waitPanelHidden);
    // The fake sleeper notes the length of a pause instead of waiting, so this proves one pause of
    // 1.5 seconds without spending it.
    QCOMPARE(f.fake.sleeper.pauses, QList<std::chrono::milliseconds>{1500ms});
    QVERIFY(showsPicture(deck->pixmap(), cardPicture(Catalogue::ColorTestPack, drawn)));
    QCOMPARE(deck->size(), deck->pixmap().deviceIndependentSize().toSize());
    QCOMPARE(deck->pos(), corner);
    QCOMPARE(f.scores.score(CardTest::ColorCard).attempts, 1);
    QCOMPARE(f.scores.score(CardTest::ColorCard).correct, right ? 1 : 0);
    // The other test's score must not move when a color is guessed.
    QCOMPARE(f.scores.score(CardTest::RightCard).attempts, 0);
    // Kept in the record too, by the same verdict.
    QCOMPARE(f.log.kept, (QList<std::pair<CardTest, bool>>{{CardTest::ColorCard, right}}));
}

void TestTestWindow::waitPanelIsUpBeforeThePause()
{
    TestFixture f;
    TestWindow *window = f.open(CardTest::ColorCard);
    QWidget *panel = f.child("picMessage");
    // The state of the window at the moment the pause starts.
    bool panelUp = false;
    QWidget *inFront = nullptr;
    // A value the window would not show, so that the empty text compared below proves that the
    // hook ran and that the old verdict was cleared.
    QString verdictText = u"unset"_s;
    f.fake.sleeper.duringPause = [&] {
        panelUp = panel->isVisible();
        // childAt() returns the innermost widget at the point, which may be a label inside the
        // panel; the check below therefore accepts the panel's descendants too.
        inFront = window->clientArea()->childAt(panel->geometry().center());
        verdictText = f.child<QLabel>("lblScore")->text();
    };
    f.guess([&] { f.child<QPushButton>("cmdRedCard")->click(); });
    QVERIFY(panelUp);
    // In front of the game's panel, which lies under it all over.
    QVERIFY2(inFront == panel || panel->isAncestorOf(inFront),
             qPrintable(u"in front: "_s + (inFront ? inFront->objectName() : u"nothing"_s)));
    QCOMPARE(verdictText, QString());
}

void TestTestWindow::countsStayAtTheTop()
{
    // One below the top: the first guess still counts, the second finds the top.
    TestFixture f(ScoreBoard({32766, 32766}, {}));
    f.open(CardTest::ColorCard);
    for (int guess = 0; guess < 2; ++guess) {
        // 0.0 draws card 1, a black one, so both guesses are right and both counts try to rise.
        // The second would make 32768, but the counts stay at 32767 and the verdict is still
        // given.
        f.fake.random.script = {0.0};
        const Verdict verdict = f.guess([&] { f.child<QPushButton>("cmdBlackCard")->click(); });
        QCOMPARE(verdict.message, RightMessage);
        QCOMPARE(f.scores.score(CardTest::ColorCard).attempts, 32767);
        QCOMPARE(f.scores.score(CardTest::ColorCard).correct, 32767);
    }
}

void TestTestWindow::secondClickDuringGuessIsIgnored()
{
    TestFixture f;
    f.open(CardTest::RightCard);
    int results = 0;
    // Registered by hand, not through guess(), because this callback has to act on the window
    // beneath before it presses "TRY AGAIN".
    onNextModal([&](QWidget *result) {
        ++results;
        // Clicks on the cards while the verdict is up are blocked by the modal window, and a
        // direct second start is refused.
        f.clickCard("picCard3");
        f.child<QPushButton>("cmdRefresh")->click();
        clickButton(result, "cmdTry");
    });
    f.clickCard("picCard2");
    QCOMPARE(results, 1);
    QCOMPARE(f.scores.score(CardTest::RightCard).attempts, 1);
    // A second guess would have paused again, so one pause means that no other guess got even as
    // far as that.
    QCOMPARE(f.fake.sleeper.pauses.size(), 1);
}

void TestTestWindow::resultWindowLooks()
{
    TestFixture f;
    f.open(CardTest::ColorCard);
    // Plain copies of what was seen, so the checks can be made after the result windows are gone.
    struct Seen
    {
        QString name;
        QSize size;
        bool frameless;
        QString message;
    };
    // The checks wait until after the loop: inside the callback a failing QCOMPARE would leave
    // only the lambda, "TRY AGAIN" would not be pressed and the test would hang.
    QList<Seen> seen;
    // A right guess, then a wrong one: each window shows only its own message.
    f.fake.random.script = {0.0, 0.9};
    for (int round = 0; round < 2; ++round) {
        // Registered anew in each round, since a callback serves one modal window.
        onNextModal([&](QWidget *result) {
            seen.append({result->objectName(), result->size(),
                         bool(result->windowFlags() & Qt::FramelessWindowHint),
                         result->findChild<QLabel *>("lblResult")->text()});
            clickButton(result, "cmdTry");
        });
        f.child<QPushButton>("cmdBlackCard")->click();
    }
    QCOMPARE(seen.size(), 2);
    for (const Seen &window : seen) {
        QCOMPARE(window.name, u"frmResult"_s);
        QCOMPARE(window.size, QSize(313, 113));
        QVERIFY(window.frameless);
    }
    QCOMPARE(seen[0].message, RightMessage);
    QCOMPARE(seen[1].message, WrongMessage);
    QCOMPARE(f.scores.score(CardTest::ColorCard).attempts, 2);
}

void TestTestWindow::onlyTryAgainEndsTheVerdict()
{
    TestFixture f;
    f.open(CardTest::ColorCard);
    bool upAfterEscAndClose = false;
    onNextModal([&](QWidget *result) {
        QTest::keyClick(result, Qt::Key_Escape);
        result->close();
        // Being visible is not enough: the window must also still be the active modal one, or the
        // test window beneath would take input again.
        upAfterEscAndClose = result->isVisible() && QApplication::activeModalWidget() == result;
        clickButton(result, "cmdTry");
    });
    f.child<QPushButton>("cmdBlackCard")->click();
    QVERIFY(upAfterEscAndClose);
    // Once the button is pressed, nothing modal may remain.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestTestWindow::closeRequestDuringAGuessIsDropped()
{
    TestFixture f;
    TestWindow *window = f.open(CardTest::ColorCard);
    QSignalSpy closes(window, &TestWindow::closed);
    // Posted, not sent, so the request waits in the queue as it would if the user closed the
    // window while the program is blocked. Qt takes over and deletes a posted event.
    f.fake.sleeper.duringPause = [window] { QCoreApplication::postEvent(window, new QCloseEvent); };
    bool resultShown = false;
    bool stayedUnderVerdict = false;
    onNextModal([&](QWidget *result) {
        resultShown = true;
        // Nor does the window close under its verdict.
        stayedUnderVerdict = !window->close() && window->isVisible();
        clickButton(result, "cmdTry");
    });
    f.child<QPushButton>("cmdBlackCard")->click();
    // Delivers whatever is still queued, so a close request that was merely delayed would show up
    // in the checks below.
    QCoreApplication::processEvents();
    QVERIFY(resultShown);
    QVERIFY(stayedUnderVerdict);
    QVERIFY(window->isVisible());
    // The signal counts as well as the window's visibility: whoever listens to closed() must not
    // hear of a request that was refused.
    QCOMPARE(closes.count(), 0);
    // Once the guess is over, closing works as before.
    QVERIFY(window->close());
    QCOMPARE(closes.count(), 1);
}

void TestTestWindow::inputDuringThePauseIsThrownAway()
{
    TestFixture f;
    f.open(CardTest::RightCard);
    QWidget *focused = f.child("picCard2");
    QWidget *other = f.child("picCard5");
    focused->setFocus();
    // Counts what reaches the cards, behind any filter the program sets up.
    struct InputCounter : QObject
    {
        int seen = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            seen += event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress;
            return false;
        }
    } counter;
    // Queued while the program is blocked: an arrow key, a click on another card.
    f.fake.sleeper.duringPause = [&] {
        // Installed only once the pause has begun, so the press of the Space key that starts the
        // guess is not counted.
        focused->installEventFilter(&counter);
        other->installEventFilter(&counter);
        // If it got through, this key would move the focus from picCard2 to picCard3, which the
        // last check would notice.
        QCoreApplication::postEvent(focused, new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, {}));
        QCoreApplication::postEvent(focused, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Right, {}));
        const QPointF inside(5, 5);
        // If it got through, this click on picCard5 would start a second guess and raise the
        // attempts to 2.
        QCoreApplication::postEvent(other,
                                    new QMouseEvent(QEvent::MouseButtonPress, inside,
                                                    other->mapToGlobal(inside), Qt::LeftButton,
                                                    Qt::LeftButton, {}));
        QCoreApplication::postEvent(other,
                                    new QMouseEvent(QEvent::MouseButtonRelease, inside,
                                                    other->mapToGlobal(inside), Qt::LeftButton,
                                                    Qt::NoButton, {}));
    };
    int results = 0;
    onNextModal([&](QWidget *result) {
        ++results;
        clickButton(result, "cmdTry");
    });
    QTest::keyClick(focused, Qt::Key_Space);
    // Cleared before the queue is emptied, so a guess started by mistake would not queue the same
    // input again.
    f.fake.sleeper.duringPause = nullptr;
    QCoreApplication::processEvents();
    // Stricter than the scores: the input must not even reach the cards, whatever they would have
    // done with it.
    QCOMPARE(counter.seen, 0);
    QCOMPARE(results, 1);
    QCOMPARE(f.scores.score(CardTest::RightCard).attempts, 1);
    QCOMPARE(f.window->focusWidget(), focused);
}

void TestTestWindow::screenReaderPressesDuringAGuessAreDropped()
{
    TestFixture f;
    TestWindow *window = f.open(CardTest::RightCard);
    QSignalSpy backs(window, &TestWindow::backRequested);
    const DealtCards dealt = window->rightCardPanel()->dealtCards();
    // A screen reader's user may press any control while the window takes no input.
    int pressed = 0;
    onNextModal([&](QWidget *result) {
        for (const char *name : {"cmdBack", "cmdRefresh"}) {
            // Counts the presses themselves. Without this, "no Back request and no new deal" would
            // also hold if the buttons had not been pressed at all.
            connect(f.child<QPushButton>(name), &QPushButton::clicked, [&pressed] { ++pressed; });
            QAccessible::queryAccessibleInterface(f.child(name))
                    ->actionInterface()
                    ->doAction(QAccessibleActionInterface::pressAction());
        }
        // Waits in an event loop, as a press through the accessibility interface need not take
        // effect before doAction() returns.
        QTRY_COMPARE(pressed, 2);
        clickButton(result, "cmdTry");
    });
    QTest::mouseClick(f.child("picCard2"), Qt::LeftButton);
    // Checked again out here, because a failure inside the callback leaves only the lambda.
    QCOMPARE(pressed, 2);
    QCOMPARE(backs.count(), 0);
    QCOMPARE(window->rightCardPanel()->dealtCards(), dealt);
    // Once the guess is over, Back works as before.
    f.child<QPushButton>("cmdBack")->click();
    QCOMPARE(backs.count(), 1);
}

void TestTestWindow::rightCardGuess_data()
{
    QTest::addColumn<int>("clicked");
    QTest::addColumn<double>("r");
    QTest::addColumn<bool>("right");
    QTest::newRow("chosen place 0 clicked") << 0 << 0.0 << true;
    QTest::newRow("chosen place 7 clicked") << 7 << JustBelowOne << true;
    // 0.5 * 8 = 4, so place 4 is chosen while place 3 is clicked.
    QTest::newRow("other place clicked") << 3 << 0.5 << false;
}

void TestTestWindow::rightCardGuess()
{
    QFETCH(int, clicked);
    QFETCH(double, r);
    QFETCH(bool, right);
    TestFixture f;
    // Set before open(), so the deal gets the lowest card of each slot. The value for the guess
    // goes into the script after that, or the deal would use it up.
    f.fake.random.fallback = 0.0;
    f.open(CardTest::RightCard);
    const DealtCards dealt = f.window->rightCardPanel()->dealtCards();
    QCOMPARE(dealt, (DealtCards{1, 6, 12, 18, 24, 30, 36, 42}));
    for (int k = 0; k < CardPlaces; ++k) {
        const QPixmap shown = f.child<PictureButton>(u"picCard%1"_s.arg(k))->picture();
        QVERIFY(showsPicture(shown, cardPicture(Catalogue::RightCardPack, dealt[k])));
    }
    f.fake.random.script = {r};
    // A named variable, as clickCard() receives a bare pointer into these bytes and they have to
    // outlive the call.
    const QByteArray card = "picCard" + QByteArray::number(clicked);
    const Verdict verdict = f.guess([&] { f.clickCard(card.constData()); });
    QCOMPARE(verdict.message, right ? RightMessage : WrongMessage);
    const int chosen = chooseCardPlace(r);
    auto *result = f.child<QLabel>("picTenCardResult");
    QCOMPARE(result->size(), QSize(71, 96));
    // The result shows the card that was chosen, not the one clicked. In the last row that is
    // place 4 with card 24, though place 3 with card 18 was clicked.
    QVERIFY(showsPicture(result->pixmap(), cardPicture(Catalogue::RightCardPack, dealt[chosen])));
    QCOMPARE(result->accessibleName(), cardName(Catalogue::RightCardPack, dealt[chosen]));
    QCOMPARE(f.scores.score(CardTest::RightCard).correct, right ? 1 : 0);
    QCOMPARE(f.scores.score(CardTest::RightCard).attempts, 1);
}

void TestTestWindow::refreshDealsOnly()
{
    TestFixture f;
    f.fake.random.fallback = 0.0;
    f.open(CardTest::RightCard);
    // Chooses place 0, the one clicked below, so the guess is right and leaves a verdict, a score
    // and a result picture for the refresh to spare.
    f.fake.random.script = {0.0};
    f.guess([&] { f.clickCard("picCard0"); });
    auto *result = f.child<QLabel>("picTenCardResult");
    const QString shown = result->accessibleName();

    // From here on a deal takes the highest card of each slot, so the new cards differ from the
    // old ones at all eight places.
    f.fake.random.fallback = JustBelowOne;
    f.child<QPushButton>("cmdRefresh")->click();
    QCOMPARE(f.window->rightCardPanel()->dealtCards(), (DealtCards{5, 11, 17, 23, 29, 35, 41, 47}));
    // A card in the grid has its place added to its name; the result picture, checked at the end,
    // carries the card's name alone.
    QCOMPARE(f.child("picCard7")->accessibleName(), u"8 of spades, card 8 of 8"_s);
    QCOMPARE(result->accessibleName(), shown);
    QCOMPARE(f.scores.score(CardTest::RightCard).attempts, 1);
    // Still the one pause of the first guess, so a refresh does not run the course of a guess.
    QCOMPARE(f.fake.sleeper.pauses.size(), 1);
    QCOMPARE(f.child<QLabel>("lblScore")->text(), u"Correct"_s);

    // The next guess is judged against the new eight cards: place 7 now holds 47.
    f.fake.random.script = {JustBelowOne};
    f.guess([&] { f.clickCard("picCard7"); });
    // One from before the refresh and one from after it, so a new deal does not reset the score
    // either.
    QCOMPARE(f.scores.score(CardTest::RightCard).correct, 2);
    QCOMPARE(result->accessibleName(), u"8 of spades"_s);
}

// What a key press leads to: the window closes, asks to go back, or makes a guess. keys() expects
// exactly one of these and checks that the other two did not happen.
enum class KeyOutcome { Exit, Back, Guess };

void TestTestWindow::keys_data()
{
    QTest::addColumn<CardTest>("test");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<KeyOutcome>("outcome");
    QTest::newRow("Esc on a color face")
            << CardTest::ColorCard << int(Qt::Key_Escape) << u"cmdBlackCard"_s << KeyOutcome::Exit;
    QTest::newRow("Esc on a card")
            << CardTest::RightCard << int(Qt::Key_Escape) << u"picCard3"_s << KeyOutcome::Exit;
    // A focused card is a button, and Enter presses a focused button.
    QTest::newRow("Enter on a card picks it")
            << CardTest::RightCard << int(Qt::Key_Return) << u"picCard3"_s << KeyOutcome::Guess;
    QTest::newRow("keypad Enter on a card picks it")
            << CardTest::RightCard << int(Qt::Key_Enter) << u"picCard5"_s << KeyOutcome::Guess;
    QTest::newRow("Enter on a color face picks it")
            << CardTest::ColorCard << int(Qt::Key_Return) << u"cmdRedCard"_s << KeyOutcome::Guess;
    QTest::newRow("Enter on the Exit button")
            << CardTest::ColorCard << int(Qt::Key_Return) << u"cmdExit"_s << KeyOutcome::Exit;
    QTest::newRow("Enter on Back goes back")
            << CardTest::ColorCard << int(Qt::Key_Return) << u"cmdBack"_s << KeyOutcome::Back;
}

void TestTestWindow::keys()
{
    QFETCH(CardTest, test);
    QFETCH(int, key);
    QFETCH(QString, focus);
    QFETCH(KeyOutcome, outcome);
    TestFixture f;
    TestWindow *window = f.open(test);
    // Until the window is active QApplication::focusWidget() may be null, and the key press below
    // is sent to that widget.
    QVERIFY(QTest::qWaitForWindowActive(window));
    int closed = 0;
    int back = 0;
    connect(window, &ClassicWindow::closed, this, [&closed] { ++closed; });
    connect(window, &TestWindow::backRequested, this, [&back] { ++back; });
    f.child(focus)->setFocus();
    auto press = [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key(key)); };
    // A key that makes a guess blocks in the result window, so it has to go through guess(). The
    // message is not empty only if that window came up. Whether the guess was right plays no part
    // here.
    if (outcome == KeyOutcome::Guess)
        QCOMPARE_NE(f.guess(press).message, QString());
    else
        press();
    QCOMPARE(closed, outcome == KeyOutcome::Exit ? 1 : 0);
    QCOMPARE(back, outcome == KeyOutcome::Back ? 1 : 0);
    QCOMPARE(f.scores.score(test).attempts, outcome == KeyOutcome::Guess ? 1 : 0);
}

void TestTestWindow::focusOrder_data()
{
    QTest::addColumn<CardTest>("test");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("color faces, then Back and Exit")
            << CardTest::ColorCard
            << QStringList{u"cmdBlackCard"_s, u"cmdRedCard"_s, u"cmdBack"_s, u"cmdExit"_s};
    QStringList cards;
    for (int k = 0; k < CardPlaces; ++k)
        cards.append(u"picCard%1"_s.arg(k));
    QTest::newRow("cards in reading order, then Refresh, Back and Exit")
            << CardTest::RightCard
            << cards + QStringList{u"cmdRefresh"_s, u"cmdBack"_s, u"cmdExit"_s};
}

void TestTestWindow::focusOrder()
{
    QFETCH(CardTest, test);
    QFETCH(QStringList, order);
    TestFixture f;
    QVERIFY(QTest::qWaitForWindowActive(f.open(test)));
    // The keyboard starts on the game, and Tab comes round to it again.
    QStringList walked{QApplication::focusWidget()->objectName()};
    // As many steps as there are controls, so the walk ends where it began: the card test has 8 +
    // 3 = 11 controls and gives 12 names, the last equal to the first.
    for (int step = 0; step < order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(walked, order + QStringList{order.first()});
}

void TestTestWindow::arrowKeysMoveInTheGrid_data()
{
    QTest::addColumn<CardTest>("test");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    const CardTest cards = CardTest::RightCard;
    QTest::newRow("right along the top row")
            << cards << u"picCard0"_s << int(Qt::Key_Right) << u"picCard1"_s;
    QTest::newRow("left along the bottom row")
            << cards << u"picCard6"_s << int(Qt::Key_Left) << u"picCard5"_s;
    // The grid has four columns, so Down adds 4 to the place, 1 to 5, and Up takes 4 away, 7 to 3.
    QTest::newRow("down a column") << cards << u"picCard1"_s << int(Qt::Key_Down) << u"picCard5"_s;
    QTest::newRow("up a column") << cards << u"picCard7"_s << int(Qt::Key_Up) << u"picCard3"_s;
    // Place 3 ends the top row. Right must not run on to place 4, which starts the bottom row.
    QTest::newRow("right edge holds")
            << cards << u"picCard3"_s << int(Qt::Key_Right) << u"picCard3"_s;
    QTest::newRow("left edge holds")
            << cards << u"picCard4"_s << int(Qt::Key_Left) << u"picCard4"_s;
    QTest::newRow("top holds") << cards << u"picCard2"_s << int(Qt::Key_Up) << u"picCard2"_s;
    QTest::newRow("bottom holds") << cards << u"picCard6"_s << int(Qt::Key_Down) << u"picCard6"_s;
    // The two faces are one row of two: the arrows never lead to Back or Exit.
    const CardTest colors = CardTest::ColorCard;
    QTest::newRow("black to red") << colors << u"cmdBlackCard"_s << int(Qt::Key_Right)
                                  << u"cmdRedCard"_s;
    QTest::newRow("red to black") << colors << u"cmdRedCard"_s << int(Qt::Key_Left)
                                  << u"cmdBlackCard"_s;
    QTest::newRow("red holds on the right")
            << colors << u"cmdRedCard"_s << int(Qt::Key_Right) << u"cmdRedCard"_s;
    QTest::newRow("black holds on the left")
            << colors << u"cmdBlackCard"_s << int(Qt::Key_Left) << u"cmdBlackCard"_s;
    QTest::newRow("red holds below")
            << colors << u"cmdRedCard"_s << int(Qt::Key_Down) << u"cmdRedCard"_s;
    QTest::newRow("black holds above")
            << colors << u"cmdBlackCard"_s << int(Qt::Key_Up) << u"cmdBlackCard"_s;
}

void TestTestWindow::arrowKeysMoveInTheGrid()
{
    QFETCH(CardTest, test);
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    TestFixture f;
    QVERIFY(QTest::qWaitForWindowActive(f.open(test)));
    f.child(from)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(QApplication::focusWidget()->objectName(), to);
    // Moving the focus must not pick a card; a guess would have paused.
    QCOMPARE(f.fake.sleeper.pauses.size(), 0);
}

void TestTestWindow::spacePicks_data()
{
    QTest::addColumn<CardTest>("test");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<double>("r");
    QTest::addColumn<QString>("message");
    // 5.0 / 8 chooses place 5, the focused card, and 4.0 / 8 in the next row chooses its neighbor,
    // place 4.
    QTest::newRow("focused card, drawn")
            << CardTest::RightCard << u"picCard5"_s << 5.0 / 8 << RightMessage;
    QTest::newRow("focused card, another drawn")
            << CardTest::RightCard << u"picCard5"_s << 4.0 / 8 << WrongMessage;
    QTest::newRow("black face, black drawn")
            << CardTest::ColorCard << u"cmdBlackCard"_s << 0.0 << RightMessage;
    QTest::newRow("red face, black drawn")
            << CardTest::ColorCard << u"cmdRedCard"_s << 0.0 << WrongMessage;
}

void TestTestWindow::spacePicks()
{
    QFETCH(CardTest, test);
    QFETCH(QString, focus);
    QFETCH(double, r);
    QFETCH(QString, message);
    TestFixture f;
    QVERIFY(QTest::qWaitForWindowActive(f.open(test)));
    // Kept as a pointer, to be compared with the focus once the result window has come and gone.
    QWidget *focused = f.child(focus);
    focused->setFocus();
    f.fake.random.script = {r};
    const Verdict verdict =
            f.guess([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); });
    QCOMPARE(verdict.message, message);
    QCOMPARE(f.scores.score(test).attempts, 1);
    // One guess per press, and the keyboard is back where it was for the next one.
    QCOMPARE(f.fake.sleeper.pauses.size(), 1);
    QCOMPARE(f.window->focusWidget(), focused);
}

void TestTestWindow::focusMark_data()
{
    QTest::addColumn<CardTest>("test");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("dot");
    QTest::addColumn<QColor>("between");
    // Cards carry black dots on white, so the mark shows over any picture.
    QTest::newRow("card") << CardTest::RightCard << u"picCard0"_s << QColor(Qt::black)
                          << QColor(Qt::white);
    QTest::newRow("black face") << CardTest::ColorCard << u"cmdBlackCard"_s << QColor(Qt::white)
                                << QColor(Qt::black);
    QTest::newRow("red face") << CardTest::ColorCard << u"cmdRedCard"_s << QColor(Qt::white)
                              << QColor(Qt::red);
}

void TestTestWindow::focusMark()
{
    QFETCH(CardTest, test);
    QFETCH(QString, control);
    QFETCH(QColor, dot);
    QFETCH(QColor, between);
    TestFixture f;
    QVERIFY(QTest::qWaitForWindowActive(f.open(test)));
    QWidget *widget = f.child(control);
    // Paints the control anew at each call, so the same lambda serves with and without the focus.
    auto pixelAt = [widget](int x, int y) { return pixelOf(widget, x, y); };
    const QSize before = widget->size();
    widget->setFocus();
    // Four pixels in, dots on every other pixel; nothing moves or grows.
    QCOMPARE(pixelAt(4, 4), dot);
    QCOMPARE(pixelAt(5, 4), between);
    QCOMPARE(pixelAt(4, 5), between);
    // The mirror of x = 4 at the right edge. On a card 71 pixels wide this is x = 66, an even
    // number of steps from 4, so a dot falls there too.
    QCOMPARE(pixelAt(widget->width() - 5, 4), dot);
    QCOMPARE(widget->size(), before);
    // The focus needs another control to go to; the red face hands it to the black one, the others
    // to Back, which both tests have.
    f.child(control == u"cmdRedCard"_s ? "cmdBlackCard" : "cmdBack")->setFocus();
    QCOMPARE_NE(pixelAt(4, 4), dot);
}

void TestTestWindow::escOnAMenuGivesTheFocusBack_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("road");
    QTest::newRow("File, opened by Alt+F") << u"mnuFile"_s << u"Alt+F"_s;
    QTest::newRow("Help, opened by Alt+H") << u"mnuHelp"_s << u"Alt+H"_s;
    QTest::newRow("Help, reached by Right from File") << u"mnuHelp"_s << u"Alt+F Right"_s;
    QTest::newRow("File, opened by a click") << u"mnuFile"_s << u"click"_s;
}

// Esc closes the menu and the keyboard is back on the control that had it, marked; the next
// Esc is the window's.
void TestTestWindow::escOnAMenuGivesTheFocusBack()
{
    QFETCH(QString, menu);
    QFETCH(QString, road);
    TestFixture f;
    TestWindow *window = f.open(CardTest::ColorCard);
    QVERIFY(QTest::qWaitForWindowActive(window));
    int closed = 0;
    connect(window, &ClassicWindow::closed, this, [&closed] { ++closed; });
    QWidget *face = f.child("cmdBlackCard");
    QCOMPARE(QApplication::focusWidget(), face);
    auto *open = window->menuBar()->findChild<QMenu *>(menu);
    if (road == u"click") {
        QMenuBar *bar = window->menuBar();
        // Menu titles are not widgets of their own, so the click goes to the bar, at the middle of
        // the title's rectangle.
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(open->menuAction()).center());
    } else {
        // "Alt+F Right" also lands on F here; its second key follows below.
        QTest::keyClick(window, road == u"Alt+H" ? Qt::Key_H : Qt::Key_F, Qt::AltModifier);
    }
    if (road == u"Alt+F Right")
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
    // Waits for the wanted menu itself, as after Right it is Help and no longer File that must be
    // open.
    QTRY_COMPARE(QApplication::activePopupWidget(), open);
    QTest::keyClick(open, Qt::Key_Escape);
    QVERIFY(!open->isVisible());
    // No title may stay active in the bar, or the keyboard would not be fully back with the
    // window.
    QCOMPARE(window->menuBar()->activeAction(), nullptr);
    QCOMPARE(QApplication::focusWidget(), face);
    // White at 4, 4 is a dot of the focus mark on the black face, as in focusMark_data(), so the
    // focus can be seen and not only queried.
    QCOMPARE(pixelOf(face, 4, 4), QColor(Qt::white));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Exactly one: had the first Esc reached the window as well, it would have closed it already.
    QCOMPARE(closed, 1);
}

void TestTestWindow::backAndLinks()
{
    TestFixture f;
    TestWindow *window = f.open(CardTest::RightCard);
    int back = 0;
    connect(window, &TestWindow::backRequested, this, [&back] { ++back; });
    window->findChild<QAction *>("mnuFileBack")->trigger();
    QCOMPARE(back, 1);
    window->findChild<QAction *>("mnuUpdate")->trigger();
    QTest::mouseClick(f.child("lblFullBrand"), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(f.child("Label61"), Qt::LeftButton, {}, QPoint(5, 5));
    // The list is in the order of opening: the menu entry first, then the two labels. The Back
    // action before them must not add an address.
    QCOMPARE(f.fake.browser.openedAddresses(),
             (QStringList{u"https://site.example/quorvex/ssd.php?page=download-web-page"_s,
                          u"https://site.example/quorvex/ssd.php?page=fully-branded"_s,
                          u"https://site.example/quorvex/ssd.php?page=home-page"_s}));
    QCOMPARE(window->findChild<QAction *>("mnuUpdate")->text(), u"&Check for Software Update"_s);
}

// Widgets need a QApplication, so this is not the GUI-less main of the rule and settings tests.
QTEST_MAIN(TestTestWindow)
#include "tst_testwindow.moc"
