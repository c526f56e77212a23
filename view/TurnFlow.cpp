#include "view/MyQuorbixView.h"

void CMyQuorbixView::OnLButtonDown(int, int) {}
void CMyQuorbixView::OnNewGame() {}
