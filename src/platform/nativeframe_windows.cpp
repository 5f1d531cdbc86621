// SPDX-License-Identifier: MIT
#include "nativeframe.h"

#include <QWidget>
#include <QWindow>

// Windows computes a window's frame from its styles as soon as the native window exists.
QMargins nativeFrameMargins(QWidget *window)
{
    window->winId();
    return window->windowHandle()->frameMargins();
}
