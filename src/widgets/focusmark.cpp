// SPDX-License-Identifier: MIT
#include "focusmark.h"

#include <QPainter>
#include <QRect>

QRect focusMarkRect(const QRect &outline)
{
    return outline.adjusted(FocusMarkInset, FocusMarkInset, -FocusMarkInset, -FocusMarkInset);
}

// Dots are filled whole logical pixels: a pen would straddle pixel boundaries at a fractional
// position and blur on screens of higher density.
void drawFocusMark(QPainter &painter, const QRect &outline, const QColor &dots,
                   std::optional<QColor> gaps)
{
    const QRect r = focusMarkRect(outline);
    auto dot = [&](int x, int y, bool onDot) {
        if (onDot)
            painter.fillRect(x, y, 1, 1, dots);
        else if (gaps)
            painter.fillRect(x, y, 1, 1, *gaps);
    };
    for (int x = r.left(); x <= r.right(); ++x) {
        const bool onDot = (x - r.left()) % 2 == 0;
        dot(x, r.top(), onDot);
        dot(x, r.bottom(), onDot);
    }
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const bool onDot = (y - r.top()) % 2 == 0;
        dot(r.left(), y, onDot);
        dot(r.right(), y, onDot);
    }
}

QColor focusDotsOn(const QColor &face)
{
    return qGray(face.rgb()) >= 128 ? Qt::black : Qt::white;
}
