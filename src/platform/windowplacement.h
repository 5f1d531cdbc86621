// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Centres a top-level window that is about to be mapped, frame and all, over another window's
// frame, or on the screen when there is none. The window manager's frame is learnt beforehand
// where it tells it, so the window appears in its place at once and never jumps after.
void centreBeforeMapping(QWidget *window, const QWidget *over = nullptr);
