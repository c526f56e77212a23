// Ends the program the way closing its window does when the desktop asks it to end: on SIGTERM
// (a logout, `systemctl --user stop`, `kill`), SIGINT (Ctrl+C in a terminal), SIGHUP (the
// terminal gone), and on the session manager's request at logout. The signal handler only
// writes the signal's number into a pipe; the event loop reads it and does the work.
//
// The close: the main window is asked to close, as its close box asks, so the turn in play is
// played out and kept; and the dialog in front is answered in the player's stead, each as its
// safe choice: the name dialog with OK (a result that ended the game is stored under the name
// in its field, the last name entered), a question with its No or Cancel (the game is kept),
// any other dialog closed. Whatever the closing shows next is answered the same way, until the
// window is gone. It is bounded: should the program not have ended within kDeadlineMs, it ends
// at once. A second signal of the same kind ends the program at once, as it would without the
// game's handler.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QSocketNotifier;
class QWidget;

class COrderlyClose : public QObject {
    Q_OBJECT

public:
    static constexpr int kStepMs = 20;
    static constexpr int kDeadlineMs = 10000;

    // window: the main window, closed as its close box closes it.
    explicit COrderlyClose(QWidget* window, QObject* parent = nullptr);
    ~COrderlyClose() override;
    COrderlyClose(const COrderlyClose&) = delete;
    COrderlyClose& operator=(const COrderlyClose&) = delete;

    // Catches SIGTERM, SIGINT and SIGHUP from now on. False (the signals keep their default
    // action) when the pipe cannot be made.
    bool CatchSignals();
    // Answers the session manager's request to save the program's data (a logout) from now on:
    // the close starts.
    void AnswerLogout();
    // Starts the close; a close already under way goes on.
    void Begin();
    bool IsClosing() const { return m_bClosing; }

private:
    void OnSignalReady();
    void Step();

    QPointer<QWidget> m_window;
    QSocketNotifier* m_pNotifier = nullptr;
    QTimer m_step;
    QElapsedTimer m_since;
    bool m_bClosing = false;
    int m_readFd = -1;
};
