// SPDX-License-Identifier: MIT
#include "edges.h"

#include <QPainter>

// Fills one-pixel rows and columns with both ends included, and builds frames from them: left 2
// and right 5 fill four pixels.
void fillRow(QPainter &painter, const QColor &color, int left, int right, int y)
{
    painter.fillRect(QRect(QPoint(left, y), QPoint(right, y)), color);
}

void fillColumn(QPainter &painter, const QColor &color, int x, int top, int bottom)
{
    painter.fillRect(QRect(QPoint(x, top), QPoint(x, bottom)), color);
}

// For r 10 pixels wide at 0, the columns are 0 and 9.
void drawFrame(QPainter &painter, const QColor &color, const QRect &r)
{
    fillRow(painter, color, r.left(), r.right(), r.top());
    fillRow(painter, color, r.left(), r.right(), r.bottom());
    fillColumn(painter, color, r.left(), r.top(), r.bottom());
    fillColumn(painter, color, r.right(), r.top(), r.bottom());
}
