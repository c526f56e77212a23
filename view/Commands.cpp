#include "view/MyQuorbixView.h"

void CMyQuorbixView::OnCommand(int) {}
bool CMyQuorbixView::IsCommandChecked(int) const { return false; }
void CMyQuorbixView::OnSizeCommand(int) {}
void CMyQuorbixView::OnDifficultyCommand(int) {}
void CMyQuorbixView::OnTilesetCommand(int) {}
void CMyQuorbixView::OnGetHints() {}
void CMyQuorbixView::OnGameSimple() {}
void CMyQuorbixView::OnGameTournament() {}
void CMyQuorbixView::OnNextTileset() {}
void CMyQuorbixView::OnHelp() {}
