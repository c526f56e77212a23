// The game session: the glue between the window and the game. It holds the board at rest and
// hands the rest to its parts: the settings (settings::SessionSettings), the turn player
// (CTurnPlayer: a turn's frames on the event loop), the input held meanwhile (CHeldInput), the
// keyboard cursor and the drag (CBoardInput), the toolbar (CToolbar) and the writer of the
// unfinished game (settings::SavedGameWriter). It has no widget of its own: it draws into its
// surface and tells the view that shows it (its presenter) when to present what it drew. The
// player's input comes in through one entry (Handle); what the session needs from the rest of the
// program (the end of a game with its dialogs, help, the best results, closing, the sounds) goes
// out as signals that the main frame connects (view/SessionLinks.h).
#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>

#include "engine/Puzzle.h"
#include "platform/Surface.h"
#include "savedgame/SavedGameWriter.h"
#include "settings/SessionSettings.h"
#include "view/BoardInput.h"
#include "view/Commands.h"
#include "view/Input.h"
#include "view/Toolbar.h"
#include "view/TurnPlayer.h"
#include "view/ZoomPolicy.h"

namespace settings {
class ISettingsStore;
class SavedGameStore;
}  // namespace settings
namespace platform {
class ISound;
}

// What the session and its window need from the world, injected so tests can replace each piece.
struct ViewServices {
    settings::ISettingsStore* store = nullptr;  // required
    platform::ISound* sound = nullptr;          // required; follows the session's signals
    std::function<int()> screenHeight;          // primary screen height; empty: the real one
    int frameHoldMs = -1;                       // how long a frame of a cascade stays; <0: default
    // Where the unfinished game is kept; may be null. Shared with the writer's thread.
    std::shared_ptr<settings::SavedGameStore> savedGame;
    // The clock whose second seeds each new board and each turn; empty: the calendar time.
    std::function<std::time_t()> clock;
};

// What the session draws through: the view that shows its surface.
class ISessionPresenter {
public:
    virtual ~ISessionPresenter() = default;
    // Puts the surface's rectangle on the screen now (a null rectangle: all of it).
    virtual void Present(const QRect& rect) = 0;
    // Sizes the window so that its client area shows `client` game pixels at the session's
    // zoom, and the view inside it, at once.
    virtual void FitWindow(QSize client) = 0;
    // The view's client size now, in game pixels.
    virtual QSize ViewSize() const = 0;
    // The room the screen leaves for the view, in the window system's logical pixels: the
    // screen's available area less the window's frame, its menu bar and the view's edge. The
    // zoomed view never grows past it.
    virtual QSize ScreenRoom() const = 0;
};

class CGameSession : public QObject {
    Q_OBJECT

public:
    // The settings read from the store and a provisional board; OnCreate makes the real one.
    CGameSession(const ViewServices& services, ISessionPresenter& presenter);
    // Keeps the game at rest and lets its write finish, within a bound.
    ~CGameSession() override;

    // The window exists: the tile size from the screen height, the first board (the unfinished
    // game when it matches the settings), the blink timer.
    void OnCreate();

    // --- The one way in ------------------------------------------------------------------------
    // Every input of the player, and the blink timer's tick. While a turn plays it is held, in
    // order, and handled when the turn is over; board input held when a game ends is dropped.
    void Handle(const Input& in);
    // Whether a menu item carries a check mark / can change anything now (the zoom items).
    bool IsCommandChecked(cmd::Command command) const;
    bool IsCommandEnabled(cmd::Command command) const;
    // Who answers the session's yes-or-no questions (modal); true for yes. Without one, every
    // answer is no: nothing is thrown away.
    void SetAsker(std::function<bool(const QString& question)> ask) { m_ask = std::move(ask); }

    // --- Drawing -------------------------------------------------------------------------------
    void Resize(int width, int height);  // the view's client size changed
    void OnDraw();                       // the window's paint: erase, top fill, full redraw
    // Fits the window to the board if the layout is pending; drawing does it too, and the window
    // does it before it is first shown, so that it is mapped at its final size.
    void LayOut();
    // The window must be fitted again (another screen: another ratio and room), at the next
    // drawing.
    void RequestLayout() { m_bLayoutPending = true; }
    // Device pixels per logical pixel of the drawing: the screen's ratio times the zoom. A new
    // ratio keeps the drawing's logical size; the window's next paint draws everything again.
    void SetRatio(qreal ratio) { m_surface.setRatio(ratio); }
    // The colour of the view's background, 0xRRGGBB: under everything the game draws.
    void SetBackground(std::uint32_t rgb) { m_background = rgb; }

    // --- What the window, the accessibility layer and the tests read ---------------------------
    const platform::Surface& surface() const { return m_surface; }
    // The board at rest (during a turn: the board the turn ends with).
    const CPuzzle& board() const { return m_puzzle; }
    const settings::SessionSettings& settings() const { return m_settings; }
    const CTurnPlayer& turns() const { return m_player; }
    const CToolbar& toolbar() const { return m_toolbar; }
    // The tile size of the board's layout (30 or 40 pixels).
    int tileSize() const { return m_nTileSize; }
    // The zoom the window shows: the largest step up to the chosen one (settings().Zoom()) at
    // which the window fits the screen, fixed at each window fit. Everything the session draws
    // and every position it is given stays in the game's own pixels; the view shows them zoom()
    // percent larger.
    int zoom() const { return m_nShownZoom; }
    // The keyboard cursor's cell; none while it is hidden. cursorRect: its place in game pixels,
    // a null rectangle while it is hidden.
    std::optional<render::Cell> cursor() const { return m_input.Cursor(); }
    QRect cursorRect() const;

    // Puts a board in play in place of the one at rest, and shows it (a game read back, or a
    // test's board).
    void LoadBoard(const CPuzzle& board);
    // The window is asked to close. False while a turn that ends the game plays: its result is
    // not lost, so the turn is played out at once, the end of the game runs (its dialogs), and
    // then the session asks for the window to close (closeRequested).
    bool MayClose();
    // Waits, at most `ms`, until the kept game on disk is up to date; false when it is not yet.
    bool FlushSavedGame(int ms) { return m_saver.Flush(ms); }

signals:
    // A frame of a turn was presented (index 0: the click; then one per clearing, falling and
    // refill step), and a turn ended with its board at rest.
    void framePresented(int index);
    void turnFinished();
    // The window was fitted to the board (its zoom may have changed with it).
    void windowFitted();

    // A clearing step's frame is about to be drawn: its sound starts now, so that it is under
    // way as the frame reaches the screen.
    void clearingFrame();
    // The player switched the sounds on or off.
    void soundSwitched(bool on);
    // A game ended with `result` on a board of size index `sizeIndex` and difficulty
    // `difficulty`: the result is compared with the best results, the dialogs shown
    // (modal) and a qualifying entry stored before the connected slot returns. The session
    // starts the new game afterwards.
    void gameOver(bool tournament, int sizeIndex, engine::Difficulty difficulty,
                  std::int32_t result);
    void helpRequested();
    void bestResultsRequested(bool tournament);
    // The end of the game the player closed the window in has run: the window may close now.
    void closeRequested();

private:
    int ScreenHeight() const;
    // The seed of a new board or a turn: the clock's second.
    unsigned ClockSeed() const;
    void DrawFrame(const CPuzzle& board);
    void RedrawGame();
    void DrawToolbarButton(int index);
    void FitWindowToBoard();
    void RestartBlink();
    void RunHeld();

    // Input, once no turn plays.
    void Dispatch(const Input& in);
    void OnPress(int x, int y);
    // The end of a press: a drag from the pressed tile toward a neighbour swaps the two.
    void OnRelease(int x, int y);
    void OnMove(int x, int y);
    void OnKey(input::Key key);
    void OnCommand(cmd::Command command);
    // What a click on toolbar button `index` does (render::kToolbar), and its key.
    void PressToolbarButton(int index);
    void OnToolbarKey(int index);
    void Blink();

    // The board and the turn.
    void MoveCursor(int dx, int dy);
    void HideCursor();
    void ClearSelection();
    void PlayTurn(int x, int y);
    void OnTurnEnding(TurnEnd end, bool changed);
    void OnTurnFinished();
    void GameOver();

    // Commands.
    void NewBoard();
    void OnNewGame();
    void OnSizeCommand(int sizeIndex);
    void OnDifficultyCommand(engine::Difficulty difficulty);
    void OnTilesetCommand(int tileset);
    void OnGetHints();
    void OnGameType(int gameType);
    void OnNextTileset();
    void OnSoundSwitch();
    void OnZoomCommand(cmd::Command command);
    // The zoom policy for the current board and the screen's room now.
    ZoomPolicy Zooms() const;
    // The zoom a zoom command leads to, or 0 when it changes nothing.
    int ZoomTarget(cmd::Command command) const;

    // The unfinished game: kept after every turn that changed the board, dropped with it.
    engine::SavedGameSettings SavedSettings() const;
    void SaveGame();

    ViewServices m_services;
    ISessionPresenter& m_presenter;
    std::function<bool(const QString&)> m_ask;
    settings::SessionSettings m_settings;
    CPuzzle m_puzzle;  // between turns what the screen shows; during one, the board it ends with
    platform::Surface m_surface;
    CToolbar m_toolbar;
    CBoardInput m_input;
    CTurnPlayer m_player;
    CHeldInput m_held;  // what came while a turn played
    settings::SavedGameWriter m_saver;
    QTimer m_blinkTimer;

    std::uint32_t m_background = 0xFFFFFF;
    int m_nTileSize = 40;
    bool m_bLayoutPending = true;
    int m_nShownZoom = 100;          // shown since the last window fit
    bool m_bPainting = false;        // inside the window's paint: the paint itself presents
    bool m_bCreated = false;         // OnCreate has made the first board
    bool m_bMoved = false;           // a move has been made in the game in play
    bool m_bCloseAfterTurn = false;  // the window closes once the turn being played is over
};
