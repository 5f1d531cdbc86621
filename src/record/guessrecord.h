// SPDX-License-Identifier: MIT
#pragma once

#include "games/guesslog.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Clock;
class QFileInfo;
class QSqlDatabase;
class QSqlError;

// What the player is to hear of the record: an error (the record is not kept), or news.
struct RecordTrouble
{
    QString text;
    bool isError = false;
};
using TroubleReport = std::function<void(const RecordTrouble &)>;

// Guesses and right answers of one test.
struct Tally
{
    qint64 tries = 0;
    qint64 right = 0;
};

// The player's record: every guess of every run, with its time, in an SQLite database in the
// user's data folder. Opened at the first guess or the first look at it, never at start.
//
// A damaged or foreign file in its place is moved aside under a dated name and a fresh record
// starts; a record written by a newer version, or one the player's rights or its folder keep
// from being written, is read but never changed, and all that is in the way told at once; what
// earlier runs left in the way beside it is mended where nothing is lost; a folder or disk that
// takes no writes leaves the game as it is. Each is reported once a run, for the application to
// tell the player.
class GuessRecord : public GuessLog
{
public:
    enum class State { Unopened, Kept, ReadOnly, NotKept };

    GuessRecord(const QString &folder, Clock &clock, TroubleReport report);
    ~GuessRecord() override;

    void keep(CardTest test, bool right) override;
    void reportTrouble() override;

    Tally tally(CardTest test);
    // Whether each guess of a test was right, oldest first.
    QList<bool> guesses(CardTest test);
    // Every guess with its time, oldest first, as comma-separated lines under a heading line.
    // Empty when saved; otherwise why not, in the system's words.
    QString saveCsv(const QString &fileName);
    bool clear();

    State state() const { return m_state; }
    QString fileName() const;

    // The schema this program writes; a record of a higher version is only read.
    static constexpr int SchemaVersion = 1;

private:
    bool open();
    // SQLite's files beside the record that are there but cannot be written.
    QList<QFileInfo> unwritableCompanions() const;
    void mendCompanions();
    // Everything that keeps the record there from being written; empty when it can be written.
    QStringList whyUnwritable() const;
    bool openReadOnly(const QStringList &unwritable);
    // ReadOnly still shares SQLite's index beside the file; AsItStands reads the file alone.
    enum class Access { ReadWrite, ReadOnly, AsItStands };
    bool openFile(Access access);
    bool openConnection(Access access);
    bool readsAsOurs(Access access);
    bool isOurs();
    QSqlError insertGuess(CardTest test, bool right);
    // Puts a damaged file aside and opens a fresh record; false for any other error.
    bool recoverFrom(const QSqlError &error);
    void createSchema();
    void moveAside();
    void stopKeeping(const QString &reason);
    void report(const QString &text, bool isError);
    QSqlDatabase database() const;

    QString m_folder;
    QString m_connection;
    Clock &m_clock;
    TroubleReport m_report;
    QDateTime m_runStart;
    State m_state = State::Unopened;
    // While a guess is kept, what the player is to be told waits here.
    bool m_keeping = false;
    QList<RecordTrouble> m_unreported;
};
