// The board model: construction, settings, level values, new boards and the generator.
#include <gtest/gtest.h>

#include <climits>
#include <ctime>
#include <vector>

#include "BoardText.h"
#include "FrozenClock.h"
#include "engine/Puzzle.h"
#include "engine/Random.h"

using testing_board::BoardText;

namespace {

// Kinds of a new board at level 0, by board edge 7..12 and difficulty Easy, Middle, Hard.
int TableKinds(int edge, int difficulty) {
    return edge + difficulty - 2;
}

void ExpectSettledWithAMove(CPuzzle& p) {
    EXPECT_FALSE(testing_board::HasEmptyCell(p)) << BoardText(p);
    EXPECT_FALSE(testing_board::HasRun(p)) << BoardText(p);
    for (int x = 0; x < p.m_nCols; ++x) {
        for (int y = 0; y < p.m_nRows; ++y)
            EXPECT_LT(p.m_grid[x][y], p.m_nKinds);
    }
    EXPECT_GE(p.CountMoves(), 1);
    EXPECT_GE(testing_board::DistinctMoves(p), 1);
}

TEST(Board, ConstructionDefaults) {
    g_nTileSize = 30;
    CPuzzle p;
    g_nTileSize = 40;
    EXPECT_EQ(p.m_nLevelTarget, 0);
    EXPECT_EQ(p.m_nTilesetBitmap, 157);
    EXPECT_EQ(p.m_nHideHints, 0);
    EXPECT_EQ(p.m_nCols, 7);
    EXPECT_EQ(p.m_nRows, 7);
    EXPECT_EQ(p.m_nDifficulty, 0);
    EXPECT_EQ(p.m_nKinds, 8);
    EXPECT_EQ(p.m_nTileW, 30);
    EXPECT_EQ(p.m_nTileH, 30);
    EXPECT_EQ(p.m_nSelX, -1);
    EXPECT_EQ(p.m_nSelY, -1);
    EXPECT_EQ(p.m_nScore, 0);
    EXPECT_EQ(p.m_nProgress, 0);
    EXPECT_EQ(p.m_nHints, 0);
    EXPECT_EQ(p.m_nKindsAdded, 0);
    EXPECT_EQ(p.m_bTournament, 0);
    EXPECT_EQ(p.m_nLevel, 0);
    for (const auto& column : p.m_grid) {
        for (const auto cell : column)
            EXPECT_EQ(cell, -1);
    }
}

TEST(Board, TilesetStrips) {
    const int strips[][2] = {{0, 157}, {1, 158},  {2, 159},       {3, 165},
                             {4, 166}, {5, 167},  {6, 172},       {7, 174},
                             {8, 157}, {-1, 157}, {INT_MIN, 157}, {INT_MAX, 157}};
    CPuzzle p;
    for (const auto& s : strips) {
        p.SetTileset(5);
        p.SetTileset(s[0]);
        EXPECT_EQ(p.m_nTilesetBitmap, s[1]) << "tileset " << s[0];
    }
}

TEST(Board, LevelTargetByDifficulty) {
    // Easy takes Middle's target on any board, whatever was played before.
    const int targets[][3] = {
        {-1, 100, 150}, {-1, 0, 150}, {0, 100, 150}, {1, 150, 100}, {2, 0, 75}};
    CPuzzle p;
    for (const auto& t : targets) {
        p.m_nDifficulty = static_cast<std::int16_t>(t[0]);
        p.m_nLevelTarget = t[1];
        p.ResetLevelTarget();
        EXPECT_EQ(p.m_nLevelTarget, t[2]) << "difficulty " << t[0];
    }
}

TEST(Board, EasyTargetDoesNotDependOnThePreviousBoard) {
    FrozenClock clock(5);
    CPuzzle p;
    p.NewBoard(9, 9, 1, 0, 0);
    EXPECT_EQ(p.m_nLevelTarget, 100);
    p.NewBoard(9, 9, -1, 0, 0);
    EXPECT_EQ(p.m_nLevelTarget, 150);
}

TEST(Board, LevelIsCompleteOnlyAboveTheTarget) {
    CPuzzle p;
    p.m_nLevelTarget = 150;
    const int cases[][2] = {{149, 0}, {150, 0}, {151, 1}, {-5, 0}, {INT_MAX, 1}};
    for (const auto& c : cases) {
        p.m_nProgress = c[0];
        EXPECT_EQ(p.IsLevelComplete(), c[1]) << "progress " << c[0];
    }
}

TEST(Board, AdvanceLevelSetsTheScoreAndCountsUp) {
    CPuzzle p;
    p.m_nScore = 5;
    p.m_nLevel = 2;
    p.AdvanceLevel(480);
    EXPECT_EQ(p.GetScore(), 480);
    EXPECT_EQ(p.GetLevel(), 3);
    p.m_nLevel = INT_MAX;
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
    EXPECT_EQ(p.m_nHideHints, 1);
    EXPECT_EQ(p.m_bTournament, 1);
    EXPECT_EQ(BoardText(p), board);
    p.NewBoard(8, 8, 0, 0, 0);  // a new board keeps the tileset and game type
    EXPECT_EQ(p.m_nTilesetBitmap, 165);
    EXPECT_EQ(p.m_bTournament, 1);
    EXPECT_EQ(p.m_nHideHints, 0);
}

TEST(NewBoard, EverySizeAndDifficultyIsSettledWithAMove) {
    FrozenClock clock(1000);
    CPuzzle p;
    for (int edge = 7; edge <= 12; ++edge) {
        for (int d = -1; d <= 1; ++d) {
            SCOPED_TRACE(testing::Message() << edge << "x" << edge << " difficulty " << d);
            clock.Set(1000 + edge * 3 + d);
            p.m_nScore = 777;  // what the previous game left
            p.m_nProgress = 99;
            p.m_nSelX = p.m_nSelY = 2;
            p.NewBoard(static_cast<short>(edge), static_cast<short>(edge), static_cast<short>(d), 1,
                       0);
            EXPECT_EQ(p.m_nCols, edge);
            EXPECT_EQ(p.m_nRows, edge);
            EXPECT_EQ(p.m_nDifficulty, d);
            EXPECT_EQ(p.m_nHideHints, 1);
            EXPECT_EQ(p.m_nLevel, 0);
            EXPECT_EQ(p.m_nScore, 0);
            EXPECT_EQ(p.m_nProgress, 0);
            EXPECT_EQ(p.m_nSelX, -1);
            EXPECT_EQ(p.m_nSelY, -1);
            EXPECT_EQ(p.m_nKinds, TableKinds(edge, d) + p.m_nKindsAdded);
            ExpectSettledWithAMove(p);
        }
    }
}

TEST(NewBoard, KindsAddedWhileSettlingStay) {
    FrozenClock clock(3);  // this second's 7 x 7 Hard board scores past a kind step while settling
    CPuzzle p;
    p.NewBoard(7, 7, 1, 0, 0);
    EXPECT_GE(p.m_nKindsAdded, 1);
    EXPECT_EQ(p.m_nKinds, 6 + p.m_nKindsAdded);
    EXPECT_EQ(p.m_nScore, 0);
    EXPECT_EQ(p.m_nProgress, 0);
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
        EXPECT_EQ(p.m_nKinds - p.m_nKindsAdded, c.kinds)
            << c.edge << " " << c.difficulty << " " << c.level;
        EXPECT_LE(p.m_nKinds, 15);
        EXPECT_EQ(p.m_nLevel, c.level);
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
        EXPECT_EQ(p.m_nCols, c.expectCols);
        EXPECT_EQ(p.m_nRows, c.expectRows);
        EXPECT_EQ(p.m_nDifficulty, c.expectDifficulty);
        EXPECT_EQ(p.m_nLevel, c.expectLevel);
        EXPECT_GE(p.m_nKinds, 4);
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
        EXPECT_EQ(p.m_nKinds, 14);
        ExpectSettledWithAMove(p);
    }
}

// Points of the game before must not feed the kind step of a new board's settling.
TEST(NewBoard, SettlingStartsFromZeroProgress) {
    for (const std::time_t second : {3, 40, 41, 42}) {
        FrozenClock clock(second);
        CPuzzle fresh;
        fresh.NewBoard(9, 9, 0, 0, 0);
        CPuzzle played;
        played.m_nProgress = 1000;
        played.m_nScore = 1000;
        played.m_nKindsAdded = 0;
        played.NewBoard(9, 9, 0, 0, 0);
        EXPECT_EQ(BoardText(played), BoardText(fresh)) << "second " << second;
        EXPECT_EQ(played.m_nKinds, fresh.m_nKinds);
        EXPECT_EQ(played.m_nKindsAdded, fresh.m_nKindsAdded);
    }
}

TEST(Restart, KeepsSizeAndDifficultyAndTakesHintsAndLevel) {
    FrozenClock clock(21);
    CPuzzle p;
    p.NewBoard(11, 11, 1, 0, 0);
    p.Restart(1, 3);
    EXPECT_EQ(p.m_nCols, 11);
    EXPECT_EQ(p.m_nRows, 11);
    EXPECT_EQ(p.m_nDifficulty, 1);
    EXPECT_EQ(p.m_nHideHints, 1);
    EXPECT_EQ(p.m_nLevel, 3);
    EXPECT_EQ(p.m_nKinds - p.m_nKindsAdded, 13);
}

TEST(StartNextLevel, CarriesScoreOverAndMakesTheNextBoard) {
    FrozenClock clock(31);
    CPuzzle p;
    p.NewBoard(8, 8, 0, 0, 0);
    p.SetTournament(1);
    const int level0Kinds = p.m_nKinds - p.m_nKindsAdded;
    p.m_nScore = 321;
    p.m_nProgress = 160;
    p.m_nKinds = 12;  // kinds earned on the finished level do not carry over
    p.m_nSelX = p.m_nSelY = 1;
    p.StartNextLevel(1);
    EXPECT_EQ(p.GetScore(), 321);
    EXPECT_EQ(p.GetLevel(), 1);
    EXPECT_EQ(p.m_nProgress, 0);
    EXPECT_EQ(p.m_nSelX, -1);
    EXPECT_EQ(p.m_nHideHints, 1);
    EXPECT_EQ(p.m_bTournament, 1);
    // Level 1's board is made with the finished level's value: same kinds as level 0.
    EXPECT_EQ(p.m_nKinds - p.m_nKindsAdded, level0Kinds);
    ExpectSettledWithAMove(p);
    p.StartNextLevel(1);
    EXPECT_EQ(p.GetLevel(), 2);
    EXPECT_EQ(p.m_nKinds - p.m_nKindsAdded, level0Kinds + 1);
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
