// One whole turn through PlayClick: the click, the settle loop and how the turn ends, played on
// hand-made boards. Where a count matters the seed (the clock's second in the game) is chosen so
// that the random refill adds no run, which makes the points of the turn and the board it leaves
// known exactly.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Puzzle.h"
#include "engine/Random.h"
#include "tests/support/BoardText.h"

using test_support::BoardText;
using test_support::MakeBoard;
using test_support::Rows;
using test_support::TurnOutcome;

namespace {

// 7 x 7 without a move: kind (x + y) mod 7.
const Rows kNoMove7 = {"ABCDEFG", "BCDEFGA", "CDEFGAB", "DEFGABC", "EFGABCD", "FGABCDE", "GABCDEF"};

// kNoMove7 with an E put at the start of row 3: swapping (2, 2) and (2, 3) makes a row of three
// E's there, with tiles above it; it is the board's only move.
const Rows kOneMove7 = {"ABCDEFG", "BCDEFGA", "CDEFGAB", "EEFGABC",
                        "EFGABCD", "FGABCDE", "GABCDEF"};

// What that swap leaves when the refill adds no run: the E's cleared, the three columns above
// them one cell lower and three new tiles at the top (not compared).
const Rows kOneMove7After = {"???DEFG", "ABCEFGA", "BCDFGAB", "CDFGABC",
                             "EFGABCD", "FGABCDE", "GABCDEF"};

// The board as text with the cells where `pattern` has '?' replaced by '?'.
std::string Masked(const CPuzzle& p, const Rows& pattern) {
    std::string text = BoardText(p);
    const std::string want = test_support::Join(pattern);
    for (std::size_t i = 0; i < text.size() && i < want.size(); ++i)
        if (want[i] == '?')
            text[i] = '?';
    return text;
}

struct Recorder {
    int clicks = 0;
    std::vector<SettleStep> steps;
    TurnEnd Play(CPuzzle& p, int x, int y, unsigned seed) {
        return p.PlayClick(
            x, y, seed, [this] { ++clicks; }, [this](SettleStep s) { steps.push_back(s); });
    }
};

TEST(PlayClick, SelectingClickRunsNoStepsButEndsAGameWithoutAMove) {
    CPuzzle p = MakeBoard(kOneMove7, {.kinds = 7});
    Recorder r;
    EXPECT_EQ(r.Play(p, 2, 2, 50), TurnEnd::Continue);
    EXPECT_EQ(r.clicks, 1);
    EXPECT_TRUE(r.steps.empty());
    EXPECT_TRUE(p.Generator() == engine::Random(50));  // seeded on every click on the board
    EXPECT_EQ(p.SelX(), 2);
    EXPECT_EQ(p.SelY(), 2);
    EXPECT_EQ(BoardText(p), test_support::Join(kOneMove7));

    // Whatever the click, a board without a move ends the game.
    CPuzzle none = MakeBoard(kNoMove7, {.kinds = 7});
    EXPECT_EQ(r.Play(none, 6, 6, 50), TurnEnd::GameOver);
    none.SetTournament(true);
    EXPECT_EQ(r.Play(none, 6, 6, 50), TurnEnd::GameOver);
    EXPECT_TRUE(r.steps.empty());
    EXPECT_EQ(BoardText(none), test_support::Join(kNoMove7));
}

TEST(PlayClick, ClicksOffTheBoardChangeNothing) {
    for (const auto& at : {std::pair{-1, 0}, std::pair{0, -1}, std::pair{7, 0}, std::pair{0, 7}}) {
        CPuzzle p = MakeBoard(kOneMove7, {.kinds = 7});
        Recorder r;
        EXPECT_EQ(r.Play(p, at.first, at.second, 52), TurnEnd::Continue);
        EXPECT_EQ(BoardText(p), test_support::Join(kOneMove7));
        EXPECT_FALSE(p.HasSelection());
        EXPECT_TRUE(r.steps.empty());
    }
}

TEST(Turn, SwapClearsFallsRefillsAndSettles) {
    const CPuzzle start = MakeBoard(kOneMove7, {.kinds = 7, .selX = 2, .selY = 2});
    const std::time_t second =
        test_support::FindClock(start, 2, 3, 0, [](const TurnOutcome& o) { return o.clears == 1; });
    ASSERT_NE(second, 0);
    CPuzzle p = start;
    Recorder r;
    r.Play(p, 2, 3, static_cast<unsigned>(second));
    // One fall step brings rows 0 to 2 down together over the cleared row, one refill step
    // fills row 0.
    EXPECT_EQ(r.steps,
              (std::vector<SettleStep>{SettleStep::Clear, SettleStep::Fall, SettleStep::Refill}));
    EXPECT_EQ(Masked(p, kOneMove7After), test_support::Join(kOneMove7After));
    EXPECT_EQ(p.Score(), 6);  // three tiles on Middle
    EXPECT_EQ(p.Progress(), 6);
    EXPECT_FALSE(p.HasSelection());
    EXPECT_FALSE(test_support::HasEmptyCell(p));
    EXPECT_FALSE(test_support::HasRun(p));
}

// The chain reaction the playing tests use: three clearing passes, the frames and the points
// the shared constants give.
TEST(Turn, ChainReactionClearsThreeTimes) {
    const CPuzzle start = test_support::ChainBoard();
    const std::time_t second = test_support::FindClock(start, 0, 6, 0, [](const TurnOutcome& o) {
        return o.clears == 3 && o.end == TurnEnd::Continue;
    });
    ASSERT_NE(second, 0);
    CPuzzle p = start;
    Recorder r;
    EXPECT_EQ(r.Play(p, 0, 6, static_cast<unsigned>(second)), TurnEnd::Continue);
    using S = SettleStep;
    const std::vector<SettleStep> want = {
        S::Clear, S::Fall, S::Fall,   S::Fall, S::Refill, S::Refill, S::Refill,  // column 0
        S::Clear, S::Fall, S::Refill,                                            // row 4
        S::Clear, S::Fall, S::Fall,   S::Fall, S::Refill, S::Refill, S::Refill,  // column 1
    };
    EXPECT_EQ(r.steps, want);
    EXPECT_EQ(r.clicks + static_cast<int>(r.steps.size()), test_support::kChainFrames);
    EXPECT_EQ(p.Score(), test_support::kChainPoints);
    EXPECT_FALSE(test_support::HasEmptyCell(p));
    EXPECT_FALSE(test_support::HasRun(p));
}

// How a real swap's turn ends, by game type and by where its six points take the progress
// against a target of 150: a simple game never changes level; a tournament level is complete
// only when the progress passes the target, and then the next level starts even when no move
// is left. Each case plays a refill that adds no run, leading to the end named.
struct EndCase {
    const char* name;
    int tournament;
    int progress;  // before the turn
    TurnEnd end;
};

class TurnEnds : public ::testing::TestWithParam<EndCase> {};

CPuzzle EndBoard(int tournament, int progress) {
    return MakeBoard(kOneMove7, {.kinds = 7,
                                 .score = 900,
                                 .progress = progress,
                                 .level = 4,
                                 .levelTarget = 150,
                                 .tournament = tournament != 0,
                                 .selX = 2,
                                 .selY = 2});
}

TEST_P(TurnEnds, AsTheBoardAndTheProgressSay) {
    const EndCase& c = GetParam();
    const CPuzzle start = EndBoard(c.tournament, c.progress);
    const std::time_t second = test_support::FindClock(
        start, 2, 3, c.tournament,
        [&](const TurnOutcome& o) { return o.clears == 1 && o.end == c.end; });
    ASSERT_NE(second, 0) << "no refill leads to that end";
    const TurnOutcome o = test_support::Simulate(start, 2, 3, c.tournament, second);
    const CPuzzle& p = o.board;
    EXPECT_EQ(p.Score(), 906);
    EXPECT_FALSE(p.HasSelection());
    EXPECT_FALSE(test_support::HasEmptyCell(p));
    EXPECT_FALSE(test_support::HasRun(p));
    if (c.end == TurnEnd::NextLevel) {
        // A new board of the next level, made with the finished level's kinds.
        EXPECT_EQ(p.Level(), 5);
        EXPECT_EQ(p.Progress(), 0);
        EXPECT_EQ(p.Kinds() - p.KindsAdded(), 7 + 4 - 2);
        EXPECT_NE(Masked(p, kOneMove7After), test_support::Join(kOneMove7After));
        EXPECT_GT(test_support::DistinctMoves(p), 0);
    } else {
        EXPECT_EQ(p.Level(), 4);
        EXPECT_EQ(p.Progress(), c.progress + 6);
        EXPECT_EQ(Masked(p, kOneMove7After), test_support::Join(kOneMove7After));
        EXPECT_EQ(test_support::DistinctMoves(p) > 0, c.end == TurnEnd::Continue);
    }
}

const EndCase kEndCases[] = {
    {"SimpleGamePastTheTargetGoesOn", 0, 148, TurnEnd::Continue},
    {"SimpleGamePastTheTargetEndsWithoutAMove", 0, 148, TurnEnd::GameOver},
    {"TournamentReachingTheTargetGoesOn", 1, 144, TurnEnd::Continue},
    {"TournamentReachingTheTargetEndsWithoutAMove", 1, 144, TurnEnd::GameOver},
    {"TournamentPassingTheTargetStartsTheNextLevel", 1, 145, TurnEnd::NextLevel},
};

INSTANTIATE_TEST_SUITE_P(Turns, TurnEnds, ::testing::ValuesIn(kEndCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The same swap and the same refill, which leave no move: a simple game ends, a tournament
// whose level that turn completes goes on to the next level.
TEST(Turn, ACompletedLevelGoesOnWhereTheBoardHasNoMoveLeft) {
    const std::time_t second = test_support::FindClock(
        EndBoard(0, 145), 2, 3, 0,
        [](const TurnOutcome& o) { return o.clears == 1 && o.end == TurnEnd::GameOver; });
    ASSERT_NE(second, 0);
    const TurnOutcome o = test_support::Simulate(EndBoard(1, 145), 2, 3, 1, second);
    EXPECT_EQ(o.end, TurnEnd::NextLevel);
    EXPECT_EQ(o.clears, 1);
    EXPECT_EQ(o.board.Level(), 5);
    EXPECT_EQ(o.board.Score(), 906);
    EXPECT_GT(test_support::DistinctMoves(o.board), 0);
}

}  // namespace
