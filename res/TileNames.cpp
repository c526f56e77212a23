/*
 * Gives the tiles short names in words, so that a tile can be told without its picture. The names
 * form a grid: the row is the tileset's number, in the order of kTilesets, and the column is the
 * tile kind, counted from 0. TileName settles both numbers before it reads the grid, refusing a
 * bad kind but turning a bad tileset into the first one. Nothing is kept between calls and nothing
 * is translated here: the caller gets the source text.
 */
#include "res/TileNames.h"

#include "res/ResourceTable.h"
#include "res/Translatable.h"

namespace res {
namespace {

// Colour first, then what is drawn: short enough to be said at every arrow key. The colours are
// those of the tiles themselves (or of the figure, where the tiles share one ground). Each name
// is marked for the catalogues in the context "Tile" and translated where it is said.
constexpr const char* kNames[kTilesetCount][kKindsPerStrip] = {
    // 0 "Bright": bevelled pebbled tiles, each with an embossed sign.
    {QUORBIX_TRANSLATE_NOOP("Tile", "red heart"), QUORBIX_TRANSLATE_NOOP("Tile", "blue drop"),
     QUORBIX_TRANSLATE_NOOP("Tile", "yellow star"), QUORBIX_TRANSLATE_NOOP("Tile", "green clover"),
     QUORBIX_TRANSLATE_NOOP("Tile", "purple diamond"),
     QUORBIX_TRANSLATE_NOOP("Tile", "orange circle"),
     QUORBIX_TRANSLATE_NOOP("Tile", "cyan triangle"),
     QUORBIX_TRANSLATE_NOOP("Tile", "pink crescent"),
     QUORBIX_TRANSLATE_NOOP("Tile", "brown square"),
     QUORBIX_TRANSLATE_NOOP("Tile", "white sparkle"), QUORBIX_TRANSLATE_NOOP("Tile", "black cross"),
     QUORBIX_TRANSLATE_NOOP("Tile", "lime bolt"), QUORBIX_TRANSLATE_NOOP("Tile", "teal hexagon"),
     QUORBIX_TRANSLATE_NOOP("Tile", "peach ring"),
     QUORBIX_TRANSLATE_NOOP("Tile", "lavender arrow")},
    // 1 "Signes": glossy tiles, each with a sign.
    {QUORBIX_TRANSLATE_NOOP("Tile", "red heart"), QUORBIX_TRANSLATE_NOOP("Tile", "blue spade"),
     QUORBIX_TRANSLATE_NOOP("Tile", "yellow star"), QUORBIX_TRANSLATE_NOOP("Tile", "green club"),
     QUORBIX_TRANSLATE_NOOP("Tile", "purple diamond"), QUORBIX_TRANSLATE_NOOP("Tile", "orange sun"),
     QUORBIX_TRANSLATE_NOOP("Tile", "cyan anchor"), QUORBIX_TRANSLATE_NOOP("Tile", "pink note"),
     QUORBIX_TRANSLATE_NOOP("Tile", "brown knight"),
     QUORBIX_TRANSLATE_NOOP("Tile", "white umbrella"),
     QUORBIX_TRANSLATE_NOOP("Tile", "grey lightning"),
     QUORBIX_TRANSLATE_NOOP("Tile", "lime flower"), QUORBIX_TRANSLATE_NOOP("Tile", "teal plane"),
     QUORBIX_TRANSLATE_NOOP("Tile", "peach yin yang"),
     QUORBIX_TRANSLATE_NOOP("Tile", "lavender telephone")},
    // 2 "Egiptian": hieroglyphs painted on limestone.
    {QUORBIX_TRANSLATE_NOOP("Tile", "blue scarab"), QUORBIX_TRANSLATE_NOOP("Tile", "gold ankh"),
     QUORBIX_TRANSLATE_NOOP("Tile", "green falcon"),
     QUORBIX_TRANSLATE_NOOP("Tile", "turquoise fish"), QUORBIX_TRANSLATE_NOOP("Tile", "red eye"),
     QUORBIX_TRANSLATE_NOOP("Tile", "ochre lion"), QUORBIX_TRANSLATE_NOOP("Tile", "green cobra"),
     QUORBIX_TRANSLATE_NOOP("Tile", "seated man"), QUORBIX_TRANSLATE_NOOP("Tile", "white bull"),
     QUORBIX_TRANSLATE_NOOP("Tile", "orange sun"), QUORBIX_TRANSLATE_NOOP("Tile", "purple pillar"),
     QUORBIX_TRANSLATE_NOOP("Tile", "black cat"), QUORBIX_TRANSLATE_NOOP("Tile", "olive crocodile"),
     QUORBIX_TRANSLATE_NOOP("Tile", "seated woman"),
     QUORBIX_TRANSLATE_NOOP("Tile", "blue feather")},
    // 3 "Primitive art": pigment symbols on stone.
    {QUORBIX_TRANSLATE_NOOP("Tile", "red sun"), QUORBIX_TRANSLATE_NOOP("Tile", "black figure"),
     QUORBIX_TRANSLATE_NOOP("Tile", "blue fish"), QUORBIX_TRANSLATE_NOOP("Tile", "green spiral"),
     QUORBIX_TRANSLATE_NOOP("Tile", "orange bird"), QUORBIX_TRANSLATE_NOOP("Tile", "purple snake"),
     QUORBIX_TRANSLATE_NOOP("Tile", "brown hand"), QUORBIX_TRANSLATE_NOOP("Tile", "pink deer"),
     QUORBIX_TRANSLATE_NOOP("Tile", "teal rings"), QUORBIX_TRANSLATE_NOOP("Tile", "white moon"),
     QUORBIX_TRANSLATE_NOOP("Tile", "green tree"), QUORBIX_TRANSLATE_NOOP("Tile", "red turtle"),
     QUORBIX_TRANSLATE_NOOP("Tile", "indigo eye"),
     QUORBIX_TRANSLATE_NOOP("Tile", "yellow mountains"),
     QUORBIX_TRANSLATE_NOOP("Tile", "blue waves")},
    // 4 "Plastic": glossy raised shapes on a grey plate.
    {QUORBIX_TRANSLATE_NOOP("Tile", "red ball"), QUORBIX_TRANSLATE_NOOP("Tile", "blue square"),
     QUORBIX_TRANSLATE_NOOP("Tile", "yellow triangle"),
     QUORBIX_TRANSLATE_NOOP("Tile", "green star"), QUORBIX_TRANSLATE_NOOP("Tile", "purple heart"),
     QUORBIX_TRANSLATE_NOOP("Tile", "orange hexagon"), QUORBIX_TRANSLATE_NOOP("Tile", "cyan cross"),
     QUORBIX_TRANSLATE_NOOP("Tile", "pink diamond"),
     QUORBIX_TRANSLATE_NOOP("Tile", "brown crescent"),
     QUORBIX_TRANSLATE_NOOP("Tile", "white arrow"), QUORBIX_TRANSLATE_NOOP("Tile", "black drop"),
     QUORBIX_TRANSLATE_NOOP("Tile", "lime clover"), QUORBIX_TRANSLATE_NOOP("Tile", "teal bolt"),
     QUORBIX_TRANSLATE_NOOP("Tile", "peach sparkle"),
     QUORBIX_TRANSLATE_NOOP("Tile", "lavender ring")},
    // 5 "Metall": metal ornaments on dark velvet.
    {QUORBIX_TRANSLATE_NOOP("Tile", "gold rosette"), QUORBIX_TRANSLATE_NOOP("Tile", "silver star"),
     QUORBIX_TRANSLATE_NOOP("Tile", "copper medallion"),
     QUORBIX_TRANSLATE_NOOP("Tile", "blue shield"), QUORBIX_TRANSLATE_NOOP("Tile", "green cross"),
     QUORBIX_TRANSLATE_NOOP("Tile", "red heart"), QUORBIX_TRANSLATE_NOOP("Tile", "violet moon"),
     QUORBIX_TRANSLATE_NOOP("Tile", "pink lily"), QUORBIX_TRANSLATE_NOOP("Tile", "grey gear"),
     QUORBIX_TRANSLATE_NOOP("Tile", "brass crown"),
     QUORBIX_TRANSLATE_NOOP("Tile", "orange lozenge"), QUORBIX_TRANSLATE_NOOP("Tile", "cyan drop"),
     QUORBIX_TRANSLATE_NOOP("Tile", "pink nut"), QUORBIX_TRANSLATE_NOOP("Tile", "bronze trefoil"),
     QUORBIX_TRANSLATE_NOOP("Tile", "green sparkle")},
    // 6 "Snow": snow crystals on frosty coloured tiles.
    {QUORBIX_TRANSLATE_NOOP("Tile", "red spokes"), QUORBIX_TRANSLATE_NOOP("Tile", "blue snowflake"),
     QUORBIX_TRANSLATE_NOOP("Tile", "yellow plate"), QUORBIX_TRANSLATE_NOOP("Tile", "green knobs"),
     QUORBIX_TRANSLATE_NOOP("Tile", "purple fern"), QUORBIX_TRANSLATE_NOOP("Tile", "orange beads"),
     QUORBIX_TRANSLATE_NOOP("Tile", "cyan hexagram"), QUORBIX_TRANSLATE_NOOP("Tile", "pink column"),
     QUORBIX_TRANSLATE_NOOP("Tile", "brown petals"),
     QUORBIX_TRANSLATE_NOOP("Tile", "white triangle"),
     QUORBIX_TRANSLATE_NOOP("Tile", "black diamonds"),
     QUORBIX_TRANSLATE_NOOP("Tile", "lime spears"), QUORBIX_TRANSLATE_NOOP("Tile", "teal sun"),
     QUORBIX_TRANSLATE_NOOP("Tile", "peach wheel"),
     QUORBIX_TRANSLATE_NOOP("Tile", "lavender cluster")},
    // 7 "Country": country-life pictures on linen.
    {QUORBIX_TRANSLATE_NOOP("Tile", "apple"), QUORBIX_TRANSLATE_NOOP("Tile", "sunflower"),
     QUORBIX_TRANSLATE_NOOP("Tile", "cow"), QUORBIX_TRANSLATE_NOOP("Tile", "grapes"),
     QUORBIX_TRANSLATE_NOOP("Tile", "cup"), QUORBIX_TRANSLATE_NOOP("Tile", "carrot"),
     QUORBIX_TRANSLATE_NOOP("Tile", "pear"), QUORBIX_TRANSLATE_NOOP("Tile", "pig"),
     QUORBIX_TRANSLATE_NOOP("Tile", "rooster"), QUORBIX_TRANSLATE_NOOP("Tile", "tulip"),
     QUORBIX_TRANSLATE_NOOP("Tile", "sheep"), QUORBIX_TRANSLATE_NOOP("Tile", "mushroom"),
     QUORBIX_TRANSLATE_NOOP("Tile", "bee"), QUORBIX_TRANSLATE_NOOP("Tile", "duck"),
     QUORBIX_TRANSLATE_NOOP("Tile", "horse")},
};

}  // namespace

// A name belongs to a tileset and a kind together: kind 0 is "red heart" in tileset 0 but "blue
// scarab" in tileset 2. Nor does a name alone lead back to a kind, since "red heart" is also kind
// 5 of tileset 5. The grid takes its size from kTilesetCount, so a tileset added at the end of
// kTilesets without a row of names here still compiles, and its names are then null. Reordering
// kTilesets needs the same reordering of the rows, or tiles are called by another set's names.
const char* TileName(int tileset, int kind) {
    // Kinds run from 0 to 14. There is no fallback as there is for the tileset, because another
    // kind's name would describe a different tile; -1 and 15 both give nullptr, and the caller
    // must test for it before using the text. This check comes first, so a bad kind gives nullptr
    // whatever the tileset is.
    if (kind < 0 || kind >= kKindsPerStrip)
        return nullptr;
    // The same fallback as in TilesetStrip, so that for a number outside 0..7 the name still fits
    // the strip chosen there: tileset 8 with kind 3 gives "green clover", from the first set.
    // Change both together. Only the local copy of the number is altered; the caller's setting
    // stays as it was.
    if (tileset < 0 || tileset >= kTilesetCount)
        tileset = 0;
    // Both indices are in range by now, which the array itself would not check: tileset 2 and kind
    // 1 give "gold ankh", and the last cell, 7 and 14, gives "horse". The pointer is to a string
    // literal, so it stays valid for the whole run and must not be freed.
    return kNames[tileset][kind];
}

}  // namespace res
