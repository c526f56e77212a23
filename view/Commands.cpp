// The session's commands: New, the Game menu (board size, number of colours, tileset, hints,
// game type), the toolbar's actions, and the menu's check marks. Help and the best results are
// shown by the window.
#include <cstddef>
#include <cstdio>
#include <iterator>
#include <string>

#include "platform/Sound.h"
#include "render/Layout.h"
#include "res/ResourceTable.h"
#include "settings/SettingsStore.h"
#include "view/Commands.h"
#include "view/GameSession.h"

namespace {

// Index of `command` in a table of command numbers, or -1.
template <std::size_t N>
int IndexOf(const int (&table)[N], int command) {
    for (std::size_t i = 0; i < N; ++i)
        if (table[i] == command)
            return static_cast<int>(i);
    return -1;
}

std::string Decimal(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

}  // namespace

void CGameSession::OnCommand(int command) {
    // Commands that arrive while a turn plays are handled after it, in order.
    if (m_bBusy) {
        m_pending.push_back({Pending::Kind::Command, command, 0});
        return;
    }
    if (const int size = IndexOf(cmd::kSize, command); size >= 0) {
        OnSizeCommand(size);
        return;
    }
    if (const int tileset = IndexOf(cmd::kTileset, command); tileset >= 0) {
        OnTilesetCommand(tileset);
        return;
    }
    switch (command) {
        case cmd::kNew:
            OnNewGame();
            break;
        case cmd::kEasy:
            OnDifficultyCommand(-1);
            break;
        case cmd::kMiddle:
            OnDifficultyCommand(0);
            break;
        case cmd::kHard:
            OnDifficultyCommand(1);
            break;
        case cmd::kGetHints:
            OnGetHints();
            break;
        case cmd::kSimple:
            OnGameSimple();
            break;
        case cmd::kTournament:
            OnGameTournament();
            break;
        case cmd::kHelp:
            m_host.ShowHelp();
            break;
        case cmd::kBestResults:
            m_host.ShowBestResults(false);
            break;
        case cmd::kTournamentBest:
            m_host.ShowBestResults(true);
            break;
        case cmd::kZoomIn:
        case cmd::kZoomOut:
        case cmd::kActualSize:
            OnZoomCommand(command);
            break;
        default:
            break;  // Exit and About belong to the main window; anything else is not ours
    }
}

bool CGameSession::IsCommandChecked(int command) const {
    if (const int size = IndexOf(cmd::kSize, command); size >= 0)
        return m_nSize == size;
    if (const int tileset = IndexOf(cmd::kTileset, command); tileset >= 0)
        return m_nTileset == tileset;
    switch (command) {
        case cmd::kEasy:
            return m_nDifficulty == -1;
        case cmd::kMiddle:
            return m_nDifficulty == 0;
        case cmd::kHard:
            return m_nDifficulty == 1;
        case cmd::kGetHints:
            return m_nHideHints == 0;
        case cmd::kSimple:
            return m_nGameType == 0;
        case cmd::kTournament:
            return m_nGameType == 1;
        default:
            return false;
    }
}

void CGameSession::WriteSetting(std::string_view key, int value) {
    if (m_services.store)
        m_services.store->write(key, Decimal(value));
}

void CGameSession::OnNewGame() {
    // A new game (also at the end of one) replaces the game kept from before.
    ForgetSavedGame();
    m_bLayoutPending = 1;
    if (m_nSize >= 0 && m_nSize <= 5) {
        const short edge = static_cast<short>(7 + m_nSize);
        m_puzzle.NewBoard(edge, edge, m_nDifficulty, m_nHideHints, 0);
    }
    m_puzzle.SetTournament(m_nGameType);
    RedrawGame();
}

void CGameSession::OnSizeCommand(int sizeIndex) {
    if (sizeIndex < 0 || sizeIndex > 5)
        return;
    m_nSize = static_cast<std::int16_t>(sizeIndex);
    // Large boards take 30-pixel tiles on low screens: below 650 pixels for 11 x 11, below 700
    // for 12 x 12.
    g_nTileSize = 40;
    if (sizeIndex == 4 && ScreenHeight() < 650)
        g_nTileSize = 30;
    if (sizeIndex == 5 && ScreenHeight() < 700)
        g_nTileSize = 30;
    m_bLayoutPending = 1;
    ForgetSavedGame();
    const short edge = static_cast<short>(7 + sizeIndex);
    m_puzzle.NewBoard(edge, edge, m_nDifficulty, m_nHideHints, 0);
    WriteSetting(settings::kSize, sizeIndex);
    RedrawGame();
}

void CGameSession::OnDifficultyCommand(int difficulty) {
    if (difficulty < -1 || difficulty > 1)
        return;
    m_nDifficulty = static_cast<std::int16_t>(difficulty);
    OnNewGame();
    WriteSetting(settings::kDifficulty, difficulty);
}

void CGameSession::OnTilesetCommand(int tileset) {
    if (tileset < 0 || tileset >= res::kTilesetCount)
        return;
    m_nTileset = tileset;
    m_puzzle.SetTileset(tileset);
    WriteSetting(settings::kTileset, tileset);
    RedrawGame();
}

void CGameSession::OnGetHints() {
    m_nHideHints = m_nHideHints != 0 ? 0 : 1;
    WriteSetting(settings::kHideHints, m_nHideHints);
    m_puzzle.SetHideHints(m_nHideHints);
    RedrawGame();
}

void CGameSession::OnGameSimple() {
    m_nGameType = 0;
    WriteSetting(settings::kGameType, 0);
    OnNewGame();
}

void CGameSession::OnGameTournament() {
    m_nGameType = 1;
    WriteSetting(settings::kGameType, 1);
    OnNewGame();
}

void CGameSession::OnNextTileset() {
    // The button steps through tilesets 0 to 6 and back to 0; "Country" (7) is chosen only from
    // the menu, and the button leaves it for 0 as well.
    const int t = m_nTileset;
    m_nTileset = (t >= 0 && t <= 5) ? t + 1 : 0;
    m_puzzle.SetTileset(m_nTileset);
    WriteSetting(settings::kTileset, m_nTileset);
    RedrawGame();
}

void CGameSession::OnSoundSwitch() {
    // Only the sound button changes: the board is not touched.
    m_nSoundOff = m_nSoundOff == 0 ? 1 : 0;
    if (m_services.sound)
        m_services.sound->setEnabled(m_nSoundOff == 0);
    WriteSetting(settings::kSoundOff, m_nSoundOff);
    DrawToolbarButton(render::kButtonSound);
}

int CGameSession::ZoomTarget(int command) const {
    const auto& steps = settings::kZoomSteps;
    const int count = static_cast<int>(std::size(steps));
    int shown = 0;  // index of the step shown
    while (shown + 1 < count && steps[shown] < m_nShownZoom)
        ++shown;
    switch (command) {
        case cmd::kZoomIn:
            return shown + 1 < count && FitsScreen(steps[shown + 1]) ? steps[shown + 1] : 0;
        case cmd::kZoomOut:
            return shown > 0 ? steps[shown - 1] : 0;
        case cmd::kActualSize:
            return m_nZoom != steps[0] || m_nShownZoom != steps[0] ? steps[0] : 0;
        default:
            return 0;
    }
}

bool CGameSession::FitsScreen(int zoom) const {
    const int edge = m_nSize + 7;
    const QSize room = m_host.ScreenRoom();
    const int w = render::WindowClientWidth(edge, g_nTileSize) - render::kViewInset;
    const int h = render::WindowClientHeight(edge, g_nTileSize) - render::kViewInset;
    return ZoomedLength(w, zoom) <= room.width() && ZoomedLength(h, zoom) <= room.height();
}

void CGameSession::OnZoomCommand(int command) {
    const int zoom = ZoomTarget(command);
    if (zoom == 0)
        return;
    m_nZoom = zoom;
    if (m_services.store)
        settings::WriteZoom(*m_services.store, zoom);
    // The window takes its new size at once; its paint then draws everything at the new ratio.
    m_bLayoutPending = 1;
    RedrawGame();
}
