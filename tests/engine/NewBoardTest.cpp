// The board model: construction, settings, level values, new boards and the generator.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/Puzzle.h"
#include "engine/Random.h"
#include "tests/support/BoardText.h"

using engine::Difficulty;
using test_support::BoardText;
using test_support::MakeBoard;

namespace {

constexpr Difficulty kEasy = Difficulty::Easy;
constexpr Difficulty kMiddle = Difficulty::Middle;
constexpr Difficulty kHard = Difficulty::Hard;

// Kinds of a new board at level 0, by board edge 7..12 and difficulty Easy, Middle, Hard.
int TableKinds(int edge, Difficulty difficulty) {
    return edge + engine::Key(difficulty) - 2;
}

// A new board as the game makes one, with `seed` for the clock's second.
void Deal(CPuzzle& p, int edge, Difficulty difficulty, int level, unsigned seed,
          int hideHints = 0) {
    p.NewBoard(static_cast<short>(edge), static_cast<short>(edge), difficulty,
               static_cast<short>(hideHints), level, seed);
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
    EXPECT_FALSE(p.ClearRuns());
    int steps = 0;
    p.Settle([&](SettleStep) { ++steps; });
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(p.Score(), 0);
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

// A new board's target, whatever the board before it had: Easy takes Middle's.
TEST(Board, LevelTargetByDifficulty) {
    const struct {
        Difficulty difficulty;
        int before, target;
    } targets[] = {{kEasy, 100, 150}, {kEasy, 0, 150}, {kMiddle, 100, 150}, {kHard, 150, 100}};
    for (const auto& t : targets) {
        CPuzzle p = MakeBoard({}, {.difficulty = t.difficulty, .levelTarget = t.before});
        p.Restart(0, 0, 5);
        EXPECT_EQ(p.LevelTarget(), t.target) << engine::Title(t.difficulty);
    }
}

TEST(Board, EasyTargetDoesNotDependOnThePreviousBoard) {
    CPuzzle p;
    Deal(p, 9, kHard, 0, 5);
    EXPECT_EQ(p.LevelTarget(), 100);
    Deal(p, 9, kEasy, 0, 5);
    EXPECT_EQ(p.LevelTarget(), 150);
}

TEST(Board, LevelIsCompleteOnlyAboveTheTarget) {
    const struct {
        int progress;
        bool complete;
    } cases[] = {{149, false}, {150, false}, {151, true}, {-5, false}, {INT_MAX, true}};
    for (const auto& c : cases) {
        const CPuzzle p = MakeBoard({}, {.progress = c.progress, .levelTarget = 150});
        EXPECT_EQ(p.IsLevelComplete(), c.complete) << "progress " << c.progress;
    }
}

// The level step keeps the score and counts the level up, never past the largest level.
TEST(Board, NextLevelKeepsTheScoreAndCountsUp) {
    CPuzzle p = MakeBoard({}, {.score = 480, .level = 2});
    p.StartNextLevel(7);
    EXPECT_EQ(p.Score(), 480);
    EXPECT_EQ(p.Level(), 3);
    p = MakeBoard({}, {.score = 1, .level = INT_MAX});
    p.StartNextLevel(7);
    EXPECT_EQ(p.Score(), 1);
    EXPECT_EQ(p.Level(), INT_MAX);
}

TEST(Board, SettingsLeaveTheBoardAlone) {
    CPuzzle p;
    Deal(p, 8, kMiddle, 0, 9);
    const std::string board = BoardText(p);
    p.SetHideHints(1);
    p.SetTournament(true);
    p.SetTileset(3);
    EXPECT_EQ(p.HideHints(), 1);
    EXPECT_TRUE(p.IsTournament());
    EXPECT_EQ(p.Tileset(), 3);
    EXPECT_EQ(BoardText(p), board);
    Deal(p, 8, kMiddle, 0, 9);  // a new board keeps the tileset and game type
    EXPECT_EQ(p.Tileset(), 3);
    EXPECT_TRUE(p.IsTournament());
    EXPECT_EQ(p.HideHints(), 0);
}

TEST(NewBoard, EverySizeAndDifficultyIsSettledWithAMove) {
    CPuzzle p;
    for (int edge = 7; edge <= 12; ++edge) {
        for (const Difficulty d : engine::kDifficulties) {
            SCOPED_TRACE(testing::Message() << edge << "x" << edge << " " << engine::Title(d));
            // What the previous game left.
            p = MakeBoard({}, {.score = 777, .progress = 99, .level = 3, .selX = 2, .selY = 2});
            Deal(p, edge, d, 0, static_cast<unsigned>(1000 + edge * 3 + engine::Key(d)), 1);
            EXPECT_EQ(p.Cols(), edge);
            EXPECT_EQ(p.Rows(), edge);
            EXPECT_EQ(p.Difficulty(), d);
            EXPECT_EQ(p.HideHints(), 1);
            EXPECT_EQ(p.Level(), 0);
            EXPECT_EQ(p.Score(), 0);
            EXPECT_EQ(p.Progress(), 0);
            EXPECT_FALSE(p.HasSelection());
            EXPECT_EQ(p.Kinds(), TableKinds(edge, d) + p.KindsAdded());
            ExpectSettledWithAMove(p);
        }
    }
}

TEST(NewBoard, KindsAddedWhileSettlingStay) {
    CPuzzle p;
    Deal(p, 7, kHard, 0, 3);  // this seed's 7 x 7 Hard board scores past a kind step settling
    EXPECT_GE(p.KindsAdded(), 1);
    EXPECT_EQ(p.Kinds(), 6 + p.KindsAdded());
    EXPECT_EQ(p.Score(), 0);
    EXPECT_EQ(p.Progress(), 0);
}

struct KindsCase {
    int edge;
    Difficulty difficulty;
    int level, kinds;
};

TEST(NewBoard, KindsGrowWithTheLevelUpTo15) {
    const KindsCase cases[] = {{7, kEasy, 0, 4},   {12, kHard, 0, 11},  {12, kHard, 4, 15},
                               {12, kHard, 6, 15}, {9, kMiddle, 3, 10}, {7, kHard, 8, 14},
                               {7, kHard, 9, 15},  {7, kEasy, 1, 5},    {10, kMiddle, INT_MAX, 15}};
    CPuzzle p;
    for (const KindsCase& c : cases) {
        Deal(p, c.edge, c.difficulty, c.level, 77);
        EXPECT_EQ(p.Kinds() - p.KindsAdded(), c.kinds)
            << c.edge << " " << engine::Title(c.difficulty) << " " << c.level;
        EXPECT_LE(p.Kinds(), 15);
        EXPECT_EQ(p.Level(), c.level);
    }
}

// Values from outside the game's range are brought to a board that can be played.
struct ClampCase {
    int cols, rows;
    Difficulty difficulty;
    int level;
    int expectCols, expectRows, expectLevel;
};

TEST(NewBoard, OutOfRangeValuesAreBroughtIntoRange) {
    const ClampCase cases[] = {
        {0, 0, kMiddle, 0, 7, 7, 0},
        {100, 100, kHard, 0, 15, 15, 0},
        {SHRT_MIN, SHRT_MAX, kEasy, INT_MIN, 7, 15, 0},
        {6, 16, kEasy, -1, 7, 15, 0},
        {8, 10, kMiddle, 0, 8, 10, 0},
        {15, 15, kHard, 2, 15, 15, 2},
    };
    CPuzzle p;
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cols << " " << c.rows << " " << c.level);
        p.NewBoard(static_cast<short>(c.cols), static_cast<short>(c.rows), c.difficulty, 0, c.level,
                   11);
        EXPECT_EQ(p.Cols(), c.expectCols);
        EXPECT_EQ(p.Rows(), c.expectRows);
        EXPECT_EQ(p.Difficulty(), c.difficulty);
        EXPECT_EQ(p.Level(), c.expectLevel);
        EXPECT_GE(p.Kinds(), 4);
        ExpectSettledWithAMove(p);
    }
}

// A board asked for by its seed: one seed always deals the same board, whatever the board held
// before, and the next seed another one.
TEST(NewBoard, OneSeedGivesOneBoard) {
    CPuzzle a;
    CPuzzle b = MakeBoard({"AB", "BA"}, {.score = 50});
    Deal(a, 10, kMiddle, 0, 123456);
    Deal(b, 10, kMiddle, 0, 123456);
    EXPECT_EQ(BoardText(a), BoardText(b));
    EXPECT_TRUE(a.Generator() == b.Generator());
    Deal(b, 10, kMiddle, 0, 123457);
    EXPECT_NE(BoardText(a), BoardText(b));
}

// The first deal of these seeds on 7 x 7 Hard at level 8 (14 kinds) holds no move after
// settling, so the board must be dealt again from the same seed: the next deal goes on with the
// following random numbers instead of repeating the first one forever.
TEST(NewBoard, ADealWithoutAMoveIsDealtAgainFromTheSameSeed) {
    for (const unsigned seed : {0u, 1u, 3u, 7u, 8u, 10u, 14u}) {
        CPuzzle p;
        Deal(p, 7, kHard, 8, seed);
        EXPECT_EQ(p.Kinds(), 14);
        ExpectSettledWithAMove(p);
    }
}

// Points of the game before must not feed the kind step of a new board's settling.
TEST(NewBoard, SettlingStartsFromZeroProgress) {
    for (const unsigned seed : {3u, 40u, 41u, 42u}) {
        CPuzzle fresh;
        Deal(fresh, 9, kMiddle, 0, seed);
        CPuzzle played = MakeBoard({}, {.score = 1000, .progress = 1000});
        Deal(played, 9, kMiddle, 0, seed);
        EXPECT_EQ(BoardText(played), BoardText(fresh)) << "seed " << seed;
        EXPECT_EQ(played.Kinds(), fresh.Kinds());
        EXPECT_EQ(played.KindsAdded(), fresh.KindsAdded());
    }
}

TEST(Restart, KeepsSizeAndDifficultyAndTakesHintsAndLevel) {
    CPuzzle p;
    Deal(p, 11, kHard, 0, 21);
    p.Restart(1, 3, 21);
    EXPECT_EQ(p.Cols(), 11);
    EXPECT_EQ(p.Rows(), 11);
    EXPECT_EQ(p.Difficulty(), kHard);
    EXPECT_EQ(p.HideHints(), 1);
    EXPECT_EQ(p.Level(), 3);
    EXPECT_EQ(p.Kinds() - p.KindsAdded(), 13);
}

TEST(StartNextLevel, CarriesScoreOverAndMakesTheNextBoard) {
    CPuzzle p;
    Deal(p, 8, kMiddle, 0, 31);
    p.SetTournament(true);
    const int level0Kinds = p.Kinds() - p.KindsAdded();
    CPuzzle::State s = p.GetState();
    s.score = 321;
    s.progress = 160;
    s.kinds = 12;  // kinds earned on the finished level do not carry over
    s.selX = s.selY = 1;
    s.hideHints = 1;  // the next board keeps the board's hint setting
    p.SetState(s);
    p.StartNextLevel(31);
    EXPECT_EQ(p.Score(), 321);
    EXPECT_EQ(p.Level(), 1);
    EXPECT_EQ(p.Progress(), 0);
    EXPECT_FALSE(p.HasSelection());
    EXPECT_EQ(p.HideHints(), 1);
    EXPECT_TRUE(p.IsTournament());
    // Level 1's board is made with the finished level's value: same kinds as level 0.
    EXPECT_EQ(p.Kinds() - p.KindsAdded(), level0Kinds);
    ExpectSettledWithAMove(p);
    p.StartNextLevel(32);
    EXPECT_EQ(p.Level(), 2);
    EXPECT_EQ(p.Kinds() - p.KindsAdded(), level0Kinds + 1);
}

// The generator each board holds follows the classic sequence for a seed.
TEST(Generator, FollowsTheClassicSequence) {
    engine::Random random(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
    for (const int value : expected)
        EXPECT_EQ(random.Next(), value);
    random.Seed(0);
    EXPECT_EQ(random.Next(), 38);
    EXPECT_EQ(engine::Random().Next(), 41);  // unseeded, as if seeded with 1
    random.Seed(UINT_MAX);
    for (int i = 0; i < 1000; ++i) {
        const int v = random.Next();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 32767);
    }
}

}  // namespace
