// The game view: the main window's content, on which the toolbar, the status display and the
// board are drawn, and to which every click, mouse move, timer tick and game command goes. It
// owns the board and holds the six game settings.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>

#include "engine/Puzzle.h"
#include "platform/Surface.h"

namespace settings {
class ISettingsStore;
}
#include "platform/Sound.h"

// What the view needs from the world, injected so tests can replace each piece.
struct ViewServices {
    settings::ISettingsStore* store = nullptr;  // required
    platform::ISound* sound = nullptr;          // required
    std::function<int()> screenHeight;          // primary screen height; empty: the real one
    int frameHoldMs = 30;                       // how long each frame of a cascade stays
};

class CMyQuorbixView : public QWidget {
    Q_OBJECT

public:
    // Construction: a provisional Restart(0, 0), then the six settings read from the store.
    explicit CMyQuorbixView(const ViewServices& services, QWidget* parent = nullptr);
    ~CMyQuorbixView() override;

    // Window creation: tileset, tile size from the screen height, the first board, the timer.
    int OnCreate();

    // Menu commands by number (see view/Commands.h), and their check marks.
    void OnCommand(int command);
    bool IsCommandChecked(int command) const;

    // --- Drawing and layout -------------------------------------------------------------------
    void RedrawGame();  // draws everything and presents it at once (synchronous repaint)
    void OnDraw();      // the paint: top fill, full redraw, empty title
    void FitWindowToBoard();
    void DrawToolbar();
    void DrawToolbarButton(int index);
    void OnTimer(int timerId);

    // --- Toolbar hover -------------------------------------------------------------------------
    bool UpdateHoverNew(int x, int y);
    bool UpdateHoverSound(int x, int y);
    bool UpdateHoverHints(int x, int y);
    bool UpdateHoverType(int x, int y);
    bool UpdateHoverTileset(int x, int y);
    void OnMouseMove(int x, int y);

    // --- Turn flow -----------------------------------------------------------------------------
    void OnLButtonDown(int x, int y);
    void OnNewGame();

    // --- Game menu and Help --------------------------------------------------------------------
    void OnSizeCommand(int sizeIndex);
    void OnDifficultyCommand(int difficulty);
    void OnTilesetCommand(int tileset);
    void OnGetHints();
    void OnGameSimple();
    void OnGameTournament();
    void OnNextTileset();
    void OnHelp();

    // --- End of a game and best results --------------------------------------------------------
    void GameOver();
    void TournamentGameOver();
    void OnBestResults();
    void OnTournamentBest();

    // The drawing surface (what the screen shows).
    const platform::Surface& surface() const { return m_surface; }
    const ViewServices& services() const { return m_services; }

    // --- Members, in this order ----------------------------------------------------------------
    std::int16_t m_nSize = 0;
    std::int16_t m_nDifficulty = -1;
    std::int16_t m_nSoundOff = 0;
    std::int16_t m_nHideHints = 0;
    std::int32_t m_nTileset = 4;
    CPuzzle m_puzzle;
    std::uint8_t m_bLayoutPending = 1;
    std::uint8_t m_bHoverNew = 0;
    std::uint8_t m_bHoverSound = 0;
    std::uint8_t m_bHoverHints = 0;
    std::uint8_t m_bHoverType = 0;
    std::uint8_t m_bHoverTileset = 0;
    std::int32_t m_nGameType = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int ScreenHeight() const;
    // Plays a sound by name ("MOVE", "BEST", "WIN") when the sounds are on (m_nSoundOff 0).
    void PlaySound(platform::SoundId id);
    // Keeps the frame just presented on the screen for services.frameHoldMs (the turn flow calls
    // it after each frame of a cascade); input and timer ticks wait until the turn ends.
    void HoldFrame();
    // The end of a game in one record file: "rec.dat" (simple) or "rect.dat" (tournament).
    void RecordResult(const char* fileName, bool tournament);

    ViewServices m_services;
    platform::Surface m_surface;
    int m_nTimerId = 0;
    bool m_bInTurn = false;
    bool m_bFullPaint = true;  // the next paint erases and draws everything (first show, resize)
    bool m_bPainting = false;  // inside paintEvent: the redraw reaches the screen at its end
};
