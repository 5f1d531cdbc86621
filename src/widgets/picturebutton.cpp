// SPDX-License-Identifier: MIT
#include "picturebutton.h"

#include "focusmark.h"

#include <QKeyEvent>
#include <QPainter>

// A button drawn entirely from its pixmap, with a focus mark painted over it. Clicks from the
// mouse, Space and Enter all come out as the base class's clicked signal.
PictureButton::PictureButton(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void PictureButton::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    resize(picture.deviceIndependentSize().toSize());
    // A new picture of the same size causes no resize, so the repaint is asked for explicitly.
    update();
}

void PictureButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    // Enter picks at once, as it presses a focused push button.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Repeats of a held Enter are consumed without a click.
        if (!event->isAutoRepeat())
            click();
        return;
    default:
        QAbstractButton::keyPressEvent(event);
    }
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
    if (hasFocus())
        drawFocusMark(painter, rect(), Qt::black, Qt::white);
}
