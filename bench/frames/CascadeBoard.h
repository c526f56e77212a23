// The board the frame bench plays: an unfinished game with a move whose turn cascades. The
// bench drives the game binary as a player would and knows nothing else of the game's engine;
// everything it needs from it is made here, in one function.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <vector>

namespace frames {

struct Cell {
    int x = -1;
    int y = -1;
};

struct CascadeBoard {
    std::vector<std::uint8_t> savedGame;  // the bytes of game.sav
    Cell from;                            // the move: the cell clicked first ...
    Cell to;                              // ... and its neighbour, clicked second
    // The turn's refill is seeded from the clock (whole seconds) at the second click, so how many
    // frames the turn shows depends on when it is played: frames[i] for a click in second
    // firstSecond + i, the click's own frame included; 0 when that turn would end the game.
    std::time_t firstSecond = 0;
    std::vector<int> frames;
};

// The game's settings the board is played with (the values of the settings file).
struct BoardSettings {
    int sizeIndex = 5;  // 0..5: edge 7..12
    int difficulty = 1;
    int tileset = 4;
};

// A board dealt from `boardSeed` with the move of its longest cascade, and the turn's frames for
// every click second from `firstSecond` on for `seconds` seconds; nothing when no such board can
// be saved.
std::optional<CascadeBoard> MakeCascadeBoard(unsigned boardSeed, const BoardSettings& settings,
                                             std::time_t firstSecond, int seconds);

}  // namespace frames
