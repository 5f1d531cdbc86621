// SPDX-License-Identifier: MIT
#include "fakes/fakeplatform.h"
#include "fakes/modal.h"
#include "guesspatterns.h"

#include "record/guessrecord.h"
#include "record/luckchart.h"
#include "record/luckevidence.h"
#include "record/luckplot.h"
#include "record/recordwindow.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct RecordFixture
{
    QTemporaryDir folder;
    FixedClock clock;
    QList<RecordTrouble> reported;

    TroubleReport report()
    {
        return [this](const RecordTrouble &trouble) { reported.append(trouble); };
    }
    std::unique_ptr<GuessRecord> open()
    {
        return std::make_unique<GuessRecord>(folder.path(), clock, report());
    }
    QString file() const { return folder.filePath(u"record.sqlite"_s); }
};

// For a record in a fresh folder, where nothing can go wrong.
void failOnTrouble(const RecordTrouble &trouble)
{
    QTest::qFail(qPrintable(trouble.text), __FILE__, __LINE__);
}

// Runs statements on a database file through a connection of the test's own.
QVariant query(const QString &file, const QStringList &statements)
{
    QVariant last;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"test-side"_s);
        database.setDatabaseName(file);
        if (database.open()) {
            for (const QString &statement : statements) {
                QSqlQuery q(database);
                if (q.exec(statement) && q.next())
                    last = q.value(0);
            }
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(u"test-side"_s);
    return last;
}

QByteArray digest(const QString &file)
{
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

} // namespace

class TestRecord : public QObject
{
    Q_OBJECT
private slots:
    void keptAcrossRuns();
    void openedOnlyWhenNeeded();
    void pathThinsToItsStretches();
    void savesAndClears();
    void killedWriterLeavesItWhole();
    void unreadableFileIsMovedAside_data();
    void unreadableFileIsMovedAside();
    void unwritableFolderLeavesTheGame();
    void newerSchemaIsOnlyRead();
    void chartPlotsEachOnItsOwnScale();
    void chartMarksTheCrossing();
    void chartMarksTheStrongestEvidence();
    void chartDrawsRightAnswersUp();
    void recordWindowShowsTheFigures();
    void recordWindowTellsACrossing();
    void recordWindowSaysWhatCannotBeDone_data();
    void recordWindowSaysWhatCannotBeDone();
    void clearingDefaultsToNo();
    void savedNameGetsTheCsvExtension();
};

void TestRecord::keptAcrossRuns()
{
    RecordFixture f;
    {
        auto record = f.open();
        for (bool right : {true, false, true})
            record->keep(CardTest::ColorCard, right);
        record->keep(CardTest::RightCard, true);
    }
    f.clock.date = f.clock.date.addDays(1);
    auto record = f.open();
    record->keep(CardTest::RightCard, false);
    QCOMPARE(record->tally(CardTest::ColorCard).tries, 3);
    QCOMPARE(record->tally(CardTest::ColorCard).right, 2);
    QCOMPARE(record->tally(CardTest::RightCard).tries, 2);
    QCOMPARE(record->tally(CardTest::RightCard).right, 1);
    QCOMPARE(record->state(), GuessRecord::State::Kept);
    QVERIFY(f.reported.isEmpty());
    // Each guess carries its time and its run's start.
    QCOMPARE(query(f.file(), {u"SELECT COUNT(DISTINCT run) FROM guesses"_s}).toInt(), 2);
    QCOMPARE(query(f.file(), {u"SELECT MAX(time) FROM guesses"_s}).toString(),
             u"2026-12-14T12:00:00.000Z"_s);
}

void TestRecord::openedOnlyWhenNeeded()
{
    RecordFixture f;
    auto record = f.open();
    QCOMPARE(record->state(), GuessRecord::State::Unopened);
    QVERIFY(QDir(f.folder.path()).isEmpty());
    QCOMPARE(record->tally(CardTest::ColorCard).tries, 0);
    QCOMPARE(record->state(), GuessRecord::State::Kept);
    QVERIFY(QFile::exists(f.file()));
}

void TestRecord::pathThinsToItsStretches()
{
    RecordFixture f;
    auto record = f.open();
    // Ten colour guesses: right, right, wrong, then alternating.
    const QList<bool> guesses{true, true, false, true, false, true, false, true, false, true};
    for (bool right : guesses)
        record->keep(CardTest::ColorCard, right);
    QCOMPARE(record->guesses(CardTest::ColorCard), guesses);
    // Four stretches of 10 guesses: guesses 1-3, 4-5, 6-8, 9-10.
    const QList<Tally> four = thinnedPath(record->guesses(CardTest::ColorCard), 4);
    QCOMPARE(four.size(), 4);
    const QList<std::pair<qint64, qint64>> expected{{3, 2}, {5, 3}, {8, 5}, {10, 6}};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(four[i].tries, expected[i].first);
        QCOMPARE(four[i].right, expected[i].second);
    }
    // More room than guesses: every guess is a point.
    const QList<Tally> all = thinnedPath(guesses, 500);
    QCOMPARE(all.size(), 10);
    QCOMPARE(all.first().right, 1);
    QCOMPARE(all.last().right, 6);
    QVERIFY(thinnedPath(record->guesses(CardTest::RightCard), 500).isEmpty());
}

void TestRecord::savesAndClears()
{
    RecordFixture f;
    auto record = f.open();
    // Each guess at its own time, after the run's start.
    f.clock.time = QTime(12, 0, 5, 250);
    record->keep(CardTest::ColorCard, true);
    f.clock.time = QTime(12, 1, 0);
    record->keep(CardTest::RightCard, false);
    const QString csv = f.folder.filePath(u"mine.csv"_s);
    QCOMPARE(record->saveCsv(csv), QString());
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray lines = "time,test,right,run started\n"
                       "2026-12-13T12:00:05.250Z,Pick The Right Color Card,yes,"
                       "2026-12-13T12:00:00.000Z\n"
                       "2026-12-13T12:01:00.000Z,Pick The Right Card,no,2026-12-13T12:00:00.000Z\n";
#ifdef Q_OS_WIN
    // A text file as Windows writes them, each line ended by CR LF.
    lines.replace("\n", "\r\n");
#endif
    QCOMPARE(file.readAll(), lines);
    // Why not, in the system's words (which follow its language).
    QVERIFY(!record->saveCsv(f.folder.filePath(u"no/such/folder/mine.csv"_s)).isEmpty());
    QVERIFY(record->clear());
    QCOMPARE(record->tally(CardTest::ColorCard).tries, 0);
    record->keep(CardTest::ColorCard, true);
    QCOMPARE(record->tally(CardTest::ColorCard).tries, 1);
}

void TestRecord::killedWriterLeavesItWhole()
{
    RecordFixture f;
    QRandomGenerator random(20261213);
    qint64 keptBefore = 0;
    for (int round = 0; round < 25; ++round) {
        QProcess writer;
        writer.start(QStringLiteral(QUORVEX_RECORD_WRITER), {f.folder.path()});
        // Killed while it writes: after its first guess, at a random moment.
        QVERIFY(writer.waitForReadyRead());
        QTest::qWait(int(random.bounded(30)));
        writer.kill();
        QVERIFY(writer.waitForFinished());
        const QList<QByteArray> lines = writer.readAllStandardOutput().trimmed().split('\n');
        const qint64 acknowledged = lines.last().toLongLong();
        QVERIFY(acknowledged > 0);
        QCOMPARE(query(f.file(), {u"PRAGMA integrity_check"_s}).toString(), u"ok"_s);
        // Every guess the writer saw committed is there, and at most the one in flight more.
        const qint64 kept = query(f.file(), {u"SELECT COUNT(*) FROM guesses"_s}).toLongLong();
        const qint64 added = kept - keptBefore;
        QVERIFY2(added >= acknowledged && added <= acknowledged + 1,
                 qPrintable(u"%1 kept, %2 acknowledged"_s.arg(added).arg(acknowledged)));
        keptBefore = kept;
    }
}

void TestRecord::unreadableFileIsMovedAside_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("not a database") << u"garbage"_s;
    QTest::newRow("another program's database") << u"foreign"_s;
    QTest::newRow("a record with damaged pages") << u"pages"_s;
    // Not a database by the next guess, which reads the file again once another program's
    // connection has put the log into it.
    QTest::newRow("a record written over during the run") << u"written over"_s;
}

void TestRecord::unreadableFileIsMovedAside()
{
    QFETCH(QString, damage);
    RecordFixture f;
    // Opened at its first guess.
    auto record = f.open();
    if (damage == u"foreign") {
        query(f.file(),
              {u"CREATE TABLE notes (text TEXT)"_s, u"INSERT INTO notes VALUES ('keep me')"_s});
    } else if (damage == u"pages") {
        {
            auto writer = f.open();
            for (int guess = 0; guess < 500; ++guess)
                writer->keep(CardTest::ColorCard, guess % 2 == 0);
        }
        // The table's and the index's first pages, behind a whole header.
        QFile file(f.file());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(4096));
        file.write(QByteArray(8192, '\xff'));
    } else {
        if (damage == u"written over") {
            record->keep(CardTest::ColorCard, false);
            query(f.file(), {u"PRAGMA wal_checkpoint(TRUNCATE)"_s});
        }
        QFile file(f.file());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("this is no record\n").repeated(300));
    }
    const QByteArray before = digest(f.file());
    record->keep(CardTest::ColorCard, true);
    record->keep(CardTest::ColorCard, true);
    QCOMPARE(record->tally(CardTest::ColorCard).tries, 2);
    QCOMPARE(record->state(), GuessRecord::State::Kept);
    // Told once the verdict has been read.
    QVERIFY(f.reported.isEmpty());
    record->reportTrouble();
    QCOMPARE(f.reported.size(), 1);
    const QString aside = f.folder.filePath(u"record-unreadable-20261213-120000.sqlite"_s);
    QVERIFY(f.reported.first().text.contains(QDir::toNativeSeparators(aside)));
    QCOMPARE(digest(aside), before);
}

void TestRecord::unwritableFolderLeavesTheGame()
{
    RecordFixture f;
    // A file where the folder should be: nothing can be made below it, even by root.
    QFile blocker(f.folder.filePath(u"blocked"_s));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    GuessRecord record(f.folder.filePath(u"blocked/Quorvex"_s), f.clock, f.report());
    for (int guess = 0; guess < 3; ++guess)
        record.keep(CardTest::RightCard, true);
    QCOMPARE(record.state(), GuessRecord::State::NotKept);
    QCOMPARE(record.tally(CardTest::RightCard).tries, 0);
    record.reportTrouble();
    QCOMPARE(f.reported.size(), 1);
    QCOMPARE(f.reported.first().isError, true);
    QVERIFY(f.reported.first().text.contains(u"cannot be kept"_s));
}

void TestRecord::newerSchemaIsOnlyRead()
{
    RecordFixture f;
    {
        auto record = f.open();
        record->keep(CardTest::ColorCard, true);
    }
    query(f.file(), {u"PRAGMA user_version = 2"_s, u"PRAGMA wal_checkpoint(TRUNCATE)"_s});
    const QByteArray before = digest(f.file());
    auto record = f.open();
    record->keep(CardTest::ColorCard, false);
    record->keep(CardTest::ColorCard, false);
    QCOMPARE(record->state(), GuessRecord::State::ReadOnly);
    QCOMPARE(record->tally(CardTest::ColorCard).tries, 1);
    QVERIFY(!record->clear());
    record->reportTrouble();
    QCOMPARE(f.reported.size(), 1);
    QVERIFY(f.reported.first().text.contains(u"newer version"_s));
    record.reset();
    QCOMPARE(digest(f.file()), before);
}

// The plot of a record of `guesses`, one point a guess up to `stretches`.
LuckPlot plotOf(const QList<bool> &guesses, double chancePerTry, int stretches = 500)
{
    const LuckEvidence evidence(chancePerTry);
    return plotCourse(thinnedPath(guesses, stretches), followRecord(guesses, evidence), evidence);
}

// A few guesses beside many: each test on a scale of its own, every tick figure the value at its
// height or place, grouped as the sentences group numbers; no line along the frame.
void TestRecord::chartPlotsEachOnItsOwnScale()
{
    const LuckPlot empty = plotOf({}, 0.5);
    QVERIFY(empty.ticksUp.isEmpty() && empty.ticksAcross.isEmpty() && empty.courseLine.isEmpty());

    // 11 colour guesses, 8 right: 2.5 above chance; the tenth is the first guess that could
    // reach a luck line, where each starts.
    const LuckPlot few = plotOf(QList<bool>(8, true) + QList<bool>(3, false), 0.5);
    QCOMPARE(few.ticksAcross, (QList<double>{0, 5, 10}));
    QCOMPARE(few.ticksUp.first(), -few.top());
    QVERIFY(few.ticksUp.contains(0));
    QCOMPARE(few.upperLuckLine.size(), 2);
    QCOMPARE(few.upperLuckLine.first().x(), 10);
    QVERIFY(few.lowerLuckLine.last().y() < 0 && few.upperLuckLine.last().y() > 0);
    double highest = 0;
    for (const QPolygonF &line : {few.courseLine, few.lowerLuckLine, few.upperLuckLine}) {
        for (const QPointF &point : line)
            highest = std::max(highest, std::abs(point.y()));
    }
    const double step = few.ticksUp[1] - few.ticksUp[0];
    QVERIFY2(highest < 0.95 * few.top() && few.top() - highest < 1.1 * step,
             qPrintable(u"%1 of %2, steps of %3"_s.arg(highest).arg(few.top()).arg(step)));

    // At the top tick itself, the course still keeps off the frame.
    const LuckPlot atTick = plotOf(QList<bool>(60, true) + QList<bool>(60, false), 0.5);
    QVERIFY2(atTick.top() > 30 / 0.95, qPrintable(QString::number(atTick.top())));

    RecordVerdict longRecord;
    longRecord.tally = {1000000, 125000};
    const LuckPlot many =
            plotCourse({{500000, 62000}, {1000000, 125000}}, longRecord, LuckEvidence(0.125));
    QCOMPARE(many.ticksAcross.last(), 1000000.0);
    QCOMPARE(figureAcross(many.ticksAcross.last()), u"1,000,000"_s);
    QCOMPARE(figureUp(-1000), u"\u22121,000"_s);
    QCOMPARE(figureUp(1000), u"+1,000"_s);
    QCOMPARE(figureUp(0), u"0"_s);
}

// A record that crossed its upper line between two points of the chart and came back: the course
// goes through the crossing, which lies on or beyond the line there, and no point before it
// lies beyond a line.
void TestRecord::chartMarksTheCrossing()
{
    // Points at the 8th guess, the 15th, the 22nd...; the tenth crosses.
    const QList<bool> guesses = QList<bool>(11, true) + QList<bool>(189, false);
    const LuckPlot plot = plotOf(guesses, 0.5, 28);
    QVERIFY(plot.crossing);
    QCOMPARE(*plot.crossing, QPointF(10, 5));
    QVERIFY(plot.courseLine.contains(*plot.crossing));
    auto lineAt = [](const QPolygonF &line, double tries) {
        for (const QPointF &point : line) {
            if (point.x() == tries)
                return point.y();
        }
        return qQNaN();
    };
    QVERIFY(lineAt(plot.upperLuckLine, 10) <= 5);
    for (const QPointF &corner : plot.courseLine) {
        if (corner.x() >= 10)
            break;
        QVERIFY(!(corner.y() >= lineAt(plot.upperLuckLine, corner.x())));
        QVERIFY(!(corner.y() <= lineAt(plot.lowerLuckLine, corner.x())));
    }
    // Neither the course nor the lines of a record that never crossed carry a mark.
    QVERIFY(!plotOf(QList<bool>(9, true), 0.5).crossing);
}

// What is wrong with the mark a course's plot carries at `mark`, drawn: the pixels that tell its
// chart apart from one without the mark lie within `size` pixels across and up, about the point
// marked. Empty when nothing is.
QString marked(ChartCourse course, std::optional<QPointF> LuckPlot::*mark, int size)
{
    LuckChart withMark(1, nullptr);
    withMark.resize(300, 200);
    withMark.setCourses({course}, QString());
    const QPointF value = *(course.plot.*mark);
    (course.plot.*mark).reset();
    LuckChart without(1, nullptr);
    without.resize(300, 200);
    without.setCourses({course}, QString());
    const QImage drawn = withMark.grab().toImage();
    const QImage plain = without.grab().toImage();
    QRect changed;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (drawn.pixel(x, y) != plain.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
        }
    }
    const QRectF frame = withMark.panels().first().plot;
    const QPointF point(frame.left() + frame.width() * value.x() / double(course.plot.tries),
                        frame.center().y() - frame.height() / 2 * value.y() / course.plot.top());
    const QPointF offCentre = QRectF(changed).center() - point;
    if (changed.isEmpty() || changed.width() > size || changed.height() > size ||
        std::abs(offCentre.x()) > 1 || std::abs(offCentre.y()) > 1)
        return u"%1 x %2 px, centred %3, %4 px off the point"_s.arg(changed.width())
                .arg(changed.height())
                .arg(offCentre.x())
                .arg(offCentre.y());
    return {};
}

// Where the course's colour lies, on average, in the right half of the chart: the luck lines
// lie evenly about chance, so only the player's own line moves it.
double courseHeight(int right)
{
    const QColor color(0, 160, 0);
    LuckChart chart(1, nullptr);
    chart.resize(400, 300);
    QList<Tally> path;
    for (qint64 tries = 10; tries <= 100; tries += 10)
        path.append({tries, tries * right / 100});
    RecordVerdict verdict;
    verdict.tally = path.last();
    chart.setCourses({{u"Pick The Right Color Card"_s, plotCourse(path, verdict, LuckEvidence(0.5)),
                       color, QString()}},
                     QString());
    const QImage image = chart.grab().toImage();
    double sum = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = image.width() / 2; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == color) {
                sum += double(y) / image.height();
                ++count;
            }
        }
    }
    return count > 0 ? sum / count : -1;
}

void TestRecord::chartDrawsRightAnswersUp()
{
    const double allRight = courseHeight(100);
    const double allWrong = courseHeight(0);
    QVERIFY2(allRight >= 0 && allWrong >= 0, "the course is drawn in its colour");
    // Screen heights grow downwards.
    QVERIFY2(allRight < allWrong - 0.1, qPrintable(u"%1 %2"_s.arg(allRight).arg(allWrong)));
}

void TestRecord::recordWindowShowsTheFigures()
{
    FakePlatform fake;
    GuessRecord record(fake.dataFolder.path(), fake.clock, failOnTrouble);
    for (int guess = 0; guess < 50; ++guess)
        record.keep(CardTest::RightCard, false);
    RecordWindow window(record, fake.messageBoxes, fake.files, nullptr);
    auto *colour = window.findChild<QLabel *>(u"lblColorRecord"_s);
    auto *card = window.findChild<QLabel *>(u"lblCardRecord"_s);
    QCOMPARE(colour->text(), u"Pick The Right Color Card: no guesses yet."_s);
    QCOMPARE(card->text(),
             u"Pick The Right Card: 0 right in 50. Chance alone gives 6.25 on average. Within "
             "what luck alone gives: no evidence against luck."_s);
    auto *chart = window.findChild<LuckChart *>(u"picLuckChart"_s);
    QCOMPARE(chart->accessibleDescription(), colour->text() + u' ' + card->text());
    QCOMPARE(window.findChild<QLabel *>(u"lblRecordHeading"_s)->text(),
             u"Your guesses over every run"_s);

    // Saving asks for a name; cancelled, nothing happens; a bad place is told.
    auto *save = window.findChild<QPushButton *>(u"cmdSave"_s);
    save->click();
    QVERIFY(fake.messageBoxes.shown.isEmpty());
    QCOMPARE(fake.files.suggestedNames, QStringList{u"quorvex-record.csv"_s});
    fake.files.answer = fake.dataFolder.filePath(u"no/folder/record.csv"_s);
    save->click();
    QCOMPARE(fake.messageBoxes.shown.size(), 1);
    QCOMPARE(fake.messageBoxes.shown.last().owner, &window);
    const QString told = u"Your record could not be saved as %1: "_s.arg(
            QDir::toNativeSeparators(fake.files.answer));
    QVERIFY2(fake.messageBoxes.shown.last().text.startsWith(told) &&
                     fake.messageBoxes.shown.last().text.size() > told.size() + 1,
             qPrintable(fake.messageBoxes.shown.last().text));

    // Clearing asks first; No keeps everything.
    auto *clear = window.findChild<QPushButton *>(u"cmdClear"_s);
    fake.messageBoxes.answers = {MessageAnswer::No, MessageAnswer::Yes};
    clear->click();
    QCOMPARE(record.tally(CardTest::RightCard).tries, 50);
    clear->click();
    QCOMPARE(fake.messageBoxes.shown.last().buttons, MessageButtons::YesNo);
    // A player who clears whenever it suits them meets luck's 1 in 40 afresh each time.
    QCOMPARE(fake.messageBoxes.shown.last().text,
             u"Clear your whole record of guesses, of every run? A fresh record then starts its "
             "verdict against luck anew. This cannot be undone."_s);
    QCOMPARE(record.tally(CardTest::RightCard).tries, 0);
    QCOMPARE(card->text(), u"Pick The Right Card: no guesses yet."_s);
}

// A record that crossed its line and came back: the sentence, the chart's ring and what the
// chart tells a screen reader all say so.
void TestRecord::recordWindowTellsACrossing()
{
    FakePlatform fake;
    GuessRecord record(fake.dataFolder.path(), fake.clock, failOnTrouble);
    RecordWindow empty(record, fake.messageBoxes, fake.files, nullptr);
    // No lines, no words about them.
    QVERIFY(empty.findChild<QLabel *>(u"lblLuckLines"_s)->isHidden());

    const QList<bool> guesses = QList<bool>(11, true) + QList<bool>(19, false);
    for (bool right : guesses)
        record.keep(CardTest::ColorCard, right);
    RecordWindow window(record, fake.messageBoxes, fake.files, nullptr);
    auto *colour = window.findChild<QLabel *>(u"lblColorRecord"_s);
    QCOMPARE(colour->text(),
             u"Pick The Right Color Card: 11 right in 30. Chance alone gives 15 on average. Went "
             "above what luck alone gives at guess 10: the evidence above chance was strongest at "
             "guess 11, as strong as luck alone builds in no more than 1 in 76 records, however "
             "long they are played. It is back within what luck alone gives now."_s);
    auto *chart = window.findChild<LuckChart *>(u"picLuckChart"_s);
    QVERIFY(chart->accessibleDescription().startsWith(colour->text() + u' '));
    QVERIFY(!window.findChild<QLabel *>(u"lblLuckLines"_s)->isHidden());

    // The ring is all that tells the chart apart from one of the same course without it: a
    // few pixels, round the crossing.
    const LuckEvidence evidence(0.5);
    const RecordVerdict verdict = followRecord(guesses, evidence);
    const ChartCourse course{u"Pick The Right Color Card"_s,
                             plotCourse(thinnedPath(guesses, 500), verdict, evidence),
                             Qt::darkGreen, QString()};
    const QString ring = marked(course, &LuckPlot::crossing, 14);
    QVERIFY2(ring.isEmpty(), qPrintable(ring));
}

// A record that went below its line at once and then kept close to chance for long: the chart's
// dot stands where the evidence below chance was strongest, at the 14th guess, on the course
// between two of its thinned points, and not at its lowest point, the last.
void TestRecord::chartMarksTheStrongestEvidence()
{
    const QList<bool> guesses = QList<bool>(12, false) + spreadEvenly(2000, 0.49);
    const LuckPlot plot = plotOf(guesses, 0.5, 28);
    QCOMPARE(plot.strongest, QPointF(14, -7));
    QVERIFY(plot.courseLine.contains(*plot.strongest));
    QCOMPARE(plot.courseLine.last(), QPointF(2012, -26));
    const ChartCourse course{u"Pick The Right Color Card"_s, plot, Qt::darkGreen, QString()};
    const QString dot = marked(course, &LuckPlot::strongest, 7);
    QVERIFY2(dot.isEmpty(), qPrintable(dot));
    // The dot's fill stays with it: the next panel's plot keeps the chart's background.
    LuckChart two(2, nullptr);
    two.resize(600, 200);
    two.setCourses({course, course}, QString());
    const QImage drawn = two.grab().toImage();
    const QPointF inside = two.panels().last().plot.topLeft() + QPointF(3, 3);
    QCOMPARE(drawn.pixelColor(inside.toPoint()), two.palette().color(QPalette::Window));
    // Neither the course nor the lines of a record that never crossed carry one.
    QVERIFY(!plotOf(QList<bool>(9, true), 0.5).strongest);
}

void TestRecord::recordWindowSaysWhatCannotBeDone_data()
{
    QTest::addColumn<bool>("readable");
    QTest::newRow("a record of a newer version, only read") << true;
    QTest::newRow("no record can be kept") << false;
}

// Where the record can be read but not written, or not kept at all, the window says so where
// the figures stand, its heading leaves out this run where the record holds only earlier ones,
// and a greyed Clear Record says why; so does a greyed Save As CSV where there is no record to
// read.
void TestRecord::recordWindowSaysWhatCannotBeDone()
{
    QFETCH(bool, readable);
    RecordFixture f;
    QString folder = f.folder.path();
    if (readable) {
        f.open()->keep(CardTest::ColorCard, true);
        query(f.file(), {u"PRAGMA user_version = 2"_s});
    } else {
        // A file where the folder should be: nothing can be made below it, even by root.
        QFile blocker(f.folder.filePath(u"blocked"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        folder = blocker.fileName();
    }
    GuessRecord record(folder, f.clock, [](const RecordTrouble &) {});
    record.keep(CardTest::ColorCard, true);
    FakeMessageBoxes boxes;
    FakeFileChooser files;
    RecordWindow window(record, boxes, files, nullptr);
    auto *colour = window.findChild<QLabel *>(u"lblColorRecord"_s);
    auto *heading = window.findChild<QLabel *>(u"lblRecordHeading"_s);
    auto *clear = window.findChild<QPushButton *>(u"cmdClear"_s);
    auto *save = window.findChild<QPushButton *>(u"cmdSave"_s);
    QVERIFY(!clear->isEnabled());
    QVERIFY(!clear->toolTip().isEmpty());
    QCOMPARE(clear->accessibleDescription(), clear->toolTip());
    QCOMPARE(save->accessibleDescription(), save->toolTip());
    if (readable) {
        QVERIFY2(colour->text().startsWith(u"Pick The Right Color Card: 1 right in 1."_s),
                 qPrintable(colour->text()));
        // The guess of this run is not in it.
        QCOMPARE(heading->text(), u"Your guesses over earlier runs, without this run's"_s);
        QVERIFY(clear->toolTip().contains(u"read but not written"_s));
        QVERIFY(save->isEnabled());
        QCOMPARE(save->toolTip(), QString());
    } else {
        QCOMPARE(colour->text(),
                 u"Pick The Right Color Card: no guesses to show, as your record cannot be "
                 "kept."_s);
        QCOMPARE(heading->text(), u"Your guesses over every run"_s);
        QVERIFY(clear->toolTip().contains(u"not kept"_s));
        QVERIFY(!save->isEnabled());
        QCOMPARE(save->toolTip(), u"Your record is not kept, so there is nothing to save."_s);
    }
}

// Enter on the question keeps the record: a destructive Yes is never the default. The question
// stands over the record window, wherever the player has moved it.
void TestRecord::clearingDefaultsToNo()
{
    FakePlatform fake;
    GuessRecord record(fake.dataFolder.path(), fake.clock, failOnTrouble);
    record.keep(CardTest::ColorCard, true);
    QtMessageBoxes messageBoxes;
    RecordWindow window(record, messageBoxes, fake.files, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.move(10, 20);
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QPoint boxCentre;
    onNextModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        icon = box->icon();
        boxCentre = box->frameGeometry().center();
        QTest::keyClick(box, Qt::Key_Return);
    });
    window.findChild<QPushButton *>(u"cmdClear"_s)->click();
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(record.tally(CardTest::ColorCard).tries, 1);
    const QPoint offCentre = boxCentre - window.frameGeometry().center();
    // Within the rounding of two centres.
    QVERIFY2(std::abs(offCentre.x()) <= 2 && std::abs(offCentre.y()) <= 2,
             qPrintable(u"%1, %2"_s.arg(offCentre.x()).arg(offCentre.y())));
}

// A name typed without an extension is saved with .csv; one with its own keeps it.
void TestRecord::savedNameGetsTheCsvExtension()
{
    FakePlatform fake;
    GuessRecord record(fake.dataFolder.path(), fake.clock, failOnTrouble);
    record.keep(CardTest::ColorCard, true);
    QtFileChooser files;
    RecordWindow window(record, fake.messageBoxes, files, nullptr);
    for (const QString &typed : {u"my record"_s, u"my record.txt"_s}) {
        onNextModal([&](QWidget *dialog) {
            auto *name = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
            QVERIFY(name);
            name->setText(fake.dataFolder.filePath(typed));
            QTest::keyClick(name, Qt::Key_Return);
        });
        window.findChild<QPushButton *>(u"cmdSave"_s)->click();
    }
    QVERIFY(QFile::exists(fake.dataFolder.filePath(u"my record.csv"_s)));
    QVERIFY(QFile::exists(fake.dataFolder.filePath(u"my record.txt"_s)));
    QVERIFY(!QFile::exists(fake.dataFolder.filePath(u"my record"_s)));
    QVERIFY(fake.messageBoxes.shown.isEmpty());
}

QTEST_MAIN(TestRecord)
#include "tst_record.moc"
