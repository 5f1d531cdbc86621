// SPDX-License-Identifier: MIT
#include "sleeper.h"

#include <QThread>

void QtSleeper::pause(std::chrono::milliseconds duration)
{
    QThread::msleep(static_cast<unsigned long>(duration.count()));
}
