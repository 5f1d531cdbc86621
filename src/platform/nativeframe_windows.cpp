// SPDX-License-Identifier: MIT
#include "nativeframe.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

// Windows computes a window's frame from its styles as soon as the native window exists, title
// bar and borders as the user's settings and the screen's density make them. Qt's other
// platforms (offscreen, for one) draw no frame of Windows'.
QMargins nativeFrameMargins(QWidget *window)
{
    if (QGuiApplication::platformName() != u"windows")
        return {};
    window->winId();
    return window->windowHandle()->frameMargins();
}

QPoint movePointBeforeShowing(QPoint frameCorner, const QMargins &)
{
    return frameCorner;
}
