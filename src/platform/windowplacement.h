// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window's frame of this size goes: centred over `centredOver`, and kept inside the
// screen's free area `available`. A frame too wide for it keeps its right end there, where the
// desktops' window managers put the close box; one too tall keeps its title bar there.
QPoint placeFrame(QSize frame, const QRect &centredOver, const QRect &available);

// Places a top-level window that is about to be mapped, frame and all, by placeFrame(): over
// another window's frame, or on the screen when there is none. The window manager's frame is
// learnt beforehand where it tells it, so the window appears in its place at once and never
// jumps after.
void centreBeforeMapping(QWidget *window, const QWidget *over = nullptr);
