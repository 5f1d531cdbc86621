// SPDX-License-Identifier: MIT
// A long session in one process: many guesses, many trips between the main and the test
// window. Nothing may pile up: no window left behind, next to no memory.
#include "fakes/fakeplatform.h"

#include "app/application.h"

#include <QDialog>
#include <QFile>
#include <QPixmapCache>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#ifdef Q_OS_WIN
#    include <windows.h>
// After windows.h, which it needs.
#    include <psapi.h>
#else
#    include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool MemoryIsSanitized = true;
#elif defined(__has_feature)
constexpr bool MemoryIsSanitized = __has_feature(address_sanitizer);
#else
constexpr bool MemoryIsSanitized = false;
#endif
constexpr qint64 AllowedGrowth = 1024 * 1024;
// Resident memory is weighed only without the sanitizers, whose own bookkeeping grows with every
// allocation: it takes thousands of repetitions to show a small leak there. Under them, where
// each repetition costs several times as much, a tenth of the session walks the same paths, and
// their leak check reports what any single repetition leaves behind.
constexpr int SessionShare = MemoryIsSanitized ? 10 : 1;
constexpr int WarmUpGuesses = 500;
constexpr int Guesses = 10000 / SessionShare;
constexpr int WarmUpRoundTrips = 50;
constexpr int RoundTrips = 1000 / SessionShare;

// The process's memory in RAM: Windows calls it the working set.
qint64 residentBytes()
{
#ifdef Q_OS_WIN
    PROCESS_MEMORY_COUNTERS counters{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return 0;
    return qint64(counters.WorkingSetSize);
#else
    QFile statm(u"/proc/self/statm"_s);
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLongLong() * sysconf(_SC_PAGESIZE);
#endif
}

// Presses "TRY AGAIN" on every result window as soon as it is shown.
class ResultCloser : public QObject
{
    Q_OBJECT
public:
    ResultCloser() { qApp->installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == "frmResult"_L1)
            QMetaObject::invokeMethod(watched, "accept", Qt::QueuedConnection);
        return false;
    }
};

// The offscreen platform says this for every window it shows: thousands of times here.
QtMessageHandler testlibHandler = nullptr;
void dropSizeHintNotices(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.contains("propagateSizeHints"_L1))
        testlibHandler(type, context, message);
}

int topLevelWindowCount()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return int(QApplication::topLevelWidgets().size());
}

struct SessionFixture
{
    FakePlatform fake;
    Application app{fake.platform, u"quorvex"_s, TestSite};
    ResultCloser closer;
    SessionFixture()
    {
        // Qt's pixmap cache fills up to its limit over a long session: Fusion keys its button
        // pictures by each widget's palette, so every new window adds entries. Without the
        // cache, what remains is the program's own.
        QPixmapCache::setCacheLimit(0);
        app.startUp();
    }
    ~SessionFixture() { app.endProgram(); }

    void guesses(int count)
    {
        for (int k = 0; k < count; ++k) {
            app.testWindow()->findChild<QPushButton *>(u"cmdBlackCard"_s)->click();
            fake.sleeper.pauses.clear();
        }
    }
    void roundTrips(int count)
    {
        for (int k = 0; k < count; ++k) {
            app.openTestWindow(k % 2 ? CardTest::RightCard : CardTest::ColorCard);
            app.back();
            // As the event loop would between two clicks: closed windows go now.
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
};

void verifyGrowth(qint64 before, qint64 after)
{
    qInfo("resident memory: %lld kB before, %lld kB after", before / 1024, after / 1024);
    if (!MemoryIsSanitized)
        QVERIFY2(after - before < AllowedGrowth, "resident memory grew by 1 MB or more");
}

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testlibHandler = qInstallMessageHandler(dropSizeHintNotices); }
    void manyGuesses();
    void manyRoundTrips();
};

void TestSoak::manyGuesses()
{
    SessionFixture f;
    f.app.openTestWindow(CardTest::ColorCard);
    // Warm-up: caches, the first result window, the picture decoders.
    f.guesses(WarmUpGuesses);
    const int windows = topLevelWindowCount();
    const qint64 before = residentBytes();
    f.guesses(Guesses);
    QCOMPARE(f.app.scoreBoard().score(CardTest::ColorCard).attempts, WarmUpGuesses + Guesses);
    QCOMPARE(topLevelWindowCount(), windows);
    verifyGrowth(before, residentBytes());
}

void TestSoak::manyRoundTrips()
{
    SessionFixture f;
    f.roundTrips(WarmUpRoundTrips);
    const int windows = topLevelWindowCount();
    const qint64 before = residentBytes();
    f.roundTrips(RoundTrips);
    QCOMPARE(topLevelWindowCount(), windows);
    QVERIFY(f.app.mainWindow()->isVisible());
    verifyGrowth(before, residentBytes());
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
