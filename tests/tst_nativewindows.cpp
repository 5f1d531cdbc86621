// SPDX-License-Identifier: MIT
// The game's windows as Windows itself holds them, asked of Windows: the frame it draws around
// each, where the frame lands, which window stays above the others, and the faces the texts are
// drawn in. Runs on Qt's windows platform, set up as the program sets it up.
#include "fakes/windowfixture.h"

#include "app/mainwindow.h"
#include "app/qtsetup.h"
#include "games/testwindow.h"
#include "outreach/exitpromowindow.h"
#include "outreach/updatereminder.h"
#include "platform/nativeframe.h"
#include "settings/settingsstore.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <windows.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Windows
{
    FakePlatform fake;
    ScoreBoard scores;
    FakeGuessLog log;
    WebPages pages{fake.browser, TestSite};
    SettingsStore store{fake.settings, u"quorvex"_s};
    UpdateReminder reminder{store, fake.clock, fake.messageBoxes, pages};

    std::unique_ptr<ClassicWindow> create(const QString &name)
    {
        std::unique_ptr<ClassicWindow> window;
        if (name == u"frmMain") {
            window = std::make_unique<MainWindow>(
                    MainWindowServices{scores, fake.random, reminder, pages});
        } else if (name == u"frmDisplay") {
            auto test = std::make_unique<TestWindow>(
                    TestWindowServices{scores, fake.random, fake.sleeper, pages, log});
            test->prepareTest(CardTest::RightCard);
            window = std::move(test);
        } else {
            window = std::make_unique<ExitPromoWindow>(
                    ExitPromoServices{fake.random, fake.messageBoxes, pages, QIcon()});
        }
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        return window;
    }
};

HWND handleOf(QWidget *window)
{
    return reinterpret_cast<HWND>(window->winId());
}

QRect rectOf(const RECT &rect)
{
    return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
}

// The window's outline, frame and all, in the screen's pixels.
QRect frameOf(HWND window)
{
    RECT rect;
    GetWindowRect(window, &rect);
    return rectOf(rect);
}

// The free area of the screen a window is on, without the task bar.
QRect workAreaOf(HWND window)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return rectOf(monitor.rcWork);
}

bool isTopmost(HWND window)
{
    return GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST;
}

} // namespace

class TestNativeWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void shippedFacesAdded();
    void frameMeasuredAndCentred_data();
    void frameMeasuredAndCentred();
    void exitWindowTopmostWithoutMovingOrActivating();
    void condensedFaceKeepsTheHintWhole();
};

void TestNativeWindows::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), u"windows"_s);
    configureQtApplication();
}

// Windows has Verdana, but no DejaVu: the program brings the faces that stand in for it.
void TestNativeWindows::shippedFacesAdded()
{
    QStringList added;
    for (int face = 0; face < 4; ++face)
        added += QFontDatabase::applicationFontFamilies(face);
    added.sort();
    QCOMPARE(added,
             QStringList({u"DejaVu Sans"_s, u"DejaVu Sans"_s, u"DejaVu Sans Condensed"_s,
                          u"DejaVu Sans Condensed"_s}));
}

void TestNativeWindows::frameMeasuredAndCentred_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("main window") << u"frmMain"_s;
    QTest::newRow("test window") << u"frmDisplay"_s;
    QTest::newRow("exit window") << u"frmExitPromo"_s;
}

// Windows' own title bar, measured before the window shows: the window lands centred on the
// screen's free area, frame and all, at once, and its frame is the one measured.
// Windows 10 and later draw part of the side and bottom borders invisible, and Qt gives the
// visible part; Wine, which draws borders Windows 95's way, makes that part come out at -1 px.
// So the sides are not checked here, and the frame that lands is checked as Qt places it.
void TestNativeWindows::frameMeasuredAndCentred()
{
    QFETCH(QString, name);
    Windows services;
    const auto window = services.create(name);
    window->adjustSize();
    const QMargins frame = nativeFrameMargins(window.get());
    QVERIFY2(frame.top() > 0, "the title bar is measured");
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(window->frameGeometry(), window->geometry().marginsAdded(frame));
    const QRect available = window->screen()->availableGeometry();
    const QPoint offCentre = window->frameGeometry().center() - available.center();
    QVERIFY2(std::abs(offCentre.x()) <= 1 && std::abs(offCentre.y()) <= 1,
             qPrintable(u"%1, %2 off the centre"_s.arg(offCentre.x()).arg(offCentre.y())));
    // Windows' own outline of it holds the client area where Qt put it, on the screen Windows
    // gives the free area of.
    const HWND handle = handleOf(window.get());
    POINT client{0, 0};
    ClientToScreen(handle, &client);
    QCOMPARE(QPoint(client.x, client.y), window->geometry().topLeft());
    QVERIFY(workAreaOf(handle).contains(frameOf(handle)));
}

// Topmost from the moment Windows makes it, which neither moves it nor takes the keyboard from
// the window the player is in; shown, it has the keyboard, for Enter to press its Exit.
void TestNativeWindows::exitWindowTopmostWithoutMovingOrActivating()
{
    Windows services;
    QWidget other;
    other.setWindowTitle(u"another program's window"_s);
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    const auto window = services.create(u"frmExitPromo"_s);
    window->move(40, 30);
    const HWND handle = handleOf(window.get());
    QVERIFY(isTopmost(handle));
    QVERIFY(!IsWindowVisible(handle));
    QCOMPARE(GetForegroundWindow(), handleOf(&other));
    QCOMPARE(window->pos(), QPoint(40, 30));
    POINT client{0, 0};
    ClientToScreen(handle, &client);
    QCOMPARE(QPoint(client.x, client.y), window->geometry().topLeft());

    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QVERIFY(isTopmost(handle));
    QVERIFY(!isTopmost(handleOf(&other)));
    QCOMPARE(GetForegroundWindow(), handle);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"cmdClose"_s);
}

// Where Verdana is missing (Wine has none), the eight-card test's hint takes DejaVu Sans
// Condensed, as on Linux, and stays on its one line.
void TestNativeWindows::condensedFaceKeepsTheHintWhole()
{
    if (QFontDatabase::hasFamily(u"Verdana"_s))
        QSKIP("Verdana is installed: the hint fits in it");
    Windows services;
    const auto window = services.create(u"frmDisplay"_s);
    const auto *hint = window->findChild<QLabel *>(u"Label3"_s);
    QCOMPARE(QFontInfo(hint->font()).family(), u"DejaVu Sans Condensed"_s);
    QVERIFY(QFontInfo(hint->font()).bold());
    QVERIFY(QFontMetrics(hint->font()).horizontalAdvance(hint->text()) <= hint->width());
}

QTEST_MAIN(TestNativeWindows)
#include "tst_nativewindows.moc"
