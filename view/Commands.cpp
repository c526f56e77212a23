// The session's commands: New, the Game menu (board size, number of colours, tileset, hints,
// game type, zoom), the toolbar's actions, and the menu's check marks. Help and the best results
// are shown by the window.
#include <iterator>

#include "platform/Sound.h"
#include "render/Layout.h"
#include "res/ResourceTable.h"
#include "settings/SettingsStore.h"
#include "view/Commands.h"
#include "view/GameSession.h"

using cmd::Command;

static_assert(settings::kTilesetCount == res::kTilesetCount);
static_assert(cmd::kTilesetCommands == settings::kTilesetCount);
static_assert(cmd::kSizeCommands == settings::kSizeCount);

void CGameSession::OnCommand(Command command) {
    // Commands that arrive while a turn plays are handled after it, in order.
    if (m_player.IsBusy()) {
        Hold(CTurnPlayer::Input::Kind::Command, static_cast<int>(command));
        return;
    }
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
            m_host.ShowHelp();
            break;
        case Command::BestResults:
            m_host.ShowBestResults(false);
            break;
        case Command::TournamentBest:
            m_host.ShowBestResults(true);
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
    if (const int size = cmd::SizeOf(command); size >= 0)
        return m_settings.Size() == size;
    if (const int tileset = cmd::TilesetOf(command); tileset >= 0)
        return m_settings.Tileset() == tileset;
    switch (command) {
        case Command::Easy:
            return m_settings.Difficulty() == engine::Difficulty::Easy;
        case Command::Middle:
            return m_settings.Difficulty() == engine::Difficulty::Middle;
        case Command::Hard:
            return m_settings.Difficulty() == engine::Difficulty::Hard;
        case Command::GetHints:
            return m_settings.HideHints() == 0;
        case Command::Simple:
            return m_settings.GameType() == settings::kSimpleGame;
        case Command::Tournament:
            return m_settings.GameType() == settings::kTournamentGame;
        default:
            return false;
    }
}

bool CGameSession::IsCommandEnabled(Command command) const {
    switch (command) {
        case Command::ZoomIn:
        case Command::ZoomOut:
        case Command::ActualSize:
            return ZoomTarget(command) != 0;
        default:
            return true;
    }
}

void CGameSession::PressToolbarButton(int index) {
    if (m_player.IsBusy()) {
        Hold(CTurnPlayer::Input::Kind::Button, index);
        return;
    }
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
            OnGameType(m_settings.IsTournament() ? settings::kSimpleGame
                                                 : settings::kTournamentGame);
            break;
        case render::kButtonSound:
            OnSoundSwitch();
            break;
        default:
            break;
    }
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

void CGameSession::OnGameTypeKey() {
    // One stray key press must not end a long game: with moves made, the player is asked.
    if (m_bMoved) {
        const QString question =
            m_settings.IsTournament()
                ? QStringLiteral("Start a simple game? The game in progress will be lost.")
                : QStringLiteral("Start a tournament game? The game in progress will be lost.");
        if (!m_host.Confirm(question))
            return;
    }
    PressToolbarButton(render::kButtonType);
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
    if (m_services.sound)
        m_services.sound->setEnabled(m_settings.SoundOff() == 0);
    DrawToolbarButton(render::kButtonSound);
}

int CGameSession::ZoomTarget(Command command) const {
    const auto& steps = settings::kZoomSteps;
    const int count = static_cast<int>(std::size(steps));
    int shown = 0;  // index of the step shown
    while (shown + 1 < count && steps[shown] < m_nShownZoom)
        ++shown;
    switch (command) {
        case Command::ZoomIn:
            return shown + 1 < count && FitsScreen(steps[shown + 1]) ? steps[shown + 1] : 0;
        case Command::ZoomOut:
            return shown > 0 ? steps[shown - 1] : 0;
        case Command::ActualSize:
            return m_settings.Zoom() != steps[0] || m_nShownZoom != steps[0] ? steps[0] : 0;
        default:
            return 0;
    }
}

bool CGameSession::FitsScreen(int zoom) const {
    const int edge = m_settings.Edge();
    const QSize room = m_host.ScreenRoom();
    const int w = render::WindowClientWidth(edge, m_nTileSize) - render::kViewInset;
    const int h = render::WindowClientHeight(edge, m_nTileSize) - render::kViewInset;
    return ZoomedLength(w, zoom) <= room.width() && ZoomedLength(h, zoom) <= room.height();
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
