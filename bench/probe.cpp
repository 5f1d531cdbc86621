// SPDX-License-Identifier: MIT
#include "probe.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <ctime>

FirstPaintProbe::FirstPaintProbe(QWidget *window, std::function<void()> painted)
    : QObject(window), m_window(window), m_painted(std::move(painted))
{
    // The filter sits on the application because child widgets get paint events of their own,
    // which a filter on the window alone would miss. As the window's child, the probe is deleted
    // with it.
    qApp->installEventFilter(this);
}

bool FirstPaintProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (m_seen || event->type() != QEvent::Paint || !watched->isWidgetType() ||
        static_cast<QWidget *>(watched)->window() != m_window)
        return false;
    // Set before the callback is queued, so further paints in the same pass cannot queue a second
    // one.
    m_seen = true;
    // The paint pass and its flush finish before the event loop takes the next timer.
    QTimer::singleShot(0, this, [this] { m_painted(); });
    return false;
}

qint64 wallClockNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

qint64 peakResidentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // From "VmHWM:   5120 kB", mid(6) drops the label, trimming leaves "5120 kB", and the
        // first piece gives 5120.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}
