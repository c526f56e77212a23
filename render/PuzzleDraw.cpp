// The board's drawing: status display, side panels, cells, the selected cell and the blinking
// hint frames. Everything is drawn straight onto the view's surface from the bitmaps.
#include "render/PuzzleDraw.h"

#include <algorithm>

#include "platform/Bitmaps.h"
#include "platform/Surface.h"
#include "render/Layout.h"
#include "res/ResourceTable.h"

namespace render {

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

void PuzzleDraw::Draw() {
    const int T = m_tile;
    const int W = m_board.Cols();
    const int H = std::clamp<int>(m_board.Rows(), 0, CPuzzle::kMaxCells);
    const int boardWidth = BoardWidth(W, T);

    DrawBand();

    int score[kScoreDigits];
    ToDigits(m_board.Score(), score, kScoreDigits);
    DrawDigits(score, kScoreDigits, kScoreLeft, kStatusTop);

    // The moves of the board drawn: their count, and the hint frames drawn below.
    const CMoves found = m_board.FindMoves();
    int moves[kMovesDigits];
    ToDigits(found.count, moves, kMovesDigits);
    DrawDigits(moves, kMovesDigits, MovesLeft(boardWidth), kStatusTop);

    m_dc.copy(platform::Bitmaps::Get(res::kLabelScores), 0, 0, res::kLabelWidth, res::kLabelHeight,
              kScoresLabelLeft, kStatusTop);
    m_dc.copy(platform::Bitmaps::Get(res::kLabelPairs), 0, 0, res::kLabelWidth, res::kLabelHeight,
              MovesLabelLeft(boardWidth), kStatusTop);

    DrawLevel();
    DrawSidePanels();
    DrawProgressBar();

    const platform::Bitmap& strip = platform::Bitmaps::Get(res::TilesetStrip(m_board.Tileset()));
    const int cols = std::clamp<int>(W, 0, CPuzzle::kMaxCells);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < cols; ++x) {
            const auto cx = static_cast<short>(x);
            const auto cy = static_cast<short>(y);
            if (x == m_board.SelX() && y == m_board.SelY())
                DrawSelectedCell(cx, cy, strip, found);
            else
                DrawCell(cx, cy, strip, found);
        }
    }
}

void PuzzleDraw::DrawCell(short x, short y, const platform::Bitmap& strip, const CMoves& moves) {
    const int k = m_board.Cell(x, y);
    // An empty cell is not painted: it keeps whatever was drawn there before.
    if (k < 0 || k >= CPuzzle::kMaxKinds)
        return;
    const int T = m_tile;
    m_dc.stretch(strip, res::kTilePicture * k, 0, res::kTilePicture, res::kTilePicture,
                 CellLeft(x, T), CellTop(y, T), T, T);
    if (moves.IsHinted(x, y) == 1)
        DrawHintFrame(x, y);
}

void PuzzleDraw::DrawSelectedCell(short x, short y, const platform::Bitmap& strip,
                                  const CMoves& moves) {
    const int k = m_board.Cell(x, y);
    if (k < 0 || k >= CPuzzle::kMaxKinds)
        return;
    const int T = m_tile;
    // Two thirds of the cell, offset by a sixth; the ring around it keeps what was there.
    const int inset = SelectedInset(T);
    const int side = SelectedSide(T);
    m_dc.stretch(strip, res::kTilePicture * k, 0, res::kTilePicture, res::kTilePicture,
                 CellLeft(x, T) + inset, CellTop(y, T) + inset, side, side);
    if (moves.IsHinted(x, y) == 1)
        DrawHintFrame(x, y);
}

void PuzzleDraw::DrawHintFrame(short x, short y) {
    if (m_board.HideHints() == 1)
        return;
    const int T = m_tile;
    const int left = CellLeft(x, T);
    const int top = CellTop(y, T);
    // Top and bottom bands over the full width of the cell; left and right bands over the rows
    // 1 .. T - 2, so where they cross the top and bottom bands (the corners' inner two rows) the
    // pixels are inverted twice and keep their colour: the frame shows a gap next to each corner.
    m_dc.invert(left, top, T, kHintFrame);
    m_dc.invert(left, top + T - kHintFrame, T, kHintFrame);
    m_dc.invert(left, top + 1, kHintFrame, T - 2);
    m_dc.invert(left + T - kHintFrame, top + 1, kHintFrame, T - 2);
}

void PuzzleDraw::ToggleHintFrames() {
    const int cols = std::clamp<int>(m_board.Cols(), 0, CPuzzle::kMaxCells);
    const int rows = std::clamp<int>(m_board.Rows(), 0, CPuzzle::kMaxCells);
    const CMoves moves = m_board.FindMoves();
    for (int x = 0; x < cols; ++x)
        for (int y = 0; y < rows; ++y)
            if (moves.IsHinted(x, y) == 1)
                DrawHintFrame(static_cast<short>(x), static_cast<short>(y));
}

void PuzzleDraw::DrawSidePanels() {
    const int T = m_tile;
    const int boardH = m_board.Rows() * T;
    const int panelW = kPanelTiles * T;
    const platform::Bitmap& left = platform::Bitmaps::Get(res::kPanelLeft);
    m_dc.stretch(left, 0, 0, left.width(), left.height(), 0, kBoardTop, panelW, boardH);
    const platform::Bitmap& right = platform::Bitmaps::Get(res::kPanelRight);
    m_dc.stretch(right, 0, 0, right.width(), right.height(), RightPanelLeft(m_board.Cols(), T),
                 kBoardTop, panelW, boardH);
}

void PuzzleDraw::DrawBand() {
    // Only the rows 75 .. 104 of the band picture, stretched to 35 rows: the last five reach
    // under the board's top row.
    m_dc.stretch(platform::Bitmaps::Get(res::kStatusBand), 0, res::kBandShownTop, res::kBandWidth,
                 kBandSourceRows, 0, kBandTop, res::kBandWidth, kBandRows);
}

void PuzzleDraw::DrawDigits(const int* digits, int count, int x, int y) {
    const platform::Bitmap& strip = platform::Bitmaps::Get(res::kDigits);
    for (int i = 0; i < count; ++i) {
        const int d = digits[i];
        if (d < 0 || d > 9)
            continue;  // the strip has pictures for 0 .. 9 only
        m_dc.copy(strip, res::kDigitSize * d, 0, res::kDigitSize, res::kDigitSize,
                  x + res::kDigitSize * i, y);
    }
}

void PuzzleDraw::DrawLevel() {
    if (!m_board.IsTournament())
        return;
    const int X = LevelLabelLeft(BoardWidth(m_board.Cols(), m_tile));
    m_dc.copy(platform::Bitmaps::Get(res::kLabelLevel), 0, 0, res::kLabelWidth, res::kLabelHeight,
              X, kStatusTop);
    // Two digits: from level 100 on, the last two.
    int level[kLevelDigits];
    ToDigits(m_board.Level(), level, kLevelDigits);
    DrawDigits(level, kLevelDigits, X + res::kLabelWidth, kStatusTop);
}

void PuzzleDraw::DrawProgressBar() {
    if (!m_board.IsTournament())
        return;
    const int T = m_tile;
    const int X = ProgressBarLeft(m_board.Cols(), T);
    const int B = m_board.Rows() * T;
    const platform::Bitmap& empty = platform::Bitmaps::Get(res::kBarEmpty);
    m_dc.stretch(empty, 0, 0, res::kBarWidth, res::kBarHeight, X, kBoardTop, res::kBarWidth, B);

    // The share of the level's target reached so far; a full bar once it is passed (or when
    // there is no sensible target).
    double r = 1.0;
    if (m_board.LevelTarget() > 0 && m_board.LevelTarget() >= m_board.Progress())
        r = 1.0 - (static_cast<double>(m_board.LevelTarget()) - m_board.Progress()) /
                      m_board.LevelTarget();
    const int F = std::max(0, static_cast<int>(B * r));
    if (F == 0)
        return;
    const platform::Bitmap& full = platform::Bitmaps::Get(res::kBarFull);
    m_dc.stretch(full, 0, 0, res::kBarWidth, res::kBarHeight, X, kBoardTop + B - F, res::kBarWidth,
                 F);
}

}  // namespace render
