// SPDX-License-Identifier: MIT
#include "inputdrain.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>

namespace {

// Runs a piece of work while an event filter on the whole application swallows presses, shortcuts
// and wheel turns. One caller processes the pending events that way, the other syncs with the
// window system.
class InputSwallower : public QObject
{
    Q_OBJECT
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        // A key press that matches a shortcut arrives as this event, so dropping KeyPress alone
        // would still trigger menu and button shortcuts.
        case QEvent::Shortcut:
        case QEvent::Wheel:
            return true;
        default:
            return false;
        }
    }
};

template<typename Work>
void withInputDropped(Work work)
{
    InputSwallower swallower;
    QCoreApplication::instance()->installEventFilter(&swallower);
    work();
    // The filter must stay installed until the work returns, since events are dropped only as they
    // are delivered.
    QCoreApplication::instance()->removeEventFilter(&swallower);
}

} // namespace

void discardPendingInput()
{
    withInputDropped([] { QCoreApplication::processEvents(); });
}

void pushPaintingToScreen()
{
    withInputDropped([] { QGuiApplication::sync(); });
}

#include "inputdrain.moc"
