// SPDX-License-Identifier: MIT
#include "statictextlabel.h"

#include <QPainter>

// Paints the label from a cached text layout, rebuilt when the text, font or width differs from
// the one it was made for.
void StaticTextLabel::paintEvent(QPaintEvent *)
{
    // The stored width starts at -1, which no widget has, so the first paint builds the layout.
    // Color isn't compared because the pen is set on every paint.
    if (m_layout.text() != text() || m_layoutFont != font() || m_layoutWidth != width()) {
        m_layout = QStaticText(text());
        QTextOption option(alignment());
        option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
        m_layout.setTextOption(option);
        m_layout.setTextWidth(width());
        m_layout.setPerformanceHint(QStaticText::AggressiveCaching);
        m_layoutFont = font();
        m_layoutWidth = width();
    }
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawStaticText(0, 0, m_layout);
}
