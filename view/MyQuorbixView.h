// The game view: the main window's content. It shows the game session's surface and passes the
// mouse, the timer and the menu commands on to the session; it shows the dialogs and the help
// window the session asks for.
#pragma once

#include <QWidget>

class QPainter;
#include <cstdint>

#include "view/GameSession.h"

// What the toolbar button `index` does, with its key: its tooltip and accessible name.
QString ToolbarTip(int index, const CGameSession& session);

class CMyQuorbixView : public QWidget, private ISessionHost {
    Q_OBJECT

public:
    explicit CMyQuorbixView(const ViewServices& services, QWidget* parent = nullptr);
    ~CMyQuorbixView() override;

    // Window creation: the session's first board and its timer.
    void OnCreate() { m_session.OnCreate(); }

    // Menu commands (see view/Commands.h), and their check marks.
    void OnCommand(cmd::Command command) { m_session.OnCommand(command); }
    bool IsCommandChecked(cmd::Command command) const {
        return m_session.IsCommandChecked(command);
    }

    CGameSession& session() { return m_session; }
    const CGameSession& session() const { return m_session; }
    const platform::Surface& surface() const { return m_session.surface(); }
    const ViewServices& services() const { return m_services; }

    // The zoom shown (percent), and the mapping between the widget's logical pixels and the
    // game's: the widget is Zoom() percent larger than the drawing it shows.
    int Zoom() const { return m_session.Zoom(); }
    QPoint ToGame(const QPointF& widgetPos) const;
    QRect ToWidget(const QRect& gameRect) const;

signals:
    // Something the session drew was put on the screen (a redraw, a frame of a turn, the cursor).
    void presented();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // ISessionHost
    void FitToBoard(int clientW, int clientH) override;
    QSize ViewSize() const override;
    void Present(const QRect& rect) override;
    std::uint32_t Background() const override;
    void EndOfGame(bool tournament, int sizeIndex, engine::Difficulty difficulty,
                   std::int32_t result) override;
    void ShowHelp() override;
    void ShowBestResults(bool tournament) override;
    QSize ScreenRoom() const override;
    bool Confirm(const QString& question) override;
    void CloseWindow() override;

    int MenuHeight() const;
    // Gives the surface the ratio of the screen and the zoom; true when that changed it.
    bool UpdateRatio();

    void PaintCursor(QPainter& painter) const;

    ViewServices m_services;
    CGameSession m_session;
    bool m_bFullPaint = true;  // the next paint erases and draws everything (first show, resize)
};
