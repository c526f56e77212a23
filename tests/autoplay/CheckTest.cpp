// The autoplayer's own checks must catch a board that is not settled or not counted right,
// and its strategies must pick real moves.
#include <gtest/gtest.h>

#include <string>

#include "engine/Puzzle.h"
#include "engine/Random.h"
#include "tools/autoplay/AutoPlay.h"

namespace {

std::time_t FixedSecond() {
    return 4242;
}

class AutoPlayChecks : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SetClock(&FixedSecond);
        board.NewBoard(9, 9, 0, 0, 0);
        ASSERT_EQ(autoplay::CheckSettled(board, true), "");
    }
    void TearDown() override { engine::SetClock(nullptr); }
    CPuzzle board;
};

TEST_F(AutoPlayChecks, CatchesEveryBrokenInvariant) {
    struct Breakage {
        const char* name;
        void (*apply)(CPuzzle&);
        const char* message;
    };
    const Breakage cases[] = {
        {"empty cell", [](CPuzzle& p) { p.m_grid[4][4] = -1; }, "empty cell at 4,4"},
        {"unknown kind", [](CPuzzle& p) { p.m_grid[2][3] = p.m_nKinds; }, "unknown kind"},
        {"run", [](CPuzzle& p) { p.m_grid[0][0] = p.m_grid[1][0] = p.m_grid[2][0] = 0; },
         "run left"},
        {"selection", [](CPuzzle& p) { p.m_nSelX = p.m_nSelY = 1; }, "still selected"},
        {"kinds", [](CPuzzle& p) { p.m_nKinds = 16; }, "kinds out of range"},
    };
    for (const Breakage& b : cases) {
        CPuzzle broken = board;
        b.apply(broken);
        const std::string fault = autoplay::CheckSettled(broken, true);
        EXPECT_NE(fault.find(b.message), std::string::npos) << b.name << ": " << fault;
        EXPECT_NE(fault.find(" kinds, score "), std::string::npos) << "the board is printed";
    }
}

TEST_F(AutoPlayChecks, CatchesAnEndThatDoesNotMatchTheMoves) {
    EXPECT_NE(autoplay::CheckSettled(board, false).find("ended with"), std::string::npos);
    // 9 x 9 without a move: kind (x + y) mod 9.
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y)
            board.m_grid[x][y] = static_cast<std::int16_t>((x + y) % 9);
    }
    board.m_nKinds = 9;
    EXPECT_EQ(autoplay::CheckSettled(board, false), "");
    EXPECT_NE(autoplay::CheckSettled(board, true).find("without a move"), std::string::npos);
}

TEST_F(AutoPlayChecks, StrategiesPickMovesTheBoardAccepts) {
    for (const auto strategy : {autoplay::Strategy::First, autoplay::Strategy::Greedy}) {
        const autoplay::Move m = autoplay::ChooseMove(board, strategy);
        ASSERT_TRUE(m.valid());
        CPuzzle copy = board;
        copy.ClickAt(autoplay::CellPixelX(copy, m.x1), autoplay::CellPixelY(copy, m.y1));
        copy.ClickAt(autoplay::CellPixelX(copy, m.x2), autoplay::CellPixelY(copy, m.y2));
        EXPECT_EQ(copy.m_nSelX, -1) << "the swap was made";
    }
}

TEST_F(AutoPlayChecks, GreedyTakesTheSwapThatScoresMost) {
    // 9 x 9 without a move: kind (x + y) mod 9; then some moves of different worth.
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y)
            board.m_grid[x][y] = static_cast<std::int16_t>((x + y) % 9);
    }
    board.m_nKinds = 9;
    // Moving (2, 1) up gives row 0 a run of three.
    board.m_grid[0][0] = board.m_grid[1][0] = 0;
    board.m_grid[2][1] = 0;
    // Row 7 holds kind 8 at x 1, 3, 4, 6 and 7: moving (2, 6) down makes four, moving (5, 6)
    // down makes five.
    board.m_grid[3][7] = board.m_grid[4][7] = board.m_grid[6][7] = board.m_grid[7][7] = 8;
    board.m_grid[5][6] = 8;
    ASSERT_EQ(autoplay::CheckSettled(board, true), "");
    const autoplay::Move m = autoplay::ChooseMove(board, autoplay::Strategy::Greedy);
    const bool fiveRun = m.x1 == 5 && m.y1 == 6 && m.x2 == 5 && m.y2 == 7;
    EXPECT_TRUE(fiveRun) << m.x1 << "," << m.y1 << " - " << m.x2 << "," << m.y2;
}

TEST_F(AutoPlayChecks, WholeGamesEndCleanlyWithEveryCheck) {
    for (const bool tournament : {false, true}) {
        autoplay::GameOptions options;
        options.size = 1;
        options.tournament = tournament;
        const autoplay::GameResult r = autoplay::PlayGame(board, options);
        EXPECT_EQ(r.fault, "");
        EXPECT_GT(r.turns, 0);
        EXPECT_FALSE(r.stopped);
        EXPECT_EQ(board.CountMoves(), 0);
        if (!tournament) {
            EXPECT_EQ(r.level, 0);
        }
    }
}

}  // namespace
