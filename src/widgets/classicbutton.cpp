// SPDX-License-Identifier: MIT
#include "classicbutton.h"

#include "edges.h"
#include "focusmark.h"
#include "palette.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace {

// The classic desktop's three-dimensional edges: white highlight top and left, black dark
// shadow and grey shadow bottom and right.
void drawRaisedEdges(QPainter &painter, const QRect &r)
{
    // White stops one pixel short of the far corners, which belong to the black lines. In a button
    // 10 pixels wide at 0, white fills columns 0 to 8 of the top row, black fills column 9, and
    // the grey column is 8.
    fillRow(painter, Qt::white, r.left(), r.right() - 1, r.top());
    fillColumn(painter, Qt::white, r.left(), r.top(), r.bottom() - 1);
    fillRow(painter, Qt::black, r.left(), r.right(), r.bottom());
    fillColumn(painter, Qt::black, r.right(), r.top(), r.bottom());
    fillRow(painter, Colors::ButtonGrey, r.left() + 1, r.right() - 1, r.bottom() - 1);
    fillColumn(painter, Colors::ButtonGrey, r.right() - 1, r.top() + 1, r.bottom() - 1);
}

void drawSunkenEdges(QPainter &painter, const QRect &r)
{
    drawFrame(painter, Qt::black, r);
    // One pixel further in on all sides, so the grey frame lies directly inside the black one.
    drawFrame(painter, Colors::ButtonGrey, r.adjusted(1, 1, -1, -1));
}

} // namespace

ClassicButton::ClassicButton(const QString &caption, const QColor &face, Edges edges,
                             QWidget *parent)
    : QPushButton(caption, parent), m_face(face), m_edges(edges)
{ }

// The face is filled first because it covers the whole widget; edges, caption and focus mark go on
// top in that order.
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
    // Fills in the caption, icon, font data and rectangle that the style needs to draw the label.
    initStyleOption(&option);
    // The style shifts nothing; the caption moves by exactly one pixel while pressed.
    option.state &= ~(QStyle::State_Sunken | QStyle::State_On | QStyle::State_HasFocus);
    // Only the label's rectangle moves; the edges and the focus mark keep using the outline.
    if (sunken && m_edges == Edges::Raised)
        option.rect.translate(1, 1);
    style()->drawControl(QStyle::CE_PushButtonLabel, &option, &painter, this);

    if (hasFocus())
        drawFocusMark(painter, outline, focusDotsOn(m_face));
}
