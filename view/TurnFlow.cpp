// The game's driver: a left click becomes either a toolbar action or one whole turn on the board
// (select or swap, the cascade drawn frame by frame, the tournament level step, the end-of-game
// test); and the New command.
#include "render/ToolbarDraw.h"
#include "settings/SettingsStore.h"
#include "view/MyQuorbixView.h"

namespace {

// Marks the view as busy with a turn for the lifetime of the object.
class TurnGuard {
public:
    explicit TurnGuard(bool& busy) : m_busy(busy) { m_busy = true; }
    ~TurnGuard() { m_busy = false; }
    TurnGuard(const TurnGuard&) = delete;
    TurnGuard& operator=(const TurnGuard&) = delete;

private:
    bool& m_busy;
};

}  // namespace

void CMyQuorbixView::OnLButtonDown(int x, int y) {
    // A turn runs to its end inside one click. The only way another click can arrive meanwhile
    // is through a dialog's own event loop at the end of a game; such a click is dropped rather
    // than starting a second turn on a board that is being replaced.
    if (m_bInTurn)
        return;

    // Toolbar buttons, in this order; the first lit one takes the click.
    if (m_bHoverHints) {
        OnGetHints();
        return;
    }
    if (m_bHoverNew) {
        OnNewGame();
        return;
    }
    if (m_bHoverTileset) {
        OnNextTileset();
        return;
    }
    if (m_bHoverType) {
        if (m_nGameType == 0)
            OnGameTournament();
        else
            OnGameSimple();
        return;
    }
    if (m_bHoverSound) {
        m_nSoundOff = m_nSoundOff == 0 ? 1 : 0;
        m_services.store->write(settings::kSoundOff, m_nSoundOff == 0 ? "0" : "1");
        DrawToolbarButton(render::kButtonSound);
        return;
    }

    // The board: one turn. Every step of the cascade is one frame, held briefly so the player
    // sees the tiles vanish, fall and drop in; each clearing pass has its sound.
    TurnGuard busy(m_bInTurn);
    const TurnEnd end = m_puzzle.PlayClick(
        x, y, m_nGameType, m_nHideHints, [this] { RedrawGame(); },
        [this](SettleStep step) {
            if (step == SettleStep::Clear && m_nSoundOff == 0)
                PlaySound(platform::SoundId::Move);
            RedrawGame();
            HoldFrame();
        });
    switch (end) {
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
}

void CMyQuorbixView::OnNewGame() {
    m_bLayoutPending = 1;
    if (m_nSize >= 0 && m_nSize <= 5) {
        const short edge = static_cast<short>(7 + m_nSize);
        m_puzzle.NewBoard(edge, edge, m_nDifficulty, m_nHideHints, 0);
    }
    m_puzzle.SetTournament(m_nGameType);
    RedrawGame();
}
