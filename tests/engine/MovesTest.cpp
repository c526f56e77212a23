// The move search: findings, the hint list and its limit, IsHinted.
#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

#include "engine/Puzzle.h"
#include "tests/support/BoardText.h"

using test_support::MakeBoard;

namespace {

using Cell = std::pair<int, int>;

std::vector<Cell> HintList(const CMoves& moves) {
    std::vector<Cell> cells;
    for (int i = 0; i < moves.listed; ++i)
        cells.emplace_back(moves.hints[i].x, moves.hints[i].y);
    return cells;
}

struct MovesCase {
    const char* name;
    std::vector<std::string> board;
    int count;
    std::vector<Cell> hints;  // in the order found
};

class CountMovesTable : public ::testing::TestWithParam<MovesCase> {};

TEST_P(CountMovesTable, CountsFindingsAndListsTheTilesToMove) {
    const MovesCase& c = GetParam();
    const CPuzzle p = MakeBoard(c.board);
    const CMoves moves = p.FindMoves();
    EXPECT_EQ(p.CountMoves(), c.count);
    EXPECT_EQ(moves.count, c.count);
    EXPECT_EQ(HintList(moves), c.hints);
    // IsHinted answers exactly for the listed cells.
    for (int x = -1; x <= CPuzzle::kMaxCells; ++x) {
        for (int y = -1; y <= CPuzzle::kMaxCells; ++y) {
            bool listed = false;
            for (const Cell& h : c.hints)
                listed = listed || (h == Cell{x, y});
            EXPECT_EQ(moves.IsHinted(x, y), listed) << x << "," << y;
        }
    }
}

const MovesCase kMovesCases[] = {
    // a b a in a row with another a just above the b: one finding, by the gap search.
    {"GapAcrossWithTileAbove", {"CAD", "ABA", "DCE"}, 1, {{1, 0}}},
    {"GapDownWithTileBeside", {"CAD", "ABC", "DAE"}, 1, {{0, 1}}},
    // The pair at the left edge can only be completed on its right; the gapped column pair
    // (2, 0), (2, 2) adds the tile left of its gap.
    {"PairAtLeftEdge", {"BCAB", "AACD", "DBAC"}, 3, {{2, 0}, {2, 2}, {1, 1}}},
    // The pair at the right edge can only be completed on its left; the two tiles that can do
    // it form a gapped column pair, whose search adds the pair's own left tile.
    {"PairAtRightEdge", {"BACD", "DCAA", "CADB"}, 3, {{1, 0}, {1, 2}, {2, 1}}},
    {"PairAtTopEdge", {"AB", "AC", "BA", "CD"}, 1, {{1, 2}}},
    {"PairInLineWithATileBeyondItsEnd", {"AACAB"}, 1, {{3, 0}}},
    // (3, 2) can move into (2, 2), the open end of a pair along x and of a pair along y: it
    // is found once for each and listed twice.
    {"TileCompletingTwoPairs",
     {"BCAD", "CDAB", "AABA", "DBCD"},
     5,
     {{2, 1}, {3, 2}, {2, 1}, {1, 2}, {3, 2}}},
    {"NoEqualTilesNear", {"ABCD", "BCDA", "CDAB", "DABC"}, 0, {}},
};

INSTANTIATE_TEST_SUITE_P(Boards, CountMovesTable, ::testing::ValuesIn(kMovesCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CountMoves, EmptyCellsCompareEqualLikeAnyValue) {
    const CMoves moves = MakeBoard({"...", "...", "..."}).FindMoves();
    EXPECT_EQ(moves.count, 24);
    EXPECT_EQ(moves.listed, 24);
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y)
            EXPECT_TRUE(moves.IsHinted(x, y)) << x << "," << y;
    }
}

TEST(CountMoves, CellsOutsideTheBoardDoNotMatter) {
    const CPuzzle a = MakeBoard({"BCAB", "AACD", "DBAC"});
    CPuzzle::State s = a.GetState();
    for (int x = 0; x < CPuzzle::kMaxCells; ++x) {
        for (int y = 0; y < CPuzzle::kMaxCells; ++y) {
            if (x >= a.Cols() || y >= a.Rows())
                s.grid[x][y] = 0;  // kind A all around
        }
    }
    CPuzzle b;
    b.SetState(s);
    EXPECT_EQ(a.CountMoves(), b.CountMoves());
    EXPECT_EQ(HintList(a.FindMoves()), HintList(b.FindMoves()));
}

TEST(CountMoves, FindingsBeyondTheListAreCountedButNotWritten) {
    // All 225 cells empty: many findings.
    const CPuzzle p =
        MakeBoard(test_support::Rows(CPuzzle::kMaxCells, std::string(CPuzzle::kMaxCells, '.')));
    const CMoves moves = p.FindMoves();
    EXPECT_GT(moves.count, CPuzzle::kMaxHints);
    EXPECT_EQ(p.CountMoves(), moves.count);
    EXPECT_EQ(moves.listed, CPuzzle::kMaxHints);
}

// Boards too small for a run: every pair lies at an edge, and the searches never look past the
// board's edges, even where the cells beyond hold the pair's kind.
TEST(CountMoves, SearchesNeverLookPastTheEdges) {
    const test_support::Rows boards[] = {{}, {"A"}, {"AA"}, {"A", "A"}, {"AA", "AA"}};
    for (const test_support::Rows& rows : boards) {
        CPuzzle::State s = test_support::StateFromText(rows);
        for (auto& column : s.grid)
            column.fill(0);  // kind A everywhere, on the board and around it
        CPuzzle p;
        p.SetState(s);
        const CMoves moves = p.FindMoves();
        EXPECT_EQ(moves.count, 0) << test_support::Join(rows);
        EXPECT_EQ(moves.listed, 0);
        EXPECT_FALSE(moves.IsHinted(0, 0));
        EXPECT_FALSE(moves.IsHinted(INT_MIN, INT_MAX));
    }
}

// On real boards, held against an independent search: the count is zero exactly when no
// move exists, every distinct move is found at least once, and each listed tile really has
// a neighbour to swap with that makes a run.
TEST(CountMoves, AgreesWithEveryPossibleSwapOnNewBoards) {
    CPuzzle p;
    for (int second = 0; second < 60; ++second) {
        const int edge = 7 + second % 6;
        p.NewBoard(static_cast<short>(edge), static_cast<short>(edge),
                   engine::kDifficulties[static_cast<std::size_t>(second % 3)], 0, second % 10,
                   static_cast<unsigned>(second));
        // Make the board poorer in moves by overwriting a few cells, so both outcomes occur.
        for (int i = 0; i < second % 4; ++i)
            test_support::SetCell(p, (i * 5 + second) % edge, (i * 3) % edge, i % 3);
        if (test_support::HasRun(p))
            continue;
        const CMoves moves = p.FindMoves();
        const int count = moves.count;
        const int distinct = test_support::DistinctMoves(p);
        EXPECT_EQ(count == 0, distinct == 0) << "second " << second;
        EXPECT_GE(count, distinct);
        EXPECT_EQ(moves.listed, std::min(count, static_cast<int>(CPuzzle::kMaxHints)));
        for (const Cell& h : HintList(moves)) {
            bool movable = false;
            const int step[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (const auto& s : step) {
                const int nx = h.first + s[0];
                const int ny = h.second + s[1];
                if (nx < 0 || ny < 0 || nx >= edge || ny >= edge)
                    continue;
                movable = movable || test_support::SwapMakesRun(p, h.first, h.second, nx, ny);
            }
            EXPECT_TRUE(movable) << "hint " << h.first << "," << h.second;
        }
    }
}

}  // namespace
