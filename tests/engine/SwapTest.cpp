// Clicks on the board, the selection, swaps and the run test on a board copy.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "BoardText.h"
#include "engine/Puzzle.h"

using testing_board::BoardText;
using testing_board::Join;
using testing_board::SetBoard;

namespace {

// 7 x 7 without a run: kind (x + y) mod 7.
const std::vector<std::string> kDiagonal7 = {"abcdefg", "bcdefga", "cdefgab", "defgabc",
                                             "efgabcd", "fgabcde", "gabcdef"};

struct ClickCase {
    int tile;
    int px, py;
    int selX, selY;  // -1 when the click is outside the board
};

class ClickRectangle : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ClickRectangle, MapsPixelsToCellsOnlyInsideTheBoard) {
    const ClickCase& c = GetParam();
    CPuzzle p;
    SetBoard(p, kDiagonal7);
    p.m_nTileW = p.m_nTileH = static_cast<std::int16_t>(c.tile);
    p.ClickAt(c.px, c.py);
    EXPECT_EQ(p.m_nSelX, c.selX);
    EXPECT_EQ(p.m_nSelY, c.selY);
    EXPECT_EQ(BoardText(p), Join(kDiagonal7));
}

// Tile 40: the board covers x 80..359 and y 105..384. Tile 30: x 60..269, y 105..314.
const ClickCase kClickCases[] = {
    {40, 80, 105, 0, 0},
    {40, 359, 384, 6, 6},
    {40, 119, 144, 0, 0},
    {40, 120, 145, 1, 1},
    {40, 79, 200, -1, -1},
    {40, 60, 200, -1, -1},
    {40, 360, 200, -1, -1},
    {40, 200, 104, -1, -1},
    {40, 200, 90, -1, -1},
    {40, 200, 385, -1, -1},
    {40, 0, 0, -1, -1},
    {30, 60, 105, 0, 0},
    {30, 269, 314, 6, 6},
    {30, 270, 200, -1, -1},
    {30, 200, 315, -1, -1},
    {30, 59, 200, -1, -1},
    {40, INT_MIN, 200, -1, -1},
    {40, 200, INT_MAX, -1, -1},
    {40, INT_MAX, INT_MIN, -1, -1},
    {0, 80, 105, -1, -1},
    {-40, 0, 200, -1, -1},
};

INSTANTIATE_TEST_SUITE_P(Pixels, ClickRectangle, ::testing::ValuesIn(kClickCases));

int CellPx(int x) {
    return 80 + 40 * x + 20;
}
int CellPy(int y) {
    return 105 + 40 * y + 20;
}

TEST(Selection, ClickingTheSelectedCellTogglesIt) {
    CPuzzle p;
    SetBoard(p, kDiagonal7);
    p.ClickAt(CellPx(2), CellPy(3));
    EXPECT_EQ(p.m_nSelX, 2);
    EXPECT_EQ(p.m_nSelY, 3);
    p.ClickAt(CellPx(2), CellPy(3));
    EXPECT_EQ(p.m_nSelX, -1);
    EXPECT_EQ(p.m_nSelY, -1);
    p.ClickAt(CellPx(2), CellPy(3));
    EXPECT_EQ(p.m_nSelX, 2);
    EXPECT_EQ(p.m_nSelY, 3);
}

TEST(Selection, NonNeighbourKeepsTheFirstCellThenANeighbourTriesTheSwap) {
    CPuzzle p;
    SetBoard(p, kDiagonal7);
    p.m_grid[2][5] = p.m_grid[2][3];  // moving (2, 3) down gives the column (2, 4..6) a run
    p.m_grid[2][6] = p.m_grid[2][3];
    const std::string before = BoardText(p);
    p.ClickAt(CellPx(2), CellPy(3));
    p.ClickAt(CellPx(3), CellPy(4));  // diagonal
    p.ClickAt(CellPx(4), CellPy(3));  // two cells away
    EXPECT_EQ(p.m_nSelX, 2);
    EXPECT_EQ(p.m_nSelY, 3);
    EXPECT_EQ(BoardText(p), before);
    p.ClickAt(CellPx(2), CellPy(4));
    EXPECT_EQ(p.m_nSelX, -1);
    EXPECT_EQ(p.m_grid[2][4], p.m_grid[2][5]);
}

struct SwapCase {
    const char* name;
    std::vector<std::string> board;
    int selX, selY, x, y;
    bool made;
};

class SwapTable : public ::testing::TestWithParam<SwapCase> {};

TEST_P(SwapTable, MakesOnlySwapsThatMakeARun) {
    const SwapCase& c = GetParam();
    CPuzzle p;
    SetBoard(p, c.board);
    p.m_nSelX = static_cast<std::int16_t>(c.selX);
    p.m_nSelY = static_cast<std::int16_t>(c.selY);
    CPuzzle expected = p;
    if (c.made) {
        std::swap(expected.m_grid[c.x][c.y], expected.m_grid[c.selX][c.selY]);
    }
    p.TrySwap(c.x, c.y);
    EXPECT_EQ(BoardText(p), BoardText(expected));
    EXPECT_EQ(p.m_nSelX, c.made ? -1 : c.selX);
    EXPECT_EQ(p.m_nSelY, c.made ? -1 : c.selY);
    EXPECT_EQ(p.m_nScore, 0);  // a swap earns nothing by itself
}

const SwapCase kSwapCases[] = {
    {"RunForTheTileMovedIntoTheSecondCell", {"aaba"}, 3, 0, 2, 0, true},
    {"RunForTheTileMovedIntoTheFirstCell", {"aaba"}, 2, 0, 3, 0, true},
    {"RunsForBothTiles", {"aba", "bab"}, 1, 0, 1, 1, true},
    {"DownTheColumn", {"a", "b", "a", "a"}, 0, 1, 0, 0, true},
    {"MiddleOfARun", {"bab", "aba"}, 1, 1, 1, 0, true},
    {"NoRunRefused", {"abab"}, 0, 0, 1, 0, false},
    {"SameKindRefused", {"aab", "bcc"}, 0, 0, 1, 0, false},
    {"DiagonalRefused", {"ab", "ba"}, 0, 0, 1, 1, false},
    {"TwoAwayRefused", {"abaa"}, 0, 0, 2, 0, false},
    {"OffTheBoardRefused", {"aab"}, 2, 0, 3, 0, false},
    {"NegativeCellRefused", {"baa"}, 0, 0, -1, 0, false},
    {"HugeCellRefused", {"baa"}, 0, 0, INT_MAX, 0, false},
    {"MostNegativeCellRefused", {"baa"}, 0, 0, INT_MIN, INT_MIN, false},
    {"NoSelectionDoesNothing", {"aaba"}, -1, -1, 2, 0, false},
};

INSTANTIATE_TEST_SUITE_P(Boards, SwapTable, ::testing::ValuesIn(kSwapCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TrySwap, TwoEqualTilesOnASettledBoardAreRefused) {
    CPuzzle p;
    SetBoard(p, {"aabab", "babaa", "ababb"});
    for (int x = 0; x + 1 < p.m_nCols; ++x) {
        for (int y = 0; y < p.m_nRows; ++y) {
            if (p.m_grid[x][y] != p.m_grid[x + 1][y])
                continue;
            p.m_nSelX = static_cast<std::int16_t>(x);
            p.m_nSelY = static_cast<std::int16_t>(y);
            p.TrySwap(x + 1, y);
            EXPECT_EQ(p.m_nSelX, x);
            EXPECT_EQ(BoardText(p), "aabab/babaa/ababb");
        }
    }
}

struct NoRunCase {
    std::vector<std::string> board;
    int x, y;
    int expect;
};

class NoRunTable : public ::testing::TestWithParam<NoRunCase> {};

TEST_P(NoRunTable, FindsRunsThroughTheCellWithinTheBoardOnly) {
    const NoRunCase& c = GetParam();
    CPuzzle p;
    SetBoard(p, c.board);
    CPuzzle::Grid copy;
    for (int x = 0; x < CPuzzle::kMaxCells; ++x) {
        for (int y = 0; y < CPuzzle::kMaxCells; ++y) {
            // Outside the board every cell holds kind 0, which must never count.
            const bool inside = x < p.m_nCols && y < p.m_nRows;
            copy[x][y] = inside ? p.m_grid[x][y] : 0;
        }
    }
    EXPECT_EQ(p.NoRunAt(c.x, c.y, copy), c.expect);
}

const NoRunCase kNoRunCases[] = {
    {{"aaa"}, 0, 0, 0},         {{"aaa"}, 1, 0, 0},
    {{"aaa"}, 2, 0, 0},         {{"a", "a", "a"}, 0, 0, 0},
    {{"a", "a", "a"}, 0, 1, 0}, {{"a", "a", "a"}, 0, 2, 0},
    {{"aab"}, 0, 0, 1},         {{"aba"}, 1, 0, 1},
    {{"baa"}, 2, 0, 1},         {{"b", "a", "a"}, 0, 2, 1},
    {{"aaa"}, 3, 0, 1},         {{"aaa"}, -1, 0, 1},
    {{"aaa"}, 0, 1, 1},         {{"aaa"}, INT_MAX, INT_MAX, 1},
    {{"aaa"}, INT_MIN, 0, 1},
};

INSTANTIATE_TEST_SUITE_P(Cells, NoRunTable, ::testing::ValuesIn(kNoRunCases));

}  // namespace
