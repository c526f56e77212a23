// Boards written as text, for every test that needs a hand-made board: one string per row, top
// row first, one letter per cell ('A' kind 0, 'B' kind 1, ... 'O' kind 14; '.' an empty cell).
// Boards are built only through CPuzzle::State, the way a kept game is restored, and read back
// through the board's named reads. Also here: the checks the tests make on cells (runs, empty
// cells, an independent count of moves), a clock for the game view that a test sets, and a
// hand-made chain-reaction board with a way to find a clock second for which its turn ends as a
// test needs.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "engine/Puzzle.h"
#include "engine/Rules.h"

namespace test_support {

using Rows = std::vector<std::string>;
using engine::Difficulty;

// The kind a letter stands for; -1 for '.' (and for anything that is not a letter of a kind).
inline int KindOf(char c) {
    return c >= 'A' && c < 'A' + CPuzzle::kMaxKinds ? c - 'A' : -1;
}

// The letter of a kind: '.' for an empty cell, '?' for a kind without a letter.
inline char LetterOf(int kind) {
    if (kind < 0)
        return '.';
    return kind < CPuzzle::kMaxKinds ? static_cast<char>('A' + kind) : '?';
}

// `state` with the cells of `rows`: its columns and rows from the text, every stored cell
// outside them empty; everything else as `state` has it.
inline CPuzzle::State StateFromText(const Rows& rows, CPuzzle::State state = {}) {
    state.grid = CPuzzle::EmptyGrid();
    state.rows = static_cast<int>(rows.size());
    state.cols = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    for (std::size_t y = 0; y < rows.size() && y < CPuzzle::kMaxCells; ++y)
        for (std::size_t x = 0; x < rows[y].size() && x < CPuzzle::kMaxCells; ++x)
            state.grid[x][y] = static_cast<std::int16_t>(KindOf(rows[y][x]));
    return state;
}

// A board of `rows` with the other values of `state`, as in
//     MakeBoard(rows, {.kinds = 6, .difficulty = Difficulty::Hard, .selX = 1, .selY = 6})
inline CPuzzle MakeBoard(const Rows& rows, const CPuzzle::State& state = {}) {
    CPuzzle p;
    p.SetState(StateFromText(rows, state));
    return p;
}

// Puts `rows` on a board in play: its cells and edges become the text's, every stored cell
// outside them empty; score, kinds, level, selection and the rest stay as they were.
inline void SetRows(CPuzzle& board, const Rows& rows) {
    const CPuzzle::State text = StateFromText(rows);
    CPuzzle::State s = board.GetState();
    s.cols = text.cols;
    s.rows = text.rows;
    s.grid = text.grid;
    board.SetState(s);
}

// Changes some of a board's values through its state, as in
//     Edit(board, [](CPuzzle::State& s) { s.score = 77; });
template <class Change>
void Edit(CPuzzle& board, Change&& change) {
    CPuzzle::State s = board.GetState();
    change(s);
    board.SetState(s);
}

// Puts kind `kind` (-1 empty) into cell (x, y) of the cell storage; nothing else changes.
inline void SetCell(CPuzzle& board, int x, int y, int kind) {
    CPuzzle::State s = board.GetState();
    s.grid[x][y] = static_cast<std::int16_t>(kind);
    board.SetState(s);
}

// Selects cell (x, y), or drops the selection for (-1, -1), whatever the cell holds.
inline void SetSelection(CPuzzle& board, int x, int y) {
    CPuzzle::State s = board.GetState();
    s.selX = x;
    s.selY = y;
    board.SetState(s);
}

// The board in play as text, rows joined by '/'.
inline std::string BoardText(const CPuzzle& p) {
    std::string s;
    for (int y = 0; y < p.Rows(); ++y) {
        if (y > 0)
            s += '/';
        for (int x = 0; x < p.Cols(); ++x)
            s += LetterOf(p.Cell(x, y));
    }
    return s;
}

// Rows joined by '/', to write expectations the way BoardText reads a board.
inline std::string Join(const Rows& rows) {
    std::string s;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0)
            s += '/';
        s += rows[i];
    }
    return s;
}

// True when some cell of the board in play is empty.
inline bool HasEmptyCell(const CPuzzle& p) {
    for (int x = 0; x < p.Cols(); ++x)
        for (int y = 0; y < p.Rows(); ++y)
            if (p.Cell(x, y) < 0)
                return true;
    return false;
}

// True when three equal tiles stand next to each other along x or y.
inline bool HasRun(const CPuzzle& p) {
    for (int x = 0; x < p.Cols(); ++x) {
        for (int y = 0; y < p.Rows(); ++y) {
            const int k = p.Cell(x, y);
            if (k < 0)
                continue;
            if (x + 2 < p.Cols() && p.Cell(x + 1, y) == k && p.Cell(x + 2, y) == k)
                return true;
            if (y + 2 < p.Rows() && p.Cell(x, y + 1) == k && p.Cell(x, y + 2) == k)
                return true;
        }
    }
    return false;
}

// True when swapping the neighbours (x1, y1) and (x2, y2) leaves a run on the board, found by
// making the swap on a copy.
inline bool SwapMakesRun(const CPuzzle& p, int x1, int y1, int x2, int y2) {
    CPuzzle::State s = p.GetState();
    std::swap(s.grid[x1][y1], s.grid[x2][y2]);
    CPuzzle copy;
    copy.SetState(s);
    return HasRun(copy);
}

// Every swap of two neighbours that makes a run: an independent count of distinct moves to hold
// the engine's search against.
inline int DistinctMoves(const CPuzzle& p) {
    int moves = 0;
    for (int x = 0; x < p.Cols(); ++x) {
        for (int y = 0; y < p.Rows(); ++y) {
            if (x + 1 < p.Cols() && SwapMakesRun(p, x, y, x + 1, y))
                ++moves;
            if (y + 1 < p.Rows() && SwapMakesRun(p, x, y, x, y + 1))
                ++moves;
        }
    }
    return moves;
}

// ---- the clock and the chain-reaction turn ----------------------------------------------------

// A clock for the game view (its services' clock = &TestClock): the second whose value seeds the
// view's next board or turn.
inline std::time_t g_clockNow = 1000;
inline std::time_t TestClock() {
    return g_clockNow;
}

// A 7 x 7 Hard board (6 kinds). With (1,6) selected, a click on (0,6) swaps A in under the two
// A's of column 0. That run vanishes; column 0 drops three cells, which brings C beside the two
// C's of row 4 (first chain reaction); that gap lets column 1 drop one cell, which puts its E on
// top of the two E's below (second chain reaction).
inline const Rows kChainBoard = {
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

// The chain board as a game holds it before the turn: Hard, six kinds, nothing scored, (1,6)
// selected.
inline CPuzzle ChainBoard() {
    return MakeBoard(kChainBoard,
                     {.kinds = 6, .difficulty = Difficulty::Hard, .selX = 1, .selY = 6});
}

struct TurnOutcome {
    int clears = 0;  // clearing passes of the settle loop
    int steps = 0;   // steps of the settle loop: one frame each
    int score = 0;
    TurnEnd end = TurnEnd::Continue;
    CPuzzle board;
};

// What a click on cell (x, y) does to a copy of `board` played as a tournament (tournament 1) or
// a simple game (0), when the clock shows `clock` (left in g_clockNow, where the view reads it).
inline TurnOutcome Simulate(const CPuzzle& board, int x, int y, int tournament, std::time_t clock) {
    TurnOutcome out;
    out.board = board;
    out.board.SetTournament(tournament != 0);
    g_clockNow = clock;
    out.end = out.board.PlayClick(
        x, y, static_cast<unsigned>(clock), [] {},
        [&](SettleStep step) {
            ++out.steps;
            out.clears += step == SettleStep::Clear;
        });
    out.score = out.board.Score();
    return out;
}

// The first clock value, from 1, for which the turn ends as `wanted` says; 0 when none of the
// first thousand does. The test boards fix every run but those the random refill may add; this
// picks a refill that adds none where the count matters.
template <class Wanted>
std::time_t FindClock(const CPuzzle& board, int x, int y, int tournament, Wanted wanted) {
    for (std::time_t t = 1; t <= 1000; ++t)
        if (wanted(Simulate(board, x, y, tournament, t)))
            return t;
    return 0;
}

}  // namespace test_support
