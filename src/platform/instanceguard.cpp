// SPDX-License-Identifier: MIT
#include "instanceguard.h"

#include <QStandardPaths>

QtInstanceGuard::QtInstanceGuard(const QString &applicationName)
    : m_applicationName(applicationName)
{ }

bool QtInstanceGuard::takeRunLock()
{
    if (m_lock && m_lock->isLocked())
        return true;
    // The runtime folder belongs to this user alone (mode 0700), so no one else can hold or
    // plant the lock.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return true;
    m_lock = std::make_unique<QLockFile>(folder + u'/' + m_applicationName + ".lock");
    if (m_lock->tryLock(0))
        return true;
    // Only a lock held by a live process means another copy; a folder we cannot write to
    // must not keep the player out.
    return m_lock->error() != QLockFile::LockFailedError;
}
