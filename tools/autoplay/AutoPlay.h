// Plays whole games through the board's public operations, as the game window does: clicks on
// cells, the shared turn with its settle loop, and in a tournament the shared level step. After
// every turn it can check that the board is settled and its moves counted right.
#pragma once

#include <string>

#include "engine/Puzzle.h"

namespace autoplay {

enum class Strategy {
    First,   // the first listed hint, swapped with the first neighbour that makes a run
    Greedy,  // the swap whose first clearing scores most
};

struct GameOptions {
    int size = 0;  // 0..5: board edge 7..12
    engine::Difficulty difficulty = engine::Difficulty::Middle;
    bool tournament = false;
    Strategy strategy = Strategy::First;
    long maxTurns = 100000;  // a game still running after this many swaps is stopped
    bool check = true;       // check the board after every turn
};

struct GameResult {
    int score = 0;
    long turns = 0;
    int level = 0;
    int kinds = 0;
    bool stopped = false;  // ended by maxTurns rather than by running out of moves
    std::string fault;     // empty unless a check failed: what broke, and the board
};

// A move as two neighbouring cells.
struct Move {
    int x1 = -1, y1 = -1, x2 = -1, y2 = -1;
    bool valid() const { return x1 >= 0; }
};

// The seeds of a run. The game seeds each new board and each turn with the clock's second; the
// autoplayer counts seconds of its own instead, one per seed taken, so the first seed replays
// a whole run.
struct Seeds {
    unsigned next = 1;
    unsigned Take() { return next++; }
};

// Plays one game on `board` from a new board to its end, with seeds taken from `seeds`.
GameResult PlayGame(CPuzzle& board, const GameOptions& options, Seeds& seeds);

// The move the strategy picks on a settled board; an invalid move when there is none.
Move ChooseMove(const CPuzzle& board, Strategy strategy);

// Empty when the board between turns is settled and its moves are counted right (checked by
// trying every swap independently); otherwise what is wrong. expectMove: the turn did not end
// the game, so at least one move must exist.
std::string CheckSettled(const CPuzzle& board, bool expectMove);

// The board in play as rows of letters ('A' = kind 0, '.' empty, as the tests write boards),
// with the selection.
std::string DescribeBoard(const CPuzzle& board);

}  // namespace autoplay
