// SPDX-License-Identifier: MIT
#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

class InstanceGuard
{
public:
    virtual ~InstanceGuard() = default;
    // Takes the lock that marks this copy as the running one, for the rest of the run; false
    // only when another copy holds it.
    virtual bool takeRunLock() = 0;
};

// A lock file in a folder of the user's own (the runtime folder; on Windows, where there is
// none, the player's local application data), held until this object is destroyed. A crashed
// or killed holder leaves a stale lock that the next start takes over.
class QtInstanceGuard final : public InstanceGuard
{
public:
    explicit QtInstanceGuard(const QString &applicationName);
    bool takeRunLock() override;

private:
    QString m_applicationName;
    std::unique_ptr<QLockFile> m_lock;
};
