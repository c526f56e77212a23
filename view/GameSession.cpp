// The session's life, its drawing, the turn played frame by frame, and the input queue. The
// commands live in Commands.cpp.
#include "view/GameSession.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdlib>

#include "platform/Sound.h"
#include "platform/Timings.h"
#include "render/Layout.h"
#include "settings/SavedGameStore.h"
#include "settings/SettingsStore.h"

namespace {

constexpr int kScreenFallback = 768;  // screen height when no screen is known

}  // namespace

CGameSession::CGameSession(const ViewServices& services, ISessionHost& host)
    : m_services(services),
      m_host(host),
      m_nFrameHoldMs(services.frameHoldMs >= 0 ? services.frameHoldMs : timing::kFrameHoldMs) {
    // One writer, so the kept game's writes and removals happen in the order they were asked.
    m_saver.setMaxThreadCount(1);
    // A provisional 7 x 7 board; OnCreate replaces it with the board of the stored settings.
    m_puzzle.Restart(0, 0);

    if (m_services.store) {
        const settings::GameSettings stored = settings::ReadGameSettings(*m_services.store);
        m_nTileset = stored.tileset;
        m_nSize = stored.size;
        m_nDifficulty = stored.difficulty;
        m_nSoundOff = stored.soundOff;
        m_nHideHints = stored.hideHints;
        m_nGameType = stored.gameType;
        m_nZoom = settings::ReadZoom(*m_services.store);
    }
    // A size or difficulty the board cannot take falls back to its default.
    if (m_nSize < 0 || m_nSize > 5)
        m_nSize = 0;
    if (m_nDifficulty < -1 || m_nDifficulty > 1)
        m_nDifficulty = -1;
    if (m_services.sound)
        m_services.sound->setEnabled(m_nSoundOff == 0);

    m_puzzle.SetTournament(m_nGameType);

    m_frameTimer.setSingleShot(true);
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_frameTimer, &QTimer::timeout, this, &CGameSession::OnFrameDue);
    connect(&m_blinkTimer, &QTimer::timeout, this, &CGameSession::OnTimer);
}

CGameSession::~CGameSession() {
    // The window is closing: the game in progress is kept as it stands at rest. A turn being
    // played has its final board already; one that ended the game keeps nothing.
    if (m_bBusy && m_turnEnd == TurnEnd::GameOver)
        ForgetSavedGame();
    else if (m_bCreated)
        SaveGame();
    // The last write is let finish, within a bound: the window has already gone.
    FlushSavedGame(timing::kSaveAtExitMs);
}

bool CGameSession::FlushSavedGame(int ms) {
    return m_saver.waitForDone(ms);
}

void CGameSession::OnCreate() {
    m_puzzle.SetTileset(m_nTileset);
    g_nTileSize = (ScreenHeight() < 700 && m_nSize > 3) ? 30 : 40;
    const auto edge = static_cast<short>(m_nSize + 7);
    // The game left unfinished last time, when it was played with the settings of now.
    const engine::SavedGameSettings current{m_nGameType, m_nSize, m_nDifficulty,
                                            static_cast<int>(m_nTileset)};
    m_puzzle.m_nHideHints = m_nHideHints;
    if (m_services.savedGame && m_services.savedGame->RestoreMatching(current, m_puzzle)) {
        // The tileset is the one chosen now; the board keeps everything else it was saved with.
        m_puzzle.SetTileset(m_nTileset);
        m_puzzle.SetHideHints(m_nHideHints);
        m_puzzle.CountMoves();
    } else {
        m_puzzle.NewBoard(edge, edge, m_nDifficulty, m_nHideHints, 0);
    }
    m_bCreated = true;
    m_blinkTimer.start(timing::kBlinkMs);
}

void CGameSession::SaveGame() {
    if (!m_services.savedGame)
        return;
    CPuzzle rest = m_puzzle;
    rest.m_nSelX = rest.m_nSelY = -1;
    const engine::SavedGameSettings kept{m_nGameType, m_nSize, m_nDifficulty,
                                         static_cast<int>(m_nTileset)};
    settings::SavedGameStore* store = m_services.savedGame;
    m_saver.start([store, rest, kept] { store->Save(rest, kept); });
}

void CGameSession::ForgetSavedGame() {
    settings::SavedGameStore* store = m_services.savedGame;
    if (store)
        m_saver.start([store] { store->Remove(); });
}

int CGameSession::ScreenHeight() const {
    if (m_services.screenHeight)
        return m_services.screenHeight();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->geometry().height();
    return kScreenFallback;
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
        m_bLayoutPending = 0;
    }
}

void CGameSession::DrawFrame(const CPuzzle& board) {
    LayOut();
    const QSize view = m_host.ViewSize();
    if (m_surface.width() != view.width() || m_surface.height() != view.height())
        Resize(view.width(), view.height());
    const render::ToolbarState state{m_nSoundOff, m_nHideHints, m_nGameType};
    m_toolbar.Draw(m_surface, m_surface.width(), state);
    // Drawing counts the moves of the board it draws, to place the hint frames.
    const_cast<CPuzzle&>(board).Draw(m_surface);
    if (!m_bPainting)
        m_host.Present(QRect());
}

void CGameSession::RedrawGame() {
    // While a turn plays, the screen shows its current frame.
    if (m_bBusy && m_nShown < m_frames.size())
        DrawFrame(m_frames[m_nShown].board);
    else
        DrawFrame(m_puzzle);
}

void CGameSession::DrawToolbarButton(int index) {
    if (index < 0 || index >= render::kToolbarButtons)
        return;
    const int w = m_surface.width();
    const render::ToolbarState state{m_nSoundOff, m_nHideHints, m_nGameType};
    m_toolbar.Draw(m_surface, w, state, index);
    m_host.Present(QRect(render::ToolbarOrigin(w) + render::kButtonPitch * index,
                         render::kToolbarTop, render::kButtonSize, render::kButtonSize));
}

void CGameSession::FitWindowToBoard() {
    // Held as 16-bit values, like every size the board works with.
    const int edge = m_nSize + 7;
    const auto clientW = static_cast<std::int16_t>(render::WindowClientWidth(edge, g_nTileSize));
    const auto clientH = static_cast<std::int16_t>(render::WindowClientHeight(edge, g_nTileSize));
    // The chosen zoom, or the largest smaller step that fits the screen (at least 100 %).
    m_nShownZoom = settings::kZoomSteps[0];
    for (const int step : settings::kZoomSteps)
        if (step <= m_nZoom && FitsScreen(step))
            m_nShownZoom = step;
    m_host.FitToBoard(clientW, clientH);
    emit windowFitted();
}

// --- Input ---------------------------------------------------------------------------------------

void CGameSession::OnLButtonDown(int x, int y) {
    if (m_bBusy) {
        m_pending.push_back({Pending::Kind::Click, x, y});
        return;
    }
    m_drag.active = false;
    if (const int button = m_toolbar.ClickTarget(); button >= 0) {
        PressToolbarButton(button);
        return;
    }
    // A click on the board hides the keyboard cursor; a press on a tile may become a drag.
    HideCursor();
    int cx = 0;
    int cy = 0;
    if (CellAt(x, y, cx, cy))
        m_drag = {true, x, y, cx, cy};
    PlayTurn(x, y);
    // A press that made a swap started a turn: the board is no longer the one pressed on.
    if (m_bBusy)
        m_drag.active = false;
}

void CGameSession::PressToolbarButton(int index) {
    switch (index) {
        case render::kButtonHints:
            OnGetHints();
            break;
        case render::kButtonNew:
            OnNewGame();
            break;
        case render::kButtonTileset:
            OnNextTileset();
            break;
        case render::kButtonType:
            if (m_nGameType == 0)
                OnGameTournament();
            else
                OnGameSimple();
            break;
        case render::kButtonSound:
            OnSoundSwitch();
            break;
        default:
            break;
    }
}

void CGameSession::OnLButtonUp(int x, int y) {
    if (m_bBusy) {
        m_pending.push_back({Pending::Kind::Release, x, y});
        return;
    }
    if (!m_drag.active)
        return;
    const Drag drag = m_drag;
    m_drag.active = false;
    const int dx = x - drag.px;
    const int dy = y - drag.py;
    const int third = m_puzzle.m_nTileW / 3;
    // Within a third of a tile of the press the press was a plain click.
    if (std::abs(dx) <= third && std::abs(dy) <= third)
        return;
    int tx = 0;
    int ty = 0;
    const bool onBoard = CellAt(x, y, tx, ty);
    if (onBoard && tx == drag.x && ty == drag.y)
        return;  // ended on the pressed tile: a plain click
    const bool across = std::abs(dx) >= std::abs(dy);
    const int nx = drag.x + (across ? (dx > 0 ? 1 : -1) : 0);
    const int ny = drag.y + (across ? 0 : (dy > 0 ? 1 : -1));
    if (!onBoard || tx != nx || ty != ny) {
        // Toward no neighbour: nothing is moved, and nothing stays selected.
        ClearSelection();
        return;
    }
    // The same move as a click on the pressed tile and then on the neighbour.
    if (m_puzzle.m_nSelX != drag.x || m_puzzle.m_nSelY != drag.y) {
        m_puzzle.m_nSelX = static_cast<std::int16_t>(drag.x);
        m_puzzle.m_nSelY = static_cast<std::int16_t>(drag.y);
    }
    const QPoint to = CellCentre(nx, ny);
    PlayTurn(to.x(), to.y());
}

void CGameSession::OnKey(Key key) {
    if (m_bBusy) {
        m_pending.push_back({Pending::Kind::Key, static_cast<int>(key), 0});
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
            if (m_nCursorX >= 0) {
                const QPoint at = CellCentre(m_nCursorX, m_nCursorY);
                m_drag.active = false;
                PlayTurn(at.x(), at.y());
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
            PressToolbarButton(render::kButtonType);
            break;
        case Key::NextTileset:
            PressToolbarButton(render::kButtonTileset);
            break;
    }
}

bool CGameSession::CellAt(int px, int py, int& x, int& y) const {
    const int t = m_puzzle.m_nTileW;
    const int left = render::CellLeft(0, t);
    const int top = render::CellTop(0, t);
    if (t <= 0 || px < left || py < top)
        return false;
    x = (px - left) / t;
    y = (py - top) / t;
    return x < m_puzzle.m_nCols && y < m_puzzle.m_nRows;
}

QPoint CGameSession::CellCentre(int x, int y) const {
    const int t = m_puzzle.m_nTileW;
    return QPoint(render::CellLeft(x, t) + t / 2, render::CellTop(y, t) + t / 2);
}

QRect CGameSession::CursorRect() const {
    if (m_nCursorX < 0)
        return QRect();
    const int t = m_puzzle.m_nTileW;
    const int x = std::min<int>(m_nCursorX, m_puzzle.m_nCols - 1);
    const int y = std::min<int>(m_nCursorY, m_puzzle.m_nRows - 1);
    return QRect(render::CellLeft(x, t), render::CellTop(y, t), t, t);
}

void CGameSession::MoveCursor(int dx, int dy) {
    const QRect before = CursorRect();
    if (m_nCursorX < 0) {
        // The first arrow shows the cursor on the top-left cell without moving it.
        m_nCursorX = 0;
        m_nCursorY = 0;
    } else {
        m_nCursorX = std::clamp(m_nCursorX + dx, 0, m_puzzle.m_nCols - 1);
        m_nCursorY = std::clamp(m_nCursorY + dy, 0, m_puzzle.m_nRows - 1);
    }
    const QRect after = CursorRect();
    if (after != before) {
        if (!before.isNull())
            m_host.Present(before);
        m_host.Present(after);
    }
}

void CGameSession::HideCursor() {
    const QRect before = CursorRect();
    m_nCursorX = m_nCursorY = -1;
    if (!before.isNull())
        m_host.Present(before);
}

void CGameSession::ClearSelection() {
    if (m_puzzle.m_nSelX == -1 && m_puzzle.m_nSelY == -1)
        return;
    m_puzzle.m_nSelX = m_puzzle.m_nSelY = -1;
    RedrawGame();
}

void CGameSession::OnMouseMove(int x, int y) {
    if (m_bBusy) {
        // Only where the pointer ends up matters: a move replaces the move queued just before.
        if (!m_pending.empty() && m_pending.back().kind == Pending::Kind::Move)
            m_pending.back() = {Pending::Kind::Move, x, y};
        else
            m_pending.push_back({Pending::Kind::Move, x, y});
        return;
    }
    DrawToolbarButton(m_toolbar.OnMouseMove(x, y, m_surface.width()));
}

void CGameSession::OnTimer() {
    // Ticks during a turn become one tick after it.
    if (m_bBusy) {
        m_bTickPending = true;
        return;
    }
    m_puzzle.ToggleHintFrames(m_surface);
    m_host.Present(QRect());
}

void CGameSession::RunPending() {
    if (m_bTickPending && !m_bBusy) {
        m_bTickPending = false;
        OnTimer();
    }
    while (!m_bBusy && !m_pending.empty()) {
        const Pending input = m_pending.front();
        m_pending.pop_front();
        Dispatch(input);
    }
}

void CGameSession::Dispatch(const Pending& input) {
    switch (input.kind) {
        case Pending::Kind::Click:
            OnLButtonDown(input.a, input.b);
            break;
        case Pending::Kind::Move:
            OnMouseMove(input.a, input.b);
            break;
        case Pending::Kind::Release:
            OnLButtonUp(input.a, input.b);
            break;
        case Pending::Kind::Command:
            OnCommand(input.a);
            break;
        case Pending::Kind::Key:
            OnKey(static_cast<Key>(input.a));
            break;
    }
}

// --- The turn ------------------------------------------------------------------------------------

void CGameSession::PlayTurn(int x, int y) {
    // The whole turn is worked out first, each step's board kept as one frame; the event loop
    // then shows the frames one by one.
    m_frames.clear();
    CPuzzle board = m_puzzle;
    m_turnEnd = board.PlayClick(
        x, y, m_nGameType, m_nHideHints,
        [&] {
            m_frames.push_back({board, false});
        },
        [&](SettleStep step) {
            m_frames.push_back({board, step == SettleStep::Clear});
        });
    m_puzzle = board;

    m_bBusy = true;
    m_turnClock.start();
    // The click's frame, then at once the first step of the cascade; every step after that
    // follows when the one before has been held for the frame time.
    PresentFrame(0);
    if (m_frames.size() > 1) {
        PresentFrame(1);
        m_frameTimer.start(m_nFrameHoldMs);
    } else {
        FinishTurn();
    }
}

void CGameSession::PresentFrame(std::size_t index) {
    m_nShown = index;
    const Frame& frame = m_frames[index];
    if (frame.clearing && m_services.sound)
        m_services.sound->Play(platform::SoundId::Move);
    DrawFrame(frame.board);
    emit framePresented(static_cast<int>(index));
}

void CGameSession::OnFrameDue() {
    const std::size_t next = m_nShown + 1;
    if (next >= m_frames.size()) {
        FinishTurn();
        return;
    }
    PresentFrame(next);
    // Frame k (from 1) is due k - 1 frame times after the turn began; waiting for the due time
    // rather than a fixed interval keeps a late frame from delaying all that follow.
    const qint64 due = static_cast<qint64>(next) * m_nFrameHoldMs;
    m_frameTimer.start(static_cast<int>(std::max<qint64>(0, due - m_turnClock.elapsed())));
}

void CGameSession::FinishTurn() {
    // A turn that moved tiles leaves a new game at rest: keep it. (A click that only selected
    // changed nothing that is kept.)
    const bool changed = m_frames.size() > 1;
    m_frames.clear();
    m_nShown = 0;
    if (changed && m_turnEnd != TurnEnd::GameOver)
        SaveGame();
    switch (m_turnEnd) {
        case TurnEnd::NextLevel:
            RedrawGame();
            break;
        case TurnEnd::GameOver:
            GameOver();  // records the result and starts a new game
            RedrawGame();
            break;
        case TurnEnd::Continue:
            break;
    }
    m_turnEnd = TurnEnd::Continue;
    m_bBusy = false;
    emit turnFinished();
    RunPending();
}

void CGameSession::GameOver() {
    m_host.EndOfGame(m_nGameType == 1, m_nSize, m_nDifficulty, m_puzzle.GetScore());
    OnNewGame();
}
