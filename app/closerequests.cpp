/*
 * Looks up two X11 atoms once, at construction, and afterwards compares every native event with
 * them. A close request addressed to the main window is handed to the Form1, whose answer decides
 * whether Qt still sees it; everything else passes through.
 */
#include "closerequests.h"

#include "windows/main/form1.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace veluna {

namespace {
xcb_atom_t atomNamed(xcb_connection_t *connection, const char *name)
{
    // With 0 here the server creates a name it does not have yet, so XCB_ATOM_NONE comes back only
    // from a failed request.
    const auto cookie = xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
    std::free(reply);
    return atom;
}
} // namespace

KeptCloseRequests::KeptCloseRequests(Form1 &window) : window_(window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    protocols_ = atomNamed(x11->connection(), "WM_PROTOCOLS");
    deleteWindow_ = atomNamed(x11->connection(), "WM_DELETE_WINDOW");
}

bool KeptCloseRequests::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    // Without an X11 connection the atom stays 0, which is XCB_ATOM_NONE.
    if (deleteWindow_ == XCB_ATOM_NONE || eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit marks an event sent by another client: 0xA1 & 0x7F is 33, a client message.
    if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE)
        return false;
    const auto *request = reinterpret_cast<const xcb_client_message_event_t *>(event);
    if (request->format != 32 || request->type != protocols_ || request->data.data32[0] != deleteWindow_)
        return false;
    const QWindow *main = window_.windowHandle();
    if (!main || request->window != main->winId())
        return false;
    return window_.keepCloseWhileRunning();
}

} // namespace veluna
