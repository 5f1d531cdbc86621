// SPDX-License-Identifier: MIT
// Returns once the X11 window manager has dealt with every input it had before this call: it
// asks the window manager for a frame's extents, which it answers in its turn, after the clicks
// and keys it already had. Exits 0 on the answer, 1 when none comes within ten seconds, 2 when
// the window manager takes no such request.
#include <xcb/xcb.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Talks to the X server directly through xcb. The main path looks up the atoms, checks that the
// window manager lists the request, creates a small window to ask about, and sends the request to
// the root window. It then waits for the extents property to change on that window, which is the
// answer. Replies are held by owning pointers, while events are freed by hand in the wait loop.
template<typename Reply>
std::unique_ptr<Reply, decltype(&free)> owned(Reply *reply)
{
    return {reply, &free};
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    // Waits for the server's reply. The false argument makes the server create a name it doesn't
    // know yet, so an atom comes back even when no other client has used it.
    const auto reply = owned(xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, false, uint16_t(strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

bool supports(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t request)
{
    // The length counts 32-bit units, so up to 4096 atoms are read.
    const auto reply =
            owned(xcb_get_property_reply(connection,
                                         xcb_get_property(connection, false, root,
                                                          atom(connection, "_NET_SUPPORTED"),
                                                          XCB_ATOM_ATOM, 0, 4096),
                                         nullptr));
    // A property that isn't set comes back with format 0, so a missing list counts as no support.
    if (!reply || reply->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    // The length is in bytes and each atom takes four: 40 bytes hold 10 atoms.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i) {
        if (atoms[i] == request)
            return true;
    }
    return false;
}

} // namespace

int main()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    // xcb_connect returns a connection object even on failure, so the error has to be asked for
    // instead of testing for null.
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "wm_sync: no X display\n");
        return 1;
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_atom_t request = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    if (!supports(connection, screen->root, request)) {
        std::fprintf(stderr, "wm_sync: the window manager takes no frame-extents request\n");
        return 2;
    }

    // Never mapped: nobody sees it.
    const xcb_window_t window = xcb_generate_id(connection);
    // Property changes are selected as the window is created, before the request goes out, so the
    // answer can't arrive unnoticed.
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK,
                      &events);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    // The message names the new window but is sent to the root, where the window manager listens
    // with the substructure masks given below.
    message.window = window;
    message.type = request;
    xcb_send_event(connection, false, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    // xcb buffers requests; without the flush the loop could wait for an answer to a message that
    // was never sent.
    xcb_flush(connection);

    // The deadline is fixed once, so unrelated events can't extend the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        // The queue is emptied before poll(), because xcb may already have read events off the
        // socket, and poll() would not report those.
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            // The mask removes the top bit, which marks events sent by another client: 0x9c and
            // 0x1c both compare as 28, a property notification.
            const bool answered = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
                    reinterpret_cast<xcb_property_notify_event_t *>(event)->atom == extents;
            free(event);
            if (answered) {
                xcb_disconnect(connection);
                return 0;
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
        // poll() gets just the time that is left, 6000 ms after four seconds. A timeout returns 0
        // and an error -1, and both end the wait with exit code 1.
        if (left.count() <= 0 || poll(&descriptor, 1, int(left.count())) <= 0) {
            std::fprintf(stderr, "wm_sync: no answer from the window manager\n");
            xcb_disconnect(connection);
            return 1;
        }
    }
}
