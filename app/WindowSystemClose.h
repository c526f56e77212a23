// Sees each close the X window system sends the main window (WM_DELETE_WINDOW, what a window
// manager sends when the player clicks the close box) before Qt handles it. Qt drops such a
// close while a modal dialog is in front of the window; so a close that arrives while the end of
// a game shows its dialogs would be lost, whether it was sent just before they opened or while
// they show (the two cannot be told apart). Each close is handed to a function first, which can
// keep it for later; Qt then handles the close as it always does.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

class CWindowSystemClose : public QAbstractNativeEventFilter {
public:
    // Calls `onClose` on the GUI thread with each close the window system sends `window`, from
    // now until the object is gone. Nullptr where the window system is not X11 (a Wayland
    // compositor's close is not seen here) or its names for the close cannot be had.
    static std::unique_ptr<CWindowSystemClose> Install(QWidget* window,
                                                       std::function<void()> onClose);
    ~CWindowSystemClose() override;
    CWindowSystemClose(const CWindowSystemClose&) = delete;
    CWindowSystemClose& operator=(const CWindowSystemClose&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    CWindowSystemClose(QWidget* window, std::function<void()> onClose, std::uint32_t protocols,
                       std::uint32_t deleteWindow);

    QPointer<QWidget> m_window;
    std::function<void()> m_onClose;
    std::uint32_t m_protocols;     // the atom WM_PROTOCOLS
    std::uint32_t m_deleteWindow;  // the atom WM_DELETE_WINDOW
};
