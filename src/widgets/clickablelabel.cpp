// SPDX-License-Identifier: MIT
#include "clickablelabel.h"

#include "focusmark.h"

#include <QMouseEvent>
#include <QPainter>

// Adds a click signal and a focus mark to QLabel.
ClickableLabel::ClickableLabel(QWidget *parent) : QLabel(parent) { }

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // The release reaches the label even when the pointer has left it, so letting go outside
    // cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void ClickableLabel::paintEvent(QPaintEvent *event)
{
    // The label's contents go first, or they would cover the mark.
    QLabel::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        drawFocusMark(painter, rect(), Qt::black, Qt::white);
    }
}
