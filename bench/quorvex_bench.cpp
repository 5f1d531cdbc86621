// SPDX-License-Identifier: MIT
// Quorvex as its program file starts it, with measuring points. One measurement per run:
//   quorvex_bench startup          first paint of the main window, peak memory then
//   quorvex_bench texts            the main window's texts, for bare_window to show
//   quorvex_bench test-start N     N openings of each test: click to test window painted
//   quorvex_bench guess N          N guesses with the real pause: click to result painted
//   quorvex_bench record-open N    N openings of the record window over 100,000 stored guesses
//   quorvex_bench record-write N   N guesses kept over 100,000 stored: the write of each
//   quorvex_bench record-csv N     N saves as CSV of a record of 1,040,000 guesses
//   quorvex_bench idle SECONDS     the idle main window: CPU time, area repainted per tick
//   quorvex_bench ticks N          N welcome-line ticks inside callgrind's collection
// Results are printed as name=value lines, the texts as bare_window reads them.
#include "probe.h"

#include "app/application.h"
#include "app/qtsetup.h"
#include "outreach/webpages.h"
#include "platform/platform.h"
#include "record/guessrecord.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QPaintEvent>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>

#include <valgrind/callgrind.h>

#include <sys/resource.h>

#include <cstdio>
#include <utility>

namespace {

constexpr qint64 ThinkingPauseNs = 1'500'000'000;

double milliseconds(qint64 nanoseconds)
{
    return double(nanoseconds) / 1e6;
}

void waitUntilPainted(QWidget *window)
{
    QEventLoop loop;
    new FirstPaintProbe(window, [&loop] { loop.quit(); });
    loop.exec();
}

void printList(const char *name, const QList<double> &values)
{
    std::printf("%s=", name);
    for (double value : values)
        std::printf("%.3f ", value);
    std::printf("\n");
}

qint64 cpuNanoseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ns = [](const timeval &t) {
        return qint64(t.tv_sec) * 1'000'000'000 + t.tv_usec * 1000;
    };
    return ns(usage.ru_utime) + ns(usage.ru_stime);
}

void measureTestStarts(Application &app, int count)
{
    for (CardTest test : {CardTest::ColorCard, CardTest::RightCard}) {
        QList<double> times;
        for (int k = 0; k < count; ++k) {
            auto *button = app.mainWindow()->findChild<QPushButton *>(
                    test == CardTest::ColorCard ? "cmdPickCards" : "cmdRightCard");
            QEventLoop loop;
            qint64 painted = 0;
            const qint64 clicked = wallClockNanoseconds();
            button->click();
            new FirstPaintProbe(app.testWindow(), [&] {
                painted = wallClockNanoseconds();
                loop.quit();
            });
            loop.exec();
            times.append(milliseconds(painted - clicked));
            app.back();
            waitUntilPainted(app.mainWindow());
        }
        printList(test == CardTest::ColorCard ? "test_start_colour_ms" : "test_start_cards_ms",
                  times);
    }
}

// Closes a modal window of this name as soon as it has been painted, noting when: "TRY
// AGAIN" on the result window, Close on the record window. (It watches the paint itself: an
// application event filter installed from inside another one is met again and again.)
class DialogWatcher : public QObject
{
    Q_OBJECT
public:
    explicit DialogWatcher(const char *name) : m_name(name) { qApp->installEventFilter(this); }
    qint64 painted = 0;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == m_name)
            m_dialog = static_cast<QDialog *>(watched);
        if (event->type() == QEvent::Paint && m_dialog && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == m_dialog) {
            QDialog *dialog = std::exchange(m_dialog, nullptr);
            // The paint pass and its flush finish before the event loop takes the next timer.
            QTimer::singleShot(0, dialog, [this, dialog] {
                painted = wallClockNanoseconds();
                dialog->accept();
            });
        }
        return false;
    }

private:
    QLatin1StringView m_name;
    QDialog *m_dialog = nullptr;
};

void measureGuesses(Application &app, int count)
{
    app.mainWindow()->findChild<QPushButton *>("cmdPickCards")->click();
    waitUntilPainted(app.testWindow());
    DialogWatcher watcher("frmResult");
    QList<double> overheads;
    for (int k = 0; k < count; ++k) {
        const qint64 clicked = wallClockNanoseconds();
        app.testWindow()->findChild<QPushButton *>("cmdBlackCard")->click();
        overheads.append(milliseconds(watcher.painted - clicked - ThinkingPauseNs));
    }
    printList("guess_overhead_ms", overheads);
}

constexpr int StoredGuesses = 100'000;

// The record as a player of many runs has it: this many guesses of each test, in one
// transaction beside the program's own connection.
void fillRecord(GuessRecord &record, int guesses)
{
    record.tally(CardTest::ColorCard); // opens it, making the file where there is none
    {
        QSqlDatabase database =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        database.setDatabaseName(record.fileName());
        database.open();
        database.transaction();
        QSqlQuery insert(database);
        insert.prepare(QStringLiteral("INSERT INTO guesses (time, test, right, run, seq)"
                                      " VALUES (?, ?, ?, 'bench', ?)"));
        for (int k = 0; k < guesses; ++k) {
            insert.addBindValue(QStringLiteral("2026-01-01T00:00:00.000Z"));
            insert.addBindValue(k % 2 ? QStringLiteral("card") : QStringLiteral("color"));
            insert.addBindValue(k % 3 == 0 ? 1 : 0);
            insert.addBindValue(k / 2 + 1);
            insert.exec();
        }
        database.commit();
        database.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
}

// File > Your Record... to the record window painted, over a record of 100,000 guesses.
void measureRecordOpenings(Application &app, int count)
{
    fillRecord(app.record(), StoredGuesses);
    DialogWatcher watcher("frmRecord");
    QList<double> openings;
    for (int k = 0; k < count; ++k) {
        const qint64 asked = wallClockNanoseconds();
        app.mainWindow()->findChild<QAction *>("mnuRecord")->trigger();
        openings.append(milliseconds(watcher.painted - asked));
    }
    std::printf("stored_guesses=%d\n", StoredGuesses);
    printList("record_open_ms", openings);
}

// What keeping one guess adds to the guess: the record's write, each time, on a long record.
void measureRecordWrites(Application &app, int count)
{
    fillRecord(app.record(), StoredGuesses);
    QList<double> writes;
    for (int k = 0; k < count; ++k) {
        const qint64 started = wallClockNanoseconds();
        app.record().keep(CardTest::ColorCard, k % 2 == 0);
        writes.append(milliseconds(wallClockNanoseconds() - started));
    }
    printList("record_write_ms", writes);
}

// Save As CSV over the longest record a player was seen to keep.
void measureCsvSaves(Application &app, int count)
{
    constexpr int LongRecord = 1'040'000;
    fillRecord(app.record(), LongRecord);
    const QString fileName = QDir::temp().filePath(QStringLiteral("quorvex-bench.csv"));
    QList<double> saves;
    for (int k = 0; k < count; ++k) {
        const qint64 started = wallClockNanoseconds();
        app.record().saveCsv(fileName);
        saves.append(milliseconds(wallClockNanoseconds() - started));
    }
    QFile::remove(fileName);
    printList("record_csv_ms", saves);
}

// Sums what each welcome-line tick has repainted of the main window.
class RepaintMeter : public QObject
{
    Q_OBJECT
public:
    explicit RepaintMeter(QWidget *window) : m_window(window) { qApp->installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->window() == m_window) {
                const QRect rect = static_cast<QPaintEvent *>(event)->rect();
                m_tick += QRect(widget->mapTo(m_window, rect.topLeft()), rect.size());
            }
        }
        return false;
    }
    void endTick()
    {
        qint64 area = 0;
        for (const QRect &rect : m_tick)
            area += qint64(rect.width()) * rect.height();
        areas.append(double(area));
        bounds |= m_tick.boundingRect();
        m_tick = QRegion();
    }
    QList<double> areas;
    QRect bounds;

private:
    QWidget *m_window;
    QRegion m_tick;
};

void measureIdle(Application &app, int seconds)
{
    QWidget *window = app.mainWindow();
    auto *timer = window->findChild<QTimer *>();
    RepaintMeter meter(window);
    // Each tick's repaint lands before the next tick.
    QObject::connect(timer, &QTimer::timeout, &meter, [&meter] { meter.endTick(); });
    QEventLoop loop;
    const qint64 cpuBefore = cpuNanoseconds();
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    const double cpu = double(cpuNanoseconds() - cpuBefore) / (double(seconds) * 1e9);
    std::printf("idle_cpu_percent=%.3f\n", cpu * 100);
    meter.areas.removeFirst(); // the tick that was running when measuring began
    printList("repainted_px_per_tick", meter.areas);
    std::printf("repainted_bounds=%dx%d+%d+%d\n", meter.bounds.width(), meter.bounds.height(),
                meter.bounds.x(), meter.bounds.y());
}

void runTicksUnderCallgrind(Application &app, int count)
{
    auto *timer = app.mainWindow()->findChild<QTimer *>();
    QEventLoop loop;
    int ticks = -1;
    // From one tick to the (count+1)th: count whole ticks with their repaints.
    QObject::connect(timer, &QTimer::timeout, &loop, [&] {
        if (++ticks == 0)
            CALLGRIND_START_INSTRUMENTATION;
        else if (ticks == count) {
            CALLGRIND_STOP_INSTRUMENTATION;
            loop.quit();
        }
    });
    loop.exec();
    std::printf("ticks=%d\n", count);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication qapp(argc, argv);
    configureQtApplication();
    loadTranslations();
    const QStringList arguments = QApplication::arguments();
    const QString mode = arguments.value(1);
    const int amount = arguments.value(2, QStringLiteral("10")).toInt();

    const QString applicationName = QStringLiteral("quorvex");
    DesktopPlatform desktop(applicationName);
    Application app(desktop.platform, applicationName, siteBaseAddress());
    if (!app.startUp())
        return 1;
    qint64 painted = 0;
    qint64 peak = 0;
    {
        QEventLoop loop;
        new FirstPaintProbe(app.mainWindow(), [&] {
            painted = wallClockNanoseconds();
            peak = peakResidentKilobytes();
            loop.quit();
        });
        loop.exec();
    }
    if (mode == u"startup")
        std::printf("painted_ns=%lld peak_rss_kb=%lld\n", painted, peak);
    else if (mode == u"texts")
        std::printf("%s", qUtf8Printable(describeShownTexts(*app.mainWindow())));
    else if (mode == u"test-start")
        measureTestStarts(app, amount);
    else if (mode == u"guess")
        measureGuesses(app, amount);
    else if (mode == u"record-open")
        measureRecordOpenings(app, amount);
    else if (mode == u"record-write")
        measureRecordWrites(app, amount);
    else if (mode == u"record-csv")
        measureCsvSaves(app, amount);
    else if (mode == u"idle")
        measureIdle(app, amount);
    else if (mode == u"ticks")
        runTicksUnderCallgrind(app, amount);
    else {
        std::fprintf(stderr, "unknown mode\n");
        return 2;
    }
    std::fflush(stdout);
    // Straight out: the exit window and the end of the run are not measured.
    std::_Exit(0);
}

#include "quorvex_bench.moc"
