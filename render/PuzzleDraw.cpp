// The board's drawing: status display, side panels, cells, the selected cell and the blinking
// hint frames. Everything is drawn straight onto the view's surface from the bitmaps; nothing
// here changes the board except the move count that Draw takes (which rebuilds the hint list).
#include <algorithm>

#include "engine/Puzzle.h"
#include "platform/Bitmaps.h"
#include "platform/Surface.h"
#include "render/Layout.h"
#include "res/ResourceTable.h"

using namespace render;

namespace {

// The last `count` decimal digits of a value, most significant first, with leading zeros.
void ToDigits(long long value, int* digits, int count) {
    if (value < 0)
        value = -value;
    for (int i = count - 1; i >= 0; --i) {
        digits[i] = static_cast<int>(value % 10);
        value /= 10;
    }
}

}  // namespace

void CPuzzle::Draw(platform::Surface& dc) {
    const int T = m_nTileW;
    const int W = m_nCols;
    const int H = std::clamp<int>(m_nRows, 0, kMaxCells);
    const int boardWidth = BoardWidth(W, T);

    DrawBand(dc);

    int score[kScoreDigits];
    ToDigits(m_nScore, score, kScoreDigits);
    DrawDigits(score, kScoreDigits, kScoreLeft, kStatusTop, dc);

    // Counting the moves also rebuilds the hint list, so the frames drawn below belong to the
    // board being drawn.
    int moves[kMovesDigits];
    ToDigits(CountMoves(), moves, kMovesDigits);
    DrawDigits(moves, kMovesDigits, MovesLeft(boardWidth), kStatusTop, dc);

    dc.copy(platform::Bitmaps::Get(res::kLabelScores), 0, 0, res::kLabelWidth, res::kLabelHeight,
            kScoresLabelLeft, kStatusTop);
    dc.copy(platform::Bitmaps::Get(res::kLabelPairs), 0, 0, res::kLabelWidth, res::kLabelHeight,
            MovesLabelLeft(boardWidth), kStatusTop);

    DrawLevel(dc);
    DrawSidePanels(dc);
    DrawProgressBar(dc);

    const platform::Bitmap& strip = platform::Bitmaps::Get(m_nTilesetBitmap);
    const int cols = std::clamp<int>(W, 0, kMaxCells);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < cols; ++x) {
            const auto cx = static_cast<short>(x);
            const auto cy = static_cast<short>(y);
            if (x == m_nSelX && y == m_nSelY)
                DrawSelectedCell(cx, cy, dc, strip);
            else
                DrawCell(cx, cy, dc, strip);
        }
    }
}

void CPuzzle::DrawCell(short x, short y, platform::Surface& dc, const platform::Bitmap& strip) {
    const int k = m_grid[x][y];
    // An empty cell is not painted: it keeps whatever was drawn there before.
    if (k < 0 || k >= kMaxKinds)
        return;
    const int T = m_nTileW;
    dc.stretch(strip, res::kTilePicture * k, 0, res::kTilePicture, res::kTilePicture,
               CellLeft(x, T), CellTop(y, T), T, T);
    if (IsHinted(x, y) == 1)
        DrawHintFrame(x, y, dc);
}

void CPuzzle::DrawSelectedCell(short x, short y, platform::Surface& dc,
                               const platform::Bitmap& strip) {
    const int k = m_grid[x][y];
    if (k < 0 || k >= kMaxKinds)
        return;
    const int T = m_nTileW;
    // Two thirds of the cell, offset by a sixth; the ring around it keeps what was there.
    const int inset = SelectedInset(T);
    const int side = SelectedSide(T);
    dc.stretch(strip, res::kTilePicture * k, 0, res::kTilePicture, res::kTilePicture,
               CellLeft(x, T) + inset, CellTop(y, T) + inset, side, side);
    if (IsHinted(x, y) == 1)
        DrawHintFrame(x, y, dc);
}

void CPuzzle::DrawHintFrame(short x, short y, platform::Surface& dc) const {
    if (m_nHideHints == 1)
        return;
    const int T = m_nTileW;
    const int left = CellLeft(x, T);
    const int top = CellTop(y, T);
    // Top and bottom bands over the full width of the cell; left and right bands over the rows
    // 1 .. T - 2, so where they cross the top and bottom bands (the corners' inner two rows) the
    // pixels are inverted twice and keep their colour: the frame shows a gap next to each corner.
    dc.invert(left, top, T, kHintFrame);
    dc.invert(left, top + T - kHintFrame, T, kHintFrame);
    dc.invert(left, top + 1, kHintFrame, T - 2);
    dc.invert(left + T - kHintFrame, top + 1, kHintFrame, T - 2);
}

void CPuzzle::ToggleHintFrames(platform::Surface& dc) const {
    const int cols = std::clamp<int>(m_nCols, 0, kMaxCells);
    const int rows = std::clamp<int>(m_nRows, 0, kMaxCells);
    for (int x = 0; x < cols; ++x)
        for (int y = 0; y < rows; ++y)
            if (IsHinted(x, y) == 1)
                DrawHintFrame(static_cast<short>(x), static_cast<short>(y), dc);
}

void CPuzzle::DrawSidePanels(platform::Surface& dc) const {
    const int T = m_nTileW;
    const int boardH = m_nRows * T;
    const int panelW = kPanelTiles * T;
    const platform::Bitmap& left = platform::Bitmaps::Get(res::kPanelLeft);
    dc.stretch(left, 0, 0, left.width(), left.height(), 0, kBoardTop, panelW, boardH);
    const platform::Bitmap& right = platform::Bitmaps::Get(res::kPanelRight);
    dc.stretch(right, 0, 0, right.width(), right.height(), RightPanelLeft(m_nCols, T), kBoardTop,
               panelW, boardH);
}

void CPuzzle::DrawBand(platform::Surface& dc) const {
    // Only the rows 75 .. 104 of the band picture, stretched to 35 rows: the last five reach
    // under the board's top row.
    dc.stretch(platform::Bitmaps::Get(res::kStatusBand), 0, res::kBandShownTop, res::kBandWidth,
               kBandSourceRows, 0, kBandTop, res::kBandWidth, kBandRows);
}

void CPuzzle::DrawDigits(const int* digits, int count, int x, int y, platform::Surface& dc) const {
    const platform::Bitmap& strip = platform::Bitmaps::Get(res::kDigits);
    for (int i = 0; i < count; ++i) {
        const int d = digits[i];
        if (d < 0 || d > 9)
            continue;  // the strip has pictures for 0 .. 9 only
        dc.copy(strip, res::kDigitSize * d, 0, res::kDigitSize, res::kDigitSize,
                x + res::kDigitSize * i, y);
    }
}

void CPuzzle::DrawLevel(platform::Surface& dc) const {
    if (m_bTournament == 0)
        return;
    const int X = LevelLabelLeft(BoardWidth(m_nCols, m_nTileW));
    dc.copy(platform::Bitmaps::Get(res::kLabelLevel), 0, 0, res::kLabelWidth, res::kLabelHeight, X,
            kStatusTop);
    // Two digits: from level 100 on, the last two.
    int level[kLevelDigits];
    ToDigits(m_nLevel, level, kLevelDigits);
    DrawDigits(level, kLevelDigits, X + res::kLabelWidth, kStatusTop, dc);
}

void CPuzzle::DrawProgressBar(platform::Surface& dc) const {
    if (m_bTournament == 0)
        return;
    const int T = m_nTileW;
    const int X = ProgressBarLeft(m_nCols, T);
    const int B = m_nRows * T;
    const platform::Bitmap& empty = platform::Bitmaps::Get(res::kBarEmpty);
    dc.stretch(empty, 0, 0, res::kBarWidth, res::kBarHeight, X, kBoardTop, res::kBarWidth, B);

    // The share of the level's target reached so far; a full bar once it is passed (or when
    // there is no sensible target).
    double r = 1.0;
    if (m_nLevelTarget > 0 && m_nLevelTarget >= m_nProgress)
        r = 1.0 - (static_cast<double>(m_nLevelTarget) - m_nProgress) / m_nLevelTarget;
    const int F = std::max(0, static_cast<int>(B * r));
    if (F == 0)
        return;
    const platform::Bitmap& full = platform::Bitmaps::Get(res::kBarFull);
    dc.stretch(full, 0, 0, res::kBarWidth, res::kBarHeight, X, kBoardTop + B - F, res::kBarWidth,
               F);
}
