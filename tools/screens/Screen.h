// A whole game screen drawn as the game view draws it: the top fill, the toolbar, the status
// display, the side panels and a board of random tiles with a selected cell and its hint frames,
// into a surface at a device pixel ratio. For looking at the pictures and the drawing together
// (the asset generator's contact sheet, quorbix-screens), never used by the game.
#pragma once

#include <cstdint>

#include "platform/Surface.h"

namespace screens {

struct ScreenSetup {
    int tileset = 0;  // the tileset by its number, 0..7
    int edge = 12;    // cells per row and column
    int tile = 40;    // tile size, 30 or 40
    bool tournament = false;
    int kinds = 7;  // tile kinds on the board
    std::uint64_t seed = 1;
    int litButton = 1;  // toolbar button shown lit, -1 for none
};

// The view's client area for the screen: (edge + 4) tile - 4 wide, edge tile + 111 high.
platform::Surface DrawScreen(const ScreenSetup& setup, double ratio);

}  // namespace screens
