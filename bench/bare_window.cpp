// SPDX-License-Identifier: MIT
// The floor: a Qt Widgets program built and styled like Quorvex, showing the main window's texts
// (as `quorvex_bench texts` describes them, in the same places and fonts) in plain menus, labels
// and buttons. Prints when its window is first painted and its peak memory then, and ends.
// Usage: bare_window TEXTS-FILE
#include "probe.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication qapp(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QFile texts(QApplication::arguments().value(1));
    if (!texts.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "bare_window: no texts to show\n");
        return 2;
    }
    QMainWindow window;
    showTexts(window, QString::fromUtf8(texts.readAll()));
    new FirstPaintProbe(&window, [] {
        std::printf("painted_ns=%lld peak_rss_kb=%lld\n", wallClockNanoseconds(),
                    peakResidentKilobytes());
        QApplication::exit();
    });
    window.show();
    return QApplication::exec();
}
