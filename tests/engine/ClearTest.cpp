// Clearing runs and their score, the kind step, falling, refill and the settle loop.
#include <gtest/gtest.h>

#include <vector>

#include "BoardText.h"
#include "engine/Puzzle.h"
#include "engine/Random.h"

using testing_board::BoardText;
using testing_board::Join;
using testing_board::SetBoard;

namespace {

struct ClearCase {
    const char* name;
    std::vector<std::string> board;
    int difficulty;
    std::vector<std::string> after;  // '.' where ClearRuns emptied a cell
    int points;
};

class ClearRunsTable : public ::testing::TestWithParam<ClearCase> {};

TEST_P(ClearRunsTable, EmptiesEveryRunAndScoresIt) {
    const ClearCase& c = GetParam();
    CPuzzle p;
    SetBoard(p, c.board);
    p.m_nDifficulty = static_cast<std::int16_t>(c.difficulty);
    p.m_nKinds = 15;  // no kind step in the way
    const int changed = p.ClearRuns();
    EXPECT_EQ(BoardText(p), Join(c.after));
    EXPECT_EQ(p.m_nScore, c.points);
    EXPECT_EQ(p.m_nProgress, c.points);
    EXPECT_EQ(changed, c.points > 0 ? 1 : 0);
}

const ClearCase kClearCases[] = {
    {"NoRun", {"abab", "baba", "abab"}, 0, {"abab", "baba", "abab"}, 0},
    {"RowRunAtRightEdge", {"cbaaa", "abcab", "bcabc"}, 0, {"cb...", "abcab", "bcabc"}, 6},
    {"ColumnRunAtBottomEdge", {"abc", "bab", "cab", "acb"}, 0, {"abc", "ba.", "ca.", "ac."}, 6},
    {"RunOfFourOnMiddle", {"aaaab", "bcbcd"}, 0, {"....b", "bcbcd"}, 8},
    {"RunOfThreeOnEasy", {"bbbc", "cacd"}, -1, {"...c", "cacd"}, 3},
    {"RunOfThreeOnHard", {"bbbc", "cacd"}, 1, {"...c", "cacd"}, 9},
    {"RunOfSevenScoresItsLength", {"aaaaaaa", "bcbcbcb"}, 0, {".......", "bcbcbcb"}, 14},
    {"TwoRunsInOneRow", {"aaabccc", "bcbcbab"}, 0, {"...b...", "bcbcbab"}, 12},
    {"WholeRowIsOneRun", {"ddd", "abc", "bca"}, 0, {"...", "abc", "bca"}, 6},
    // A cell in a row run and a column run is emptied once and counted in both runs.
    {"LShape", {"abc", "abc", "aaa"}, 0, {".bc", ".bc", "..."}, 12},
    {"TShape", {"aaa", "bac", "cab"}, 0, {"...", "b.c", "c.b"}, 12},
    {"CrossOfTwoFiveRuns",
     {"bcadb", "cdacb", "aaaaa", "bdacb", "cbadc"},
     0,
     {"bc.db", "cd.cb", ".....", "bd.cb", "cb.dc"},
     20},
    {"CrossOnHard",
     {"bcadb", "cdacb", "aaaaa", "bdacb", "cbadc"},
     1,
     {"bc.db", "cd.cb", ".....", "bd.cb", "cb.dc"},
     30},
    {"EmptyCellsNeverRun", {"...b", "abab"}, 0, {"...b", "abab"}, 0},
    {"RunBrokenByEmptyCell", {"aa.aa", "bcbcb"}, 0, {"aa.aa", "bcbcb"}, 0},
};

INSTANTIATE_TEST_SUITE_P(Boards, ClearRunsTable, ::testing::ValuesIn(kClearCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ClearRuns, DoesNothingWhileACellIsSelected) {
    CPuzzle p;
    SetBoard(p, {"aaab", "bcbc"});
    p.m_nSelX = 3;
    p.m_nSelY = 1;
    EXPECT_EQ(p.ClearRuns(), 0);
    EXPECT_EQ(BoardText(p), "aaab/bcbc");
    EXPECT_EQ(p.m_nScore, 0);
}

TEST(ClearRuns, IgnoresCellsOutsideTheBoard) {
    CPuzzle p;
    SetBoard(p, {"abc", "bca", "cab"});
    for (int x = 3; x < CPuzzle::kMaxCells; ++x) {
        for (int y = 0; y < CPuzzle::kMaxCells; ++y)
            p.m_grid[x][y] = 0;
    }
    EXPECT_EQ(p.ClearRuns(), 0);
    EXPECT_EQ(p.m_grid[5][5], 0);
}

// The kind step: one more kind each time the progress on this board passes another step.
struct KindStepCase {
    const char* name;
    int difficulty;
    int kinds, kindsAdded, progress;  // before the run
    int length;
    int expectKinds, expectAdded;
};

class KindStepTable : public ::testing::TestWithParam<KindStepCase> {};

TEST_P(KindStepTable, AddsAKindPerStepOfProgress) {
    const KindStepCase& c = GetParam();
    CPuzzle p;
    p.m_nDifficulty = static_cast<std::int16_t>(c.difficulty);
    p.m_nKinds = static_cast<std::int16_t>(c.kinds);
    p.m_nKindsAdded = c.kindsAdded;
    p.m_nProgress = c.progress;
    p.AddRunScore(c.length);
    EXPECT_EQ(p.m_nKinds, c.expectKinds);
    EXPECT_EQ(p.m_nKindsAdded, c.expectAdded);
}

const KindStepCase kKindStepCases[] = {
    {"MiddleBelowStep", 0, 7, 0, 142, 3, 7, 0},
    {"MiddleReachesStep", 0, 7, 0, 144, 3, 8, 1},
    {"MiddleSecondStep", 0, 8, 1, 294, 3, 9, 2},
    {"EasyStepIs300", -1, 4, 0, 297, 3, 5, 1},
    {"EasyBelow300", -1, 4, 0, 296, 3, 4, 0},
    {"HardStepIs100", 1, 6, 0, 91, 3, 7, 1},
    {"NeverAbove15", 0, 15, 5, 1000, 3, 15, 5},
    {"OneKindPerRunEvenPastTwoSteps", 0, 7, 0, 0, 200, 8, 1},
    {"ShortRunScoresNothing", 0, 7, 0, 149, 2, 7, 0},
    // Settling a new board added a kind: nothing joins at 150, the next joins at 300.
    {"AfterSettlingAddedOneAt150", 0, 8, 1, 144, 3, 8, 1},
    {"AfterSettlingAddedOneAt300", 0, 8, 1, 294, 3, 9, 2},
};

INSTANTIATE_TEST_SUITE_P(Steps, KindStepTable, ::testing::ValuesIn(kKindStepCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AddRunScore, ScoresPerTileByDifficulty) {
    const int perTile[] = {1, 2, 3};
    for (int d = -1; d <= 1; ++d) {
        CPuzzle p;
        p.m_nDifficulty = static_cast<std::int16_t>(d);
        p.m_nScore = 10;
        p.AddRunScore(5);
        EXPECT_EQ(p.m_nScore, 10 + 5 * perTile[d + 1]) << "difficulty " << d;
        EXPECT_EQ(p.m_nProgress, 5 * perTile[d + 1]);
    }
}

TEST(AddRunScore, HugeValuesStopAtTheLargestScore) {
    CPuzzle p;
    p.m_nDifficulty = 1;
    p.m_nScore = INT32_MAX - 1;
    p.AddRunScore(INT32_MAX);
    EXPECT_EQ(p.m_nScore, INT32_MAX);
    EXPECT_EQ(p.m_nProgress, INT32_MAX);
}

TEST(FallStep, MovesEveryTileOverAGapOneCellPerCall) {
    CPuzzle p;
    SetBoard(p, {"ab", ".c", ".d", ".e"});
    EXPECT_EQ(p.FallStep(), 1);
    EXPECT_EQ(BoardText(p), ".b/ac/.d/.e");
    EXPECT_EQ(p.FallStep(), 1);
    EXPECT_EQ(p.FallStep(), 1);
    EXPECT_EQ(BoardText(p), ".b/.c/.d/ae");
    EXPECT_EQ(p.FallStep(), 0);
}

TEST(FallStep, StackAboveAGapMovesTogether) {
    CPuzzle p;
    SetBoard(p, {"a", "b", ".", "c"});
    EXPECT_EQ(p.FallStep(), 1);
    EXPECT_EQ(BoardText(p), "./a/b/c");
    EXPECT_EQ(p.FallStep(), 0);
}

TEST(FallStep, FullBoardDoesNotMove) {
    CPuzzle p;
    SetBoard(p, {"ab", "cd"});
    EXPECT_EQ(p.FallStep(), 0);
    EXPECT_EQ(BoardText(p), "ab/cd");
}

TEST(RefillStep, FillsAColumnTopDownOneCellPerCall) {
    CPuzzle p;
    SetBoard(p, {"a.b", "b.c", "c.a", "abc"});
    p.m_nKinds = 4;
    engine::SeedRandom(7);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(p.RefillStep(), 1) << "call " << i;
    EXPECT_FALSE(testing_board::HasEmptyCell(p));
    EXPECT_EQ(p.RefillStep(), 0);
    for (int y = 0; y < 4; ++y) {
        EXPECT_GE(p.m_grid[1][y], 0);
        EXPECT_LT(p.m_grid[1][y], 4);
    }
}

TEST(RefillStep, FullBoardIsLeftAsItIs) {
    CPuzzle p;
    SetBoard(p, {"ab", "cd"});
    EXPECT_EQ(p.RefillStep(), 0);
    EXPECT_EQ(BoardText(p), "ab/cd");
}

TEST(RefillStep, DrawsEachNewTileFromTheGenerator) {
    CPuzzle p;
    SetBoard(p, {"..", "ab"});
    p.m_nKinds = 5;
    engine::SeedRandom(1);  // the generator then gives 41, 18467, ...
    EXPECT_EQ(p.RefillStep(), 1);
    EXPECT_EQ(p.m_grid[0][0], 41 % 5);
    EXPECT_EQ(p.m_grid[1][0], 18467 % 5);
}

TEST(Settle, HookSeesEachStepThatChangedTheBoard) {
    CPuzzle p;
    // One run of three in the bottom row: one clear, one fall step (the tiles above drop one
    // cell), then one refill step brings a new tile into each of the three columns.
    SetBoard(p, {"bcd", "aaa"});
    p.m_nKinds = 15;
    engine::SeedRandom(3);
    std::vector<SettleStep> steps;
    p.Settle([&](SettleStep s) { steps.push_back(s); });
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(steps[0], SettleStep::Clear);
    EXPECT_EQ(steps[1], SettleStep::Fall);
    EXPECT_EQ(steps[2], SettleStep::Refill);
    EXPECT_FALSE(testing_board::HasEmptyCell(p));
    EXPECT_FALSE(testing_board::HasRun(p));
    EXPECT_EQ(p.m_grid[0][1], 1);  // the b fell onto the bottom row
}

}  // namespace
