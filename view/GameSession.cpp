// The session's life, its drawing, its input and the turn. The commands live in Commands.cpp.
#include "view/GameSession.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "platform/Sound.h"
#include "platform/Timings.h"
#include "render/Layout.h"
#include "render/PuzzleDraw.h"
#include "settings/SavedGameStore.h"

namespace {

constexpr int kScreenFallback = 768;  // screen height when no screen is known

}  // namespace

CGameSession::CGameSession(const ViewServices& services, ISessionHost& host)
    : m_services(services),
      m_host(host),
      m_settings(services.store),
      m_player(services.frameHoldMs >= 0 ? services.frameHoldMs : timing::kFrameHoldMs,
               [this](const CPuzzle& board) { DrawFrame(board); }),
      m_saver(services.savedGame) {
    // A provisional board; OnCreate replaces it with the board of the stored settings.
    m_puzzle.Restart(0, 0);
    m_puzzle.SetTournament(m_settings.GameType());

    // The sound follows the frames: a clearing step's sound starts as its frame is drawn.
    if (platform::ISound* sound = m_services.sound) {
        sound->setEnabled(m_settings.SoundOff() == 0);
        connect(&m_player, &CTurnPlayer::frameStarting, this, [sound](int, bool clearing) {
            if (clearing)
                sound->Play(platform::SoundId::Move);
        });
    }
    connect(&m_player, &CTurnPlayer::framePresented, this,
            [this](int index, bool) { emit framePresented(index); });
    connect(&m_player, &CTurnPlayer::turnEnding, this, &CGameSession::OnTurnEnding);
    connect(&m_player, &CTurnPlayer::turnFinished, this, &CGameSession::OnTurnFinished);
    connect(&m_blinkTimer, &QTimer::timeout, this, &CGameSession::Blink);
}

CGameSession::~CGameSession() {
    // The window is closing: the game in progress is kept as it stands at rest. A turn being
    // played has its final board already; one that ended the game keeps nothing.
    if (m_player.IsBusy() && m_player.Ending() == TurnEnd::GameOver)
        m_saver.Remove();
    else if (m_bCreated)
        SaveGame();
    // The last write is let finish, within a bound: the window has already gone.
    m_saver.Close(timing::kSaveAtExitMs);
}

void CGameSession::OnCreate() {
    m_nTileSize = settings::TileSizeFor(m_settings.Size(), ScreenHeight());
    m_puzzle.SetTileset(m_settings.Tileset());
    m_puzzle.SetHideHints(static_cast<short>(m_settings.HideHints()));
    // The game left unfinished last time, when it was played with the settings of now.
    if (m_services.savedGame && m_services.savedGame->RestoreMatching(SavedSettings(), m_puzzle)) {
        // The tileset is the one chosen now; the board keeps everything else it was saved with.
        m_puzzle.SetTileset(m_settings.Tileset());
        m_puzzle.SetHideHints(static_cast<short>(m_settings.HideHints()));
        // A game brought back with points or levels won is a game with moves made.
        m_bMoved = settings::SavedGameStore::HasMoves(m_puzzle);
    } else {
        NewBoard();
    }
    m_bCreated = true;
    m_blinkTimer.start(timing::kBlinkMs);
}

engine::SavedGameSettings CGameSession::SavedSettings() const {
    return {m_settings.GameType(), m_settings.Size(), m_settings.Difficulty(),
            m_settings.Tileset()};
}

void CGameSession::SaveGame() {
    CPuzzle rest = m_puzzle;
    rest.Deselect();
    m_saver.Save(rest, SavedSettings());
}

int CGameSession::ScreenHeight() const {
    if (m_services.screenHeight)
        return m_services.screenHeight();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->geometry().height();
    return kScreenFallback;
}

void CGameSession::LoadBoard(const CPuzzle& board) {
    m_puzzle = board;
    m_input.ClampCursor(m_puzzle.Cols(), m_puzzle.Rows());
    RedrawGame();
}

// --- Drawing -------------------------------------------------------------------------------------

void CGameSession::Resize(int width, int height) {
    m_surface.resize(width, height, m_host.Background());
}

void CGameSession::OnDraw() {
    const std::uint32_t background = m_host.Background();
    m_surface.fill(0, 0, m_surface.width(), m_surface.height(), background);
    m_surface.fill(0, 0, m_surface.width(), render::kTopArea, render::kTopFill);
    m_bPainting = true;
    RedrawGame();
    m_bPainting = false;
}

void CGameSession::LayOut() {
    if (m_bLayoutPending) {
        FitWindowToBoard();
        m_bLayoutPending = false;
    }
}

void CGameSession::DrawFrame(const CPuzzle& board) {
    LayOut();
    const QSize view = m_host.ViewSize();
    if (m_surface.width() != view.width() || m_surface.height() != view.height())
        Resize(view.width(), view.height());
    const render::ToolbarState state{m_settings.SoundOff(), m_settings.HideHints(),
                                     m_settings.GameType()};
    m_toolbar.Draw(m_surface, m_surface.width(), state);
    render::PuzzleDraw(board, m_nTileSize, m_surface).Draw();
    if (!m_bPainting)
        m_host.Present(QRect());
}

void CGameSession::RedrawGame() {
    // While a turn plays, the screen shows its current frame.
    if (const CPuzzle* shown = m_player.ShownBoard())
        DrawFrame(*shown);
    else
        DrawFrame(m_puzzle);
}

void CGameSession::DrawToolbarButton(int index) {
    if (index < 0 || index >= render::kToolbarButtons)
        return;
    const int w = m_surface.width();
    const render::ToolbarState state{m_settings.SoundOff(), m_settings.HideHints(),
                                     m_settings.GameType()};
    m_toolbar.Draw(m_surface, w, state, index);
    m_host.Present(QRect(render::ToolbarOrigin(w) + render::kButtonPitch * index,
                         render::kToolbarTop, render::kButtonSize, render::kButtonSize));
}

void CGameSession::FitWindowToBoard() {
    // Held as 16-bit values, like every size the board works with.
    const int edge = m_settings.Edge();
    const auto clientW = static_cast<std::int16_t>(render::WindowClientWidth(edge, m_nTileSize));
    const auto clientH = static_cast<std::int16_t>(render::WindowClientHeight(edge, m_nTileSize));
    // The chosen zoom, or the largest smaller step that fits the screen (at least 100 %).
    m_nShownZoom = settings::kZoomSteps[0];
    for (const int step : settings::kZoomSteps)
        if (step <= m_settings.Zoom() && FitsScreen(step))
            m_nShownZoom = step;
    m_host.FitToBoard(clientW, clientH);
    emit windowFitted();
}

void CGameSession::Blink() {
    // Ticks during a turn become one tick after it.
    if (m_player.IsBusy()) {
        m_player.HoldTick();
        return;
    }
    render::PuzzleDraw(m_puzzle, m_nTileSize, m_surface).ToggleHintFrames();
    m_host.Present(QRect());
}

// --- Input ---------------------------------------------------------------------------------------

void CGameSession::Hold(CTurnPlayer::Input::Kind kind, int a, int b) {
    m_player.Hold({kind, a, b});
}

void CGameSession::RunHeld() {
    // The turn's held input runs now: a game-type key held from here on is a new one.
    m_bGameTypeKeyHeld = false;
    if (m_player.TakeTick())
        Blink();
    CTurnPlayer::Input input;
    while (m_player.TakeHeld(input)) {
        using Kind = CTurnPlayer::Input::Kind;
        switch (input.kind) {
            case Kind::Click:
                OnLButtonDown(input.a, input.b);
                break;
            case Kind::Move:
                OnMouseMove(input.a, input.b);
                break;
            case Kind::Release:
                OnLButtonUp(input.a, input.b);
                break;
            case Kind::Command:
                OnCommand(static_cast<cmd::Command>(input.a));
                break;
            case Kind::Key:
                OnKey(static_cast<Key>(input.a));
                break;
            case Kind::Button:
                PressToolbarButton(input.a);
                break;
        }
    }
}

void CGameSession::OnLButtonDown(int x, int y) {
    if (m_player.IsBusy()) {
        Hold(CTurnPlayer::Input::Kind::Click, x, y);
        return;
    }
    m_input.EndDrag();
    if (const int button = m_toolbar.ClickTarget(); button >= 0) {
        PressToolbarButton(button);
        return;
    }
    // A click on the board hides the keyboard cursor; a press on a tile may become a drag.
    HideCursor();
    // A click off the board is a turn that changes nothing: the board is drawn again.
    const render::Cell cell =
        render::CellAtPixel(x, y, m_puzzle.Cols(), m_puzzle.Rows(), m_nTileSize)
            .value_or(render::Cell{-1, -1});
    if (cell.x >= 0)
        m_input.Press(cell, x, y);
    PlayTurn(cell.x, cell.y);
    // A press that made a swap started a turn: the board is no longer the one pressed on.
    if (m_player.IsBusy())
        m_input.EndDrag();
}

void CGameSession::OnLButtonUp(int x, int y) {
    if (m_player.IsBusy()) {
        Hold(CTurnPlayer::Input::Kind::Release, x, y);
        return;
    }
    const CBoardInput::Release release = m_input.OnRelease(
        x, y, render::CellAtPixel(x, y, m_puzzle.Cols(), m_puzzle.Rows(), m_nTileSize),
        m_nTileSize);
    switch (release.kind) {
        case CBoardInput::Release::Kind::None:
            break;
        case CBoardInput::Release::Kind::Cancel:
            // Toward no neighbour: nothing is moved, and nothing stays selected.
            ClearSelection();
            break;
        case CBoardInput::Release::Kind::Swap:
            // The same move as a click on the pressed tile and then on the neighbour.
            if (m_puzzle.SelX() != release.from.x || m_puzzle.SelY() != release.from.y)
                m_puzzle.Select(release.from.x, release.from.y);
            PlayTurn(release.to.x, release.to.y);
            break;
    }
}

void CGameSession::OnKey(Key key) {
    if (m_player.IsBusy()) {
        // The game-type key pressed again while tiles fall acts once: a second press would
        // switch straight back once the first has started a new game.
        if (key == Key::GameType) {
            if (m_bGameTypeKeyHeld)
                return;
            m_bGameTypeKeyHeld = true;
        }
        Hold(CTurnPlayer::Input::Kind::Key, static_cast<int>(key));
        return;
    }
    switch (key) {
        case Key::Left:
            MoveCursor(-1, 0);
            break;
        case Key::Right:
            MoveCursor(1, 0);
            break;
        case Key::Up:
            MoveCursor(0, -1);
            break;
        case Key::Down:
            MoveCursor(0, 1);
            break;
        case Key::Act:
            if (const std::optional<render::Cell> at = m_input.Cursor()) {
                m_input.EndDrag();
                PlayTurn(at->x, at->y);
            }
            break;
        case Key::Escape:
            ClearSelection();
            break;
        case Key::Sound:
            PressToolbarButton(render::kButtonSound);
            break;
        case Key::Hints:
            PressToolbarButton(render::kButtonHints);
            break;
        case Key::GameType:
            OnGameTypeKey();
            break;
        case Key::NextTileset:
            PressToolbarButton(render::kButtonTileset);
            break;
    }
}

QRect CGameSession::CursorRect() const {
    const std::optional<render::Cell> at = m_input.Cursor();
    if (!at)
        return QRect();
    const int t = m_nTileSize;
    return QRect(render::CellLeft(at->x, t), render::CellTop(at->y, t), t, t);
}

void CGameSession::MoveCursor(int dx, int dy) {
    const QRect before = CursorRect();
    m_input.MoveCursor(dx, dy, m_puzzle.Cols(), m_puzzle.Rows());
    const QRect after = CursorRect();
    if (after != before) {
        if (!before.isNull())
            m_host.Present(before);
        m_host.Present(after);
    }
}

void CGameSession::HideCursor() {
    const QRect before = CursorRect();
    m_input.HideCursor();
    if (!before.isNull())
        m_host.Present(before);
}

void CGameSession::ClearSelection() {
    if (m_puzzle.SelX() == -1 && m_puzzle.SelY() == -1)
        return;
    m_puzzle.Deselect();
    RedrawGame();
}

void CGameSession::OnMouseMove(int x, int y) {
    if (m_player.IsBusy()) {
        // Only where the pointer ends up matters: a move replaces the move held just before.
        Hold(CTurnPlayer::Input::Kind::Move, x, y);
        return;
    }
    DrawToolbarButton(m_toolbar.OnMouseMove(x, y, m_surface.width()));
}

// --- The turn ------------------------------------------------------------------------------------

void CGameSession::PlayTurn(int x, int y) {
    // The whole turn is worked out first, each step's board kept as one frame; the player then
    // shows the frames one by one.
    std::vector<CTurnPlayer::Frame> frames;
    CPuzzle board = m_puzzle;
    const TurnEnd end = board.PlayClick(
        x, y, m_settings.GameType(), static_cast<short>(m_settings.HideHints()),
        [&] {
            frames.push_back({board, false});
        },
        [&](SettleStep step) {
            frames.push_back({board, step == SettleStep::Clear});
        });
    m_puzzle = board;
    m_player.Play(std::move(frames), end);
}

void CGameSession::OnTurnEnding(TurnEnd end, bool changed) {
    // A turn that moved tiles leaves a new game at rest: keep it.
    if (changed) {
        m_bMoved = true;
        if (end != TurnEnd::GameOver)
            SaveGame();
    }
    switch (end) {
        case TurnEnd::NextLevel:
            RedrawGame();
            RestartBlink();
            break;
        case TurnEnd::GameOver:
            // Clicks and keys made on the finished board are not for the next one; commands
            // from the menus still run.
            m_player.DropBoardInput();
            GameOver();  // records the result and starts a new game
            m_player.DropBoardInput();
            RedrawGame();
            RestartBlink();
            break;
        case TurnEnd::Continue:
            break;
    }
}

void CGameSession::RestartBlink() {
    // A new board drawn whole shows its hint frames for a whole phase: ticks that fell during
    // the frames or the end-of-game dialogs would hide them at once, out of step.
    m_player.DropTick();
    if (m_blinkTimer.isActive())
        m_blinkTimer.start();
}

void CGameSession::OnTurnFinished() {
    emit turnFinished();
    if (m_bCloseAfterTurn) {
        // The end of the game has run: the window closes now, from the event loop.
        m_bCloseAfterTurn = false;
        QTimer::singleShot(0, this, [this] { m_host.CloseWindow(); });
        return;
    }
    RunHeld();
}

bool CGameSession::MayClose() {
    if (!m_player.IsBusy() || m_player.Ending() != TurnEnd::GameOver)
        return true;
    // The turn ends the game: its result is recorded before the window goes.
    m_bCloseAfterTurn = true;
    m_player.FinishSoon();
    return false;
}

void CGameSession::GameOver() {
    m_host.EndOfGame(m_settings.IsTournament(), m_settings.Size(), m_settings.Difficulty(),
                     m_puzzle.GetScore());
    OnNewGame();
}
