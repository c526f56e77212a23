/*
 * Pointer moves set the lit flags, which clicks and drawing then read without testing the position
 * again; the settings supply the state behind each tooltip and face.
 */
#include "view/Toolbar.h"

#include <QCoreApplication>

#include "settings/SessionSettings.h"

render::ToolbarState ToolbarStateOf(const settings::SessionSettings& settings) {
    return {settings.SoundOff(), settings.HideHints(), settings.GameType()};
}

QString ToolbarTip(int index, const settings::SessionSettings& settings) {
    // Checked before the table is read, so an index out of range gives an empty tip.
    if (index < 0 || index >= render::kToolbarButtons)
        return QString();
    const int state = render::ToolbarButtonState(index, ToolbarStateOf(settings));
    return QCoreApplication::translate("Toolbar", render::kToolbar[index].tip[state]);
}

int CToolbar::OnMouseMove(int x, int y, int viewWidth) {
    const int at = render::ToolbarButtonAt(viewWidth, x, y);
    for (int i = 0; i < render::kToolbarButtons; ++i) {
        const bool inside = i == at;
        // Going from button 3 to 1, the first call lights 1 while 3 stays lit; the next clears 3.
        if (m_lit[i] != inside) {
            m_lit[i] = inside;
            return i;
        }
    }
    return -1;
}

int CToolbar::ClickTarget() const {
    // Two buttons can be lit at once, so this order decides between them.
    for (const int index : render::kToolbarClickOrder)
        if (m_lit[index])
            return index;
    return -1;
}

void CToolbar::Draw(platform::Surface& surface, int viewWidth, const render::ToolbarState& state,
                    int index) const {
    // Any negative index draws the whole row; one past the last draws nothing.
    for (int i = 0; i < render::kToolbarButtons; ++i)
        if (index < 0 || index == i)
            render::DrawToolbarButton(surface, viewWidth, i,
                                      render::ToolbarFace(i, state, m_lit[i]));
}
