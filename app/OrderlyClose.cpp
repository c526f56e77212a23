#include "app/OrderlyClose.h"

#include <fcntl.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QWidget>
#include <cerrno>
#include <csignal>
#include <cstdio>
#ifndef QT_NO_SESSIONMANAGER
#include <QSessionManager>
#endif

#include "results/EnterName.h"

namespace {

// The pipe's end the handler writes to; -1 while no handler is installed.
volatile std::sig_atomic_t g_signalFd = -1;

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

extern "C" void OnSignal(int number) {
    // Only what is safe in a handler: one write, errno kept for the code it interrupted.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    if (g_signalFd >= 0)
        static_cast<void>(::write(g_signalFd, &byte, 1));
    errno = saved;
}

// The button a player who wants nothing lost would press in a message box: its Cancel or No
// (a question about dropping a game), else the one it has.
QAbstractButton* SafeButton(QMessageBox* box) {
    if (QAbstractButton* escape = box->escapeButton())
        return escape;
    for (QMessageBox::StandardButton which : {QMessageBox::Cancel, QMessageBox::No})
        if (QAbstractButton* button = box->button(which))
            return button;
    if (QAbstractButton* button = box->defaultButton())
        return button;
    const QList<QAbstractButton*> buttons = box->buttons();
    return buttons.isEmpty() ? nullptr : buttons.first();
}

}  // namespace

COrderlyClose::COrderlyClose(QWidget* window, QObject* parent) : QObject(parent), m_window(window) {
    m_step.setInterval(kStepMs);
    connect(&m_step, &QTimer::timeout, this, &COrderlyClose::Step);
}

COrderlyClose::~COrderlyClose() {
    if (m_readFd >= 0) {
        const int writeFd = g_signalFd;
        for (int number : kSignals)
            std::signal(number, SIG_DFL);
        g_signalFd = -1;
        ::close(writeFd);
        ::close(m_readFd);
    }
}

bool COrderlyClose::CatchSignals() {
    if (m_readFd >= 0)
        return true;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    m_readFd = fds[0];
    g_signalFd = fds[1];
    m_pNotifier = new QSocketNotifier(m_readFd, QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &COrderlyClose::OnSignalReady);

    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // Restarted system calls; the handler goes after the first signal, so a second one ends
    // the program at once.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (int number : kSignals)
        ::sigaction(number, &action, nullptr);
    return true;
}

void COrderlyClose::AnswerLogout() {
#ifndef QT_NO_SESSIONMANAGER
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { Begin(); });
#endif
}

void COrderlyClose::OnSignalReady() {
    unsigned char bytes[16];
    bool any = false;
    while (::read(m_readFd, bytes, sizeof bytes) > 0)
        any = true;
    if (any)
        Begin();
}

void COrderlyClose::Begin() {
    if (m_bClosing)
        return;
    m_bClosing = true;
    m_since.start();
    m_step.start();
    Step();
}

void COrderlyClose::Step() {
    if (m_since.elapsed() > kDeadlineMs) {
        std::fprintf(stderr, "quorbix: the close did not end within %d seconds; ending now\n",
                     kDeadlineMs / 1000);
        std::fflush(stderr);
        ::_exit(1);
    }
    // An open menu first: a dialog behind it does not take input.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        return;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* name = qobject_cast<CEnterName*>(modal)) {
            name->accept();  // stored under the name in the field
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (QAbstractButton* button = SafeButton(box))
                button->click();
            else
                box->reject();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
        return;
    }
    if (m_window && m_window->isVisible()) {
        // As the close box: a turn in play is played out first, and the window closes itself
        // once it is over; until then the close is asked again at each step.
        m_window->close();
        return;
    }
    // The main window is gone: any other window (the help) goes with it, and the program ends.
    m_step.stop();
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}
