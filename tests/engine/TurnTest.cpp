// One whole turn through PlayClick: the click, the settle loop and the end-of-turn decision.
#include <gtest/gtest.h>

#include <vector>

#include "BoardText.h"
#include "FrozenClock.h"
#include "engine/Puzzle.h"

using testing_board::BoardText;
using testing_board::SetBoard;

namespace {

// 7 x 7 without a move: kind (x + y) mod 7.
const std::vector<std::string> kNoMove7 = {"abcdefg", "bcdefga", "cdefgab", "defgabc",
                                           "efgabcd", "fgabcde", "gabcdef"};

int CellPx(int x) {
    return 80 + 40 * x + 20;
}
int CellPy(int y) {
    return 105 + 40 * y + 20;
}

struct Recorder {
    int clicks = 0;
    std::vector<SettleStep> steps;
    TurnEnd Play(CPuzzle& p, int px, int py, int tournament) {
        return p.PlayClick(
            px, py, tournament, 0, [this] { ++clicks; },
            [this](SettleStep s) { steps.push_back(s); });
    }
};

// A board with few moves, one of them swapping (2, 2) and (2, 3), which makes a row of three
// in row 2 with tiles above it.
CPuzzle OneMoveBoard() {
    CPuzzle p;
    SetBoard(p, kNoMove7);
    p.m_nKinds = 7;
    p.m_grid[0][2] = 0;
    p.m_grid[1][2] = 0;
    p.m_grid[2][3] = 0;
    return p;
}

TEST(PlayClick, SelectingClickRunsNoStepsButStillTestsTheBoard) {
    FrozenClock clock(50);
    CPuzzle p = OneMoveBoard();
    const std::string before = BoardText(p);
    p.m_nHints = 0;
    Recorder r;
    EXPECT_EQ(r.Play(p, CellPx(2), CellPy(2), 0), TurnEnd::Continue);
    EXPECT_EQ(r.clicks, 1);
    EXPECT_TRUE(r.steps.empty());
    EXPECT_EQ(clock.Reads(), 1);  // seeded on every click on the board
    EXPECT_EQ(p.m_nSelX, 2);
    EXPECT_EQ(BoardText(p), before);
    EXPECT_EQ(p.IsHinted(2, 3), 1);  // the end-of-game test rebuilt the hint list
}

TEST(PlayClick, SwapClearsFallsRefillsAndSettles) {
    FrozenClock clock(51);
    CPuzzle p = OneMoveBoard();
    Recorder r;
    r.Play(p, CellPx(2), CellPy(2), 0);
    const TurnEnd end = r.Play(p, CellPx(2), CellPy(3), 0);
    EXPECT_EQ(r.clicks, 2);
    ASSERT_GE(r.steps.size(), 3u);
    // One fall step brings rows 0 and 1 down together over the cleared row, one refill step
    // fills row 0; in every pass the falling comes before the refill.
    EXPECT_EQ(r.steps[0], SettleStep::Clear);
    EXPECT_EQ(r.steps[1], SettleStep::Fall);
    EXPECT_EQ(r.steps[2], SettleStep::Refill);
    for (std::size_t i = 1; i < r.steps.size(); ++i) {
        if (r.steps[i] == SettleStep::Fall) {
            EXPECT_NE(r.steps[i - 1], SettleStep::Refill);
        }
    }
    EXPECT_GE(p.GetScore(), 6);
    EXPECT_FALSE(testing_board::HasEmptyCell(p));
    EXPECT_FALSE(testing_board::HasRun(p));
    EXPECT_EQ(end, p.CountMoves() == 0 ? TurnEnd::GameOver : TurnEnd::Continue);
}

TEST(PlayClick, ClickOffTheBoardChangesNothing) {
    FrozenClock clock(52);
    CPuzzle p = OneMoveBoard();
    const std::string before = BoardText(p);
    Recorder r;
    EXPECT_EQ(r.Play(p, 5, 5, 0), TurnEnd::Continue);
    EXPECT_EQ(BoardText(p), before);
    EXPECT_EQ(p.m_nSelX, -1);
    EXPECT_TRUE(r.steps.empty());
}

struct EndCase {
    const char* name;
    bool hasMove;
    int tournament;
    int progress;  // against a target of 150
    TurnEnd end;
};

class TurnEndTable : public ::testing::TestWithParam<EndCase> {};

TEST_P(TurnEndTable, DecidesBetweenNextLevelGameOverAndContinue) {
    const EndCase& c = GetParam();
    FrozenClock clock(60);
    CPuzzle p = c.hasMove ? OneMoveBoard() : CPuzzle();
    if (!c.hasMove) {
        SetBoard(p, kNoMove7);
        p.m_nKinds = 7;
    }
    p.m_nLevelTarget = 150;
    p.m_nProgress = c.progress;
    p.m_nScore = 900;
    p.m_nLevel = 4;
    Recorder r;
    EXPECT_EQ(r.Play(p, CellPx(6), CellPy(6), c.tournament), c.end);
    if (c.end == TurnEnd::NextLevel) {
        EXPECT_EQ(p.GetScore(), 900);
        EXPECT_EQ(p.GetLevel(), 5);
        EXPECT_EQ(p.m_nProgress, 0);
        EXPECT_EQ(p.m_nSelX, -1);
        EXPECT_GE(p.CountMoves(), 1);
    } else {
        EXPECT_EQ(p.GetLevel(), 4);
        EXPECT_EQ(p.m_nSelX, 6);
    }
}

const EndCase kEndCases[] = {
    {"SimpleGameWithAMoveContinues", true, 0, 500, TurnEnd::Continue},
    {"SimpleGameNeverChangesLevel", false, 0, 500, TurnEnd::GameOver},
    {"SimpleGameWithoutAMoveEnds", false, 0, 0, TurnEnd::GameOver},
    {"TournamentBelowTargetWithoutAMoveEnds", false, 1, 150, TurnEnd::GameOver},
    {"TournamentBelowTargetContinues", true, 1, 150, TurnEnd::Continue},
    {"TournamentAboveTargetWithoutAMoveGoesOn", false, 1, 151, TurnEnd::NextLevel},
    {"TournamentAboveTargetWithAMove", true, 1, 151, TurnEnd::NextLevel},
};

INSTANTIATE_TEST_SUITE_P(Turns, TurnEndTable, ::testing::ValuesIn(kEndCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
