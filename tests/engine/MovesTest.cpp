// The move search: findings, the hint list and its limit, IsHinted.
#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

#include "BoardText.h"
#include "FrozenClock.h"
#include "engine/Puzzle.h"

using testing_board::SetBoard;

namespace {

using Cell = std::pair<int, int>;

std::vector<Cell> HintList(const CPuzzle& p) {
    std::vector<Cell> cells;
    for (int i = 0; i < p.m_nHints; ++i)
        cells.emplace_back(p.m_hints[i].x, p.m_hints[i].y);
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
    CPuzzle p;
    SetBoard(p, c.board);
    EXPECT_EQ(p.CountMoves(), c.count);
    EXPECT_EQ(HintList(p), c.hints);
    // IsHinted answers exactly for the listed cells.
    for (int x = -1; x <= CPuzzle::kMaxCells; ++x) {
        for (int y = -1; y <= CPuzzle::kMaxCells; ++y) {
            bool listed = false;
            for (const Cell& h : c.hints)
                listed = listed || (h == Cell{x, y});
            EXPECT_EQ(p.IsHinted(x, y), listed ? 1 : 0) << x << "," << y;
        }
    }
}

const MovesCase kMovesCases[] = {
    // a b a in a row with another a just above the b: one finding, by the gap search.
    {"GapAcrossWithTileAbove", {"cad", "aba", "dce"}, 1, {{1, 0}}},
    {"GapDownWithTileBeside", {"cad", "abc", "dae"}, 1, {{0, 1}}},
    // The pair at the left edge can only be completed on its right; the gapped column pair
    // (2, 0), (2, 2) adds the tile left of its gap.
    {"PairAtLeftEdge", {"bcab", "aacd", "dbac"}, 3, {{2, 0}, {2, 2}, {1, 1}}},
    // The pair at the right edge can only be completed on its left; the two tiles that can do
    // it form a gapped column pair, whose search adds the pair's own left tile.
    {"PairAtRightEdge", {"bacd", "dcaa", "cadb"}, 3, {{1, 0}, {1, 2}, {2, 1}}},
    {"PairAtTopEdge", {"ab", "ac", "ba", "cd"}, 1, {{1, 2}}},
    {"PairInLineWithATileBeyondItsEnd", {"aacab"}, 1, {{3, 0}}},
    // (3, 2) can move into (2, 2), the open end of a pair along x and of a pair along y: it
    // is found once for each and listed twice.
    {"TileCompletingTwoPairs",
     {"bcad", "cdab", "aaba", "dbcd"},
     5,
     {{2, 1}, {3, 2}, {2, 1}, {1, 2}, {3, 2}}},
    {"NoEqualTilesNear", {"abcd", "bcda", "cdab", "dabc"}, 0, {}},
};

INSTANTIATE_TEST_SUITE_P(Boards, CountMovesTable, ::testing::ValuesIn(kMovesCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CountMoves, EmptyCellsCompareEqualLikeAnyValue) {
    CPuzzle p;
    SetBoard(p, {"...", "...", "..."});
    EXPECT_EQ(p.CountMoves(), 24);
    EXPECT_EQ(p.m_nHints, 24);
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y)
            EXPECT_EQ(p.IsHinted(x, y), 1) << x << "," << y;
    }
}

TEST(CountMoves, CellsOutsideTheBoardDoNotMatter) {
    CPuzzle a;
    CPuzzle b;
    SetBoard(a, {"bcab", "aacd", "dbac"});
    SetBoard(b, {"bcab", "aacd", "dbac"});
    for (int x = 0; x < CPuzzle::kMaxCells; ++x) {
        for (int y = 0; y < CPuzzle::kMaxCells; ++y) {
            if (x >= b.m_nCols || y >= b.m_nRows)
                b.m_grid[x][y] = 0;  // kind 'a' all around
        }
    }
    EXPECT_EQ(a.CountMoves(), b.CountMoves());
    EXPECT_EQ(HintList(a), HintList(b));
}

TEST(CountMoves, FindingsBeyondTheListAreCountedButNotWritten) {
    CPuzzle p;
    p.m_nCols = p.m_nRows = CPuzzle::kMaxCells;  // all 225 cells empty: many findings
    p.m_nKindsAdded = 11;
    p.m_bTournament = 22;
    p.m_nLevel = 33;
    const short count = p.CountMoves();
    EXPECT_GT(count, CPuzzle::kMaxHints);
    EXPECT_EQ(p.m_nHints, CPuzzle::kMaxHints);
    // The fields stored after the list are untouched.
    EXPECT_EQ(p.m_nKindsAdded, 11);
    EXPECT_EQ(p.m_bTournament, 22);
    EXPECT_EQ(p.m_nLevel, 33);
    // The search starts afresh each time.
    SetBoard(p, {"abcd", "bcda", "cdab", "dabc"});
    EXPECT_EQ(p.CountMoves(), 0);
    EXPECT_EQ(p.m_nHints, 0);
    EXPECT_EQ(p.IsHinted(0, 0), 0);
}

TEST(CountMoves, SearchesOutsideTheirPlaceFindNothing) {
    CPuzzle p;
    SetBoard(p, {"aaa", "aaa", "aaa"});
    const short places[][2] = {{0, 0},        {-1, -1},      {3, 0},        {0, 3},
                               {SHRT_MIN, 1}, {SHRT_MAX, 1}, {1, SHRT_MAX}, {1, SHRT_MIN}};
    for (const auto& at : places) {
        EXPECT_EQ(p.CheckPairAcross(at[0], at[1]), 0) << at[0] << "," << at[1];
        EXPECT_EQ(p.CheckPairDown(at[0], at[1]), 0);
        EXPECT_EQ(p.CheckGapAcross(at[0], at[1]), 0);
        EXPECT_EQ(p.CheckGapDown(at[0], at[1]), 0);
    }
    EXPECT_EQ(p.m_nHints, 0);
    EXPECT_EQ(p.IsHinted(INT_MIN, INT_MAX), 0);
}

// On real boards, held against an independent search: the count is zero exactly when no
// move exists, every distinct move is found at least once, and each listed tile really has
// a neighbour to swap with that makes a run.
TEST(CountMoves, AgreesWithEveryPossibleSwapOnNewBoards) {
    FrozenClock clock(0);
    CPuzzle p;
    for (int second = 0; second < 60; ++second) {
        clock.Set(second);
        const int edge = 7 + second % 6;
        p.NewBoard(static_cast<short>(edge), static_cast<short>(edge),
                   static_cast<short>(second % 3 - 1), 0, second % 10);
        // Make the board poorer in moves by overwriting a few cells, so both outcomes occur.
        for (int i = 0; i < second % 4; ++i) {
            p.m_grid[(i * 5 + second) % edge][(i * 3) % edge] = static_cast<std::int16_t>(i % 3);
        }
        if (testing_board::HasRun(p))
            continue;
        const int count = p.CountMoves();
        const int distinct = testing_board::DistinctMoves(p);
        EXPECT_EQ(count == 0, distinct == 0) << "second " << second;
        EXPECT_GE(count, distinct);
        EXPECT_EQ(p.m_nHints, std::min(count, static_cast<int>(CPuzzle::kMaxHints)));
        for (const Cell& h : HintList(p)) {
            bool movable = false;
            const int step[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (const auto& s : step) {
                const int nx = h.first + s[0];
                const int ny = h.second + s[1];
                if (nx < 0 || ny < 0 || nx >= edge || ny >= edge)
                    continue;
                CPuzzle copy = p;
                std::swap(copy.m_grid[h.first][h.second], copy.m_grid[nx][ny]);
                movable = movable || testing_board::HasRun(copy);
            }
            EXPECT_TRUE(movable) << "hint " << h.first << "," << h.second;
        }
    }
}

}  // namespace
