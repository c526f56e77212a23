// The board's drawing: the status display, the side panels, the cells, the selected cell and the
// blinking hint frames, drawn straight onto the view's surface from the bitmaps. It reads the
// board only; the tile size (30 or 40) is the view's layout, given with each drawing.
#pragma once

#include "engine/Puzzle.h"

namespace platform {
class Surface;
class Bitmap;
}  // namespace platform

namespace render {

class PuzzleDraw {
public:
    PuzzleDraw(const CPuzzle& board, int tile, platform::Surface& dc)
        : m_board(board), m_tile(tile), m_dc(dc) {}

    // Everything: the band, the score and the moves left, the level and the progress bar of a
    // tournament, the side panels, the cells and the hint frames of the board's moves.
    void Draw();
    void DrawCell(short x, short y, const platform::Bitmap& strip, const CMoves& moves);
    void DrawSelectedCell(short x, short y, const platform::Bitmap& strip, const CMoves& moves);
    void DrawHintFrame(short x, short y);
    // Inverts every hint frame of the board's moves: called twice, the frames blink.
    void ToggleHintFrames();
    void DrawSidePanels();
    void DrawBand();
    void DrawDigits(const int* digits, int count, int x, int y);
    void DrawLevel();
    void DrawProgressBar();

private:
    const CPuzzle& m_board;
    int m_tile;
    platform::Surface& m_dc;
};

}  // namespace render
