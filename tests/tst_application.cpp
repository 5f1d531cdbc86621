// SPDX-License-Identifier: MIT
#include "fakes/fakeplatform.h"
#include "fakes/modal.h"

#include "app/application.h"
#include "games/colorcardpanel.h"
#include "outreach/referralpanel.h"
#include "outreach/updatereminder.h"
#include "settings/reminderdate.h"
#include "settings/settingsstore.h"

#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>
#include <QWindow>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// The name the settings are kept under.
const QString ApplicationName = u"quorvex"_s;

struct AppFixture
{
    FakePlatform fake;
    std::unique_ptr<Application> app;

    Application *start()
    {
        app = std::make_unique<Application>(fake.platform, ApplicationName, TestSite);
        app->startUp();
        return app.get();
    }

    // Starts a run and leaves it by closing the main window.
    ExitPromoWindow *openExitWindow()
    {
        start()->mainWindow()->close();
        const bool shown = QTest::qWaitFor([this] { return app->exitWindow()->isVisible(); });
        return shown ? app->exitWindow() : nullptr;
    }

    QList<QWidget *> visibleWindows() const
    {
        QList<QWidget *> windows;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible())
                windows.append(widget);
        }
        return windows;
    }

    void storeReminderDate(const QDate &date)
    {
        SettingsStore(fake.settings, ApplicationName)
                .writeSetting(ReminderDateEntry, formatReminderDate(date));
    }
};

// Ends each verdict that comes up with TRY AGAIN, after `before` has had it, and counts them.
class VerdictCloser
{
public:
    explicit VerdictCloser(std::function<void(QWidget *)> before = {})
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this, before] {
            if (QWidget *result = QApplication::activeModalWidget()) {
                ++m_verdicts;
                if (before)
                    before(result);
                if (result->isVisible())
                    clickButton(result, "cmdTry");
            }
        });
        m_timer.start();
    }

    int verdicts() const { return m_verdicts; }

private:
    QTimer m_timer;
    int m_verdicts = 0;
};

} // namespace

class TestApplication : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void startUpShowsMainWindow();
    void secondCopyShowsOnlyTheNotice();
    void reminderAskedOnceBeforeMainWindow_data();
    void reminderAskedOnceBeforeMainWindow();
    void closeRoadsShowExitWindow_data();
    void closeRoadsShowExitWindow();
    void testStartAndBackHideExitWindow();
    void exitWindowStaysOffUnderAQuestionOnTheWay();
    void scoresSurviveBack();
    void recordOpensFromTheFileMenus();
    void heldKeyGuessesOnce_data();
    void heldKeyGuessesOnce();
    void enterWithoutTimesGuessesEachTime();
    void recordTroubleToldAfterTheVerdict();
    void drawsNotForetoldByTheClock();
    void exitWindowEndsTheRun_data();
    void exitWindowEndsTheRun();
    void exitWindowFocusOrder();
    void exitWindowLinks();
    void referralForm();
    void spaceRefusedInEmailBoxes();
};

void TestApplication::cleanup()
{
    // Every window is destroyed with its run.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    // A run that ended asked the application to quit. No main loop takes that here, and the
    // request would end the next modal window's loop at once; a loop of our own takes it.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

void TestApplication::startUpShowsMainWindow()
{
    AppFixture f;
    Application *app = f.start();
    QVERIFY(app->mainWindow());
    QCOMPARE(f.visibleWindows(), QList<QWidget *>{app->mainWindow()});
    QVERIFY(f.fake.messageBoxes.shown.isEmpty());
    QVERIFY(!app->exitWindow());
    // The record is opened at the first guess, not at start.
    QVERIFY(QDir(f.fake.dataFolder.path()).isEmpty());
}

void TestApplication::secondCopyShowsOnlyTheNotice()
{
    AppFixture f;
    f.fake.instanceGuard.otherCopy = true;
    f.storeReminderDate(f.fake.clock.date.addDays(-40));
    f.app = std::make_unique<Application>(f.fake.platform, ApplicationName, u"https://x.example"_s);
    QVERIFY(!f.app->startUp());
    QVERIFY(f.app->hasEnded());
    QCOMPARE(f.fake.messageBoxes.shown.size(), 1);
    const MessageBoxRequest &box = f.fake.messageBoxes.shown.first();
    QCOMPARE(box.text, u"Application is already running"_s);
    QCOMPARE(box.title, u"Quorvex"_s);
    QCOMPARE(box.icon, MessageIcon::Information);
    QCOMPARE(box.buttons, MessageButtons::Ok);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestApplication::reminderAskedOnceBeforeMainWindow_data()
{
    QTest::addColumn<bool>("dateWritable");
    QTest::newRow("today's date stored") << true;
    QTest::newRow("settings that take no writes") << false;
}

// Back creates the main window again, and its load steps check again.
void TestApplication::reminderAskedOnceBeforeMainWindow()
{
    QFETCH(bool, dateWritable);
    AppFixture f;
    f.storeReminderDate(f.fake.clock.date.addDays(-15));
    f.fake.settings.failWrites = !dateWritable;
    f.start();
    QCOMPARE(f.fake.messageBoxes.shown.size(), 1);
    QCOMPARE(f.fake.messageBoxes.shown.first().buttons, MessageButtons::YesNo);
    for (int round = 0; round < 2; ++round) {
        f.app->openTestWindow(CardTest::ColorCard);
        f.app->back();
    }
    QCOMPARE(f.fake.messageBoxes.shown.size(), 1);
}

void TestApplication::closeRoadsShowExitWindow_data()
{
    QTest::addColumn<bool>("fromTestWindow");
    QTest::addColumn<QString>("road");
    for (bool test : {false, true}) {
        const char *window = test ? "test window: " : "main window: ";
        QTest::addRow("%sExit button", window) << test << u"cmdExit"_s;
        QTest::addRow("%sFile > Exit", window) << test << u"mnuExit"_s;
        QTest::addRow("%sclose box", window) << test << u"close"_s;
    }
}

void TestApplication::closeRoadsShowExitWindow()
{
    QFETCH(bool, fromTestWindow);
    QFETCH(QString, road);
    AppFixture f;
    Application *app = f.start();
    if (fromTestWindow)
        app->openTestWindow(CardTest::ColorCard);
    QWidget *window =
            fromTestWindow ? static_cast<QWidget *>(app->testWindow()) : app->mainWindow();
    QTRY_VERIFY(window->isVisible());
    if (road == u"cmdExit")
        window->findChild<QPushButton *>("cmdExit")->click();
    else if (road == u"mnuExit")
        window->findChild<QAction *>("mnuExit")->trigger();
    else
        window->close();
    QVERIFY(app->exitWindow());
    // Shown once the closing window is off the screen, so the window manager hands it the
    // keyboard: not while it still shows.
    QVERIFY(f.visibleWindows().isEmpty());
    QTRY_COMPARE(f.visibleWindows(), QList<QWidget *>{app->exitWindow()});
    QVERIFY(!app->hasEnded());
    QVERIFY(app->exitWindow()->windowFlags() & Qt::WindowStaysOnTopHint);
    QTRY_VERIFY(!app->mainWindow() && !app->testWindow());
}

void TestApplication::testStartAndBackHideExitWindow()
{
    AppFixture f;
    Application *app = f.start();
    QPointer<MainWindow> firstMain = app->mainWindow();
    firstMain->findChild<QPushButton *>("cmdRightCard")->click();
    QVERIFY(app->testWindow());
    // Each window shows once the one it replaces is off the screen.
    QVERIFY(f.visibleWindows().isEmpty());
    QTRY_COMPARE(f.visibleWindows(), QList<QWidget *>{app->testWindow()});
    // The first test start loaded the exit window, but it never reached the screen: it has no
    // native window yet.
    QVERIFY(app->exitWindow());
    QVERIFY(!app->exitWindow()->windowHandle());
    QTRY_VERIFY(!firstMain);

    QPointer<ExitPromoWindow> exitWindow = app->exitWindow();
    app->testWindow()->findChild<QPushButton *>("cmdBack")->click();
    QVERIFY(app->mainWindow());
    QVERIFY(f.visibleWindows().isEmpty());
    QTRY_COMPARE(f.visibleWindows(), QList<QWidget *>{app->mainWindow()});
    QCOMPARE(app->exitWindow(), exitWindow.data());
    QVERIFY(!exitWindow->windowHandle());
    QTRY_VERIFY(!app->testWindow());
    // A new main window starts afresh, with the full-branding label in front.
    QWidget *bottomBar = app->mainWindow()->findChild<QWidget *>("Frame5");
    QCOMPARE(bottomBar->childAt(20, 20)->objectName(), u"lblFullBrand"_s);
    QCOMPARE(app->mainWindow()->findChild<QLabel *>("lblCaption")->text(), QString());
}

// The main window that Back makes asks whether to look for an update when the reminder fell due
// while the game stayed open. The event loop runs under the question, and the exit window that
// the test window's close loaded stays off the screen meanwhile.
void TestApplication::exitWindowStaysOffUnderAQuestionOnTheWay()
{
    AppFixture f;
    f.storeReminderDate(f.fake.clock.date.addDays(-14));
    Application *app = f.start();
    QVERIFY(f.fake.messageBoxes.shown.isEmpty());
    app->openTestWindow(CardTest::ColorCard);
    QTRY_COMPARE(f.visibleWindows(), QList<QWidget *>{app->testWindow()});
    f.fake.clock.date = f.fake.clock.date.addDays(1);
    QList<QWidget *> shownUnderTheQuestion;
    f.fake.messageBoxes.whileShown = [&f, &shownUnderTheQuestion] {
        QCoreApplication::processEvents();
        shownUnderTheQuestion = f.visibleWindows();
    };
    app->back();
    QCOMPARE(f.fake.messageBoxes.shown.size(), 1);
    QCOMPARE(f.fake.messageBoxes.shown.first().buttons, MessageButtons::YesNo);
    QVERIFY(!shownUnderTheQuestion.contains(app->exitWindow()));
    QTRY_COMPARE(f.visibleWindows(), QList<QWidget *>{app->mainWindow()});
    QVERIFY(!app->exitWindow()->windowHandle());
}

void TestApplication::scoresSurviveBack()
{
    AppFixture f;
    Application *app = f.start();
    app->openTestWindow(CardTest::ColorCard);
    f.fake.random.script = {0.0};
    onNextModal([](QWidget *result) { clickButton(result, "cmdTry"); });
    app->testWindow()->findChild<QPushButton *>("cmdBlackCard")->click();
    // The guess is in the record too.
    QCOMPARE(app->record().tally(CardTest::ColorCard).tries, 1);
    app->back();
    QPointer<MainWindow> passedThrough = app->mainWindow();
    app->openTestWindow(CardTest::ColorCard);
    // The main window closed on the way, before its turn to show, never shows.
    QTRY_COMPARE(f.visibleWindows(), QList<QWidget *>{app->testWindow()});
    QTRY_VERIFY(!passedThrough);
    // A new opening shows the crystal ball again.
    QCOMPARE(app->testWindow()->findChild<QLabel *>("picDeckOfCards")->size(), QSize(100, 134));
    app->back();
    auto *cmdScore = app->mainWindow()->findChild<QPushButton *>("cmdScore");
    cmdScore->click();
    QVERIFY(app->mainWindow()
                    ->findChild<QWidget *>("txtScore")
                    ->property("plainText")
                    .toString()
                    .startsWith(u"Pick The Right Color Card :-  1 Correct Out Of 1 Attempts"_s));
}

// Owned by the window it was opened from, which the window manager then keeps it above.
void TestApplication::recordOpensFromTheFileMenus()
{
    AppFixture f;
    Application *app = f.start();
    struct Seen
    {
        QString name;
        QWidget *owner = nullptr;
        QWindow *transientParent = nullptr;
    };
    auto openRecordFrom = [](QWidget *window) {
        Seen seen;
        onNextModal([&seen](QWidget *record) {
            seen = {record->objectName(), record->parentWidget(),
                    record->windowHandle()->transientParent()};
            record->close();
        });
        window->findChild<QAction *>("mnuRecord")->trigger();
        return seen;
    };
    for (bool fromTestWindow : {false, true}) {
        if (fromTestWindow) {
            app->openTestWindow(CardTest::RightCard);
            QTRY_VERIFY(app->testWindow()->isVisible());
        }
        QWidget *window =
                fromTestWindow ? static_cast<QWidget *>(app->testWindow()) : app->mainWindow();
        const Seen seen = openRecordFrom(window);
        QCOMPARE(seen.name, u"frmRecord"_s);
        QCOMPARE(seen.owner, window);
        QCOMPARE(seen.transientParent, window->windowHandle());
    }
}

void TestApplication::heldKeyGuessesOnce_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("markedAsRepeats");
    QTest::addColumn<bool>("releasedBetween");
    QTest::addColumn<bool>("splitByThePause");
    for (const auto &[key, name] : {std::pair{Qt::Key_Return, "Enter"}, {Qt::Key_Space, "Space"}}) {
        // As an X server with detectable repeats sends them, as most desktops' do.
        QTest::addRow("%s: repeats as presses marked as repeats", name)
                << int(key) << true << false << false;
        QTest::addRow("%s: repeats as a release and a press marked as repeats", name)
                << int(key) << true << true << false;
        // As an X server without detectable repeats sends them, when the press comes too late
        // for Qt to see the pair.
        QTest::addRow("%s: repeats as a release and a press of one instant", name)
                << int(key) << false << true << false;
        // The input queued during the pause is dropped; a pair's press can come after it.
        QTest::addRow("%s: a release of one instant in the pause, its press after it", name)
                << int(key) << false << true << true;
    }
}

// A held key guesses once, Enter at its press and Space at its release (the first a repeat
// brings, or the last): its repeats neither close the verdict it brought nor pick again once
// TRY AGAIN has closed it.
void TestApplication::heldKeyGuessesOnce()
{
    QFETCH(int, key);
    QFETCH(bool, markedAsRepeats);
    QFETCH(bool, releasedBetween);
    QFETCH(bool, splitByThePause);
    AppFixture f;
    Application *app = f.start();
    app->openTestWindow(CardTest::ColorCard);
    QTRY_VERIFY(app->testWindow() && app->testWindow()->isVisible());
    auto *face = app->testWindow()->findChild<QPushButton *>(u"cmdBlackCard"_s);
    ulong instant = 1000;
    auto keyEvent = [&instant, key](QEvent::Type type, bool repeat) {
        auto *event =
                new QKeyEvent(type, key, Qt::NoModifier, QKeySequence(key).toString(), repeat);
        event->setTimestamp(instant);
        return event;
    };
    auto sendKey = [&keyEvent](QWidget *widget, QEvent::Type type, bool repeat) {
        const std::unique_ptr<QKeyEvent> event(keyEvent(type, repeat));
        QApplication::sendEvent(widget, event.get());
    };
    auto repeatKey = [&](QWidget *widget) {
        instant += 33;
        if (releasedBetween)
            sendKey(widget, QEvent::KeyRelease, markedAsRepeats);
        sendKey(widget, QEvent::KeyPress, markedAsRepeats);
    };
    bool pressAfterThePause = false;
    if (splitByThePause) {
        f.fake.sleeper.duringPause = [&] {
            instant += 33;
            QCoreApplication::postEvent(QApplication::focusWidget(),
                                        keyEvent(QEvent::KeyRelease, markedAsRepeats));
            pressAfterThePause = true;
        };
    }
    // Any verdict that a repeat brings up is counted and ended; one the repeats closed, counted.
    int closedByTheKey = 0;
    const VerdictCloser closer([&](QWidget *result) {
        auto *cmdTry = result->findChild<QPushButton *>(u"cmdTry"_s);
        if (std::exchange(pressAfterThePause, false))
            sendKey(cmdTry, QEvent::KeyPress, markedAsRepeats);
        for (int k = 0; k < 3; ++k)
            repeatKey(cmdTry);
        closedByTheKey += !result->isVisible();
    });
    sendKey(face, QEvent::KeyPress, false);
    for (int k = 0; k < 3; ++k)
        repeatKey(face);
    instant += 400;
    sendKey(face, QEvent::KeyRelease, false);
    QCOMPARE(closer.verdicts(), 1);
    QCOMPARE(closedByTheKey, 0);
    QCOMPARE(app->scoreBoard().score(CardTest::ColorCard).attempts, 1);

    // Let go, the key guesses again.
    f.fake.sleeper.duringPause = nullptr;
    instant += 500;
    sendKey(face, QEvent::KeyPress, false);
    instant += 80;
    sendKey(face, QEvent::KeyRelease, false);
    QCOMPARE(closer.verdicts(), 2);
    QCOMPARE(app->scoreBoard().score(CardTest::ColorCard).attempts, 2);
}

// Key events that carry no time, as QTest sends them, are never taken for a held key's repeats:
// each press of Enter guesses.
void TestApplication::enterWithoutTimesGuessesEachTime()
{
    AppFixture f;
    Application *app = f.start();
    app->openTestWindow(CardTest::ColorCard);
    QTRY_VERIFY(app->testWindow() && app->testWindow()->isVisible());
    auto *face = app->testWindow()->findChild<QPushButton *>(u"cmdBlackCard"_s);
    const VerdictCloser closer;
    for (int press = 1; press <= 2; ++press) {
        QTest::keyClick(face, Qt::Key_Return);
        QCOMPARE(closer.verdicts(), press);
    }
    QCOMPARE(app->scoreBoard().score(CardTest::ColorCard).attempts, 2);
}

// A record that cannot be kept is told of once the player has read the verdict, not over the
// drawn card before it.
void TestApplication::recordTroubleToldAfterTheVerdict()
{
    AppFixture f;
    // A folder where the record's file should be: no database opens there.
    QVERIFY(QDir(f.fake.dataFolder.path()).mkdir(u"record.sqlite"_s));
    Application *app = f.start();
    app->openTestWindow(CardTest::ColorCard);
    QTRY_VERIFY(app->testWindow() && app->testWindow()->isVisible());
    qsizetype toldBeforeTheVerdictClosed = -1;
    onNextModal([&](QWidget *result) {
        toldBeforeTheVerdictClosed = f.fake.messageBoxes.shown.size();
        clickButton(result, "cmdTry");
    });
    app->testWindow()->findChild<QPushButton *>(u"cmdBlackCard"_s)->click();
    QCOMPARE(toldBeforeTheVerdictClosed, 0);
    QCOMPARE(f.fake.messageBoxes.shown.size(), 1);
    QVERIFY(f.fake.messageBoxes.shown.first().text.contains(u"cannot be kept"_s));
    QCOMPARE(f.fake.messageBoxes.shown.first().icon, MessageIcon::Error);
    QCOMPARE(f.fake.messageBoxes.shown.first().owner, app->testWindow());
}

// Runs started at the same millisecond of two days draw different cards: the time of day
// foretells nothing.
void TestApplication::drawsNotForetoldByTheClock()
{
    auto twentyDrawnCards = [](const QDate &day) {
        FakePlatform fake;
        fake.clock.date = day;
        fake.clock.time = QTime(12, 34, 56, 789);
        QtRandomSource realSource;
        Platform platform{fake.messageBoxes,  fake.browser, fake.settings,
                          fake.clock,         realSource,   fake.sleeper,
                          fake.instanceGuard, fake.files,   fake.dataFolder.path()};
        Application app(platform, ApplicationName, TestSite);
        app.startUp();
        app.openTestWindow(CardTest::ColorCard);
        auto *drawn = app.testWindow()->findChild<QLabel *>(u"picDeckOfCards"_s);
        QStringList cards;
        for (int guess = 0; guess < 20; ++guess) {
            onNextModal([](QWidget *result) { clickButton(result, "cmdTry"); });
            app.testWindow()->findChild<QPushButton *>(u"cmdBlackCard"_s)->click();
            cards.append(drawn->accessibleName());
        }
        return cards;
    };
    const QStringList firstDay = twentyDrawnCards(QDate(2026, 12, 14));
    const QStringList secondDay = twentyDrawnCards(QDate(2026, 12, 15));
    QCOMPARE(firstDay.size(), 20);
    QVERIFY(!firstDay.contains(QString()));
    QVERIFY2(firstDay != secondDay, qPrintable(firstDay.join(u", ")));
}

void TestApplication::exitWindowEndsTheRun_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::newRow("E&xit button") << true;
    QTest::newRow("close box") << false;
}

void TestApplication::exitWindowEndsTheRun()
{
    QFETCH(bool, byButton);
    AppFixture f;
    ExitPromoWindow *exitWindow = f.openExitWindow();
    QVERIFY(exitWindow);
    exitWindow->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(exitWindow));
    QCOMPARE(QApplication::focusWidget(), exitWindow->findChild<QWidget *>("cmdClose"));
    if (byButton)
        exitWindow->findChild<QPushButton *>("cmdClose")->click();
    else
        exitWindow->close();
    QVERIFY(f.app->hasEnded());
    QVERIFY(f.visibleWindows().isEmpty());
}

void TestApplication::exitWindowFocusOrder()
{
    AppFixture f;
    ExitPromoWindow *exitWindow = f.openExitWindow();
    QVERIFY(exitWindow);
    exitWindow->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(exitWindow));
    QStringList walked;
    for (int step = 0; step < 9; ++step) {
        QTest::keyClick(exitWindow->focusWidget(), Qt::Key_Tab);
        walked.append(exitWindow->focusWidget()->objectName());
    }
    QCOMPARE(walked,
             (QStringList{u"Check1"_s, u"picExitPromoIcon"_s, u"txtName"_s, u"cmdSubmit"_s,
                          u"txtEmail"_s, u"txtFriendEmail"_s, u"txtFriendName"_s, u"txtMessage"_s,
                          u"cmdClose"_s}));
}

void TestApplication::exitWindowLinks()
{
    AppFixture f;
    f.fake.random.fallback = 0.0;
    ExitPromoWindow *exitWindow = f.openExitWindow();
    QVERIFY(exitWindow);
    QCOMPARE(exitWindow->size(), QSize(741, 315));
    QCOMPARE(exitWindow->findChild<QLabel *>("Label2")->text(), forumText(0));
    QCOMPARE(exitWindow->findChild<QLabel *>("lblExitPromoCaption")->text(), ProgramWindowTitle);
    QVERIFY(!forumText(1).endsWith(u'.'));

    auto *homePageCheck = exitWindow->findChild<QCheckBox *>("Check1");
    QTest::mouseClick(homePageCheck, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(homePageCheck, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(!homePageCheck->isChecked());
    QTest::mouseClick(exitWindow->findChild<QLabel *>("lblGoToHome"), Qt::LeftButton, {},
                      QPoint(5, 5));
    QCOMPARE(f.fake.browser.openedAddresses(),
             (QStringList{u"https://site.example/quorvex/ssd.php?page=home-page"_s,
                          u"https://site.example/quorvex/ssd.php?page=home-page"_s,
                          u"https://site.example/quorvex/ssd.php?page=sibylware"_s}));
    QVERIFY(exitWindow->isVisible());
    exitWindow->close();
}

void TestApplication::referralForm()
{
    AppFixture f;
    ExitPromoWindow *exitWindow = f.openExitWindow();
    QVERIFY(exitWindow);
    QVERIFY(QTest::qWaitForWindowActive(exitWindow));
    auto box = [&](const char *name) { return exitWindow->findChild<QLineEdit *>(name); };
    auto *submit = exitWindow->findChild<QPushButton *>("cmdSubmit");

    // Placeholders clear on focus (spaces around them too) and come back when left empty.
    // They clear just after the focus comes, so that screen readers hear the focus first.
    box("txtName")->setText(u"  Your Name "_s);
    box("txtName")->setFocus();
    QTRY_COMPARE(box("txtName")->text(), QString());
    // Names take spaces, but a box left holding only spaces is empty.
    QTest::keyClicks(box("txtName"), u"  "_s);
    box("txtEmail")->setFocus();
    QCOMPARE(box("txtName")->text(), u"Your Name"_s);
    QTRY_COMPARE(box("txtEmail")->text(), QString());
    // Pasted with spaces around them, which typing refuses.
    box("txtEmail")->insert(u" jo@mail.example  "_s);
    box("txtFriendEmail")->setFocus();
    QTRY_COMPARE(box("txtFriendEmail")->text(), QString());
    box("txtFriendEmail")->insert(u"  ann@mail.example "_s);

    // An emptied name box gets its placeholder back before the checks run.
    submit->setFocus();
    submit->click();
    QCOMPARE(f.fake.messageBoxes.shown.last().text, u"Please Enter Your Name"_s);
    QCOMPARE(f.fake.messageBoxes.shown.last().icon, MessageIcon::Error);
    // Owned by the window it blocks, so it stays above it, always-on-top as that is.
    QCOMPARE(f.fake.messageBoxes.shown.last().owner, exitWindow);

    box("txtName")->setFocus();
    QTest::keyClicks(box("txtName"), u"  Jo & Ann #1 + Zo"_s);
    box("txtName")->insert(u"\u00eb "_s);
    box("txtFriendName")->setFocus();
    QTest::keyClicks(box("txtFriendName"), u"Ann"_s);
    submit->setFocus();
    submit->click();
    QCOMPARE(f.fake.messageBoxes.shown.size(), 1);
    QCOMPARE(f.fake.browser.opened.size(), 1);
    const QUrlQuery query(f.fake.browser.opened.first());
    QCOMPARE(query.queryItemValue(u"taf1"_s, QUrl::FullyDecoded), u"Jo & Ann #1 + Zo\u00eb"_s);
    QCOMPARE(query.queryItemValue(u"taf2"_s, QUrl::FullyDecoded), u"jo@mail.example"_s);
    QCOMPARE(query.queryItemValue(u"taf3"_s, QUrl::FullyDecoded), u"Your Message\r\n"_s);
    QCOMPARE(query.queryItemValue(u"taf5"_s, QUrl::FullyDecoded), u"ann@mail.example"_s);
    // Nothing is cleared; a second press sends again.
    QCOMPARE(box("txtFriendName")->text(), u"Ann"_s);
    submit->click();
    QCOMPARE(f.fake.browser.opened.size(), 2);

    // A deleted message comes back as the bare placeholder and is refused.
    auto *message = exitWindow->findChild<QPlainTextEdit *>("txtMessage");
    message->setFocus();
    message->clear();
    submit->setFocus();
    submit->click();
    QCOMPARE(f.fake.messageBoxes.shown.last().text, u"Please Enter Your Message"_s);
    exitWindow->close();
}

void TestApplication::spaceRefusedInEmailBoxes()
{
    AppFixture f;
    ExitPromoWindow *exitWindow = f.openExitWindow();
    QVERIFY(exitWindow);
    QVERIFY(QTest::qWaitForWindowActive(exitWindow));
    auto *email = exitWindow->findChild<QLineEdit *>("txtFriendEmail");
    auto *name = exitWindow->findChild<QLineEdit *>("txtName");
    email->setFocus();
    QTest::keyClicks(email, u"a b"_s);
    QCOMPARE(email->text(), u"ab"_s);
    QCOMPARE(f.fake.messageBoxes.shown.size(), 1);
    QCOMPARE(f.fake.messageBoxes.shown.first().text, u"Email Address Cannot Contain Space"_s);
    QCOMPARE(f.fake.messageBoxes.shown.first().owner, exitWindow);
    QCOMPARE(QApplication::focusWidget(), email);
    // Pasted spaces pass, and names take spaces.
    email->insert(u" x"_s);
    QCOMPARE(email->text(), u"ab x"_s);
    name->setFocus();
    QTest::keyClicks(name, u"Jo Ann"_s);
    QCOMPARE(name->text(), u"Jo Ann"_s);
    // A held Space goes on typing: only buttons are kept from its repeats.
    for (int k = 0; k < 2; ++k) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, u" "_s, true);
        QApplication::sendEvent(name, &repeat);
    }
    QCOMPARE(name->text(), u"Jo Ann  "_s);
    QCOMPARE(f.fake.messageBoxes.shown.size(), 1);
    exitWindow->close();
}

QTEST_MAIN(TestApplication)
#include "tst_application.moc"
