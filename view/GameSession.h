// The game session: the board, the six game settings, the toolbar, the commands and the turn.
// It has no widget of its own. It draws into its surface and tells the window that shows it
// (its host) when to present what it drew; a turn is computed at once and then played frame by
// frame by the event loop, with the sound of each clearing pass started with its frame. Input
// that arrives while a turn plays waits in a queue and is handled, in order, after it.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QThreadPool>
#include <QTimer>
#include <cstdint>
#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/Puzzle.h"
#include "platform/Surface.h"
#include "view/Toolbar.h"

namespace settings {
class ISettingsStore;
}
namespace platform {
class ISound;
}
namespace settings {
class SavedGameStore;
}

// What the session needs from the world, injected so tests can replace each piece.
struct ViewServices {
    settings::ISettingsStore* store = nullptr;  // required
    platform::ISound* sound = nullptr;          // required
    std::function<int()> screenHeight;          // primary screen height; empty: the real one
    int frameHoldMs = -1;                       // how long a frame of a cascade stays; <0: default
    settings::SavedGameStore* savedGame =
        nullptr;  // where the unfinished game is kept; may be null
};

// The window that shows a session.
class ISessionHost {
public:
    virtual ~ISessionHost() = default;
    // Sizes the main window so that its client area is clientW x clientH, and the view inside
    // it, at once.
    virtual void FitToBoard(int clientW, int clientH) = 0;
    // The view's client size now.
    virtual QSize ViewSize() const = 0;
    // Puts the surface's rectangle on the screen now (a null rectangle: all of it).
    virtual void Present(const QRect& rect) = 0;
    // The colour of the view's background, 0xRRGGBB.
    virtual std::uint32_t Background() const = 0;
    // The end of a game: the result compared with the best results, the dialogs shown (modal)
    // and a qualifying entry stored. Returns when the player has closed them.
    virtual void EndOfGame(bool tournament, int sizeIndex, int difficulty, std::int32_t result) = 0;
    virtual void ShowHelp() = 0;
    virtual void ShowBestResults(bool tournament) = 0;
    // The room the screen leaves for the view, in the window system's logical pixels: the
    // screen's available area less the window's frame, its menu bar and the view's edge. The
    // zoomed view never grows past it.
    virtual QSize ScreenRoom() const = 0;
};

// A length of the game's drawing in the window system's logical pixels at `zoom` percent,
// rounded up so the widget covers the whole drawing.
constexpr int ZoomedLength(int length, int zoom) {
    return (length * zoom + 99) / 100;
}

class CGameSession : public QObject {
    Q_OBJECT

public:
    // A provisional Restart(0, 0), then the six settings read from the store.
    CGameSession(const ViewServices& services, ISessionHost& host);
    ~CGameSession() override;

    // The window exists: tileset, tile size from the screen height, the first board, the blink
    // timer.
    void OnCreate();

    // The keys the game knows, as the window translates them.
    enum class Key { Left, Right, Up, Down, Act, Escape, Sound, Hints, GameType, NextTileset };

    // --- Input from the window (queued while a turn plays) ------------------------------------
    void OnLButtonDown(int x, int y);
    // The end of a press: a drag from the pressed tile toward a neighbour swaps the two.
    void OnLButtonUp(int x, int y);
    void OnKey(Key key);
    void OnMouseMove(int x, int y);
    void OnCommand(int command);
    void OnTimer();
    bool IsCommandChecked(int command) const;

    // --- Drawing -------------------------------------------------------------------------------
    void Resize(int width, int height);  // the view's client size changed
    void OnDraw();                       // the window's paint: erase, top fill, full redraw
    void RedrawGame();                   // draws everything and presents it
    // Fits the window to the board if the layout is pending; drawing does it too, and the window
    // does it before it is first shown, so that it is mapped at its final size.
    void LayOut();
    void DrawToolbarButton(int index);  // one button, drawn and presented at once
    const platform::Surface& surface() const { return m_surface; }
    // Device pixels per logical pixel of the drawing: the screen's ratio times the zoom. A new
    // ratio keeps the drawing's logical size; the window's next paint draws everything again.
    void SetRatio(qreal ratio) { m_surface.setRatio(ratio); }

    // --- Zoom ----------------------------------------------------------------------------------
    // The zoom the player chose (percent, a step of settings::kZoomSteps), and the zoom the window
    // shows: the largest step up to the chosen one at which the window fits the screen, fixed at
    // each window fit. Everything the session draws and every position it is given stays in the
    // game's own pixels; the view shows them Zoom() percent larger.
    int ChosenZoom() const { return m_nZoom; }
    int Zoom() const { return m_nShownZoom; }
    // "Zoom in", "Zoom out" and "Actual size" (view/Commands.h); whether one would change the zoom
    // now (zoom in: a larger step that fits the screen; zoom out: a smaller step).
    void OnZoomCommand(int command);
    bool IsZoomEnabled(int command) const { return ZoomTarget(command) != 0; }

    // --- Commands ------------------------------------------------------------------------------
    void OnNewGame();
    void OnSizeCommand(int sizeIndex);
    void OnDifficultyCommand(int difficulty);
    void OnTilesetCommand(int tileset);
    void OnGetHints();
    void OnGameSimple();
    void OnGameTournament();
    void OnNextTileset();
    void OnSoundSwitch();
    // What a click on toolbar button `index` (or its key) does.
    void PressToolbarButton(int index);

    // The end of a game: the result recorded, then a new game.
    void GameOver();

    // The keyboard cursor's cell in view pixels; a null rectangle while it is hidden.
    QRect CursorRect() const;
    int CursorX() const { return m_nCursorX; }
    int CursorY() const { return m_nCursorY; }

    // Waits, at most `ms`, until the kept game on disk is up to date; false when it is not yet.
    bool FlushSavedGame(int ms);

    // Whether a turn is being played (input then waits).
    bool IsBusy() const { return m_bBusy; }
    int FrameHoldMs() const { return m_nFrameHoldMs; }
    const CToolbar& toolbar() const { return m_toolbar; }

    // --- The game's state ----------------------------------------------------------------------
    std::int16_t m_nSize = 0;
    std::int16_t m_nDifficulty = -1;
    std::int16_t m_nSoundOff = 0;
    std::int16_t m_nHideHints = 0;
    std::int32_t m_nTileset = 4;
    CPuzzle m_puzzle;  // between turns what the screen shows; during one, the board it ends with
    std::uint8_t m_bLayoutPending = 1;
    std::int32_t m_nGameType = 0;

signals:
    // A frame of a turn was presented (index 0: the click; then one per clearing, falling and
    // refill step), and a turn ended with its board at rest.
    void framePresented(int index);
    void turnFinished();
    // The window was fitted to the board (its zoom may have changed with it).
    void windowFitted();

private:
    // One input that waits for the turn to end.
    struct Pending {
        enum class Kind { Click, Release, Move, Command, Key } kind;
        int a = 0;
        int b = 0;
    };
    struct Frame {
        CPuzzle board;
        bool clearing = false;  // a clearing pass: its sound starts with the frame
    };

    int ScreenHeight() const;
    // The board cell under a view pixel; false when the pixel is off the board.
    bool CellAt(int px, int py, int& x, int& y) const;
    QPoint CellCentre(int x, int y) const;
    void MoveCursor(int dx, int dy);
    void HideCursor();
    void ClearSelection();
    void DrawFrame(const CPuzzle& board);
    void FitWindowToBoard();
    void PlayTurn(int x, int y);
    void PresentFrame(std::size_t index);
    void OnFrameDue();
    void FinishTurn();
    void RunPending();
    void Dispatch(const Pending& input);
    void WriteSetting(std::string_view key, int value);
    // The zoom a zoom command leads to, or 0 when it changes nothing.
    int ZoomTarget(int command) const;
    // Whether the view of the current board fits the screen's room at `zoom` percent.
    bool FitsScreen(int zoom) const;
    // The unfinished game: kept after every turn that changed the board, dropped with it.
    void SaveGame();
    void ForgetSavedGame();

    ViewServices m_services;
    ISessionHost& m_host;
    platform::Surface m_surface;
    CToolbar m_toolbar;
    int m_nFrameHoldMs;

    // The turn being played.
    bool m_bBusy = false;
    std::vector<Frame> m_frames;
    std::size_t m_nShown = 0;  // index of the frame on the screen
    TurnEnd m_turnEnd = TurnEnd::Continue;
    QElapsedTimer m_turnClock;
    QTimer m_frameTimer;

    // What waits for the turn to end.
    std::deque<Pending> m_pending;
    bool m_bTickPending = false;

    // The keyboard cursor (-1: hidden) and a press that may become a drag.
    int m_nCursorX = -1;
    int m_nCursorY = -1;
    struct Drag {
        bool active = false;
        int px = 0, py = 0;  // where the press was
        int x = 0, y = 0;    // the pressed cell
    } m_drag;

    // Writes the kept game one step after another, off the GUI thread: a write to disk may wait
    // for the disk, which the game never does.
    QThreadPool m_saver;

    int m_nZoom = 100;       // chosen, stored as the setting `Zoom`
    int m_nShownZoom = 100;  // shown since the last window fit

    QTimer m_blinkTimer;
    bool m_bPainting = false;  // inside the window's paint: the paint itself presents
    bool m_bCreated = false;   // OnCreate has made the first board
};
