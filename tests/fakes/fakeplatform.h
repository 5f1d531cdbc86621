// SPDX-License-Identifier: MIT
#pragma once

#include "platform/platform.h"

#include "games/guesslog.h"
#include "version.h"

#include <QList>
#include <QMap>
#include <QTemporaryDir>

#include <deque>
#include <functional>

// Records every message box and answers from a script (OK when the script is empty).
class FakeMessageBoxes final : public MessageBoxes
{
public:
    MessageAnswer show(const MessageBoxRequest &box) override
    {
        shown.append(box);
        if (whileShown)
            whileShown();
        if (answers.empty())
            return box.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    QList<MessageBoxRequest> shown;
    std::deque<MessageAnswer> answers;
    // Runs while a box is up, where a real box runs the event loop until it is answered.
    std::function<void()> whileShown;
};

class FakeBrowser final : public Browser
{
public:
    void open(const QUrl &address) override { opened.append(address); }

    QStringList openedAddresses() const
    {
        QStringList addresses;
        for (const QUrl &url : opened)
            addresses.append(QString::fromUtf8(url.toEncoded()));
        return addresses;
    }

    QList<QUrl> opened;
};

class MemorySettings final : public SettingsBackend
{
public:
    std::optional<QString> read(const SettingKey &key) override
    {
        if (failReads)
            return std::nullopt;
        return entries.value(path(key));
    }

    bool write(const SettingKey &key, const QString &value) override
    {
        ++writes;
        if (failWrites)
            return false;
        entries.insert(path(key), value);
        return true;
    }

    static QString path(const SettingKey &key)
    {
        return key.application + u'/' + key.section + u'/' + key.name;
    }

    QMap<QString, QString> entries;
    int writes = 0;
    bool failReads = false;
    bool failWrites = false;
};

class FixedClock final : public Clock
{
public:
    QDate today() override { return date; }
    QDateTime now() override { return QDateTime(date, time, Qt::UTC); }

    QDate date{2026, 12, 13};
    QTime time{12, 0};
};

// The site base address the tests' pages live under.
inline const QString TestSite = QStringLiteral("https://site.example");
// The caption of the program's windows, of this build's version.
inline const QString ProgramWindowTitle = QStringLiteral("Quorvex v" QUORVEX_VERSION);

// The largest double below 1: the top value of r.
constexpr double JustBelowOne = 1.0 - 0x1.0p-53;

// Plays back scripted values of r; once the script is used up it returns the fallback.
class ScriptedRandom final : public RandomSource
{
public:
    double next() override
    {
        ++draws;
        if (script.empty())
            return fallback;
        const double r = script.front();
        script.pop_front();
        return r;
    }

    std::deque<double> script;
    double fallback = 0.5;
    int draws = 0;
};

class RecordingSleeper final : public Sleeper
{
public:
    void pause(std::chrono::milliseconds duration) override
    {
        pauses.append(duration);
        if (duringPause)
            duringPause();
    }

    QList<std::chrono::milliseconds> pauses;
    // What the player does while the program is blocked.
    std::function<void()> duringPause;
};

class FakeInstanceGuard final : public InstanceGuard
{
public:
    bool takeRunLock() override { return !otherCopy; }

    bool otherCopy = false;
};

// Answers every save dialog with a set file name (empty: cancelled) and records the titles and
// the names it was offered.
class FakeFileChooser final : public FileChooser
{
public:
    QString saveFileName(QWidget *, const QString &title, const QString &suggestedName) override
    {
        titles.append(title);
        suggestedNames.append(suggestedName);
        return answer;
    }

    QString answer;
    QStringList titles;
    QStringList suggestedNames;
};

// Keeps the guesses it is given, in order; it meets no trouble.
class FakeGuessLog final : public GuessLog
{
public:
    void keep(CardTest test, bool right) override { kept.append({test, right}); }
    void reportTrouble() override { }

    QList<std::pair<CardTest, bool>> kept;
};

struct FakePlatform
{
    FakeMessageBoxes messageBoxes;
    FakeBrowser browser;
    MemorySettings settings;
    FixedClock clock;
    ScriptedRandom random;
    RecordingSleeper sleeper;
    FakeInstanceGuard instanceGuard;
    FakeFileChooser files;
    // The record of guesses goes to a folder of the test's own, gone when it ends.
    QTemporaryDir dataFolder;
    Platform platform{messageBoxes,  browser, settings,         clock, random, sleeper,
                      instanceGuard, files,   dataFolder.path()};
};
