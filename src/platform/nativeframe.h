// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QPoint>

class QWidget;

// The frame the system will draw around a top-level window that is not shown yet, in the
// window's own pixels; none where the system does not tell it beforehand.
QMargins nativeFrameMargins(QWidget *window);

// What QWidget::move() is to be given for a window that is not shown yet, so that its frame
// (`frame`, as nativeFrameMargins() gave it) starts at `frameCorner`: X11 places such a window
// by its client area, Windows, which knows the frame once the window exists, by its frame.
QPoint movePointBeforeShowing(QPoint frameCorner, const QMargins &frame);
