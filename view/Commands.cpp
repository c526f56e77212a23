// The Game menu's commands (board size, number of colours, tileset, hints, game type), the
// toolbar's next-tileset action, Help, and the menu's check marks.
#include <QMessageBox>
#include <cstddef>
#include <cstdio>
#include <string>

#include "settings/SettingsStore.h"
#include "view/Commands.h"
#include "view/HelpWindow.h"
#include "view/MyQuorbixView.h"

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

void CMyQuorbixView::OnCommand(int command) {
    // Commands come from the menus, which cannot open while a turn runs; should one arrive from a
    // nested event loop at the end of a game, it is dropped.
    if (m_bInTurn)
        return;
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
            OnHelp();
            break;
        case cmd::kBestResults:
            OnBestResults();
            break;
        case cmd::kTournamentBest:
            OnTournamentBest();
            break;
        default:
            break;  // Exit and About belong to the main window; anything else is not ours
    }
}

bool CMyQuorbixView::IsCommandChecked(int command) const {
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

void CMyQuorbixView::OnSizeCommand(int sizeIndex) {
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
    const short edge = static_cast<short>(7 + sizeIndex);
    m_puzzle.NewBoard(edge, edge, m_nDifficulty, m_nHideHints, 0);
    m_services.store->write(settings::kSize, Decimal(sizeIndex));
    RedrawGame();
}

void CMyQuorbixView::OnDifficultyCommand(int difficulty) {
    if (difficulty < -1 || difficulty > 1)
        return;
    m_nDifficulty = static_cast<std::int16_t>(difficulty);
    OnNewGame();
    m_services.store->write(settings::kDifficulty, Decimal(difficulty));
}

void CMyQuorbixView::OnTilesetCommand(int tileset) {
    if (tileset < 0 || tileset > 7)
        return;
    m_nTileset = tileset;
    m_puzzle.SetTileset(tileset);
    m_services.store->write(settings::kTileset, Decimal(tileset));
    RedrawGame();
}

void CMyQuorbixView::OnGetHints() {
    m_nHideHints = m_nHideHints != 0 ? 0 : 1;
    m_services.store->write(settings::kHideHints, Decimal(m_nHideHints));
    m_puzzle.SetHideHints(m_nHideHints);
    RedrawGame();
}

void CMyQuorbixView::OnGameSimple() {
    m_nGameType = 0;
    m_services.store->write(settings::kGameType, "0");
    OnNewGame();
}

void CMyQuorbixView::OnGameTournament() {
    m_nGameType = 1;
    m_services.store->write(settings::kGameType, "1");
    OnNewGame();
}

void CMyQuorbixView::OnNextTileset() {
    // The button steps through tilesets 0 to 6 and back to 0; "Country" (7) is chosen only from
    // the menu, and the button leaves it for 0 as well.
    const int t = m_nTileset;
    m_nTileset = (t >= 0 && t <= 5) ? t + 1 : 0;
    m_puzzle.SetTileset(m_nTileset);
    m_services.store->write(settings::kTileset, Decimal(m_nTileset));
    RedrawGame();
}

void CMyQuorbixView::OnHelp() {
    if (!HelpWindow::Show(this)) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quorbix"),
                        QStringLiteral("Failed to launch help."), QMessageBox::Ok, window());
        box.exec();
    }
}
