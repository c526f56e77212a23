// The row of five picture buttons above the board (New, sound, hints, game type, next tileset):
// which of them the pointer lights up, which one takes a click, and their drawing.
#pragma once

#include <array>
#include <cstdint>

#include "render/ToolbarDraw.h"

namespace platform {
class Surface;
}

class CToolbar {
public:
    // 1 while the pointer is in the hover zone of button `index` (render::ToolbarButton), else 0.
    int IsLit(int index) const {
        return index >= 0 && index < render::kToolbarButtons ? m_bHover[index] : 0;
    }

    // Updates the lit buttons for the pointer at (x, y) on a view `viewWidth` wide. One move
    // changes at most one button: the tests run from the left and stop at the first change, so
    // a pointer jumping from one button straight onto another updates the second at the next
    // move. Returns the index of the button that changed, or -1.
    int OnMouseMove(int x, int y, int viewWidth);

    // The lit button that takes a click, in the order hints, New, next tileset, game type,
    // sound; -1 when none is lit.
    int ClickTarget() const;

    // Draws button `index` (all five for -1) as the settings and its lit state choose.
    void Draw(platform::Surface& surface, int viewWidth, const render::ToolbarState& state,
              int index = -1) const;

private:
    // Lit buttons by index; a button is lit while the pointer is in its hover zone.
    std::array<std::uint8_t, render::kToolbarButtons> m_bHover{};
};
