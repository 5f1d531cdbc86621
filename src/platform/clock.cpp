// SPDX-License-Identifier: MIT
#include "clock.h"

// The date is in local time but the moment in UTC, so around midnight the two can name different
// days.
QDate QtClock::today()
{
    return QDate::currentDate();
}

QDateTime QtClock::now()
{
    return QDateTime::currentDateTimeUtc();
}
