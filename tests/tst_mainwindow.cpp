// SPDX-License-Identifier: MIT
#include "fakes/modal.h"
#include "fakes/windowfixture.h"

#include "app/mainwindow.h"
#include "outreach/brandinglabels.h"
#include "outreach/updatereminder.h"
#include "outreach/webpages.h"
#include "settings/settingsstore.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QWindow>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Opens the main window on fake services and checks its layout, moving welcome line, hover text,
// score view, keys, links and about window. Each test function that needs the window builds its
// own fixture, so scores, random draws, settings and opened addresses start afresh. Tests look
// widgets up by object name, act on them as a player would, then read the result from the widgets
// or from the fakes. What a fake is to supply must be set before the step that uses it, which for
// the branding draw is after opening.
struct MainFixture : WindowFixture<MainWindow>
{
    // Must stay above reminder, which is built from it: members are initialised in the order they
    // are declared.
    SettingsStore store{fake.settings, u"quorvex"_s};
    UpdateReminder reminder{store, fake.clock, fake.messageBoxes, pages};

    // Shows the window and returns a plain pointer to it. The fixture keeps ownership, so callers
    // must not delete it, and scores or a clock date meant for the opening have to be set first.
    MainWindow *open()
    {
        create(MainWindowServices{scores, fake.random, reminder, pages})->show();
        return window.get();
    }

    QString hoverText() const { return child<QLabel>("lblCaption")->text(); }
};

} // namespace

// Qt Test runs the private slots as tests, in this order. One with a partner ending in _data runs
// once for each row that partner adds, and cleanup() follows each run.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void layout();
    void welcomeLineScrollsAndRecolors();
    void hoverText();
    void scoreToggle();
    void focusOrderInBothViews();
    void enterStartsColorTest();
    void menuOutlastsItsHeldBackAlt();
    void links_data();
    void links();
    void brandingDraw_data();
    void brandingDraw();
    void aboutWindowIsModalAndFresh();
    void closingEmitsClosed();
};

// A modal window left up fails here, against the test that left it, before it can block the input
// of the next one.
void TestMainWindow::cleanup()
{
    QVERIFY(!QApplication::activeModalWidget());
}

void TestMainWindow::layout()
{
    MainFixture f;
    MainWindow *window = f.open();
    QCOMPARE(window->windowTitle(), ProgramWindowTitle);
    QCOMPARE(window->clientArea()->size(), QSize(608, 437));
    QCOMPARE(f.child("fraMain")->geometry(), QRect(8, 56, 593, 329));
    QCOMPARE(f.child("cmdScore")->geometry(), QRect(24, 252, 545, 41));
    // fraMain covers rows 56 to 384 of the client area and this bar starts at row 360, so the two
    // share 25 rows. Which one is on top there is checked further down.
    QCOMPARE(f.child("Frame5")->geometry(), QRect(8, 360, 593, 65));
    QWidget *fraScore = f.child("fraScore"); // built when first opened
    // Passes both when the frame does not exist yet and when it exists but is hidden.
    QVERIFY(!fraScore || !fraScore->isVisible());
    // The starting place, -4155 twips, at 15 twips a pixel. It holds here because nothing has run
    // the event loop since the window was shown, so no tick has moved the line.
    QCOMPARE(f.child<QLabel>("lblWelCome")->x(), -277);
    QCOMPARE(f.child<QLabel>("Label3")->text(), u"Click On One option and get started! "_s);
    // The bottom bar is drawn over the play area; the full-branding label in front.
    QWidget *client = window->clientArea();
    // Row 380 lies in both the play area (up to 384) and the bottom bar (360 to 424), so the
    // answer depends on the stacking order and not on the geometry.
    QCOMPARE(client->childAt(100, 380), f.child("lblFullBrand"));
    QCOMPARE(f.child("lblCobrand")->geometry(), f.child("lblFullBrand")->geometry());
    // Counts the characters as stored, so an ampersand doubled for escaping would give 2.
    QCOMPARE(f.child<QLabel>("lblCobrand")->text().count(u'&'), 1);
    QVERIFY(!window->menuBar()->findChild<QAction *>("mkmoney")->isEnabled());
    // Asks the window, not the application, so this holds even while the window is not active.
    QCOMPARE(window->focusWidget(), f.child("cmdPickCards"));
}

void TestMainWindow::welcomeLineScrollsAndRecolors()
{
    MainFixture f;
    // One value for each colour part of the first tick, giving red 1, green 128 and blue 255. The
    // figures fit 255 times the draw, rounded down, plus 1: 0.5 gives 127.5, then 127, then 128.
    f.fake.random.script = {0.0, 0.5, 0.999999};
    f.fake.random.fallback = 0.0;
    MainWindow *window = f.open();
    auto *line = f.child<QLabel>("lblWelCome");
    // Keeps the event loop running until the line has moved, which lets the window's own ticks
    // happen.
    QTRY_VERIFY(line->x() > -277);
    QCOMPARE(line->palette().color(QPalette::WindowText), QColor(1, 128, 255));
    // Three draws a tick, whole ticks only.
    QVERIFY(f.fake.random.draws >= 3);
    // A remainder would mean that something other than a tick also drew from the same source.
    QCOMPARE(f.fake.random.draws % 3, 0);
    Q_UNUSED(window);

    // Kept in twips: one pass from -4155 to 8925 and back takes 328 ticks.
    Marquee marquee(4035, 8895);
    ScriptedRandom random;
    int ticks = 0;
    int furthest = marquee.left();
    // Tests at the end because the pass starts and finishes at the same place, -4155: a test at
    // the top would stop before the first tick.
    do {
        marquee.tick(random);
        furthest = std::max(furthest, marquee.left());
        ++ticks;
    } while (marquee.left() != -4155);
    QCOMPARE(ticks, 328);
    // The line goes 30 twips past the 8895 handed in before it turns, and covers 13080 twips each
    // way.
    QCOMPARE(furthest, 8925);
}

void TestMainWindow::hoverText()
{
    MainFixture f;
    MainWindow *window = f.open();
    // Moves go in through the window, as the pointer's do: QTest::mouseMove() on a widget moves
    // the offscreen platform's cursor instead, which takes device pixels for logical ones and
    // cannot reach a window that hangs off the small scaled screen.
    QWindow *pointed = window->windowHandle();
    // Events are sent to the window, so a point inside a widget has to be turned into window
    // coordinates first.
    auto at = [window](QWidget *target, QPoint point) { return target->mapTo(window, point); };
    // Takes the point halfway along the widget and two rows below its top edge: for Frame5, 593
    // wide, that is (296, 2) in its own coordinates.
    auto over = [&](const char *name) {
        QWidget *target = f.child(name);
        return at(target, QPoint(target->width() / 2, 2));
    };
    QTest::mouseMove(pointed, over("cmdPickCards"));
    QCOMPARE(f.hoverText(), u"Click To Play Pick The Right Card"_s);
    QCOMPARE(f.child("lblCaption")->x(), 264);
    // Labels, the banner and the bottom bar keep the text.
    for (const char *name : {"Label2", "Label3", "Frame5", "Frame2", "lblWelCome"}) {
        QTest::mouseMove(pointed, over(name));
        QCOMPARE(f.hoverText(), u"Click To Play Pick The Right Card"_s);
    }
    // Also while a button is held: the label then hands its moves on to the bare play area.
    QTest::mousePress(pointed, Qt::LeftButton, {}, over("Label2"));
    QTest::mouseMove(pointed, over("Label2") + QPoint(10, 0));
    // Ends the press, so that later moves go to the widget under the pointer again and not to the
    // label that holds the mouse.
    QTest::mouseRelease(pointed, Qt::LeftButton, {}, over("Label2") + QPoint(10, 0));
    QCOMPARE(f.hoverText(), u"Click To Play Pick The Right Card"_s);
    // The bare play area clears it.
    QTest::mouseMove(pointed, at(f.child("fraMain"), QPoint(5, 200)));
    QCOMPARE(f.hoverText(), QString());
    // Both card buttons give the same words, so this check means something only because the
    // caption was emptied just before.
    QTest::mouseMove(pointed, over("cmdRightCard"));
    QCOMPARE(f.hoverText(), u"Click To Play Pick The Right Card"_s);
    // So does the bare window between the panels.
    QTest::mouseMove(pointed, at(window->clientArea(), QPoint(3, 200)));
    // Column 3 lies left of fraMain and Frame5, which both start at column 8.
    QCOMPARE(f.hoverText(), QString());
}

void TestMainWindow::scoreToggle()
{
    MainFixture f;
    // One right and one wrong guess, so that the two tests show different figures and a mix-up
    // between them would be seen.
    f.scores.recordGuess(CardTest::ColorCard, true);
    f.scores.recordGuess(CardTest::RightCard, false);
    f.open();
    auto *cmdScore = f.child<QPushButton>("cmdScore");
    cmdScore->click();
    // Looked up only after the click, since the score view is built when it is first opened.
    auto *txtScore = f.child<QTextEdit>("txtScore");
    QVERIFY(f.child("fraScore")->isVisible());
    QVERIFY(!f.child("cmdPickCards")->isVisible());
    QVERIFY(!f.child("cmdRightCard")->isVisible());
    QCOMPARE(cmdScore->text(), u"Ok"_s);
    const QStringList lines = txtScore->toPlainText().split(u'\n');
    // The line between the two scores counts too, though its text is not compared.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0].trimmed(), u"Pick The Right Color Card :-  1 Correct Out Of 1 Attempts"_s);
    QCOMPARE(lines[2].trimmed(), u"Pick The Right Card :-  0 Correct Out Of 1 Attempts"_s);
    // Alignment belongs to each paragraph, so centring the first one alone would not be enough.
    for (QTextBlock line = txtScore->document()->begin(); line.isValid(); line = line.next())
        QCOMPARE(line.blockFormat().alignment(), Qt::AlignHCenter);
    // What luck alone gives stands beside the score, for the eye and for a screen reader.
    const QString chance =
            u"Pick The Right Color Card: 1 right in 1. Chance alone gives 0.5 on average; 1 or "
            "more happens by luck 50.0 % of the time.\nPick The Right Card: 0 right in 1. Chance "
            "alone gives 0.125 on average; 0 or fewer happens by luck 87.5 % of the time."_s;
    // The colour test has a chance of 1 in 2 and the other 1 in 8. One right is above the average
    // of 0.5, so the text counts "1 or more", 50 %; none right is below 0.125, so it counts "0 or
    // fewer", 7 in 8 or 87.5 %. The tooltip is markup and is reduced to plain text before
    // comparing.
    QCOMPARE(QTextDocumentFragment::fromHtml(txtScore->toolTip()).toPlainText(), chance);
    QCOMPARE(txtScore->accessibleDescription(), chance);

    // Typing is allowed and replaced at the next opening.
    txtScore->setPlainText(u"typed"_s);
    cmdScore->click();
    QCOMPARE(cmdScore->text(), u"Score"_s);
    QVERIFY(f.child("cmdPickCards")->isVisible());
    // Recorded while the score view is closed, so the next opening has to read the scores again.
    f.scores.recordGuess(CardTest::ColorCard, true);
    cmdScore->click();
    QVERIFY(txtScore->toPlainText().startsWith(u"Pick The Right Color Card :-  2 Correct"_s));
    // Refilling the box must centre the text again, not just replace it.
    QCOMPARE(txtScore->document()->firstBlock().blockFormat().alignment(), Qt::AlignHCenter);
    QVERIFY(txtScore->accessibleDescription().startsWith(
            u"Pick The Right Color Card: 2 right in 2."_s));
}

void TestMainWindow::focusOrderInBothViews()
{
    MainFixture f;
    MainWindow *window = f.open();
    window->activateWindow();
    // Without an active window there is no focus widget to send the Tab key to.
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Sets the focus on a named widget, presses Tab the given number of times and returns the
    // names reached. Each press goes to whichever widget holds the focus by then.
    auto walk = [&f](const char *from, int steps) {
        f.child(from)->setFocus();
        QStringList walked;
        for (int step = 0; step < steps; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked.append(QApplication::focusWidget()->objectName());
        }
        return walked;
    };
    // Four steps for four stops: ending on the starting button shows that the order closes and has
    // no further stop.
    QCOMPARE(walk("cmdPickCards", 4),
             (QStringList{u"cmdScore"_s, u"cmdExit"_s, u"cmdRightCard"_s, u"cmdPickCards"_s}));
    // A text edit takes Tab as text by default, so going on from txtScore to cmdExit in the next
    // walk also shows that Tab moves the focus there.
    f.child<QPushButton>("cmdScore")->click();
    // The score view's text box joins the order, and the hidden test buttons leave it.
    QCOMPARE(walk("cmdScore", 3), (QStringList{u"txtScore"_s, u"cmdExit"_s, u"cmdScore"_s}));
    // The score view lies over the play area's texts.
    auto *fraMain = f.child("fraMain");
    const QPoint overLabel3 = f.child("Label3")->geometry().topLeft() + QPoint(40, 8);
    // Expects the frame itself, so at this point neither the label below nor a child of the frame
    // may be found.
    QCOMPARE(fraMain->childAt(overLabel3), f.child("fraScore"));
}

void TestMainWindow::enterStartsColorTest()
{
    MainFixture f;
    MainWindow *window = f.open();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QList<CardTest> requested;
    connect(window, &MainWindow::testRequested, this,
            [&requested](CardTest test) { requested.append(test); });
    // No focus is set here: the keys go to whatever has it on opening, and that must be the colour
    // test's button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(requested, (QList<CardTest>{CardTest::ColorCard, CardTest::ColorCard}));
    f.child<QPushButton>("cmdRightCard")->click();
    QCOMPARE(requested.last(), CardTest::RightCard);
}

// A screen reader's bridge hands keys over late: the press of the Alt held down for Alt+F can
// reach the menu that F has already opened.
void TestMainWindow::menuOutlastsItsHeldBackAlt()
{
    MainFixture f;
    MainWindow *window = f.open();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *file = window->menuBar()->findChild<QMenu *>("mnuFile");
    QTest::keyPress(window, Qt::Key_F, Qt::AltModifier);
    QVERIFY(file->isVisible());
    // F may be let go first, Alt still down.
    QKeyEvent releaseF(QEvent::KeyRelease, Qt::Key_F, Qt::AltModifier, u"f"_s);
    // Letting F go must not be taken for the release of Alt, or the late press that follows would
    // count as a new one.
    QApplication::sendEvent(file, &releaseF);
    // The late press itself. An open menu closes on Alt, so it has to recognise this one as the
    // Alt already held.
    QTest::keyPress(file, Qt::Key_Alt);
    QVERIFY(file->isVisible());
    // Once Alt is up, a new press closes the menu as always.
    QTest::keyRelease(file, Qt::Key_Alt);
    QTest::keyPress(file, Qt::Key_Alt);
    QTRY_VERIFY(!file->isVisible());
}

void TestMainWindow::links_data()
{
    // Names either a menu action or a label; links() finds out which.
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("page");
    QTest::newRow("banner") << u"Label61"_s << u"home-page"_s;
    QTest::newRow("full branding") << u"lblFullBrand"_s << u"fully-branded"_s;
    QTest::newRow("online help") << u"mnuOnline"_s << u"help-web-page"_s;
    QTest::newRow("visit us") << u"mnuVisit"_s << u"home-page"_s;
    QTest::newRow("update") << u"mnuUpdate"_s << u"download-web-page"_s;
    QTest::newRow("donate") << u"mnuDonate"_s << u"donate"_s;
}

void TestMainWindow::links()
{
    QFETCH(QString, element);
    QFETCH(QString, page);
    MainFixture f;
    f.fake.clock.date = QDate(2026, 12, 13);
    MainWindow *window = f.open();
    // Counted after opening, so that only writes caused by following the link make a difference.
    const int writes = f.fake.settings.writes;
    // Actions are tried first; a name that belongs to none is taken as a widget and clicked.
    if (auto *action = window->findChild<QAction *>(element)) {
        action->trigger();
    } else {
        auto *label = window->findChild<QWidget *>(element);
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
    }
    // Compares the whole list, so a second page opened by the same click would fail as well.
    QCOMPARE(f.fake.browser.openedAddresses(),
             QStringList{u"https://site.example/quorvex/ssd.php?page="_s + page});
    QCOMPARE(f.fake.settings.writes, writes);
}

void TestMainWindow::brandingDraw_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<QString>("inFront");
    // The numbers in the row names fit 7 times the draw, rounded down, plus 1: 0.35 gives 2.45, so
    // 3, and 0.85 gives 5.95, so 6.
    QTest::newRow("1 co-brand") << 0.0 << u"lblCobrand"_s;
    QTest::newRow("2 full") << 0.2 << u"lblFullBrand"_s;
    QTest::newRow("3 co-brand") << 0.35 << u"lblCobrand"_s;
    QTest::newRow("5 co-brand") << 0.7 << u"lblCobrand"_s;
    QTest::newRow("6 full") << 0.85 << u"lblFullBrand"_s;
    // Keeps the order the window opens with, which has the full-branding label in front.
    QTest::newRow("7 unchanged") << 0.95 << u"lblFullBrand"_s;
}

void TestMainWindow::brandingDraw()
{
    QFETCH(double, r);
    QFETCH(QString, inFront);
    MainFixture f;
    MainWindow *window = f.open();
    // Set after opening, so that no draw made while the window opens can use it up.
    f.fake.random.script = {r};
    coBrandRandomize(f.fake.random, window->brandingLabels());
    QWidget *bottomBar = f.child("Frame5");
    // The two labels share one geometry, so the same point always shows which of them is in front.
    QCOMPARE(bottomBar->childAt(20, 20)->objectName(), inFront);
    QTest::mouseClick(bottomBar->childAt(20, 20), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(f.fake.browser.openedAddresses().size(), 1);
    QVERIFY(f.fake.browser.openedAddresses().first().endsWith(
            inFront == u"lblCobrand"_s ? u"=co-brand"_s : u"=fully-branded"_s));
}

void TestMainWindow::aboutWindowIsModalAndFresh()
{
    MainFixture f;
    MainWindow *window = f.open();
    QAction *about = window->findChild<QAction *>("mnuAbout");
    // Holds copies, because the about window's widgets may be gone once it has closed.
    struct Seen
    {
        QString name;
        QString title;
        QSize size;
        QString description;
        QString homePage;
        bool upAfterLink = false;
    };
    // Twice, to close it once with Escape and once with Enter, and to see the same contents at the
    // second opening.
    for (int opening = 0; opening < 2; ++opening) {
        // Stays empty unless the callback ran, which tells a window that never came up from one
        // with wrong values.
        std::optional<Seen> seen;
        // Only reads and closes, so that a wrong value fails below instead of leaving the
        // window up.
        onNextModal([&](QWidget *modal) {
            seen = Seen{modal->objectName(), modal->windowTitle(), modal->size(),
                        modal->findChild<QLabel *>("Label1")->text(),
                        modal->findChild<QLabel *>("lblHomePage")->text()};
            // Following a link leaves it open.
            QTest::mouseClick(modal->findChild<QLabel *>("lblCoBrand"), Qt::LeftButton, {},
                              QPoint(5, 5));
            seen->upAfterLink = QApplication::activeModalWidget() == modal;
            QTest::keyClick(modal, opening == 0 ? Qt::Key_Escape : Qt::Key_Return);
        });
        // The callback has to be registered before this: it is what closes the modal window.
        about->trigger();
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(seen);
        QCOMPARE(seen->name, u"frmAbout"_s);
        QCOMPARE(seen->title, ProgramWindowTitle);
        QCOMPARE(seen->size, QSize(404, 268));
        QVERIFY(seen->description.contains(u"an interesting & intuitive psychic test"_s));
        QCOMPARE(seen->homePage, u"Click here to visit https://site.example"_s);
        QVERIFY(seen->upAfterLink);
    }
    // One link followed in each of the two openings.
    QCOMPARE(f.fake.browser.openedAddresses().size(), 2);
    QVERIFY(f.fake.browser.openedAddresses().first().endsWith(u"=fully-branded"_s));
}

void TestMainWindow::closingEmitsClosed()
{
    MainFixture f;
    MainWindow *window = f.open();
    int closes = 0;
    connect(window, &ClassicWindow::closed, this, [&closes] { ++closes; });
    window->findChild<QAction *>("mnuExit")->trigger();
    // Exactly one signal, so a listener would not handle the same closing twice.
    QCOMPARE(closes, 1);
    // Reading this needs the window to outlive its closing; the fixture still owns it.
    QVERIFY(!window->isVisible());
}

// Supplies the main() with a QApplication, which widgets need.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
