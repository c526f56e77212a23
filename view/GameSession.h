// The game session: the glue between the window and the game. It holds the board at rest and
// hands the rest to its parts: the settings (settings::SessionSettings), the turn player
// (CTurnPlayer: a turn's frames on the event loop, and the input held meanwhile), the keyboard
// cursor and the drag (CBoardInput), the toolbar (CToolbar) and the writer of the unfinished game
// (settings::SavedGameWriter). It has no widget of its own: it draws into its surface and tells
// the window that shows it (its host) when to present what it drew.
#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Puzzle.h"
#include "platform/Surface.h"
#include "settings/SavedGameWriter.h"
#include "settings/SessionSettings.h"
#include "view/BoardInput.h"
#include "view/Commands.h"
#include "view/Toolbar.h"
#include "view/TurnPlayer.h"

namespace settings {
class ISettingsStore;
class SavedGameStore;
}  // namespace settings
namespace platform {
class ISound;
}

// What the session needs from the world, injected so tests can replace each piece.
struct ViewServices {
    settings::ISettingsStore* store = nullptr;  // required
    platform::ISound* sound = nullptr;          // required
    std::function<int()> screenHeight;          // primary screen height; empty: the real one
    int frameHoldMs = -1;                       // how long a frame of a cascade stays; <0: default
    // Where the unfinished game is kept; may be null. Shared with the writer's thread.
    std::shared_ptr<settings::SavedGameStore> savedGame;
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
    // Asks the player a yes-or-no question (modal); true for yes.
    virtual bool Confirm(const QString& question) = 0;
    // Closes the window (the end of the game the player closed it in has run).
    virtual void CloseWindow() = 0;
};

// A length of the game's drawing in the window system's logical pixels at `zoom` percent,
// rounded up so the widget covers the whole drawing.
constexpr int ZoomedLength(int length, int zoom) {
    return (length * zoom + 99) / 100;
}

class CGameSession : public QObject {
    Q_OBJECT

public:
    // The settings read from the store and a provisional board; OnCreate makes the real one.
    CGameSession(const ViewServices& services, ISessionHost& host);
    // Keeps the game at rest and lets its write finish, within a bound.
    ~CGameSession() override;

    // The window exists: the tile size from the screen height, the first board (the unfinished
    // game when it matches the settings), the blink timer.
    void OnCreate();

    // The keys the game knows, as the window translates them.
    enum class Key { Left, Right, Up, Down, Act, Escape, Sound, Hints, GameType, NextTileset };

    // --- Input from the window, in the game's pixels (held while a turn plays) ---------------
    void OnLButtonDown(int x, int y);
    // The end of a press: a drag from the pressed tile toward a neighbour swaps the two.
    void OnLButtonUp(int x, int y);
    void OnMouseMove(int x, int y);
    void OnKey(Key key);
    void OnCommand(cmd::Command command);
    // What a click on toolbar button `index` (or its key) does.
    void PressToolbarButton(int index);
    // Whether a menu item carries a check mark / can change anything now (the zoom items).
    bool IsCommandChecked(cmd::Command command) const;
    bool IsCommandEnabled(cmd::Command command) const;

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
    const platform::Surface& surface() const { return m_surface; }

    // --- What the window and the tests read ----------------------------------------------------
    // The board at rest (during a turn: the board the turn ends with).
    const CPuzzle& board() const { return m_puzzle; }
    const settings::SessionSettings& settings() const { return m_settings; }
    const CTurnPlayer& turns() const { return m_player; }
    const CToolbar& toolbar() const { return m_toolbar; }
    // The tile size of the board's layout (30 or 40 pixels).
    int TileSize() const { return m_nTileSize; }
    // The zoom the window shows: the largest step up to the chosen one (settings().Zoom()) at
    // which the window fits the screen, fixed at each window fit. Everything the session draws
    // and every position it is given stays in the game's own pixels; the view shows them Zoom()
    // percent larger.
    int Zoom() const { return m_nShownZoom; }
    // The keyboard cursor's cell; none while it is hidden. CursorRect: its place in game pixels,
    // a null rectangle while it is hidden.
    std::optional<render::Cell> Cursor() const { return m_input.Cursor(); }
    QRect CursorRect() const;

    // Puts a board in play in place of the one at rest, and shows it (a game read back, or a
    // test's board).
    void LoadBoard(const CPuzzle& board);
    // The window is asked to close. False while a turn that ends the game plays: its result is
    // not lost, so the turn is played out at once, the end of the game runs (its dialogs), and
    // then the session closes the window itself.
    bool MayClose();
    // Waits, at most `ms`, until the kept game on disk is up to date; false when it is not yet.
    bool FlushSavedGame(int ms) { return m_saver.Flush(ms); }

    // The blink timer's tick: the hint frames are inverted; a tick during a turn waits for its
    // end. The timer calls it every second; tests call it to blink without waiting for it.
    void Blink();

signals:
    // A frame of a turn was presented (index 0: the click; then one per clearing, falling and
    // refill step), and a turn ended with its board at rest.
    void framePresented(int index);
    void turnFinished();
    // The window was fitted to the board (its zoom may have changed with it).
    void windowFitted();

private:
    int ScreenHeight() const;
    void DrawFrame(const CPuzzle& board);
    void RedrawGame();
    void DrawToolbarButton(int index);
    void FitWindowToBoard();
    void RestartBlink();
    void Hold(CTurnPlayer::Input::Kind kind, int a, int b = 0);
    void RunHeld();

    // Input and the turn.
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
    void OnDifficultyCommand(int difficulty);
    void OnTilesetCommand(int tileset);
    void OnGetHints();
    void OnGameType(int gameType);
    // The game-type key: as the button, but a game with moves made is thrown away only when
    // the player says so.
    void OnGameTypeKey();
    void OnNextTileset();
    void OnSoundSwitch();
    void OnZoomCommand(cmd::Command command);
    // The zoom a zoom command leads to, or 0 when it changes nothing.
    int ZoomTarget(cmd::Command command) const;
    // Whether the view of the current board fits the screen's room at `zoom` percent.
    bool FitsScreen(int zoom) const;

    // The unfinished game: kept after every turn that changed the board, dropped with it.
    engine::SavedGameSettings SavedSettings() const;
    void SaveGame();

    ViewServices m_services;
    ISessionHost& m_host;
    settings::SessionSettings m_settings;
    CPuzzle m_puzzle;  // between turns what the screen shows; during one, the board it ends with
    platform::Surface m_surface;
    CToolbar m_toolbar;
    CBoardInput m_input;
    CTurnPlayer m_player;
    settings::SavedGameWriter m_saver;
    QTimer m_blinkTimer;

    int m_nTileSize = 40;
    bool m_bLayoutPending = true;
    int m_nShownZoom = 100;           // shown since the last window fit
    bool m_bPainting = false;         // inside the window's paint: the paint itself presents
    bool m_bCreated = false;          // OnCreate has made the first board
    bool m_bMoved = false;            // a move has been made in the game in play
    bool m_bGameTypeKeyHeld = false;  // a game-type key waits for the turn's end
    bool m_bCloseAfterTurn = false;   // the window closes once the turn being played is over
};
