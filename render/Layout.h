// Where everything stands in the game view, in logical pixels of the view's client area (origin
// at its top left corner). T is the tile size (30 or 40), W and H the board's columns and rows.
//
//   rows 0 .. 104      the top area, filled with kTopFill; the toolbar at rows 10 .. 73
//   rows 75 .. 109     the status band, labels and digits at rows 77 .. 96
//   rows 105 ..        the side panels (2T wide each) and the board between them, H T high
//   10 rows            nothing, under the board
#pragma once

#include <cstdint>
#include <optional>

#include "res/ResourceTable.h"

namespace render {

// ---- the board and the window around it -------------------------------------------------------

inline constexpr int kBoardTop = 105;                // y of the board's top row
inline constexpr int kTopArea = kBoardTop;           // rows above the board: the top fill
inline constexpr std::uint32_t kTopFill = 0x90C4F4;  // RGB(144, 196, 244), behind the toolbar
inline constexpr int kPanelTiles = 2;                // each side panel is two tiles wide
inline constexpr int kRowsBelowBoard = 10;           // empty rows under the board in the window
// The view sits in a 2-pixel sunken edge: its client area is this much narrower and lower than
// the main window's.
inline constexpr int kViewInset = 4;

// Width of the board with both side panels: (W + 4) T.
constexpr int BoardWidth(int cols, int tile) {
    return (cols + 2 * kPanelTiles) * tile;
}
// Top left corner of cell (x, y).
constexpr int CellLeft(int x, int tile) {
    return (kPanelTiles + x) * tile;
}
constexpr int CellTop(int y, int tile) {
    return kBoardTop + y * tile;
}
// A board cell, x across and y down.
struct Cell {
    int x = 0;
    int y = 0;
    bool operator==(const Cell&) const = default;
};

// The cell under view pixel (px, py) of a board of cols x rows cells at tile size `tile`; none
// when the pixel is off the board (or the tile size is not positive). The one place where a
// pixel becomes a cell: clicks, drags and the keyboard all reach the board as cells.
constexpr std::optional<Cell> CellAtPixel(int px, int py, int cols, int rows, int tile) {
    if (tile <= 0)
        return std::nullopt;
    const long long dx = static_cast<long long>(px) - CellLeft(0, tile);
    const long long dy = static_cast<long long>(py) - CellTop(0, tile);
    if (dx < 0 || dy < 0)
        return std::nullopt;
    const long long x = dx / tile;
    const long long y = dy / tile;
    if (x >= cols || y >= rows)
        return std::nullopt;
    return Cell{static_cast<int>(x), static_cast<int>(y)};
}

// Left edge of the right side panel: (W + 2) T.
constexpr int RightPanelLeft(int cols, int tile) {
    return CellLeft(cols, tile);
}
// The main window's client area for a board: (W + 4) T wide and H T + 115 high.
constexpr int WindowClientWidth(int cols, int tile) {
    return BoardWidth(cols, tile);
}
constexpr int WindowClientHeight(int rows, int tile) {
    return kBoardTop + rows * tile + kRowsBelowBoard;
}

// The selected cell's picture: two thirds of the cell, a sixth in from its top left corner.
constexpr int SelectedInset(int tile) {
    return tile / 6;
}
constexpr int SelectedSide(int tile) {
    return 2 * (tile / 3);
}

inline constexpr int kHintFrame = 3;  // thickness of a hint frame's bands

// ---- the status display -----------------------------------------------------------------------

inline constexpr int kBandTop = res::kBandShownTop;  // the band's shown rows land where they are
inline constexpr int kBandSourceRows = res::kBandHeight - res::kBandShownTop;  // 30 rows ...
inline constexpr int kBandRows = kBoardTop + 5 - kBandTop;  // ... stretched to 35: to row 109
inline constexpr int kStatusTop = 77;                       // top of the labels and digits
inline constexpr int kScoresLabelLeft = 3;
inline constexpr int kScoreLeft = kScoresLabelLeft + res::kLabelWidth;  // 73
inline constexpr int kScoreDigits = 6;
inline constexpr int kMovesDigits = 3;
inline constexpr int kLevelDigits = 2;

// The possible moves, right-aligned on the board's width, their label before them.
constexpr int MovesLeft(int boardWidth) {
    return boardWidth - 70;
}
constexpr int MovesLabelLeft(int boardWidth) {
    return MovesLeft(boardWidth) - res::kLabelWidth;
}
// The level label a little left of the board's middle, its two digits right after it.
constexpr int LevelLabelLeft(int boardWidth) {
    return boardWidth / 2 - 25;
}
// The progress bar, roughly centred in the right side panel, over the board's height.
constexpr int ProgressBarLeft(int cols, int tile) {
    return RightPanelLeft(cols, tile) + (kPanelTiles * tile - res::kBarWidth) / 2;
}

// ---- the toolbar ------------------------------------------------------------------------------

inline constexpr int kToolbarButtons = 5;
inline constexpr int kButtonSize = res::kFaceSize;  // faces are square
inline constexpr int kButtonPitch = 70;             // face plus a 6-pixel gap
inline constexpr int kToolbarTop = 10;              // top row of every face
inline constexpr int kToolbarWidth = (kToolbarButtons - 1) * kButtonPitch + kButtonSize;  // 344
// The hover zones are laid out as if the row were 350 pixels wide, so they sit 3 pixels left of
// the faces; a zone's rows lie strictly between these two.
inline constexpr int kHoverWidth = kToolbarWidth + 6;
inline constexpr int kHoverTop = kToolbarTop;
inline constexpr int kHoverBottom = 75;

}  // namespace render
