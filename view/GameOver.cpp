// The end of a game (simple and tournament) and the two best-results commands: the view hands
// the game's result to the end-of-game sequence of results/ and the best-results dialog the
// record book of the current folder; neither touches a file here.
#include "results/EndOfGame.h"
#include "results/HighRes.h"
#include "results/RecordBook.h"
#include "view/MyQuorbixView.h"

void CMyQuorbixView::GameOver() {
    if (m_nGameType == 1) {
        TournamentGameOver();
        return;
    }
    RecordResult(kSimpleResultFile, false);
}

void CMyQuorbixView::TournamentGameOver() {
    RecordResult(kTournamentResultFile, true);
}

// The dialogs and the stored entry, then a new game.
void CMyQuorbixView::RecordResult(const char*, bool tournament) {
    FileRecordBook records;
    if (m_services.sound != nullptr) {
        m_services.sound->setEnabled(m_nSoundOff == 0);
    }
    RunEndOfGame(this, EndOfGameServices{&records, m_services.store, m_services.sound}, tournament,
                 m_nSize, m_nDifficulty, m_puzzle.GetScore());
    OnNewGame();
}

void CMyQuorbixView::OnBestResults() {
    FileRecordBook records;
    CHighRes dialog(records, m_nSize, m_nDifficulty + 1, 0, this);
    dialog.exec();
}

void CMyQuorbixView::OnTournamentBest() {
    FileRecordBook records;
    CHighRes dialog(records, m_nSize, m_nDifficulty + 1, 1, this);
    dialog.exec();
}
