// Prints the tile names of every tileset, one a line: tileset, kind and name separated by tabs.
// The accessibility tests read the board's cells against it.
#include <cstdio>

#include "res/ResourceTable.h"
#include "res/TileNames.h"

int main() {
    for (int t = 0; t < res::kTilesetCount; ++t)
        for (int k = 0; k < res::kKindsPerStrip; ++k)
            std::printf("%d\t%d\t%s\n", t, k, res::TileName(t, k));
    return 0;
}
