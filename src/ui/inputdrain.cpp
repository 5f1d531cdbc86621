// SPDX-License-Identifier: MIT
#include "inputdrain.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

// Drops queued input by letting one pass of the event loop deliver it to a filter that swallows
// it.
class InputSwallower : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::Wheel:
            return true;
        default:
            return false;
        }
    }
};

} // namespace

void discardPendingInput()
{
    InputSwallower swallower;
    // A filter on the application object sees events before their receivers do.
    QCoreApplication::instance()->installEventFilter(&swallower);
    // Other events, such as repaints and timers, are still handled here, so their handlers can run
    // inside this call.
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(&swallower);
}
