#include "view/MyQuorbixView.h"

void CMyQuorbixView::GameOver() {}
void CMyQuorbixView::TournamentGameOver() {}
void CMyQuorbixView::OnBestResults() {}
void CMyQuorbixView::OnTournamentBest() {}
