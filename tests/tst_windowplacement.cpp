// SPDX-License-Identifier: MIT
#include "fakes/fakeplatform.h"
#include "fakes/modal.h"

#include "app/application.h"
#include "assets/catalogue.h"
#include "platform/windowplacement.h"
#include "settings/reminderdate.h"
#include "settings/settingsstore.h"
#include "widgets/centreddialog.h"

#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

class TestWindowPlacement : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void frameKeptOnTheScreen_data();
    void frameKeptOnTheScreen();
    void windowsPlacedOnTheirScreen_data();
    void windowsPlacedOnTheirScreen();
    void messageBoxOverAnOwnerAtTheEdge();
    void messageBoxesCarryTheGameIcon_data();
    void messageBoxesCarryTheGameIcon();
};

namespace {

QImage iconImage(const QIcon &icon)
{
    constexpr int IconSide = 32;
    return icon.pixmap(IconSide).toImage();
}

// Presses Escape on the next message box, as a player leaves it: OK, or No to a question.
void leaveNextMessageBox(std::function<void(QWidget *)> look)
{
    onNextModal([look](QWidget *box) {
        look(box);
        QTest::keyClick(box, Qt::Key_Escape);
    });
}

} // namespace

void TestWindowPlacement::cleanup()
{
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    // A run that ended asked the application to quit; a loop of our own takes the request
    // before the next modal window's loop does.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    QApplication::setWindowIcon(QIcon());
}

void TestWindowPlacement::frameKeptOnTheScreen_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("over");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("corner");
    const QRect screen(0, 0, 1280, 1024);
    QTest::newRow("fits: centred on the screen")
            << QSize(400, 300) << screen << screen << QPoint(440, 362);
    QTest::newRow("as large as the screen: on it")
            << QSize(1280, 1024) << screen << screen << QPoint(0, 0);
    QTest::newRow("fits over its owner: centred over it")
            << QSize(200, 100) << QRect(100, 100, 600, 400) << screen << QPoint(300, 250);
    QTest::newRow("owner at the bottom right: kept on the screen")
            << QSize(400, 300) << QRect(900, 800, 600, 400) << screen << QPoint(880, 724);
    QTest::newRow("owner off the top left: kept on the screen")
            << QSize(400, 300) << QRect(-300, -200, 500, 300) << screen << QPoint(0, 0);
    // The exit and test windows at twice the density of a 1280 x 1024 screen, in Qt's pixels.
    const QRect halved(0, 0, 640, 512);
    QTest::newRow("wider: its right end, with the close box, on the screen")
            << QSize(742, 326) << halved << halved << QPoint(-102, 93);
    QTest::newRow("taller: its title bar on the screen")
            << QSize(618, 527) << halved << halved << QPoint(11, 0);
    QTest::newRow("wider and taller: the top right corner on the screen")
            << QSize(742, 600) << halved << halved << QPoint(-102, 0);
    QTest::newRow("wider than the screen under its owner: right end on the screen")
            << QSize(742, 100) << QRect(-102, 93, 742, 326) << halved << QPoint(-102, 206);
    // Panels take the free area's edges.
    const QRect belowTopPanel(0, 30, 1280, 994);
    QTest::newRow("fits below a top panel: centred in the free area")
            << QSize(1220, 964) << belowTopPanel << belowTopPanel << QPoint(30, 45);
    QTest::newRow("taller than the free area: the title bar below the panel")
            << QSize(1236, 1053) << belowTopPanel << belowTopPanel << QPoint(22, 30);
    const QRect besideRightPanel(0, 0, 1232, 1024);
    QTest::newRow("wider, beside a right panel: the close box left of it")
            << QSize(1484, 651) << besideRightPanel << besideRightPanel << QPoint(-252, 186);
    const QRect secondScreen(1280, 0, 1024, 768);
    QTest::newRow("on a second screen: centred on it")
            << QSize(400, 300) << secondScreen << secondScreen << QPoint(1592, 234);
}

void TestWindowPlacement::frameKeptOnTheScreen()
{
    QFETCH(QSize, frame);
    QFETCH(QRect, over);
    QFETCH(QRect, available);
    QFETCH(QPoint, corner);
    QCOMPARE(placeFrame(frame, over, available), corner);
}

// The offscreen platform adds a thin frame only as a window shows: what is placed is the client
// area, from the frame's top left corner.
void TestWindowPlacement::windowsPlacedOnTheirScreen_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("fits");
    QTest::newRow("fits") << QSize(300, 200) << true;
    QTest::newRow("wider than the screen") << QSize(3000, 200) << false;
    QTest::newRow("taller than the screen") << QSize(300, 2000) << false;
}

void TestWindowPlacement::windowsPlacedOnTheirScreen()
{
    QFETCH(QSize, size);
    QFETCH(bool, fits);
    CentredDialog dialog;
    dialog.setFixedSize(size);
    const QRect available = dialog.screen()->availableGeometry();
    dialog.show();
    const QRect placed(dialog.frameGeometry().topLeft(), dialog.size());
    dialog.close();
    QCOMPARE(placed.size(), size);
    QCOMPARE(available.contains(placed), fits);
    // The top right corner, where the close box is, always on the screen.
    QVERIFY(available.contains(placed.topRight()));
    if (fits)
        QCOMPARE(placed.center(), available.center());
}

// Placed as the dialog above.
void TestWindowPlacement::messageBoxOverAnOwnerAtTheEdge()
{
    QWidget owner;
    owner.setFixedSize(400, 300);
    const QRect available = owner.screen()->availableGeometry();
    owner.move(available.bottomRight() - QPoint(100, 100));
    owner.show();
    QRect box;
    leaveNextMessageBox([&box](QWidget *shown) {
        box = QRect(shown->frameGeometry().topLeft(), shown->size());
    });
    QtMessageBoxes().show({.text = u"Over the edge"_s, .title = u"Quorvex"_s, .owner = &owner});
    QVERIFY(available.contains(box));
    // Against the screen's edges, as near its owner's middle as they let it be.
    QCOMPARE(box.bottomRight(), available.bottomRight());
}

void TestWindowPlacement::messageBoxesCarryTheGameIcon_data()
{
    QTest::addColumn<bool>("otherCopy");
    QTest::addColumn<QString>("text");
    QTest::newRow("already running") << true << u"Application is already running"_s;
    QTest::newRow("the update question")
            << false << u"There maybe an update to this software available"_s;
}

// Shown before any window of the game exists, so no owner passes its icon on.
void TestWindowPlacement::messageBoxesCarryTheGameIcon()
{
    QFETCH(bool, otherCopy);
    QFETCH(QString, text);
    FakePlatform fake;
    fake.instanceGuard.otherCopy = otherCopy;
    SettingsStore(fake.settings, u"quorvex"_s)
            .writeSetting(ReminderDateEntry, formatReminderDate(fake.clock.date.addDays(-40)));
    QtMessageBoxes boxes;
    Platform withBoxes{boxes,
                       fake.browser,
                       fake.settings,
                       fake.clock,
                       fake.random,
                       fake.sleeper,
                       fake.instanceGuard,
                       fake.files,
                       fake.dataFolder.path()};
    QString shownText;
    QImage shownIcon;
    leaveNextMessageBox([&](QWidget *box) {
        shownText = qobject_cast<QMessageBox *>(box)->text();
        shownIcon = iconImage(box->windowIcon());
    });
    {
        Application application(withBoxes, u"quorvex"_s, TestSite);
        application.startUp();
    }
    QVERIFY2(shownText.startsWith(text), qPrintable(shownText));
    QVERIFY(!shownIcon.isNull());
    QCOMPARE(shownIcon, iconImage(appIcon()));
}

QTEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
