// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <functional>

class QMainWindow;
class QWidget;

// Calls back once the window has been painted and its pixels handed to the window system:
// right after the first paint pass over it has finished.
class FirstPaintProbe : public QObject
{
    Q_OBJECT
public:
    FirstPaintProbe(QWidget *window, std::function<void()> painted);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    std::function<void()> m_painted;
    bool m_seen = false;
};

// Wall-clock nanoseconds, comparable between processes.
qint64 wallClockNanoseconds();
// The process's peak resident memory so far, in kB.
qint64 peakResidentKilobytes();

// The texts a window shows, a line each: its menus' titles, then each visible label's and
// button's text with its place, font and colours, and the panels they stand on, bottom first.
QString describeShownTexts(const QMainWindow &window);
// Fills a bare window with plain menus, panels, labels and buttons showing what is described.
void showTexts(QMainWindow &window, const QString &description);
