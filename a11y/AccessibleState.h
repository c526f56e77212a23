// What the accessible board (AccessibleBoard.h) knows of the game: one plain snapshot of the
// session, taken by ReadBoard. Everything the screen reader is told comes from these values, so
// ReadBoard is the one place that knows how the session keeps them.
#pragma once

#include <array>
#include <cstdint>

class CGameSession;

struct BoardState {
    static constexpr int kMaxEdge = 15;

    int cols = 0;
    int rows = 0;
    // Tile kind of cell (x, y) at kind[y][x]; -1 for an empty cell.
    std::array<std::array<std::int16_t, kMaxEdge>, kMaxEdge> kind{};
    // Cells that a move can take (the hint frames), and whether the frames are shown.
    std::array<std::array<bool, kMaxEdge>, kMaxEdge> hinted{};
    bool hintsShown = true;
    int selX = -1;  // the selected cell (the shrunk tile), -1 when none
    int selY = -1;
    int cursorX = -1;  // the keyboard cursor, -1 while it is hidden
    int cursorY = -1;
    int tile = 40;  // tile size in the game's pixels, for the cells' places on the screen

    std::int32_t score = 0;
    int moves = 0;            // possible moves now ("Paires")
    bool tournament = false;  // the board is a tournament board (level and progress shown)
    int gameType = 0;         // the game type setting: 0 simple, 1 tournament
    std::int32_t level = 0;   // as the status shows it: 0 on the first level
    std::int32_t levelTarget = 0;
    std::int32_t progress = 0;  // points made on this level

    int tileset = 0;  // 0..7
    bool soundOn = true;
    bool busy = false;  // a turn is being played

    std::int16_t At(int x, int y) const { return kind[y][x]; }
    bool SameBoard(const BoardState& other) const {
        return cols == other.cols && rows == other.rows && kind == other.kind;
    }
};

// The session's state now. During a turn it is the state the turn ends with.
BoardState ReadBoard(const CGameSession& session);
