// Clearing runs and their score, the kind step, falling, refill and the settle loop.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Puzzle.h"
#include "engine/Random.h"
#include "tests/support/BoardText.h"

using test_support::BoardText;
using test_support::Join;
using test_support::MakeBoard;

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
    // Fifteen kinds: no kind step in the way.
    CPuzzle p = MakeBoard(c.board, {.kinds = 15, .difficulty = c.difficulty});
    const int changed = p.ClearRuns();
    EXPECT_EQ(BoardText(p), Join(c.after));
    EXPECT_EQ(p.GetScore(), c.points);
    EXPECT_EQ(p.Progress(), c.points);
    EXPECT_EQ(changed, c.points > 0 ? 1 : 0);
}

const ClearCase kClearCases[] = {
    {"NoRun", {"ABAB", "BABA", "ABAB"}, 0, {"ABAB", "BABA", "ABAB"}, 0},
    {"RowRunAtRightEdge", {"CBAAA", "ABCAB", "BCABC"}, 0, {"CB...", "ABCAB", "BCABC"}, 6},
    {"ColumnRunAtBottomEdge", {"ABC", "BAB", "CAB", "ACB"}, 0, {"ABC", "BA.", "CA.", "AC."}, 6},
    {"RunOfFourOnMiddle", {"AAAAB", "BCBCD"}, 0, {"....B", "BCBCD"}, 8},
    {"RunOfThreeOnEasy", {"BBBC", "CACD"}, -1, {"...C", "CACD"}, 3},
    {"RunOfThreeOnHard", {"BBBC", "CACD"}, 1, {"...C", "CACD"}, 9},
    {"RunOfSevenScoresItsLength", {"AAAAAAA", "BCBCBCB"}, 0, {".......", "BCBCBCB"}, 14},
    {"TwoRunsInOneRow", {"AAABCCC", "BCBCBAB"}, 0, {"...B...", "BCBCBAB"}, 12},
    {"WholeRowIsOneRun", {"DDD", "ABC", "BCA"}, 0, {"...", "ABC", "BCA"}, 6},
    // A cell in a row run and a column run is emptied once and counted in both runs.
    {"LShape", {"ABC", "ABC", "AAA"}, 0, {".BC", ".BC", "..."}, 12},
    {"TShape", {"AAA", "BAC", "CAB"}, 0, {"...", "B.C", "C.B"}, 12},
    {"CrossOfTwoFiveRuns",
     {"BCADB", "CDACB", "AAAAA", "BDACB", "CBADC"},
     0,
     {"BC.DB", "CD.CB", ".....", "BD.CB", "CB.DC"},
     20},
    {"CrossOnHard",
     {"BCADB", "CDACB", "AAAAA", "BDACB", "CBADC"},
     1,
     {"BC.DB", "CD.CB", ".....", "BD.CB", "CB.DC"},
     30},
    {"EmptyCellsNeverRun", {"...B", "ABAB"}, 0, {"...B", "ABAB"}, 0},
    {"RunBrokenByEmptyCell", {"AA.AA", "BCBCB"}, 0, {"AA.AA", "BCBCB"}, 0},
};

INSTANTIATE_TEST_SUITE_P(Boards, ClearRunsTable, ::testing::ValuesIn(kClearCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ClearRuns, DoesNothingWhileACellIsSelected) {
    CPuzzle p = MakeBoard({"AAAB", "BCBC"}, {.selX = 3, .selY = 1});
    EXPECT_EQ(p.ClearRuns(), 0);
    EXPECT_EQ(BoardText(p), "AAAB/BCBC");
    EXPECT_EQ(p.GetScore(), 0);
}

TEST(ClearRuns, IgnoresCellsOutsideTheBoard) {
    CPuzzle::State s = test_support::StateFromText({"ABC", "BCA", "CAB"});
    for (int x = 3; x < CPuzzle::kMaxCells; ++x) {
        for (int y = 0; y < CPuzzle::kMaxCells; ++y)
            s.grid[x][y] = 0;
    }
    CPuzzle p;
    p.SetState(s);
    EXPECT_EQ(p.ClearRuns(), 0);
    EXPECT_EQ(p.GetState().grid[5][5], 0);
    EXPECT_EQ(p.GetScore(), 0);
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
    CPuzzle p = MakeBoard({}, {.kinds = c.kinds,
                               .kindsAdded = c.kindsAdded,
                               .difficulty = c.difficulty,
                               .progress = c.progress});
    p.AddRunScore(c.length);
    EXPECT_EQ(p.Kinds(), c.expectKinds);
    EXPECT_EQ(p.KindsAdded(), c.expectAdded);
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
        CPuzzle p = MakeBoard({}, {.difficulty = d, .score = 10});
        p.AddRunScore(5);
        EXPECT_EQ(p.GetScore(), 10 + 5 * perTile[d + 1]) << "difficulty " << d;
        EXPECT_EQ(p.Progress(), 5 * perTile[d + 1]);
    }
}

TEST(AddRunScore, HugeValuesStopAtTheLargestScore) {
    CPuzzle p = MakeBoard({}, {.difficulty = 1, .score = INT32_MAX - 1});
    p.AddRunScore(INT32_MAX);
    EXPECT_EQ(p.GetScore(), INT32_MAX);
    EXPECT_EQ(p.Progress(), INT32_MAX);
}

TEST(FallStep, MovesEveryTileOverAGapOneCellPerCall) {
    CPuzzle p = MakeBoard({"AB", ".C", ".D", ".E"});
    EXPECT_EQ(p.FallStep(), 1);
    EXPECT_EQ(BoardText(p), ".B/AC/.D/.E");
    EXPECT_EQ(p.FallStep(), 1);
    EXPECT_EQ(p.FallStep(), 1);
    EXPECT_EQ(BoardText(p), ".B/.C/.D/AE");
    EXPECT_EQ(p.FallStep(), 0);
}

TEST(FallStep, StackAboveAGapMovesTogether) {
    CPuzzle p = MakeBoard({"A", "B", ".", "C"});
    EXPECT_EQ(p.FallStep(), 1);
    EXPECT_EQ(BoardText(p), "./A/B/C");
    EXPECT_EQ(p.FallStep(), 0);
}

TEST(FallStep, FullBoardDoesNotMove) {
    CPuzzle p = MakeBoard({"AB", "CD"});
    EXPECT_EQ(p.FallStep(), 0);
    EXPECT_EQ(BoardText(p), "AB/CD");
}

TEST(RefillStep, FillsAColumnTopDownOneCellPerCall) {
    CPuzzle p = MakeBoard({"A.B", "B.C", "C.A", "ABC"}, {.kinds = 4});
    engine::SeedRandom(7);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(p.RefillStep(), 1) << "call " << i;
    EXPECT_FALSE(test_support::HasEmptyCell(p));
    EXPECT_EQ(p.RefillStep(), 0);
    for (int y = 0; y < 4; ++y) {
        EXPECT_GE(p.Cell(1, y), 0);
        EXPECT_LT(p.Cell(1, y), 4);
    }
}

TEST(RefillStep, FullBoardIsLeftAsItIs) {
    CPuzzle p = MakeBoard({"AB", "CD"});
    EXPECT_EQ(p.RefillStep(), 0);
    EXPECT_EQ(BoardText(p), "AB/CD");
}

TEST(RefillStep, DrawsEachNewTileFromTheGenerator) {
    CPuzzle p = MakeBoard({"..", "AB"}, {.kinds = 5});
    engine::SeedRandom(1);  // the generator then gives 41, 18467, ...
    EXPECT_EQ(p.RefillStep(), 1);
    EXPECT_EQ(p.Cell(0, 0), 41 % 5);
    EXPECT_EQ(p.Cell(1, 0), 18467 % 5);
}

TEST(Settle, HookSeesEachStepThatChangedTheBoard) {
    // One run of three in the bottom row: one clear, one fall step (the tiles above drop one
    // cell), then one refill step brings a new tile into each of the three columns; the three
    // new tiles of this seed make no run, so the loop ends there.
    CPuzzle p = MakeBoard({"BCD", "AAA"}, {.kinds = 15});
    engine::SeedRandom(3);
    std::vector<SettleStep> steps;
    p.Settle([&](SettleStep s) { steps.push_back(s); });
    EXPECT_EQ(steps,
              (std::vector<SettleStep>{SettleStep::Clear, SettleStep::Fall, SettleStep::Refill}));
    EXPECT_FALSE(test_support::HasEmptyCell(p));
    EXPECT_FALSE(test_support::HasRun(p));
    EXPECT_EQ(BoardText(p).substr(3), "/BCD");  // the row above fell onto the bottom row
    EXPECT_EQ(p.GetScore(), 6);
}

}  // namespace
