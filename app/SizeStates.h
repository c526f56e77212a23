// Keeps a window of fixed size out of the maximised and full-screen states. On X11 a request for
// them is simply refused. A Wayland compositor may grant the request anyway and send the size of
// its whole screen; a window that keeps another size in that state breaks the protocol (weston
// ends the connection, and the program with it), so there the window takes whatever size comes,
// asks to be restored once that size has been shown, and takes its fixed size back when the
// compositor returns it. If no such size comes in time, the compositor let the request be.
#pragma once

#include <QObject>

class QTimer;
class QWidget;

class CSizeStates : public QObject {
    Q_OBJECT

public:
    // Watches `window` (a top-level widget of fixed size) for its whole life.
    explicit CSizeStates(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RefuseSizeStates();
    void OnStateTick();
    void OnResized();
    void RestoreFixedSize();

    QWidget* m_pWindow;
    QTimer* m_pStateTimer;
    // While a compositor may still send a maximised or full-screen size, the window's own size
    // limit is lifted; m_bGrown tells that such a size has arrived.
    bool m_bSizeLifted = false;
    bool m_bGrown = false;
    int m_nStateTicks = 0;
};
