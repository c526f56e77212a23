// The words the screen reader is told: a cell's name, the status, what a turn or another change
// did. They come from snapshots of the game (AccessibleState.h) alone, so they are the same
// whatever asks for them.
#pragma once

#include <QString>

#include "a11y/AccessibleState.h"

namespace a11y {

// The name of cell (x, y): the tile's name in the tileset, with "hint" after it while the hint
// frames are shown and the cell is framed; "empty" for a cell without a tile.
QString CellName(const BoardState& s, int x, int y);
// The status band as a sentence: "Score 120, 12 moves left." (with the level and its progress
// in a tournament game).
QString StatusText(const BoardState& s);
// What a turn did, from the state before it and the state it ended with: the points, the score
// and the moves left; a level passed; the end of the game; a refused swap; a selection. Empty
// when nothing is worth saying.
QString TurnText(const BoardState& before, const BoardState& after);
// What a change outside a turn did that the player should hear (a new game, another tileset, the
// hints shown or hidden, the sound switched); empty for none.
QString ChangeText(const BoardState& before, const BoardState& after);

}  // namespace a11y
