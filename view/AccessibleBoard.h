// The game for screen readers. The view is drawn, not made of widgets, so what it shows is
// described to the accessibility layer here:
//
//   the view (pane "Quorbix board")
//     5 push buttons        the toolbar, named as their faces read, with a Press action
//     status text           score, moves left and, in a tournament, level and progress
//     table "Board"         rows x columns cells, each named by the tile it shows
//     notification          what the last turn did, shown anew after each turn
//
// The keyboard cursor is the accessible focus: each move of it reports a focus change on the
// cell under it. After each turn the changed cells report their new names and the notification
// is shown with the turn's text, which a screen reader speaks at once. Nothing here changes the
// game or what it draws; all of it is idle while no assistive technology listens.
#pragma once

#include <QString>

#include "view/AccessibleState.h"

class CMyQuorbixView;

// Makes the view's accessible description and keeps it up to date with the game. Called once by
// the view's constructor.
void InstallAccessibleBoard(CMyQuorbixView& view);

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
