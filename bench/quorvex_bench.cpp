// SPDX-License-Identifier: MIT
// Quorvex as its program file starts it, with measuring points. One measurement per run:
//   quorvex_bench startup          first paint of the main window, peak memory then
//   quorvex_bench test-start N     N openings of each test: click to test window painted
//   quorvex_bench guess N          N guesses with the real pause: click to result painted
//   quorvex_bench idle SECONDS     the idle main window: CPU time, area repainted per tick
//   quorvex_bench ticks N          N welcome-line ticks inside callgrind's collection
// Results are printed as name=value lines.
#include "probe.h"

#include "app/application.h"
#include "app/qtsetup.h"
#include "outreach/webpages.h"
#include "platform/platform.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QPaintEvent>
#include <QPushButton>
#include <QTimer>

#include <valgrind/callgrind.h>

#include <sys/resource.h>

#include <cstdio>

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
    for (TestSlot test : {TestSlot::ColorCard, TestSlot::RightCard}) {
        QList<double> times;
        for (int k = 0; k < count; ++k) {
            auto *button = app.mainWindow()->findChild<QPushButton *>(
                    test == TestSlot::ColorCard ? "cmdPickCards" : "cmdRightCard");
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
        printList(test == TestSlot::ColorCard ? "test_start_colour_ms" : "test_start_cards_ms",
                  times);
    }
}

// Presses "TRY AGAIN" as soon as the result window has been painted, noting when.
class ResultWatcher : public QObject
{
    Q_OBJECT
public:
    ResultWatcher() { qApp->installEventFilter(this); }
    qint64 painted = 0;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("frmResult")) {
            auto *result = static_cast<QDialog *>(watched);
            new FirstPaintProbe(result, [this, result] {
                painted = wallClockNanoseconds();
                result->accept();
            });
        }
        return false;
    }
};

void measureGuesses(Application &app, int count)
{
    app.mainWindow()->findChild<QPushButton *>("cmdPickCards")->click();
    waitUntilPainted(app.testWindow());
    ResultWatcher watcher;
    QList<double> overheads;
    for (int k = 0; k < count; ++k) {
        const qint64 clicked = wallClockNanoseconds();
        app.testWindow()->findChild<QPushButton *>("cmdBlackCard")->click();
        overheads.append(milliseconds(watcher.painted - clicked - ThinkingPauseNs));
    }
    printList("guess_overhead_ms", overheads);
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
    else if (mode == u"test-start")
        measureTestStarts(app, amount);
    else if (mode == u"guess")
        measureGuesses(app, amount);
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
