// The row of five picture buttons above the board (New, sound, hints, game type, next tileset):
// which of them the pointer lights up, which one takes a click, and their drawing. What each
// button is comes from the toolbar's table (render::kToolbar).
#pragma once

#include <QString>
#include <array>

#include "render/ToolbarDraw.h"

namespace platform {
class Surface;
}
namespace settings {
class SessionSettings;
}

// The settings that choose the buttons' states.
render::ToolbarState ToolbarStateOf(const settings::SessionSettings& settings);

// What toolbar button `index` does, with its key, for the settings now: its tooltip and
// accessible description, translated.
QString ToolbarTip(int index, const settings::SessionSettings& settings);

class CToolbar {
public:
    // 1 while the pointer is in the hover zone of button `index` (render::kToolbar), else 0.
    int IsLit(int index) const {
        return index >= 0 && index < render::kToolbarButtons && m_lit[index] ? 1 : 0;
    }

    // Updates the lit buttons for the pointer at (x, y) on a view `viewWidth` wide. One move
    // changes at most one button: the tests run from the left and stop at the first change, so
    // a pointer jumping from one button straight onto another updates the second at the next
    // move. Returns the index of the button that changed, or -1.
    int OnMouseMove(int x, int y, int viewWidth);

    // The lit button that takes a click (render::kToolbarClickOrder); -1 when none is lit.
    int ClickTarget() const;

    // Draws button `index` (all five for -1) as the settings and its lit state choose.
    void Draw(platform::Surface& surface, int viewWidth, const render::ToolbarState& state,
              int index = -1) const;

private:
    // Whether each button is lit: the pointer was in its hover zone at its last test.
    std::array<bool, render::kToolbarButtons> m_lit{};
};
