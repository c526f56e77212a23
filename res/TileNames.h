// What each tile shows, in a few words, for every tileset: the name a screen reader says for a
// cell of the board. Within a tileset every kind has a name of its own. The rows follow the
// tileset numbers of res::kTilesets (ResourceTable.h), the columns the tile kinds 0 to 14, as the
// pictures stand in their strips.
#pragma once

namespace res {

// The name of tile kind `kind` (0..14) in tileset `tileset` (0..7); a tileset number outside
// 0..7 takes the first tileset's names, as its strip does. nullptr for a kind outside 0..14 (an
// empty cell has no tile).
const char* TileName(int tileset, int kind);

}  // namespace res
