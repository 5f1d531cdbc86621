// SPDX-License-Identifier: MIT
#include "picturebutton.h"

#include "accessibleinterface.h"

#include <QKeyEvent>

#include <utility>

namespace {

class AccessiblePictureButton : public AccessiblePressable
{
public:
    explicit AccessiblePictureButton(PictureButton *button)
        : AccessiblePressable(button, QAccessible::Button, [button] { emit button->clicked(); })
    { }
};

} // namespace

PictureButton::PictureButton(QWidget *parent) : ClickableLabel(parent)
{
    installAccessibleInterface<PictureButton, AccessiblePictureButton>();
    setFocusPolicy(Qt::StrongFocus);
}

// Picked when Space is let go, as buttons are: holding it down picks once. Enter picks at once,
// as it presses a focused button.
void PictureButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!event->isAutoRepeat())
            emit clicked();
        return;
    }
    if (event->key() == Qt::Key_Space) {
        if (!event->isAutoRepeat())
            m_spaceDown = true;
        return;
    }
    ClickableLabel::keyPressEvent(event);
}

void PictureButton::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        if (std::exchange(m_spaceDown, false))
            emit clicked();
        return;
    }
    ClickableLabel::keyReleaseEvent(event);
}

void PictureButton::focusOutEvent(QFocusEvent *event)
{
    m_spaceDown = false;
    ClickableLabel::focusOutEvent(event);
}
