// SPDX-License-Identifier: MIT
#include "heldkeyfilter.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace {

bool actsOnPress(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

// A text box takes every repeat of Space as one more space.
bool clicksButton(const QObject *watched, int key)
{
    return key == Qt::Key_Space && qobject_cast<const QAbstractButton *>(watched);
}

} // namespace

bool HeldKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (!actsOnPress(key->key()) && !clicksButton(watched, key->key()))
        return false;
    if (key->isAutoRepeat())
        return true;
    if (event->type() == QEvent::KeyRelease) {
        m_releasedAt.insert(key->key(), key->timestamp());
        return false;
    }
    // An X server without detectable repeats sends each repeat as a release and a press of the
    // same instant, and Qt marks them as a repeat only when the press has arrived by the time it
    // reads the release: behind a busy window, it often has not. No hand presses a key again in
    // the instant it lets go.
    return key->timestamp() != 0 && m_releasedAt.value(key->key()) == key->timestamp();
}
