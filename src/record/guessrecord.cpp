// SPDX-License-Identifier: MIT
#include "guessrecord.h"

#include "games/cardtest.h"
#include "numbers/numbers.h"
#include "platform/clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopedValueRollback>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>

#include <utility>

namespace {

const QString RecordFile = QStringLiteral("record.sqlite");
// "QRVX": tells our record from any other SQLite file of that name.
constexpr qint64 ApplicationId = 0x51525658;
// SQLite keeps a write-ahead log and a shared-memory index beside a database in WAL mode.
const QString LogSuffix = QStringLiteral("-wal");
const QString IndexSuffix = QStringLiteral("-shm");
const QStringList CompanionSuffixes{QString(), LogSuffix, IndexSuffix};

bool run(QSqlDatabase database, const QString &statement)
{
    QSqlQuery query(database);
    return query.exec(statement);
}

QVariant single(QSqlDatabase database, const QString &statement)
{
    QSqlQuery query(database);
    if (!query.exec(statement) || !query.next())
        return {};
    return query.value(0);
}

// An empty log holds no guess, and the index none ever: SQLite makes either again.
bool holdsNoGuess(const QFileInfo &companion)
{
    return companion.fileName().endsWith(IndexSuffix) || companion.size() == 0;
}

// Made writable where it is the player's, else removed where that loses nothing. Only one copy
// of the game runs for a player, so no connection of ours has it open.
void mend(const QFileInfo &companion)
{
    const bool writable = QFile::setPermissions(companion.filePath(),
                                                companion.permissions() | QFileDevice::WriteOwner);
    if (!writable && holdsNoGuess(companion))
        QFile::remove(companion.filePath());
}

} // namespace

GuessRecord::GuessRecord(const QString &folder, Clock &clock, TroubleReport report)
    : m_folder(folder)
    , m_connection(QStringLiteral("guess-record-%1").arg(quintptr(this)))
    , m_clock(clock)
    , m_report(std::move(report))
    , m_runStart(clock.now().toUTC())
{ }

GuessRecord::~GuessRecord()
{
    if (QSqlDatabase::contains(m_connection)) {
        database().close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

QString GuessRecord::fileName() const
{
    return QDir(m_folder).filePath(RecordFile);
}

QSqlDatabase GuessRecord::database() const
{
    return QSqlDatabase::database(m_connection, false);
}

void GuessRecord::keep(CardTest test, bool right)
{
    const QScopedValueRollback keeping(m_keeping, true);
    if (!open() || m_state != State::Kept)
        return;
    QSqlError error = insertGuess(test, right);
    // Damage found on the way is put aside, and the guess goes into the fresh record.
    if (error.isValid() && recoverFrom(error) && m_state == State::Kept)
        error = insertGuess(test, right);
    if (error.isValid())
        stopKeeping(error.text());
}

QSqlError GuessRecord::insertGuess(CardTest test, bool right)
{
    QSqlQuery insert(database());
    // Numbered within its test: the order its guesses are read back in.
    insert.prepare(
            QStringLiteral("INSERT INTO guesses (time, test, right, run, seq) VALUES (?, ?, ?, ?,"
                           " (SELECT COALESCE(MAX(seq), 0) + 1 FROM guesses WHERE test = ?))"));
    insert.addBindValue(m_clock.now().toUTC().toString(Qt::ISODateWithMs));
    insert.addBindValue(facts(test).recordKey);
    insert.addBindValue(right ? 1 : 0);
    insert.addBindValue(m_runStart.toString(Qt::ISODateWithMs));
    insert.addBindValue(facts(test).recordKey);
    return insert.exec() ? QSqlError() : insert.lastError();
}

bool GuessRecord::recoverFrom(const QSqlError &error)
{
    // SQLite's primary result codes, under any extended code.
    constexpr int Corrupt = 11;
    constexpr int NotADatabase = 26;
    const int code = error.nativeErrorCode().toInt() & 0xff;
    if (code != Corrupt && code != NotADatabase)
        return false;
    moveAside();
    if (m_state == State::NotKept)
        return false;
    m_state = State::Unopened;
    return open();
}

Tally GuessRecord::tally(CardTest test)
{
    if (!open())
        return {};
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT COUNT(*), TOTAL(right) FROM guesses WHERE test = ?"));
    query.addBindValue(facts(test).recordKey);
    if (!query.exec() || !query.next()) {
        recoverFrom(query.lastError());
        return {};
    }
    return {query.value(0).toLongLong(), qint64(query.value(1).toDouble())};
}

QList<bool> GuessRecord::guesses(CardTest test)
{
    if (!open())
        return {};
    QSqlQuery query(database());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT right FROM guesses WHERE test = ? ORDER BY seq"));
    query.addBindValue(facts(test).recordKey);
    if (!query.exec()) {
        recoverFrom(query.lastError());
        return {};
    }
    QList<bool> rights;
    while (query.next())
        rights.append(query.value(0).toInt() != 0);
    return rights;
}

QString GuessRecord::saveCsv(const QString &fileName)
{
    if (!open())
        return QCoreApplication::translate("GuessRecord", "the record cannot be opened");
    // Each line made whole by SQLite: a million of them are written in a fraction of a second.
    QSqlQuery query(database());
    query.setForwardOnly(true);
    // Bytes, not text, so that no line is converted twice on its way to the file.
    query.prepare(QStringLiteral("SELECT CAST(printf('%s,%s,%s,%s' || char(10), time,"
                                 " CASE test WHEN ? THEN ? ELSE ? END,"
                                 " CASE right WHEN 1 THEN 'yes' ELSE 'no' END, run) AS BLOB)"
                                 " FROM guesses ORDER BY id"));
    query.addBindValue(facts(CardTest::ColorCard).recordKey);
    query.addBindValue(QString::fromLatin1(facts(CardTest::ColorCard).englishName));
    query.addBindValue(QString::fromLatin1(facts(CardTest::RightCard).englishName));
    if (!query.exec())
        return query.lastError().text();
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return file.errorString();
    // Written a stretch at a time: one buffer of a whole long record would be copied over and
    // over as it grows.
    constexpr qsizetype Stretch = 1 << 20;
    QByteArray lines = "time,test,right,run started\n";
    lines.reserve(Stretch + 256);
    while (query.next()) {
        lines += query.value(0).toByteArray();
        if (lines.size() >= Stretch) {
            file.write(lines);
            lines.resize(0);
        }
    }
    file.write(lines);
    return file.commit() ? QString() : file.errorString();
}

bool GuessRecord::clear()
{
    return open() && m_state == State::Kept &&
            run(database(), QStringLiteral("DELETE FROM guesses"));
}

bool GuessRecord::open()
{
    if (m_state != State::Unopened)
        return m_state == State::Kept || m_state == State::ReadOnly;
    if (!QDir().mkpath(m_folder)) {
        stopKeeping(QCoreApplication::translate("GuessRecord", "the folder %1 cannot be made")
                            .arg(m_folder));
        return false;
    }
    mendCompanions();
    const QStringList unwritable = whyUnwritable();
    if (!unwritable.isEmpty() && openReadOnly(unwritable))
        return true;
    if (!openFile(Access::ReadWrite))
        return false;
    if (!isOurs()) {
        moveAside();
        if (m_state == State::NotKept || !openFile(Access::ReadWrite))
            return false;
    }
    const int version = single(database(), QStringLiteral("PRAGMA user_version")).toInt();
    if (version > SchemaVersion) {
        database().close();
        if (!openFile(Access::ReadOnly))
            return false;
        m_state = State::ReadOnly;
        report(QCoreApplication::translate(
                       "GuessRecord",
                       "Your record of guesses was written by a newer version of Quorvex. "
                       "It is shown as it is, but the guesses of this run are not added to "
                       "it."),
               false);
        return true;
    }
    if (version < SchemaVersion)
        createSchema();
    if (m_state == State::NotKept)
        return false;
    // Each guess is one committed transaction: a program killed at any moment loses at most
    // the guess being written, and the file stays whole.
    run(database(), QStringLiteral("PRAGMA journal_mode = WAL"));
    run(database(), QStringLiteral("PRAGMA synchronous = NORMAL"));
    // A guess touches a page or two, and the window's figures read through once: a small cache
    // keeps the program's memory flat however long the record grows.
    run(database(), QStringLiteral("PRAGMA cache_size = -256"));
    m_state = State::Kept;
    return true;
}

QList<QFileInfo> GuessRecord::unwritableCompanions() const
{
    QList<QFileInfo> unwritable;
    for (const QString &suffix : CompanionSuffixes.mid(1)) {
        const QFileInfo companion(fileName() + suffix);
        if (companion.exists() && !companion.isWritable())
            unwritable.append(companion);
    }
    return unwritable;
}

// SQLite makes its log and index with the record's own mode: a run that read a read-only record
// through them left them read-only, in the way once the record can be written again.
void GuessRecord::mendCompanions()
{
    for (const QFileInfo &companion : unwritableCompanions())
        mend(companion);
}

QStringList GuessRecord::whyUnwritable() const
{
    const QFileInfo file(fileName());
    if (!file.exists())
        return {};
    QStringList reasons;
    if (!file.isWritable())
        reasons.append(QCoreApplication::translate("GuessRecord", "the file is read-only"));
    for (const QFileInfo &companion : unwritableCompanions())
        reasons.append(QCoreApplication::translate("GuessRecord", "%1 beside it is read-only")
                               .arg(QDir::toNativeSeparators(companion.filePath())));
    if (!QFileInfo(m_folder).isWritable())
        reasons.append(QCoreApplication::translate("GuessRecord", "its folder takes no new files"));
    return reasons;
}

// A record of ours that cannot be written is shown as it is. Anything else in its place goes
// the usual way: a file that is not a record of ours is put aside where the folder allows.
bool GuessRecord::openReadOnly(const QStringList &unwritable)
{
    // Reading through SQLite's log makes the log and its index beside the file, read-only like
    // it and in the way of the next run: the log is read only when it may hold guesses the file
    // lacks. Where a folder that takes no new files cannot hold the index, the file is read as
    // it stands on disk.
    const bool logMayHoldGuesses = !holdsNoGuess(QFileInfo(fileName() + LogSuffix));
    const bool readable =
            (logMayHoldGuesses && readsAsOurs(Access::ReadOnly)) || readsAsOurs(Access::AsItStands);
    if (!readable) {
        if (QSqlDatabase::contains(m_connection))
            database().close();
        return false;
    }
    m_state = State::ReadOnly;
    report(QCoreApplication::translate(
                   "GuessRecord",
                   "Your record of guesses, %1, cannot be written: %2. It is shown as it "
                   "is, but the guesses of this run are not added to it. Once it can be "
                   "written again, the record goes on at the next start.")
                   .arg(QDir::toNativeSeparators(fileName()),
                        textLocale().createSeparatedList(unwritable)),
           false);
    return true;
}

// Only tries: a connection that fails here tells the player nothing.
bool GuessRecord::readsAsOurs(Access access)
{
    return openConnection(access) && isOurs() &&
            single(database(), QStringLiteral("SELECT COUNT(*) FROM guesses")).isValid();
}

bool GuessRecord::openFile(Access access)
{
    if (openConnection(access))
        return true;
    stopKeeping(database().lastError().text());
    return false;
}

bool GuessRecord::openConnection(Access access)
{
    QSqlDatabase database = QSqlDatabase::contains(m_connection)
            ? QSqlDatabase::database(m_connection, false)
            : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    database.close();
    if (access == Access::AsItStands) {
        // SQLite's word for a file nothing changes while it is open: no index, no locks.
        database.setDatabaseName(QUrl::fromLocalFile(fileName()).toString(QUrl::FullyEncoded) +
                                 QStringLiteral("?immutable=1"));
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
    } else {
        database.setDatabaseName(fileName());
        database.setConnectOptions(
                access == Access::ReadOnly ? QStringLiteral("QSQLITE_OPEN_READONLY") : QString());
    }
    return database.open();
}

// An empty new file, or a record of ours. Damage deeper in it shows when a page is read (a
// full check would cost the first guess of a run tens of milliseconds on a long record).
bool GuessRecord::isOurs()
{
    const QVariant id = single(database(), QStringLiteral("PRAGMA application_id"));
    const QVariant tables =
            single(database(), QStringLiteral("SELECT COUNT(*) FROM sqlite_schema"));
    if (!id.isValid() || !tables.isValid())
        return false;
    if (id.toLongLong() == 0 && tables.toInt() == 0)
        return true;
    return id.toLongLong() == ApplicationId;
}

void GuessRecord::createSchema()
{
    const QSqlDatabase db = database();
    const bool made = run(db, QStringLiteral("PRAGMA application_id = %1").arg(ApplicationId)) &&
            run(db, QStringLiteral("BEGIN")) &&
            run(db,
                QStringLiteral("CREATE TABLE guesses ("
                               " id INTEGER PRIMARY KEY,"
                               " time TEXT NOT NULL,"
                               " test TEXT NOT NULL CHECK (test IN ('color', 'card')),"
                               " right INTEGER NOT NULL CHECK (right IN (0, 1)),"
                               " run TEXT NOT NULL,"
                               " seq INTEGER NOT NULL)")) &&
            run(db, QStringLiteral("CREATE INDEX guesses_by_test ON guesses (test, seq, right)")) &&
            run(db, QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion)) &&
            run(db, QStringLiteral("COMMIT"));
    if (!made) {
        const QString reason = db.lastError().text();
        run(db, QStringLiteral("ROLLBACK"));
        stopKeeping(reason.isEmpty() ? QCoreApplication::translate("GuessRecord",
                                                                   "the record cannot be written")
                                     : reason);
    }
}

void GuessRecord::moveAside()
{
    database().close();
    const QString stamp = m_clock.now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString aside =
            QDir(m_folder).filePath(QStringLiteral("record-unreadable-%1.sqlite").arg(stamp));
    for (const QString &suffix : CompanionSuffixes) {
        if (QFileInfo::exists(fileName() + suffix) &&
            !QFile::rename(fileName() + suffix, aside + suffix)) {
            stopKeeping(QCoreApplication::translate("GuessRecord", "%1 cannot be moved aside")
                                .arg(fileName() + suffix));
            return;
        }
    }
    report(QCoreApplication::translate(
                   "GuessRecord",
                   "Your record of guesses could not be read. It was put aside as %1, and a "
                   "new record starts.")
                   .arg(QDir::toNativeSeparators(aside)),
           false);
}

void GuessRecord::stopKeeping(const QString &reason)
{
    if (m_state == State::NotKept)
        return;
    m_state = State::NotKept;
    if (QSqlDatabase::contains(m_connection))
        database().close();
    report(QCoreApplication::translate(
                   "GuessRecord",
                   "Your record of guesses cannot be kept (%1). The game goes on without it.")
                   .arg(reason.trimmed()),
           true);
}

void GuessRecord::report(const QString &text, bool isError)
{
    m_unreported.append({text, isError});
    if (!m_keeping)
        reportTrouble();
}

void GuessRecord::reportTrouble()
{
    while (!m_unreported.isEmpty())
        m_report(m_unreported.takeFirst());
}
