// The toolbar's drawing and its hover logic: a button lights up while the pointer is over it,
// and a click reaches a button through the hover flags kept here (see TurnFlow.cpp).
#include <QRect>

#include "render/ToolbarDraw.h"
#include "view/MyQuorbixView.h"

namespace {

// Stores `inside` in `flag`; true when that changed the flag.
bool StoreHover(std::uint8_t& flag, bool inside) {
    if (static_cast<bool>(flag) == inside)
        return false;
    flag = inside ? 1 : 0;
    return true;
}

// The picture button `index` shows now: its setting chooses the state, its flag the lit look.
int FaceOf(const CMyQuorbixView& view, int index) {
    const std::uint8_t hover[render::kToolbarButtons] = {view.m_bHoverNew, view.m_bHoverSound,
                                                         view.m_bHoverHints, view.m_bHoverType,
                                                         view.m_bHoverTileset};
    if (index < 0 || index >= render::kToolbarButtons)
        return -1;
    const render::ToolbarState state{view.m_nSoundOff, view.m_nHideHints, view.m_nGameType};
    return render::ToolbarFace(index, state, hover[index] != 0);
}

}  // namespace

// Part of the full redraw, which presents the whole surface when it is done.
void CMyQuorbixView::DrawToolbar() {
    for (int i = 0; i < render::kToolbarButtons; ++i)
        render::DrawToolbarButton(m_surface, width(), i, FaceOf(*this, i));
}

// One button on its own (a hover change, the sound button's action): drawn and shown at once.
void CMyQuorbixView::DrawToolbarButton(int index) {
    if (index < 0 || index >= render::kToolbarButtons)
        return;
    const int w = width();
    render::DrawToolbarButton(m_surface, w, index, FaceOf(*this, index));
    repaint(QRect(render::ToolbarOrigin(w) + render::kButtonPitch * index, render::kToolbarTop,
                  render::kButtonSize, render::kButtonSize));
}

bool CMyQuorbixView::UpdateHoverNew(int x, int y) {
    return StoreHover(m_bHoverNew, render::InHoverZone(render::kButtonNew, width(), x, y));
}

bool CMyQuorbixView::UpdateHoverSound(int x, int y) {
    return StoreHover(m_bHoverSound, render::InHoverZone(render::kButtonSound, width(), x, y));
}

bool CMyQuorbixView::UpdateHoverHints(int x, int y) {
    return StoreHover(m_bHoverHints, render::InHoverZone(render::kButtonHints, width(), x, y));
}

bool CMyQuorbixView::UpdateHoverType(int x, int y) {
    return StoreHover(m_bHoverType, render::InHoverZone(render::kButtonType, width(), x, y));
}

bool CMyQuorbixView::UpdateHoverTileset(int x, int y) {
    return StoreHover(m_bHoverTileset, render::InHoverZone(render::kButtonTileset, width(), x, y));
}

void CMyQuorbixView::OnMouseMove(int x, int y) {
    // One message changes at most one flag: the tests run from the left and stop at the first
    // change, so a pointer jumping from one button straight onto another updates the second at
    // the next move.
    if (UpdateHoverNew(x, y))
        DrawToolbarButton(render::kButtonNew);
    else if (UpdateHoverSound(x, y))
        DrawToolbarButton(render::kButtonSound);
    else if (UpdateHoverHints(x, y))
        DrawToolbarButton(render::kButtonHints);
    else if (UpdateHoverType(x, y))
        DrawToolbarButton(render::kButtonType);
    else if (UpdateHoverTileset(x, y))
        DrawToolbarButton(render::kButtonTileset);
}
