#include "app/WindowSystemClose.h"

#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdlib>
#include <utility>

namespace {

// The X server's number for a name, asked on Qt's own connection; 0 when it cannot be had.
struct Atoms {
    xcb_atom_t protocols = XCB_ATOM_NONE;
    xcb_atom_t deleteWindow = XCB_ATOM_NONE;
};

Atoms InternAtoms(xcb_connection_t* connection) {
    constexpr char kProtocols[] = "WM_PROTOCOLS";
    constexpr char kDeleteWindow[] = "WM_DELETE_WINDOW";
    // Both asked at once: one round trip to the server.
    const xcb_intern_atom_cookie_t protocols =
        xcb_intern_atom(connection, 1, sizeof kProtocols - 1, kProtocols);
    const xcb_intern_atom_cookie_t deleteWindow =
        xcb_intern_atom(connection, 1, sizeof kDeleteWindow - 1, kDeleteWindow);
    Atoms atoms;
    for (auto [cookie, atom] :
         {std::pair{protocols, &atoms.protocols}, std::pair{deleteWindow, &atoms.deleteWindow}}) {
        if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr)) {
            *atom = reply->atom;
            std::free(reply);
        }
    }
    return atoms;
}

}  // namespace

std::unique_ptr<CWindowSystemClose> CWindowSystemClose::Install(QWidget* window,
                                                                std::function<void()> onClose) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr)
        return nullptr;
    const Atoms atoms = InternAtoms(x11->connection());
    if (atoms.protocols == XCB_ATOM_NONE || atoms.deleteWindow == XCB_ATOM_NONE)
        return nullptr;
    return std::unique_ptr<CWindowSystemClose>(
        new CWindowSystemClose(window, std::move(onClose), atoms.protocols, atoms.deleteWindow));
}

CWindowSystemClose::CWindowSystemClose(QWidget* window, std::function<void()> onClose,
                                       std::uint32_t protocols, std::uint32_t deleteWindow)
    : m_window(window),
      m_onClose(std::move(onClose)),
      m_protocols(protocols),
      m_deleteWindow(deleteWindow) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

CWindowSystemClose::~CWindowSystemClose() {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

bool CWindowSystemClose::nativeEventFilter(const QByteArray& eventType, void* message,
                                           qintptr* /*result*/) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The high bit marks an event another client sent (as window managers send the close).
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto* client = static_cast<const xcb_client_message_event_t*>(message);
    if (client->format != 32 || client->type != m_protocols ||
        client->data.data32[0] != m_deleteWindow)
        return false;
    // The window's id as it is, without making one: a window not yet shown gets no close.
    if (m_window == nullptr || client->window != m_window->internalWinId())
        return false;
    m_onClose();
    // Qt handles the close as ever: delivers it, or drops it while a modal dialog is in front.
    return false;
}
