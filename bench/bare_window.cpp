// SPDX-License-Identifier: MIT
// The floor: a Qt Widgets program with one label, built and styled like Quorvex. Prints when
// its window is first painted and its peak memory then, and ends.
#include "probe.h"

#include <QApplication>
#include <QLabel>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication qapp(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QLabel label(QStringLiteral("Quorvex"));
    new FirstPaintProbe(&label, [] {
        std::printf("painted_ns=%lld peak_rss_kb=%lld\n", wallClockNanoseconds(),
                    peakResidentKilobytes());
        QApplication::exit();
    });
    label.show();
    return QApplication::exec();
}
