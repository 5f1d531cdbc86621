// SPDX-License-Identifier: MIT
#include "instanceguard.h"

#include "datafolder.h"

#include <QDir>
#include <QStandardPaths>

namespace {

// A folder that belongs to this user alone, so that no one else can hold or plant the lock.
QString lockFolder()
{
#ifdef Q_OS_WIN
    // Windows has no runtime folder of the user's: the player's folder in the profile's local
    // application data, which a roaming profile does not carry to other machines.
    const QString folder = playerDataFolder();
    return QDir().mkpath(folder) ? folder : QString();
#else
    // Mode 0700, emptied when the user's last session ends.
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
#endif
}

} // namespace

QtInstanceGuard::QtInstanceGuard(const QString &applicationName)
    : m_applicationName(applicationName)
{ }

bool QtInstanceGuard::takeRunLock()
{
    if (m_lock && m_lock->isLocked())
        return true;
    const QString folder = lockFolder();
    if (folder.isEmpty())
        return true;
    m_lock = std::make_unique<QLockFile>(folder + u'/' + m_applicationName + ".lock");
    if (m_lock->tryLock(0))
        return true;
#ifdef Q_OS_WIN
    // Windows soon gives a new process the number of one that has ended, this copy's among
    // them, and keeps a lock file from being removed only while its holder has it open: one
    // that nobody has open is stale, whichever process its number names now.
    if (m_lock->error() == QLockFile::LockFailedError && m_lock->removeStaleLockFile() &&
        m_lock->tryLock(0))
        return true;
#endif
    // Only a lock held by a live process means another copy; a folder we cannot write to
    // must not keep the player out.
    return m_lock->error() != QLockFile::LockFailedError;
}
