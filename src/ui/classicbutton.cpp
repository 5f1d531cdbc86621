// SPDX-License-Identifier: MIT
#include "classicbutton.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace {

// The classic desktop's three-dimensional edge colours.
const QColor EdgeHighlight{0xFF, 0xFF, 0xFF};
const QColor EdgeShadow{0x80, 0x80, 0x80};
const QColor EdgeDarkShadow{0x00, 0x00, 0x00};
// The focus rectangle lies this far inside the button's outline.
constexpr int FocusInset = 4;

// The painter keeps the pen afterwards, so a later drawing step has to set its own colour.
void drawLines(QPainter &painter, const QColor &colour, std::initializer_list<QLine> lines)
{
    painter.setPen(colour);
    for (const QLine &line : lines)
        painter.drawLine(line);
}

// The points are the outermost pixels inside r, since right() and bottom() name the last column
// and row. For a 10 by 10 button at the origin, the highlight runs from 0 to 8, the dark shadow
// lies on row and column 9, and the grey shadow runs from 1 to 8 on row and column 8.
void drawRaisedEdges(QPainter &painter, const QRect &r)
{
    drawLines(painter, EdgeHighlight,
              {{r.topLeft(), r.topRight() - QPoint(1, 0)},
               {r.topLeft(), r.bottomLeft() - QPoint(0, 1)}});
    drawLines(painter, EdgeDarkShadow,
              {{r.bottomLeft(), r.bottomRight()}, {r.topRight(), r.bottomRight()}});
    drawLines(painter, EdgeShadow,
              {{r.bottomLeft() + QPoint(1, -1), r.bottomRight() - QPoint(1, 1)},
               {r.topRight() + QPoint(-1, 1), r.bottomRight() - QPoint(1, 1)}});
}

void drawSunkenEdges(QPainter &painter, const QRect &r)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(EdgeDarkShadow);
    // An outline drawn with a one-pixel pen covers one pixel more than the rectangle's width and
    // height, hence the extra -1. At 10 pixels wide, the black frame covers columns 0 to 9 and the
    // grey one 1 to 8.
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    painter.setPen(EdgeShadow);
    painter.drawRect(r.adjusted(1, 1, -2, -2));
}

// Dots that show on the face: dark on light faces, light on dark ones.
void drawFocusRectangle(QPainter &painter, const QRect &r, const QColor &face)
{
    QPen dots(qGray(face.rgb()) >= 128 ? Qt::black : Qt::white);
    // Dash lengths count in pen widths, so this gives one pixel on and one off.
    dots.setDashPattern({1, 1});
    painter.setPen(dots);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r.adjusted(FocusInset, FocusInset, -FocusInset - 1, -FocusInset - 1));
}

} // namespace

ClassicButton::ClassicButton(const QString &caption, const QColor &face, Edges edges,
                             QWidget *parent)
    : QPushButton(caption, parent), m_face(face), m_edges(edges)
{ }

// Later steps paint over earlier ones: face, edges, caption, then focus dots.
void ClassicButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect outline = rect();
    painter.fillRect(outline, m_face);
    const bool sunken = isDown();
    if (m_edges == Edges::Raised) {
        if (sunken)
            drawSunkenEdges(painter, outline);
        else
            drawRaisedEdges(painter, outline);
    }

    QStyleOptionButton option;
    initStyleOption(&option);
    // The style shifts nothing; the caption moves by exactly one pixel while pressed.
    option.state &= ~(QStyle::State_Sunken | QStyle::State_On | QStyle::State_HasFocus);
    // A plain button looks the same pressed or not, so its caption stays put too.
    if (sunken && m_edges == Edges::Raised)
        option.rect.translate(1, 1);
    style()->drawControl(QStyle::CE_PushButtonLabel, &option, &painter, this);

    // The dots use the unshifted outline, so they stay in place while the caption moves.
    if (hasFocus())
        drawFocusRectangle(painter, outline, m_face);
}
