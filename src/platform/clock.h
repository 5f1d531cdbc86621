// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>

// Lets code ask for the date and time through an interface, so that tests can supply their own.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDate today() = 0;
    virtual QDateTime now() = 0;
};

class QtClock final : public Clock
{
public:
    QDate today() override;
    QDateTime now() override;
};
