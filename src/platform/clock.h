// SPDX-License-Identifier: MIT
#pragma once

#include <QDate>

class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDate today() = 0;
    // A seed taken from the time of day.
    virtual quint64 timeOfDaySeed() = 0;
};

class QtClock final : public Clock
{
public:
    QDate today() override;
    quint64 timeOfDaySeed() override;
};
