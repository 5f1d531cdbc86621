// SPDX-License-Identifier: MIT
#include "windowplacement.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {

// A window manager that lists the request answers it within milliseconds, but one busy beside
// a compilation has taken over 250 ms; waiting on costs only a window that never gets an answer.
constexpr auto FrameAnswerTimeout = std::chrono::seconds(2);

template<typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&free)>;

template<typename Reply>
ReplyPointer<Reply> owned(Reply *reply)
{
    return {reply, &free};
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const auto reply = owned(xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, false, uint16_t(strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit values of a window property, if it is set.
std::optional<std::vector<uint32_t>> cardinals(xcb_connection_t *connection, xcb_window_t window,
                                               xcb_atom_t property, xcb_atom_t type)
{
    const auto reply = owned(xcb_get_property_reply(connection,
                                                    xcb_get_property(connection, false, window,
                                                                     property, type, 0, 1024),
                                                    nullptr));
    if (!reply || reply->format != 32 || reply->type != type)
        return std::nullopt;
    const auto *values = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    return std::vector<uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

// The EWMH frame-extents request: a window manager that lists it in _NET_SUPPORTED sets
// _NET_FRAME_EXTENTS (left, right, top, bottom) on a window that is not mapped yet.
std::optional<QMargins> askFrameExtents(xcb_connection_t *connection, xcb_window_t window)
{
    const auto geometry = owned(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!geometry)
        return std::nullopt;
    const xcb_window_t root = geometry->root;
    const xcb_atom_t request = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    const auto supported =
            cardinals(connection, root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    if (!supported || std::ranges::find(*supported, request) == supported->end())
        return std::nullopt;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(connection, false, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);

    // Qt's event reader takes the property notification, so the answer is looked for.
    const QDeadlineTimer deadline(FrameAnswerTimeout);
    do {
        const auto frame = cardinals(connection, window, extents, XCB_ATOM_CARDINAL);
        if (frame && frame->size() == 4) {
            const auto &edge = *frame;
            return QMargins(int(edge[0]), int(edge[2]), int(edge[1]), int(edge[3]));
        }
        QThread::msleep(1);
    } while (!deadline.hasExpired());
    return std::nullopt;
}

// In the window's own pixels, which differ from the X server's on a scaled screen.
QMargins expectedFrameMargins(QWidget *window)
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Qt tells the window manager that a window goes without a frame only as it maps it, so
    // the window manager's estimate would be a frame.
    if (QGuiApplication::platformName() != u"xcb" || !x11 || !x11->connection() ||
        window->windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    const std::optional<QMargins> frame = askFrameExtents(x11->connection(), window->winId());
    if (!frame)
        return {};
    const qreal ratio = window->devicePixelRatioF();
    return QMargins(qRound(frame->left() / ratio), qRound(frame->top() / ratio),
                    qRound(frame->right() / ratio), qRound(frame->bottom() / ratio));
}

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
    const QMargins frame = expectedFrameMargins(window);
    const QSize outline = window->size().grownBy(frame);
    const QPoint frameCorner =
            placeFrame(outline, over ? over->frameGeometry() : available, available);
    // An unmapped window is placed by its client area.
    const QPoint clientPosition = frameCorner + QPoint(frame.left(), frame.top());
    window->move(clientPosition);
    if (!frame.isNull() &&
        (outline.width() > available.width() || outline.height() > available.height()))
        new PlaceKeeper(window, clientPosition, frameCorner);
}
