// The board's drawing: status display, side panels, cells, the selected cell and the blinking
// hint frames. Everything is drawn straight onto the view's surface from the bitmaps; nothing
// here changes the board except the move count that Draw takes (which rebuilds the hint list).
#include <algorithm>

#include "engine/Puzzle.h"
#include "platform/Bitmaps.h"
#include "platform/Surface.h"

namespace {

// Resource numbers of the pictures.
constexpr int kLabelScores = 160;
constexpr int kLabelPairs = 161;
constexpr int kDigits = 162;
constexpr int kPanelLeft = 168;
constexpr int kPanelRight = 169;
constexpr int kBand = 170;
constexpr int kLabelLevel = 171;
constexpr int kBarFull = 173;
constexpr int kBarEmpty = 175;

constexpr int kBoardTop = 105;  // y of the board's top row
constexpr int kStatusTop = 77;  // y of the labels and digits
constexpr int kStripTile = 40;  // size of one picture in a tileset strip
constexpr int kDigitW = 20;     // width (and height) of one digit picture
constexpr int kLabelW = 70;
constexpr int kLabelH = 20;
constexpr int kBarW = 25;
constexpr int kBarSourceH = 400;
constexpr int kFrame = 3;  // thickness of a hint frame

// The last `count` decimal digits of a value, most significant first, with leading zeros.
void ToDigits(long long value, int* digits, int count) {
    if (value < 0)
        value = -value;
    for (int i = count - 1; i >= 0; --i) {
        digits[i] = static_cast<int>(value % 10);
        value /= 10;
    }
}

void Invert(platform::Surface& dc, int x, int y) {
    dc.setPixel(x, y, dc.pixel(x, y) ^ 0xFFFFFFu);
}

}  // namespace

void CPuzzle::Draw(platform::Surface& dc) {
    const int T = m_nTileW;
    const int W = m_nCols;
    const int H = std::clamp<int>(m_nRows, 0, kMaxCells);
    const int boardWidth = (W + 4) * T;

    DrawBand(dc);

    int score[6];
    ToDigits(m_nScore, score, 6);
    DrawDigits(score, 6, 73, kStatusTop, dc);

    // Counting the moves also rebuilds the hint list, so the frames drawn below belong to the
    // board being drawn.
    int moves[3];
    ToDigits(CountMoves(), moves, 3);
    DrawDigits(moves, 3, boardWidth - 70, kStatusTop, dc);

    dc.copy(platform::Bitmaps::Get(kLabelScores), 0, 0, kLabelW, kLabelH, 3, kStatusTop);
    dc.copy(platform::Bitmaps::Get(kLabelPairs), 0, 0, kLabelW, kLabelH, boardWidth - 140,
            kStatusTop);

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
    dc.stretch(strip, kStripTile * k, 0, kStripTile, kStripTile, 2 * T + x * T, kBoardTop + y * T,
               T, T);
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
    const int inset = T / 6;
    const int side = 2 * (T / 3);
    dc.stretch(strip, kStripTile * k, 0, kStripTile, kStripTile, 2 * T + x * T + inset,
               kBoardTop + y * T + inset, side, side);
    if (IsHinted(x, y) == 1)
        DrawHintFrame(x, y, dc);
}

void CPuzzle::DrawHintFrame(short x, short y, platform::Surface& dc) const {
    if (m_nHideHints == 1)
        return;
    const int T = m_nTileW;
    const int left = (x + 2) * T;
    const int top = kBoardTop + y * T;
    // Top and bottom bands over the full width of the cell.
    for (int i = 0; i < T; ++i) {
        for (int r = 0; r < kFrame; ++r)
            Invert(dc, left + i, top + r);
        for (int r = 1; r <= kFrame; ++r)
            Invert(dc, left + i, top + T - r);
    }
    // Left and right bands over the rows 1 .. T - 2, so the corners are inverted twice except
    // for their outermost row: the frame shows a gap next to each corner.
    for (int j = 1; j <= T - 2; ++j) {
        for (int c = 0; c < kFrame; ++c)
            Invert(dc, left + c, top + j);
        for (int c = 1; c <= kFrame; ++c)
            Invert(dc, left + T - c, top + j);
    }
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
    const platform::Bitmap& left = platform::Bitmaps::Get(kPanelLeft);
    dc.stretch(left, 0, 0, left.width(), left.height(), 0, kBoardTop, 2 * T, boardH);
    const platform::Bitmap& right = platform::Bitmaps::Get(kPanelRight);
    dc.stretch(right, 0, 0, right.width(), right.height(), (m_nCols + 2) * T, kBoardTop, 2 * T,
               boardH);
}

void CPuzzle::DrawBand(platform::Surface& dc) const {
    // Only the rows 75 .. 104 of the band picture, stretched to 35 rows: the last five reach
    // under the board's top row.
    dc.stretch(platform::Bitmaps::Get(kBand), 0, 75, 560, 30, 0, 75, 560, 35);
}

void CPuzzle::DrawDigits(const int* digits, int count, int x, int y, platform::Surface& dc) const {
    const platform::Bitmap& strip = platform::Bitmaps::Get(kDigits);
    for (int i = 0; i < count; ++i) {
        const int d = digits[i];
        if (d < 0 || d > 9)
            continue;  // the strip has pictures for 0 .. 9 only
        dc.copy(strip, kDigitW * d, 0, kDigitW, kDigitW, x + kDigitW * i, y);
    }
}

void CPuzzle::DrawLevel(platform::Surface& dc) const {
    if (m_bTournament == 0)
        return;
    const int X = (m_nCols + 4) * m_nTileW / 2 - 25;
    dc.copy(platform::Bitmaps::Get(kLabelLevel), 0, 0, kLabelW, kLabelH, X, kStatusTop);
    // Two digits: from level 100 on, the last two.
    int level[2];
    ToDigits(m_nLevel, level, 2);
    DrawDigits(level, 2, X + kLabelW, kStatusTop, dc);
}

void CPuzzle::DrawProgressBar(platform::Surface& dc) const {
    if (m_bTournament == 0)
        return;
    const int T = m_nTileW;
    const int X = (m_nCols + 2) * T + (2 * T - kBarW) / 2;
    const int B = m_nRows * T;
    const platform::Bitmap& empty = platform::Bitmaps::Get(kBarEmpty);
    dc.stretch(empty, 0, 0, kBarW, kBarSourceH, X, kBoardTop, kBarW, B);

    // The share of the level's target reached so far; a full bar once it is passed (or when
    // there is no sensible target).
    double r = 1.0;
    if (m_nLevelTarget > 0 && m_nLevelTarget >= m_nProgress)
        r = 1.0 - (static_cast<double>(m_nLevelTarget) - m_nProgress) / m_nLevelTarget;
    const int F = std::max(0, static_cast<int>(B * r));
    if (F == 0)
        return;
    const platform::Bitmap& full = platform::Bitmaps::Get(kBarFull);
    dc.stretch(full, 0, 0, kBarW, kBarSourceH, X, kBoardTop + B - F, kBarW, F);
}
