// The game view: the main window's content. It shows the game session's surface, fits the window
// to it, and hands the mouse and the keys to the session as its input. What else the session
// asks of the program (dialogs, help, closing, sounds) goes out as its signals, which the main
// frame connects (view/SessionLinks.h).
#pragma once

#include <QWidget>

class QPainter;
#include <cstdint>

#include "view/GameSession.h"

class CMyQuorbixView : public QWidget, private ISessionPresenter {
    Q_OBJECT

public:
    explicit CMyQuorbixView(const ViewServices& services, QWidget* parent = nullptr);
    ~CMyQuorbixView() override;

    // Window creation: the session's first board and its timer.
    void OnCreate() { m_session.OnCreate(); }

    CGameSession& session() { return m_session; }
    const CGameSession& session() const { return m_session; }
    const platform::Surface& surface() const { return m_session.surface(); }
    const ViewServices& services() const { return m_services; }

    // The zoom shown (percent), and the mapping between the widget's logical pixels and the
    // game's: the widget is zoom() percent larger than the drawing it shows.
    int zoom() const { return m_session.zoom(); }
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
    // ISessionPresenter
    void Present(const QRect& rect) override;
    void FitWindow(QSize client) override;
    QSize ViewSize() const override;
    QSize ScreenRoom() const override;

    // The system's window background colour, 0xRRGGBB.
    std::uint32_t Background() const;

    int MenuHeight() const;
    // Gives the surface the ratio of the screen and the zoom; true when that changed it.
    bool UpdateRatio();

    void PaintCursor(QPainter& painter) const;

    ViewServices m_services;
    CGameSession m_session;
    bool m_bFullPaint = true;  // the next paint erases and draws everything (first show, resize)
};
