// SPDX-License-Identifier: MIT
#include "captionedpanel.h"

#include "palette.h"

#include <QPainter>

namespace {

// Where the caption starts, and the strip of background on each side of it.
constexpr int CaptionIndent = 7;
constexpr int CaptionMargin = 1;

// Lines are filled whole logical pixels, sharp at any scale.
void outline(QPainter &painter, const QRect &r, const QColor &color)
{
    painter.fillRect(r.left(), r.top(), r.width(), 1, color);
    painter.fillRect(r.left(), r.bottom(), r.width(), 1, color);
    painter.fillRect(r.left(), r.top(), 1, r.height(), color);
    painter.fillRect(r.right(), r.top(), 1, r.height(), color);
}

} // namespace

CaptionedPanel::CaptionedPanel(const CaptionedPanelDefinition &definition, QWidget *parent)
    : QGroupBox(definition.caption, parent)
{
    setObjectName(QLatin1StringView(definition.name));
    placeTwips(this, definition.rect);
    setFont(definition.font);
    setBackground(this, definition.background);
    setTextColor(this, definition.captionColor);
}

void CaptionedPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // Etched: a grey line with a white one below and to the right of it.
    const QRect frame = rect().adjusted(0, metrics.height() / 2 - 1, 0, 0);
    outline(painter, frame.adjusted(1, 1, 0, 0), Qt::white);
    outline(painter, frame.adjusted(0, 0, -1, -1), Colors::ButtonGrey);

    const QString caption = title();
    if (caption.isEmpty())
        return;
    const QRect captionRect(CaptionIndent, 0, metrics.horizontalAdvance(caption), metrics.height());
    painter.fillRect(captionRect.adjusted(-CaptionMargin, 0, CaptionMargin, 0),
                     palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(captionRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption);
}
