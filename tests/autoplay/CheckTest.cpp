// The autoplayer's own checks must catch a board that is not settled or not counted right,
// and its strategies must pick real moves.
#include <gtest/gtest.h>

#include <string>

#include "engine/Puzzle.h"
#include "tests/support/BoardText.h"
#include "tools/autoplay/AutoPlay.h"

namespace {

using test_support::SetCell;

// 9 x 9 without a move: kind (x + y) mod 9.
const test_support::Rows kNoMove9 = {"ABCDEFGHI", "BCDEFGHIA", "CDEFGHIAB",
                                     "DEFGHIABC", "EFGHIABCD", "FGHIABCDE",
                                     "GHIABCDEF", "HIABCDEFG", "IABCDEFGH"};

// gtest builds a new fixture object for each test, so a test may overwrite board freely. The board
// each test starts with has already passed CheckSettled, so a fault found later comes from what
// the test changed.
class AutoPlayChecks : public ::testing::Test {
protected:
    void SetUp() override {
        board.NewBoard(9, 9, engine::Difficulty::Middle, 0, 0, 4242);
        // An empty string means no fault. The second argument says whether the board should still
        // have a move. A failed ASSERT here keeps the test body from running.
        ASSERT_EQ(autoplay::CheckSettled(board, true), "");
    }
    CPuzzle board;
};

TEST_F(AutoPlayChecks, CatchesEveryBrokenInvariant) {
    struct Breakage {
        const char* name;
        void (*apply)(CPuzzle&);
        const char* message;
    };
    // The lambdas capture nothing, so they convert to plain function pointers and can touch only
    // the board passed in. Kinds run from 0 to Kinds() - 1, so Kinds() itself is the lowest value
    // too high.
    const Breakage cases[] = {
        {"empty cell", [](CPuzzle& p) { SetCell(p, 4, 4, -1); }, "empty cell at 4,4"},
        {"unknown kind", [](CPuzzle& p) { SetCell(p, 2, 3, p.Kinds()); }, "unknown kind"},
        {"run",
         [](CPuzzle& p) {
             for (int x = 0; x < 3; ++x)
                 SetCell(p, x, 0, 0);
         },
         "run left"},
        {"selection", [](CPuzzle& p) { test_support::SetSelection(p, 1, 1); }, "still selected"},
        {"no kinds",
         [](CPuzzle& p) {
             // With zero kinds all the cells are out of range as well, yet the fault must name the
             // count.
             CPuzzle::State s = p.GetState();
             s.kinds = 0;
             p.SetState(s);
         },
         "kinds out of range: 0"},
    };
    for (const Breakage& b : cases) {
        // A copy for each case keeps one breakage from hiding the next.
        CPuzzle broken = board;
        b.apply(broken);
        const std::string fault = autoplay::CheckSettled(broken, true);
        EXPECT_NE(fault.find(b.message), std::string::npos) << b.name << ": " << fault;
        EXPECT_NE(fault.find(" kinds, score "), std::string::npos) << "the board is printed";
    }
}

TEST_F(AutoPlayChecks, CatchesAnEndThatDoesNotMatchTheMoves) {
    EXPECT_NE(autoplay::CheckSettled(board, false).find("ended with"), std::string::npos);
    board = test_support::MakeBoard(kNoMove9, {.kinds = 9});
    EXPECT_EQ(autoplay::CheckSettled(board, false), "");
    EXPECT_NE(autoplay::CheckSettled(board, true).find("without a move"), std::string::npos);
}

TEST_F(AutoPlayChecks, StrategiesPickMovesTheBoardAccepts) {
    for (const auto strategy : {autoplay::Strategy::First, autoplay::Strategy::Greedy}) {
        const autoplay::Move m = autoplay::ChooseMove(board, strategy);
        ASSERT_TRUE(m.valid());
        CPuzzle copy = board;
        copy.ClickAt(m.x1, m.y1);
        // A cleared selection alone does not prove that cells moved, so the board's text is
        // compared with the untouched original too.
        copy.ClickAt(m.x2, m.y2);
        EXPECT_FALSE(copy.HasSelection()) << "the swap was made";
        EXPECT_NE(test_support::BoardText(copy), test_support::BoardText(board));
    }
}

TEST_F(AutoPlayChecks, GreedyTakesTheSwapThatScoresMost) {
    // kNoMove9 with some moves of different worth. Moving (2, 1) up gives row 0 a run of three
    // A's. Row 7 holds I at x 1, 3, 4, 6 and 7: moving (2, 6) down makes four, moving (5, 6)
    // down makes five.
    board =
        test_support::MakeBoard({"AACDEFGHI", "BCAEFGHIA", "CDEFGHIAB", "DEFGHIABC", "EFGHIABCD",
                                 "FGHIABCDE", "GHIABIDEF", "HIAIIDIIG", "IABCDEFGH"},
                                {.kinds = 9});
    // The planted pieces must not form a run of their own, or the comparison of moves would start
    // from an unsettled board.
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
        // Made anew in each round, so both kinds of game start from the same seed.
        autoplay::Seeds seeds{4242};
        const autoplay::GameResult r = autoplay::PlayGame(board, options, seeds);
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
