// SPDX-License-Identifier: MIT
#include "clock.h"

#include <QTime>

// Reads the system clock: local time for the date and the seed, UTC for now().
QDate QtClock::today()
{
    return QDate::currentDate();
}

QDateTime QtClock::now()
{
    return QDateTime::currentDateTimeUtc();
}

quint64 QtClock::timeOfDaySeed()
{
    return quint64(QTime::currentTime().msecsSinceStartOfDay());
}
