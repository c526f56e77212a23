// The board model: construction, settings, level values, new boards and the generator.
#include <gtest/gtest.h>

#include <climits>
#include <ctime>
#include <vector>

#include "FrozenClock.h"
#include "engine/Puzzle.h"
#include "engine/Random.h"
#include "tests/support/BoardText.h"

using test_support::BoardText;
using test_support::MakeBoard;

namespace {

// Kinds of a new board at level 0, by board edge 7..12 and difficulty Easy, Middle, Hard.
int TableKinds(int edge, int difficulty) {
    return edge + difficulty - 2;
}

void ExpectSettledWithAMove(const CPuzzle& p) {
    EXPECT_FALSE(test_support::HasEmptyCell(p)) << BoardText(p);
    EXPECT_FALSE(test_support::HasRun(p)) << BoardText(p);
    for (int x = 0; x < p.Cols(); ++x) {
        for (int y = 0; y < p.Rows(); ++y)
            EXPECT_LT(p.Cell(x, y), p.Kinds());
    }
    EXPECT_GE(p.CountMoves(), 1);
    EXPECT_GE(test_support::DistinctMoves(p), 1);
}

// A board before its first NewBoard holds no tile and no selection: nothing on it can run,
// fall or be played.
TEST(Board, ABoardBeforeItsFirstDealHoldsNothing) {
    CPuzzle p;
    EXPECT_FALSE(p.HasSelection());
    const CPuzzle::State s = p.GetState();
    for (const auto& column : s.grid)
        for (const auto cell : column)
            EXPECT_EQ(cell, -1);
    EXPECT_EQ(p.ClearRuns(), 0);
    EXPECT_EQ(p.FallStep(), 0);
    EXPECT_EQ(p.GetScore(), 0);
}

// The tileset is kept by its number; a number outside 0..7 is tileset 0.
TEST(Board, TilesetNumbers) {
    const int tilesets[][2] = {{0, 0}, {1, 1},  {3, 3},       {7, 7},
                               {8, 0}, {-1, 0}, {INT_MIN, 0}, {INT_MAX, 0}};
    CPuzzle p;
    for (const auto& t : tilesets) {
        p.SetTileset(5);
        p.SetTileset(t[0]);
        EXPECT_EQ(p.Tileset(), t[1]) << "tileset " << t[0];
        CPuzzle::State s = p.GetState();
        s.tileset = t[0];
        p.SetState(s);
        EXPECT_EQ(p.Tileset(), t[1]) << "restored tileset " << t[0];
    }
}

TEST(Board, LevelTargetByDifficulty) {
    // Easy takes Middle's target on any board, whatever was played before.
    const int targets[][3] = {
        {-1, 100, 150}, {-1, 0, 150}, {0, 100, 150}, {1, 150, 100}, {2, 0, 75}};
    for (const auto& t : targets) {
        CPuzzle p = MakeBoard({}, {.difficulty = t[0], .levelTarget = t[1]});
        p.ResetLevelTarget();
        EXPECT_EQ(p.LevelTarget(), t[2]) << "difficulty " << t[0];
    }
}

TEST(Board, EasyTargetDoesNotDependOnThePreviousBoard) {
    FrozenClock clock(5);
    CPuzzle p;
    p.NewBoard(9, 9, 1, 0, 0);
    EXPECT_EQ(p.LevelTarget(), 100);
    p.NewBoard(9, 9, -1, 0, 0);
    EXPECT_EQ(p.LevelTarget(), 150);
}

TEST(Board, LevelIsCompleteOnlyAboveTheTarget) {
    const int cases[][2] = {{149, 0}, {150, 0}, {151, 1}, {-5, 0}, {INT_MAX, 1}};
    for (const auto& c : cases) {
        const CPuzzle p = MakeBoard({}, {.progress = c[0], .levelTarget = 150});
        EXPECT_EQ(p.IsLevelComplete(), c[1]) << "progress " << c[0];
    }
}

TEST(Board, AdvanceLevelSetsTheScoreAndCountsUp) {
    CPuzzle p = MakeBoard({}, {.score = 5, .level = 2});
    p.AdvanceLevel(480);
    EXPECT_EQ(p.GetScore(), 480);
    EXPECT_EQ(p.GetLevel(), 3);
    p = MakeBoard({}, {.level = INT_MAX});
    p.AdvanceLevel(1);
    EXPECT_EQ(p.GetLevel(), INT_MAX);
}

TEST(Board, SettingsLeaveTheBoardAlone) {
    FrozenClock clock(9);
    CPuzzle p;
    p.NewBoard(8, 8, 0, 0, 0);
    const std::string board = BoardText(p);
    p.SetHideHints(1);
    p.SetTournament(1);
    p.SetTileset(3);
    EXPECT_EQ(p.HideHints(), 1);
    EXPECT_TRUE(p.IsTournament());
    EXPECT_EQ(p.Tileset(), 3);
    EXPECT_EQ(BoardText(p), board);
    p.NewBoard(8, 8, 0, 0, 0);  // a new board keeps the tileset and game type
    EXPECT_EQ(p.Tileset(), 3);
    EXPECT_TRUE(p.IsTournament());
    EXPECT_EQ(p.HideHints(), 0);
}

TEST(NewBoard, EverySizeAndDifficultyIsSettledWithAMove) {
    FrozenClock clock(1000);
    CPuzzle p;
    for (int edge = 7; edge <= 12; ++edge) {
        for (int d = -1; d <= 1; ++d) {
            SCOPED_TRACE(testing::Message() << edge << "x" << edge << " difficulty " << d);
            clock.Set(1000 + edge * 3 + d);
            // What the previous game left.
            p = MakeBoard({}, {.score = 777, .progress = 99, .level = 3, .selX = 2, .selY = 2});
            p.NewBoard(static_cast<short>(edge), static_cast<short>(edge), static_cast<short>(d), 1,
                       0);
            EXPECT_EQ(p.Cols(), edge);
            EXPECT_EQ(p.Rows(), edge);
            EXPECT_EQ(p.Difficulty(), d);
            EXPECT_EQ(p.HideHints(), 1);
            EXPECT_EQ(p.GetLevel(), 0);
            EXPECT_EQ(p.GetScore(), 0);
            EXPECT_EQ(p.Progress(), 0);
            EXPECT_FALSE(p.HasSelection());
            EXPECT_EQ(p.Kinds(), TableKinds(edge, d) + p.KindsAdded());
            ExpectSettledWithAMove(p);
        }
    }
}

TEST(NewBoard, KindsAddedWhileSettlingStay) {
    FrozenClock clock(3);  // this second's 7 x 7 Hard board scores past a kind step while settling
    CPuzzle p;
    p.NewBoard(7, 7, 1, 0, 0);
    EXPECT_GE(p.KindsAdded(), 1);
    EXPECT_EQ(p.Kinds(), 6 + p.KindsAdded());
    EXPECT_EQ(p.GetScore(), 0);
    EXPECT_EQ(p.Progress(), 0);
}

struct KindsCase {
    int edge, difficulty, level, kinds;
};

TEST(NewBoard, KindsGrowWithTheLevelUpTo15) {
    const KindsCase cases[] = {{7, -1, 0, 4},  {12, 1, 0, 11}, {12, 1, 4, 15},
                               {12, 1, 6, 15}, {9, 0, 3, 10},  {7, 1, 8, 14},
                               {7, 1, 9, 15},  {7, -1, 1, 5},  {10, 0, INT_MAX, 15}};
    FrozenClock clock(77);
    CPuzzle p;
    for (const KindsCase& c : cases) {
        p.NewBoard(static_cast<short>(c.edge), static_cast<short>(c.edge),
                   static_cast<short>(c.difficulty), 0, c.level);
        EXPECT_EQ(p.Kinds() - p.KindsAdded(), c.kinds)
            << c.edge << " " << c.difficulty << " " << c.level;
        EXPECT_LE(p.Kinds(), 15);
        EXPECT_EQ(p.GetLevel(), c.level);
    }
}

// Values from outside the game's range are brought to a board that can be played.
struct ClampCase {
    int cols, rows, difficulty, level;
    int expectCols, expectRows, expectDifficulty, expectLevel;
};

TEST(NewBoard, OutOfRangeValuesAreBroughtIntoRange) {
    const ClampCase cases[] = {
        {0, 0, 0, 0, 7, 7, 0, 0},
        {100, 100, 9, 0, 15, 15, 1, 0},
        {SHRT_MIN, SHRT_MAX, SHRT_MIN, INT_MIN, 7, 15, -1, 0},
        {6, 16, -2, -1, 7, 15, -1, 0},
        {8, 10, 0, 0, 8, 10, 0, 0},
        {15, 15, 1, 2, 15, 15, 1, 2},
    };
    FrozenClock clock(11);
    CPuzzle p;
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cols << " " << c.rows << " " << c.difficulty);
        p.NewBoard(static_cast<short>(c.cols), static_cast<short>(c.rows),
                   static_cast<short>(c.difficulty), 0, c.level);
        EXPECT_EQ(p.Cols(), c.expectCols);
        EXPECT_EQ(p.Rows(), c.expectRows);
        EXPECT_EQ(p.Difficulty(), c.expectDifficulty);
        EXPECT_EQ(p.GetLevel(), c.expectLevel);
        EXPECT_GE(p.Kinds(), 4);
        ExpectSettledWithAMove(p);
    }
}

TEST(NewBoard, ReadsTheClockOnceAndOneSecondGivesOneBoard) {
    FrozenClock clock(123456);
    CPuzzle a;
    CPuzzle b;
    a.NewBoard(10, 10, 0, 0, 0);
    EXPECT_EQ(clock.Reads(), 1);
    b.NewBoard(10, 10, 0, 0, 0);
    EXPECT_EQ(BoardText(a), BoardText(b));
    clock.Set(123457);
    b.NewBoard(10, 10, 0, 0, 0);
    EXPECT_NE(BoardText(a), BoardText(b));
}

// The first deal of these seconds on 7 x 7 Hard at level 8 (14 kinds) holds no move after
// settling, so the board must be dealt again within the same frozen second: the next deal goes
// on with the following random numbers instead of repeating the first one forever.
TEST(NewBoard, ADealWithoutAMoveIsDealtAgainWithinTheSameSecond) {
    for (const std::time_t second : {0, 1, 3, 7, 8, 10, 14}) {
        FrozenClock clock(second);
        CPuzzle p;
        p.NewBoard(7, 7, 1, 0, 8);
        EXPECT_EQ(clock.Reads(), 1);
        EXPECT_EQ(p.Kinds(), 14);
        ExpectSettledWithAMove(p);
    }
}

// Points of the game before must not feed the kind step of a new board's settling.
TEST(NewBoard, SettlingStartsFromZeroProgress) {
    for (const std::time_t second : {3, 40, 41, 42}) {
        FrozenClock clock(second);
        CPuzzle fresh;
        fresh.NewBoard(9, 9, 0, 0, 0);
        CPuzzle played = MakeBoard({}, {.score = 1000, .progress = 1000});
        played.NewBoard(9, 9, 0, 0, 0);
        EXPECT_EQ(BoardText(played), BoardText(fresh)) << "second " << second;
        EXPECT_EQ(played.Kinds(), fresh.Kinds());
        EXPECT_EQ(played.KindsAdded(), fresh.KindsAdded());
    }
}

TEST(Restart, KeepsSizeAndDifficultyAndTakesHintsAndLevel) {
    FrozenClock clock(21);
    CPuzzle p;
    p.NewBoard(11, 11, 1, 0, 0);
    p.Restart(1, 3);
    EXPECT_EQ(p.Cols(), 11);
    EXPECT_EQ(p.Rows(), 11);
    EXPECT_EQ(p.Difficulty(), 1);
    EXPECT_EQ(p.HideHints(), 1);
    EXPECT_EQ(p.GetLevel(), 3);
    EXPECT_EQ(p.Kinds() - p.KindsAdded(), 13);
}

TEST(StartNextLevel, CarriesScoreOverAndMakesTheNextBoard) {
    FrozenClock clock(31);
    CPuzzle p;
    p.NewBoard(8, 8, 0, 0, 0);
    p.SetTournament(1);
    const int level0Kinds = p.Kinds() - p.KindsAdded();
    CPuzzle::State s = p.GetState();
    s.score = 321;
    s.progress = 160;
    s.kinds = 12;  // kinds earned on the finished level do not carry over
    s.selX = s.selY = 1;
    p.SetState(s);
    p.StartNextLevel(1);
    EXPECT_EQ(p.GetScore(), 321);
    EXPECT_EQ(p.GetLevel(), 1);
    EXPECT_EQ(p.Progress(), 0);
    EXPECT_FALSE(p.HasSelection());
    EXPECT_EQ(p.HideHints(), 1);
    EXPECT_TRUE(p.IsTournament());
    // Level 1's board is made with the finished level's value: same kinds as level 0.
    EXPECT_EQ(p.Kinds() - p.KindsAdded(), level0Kinds);
    ExpectSettledWithAMove(p);
    p.StartNextLevel(1);
    EXPECT_EQ(p.GetLevel(), 2);
    EXPECT_EQ(p.Kinds() - p.KindsAdded(), level0Kinds + 1);
}

TEST(Generator, FollowsTheClassicSequence) {
    engine::SeedRandom(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
    for (const int value : expected)
        EXPECT_EQ(engine::NextRandom(), value);
    engine::SeedRandom(0);
    EXPECT_EQ(engine::NextRandom(), 38);
    engine::SeedRandom(UINT_MAX);
    for (int i = 0; i < 1000; ++i) {
        const int v = engine::NextRandom();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 32767);
    }
}

TEST(Generator, ClockDefaultsToTheCalendarTime) {
    engine::SetClock(nullptr);
    const std::time_t before = std::time(nullptr);
    const std::time_t now = engine::ClockNow();
    const std::time_t after = std::time(nullptr);
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
}

}  // namespace
