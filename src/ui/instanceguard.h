// SPDX-License-Identifier: MIT
#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

class InstanceGuard
{
public:
    virtual ~InstanceGuard() = default;
    // Whether another copy of the program runs; the asking copy never counts itself.
    virtual bool anotherCopyRunning() = 0;
};

// A lock file in the user's private runtime folder, held until this object is destroyed. A
// crashed holder leaves a stale lock that the next start takes over.
class QtInstanceGuard final : public InstanceGuard
{
public:
    explicit QtInstanceGuard(const QString &applicationName);
    bool anotherCopyRunning() override;

private:
    QString m_applicationName;
    std::unique_ptr<QLockFile> m_lock;
};
