#include "res/TileNames.h"

#include "res/ResourceTable.h"

namespace res {
namespace {

// Colour first, then what is drawn: short enough to be said at every arrow key. The colours are
// those of the tiles themselves (or of the figure, where the tiles share one ground).
constexpr const char* kNames[kTilesetCount][kKindsPerStrip] = {
    // 0 "Bright": bevelled pebbled tiles, each with an embossed sign.
    {"red heart", "blue drop", "yellow star", "green clover", "purple diamond", "orange circle",
     "cyan triangle", "pink crescent", "brown square", "white sparkle", "black cross", "lime bolt",
     "teal hexagon", "peach ring", "lavender arrow"},
    // 1 "Signes": glossy tiles, each with a sign.
    {"red heart", "blue spade", "yellow star", "green club", "purple diamond", "orange sun",
     "cyan anchor", "pink note", "brown knight", "white umbrella", "grey lightning", "lime flower",
     "teal plane", "peach yin yang", "lavender telephone"},
    // 2 "Egiptian": hieroglyphs painted on limestone.
    {"blue scarab", "gold ankh", "green falcon", "turquoise fish", "red eye", "ochre lion",
     "green cobra", "seated man", "white bull", "orange sun", "purple pillar", "black cat",
     "olive crocodile", "seated woman", "blue feather"},
    // 3 "Primitive art": pigment symbols on stone.
    {"red sun", "black figure", "blue fish", "green spiral", "orange bird", "purple snake",
     "brown hand", "pink deer", "teal rings", "white moon", "green tree", "red turtle",
     "indigo eye", "yellow mountains", "blue waves"},
    // 4 "Plastic": glossy raised shapes on a grey plate.
    {"red ball", "blue square", "yellow triangle", "green star", "purple heart", "orange hexagon",
     "cyan cross", "pink diamond", "brown crescent", "white arrow", "black drop", "lime clover",
     "teal bolt", "peach sparkle", "lavender ring"},
    // 5 "Metall": metal ornaments on dark velvet.
    {"gold rosette", "silver star", "copper medallion", "blue shield", "green cross", "red heart",
     "violet moon", "pink lily", "grey gear", "brass crown", "orange lozenge", "cyan drop",
     "pink nut", "bronze trefoil", "green sparkle"},
    // 6 "Snow": snow crystals on frosty coloured tiles.
    {"red spokes", "blue snowflake", "yellow plate", "green knobs", "purple fern", "orange beads",
     "cyan hexagram", "pink column", "brown petals", "white triangle", "black diamonds",
     "lime spears", "teal sun", "peach wheel", "lavender cluster"},
    // 7 "Country": country-life pictures on linen.
    {"apple", "sunflower", "cow", "grapes", "cup", "carrot", "pear", "pig", "rooster", "tulip",
     "sheep", "mushroom", "bee", "duck", "horse"},
};

}  // namespace

const char* TileName(int tileset, int kind) {
    if (kind < 0 || kind >= kKindsPerStrip)
        return nullptr;
    if (tileset < 0 || tileset >= kTilesetCount)
        tileset = 0;
    return kNames[tileset][kind];
}

}  // namespace res
