// The board's input apart from plain clicks: the keyboard cursor and a press that may become a
// drag, both in cells. It knows no pixel but the press's own point (a drag's direction and
// length are measured from it); the session maps pixels to cells before anything reaches here.
#pragma once

#include <optional>

#include "render/Layout.h"

class CBoardInput {
public:
    // --- The keyboard cursor (hidden until the first arrow key) -----------------------------
    bool HasCursor() const { return m_cursor.has_value(); }
    std::optional<render::Cell> Cursor() const { return m_cursor; }
    // The first arrow shows the cursor on the top-left cell without moving it; later ones move
    // it by (dx, dy), staying on the board of cols x rows cells.
    void MoveCursor(int dx, int dy, int cols, int rows);
    void HideCursor() { m_cursor.reset(); }
    // Keeps a shown cursor on a board of cols x rows cells (a new board may be smaller).
    void ClampCursor(int cols, int rows);

    // --- A press that may become a drag ---------------------------------------------------------
    // The pointer went down at game pixel (px, py), on cell `cell`.
    void Press(render::Cell cell, int px, int py);
    // Forgets a press: its board is no longer the one on the screen.
    void EndDrag() { m_drag.reset(); }
    bool IsDragging() const { return m_drag.has_value(); }

    struct Release {
        enum class Kind {
            None,    // no press, or a plain click (within a third of a tile, or on the tile)
            Cancel,  // dragged toward no neighbour: nothing moves, the selection goes
            Swap,    // dragged onto a neighbour: the move `from` -> `to`
        } kind = Kind::None;
        render::Cell from;
        render::Cell to;
    };
    // The pointer went up at game pixel (px, py), over cell `at` (none: off the board), with
    // tiles `tile` pixels wide. Ends the press.
    Release OnRelease(int px, int py, std::optional<render::Cell> at, int tile);

private:
    struct Drag {
        render::Cell cell;  // the pressed cell
        int px = 0;         // where the press was
        int py = 0;
    };
    std::optional<render::Cell> m_cursor;
    std::optional<Drag> m_drag;
};
