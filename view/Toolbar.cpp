#include "view/Toolbar.h"

int CToolbar::OnMouseMove(int x, int y, int viewWidth) {
    for (int i = 0; i < render::kToolbarButtons; ++i) {
        const bool inside = render::InHoverZone(i, viewWidth, x, y);
        if ((m_bHover[i] != 0) != inside) {
            m_bHover[i] = inside ? 1 : 0;
            return i;
        }
    }
    return -1;
}

int CToolbar::ClickTarget() const {
    static constexpr int kOrder[] = {render::kButtonHints, render::kButtonNew,
                                     render::kButtonTileset, render::kButtonType,
                                     render::kButtonSound};
    for (int index : kOrder)
        if (m_bHover[index] != 0)
            return index;
    return -1;
}

void CToolbar::Draw(platform::Surface& surface, int viewWidth, const render::ToolbarState& state,
                    int index) const {
    for (int i = 0; i < render::kToolbarButtons; ++i)
        if (index < 0 || index == i)
            render::DrawToolbarButton(surface, viewWidth, i,
                                      render::ToolbarFace(i, state, m_bHover[i] != 0));
}
