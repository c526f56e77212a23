// The end of a game (simple and tournament) and the two best-results dialogs: the view hands
// the game's result to the end-of-game sequence of results/, and the best-results dialog the
// record book of the current folder; neither touches a file here.
#include "records/RecordBook.h"
#include "results/EndOfGame.h"
#include "results/HighRes.h"
#include "view/MyQuorbixView.h"

// The dialogs and the stored entry; the session starts the new game afterwards.
void CMyQuorbixView::EndOfGame(bool tournament, int sizeIndex, engine::Difficulty difficulty,
                               std::int32_t result) {
    FileRecordBook records;
    RunEndOfGame(this, EndOfGameServices{&records, m_services.store, m_services.sound}, tournament,
                 sizeIndex, difficulty, result);
}

void CMyQuorbixView::ShowBestResults(bool tournament) {
    FileRecordBook records;
    const settings::SessionSettings& s = m_session.settings();
    CHighRes dialog(records, s.Size(), engine::IndexOf(s.Difficulty()), tournament ? 1 : 0, this);
    dialog.exec();
}
