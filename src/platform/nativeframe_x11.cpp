// SPDX-License-Identifier: MIT
#include "nativeframe.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>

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

} // namespace

// In the window's own pixels, which differ from the X server's on a scaled screen.
QMargins nativeFrameMargins(QWidget *window)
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

QPoint movePointBeforeShowing(QPoint frameCorner, const QMargins &frame)
{
    return frameCorner + QPoint(frame.left(), frame.top());
}
