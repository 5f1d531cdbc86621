// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>

class QWidget;

// The frame the system will draw around a top-level window that is not shown yet, in the
// window's own pixels; none where the system does not tell it beforehand.
QMargins nativeFrameMargins(QWidget *window);
