// The fixed-size window against maximise and full screen, on X11 and on Wayland.
#include "app/SizeStates.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/Timings.h"

namespace {

constexpr Qt::WindowStates kSizedStates = Qt::WindowMaximized | Qt::WindowFullScreen;

}  // namespace

CSizeStates::CSizeStates(QWidget* window)
    : QObject(window), m_pWindow(window), m_pStateTimer(new QTimer(this)) {
    m_pStateTimer->setInterval(timing::kStateTickMs);
    connect(m_pStateTimer, &QTimer::timeout, this, &CSizeStates::OnStateTick);
    window->installEventFilter(this);
}

bool CSizeStates::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pWindow) {
        if (event->type() == QEvent::Show) {
            // The window's state signal comes inside the call that asks for a state, before the
            // request can be answered; the title bar that Qt draws on Wayland offers maximise and
            // makes that call.
            if (QWindow* window = m_pWindow->windowHandle())
                connect(window, &QWindow::windowStateChanged, this, &CSizeStates::RefuseSizeStates,
                        Qt::UniqueConnection);
        } else if (event->type() == QEvent::Resize) {
            OnResized();
        }
    }
    return QObject::eventFilter(watched, event);
}

void CSizeStates::RefuseSizeStates() {
    QWindow* window = m_pWindow->windowHandle();
    const Qt::WindowStates states = window->windowStates();
    if (!(states & kSizedStates))
        return;
    if (!m_bSizeLifted && QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        m_bSizeLifted = true;
        m_bGrown = false;
        m_nStateTicks = 0;
        window->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        m_pStateTimer->start();
    }
    window->setWindowStates(states & ~kSizedStates);
}

void CSizeStates::OnStateTick() {
    if (m_bGrown) {
        // A request made before the compositor's size was shown can go unanswered (weston
        // compares it with the state last shown), so it is repeated until the size comes back.
        QWindow* window = m_pWindow->windowHandle();
        window->setWindowStates(window->windowStates() & ~kSizedStates);
    } else if (++m_nStateTicks * timing::kStateTickMs >= timing::kStateAnswerMs) {
        RestoreFixedSize();
    }
}

void CSizeStates::OnResized() {
    if (!m_bSizeLifted)
        return;
    if (m_pWindow->size() != m_pWindow->maximumSize())
        m_bGrown = true;
    else if (m_bGrown)
        RestoreFixedSize();
}

void CSizeStates::RestoreFixedSize() {
    m_bSizeLifted = false;
    m_bGrown = false;
    m_pStateTimer->stop();
    m_pWindow->windowHandle()->setMaximumSize(m_pWindow->maximumSize());
}
