// Clearing runs and their score, the kind step, falling, refill and the settle loop.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/Puzzle.h"
#include "engine/Random.h"
#include "tests/support/BoardText.h"

using engine::Difficulty;
using test_support::BoardText;
using test_support::Join;
using test_support::MakeBoard;

namespace {

constexpr Difficulty kEasy = Difficulty::Easy;
constexpr Difficulty kMiddle = Difficulty::Middle;
constexpr Difficulty kHard = Difficulty::Hard;

// Every board the settle loop passes through, one per step, with the step.
struct Steps {
    std::vector<SettleStep> steps;
    std::vector<std::string> boards;
};

// A click off the board (which changes nothing) and the settle loop with the generator seeded
// with `seed`: the steps of settling `p` as a turn plays them.
Steps SettleSeeded(CPuzzle& p, unsigned seed) {
    Steps out;
    p.PlayClick(
        -1, -1, seed, [] {},
        [&](SettleStep step) {
            out.steps.push_back(step);
            out.boards.push_back(BoardText(p));
        });
    return out;
}

struct ClearCase {
    const char* name;
    std::vector<std::string> board;
    Difficulty difficulty;
    std::vector<std::string> after;  // '.' where ClearRuns emptied a cell
    int points;
};

class ClearRunsTable : public ::testing::TestWithParam<ClearCase> {};

TEST_P(ClearRunsTable, EmptiesEveryRunAndScoresIt) {
    const ClearCase& c = GetParam();
    // Fifteen kinds: no kind step in the way.
    CPuzzle p = MakeBoard(c.board, {.kinds = 15, .difficulty = c.difficulty});
    const bool changed = p.ClearRuns();
    EXPECT_EQ(BoardText(p), Join(c.after));
    EXPECT_EQ(p.Score(), c.points);
    EXPECT_EQ(p.Progress(), c.points);
    EXPECT_EQ(changed, c.points > 0);
}

const ClearCase kClearCases[] = {
    {"NoRun", {"ABAB", "BABA", "ABAB"}, kMiddle, {"ABAB", "BABA", "ABAB"}, 0},
    {"RowRunAtRightEdge", {"CBAAA", "ABCAB", "BCABC"}, kMiddle, {"CB...", "ABCAB", "BCABC"}, 6},
    {"ColumnRunAtBottomEdge",
     {"ABC", "BAB", "CAB", "ACB"},
     kMiddle,
     {"ABC", "BA.", "CA.", "AC."},
     6},
    {"RunOfFourOnMiddle", {"AAAAB", "BCBCD"}, kMiddle, {"....B", "BCBCD"}, 8},
    {"RunOfThreeOnEasy", {"BBBC", "CACD"}, kEasy, {"...C", "CACD"}, 3},
    {"RunOfThreeOnHard", {"BBBC", "CACD"}, kHard, {"...C", "CACD"}, 9},
    {"RunOfSevenScoresItsLength", {"AAAAAAA", "BCBCBCB"}, kMiddle, {".......", "BCBCBCB"}, 14},
    {"TwoRunsInOneRow", {"AAABCCC", "BCBCBAB"}, kMiddle, {"...B...", "BCBCBAB"}, 12},
    {"WholeRowIsOneRun", {"DDD", "ABC", "BCA"}, kMiddle, {"...", "ABC", "BCA"}, 6},
    // A cell in a row run and a column run is emptied once and counted in both runs.
    {"LShape", {"ABC", "ABC", "AAA"}, kMiddle, {".BC", ".BC", "..."}, 12},
    {"TShape", {"AAA", "BAC", "CAB"}, kMiddle, {"...", "B.C", "C.B"}, 12},
    {"CrossOfTwoFiveRuns",
     {"BCADB", "CDACB", "AAAAA", "BDACB", "CBADC"},
     kMiddle,
     {"BC.DB", "CD.CB", ".....", "BD.CB", "CB.DC"},
     20},
    {"CrossOnHard",
     {"BCADB", "CDACB", "AAAAA", "BDACB", "CBADC"},
     kHard,
     {"BC.DB", "CD.CB", ".....", "BD.CB", "CB.DC"},
     30},
    {"EmptyCellsNeverRun", {"...B", "ABAB"}, kMiddle, {"...B", "ABAB"}, 0},
    {"RunBrokenByEmptyCell", {"AA.AA", "BCBCB"}, kMiddle, {"AA.AA", "BCBCB"}, 0},
};

INSTANTIATE_TEST_SUITE_P(Boards, ClearRunsTable, ::testing::ValuesIn(kClearCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ClearRuns, DoesNothingWhileACellIsSelected) {
    CPuzzle p = MakeBoard({"AAAB", "BCBC"}, {.selX = 3, .selY = 1});
    EXPECT_FALSE(p.ClearRuns());
    EXPECT_EQ(BoardText(p), "AAAB/BCBC");
    EXPECT_EQ(p.Score(), 0);
}

TEST(ClearRuns, IgnoresCellsOutsideTheBoard) {
    CPuzzle::State s = test_support::StateFromText({"ABC", "BCA", "CAB"});
    for (int x = 3; x < CPuzzle::kMaxCells; ++x) {
        for (int y = 0; y < CPuzzle::kMaxCells; ++y)
            s.grid[x][y] = 0;
    }
    CPuzzle p;
    p.SetState(s);
    EXPECT_FALSE(p.ClearRuns());
    EXPECT_EQ(p.GetState().grid[5][5], 0);
    EXPECT_EQ(p.Score(), 0);
}

// The kind step: one more kind each time the progress on this board passes another step.
struct KindStepCase {
    const char* name;
    Difficulty difficulty;
    int kinds, kindsAdded, progress;  // before the run
    int length;                       // of the one run on the board
    int expectKinds, expectAdded;
};

class KindStepTable : public ::testing::TestWithParam<KindStepCase> {};

TEST_P(KindStepTable, AddsAKindPerStepOfProgress) {
    const KindStepCase& c = GetParam();
    CPuzzle p = MakeBoard({std::string(static_cast<std::size_t>(c.length), 'A')},
                          {.kinds = c.kinds,
                           .kindsAdded = c.kindsAdded,
                           .difficulty = c.difficulty,
                           .progress = c.progress});
    p.ClearRuns();
    EXPECT_EQ(p.Kinds(), c.expectKinds);
    EXPECT_EQ(p.KindsAdded(), c.expectAdded);
}

const KindStepCase kKindStepCases[] = {
    {"MiddleBelowStep", kMiddle, 7, 0, 142, 3, 7, 0},
    {"MiddleReachesStep", kMiddle, 7, 0, 144, 3, 8, 1},
    {"MiddleSecondStep", kMiddle, 8, 1, 294, 3, 9, 2},
    {"EasyStepIs300", kEasy, 4, 0, 297, 3, 5, 1},
    {"EasyBelow300", kEasy, 4, 0, 296, 3, 4, 0},
    {"HardStepIs100", kHard, 6, 0, 91, 3, 7, 1},
    {"NeverAbove15", kMiddle, 15, 5, 1000, 3, 15, 5},
    // Thirty points from 270 pass the steps at 150 and 300 at once: still one kind.
    {"OneKindPerRunEvenPastTwoSteps", kMiddle, 7, 0, 270, 15, 8, 1},
    {"PairScoresNothing", kMiddle, 7, 0, 149, 2, 7, 0},
    // Settling a new board added a kind: nothing joins at 150, the next joins at 300.
    {"AfterSettlingAddedOneAt150", kMiddle, 8, 1, 144, 3, 8, 1},
    {"AfterSettlingAddedOneAt300", kMiddle, 8, 1, 294, 3, 9, 2},
};

INSTANTIATE_TEST_SUITE_P(Steps, KindStepTable, ::testing::ValuesIn(kKindStepCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RunScore, ScoresPerTileByDifficulty) {
    const int perTile[] = {1, 2, 3};
    for (const Difficulty d : engine::kDifficulties) {
        CPuzzle p = MakeBoard({"AAAAA"}, {.difficulty = d, .score = 10});
        p.ClearRuns();
        const int points = 5 * perTile[engine::IndexOf(d)];
        EXPECT_EQ(p.Score(), 10 + points) << engine::Title(d);
        EXPECT_EQ(p.Progress(), points);
    }
}

TEST(RunScore, HugeValuesStopAtTheLargestScore) {
    CPuzzle p = MakeBoard({"AAA"},
                          {.difficulty = kHard, .score = INT32_MAX - 1, .progress = INT32_MAX - 1});
    p.ClearRuns();
    EXPECT_EQ(p.Score(), INT32_MAX);
    EXPECT_EQ(p.Progress(), INT32_MAX);
}

// Falling, seen through the settle loop: what each step left.
TEST(Fall, MovesEveryTileOverAGapOneCellPerStep) {
    // The C's under the A clear, leaving the A over three empty cells.
    CPuzzle p = MakeBoard({"AB", "CD", "CE", "CF"}, {.kinds = 15});
    const Steps s = SettleSeeded(p, 5);
    ASSERT_GE(s.steps.size(), 5u);
    EXPECT_EQ(s.boards[0], "AB/.D/.E/.F");
    EXPECT_EQ(s.steps[1], SettleStep::Fall);
    EXPECT_EQ(s.boards[1], ".B/AD/.E/.F");
    EXPECT_EQ(s.steps[2], SettleStep::Fall);
    EXPECT_EQ(s.steps[3], SettleStep::Fall);
    EXPECT_EQ(s.boards[3], ".B/.D/.E/AF");
    EXPECT_EQ(s.steps[4], SettleStep::Refill);  // nothing is left to fall
}

TEST(Fall, StackAboveAGapMovesTogether) {
    CPuzzle p = MakeBoard({"ABC", "BCA", "DDD", "CAB"}, {.kinds = 15});
    const Steps s = SettleSeeded(p, 5);
    ASSERT_GE(s.steps.size(), 3u);
    EXPECT_EQ(s.boards[0], "ABC/BCA/.../CAB");
    EXPECT_EQ(s.steps[1], SettleStep::Fall);
    EXPECT_EQ(s.boards[1], ".../ABC/BCA/CAB");
    EXPECT_EQ(s.steps[2], SettleStep::Refill);
}

// A full board without a run takes no step: nothing falls and nothing is refilled.
TEST(Settle, AFullBoardWithoutARunTakesNoStep) {
    CPuzzle p = MakeBoard({"AB", "CD"});
    const Steps s = SettleSeeded(p, 5);
    EXPECT_TRUE(s.steps.empty());
    EXPECT_EQ(BoardText(p), "AB/CD");
}

TEST(Refill, FillsAColumnTopDownOneCellPerStep) {
    // The D's of column 1 clear: three empty cells at its top, nothing above them to fall.
    CPuzzle p = MakeBoard({"ADB", "BDC", "CDA", "ABC"}, {.kinds = 4});
    const Steps s = SettleSeeded(p, 7);
    ASSERT_GE(s.steps.size(), 4u);
    EXPECT_EQ(s.boards[0], "A.B/B.C/C.A/ABC");
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(s.steps[i], SettleStep::Refill) << "step " << i;
    // One new tile per step at the top, those before it one cell lower each step.
    EXPECT_EQ(s.boards[1].find('.'), 5u);
    EXPECT_EQ(s.boards[1].rfind('.'), 9u);
    EXPECT_EQ(s.boards[2].find('.'), 9u);
    EXPECT_EQ(s.boards[2].rfind('.'), 9u);
    EXPECT_EQ(s.boards[3].find('.'), std::string::npos);
    // After the third the column is full: no further refill step.
    EXPECT_TRUE(s.steps.size() == 4 || s.steps[4] == SettleStep::Clear);
    for (int y = 0; y < 4; ++y) {
        EXPECT_GE(p.Cell(1, y), 0);
        EXPECT_LT(p.Cell(1, y), 4);
    }
}

TEST(Refill, DrawsEachNewTileFromTheGenerator) {
    // The top row clears; one refill step fills it from left to right.
    CPuzzle p = MakeBoard({"DDD", "ABA"}, {.kinds = 5});
    const Steps s = SettleSeeded(p, 1);  // the generator then gives 41, 18467, 6334, ...
    ASSERT_GE(s.steps.size(), 2u);
    EXPECT_EQ(s.steps[1], SettleStep::Refill);
    const std::string top = s.boards[1].substr(0, 3);
    EXPECT_EQ(top[0], test_support::LetterOf(41 % 5));
    EXPECT_EQ(top[1], test_support::LetterOf(18467 % 5));
    EXPECT_EQ(top[2], test_support::LetterOf(6334 % 5));
}

TEST(Settle, HookSeesEachStepThatChangedTheBoard) {
    // One run of three in the bottom row: one clear, one fall step (the tiles above drop one
    // cell), then one refill step brings a new tile into each of the three columns; the three
    // new tiles of this seed make no run, so the loop ends there.
    CPuzzle p = MakeBoard({"BCD", "AAA"}, {.kinds = 15});
    const Steps s = SettleSeeded(p, 3);
    EXPECT_EQ(s.steps,
              (std::vector<SettleStep>{SettleStep::Clear, SettleStep::Fall, SettleStep::Refill}));
    EXPECT_FALSE(test_support::HasEmptyCell(p));
    EXPECT_FALSE(test_support::HasRun(p));
    EXPECT_EQ(BoardText(p).substr(3), "/BCD");  // the row above fell onto the bottom row
    EXPECT_EQ(p.Score(), 6);
}

}  // namespace
