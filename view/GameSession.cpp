// The session's life, its drawing, its input and the turn, and its commands: New, the Game menu
// (board size, number of colours, tileset, hints, game type, zoom), the toolbar's actions and the
// menu's check marks.
#include "view/GameSession.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <iterator>
#include <type_traits>

#include "platform/Timings.h"
#include "render/Layout.h"
#include "render/PuzzleDraw.h"
#include "res/ResourceTable.h"
#include "savedgame/SavedGameStore.h"
#include "settings/SettingsStore.h"

using cmd::Command;

static_assert(settings::kTilesetCount == res::kTilesetCount);
static_assert(cmd::kTilesetCommands == settings::kTilesetCount);
static_assert(cmd::kSizeCommands == settings::kSizeCount);

namespace {

// Every command has exactly one item in the menus' table.
constexpr bool EveryCommandHasOneItem() {
    for (int c = 0; c <= static_cast<int>(Command::ActualSize); ++c) {
        int items = 0;
        for (const cmd::MenuEntry& e : cmd::kMenus)
            if (e.opens == cmd::Menu::Bar && e.in != cmd::Menu::Bar &&
                e.command == static_cast<Command>(c))
                ++items;
        if (items != 1)
            return false;
    }
    return true;
}
static_assert(EveryCommandHasOneItem());

// A toolbar button with two states has both faces, names and tips.
constexpr bool EveryStateIsDescribed() {
    for (const render::ToolbarButton& b : render::kToolbar) {
        const int states = b.stateFrom == render::ToolbarStateFrom::None ? 1 : 2;
        for (int i = 0; i < states; ++i)
            if (b.faces[i].normal < 0 || b.faces[i].lit < 0 || b.name[i] == nullptr ||
                b.tip[i] == nullptr)
                return false;
    }
    return true;
}
static_assert(EveryStateIsDescribed());

}  // namespace

namespace {

constexpr int kScreenFallback = 768;  // screen height when no screen is known

}  // namespace

CGameSession::CGameSession(const ViewServices& services, ISessionPresenter& presenter)
    : m_services(services),
      m_presenter(presenter),
      m_settings(services.store),
      m_player(services.frameHoldMs >= 0 ? services.frameHoldMs : timing::kFrameHoldMs,
               [this](const CPuzzle& board) { DrawFrame(board); }),
      m_saver(services.savedGame) {
    // A provisional board; OnCreate replaces it with the board of the stored settings.
    m_puzzle.Restart(0, 0, ClockSeed());
    m_puzzle.SetTournament(m_settings.IsTournament());

    connect(&m_player, &CTurnPlayer::frameStarting, this, [this](int, bool clearing) {
        if (clearing)
            emit clearingFrame();
    });
    connect(&m_player, &CTurnPlayer::framePresented, this,
            [this](int index, bool) { emit framePresented(index); });
    connect(&m_player, &CTurnPlayer::turnEnding, this, &CGameSession::OnTurnEnding);
    connect(&m_player, &CTurnPlayer::turnFinished, this, &CGameSession::OnTurnFinished);
    connect(&m_blinkTimer, &QTimer::timeout, this, [this] { Handle(input::Tick{}); });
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

unsigned CGameSession::ClockSeed() const {
    const std::time_t now = m_services.clock ? m_services.clock() : std::time(nullptr);
    return static_cast<unsigned>(now);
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
    m_surface.resize(width, height, m_background);
}

void CGameSession::OnDraw() {
    m_surface.fill(0, 0, m_surface.width(), m_surface.height(), m_background);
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
    const QSize view = m_presenter.ViewSize();
    if (m_surface.width() != view.width() || m_surface.height() != view.height())
        Resize(view.width(), view.height());
    const render::ToolbarState state = ToolbarStateOf(m_settings);
    m_toolbar.Draw(m_surface, m_surface.width(), state);
    render::PuzzleDraw(board, m_nTileSize, m_surface).Draw();
    if (!m_bPainting)
        m_presenter.Present(QRect());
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
    const render::ToolbarState state = ToolbarStateOf(m_settings);
    m_toolbar.Draw(m_surface, w, state, index);
    m_presenter.Present(QRect(render::ToolbarOrigin(w) + render::kButtonPitch * index,
                              render::kToolbarTop, render::kButtonSize, render::kButtonSize));
}

void CGameSession::FitWindowToBoard() {
    // Held as 16-bit values, like every size the board works with.
    const int edge = m_settings.Edge();
    const auto clientW = static_cast<std::int16_t>(render::WindowClientWidth(edge, m_nTileSize));
    const auto clientH = static_cast<std::int16_t>(render::WindowClientHeight(edge, m_nTileSize));
    // The chosen zoom, or the largest smaller step that fits the screen (at least 100 %).
    m_nShownZoom = Zooms().Shown(m_settings.Zoom());
    m_presenter.FitWindow(QSize(clientW, clientH));
    emit windowFitted();
}

void CGameSession::Blink() {
    render::PuzzleDraw(m_puzzle, m_nTileSize, m_surface).ToggleHintFrames();
    m_presenter.Present(QRect());
}

// --- Input ---------------------------------------------------------------------------------------

void CGameSession::Handle(const Input& in) {
    // Input that arrives while a turn plays (or the end of a game runs its dialogs) is handled
    // after it, in order.
    if (m_player.IsBusy()) {
        m_held.Hold(in);
        return;
    }
    Dispatch(in);
}

void CGameSession::RunHeld() {
    // A held input may start a turn of its own: what is left waits for that one's end.
    while (!m_player.IsBusy())
        if (const std::optional<Input> next = m_held.Take())
            Dispatch(*next);
        else
            break;
}

void CGameSession::Dispatch(const Input& in) {
    std::visit(
        [this](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, input::Press>)
                OnPress(v.x, v.y);
            else if constexpr (std::is_same_v<T, input::Release>)
                OnRelease(v.x, v.y);
            else if constexpr (std::is_same_v<T, input::Move>)
                OnMove(v.x, v.y);
            else if constexpr (std::is_same_v<T, input::Key>)
                OnKey(v);
            else if constexpr (std::is_same_v<T, input::ToolbarKey>)
                OnToolbarKey(v.button);
            else if constexpr (std::is_same_v<T, cmd::Command>)
                OnCommand(v);
            else if constexpr (std::is_same_v<T, input::ToolbarPress>)
                PressToolbarButton(v.button);
            else
                Blink();
        },
        in);
}

void CGameSession::OnPress(int x, int y) {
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

void CGameSession::OnRelease(int x, int y) {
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

void CGameSession::OnKey(input::Key key) {
    using input::Key;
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
    }
}

QRect CGameSession::cursorRect() const {
    const std::optional<render::Cell> at = m_input.Cursor();
    if (!at)
        return QRect();
    const int t = m_nTileSize;
    return QRect(render::CellLeft(at->x, t), render::CellTop(at->y, t), t, t);
}

void CGameSession::MoveCursor(int dx, int dy) {
    const QRect before = cursorRect();
    m_input.MoveCursor(dx, dy, m_puzzle.Cols(), m_puzzle.Rows());
    const QRect after = cursorRect();
    if (after != before) {
        if (!before.isNull())
            m_presenter.Present(before);
        m_presenter.Present(after);
    }
}

void CGameSession::HideCursor() {
    const QRect before = cursorRect();
    m_input.HideCursor();
    if (!before.isNull())
        m_presenter.Present(before);
}

void CGameSession::ClearSelection() {
    if (m_puzzle.SelX() == -1 && m_puzzle.SelY() == -1)
        return;
    m_puzzle.Deselect();
    RedrawGame();
}

void CGameSession::OnMove(int x, int y) {
    DrawToolbarButton(m_toolbar.OnMouseMove(x, y, m_surface.width()));
}

// --- The turn ------------------------------------------------------------------------------------

void CGameSession::PlayTurn(int x, int y) {
    // The whole turn is worked out first, each step's board kept as one frame; the player then
    // shows the frames one by one.
    std::vector<CTurnPlayer::Frame> frames;
    CPuzzle board = m_puzzle;
    const TurnEnd end = board.PlayClick(
        x, y, ClockSeed(),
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
            m_held.DropBoardInput();
            GameOver();  // records the result and starts a new game
            m_held.DropBoardInput();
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
    m_held.DropTick();
    if (m_blinkTimer.isActive())
        m_blinkTimer.start();
}

void CGameSession::OnTurnFinished() {
    emit turnFinished();
    if (m_bCloseAfterTurn) {
        // The end of the game has run: the window closes now, from the event loop.
        m_bCloseAfterTurn = false;
        QTimer::singleShot(0, this, &CGameSession::closeRequested);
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
    emit gameOver(m_settings.IsTournament(), m_settings.Size(), m_settings.Difficulty(),
                  m_puzzle.Score());
    OnNewGame();
}

// --- Commands ----------------------------------------------------------------------------------

void CGameSession::OnCommand(Command command) {
    if (const int size = cmd::SizeOf(command); size >= 0) {
        OnSizeCommand(size);
        return;
    }
    if (const int tileset = cmd::TilesetOf(command); tileset >= 0) {
        OnTilesetCommand(tileset);
        return;
    }
    switch (command) {
        case Command::New:
            OnNewGame();
            break;
        case Command::Easy:
            OnDifficultyCommand(engine::Difficulty::Easy);
            break;
        case Command::Middle:
            OnDifficultyCommand(engine::Difficulty::Middle);
            break;
        case Command::Hard:
            OnDifficultyCommand(engine::Difficulty::Hard);
            break;
        case Command::GetHints:
            OnGetHints();
            break;
        case Command::Simple:
            OnGameType(settings::kSimpleGame);
            break;
        case Command::Tournament:
            OnGameType(settings::kTournamentGame);
            break;
        case Command::Help:
            emit helpRequested();
            break;
        case Command::BestResults:
            emit bestResultsRequested(false);
            break;
        case Command::TournamentBest:
            emit bestResultsRequested(true);
            break;
        case Command::ZoomIn:
        case Command::ZoomOut:
        case Command::ActualSize:
            OnZoomCommand(command);
            break;
        default:
            break;  // Exit and About belong to the main window
    }
}

bool CGameSession::IsCommandChecked(Command command) const {
    const cmd::MenuEntry* item = cmd::MenuItemOf(command);
    if (item == nullptr)
        return false;
    switch (item->check) {
        case cmd::Check::Size:
            return m_settings.Size() == item->value;
        case cmd::Check::Difficulty:
            return engine::Key(m_settings.Difficulty()) == item->value;
        case cmd::Check::Tileset:
            return m_settings.Tileset() == item->value;
        case cmd::Check::HintsShown:
            return m_settings.HideHints() == 0;
        case cmd::Check::GameType:
            return m_settings.GameType() == item->value;
        case cmd::Check::None:
            break;
    }
    return false;
}

bool CGameSession::IsCommandEnabled(Command command) const {
    const cmd::MenuEntry* item = cmd::MenuItemOf(command);
    return item == nullptr || item->enable == cmd::Enable::Always || ZoomTarget(command) != 0;
}

void CGameSession::PressToolbarButton(int index) {
    if (index < 0 || index >= render::kToolbarButtons)
        return;
    switch (render::kToolbar[index].action) {
        case render::ToolbarAction::SwitchHints:
            OnGetHints();
            break;
        case render::ToolbarAction::NewGame:
            OnNewGame();
            break;
        case render::ToolbarAction::NextTileset:
            OnNextTileset();
            break;
        case render::ToolbarAction::SwitchGameType:
            OnGameType(m_settings.IsTournament() ? settings::kSimpleGame
                                                 : settings::kTournamentGame);
            break;
        case render::ToolbarAction::SwitchSound:
            OnSoundSwitch();
            break;
    }
}

void CGameSession::OnToolbarKey(int index) {
    if (index < 0 || index >= render::kToolbarButtons)
        return;
    // One stray key press must not end a long game: with moves made, the game-type key asks.
    if (render::kToolbar[index].action == render::ToolbarAction::SwitchGameType && m_bMoved) {
        const QString question =
            m_settings.IsTournament()
                ? QCoreApplication::translate(
                      "Session", "Start a simple game? The game in progress will be lost.")
                : QCoreApplication::translate(
                      "Session", "Start a tournament game? The game in progress will be lost.");
        if (!m_ask || !m_ask(question))
            return;
    }
    PressToolbarButton(index);
}

void CGameSession::NewBoard() {
    const auto edge = static_cast<short>(m_settings.Edge());
    m_puzzle.NewBoard(edge, edge, m_settings.Difficulty(),
                      static_cast<short>(m_settings.HideHints()), 0, ClockSeed());
    m_puzzle.SetTournament(m_settings.IsTournament());
    m_bMoved = false;
    // Input under way belongs to the board that is gone: a press ends, and the keyboard cursor
    // stays on the new board, which may be smaller.
    m_input.EndDrag();
    m_input.ClampCursor(m_puzzle.Cols(), m_puzzle.Rows());
}

void CGameSession::OnNewGame() {
    // A new game (also at the end of one) replaces the game kept from before.
    m_saver.Remove();
    m_bLayoutPending = true;
    NewBoard();
    RedrawGame();
}

void CGameSession::OnSizeCommand(int sizeIndex) {
    if (!settings::IsSizeIndex(sizeIndex))
        return;
    m_settings.SetSize(sizeIndex);
    m_nTileSize = settings::TileSizeFor(sizeIndex, ScreenHeight());
    m_bLayoutPending = true;
    m_saver.Remove();
    NewBoard();
    RedrawGame();
}

void CGameSession::OnDifficultyCommand(engine::Difficulty difficulty) {
    m_settings.SetDifficulty(difficulty);
    OnNewGame();
}

void CGameSession::OnTilesetCommand(int tileset) {
    if (!settings::IsTileset(tileset))
        return;
    m_settings.SetTileset(tileset);
    m_puzzle.SetTileset(tileset);
    RedrawGame();
}

void CGameSession::OnGetHints() {
    m_settings.SetHideHints(m_settings.HideHints() != 0 ? 0 : 1);
    m_puzzle.SetHideHints(static_cast<short>(m_settings.HideHints()));
    RedrawGame();
}

void CGameSession::OnGameType(int gameType) {
    m_settings.SetGameType(gameType);
    OnNewGame();
}

void CGameSession::OnNextTileset() {
    // The button steps through tilesets 0 to 6 and back to 0; "Country" (7) is chosen only from
    // the menu, and the button leaves it for 0 as well.
    const int t = m_settings.Tileset();
    const int next = (t >= 0 && t <= 5) ? t + 1 : 0;
    m_settings.SetTileset(next);
    m_puzzle.SetTileset(next);
    RedrawGame();
}

void CGameSession::OnSoundSwitch() {
    // Only the sound button changes: the board is not touched.
    m_settings.SetSoundOff(m_settings.SoundOff() == 0 ? 1 : 0);
    emit soundSwitched(m_settings.SoundOff() == 0);
    DrawToolbarButton(render::kButtonSound);
}

ZoomPolicy CGameSession::Zooms() const {
    const int edge = m_settings.Edge();
    const QSize room = m_presenter.ScreenRoom();
    return {render::WindowClientWidth(edge, m_nTileSize) - render::kViewInset,
            render::WindowClientHeight(edge, m_nTileSize) - render::kViewInset, room.width(),
            room.height()};
}

int CGameSession::ZoomTarget(Command command) const {
    switch (command) {
        case Command::ZoomIn:
            return Zooms().StepUp(m_nShownZoom);
        case Command::ZoomOut:
            return ZoomPolicy::StepDown(m_nShownZoom);
        case Command::ActualSize:
            return ZoomPolicy::ActualSize(m_settings.Zoom(), m_nShownZoom);
        default:
            return 0;
    }
}

void CGameSession::OnZoomCommand(Command command) {
    const int zoom = ZoomTarget(command);
    if (zoom == 0)
        return;
    m_settings.SetZoom(zoom);
    // The window takes its new size at once; its paint then draws everything at the new ratio.
    m_bLayoutPending = true;
    RedrawGame();
}
