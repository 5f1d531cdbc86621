// SPDX-License-Identifier: MIT
#include "windowplacement.h"

#include "nativeframe.h"

#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// One axis of placeFrame(): where a span of this length starts when centred over the span
// [overStart, overEnd) and kept inside [first, last); one longer than that starts at `first`,
// or ends at `last` when `keepEnd`.
int placeSpan(int length, int overStart, int overEnd, int first, int last, bool keepEnd)
{
    if (length > last - first)
        return keepEnd ? last - length : first;
    return std::clamp(overStart + (overEnd - overStart - length) / 2, first, last - length);
}

// Some window managers (xfwm4) keep the left edge of a window they map on the screen, whatever
// it asked for, though they let it move once mapped: a window too large for the screen is put
// back where its close box shows, once, before it is first drawn.
class PlaceKeeper : public QObject
{
public:
    PlaceKeeper(QWidget *window, QPoint clientPosition, QPoint frameCorner)
        : QObject(window)
        , m_window(window)
        , m_clientPosition(clientPosition)
        , m_frameCorner(frameCorner)
    {
        window->installEventFilter(this);
        window->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Move &&
            m_window->geometry().topLeft() != m_clientPosition) {
            m_window->windowHandle()->setFramePosition(m_frameCorner);
            finish();
        } else if (watched == m_window->windowHandle() && event->type() == QEvent::Expose) {
            finish();
        }
        return false;
    }

private:
    void finish()
    {
        m_window->removeEventFilter(this);
        m_window->windowHandle()->removeEventFilter(this);
        deleteLater();
    }

    QWidget *m_window;
    QPoint m_clientPosition;
    QPoint m_frameCorner;
};

} // namespace

QPoint placeFrame(QSize frame, const QRect &centredOver, const QRect &available)
{
    return {placeSpan(frame.width(), centredOver.left(), centredOver.left() + centredOver.width(),
                      available.left(), available.left() + available.width(), true),
            placeSpan(frame.height(), centredOver.top(), centredOver.top() + centredOver.height(),
                      available.top(), available.top() + available.height(), false)};
}

void centreBeforeMapping(QWidget *window, const QWidget *over)
{
    const QScreen *screen = over ? over->screen() : window->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QMargins frame = nativeFrameMargins(window);
    const QSize outline = window->size().grownBy(frame);
    const QPoint frameCorner =
            placeFrame(outline, over ? over->frameGeometry() : available, available);
    const QPoint clientPosition = frameCorner + QPoint(frame.left(), frame.top());
    window->move(movePointBeforeShowing(frameCorner, frame));
    if (!frame.isNull() &&
        (outline.width() > available.width() || outline.height() > available.height()))
        new PlaceKeeper(window, clientPosition, frameCorner);
}
