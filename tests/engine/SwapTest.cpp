// Clicks on cells of the board, the selection, swaps and the run test on a board copy.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/Puzzle.h"
#include "tests/support/BoardText.h"

using test_support::BoardText;
using test_support::MakeBoard;

namespace {

// 7 x 7 without a run: kind (x + y) mod 7.
const std::vector<std::string> kDiagonal7 = {"ABCDEFG", "BCDEFGA", "CDEFGAB", "DEFGABC",
                                             "EFGABCD", "FGABCDE", "GABCDEF"};

TEST(Selection, ClickingTheSelectedCellTogglesIt) {
    CPuzzle p = MakeBoard(kDiagonal7);
    p.ClickAt(2, 3);
    EXPECT_EQ(p.SelX(), 2);
    EXPECT_EQ(p.SelY(), 3);
    p.ClickAt(2, 3);
    EXPECT_EQ(p.SelX(), -1);
    EXPECT_EQ(p.SelY(), -1);
    EXPECT_FALSE(p.HasSelection());
    p.ClickAt(2, 3);
    EXPECT_EQ(p.SelX(), 2);
    EXPECT_EQ(p.SelY(), 3);
}

// A click on a cell off the board neither selects nor drops a selection.
TEST(Selection, ClicksOffTheBoardDoNothing) {
    const int cells[][2] = {{-1, 0}, {0, -1}, {7, 3},       {3, 7},       {7, 7},
                            {14, 0}, {15, 0}, {INT_MIN, 0}, {0, INT_MAX}, {INT_MAX, INT_MIN}};
    for (const auto& at : cells) {
        CPuzzle p = MakeBoard(kDiagonal7);
        p.ClickAt(at[0], at[1]);
        EXPECT_FALSE(p.HasSelection()) << at[0] << "," << at[1];
        p.ClickAt(2, 3);
        p.ClickAt(at[0], at[1]);
        EXPECT_EQ(p.SelX(), 2) << at[0] << "," << at[1];
        EXPECT_EQ(p.SelY(), 3);
        EXPECT_EQ(BoardText(p), test_support::Join(kDiagonal7));
    }
}

// Select puts the selection on any cell of the board, whatever was selected before, and
// Deselect drops it; neither ever swaps.
TEST(Selection, SelectAndDeselectNeverSwap) {
    CPuzzle p = MakeBoard(kDiagonal7);
    test_support::SetCell(p, 2, 5, p.Cell(2, 3));  // (2, 3) moved down would make a run
    test_support::SetCell(p, 2, 6, p.Cell(2, 3));
    const std::string before = BoardText(p);
    p.Select(2, 3);
    p.Select(2, 4);
    EXPECT_EQ(p.SelX(), 2);
    EXPECT_EQ(p.SelY(), 4);
    p.Select(7, 4);  // off the board: nothing changes
    p.Select(-1, -1);
    EXPECT_EQ(p.SelX(), 2);
    EXPECT_EQ(p.SelY(), 4);
    p.Deselect();
    EXPECT_FALSE(p.HasSelection());
    EXPECT_EQ(BoardText(p), before);
}

TEST(Selection, NonNeighbourKeepsTheFirstCellThenANeighbourTriesTheSwap) {
    CPuzzle p = MakeBoard(kDiagonal7);
    // Moving (2, 3) down gives the column (2, 4..6) a run.
    test_support::SetCell(p, 2, 5, p.Cell(2, 3));
    test_support::SetCell(p, 2, 6, p.Cell(2, 3));
    const std::string before = BoardText(p);
    p.ClickAt(2, 3);
    p.ClickAt(3, 4);  // diagonal
    p.ClickAt(4, 3);  // two cells away
    EXPECT_EQ(p.SelX(), 2);
    EXPECT_EQ(p.SelY(), 3);
    EXPECT_EQ(BoardText(p), before);
    p.ClickAt(2, 4);
    EXPECT_EQ(p.SelX(), -1);
    EXPECT_EQ(p.Cell(2, 4), p.Cell(2, 5));
}

struct SwapCase {
    const char* name;
    std::vector<std::string> board;
    int selX, selY, x, y;
    bool made;
    std::vector<std::string> after;  // the board after a swap that is made
};

class SwapTable : public ::testing::TestWithParam<SwapCase> {};

TEST_P(SwapTable, MakesOnlySwapsThatMakeARun) {
    const SwapCase& c = GetParam();
    CPuzzle p = MakeBoard(c.board, {.selX = c.selX, .selY = c.selY});
    p.TrySwap(c.x, c.y);
    EXPECT_EQ(BoardText(p), c.made ? test_support::Join(c.after) : test_support::Join(c.board));
    EXPECT_EQ(p.SelX(), c.made ? -1 : c.selX);
    EXPECT_EQ(p.SelY(), c.made ? -1 : c.selY);
    EXPECT_EQ(p.Score(), 0);  // a swap earns nothing by itself
}

const SwapCase kSwapCases[] = {
    {"RunForTheTileMovedIntoTheSecondCell", {"AABA"}, 3, 0, 2, 0, true, {"AAAB"}},
    {"RunForTheTileMovedIntoTheFirstCell", {"AABA"}, 2, 0, 3, 0, true, {"AAAB"}},
    {"RunsForBothTiles", {"ABA", "BAB"}, 1, 0, 1, 1, true, {"AAA", "BBB"}},
    {"DownTheColumn", {"A", "B", "A", "A"}, 0, 1, 0, 0, true, {"B", "A", "A", "A"}},
    {"MiddleOfARun", {"BAB", "ABA"}, 1, 1, 1, 0, true, {"BBB", "AAA"}},
    {"NoRunRefused", {"ABAB"}, 0, 0, 1, 0, false, {}},
    {"SameKindRefused", {"AAB", "BCC"}, 0, 0, 1, 0, false, {}},
    {"DiagonalRefused", {"AB", "BA"}, 0, 0, 1, 1, false, {}},
    {"TwoAwayRefused", {"ABAA"}, 0, 0, 2, 0, false, {}},
    {"OffTheBoardRefused", {"AAB"}, 2, 0, 3, 0, false, {}},
    {"NegativeCellRefused", {"BAA"}, 0, 0, -1, 0, false, {}},
    {"HugeCellRefused", {"BAA"}, 0, 0, INT_MAX, 0, false, {}},
    {"MostNegativeCellRefused", {"BAA"}, 0, 0, INT_MIN, INT_MIN, false, {}},
    {"NoSelectionDoesNothing", {"AABA"}, -1, -1, 2, 0, false, {}},
};

INSTANTIATE_TEST_SUITE_P(Boards, SwapTable, ::testing::ValuesIn(kSwapCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TrySwap, TwoEqualTilesOnASettledBoardAreRefused) {
    CPuzzle p = MakeBoard({"AABAB", "BABAA", "ABABB"});
    for (int x = 0; x + 1 < p.Cols(); ++x) {
        for (int y = 0; y < p.Rows(); ++y) {
            if (p.Cell(x, y) != p.Cell(x + 1, y))
                continue;
            p.Select(x, y);
            p.TrySwap(x + 1, y);
            EXPECT_EQ(p.SelX(), x);
            EXPECT_EQ(BoardText(p), "AABAB/BABAA/ABABB");
        }
    }
}

// A swap is made when a run passes through either of its cells, wherever in the run the cell
// lies, and only within the board: here every stored cell beyond the board's edges holds A,
// which must never complete a run.
struct EdgeSwapCase {
    const char* name;
    std::vector<std::string> board;
    int selX, selY, x, y;
    bool made;
};

class EdgeSwapTable : public ::testing::TestWithParam<EdgeSwapCase> {};

TEST_P(EdgeSwapTable, RunsCountOnTheBoardOnly) {
    const EdgeSwapCase& c = GetParam();
    CPuzzle::State s = test_support::StateFromText(c.board, {.selX = c.selX, .selY = c.selY});
    for (int x = 0; x < CPuzzle::kMaxCells; ++x)
        for (int y = 0; y < CPuzzle::kMaxCells; ++y)
            if (x >= s.cols || y >= s.rows)
                s.grid[x][y] = 0;
    CPuzzle p;
    p.SetState(s);
    p.TrySwap(c.x, c.y);
    EXPECT_EQ(!p.HasSelection(), c.made);
}

const EdgeSwapCase kEdgeSwapCases[] = {
    {"RowRunStartsAtTheCell", {"BAA", "ACC"}, 0, 0, 0, 1, true},
    {"RowRunHasTheCellInItsMiddle", {"ABA", "CAC"}, 1, 0, 1, 1, true},
    {"RowRunEndsAtTheCell", {"AAB", "CCA"}, 2, 0, 2, 1, true},
    {"ColumnRunStartsAtTheCell", {"BA", "AC", "AC"}, 0, 0, 1, 0, true},
    {"ColumnRunHasTheCellInItsMiddle", {"AC", "BA", "AC"}, 0, 1, 1, 1, true},
    {"ColumnRunEndsAtTheCell", {"AC", "AC", "BA"}, 0, 2, 1, 2, true},
    {"PairAtTheRightEdgeRefused", {"AB", "BA"}, 1, 0, 1, 1, false},
    {"PairAtTheBottomEdgeRefused", {"AB", "BA"}, 0, 1, 1, 1, false},
};

INSTANTIATE_TEST_SUITE_P(Cells, EdgeSwapTable, ::testing::ValuesIn(kEdgeSwapCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
