// SPDX-License-Identifier: MIT
// A copy of the game as far as its run lock goes: takes the lock of the application named by
// its argument, says "held" or "refused", and keeps it until its standard input ends or it is
// killed.
#include "platform/instanceguard.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2)
        return 2;
    QtInstanceGuard guard(QString::fromLocal8Bit(argv[1]));
    std::puts(guard.takeRunLock() ? "held" : "refused");
    std::fflush(stdout);
    while (std::getchar() != EOF) { }
    return 0;
}
