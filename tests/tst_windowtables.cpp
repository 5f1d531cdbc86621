// SPDX-License-Identifier: MIT
// Every window is laid out from its table: each control the table lists is where its row puts
// it, in the container the row names, in the row's colours. The real-window scenarios find the
// controls through the same tables (tests/e2e/window_tables.cpp), so a control placed any
// other way would slip past them.
#include "fakes/fakeplatform.h"

#include "app/application.h"
#include "app/mainwindow.h"
#include "app/mainwindowtable.h"
#include "games/resultwindow.h"
#include "games/resultwindowtable.h"
#include "games/testwindow.h"
#include "games/testwindowtable.h"
#include "outreach/aboutwindow.h"
#include "outreach/aboutwindowtable.h"
#include "outreach/exitpromowindow.h"
#include "outreach/exitpromowindowtable.h"
#include "outreach/webpages.h"
#include "record/recordwindow.h"
#include "record/recordwindowtable.h"
#include "widgets/classicbutton.h"

#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The table's container of a control: "" for the client area of a window with menus, or for
// the dialog itself.
QString containerName(const QWidget *widget, const QWidget *window)
{
    const QWidget *parent = widget->parentWidget();
    if (parent == window || parent->objectName() == u"clientArea")
        return {};
    return parent->objectName();
}

// A button's face is drawn, not kept in its palette: the colour in the middle of its top edge,
// inside the edges and above the caption.
QColor fillOf(QWidget *widget)
{
    if (!qobject_cast<ClassicButton *>(widget))
        return widget->palette().color(QPalette::Window);
    const QImage face = widget->grab().toImage();
    return face.pixelColor(QPoint(widget->width() / 2, 3) * face.devicePixelRatio());
}

// What of the window differs from its table, a line for each fault. The controls in `moving`
// are moved by the window itself after it is laid out: only their size is held.
QStringList differences(QWidget *window, const WindowTable &table, const QStringList &moving = {})
{
    QStringList faults;
    QStringList seen;
    for (const ControlRow &row : table.controls) {
        const QString name = asObjectName(row.name);
        if (seen.contains(name))
            faults << u"%1: listed twice"_s.arg(name);
        seen << name;
        const QList<QWidget *> found = window->findChildren<QWidget *>(name);
        if (found.size() != 1) {
            faults << u"%1: %2 widgets of that name"_s.arg(name).arg(found.size());
            continue;
        }
        QWidget *widget = found.front();
        if (containerName(widget, window) != asObjectName(row.parent))
            faults << u"%1: in %2, not in %3"_s.arg(name, containerName(widget, window),
                                                    asObjectName(row.parent));
        const QRect place = row.rect.toPixels();
        const bool wrongPlace = moving.contains(name) ? widget->size() != place.size()
                : row.fit == Fit::Box                 ? widget->geometry() != place
                                                      : widget->pos() != place.topLeft();
        if (wrongPlace)
            faults << u"%1: at %2, %3, %4 x %5 px"_s.arg(name)
                              .arg(widget->x())
                              .arg(widget->y())
                              .arg(widget->width())
                              .arg(widget->height());
        if (row.fill.isValid() && fillOf(widget) != row.fill)
            faults << u"%1: filled %2, not %3"_s.arg(name, fillOf(widget).name(), row.fill.name());
        const QColor ink = widget->palette().color(QPalette::WindowText);
        if (row.ink.isValid() && !moving.contains(name) && ink != row.ink)
            faults << u"%1: text %2, not %3"_s.arg(name, ink.name(), row.ink.name());
    }
    return faults;
}

struct AppFixture
{
    FakePlatform fake;
    Application app{fake.platform, u"quorvex"_s, TestSite};
    AppFixture() { app.startUp(); }
};

} // namespace

class TestWindowTables : public QObject
{
    Q_OBJECT
private slots:
    void mainWindow();
    void testWindow();
    void resultWindow();
    void aboutWindow();
    void exitWindow();
    void recordWindow();
};

void TestWindowTables::mainWindow()
{
    AppFixture f;
    MainWindow *window = f.app.mainWindow();
    QCOMPARE(window->clientArea()->size(), MainWindowTable.clientArea.toPixels());
    // The score view is built when it first opens.
    window->findChild<QPushButton *>(u"cmdScore"_s)->click();
    // The marquee moves and recolours the welcome line.
    const QStringList faults = differences(window, MainWindowTable, {u"lblWelCome"_s});
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestWindowTables::testWindow()
{
    AppFixture f;
    f.app.openTestWindow(CardTest::RightCard);
    TestWindow *window = f.app.testWindow();
    QCOMPARE(window->clientArea()->size(), TestWindowTable.clientArea.toPixels());
    const QStringList faults = differences(window, TestWindowTable);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestWindowTables::resultWindow()
{
    ResultWindow window;
    QCOMPARE(window.size(), ResultWindowTable.clientArea.toPixels());
    const QStringList faults = differences(&window, ResultWindowTable);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestWindowTables::aboutWindow()
{
    FakePlatform fake;
    WebPages pages{fake.browser, TestSite};
    AboutWindow window(pages);
    QCOMPARE(window.size(), AboutWindowTable.clientArea.toPixels());
    const QStringList faults = differences(&window, AboutWindowTable);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestWindowTables::exitWindow()
{
    AppFixture f;
    f.app.mainWindow()->close();
    QTRY_VERIFY(f.app.exitWindow());
    ExitPromoWindow *window = f.app.exitWindow();
    QCOMPARE(window->clientArea()->size(), ExitPromoWindowTable.clientArea.toPixels());
    const QStringList faults = differences(window, ExitPromoWindowTable);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestWindowTables::recordWindow()
{
    AppFixture f;
    RecordWindow window(f.app.record(), f.fake.messageBoxes, f.fake.files, nullptr);
    QCOMPARE(window.size(), RecordWindowTable.clientArea.toPixels());
    const QStringList faults = differences(&window, RecordWindowTable);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_MAIN(TestWindowTables)
#include "tst_windowtables.moc"
