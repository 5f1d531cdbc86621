// SPDX-License-Identifier: MIT
#pragma once

class QColor;
class QPainter;
class QRect;

// Edges and frames filled whole logical pixels: lines drawn with a pen would straddle pixel
// boundaries at a fractional position and blur on screens of higher density.

void fillRow(QPainter &painter, const QColor &color, int left, int right, int y);
void fillColumn(QPainter &painter, const QColor &color, int x, int top, int bottom);
// A one-pixel frame along the inside of r.
void drawFrame(QPainter &painter, const QColor &color, const QRect &r);
