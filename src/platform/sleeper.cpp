// SPDX-License-Identifier: MIT
#include "sleeper.h"

#include <QEventLoop>
#include <QTimer>

void QtSleeper::pause(std::chrono::milliseconds duration)
{
    // The player's clicks and keys wait in the queue, but a screen reader's questions about
    // what the window shows are answered, so that it can read out the wait while it lasts.
    QEventLoop pause;
    QTimer::singleShot(duration, &pause, &QEventLoop::quit);
    pause.exec(QEventLoop::ExcludeUserInputEvents);
}
