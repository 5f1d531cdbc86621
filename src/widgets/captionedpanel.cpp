// SPDX-License-Identifier: MIT
#include "captionedpanel.h"

#include "edges.h"
#include "palette.h"

#include <QPainter>

namespace {

// Where the caption starts, and the strip of background on each side of it.
constexpr int CaptionIndent = 7;
constexpr int CaptionMargin = 1;

} // namespace

CaptionedPanel::CaptionedPanel(const CaptionedPanelDefinition &definition, QWidget *parent)
    : QGroupBox(definition.caption, parent)
{
    const ControlRow &control = definition.control;
    placeControl(this, control);
    setFont(definition.font);
    setBackground(this, control.fill);
    setTextColor(this, control.ink.isValid() ? control.ink : QColorConstants::Black);
}

void CaptionedPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // Etched: a grey line with a white one below and to the right of it.
    const QRect frame = rect().adjusted(0, metrics.height() / 2 - 1, 0, 0);
    drawFrame(painter, Qt::white, frame.adjusted(1, 1, 0, 0));
    drawFrame(painter, Colors::ButtonGrey, frame.adjusted(0, 0, -1, -1));

    const QString caption = title();
    if (caption.isEmpty())
        return;
    const QRect captionRect(CaptionIndent, 0, metrics.horizontalAdvance(caption), metrics.height());
    painter.fillRect(captionRect.adjusted(-CaptionMargin, 0, CaptionMargin, 0),
                     palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(captionRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption);
}
