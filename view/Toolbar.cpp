#include "view/MyQuorbixView.h"

void CMyQuorbixView::DrawToolbar() {}
void CMyQuorbixView::DrawToolbarButton(int) {}
bool CMyQuorbixView::UpdateHoverNew(int, int) { return false; }
bool CMyQuorbixView::UpdateHoverSound(int, int) { return false; }
bool CMyQuorbixView::UpdateHoverHints(int, int) { return false; }
bool CMyQuorbixView::UpdateHoverType(int, int) { return false; }
bool CMyQuorbixView::UpdateHoverTileset(int, int) { return false; }
void CMyQuorbixView::OnMouseMove(int, int) {}
