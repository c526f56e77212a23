// The keyboard cursor and the drag.
#include "view/BoardInput.h"

#include <algorithm>
#include <cstdlib>

void CBoardInput::MoveCursor(int dx, int dy, int cols, int rows) {
    if (!m_cursor) {
        m_cursor = render::Cell{0, 0};
        return;
    }
    m_cursor->x = std::clamp(m_cursor->x + dx, 0, std::max(cols - 1, 0));
    m_cursor->y = std::clamp(m_cursor->y + dy, 0, std::max(rows - 1, 0));
}

void CBoardInput::ClampCursor(int cols, int rows) {
    if (m_cursor)
        MoveCursor(0, 0, cols, rows);
}

void CBoardInput::Press(render::Cell cell, int px, int py) {
    m_drag = Drag{cell, px, py};
}

CBoardInput::Release CBoardInput::OnRelease(int px, int py, std::optional<render::Cell> at,
                                            int tile) {
    Release release;
    if (!m_drag)
        return release;
    const Drag drag = *m_drag;
    m_drag.reset();
    const int dx = px - drag.px;
    const int dy = py - drag.py;
    const int third = tile / 3;
    // Within a third of a tile of the press the press was a plain click.
    if (std::abs(dx) <= third && std::abs(dy) <= third)
        return release;
    if (at && *at == drag.cell)
        return release;  // ended on the pressed tile: a plain click
    const bool across = std::abs(dx) >= std::abs(dy);
    const render::Cell next{drag.cell.x + (across ? (dx > 0 ? 1 : -1) : 0),
                            drag.cell.y + (across ? 0 : (dy > 0 ? 1 : -1))};
    release.from = drag.cell;
    release.to = next;
    release.kind = at && *at == next ? Release::Kind::Swap : Release::Kind::Cancel;
    return release;
}
