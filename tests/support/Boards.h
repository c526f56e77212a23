// Hand-made boards the tests play on, the clock that seeds the generator, and a way to find a
// clock value for which a turn ends as a test needs.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "engine/Puzzle.h"
#include "engine/Random.h"

namespace test_support {

// The clock the engine reads while a test has set it (engine::SetClock(&TestClock)).
inline std::time_t g_clockNow = 1000;
inline std::time_t TestClock() {
    return g_clockNow;
}

// A 7 x 7 Hard board (6 kinds, 'A' = 0). With (1,6) selected, a click on (0,6) swaps A in under
// the two A's of column 0. That run vanishes; column 0 drops three cells, which brings C beside
// the two C's of row 4 (first chain reaction); that gap lets column 1 drop one cell, which puts
// its E on top of the two E's below (second chain reaction).
inline const std::vector<std::string> kChainBoard = {
    "DFBDFBD",  //
    "CBDFBDF",  //
    "FDFBDFB",  //
    "BEDFBDF",  //
    "ACCFDBD",  //
    "AEBDFBF",  //
    "EADBDFB",  //
};
// Frames of that turn: the click; then per clearing pass one frame for the clearing and one per
// falling and refill step: 3 + 3 after the first run (three cells of one column), 1 + 1 after
// the row of three, 3 + 3 after the column of three.
inline constexpr int kChainFrames = 1 + (1 + 3 + 3) + (1 + 1 + 1) + (1 + 3 + 3);
inline constexpr int kChainPoints = 9 * 3;  // nine tiles on Hard

struct TurnOutcome {
    int clears = 0;
    int score = 0;
    TurnEnd end = TurnEnd::Continue;
    CPuzzle board;
};

// What a click on cell (cellX, cellY) does to a copy of `board` when the clock shows `clock`.
inline TurnOutcome Simulate(const CPuzzle& board, int cellX, int cellY, int tournament,
                            std::time_t clock) {
    TurnOutcome out;
    out.board = board;
    g_clockNow = clock;
    out.end = out.board.PlayClick(
        cellX, cellY, tournament, static_cast<short>(out.board.HideHints()), [] {},
        [&](SettleStep step) { out.clears += step == SettleStep::Clear; });
    out.score = out.board.GetScore();
    return out;
}

// The first clock value, from 1, for which the turn ends as `wanted` says; 0 when none of the
// first thousand does. The test boards fix every run but those the random refill may add; this
// picks a refill that adds none where the count matters.
template <class Wanted>
std::time_t FindClock(const CPuzzle& board, int cellX, int cellY, int tournament, Wanted wanted) {
    for (std::time_t t = 1; t <= 1000; ++t)
        if (wanted(Simulate(board, cellX, cellY, tournament, t)))
            return t;
    return 0;
}

}  // namespace test_support
