// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>

class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDate today() = 0;
    virtual QDateTime now() = 0;
    // A seed taken from the time of day.
    virtual quint64 timeOfDaySeed() = 0;
};

class QtClock final : public Clock
{
public:
    QDate today() override;
    QDateTime now() override;
    quint64 timeOfDaySeed() override;
};
