// SPDX-License-Identifier: MIT
#include "platform/datafolder.h"
#include "platform/instanceguard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Another copy of the game, holding the run lock of an application or refused it; it ends, as
// the game does, when its player is done (here, when this one is).
class OtherCopy
{
public:
    explicit OtherCopy(const QString &application)
    {
        m_process.start(QStringLiteral(QUORVEX_LOCK_HOLDER), {application},
                        QIODevice::ReadWrite | QIODevice::Text);
    }
    ~OtherCopy() { end(); }

    // "held" or "refused".
    QString answer()
    {
        if (!QTest::qWaitFor([this] { return m_process.canReadLine(); }))
            return m_process.errorString();
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }

    bool end()
    {
        m_process.closeWriteChannel();
        return m_process.waitForFinished();
    }

    bool kill()
    {
        m_process.kill();
        return m_process.waitForFinished();
    }

private:
    QProcess m_process;
};

// Each case its own application, so that none finds another's lock.
QString application()
{
    return QString::fromLatin1(QTest::currentTestFunction());
}

} // namespace

class TestInstanceGuard : public QObject
{
    Q_OBJECT
private slots:
    void anotherCopyIsRefused();
    void copyThatEndedKeepsNoOneOut_data();
    void copyThatEndedKeepsNoOneOut();
    void staleLockNamingThisCopyKeepsNoOneOut();
    void lockInTheUsersOwnFolder();
};

void TestInstanceGuard::anotherCopyIsRefused()
{
    OtherCopy first(application());
    QCOMPARE(first.answer(), u"held"_s);
    QtInstanceGuard here(application());
    QVERIFY(!here.takeRunLock());
    OtherCopy second(application());
    QCOMPARE(second.answer(), u"refused"_s);
    // A program file of another name is another program.
    QVERIFY(QtInstanceGuard(application() + u"-renamed"_s).takeRunLock());
}

void TestInstanceGuard::copyThatEndedKeepsNoOneOut_data()
{
    QTest::addColumn<bool>("killed");
    QTest::newRow("ended") << false;
    QTest::newRow("killed") << true;
}

void TestInstanceGuard::copyThatEndedKeepsNoOneOut()
{
    QFETCH(bool, killed);
    const QString name = application() + QString::fromLatin1(QTest::currentDataTag());
    OtherCopy copy(name);
    QCOMPARE(copy.answer(), u"held"_s);
    QVERIFY(killed ? copy.kill() : copy.end());
    QtInstanceGuard next(name);
    QVERIFY(next.takeRunLock());
    // The copy that holds the lock does not count itself.
    QVERIFY(next.takeRunLock());
    QCOMPARE(OtherCopy(name).answer(), u"refused"_s);
}

// What a copy ended by force before the machine restarted leaves, when Windows has given its
// number to the copy starting now.
void TestInstanceGuard::staleLockNamingThisCopyKeepsNoOneOut()
{
#ifndef Q_OS_WIN
    QSKIP("Linux gives an ended process's number to another only once the numbers run out, and "
          "empties the runtime folder at every start");
#else
    QVERIFY(QDir().mkpath(playerDataFolder()));
    QFile lock(playerDataFolder() + u'/' + application() + u".lock"_s);
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
               QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toUtf8() +
               '\n' + QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() +
               '\n' + QSysInfo::bootUniqueId() + '\n');
    lock.close();
    QtInstanceGuard guard(application());
    QVERIFY(guard.takeRunLock());
    QCOMPARE(OtherCopy(application()).answer(), u"refused"_s);
#endif
}

// On Windows, which has no runtime folder of the user's, in the player's local application data
// beside the record.
void TestInstanceGuard::lockInTheUsersOwnFolder()
{
    QtInstanceGuard guard(application());
    QVERIFY(guard.takeRunLock());
#ifdef Q_OS_WIN
    const QString folder = qEnvironmentVariable("LOCALAPPDATA") + u"\\Quorvex"_s;
    QCOMPARE(QDir(playerDataFolder()), QDir(folder));
#else
    const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
#endif
    QVERIFY2(QFile::exists(folder + u'/' + application() + u".lock"_s), qPrintable(folder));
}

QTEST_GUILESS_MAIN(TestInstanceGuard)
#include "tst_instanceguard.moc"
