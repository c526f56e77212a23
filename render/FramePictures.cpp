/*
 * Builds by hand the list of pictures that PuzzleDraw::Draw fetches, plus the toolbar faces, so a
 * picture added there must be added here too.
 */
#include "render/FramePictures.h"

#include "res/ResourceTable.h"

namespace render {

std::vector<int> FramePictures(int tileset, const ToolbarState& toolbar) {
    std::vector<int> pictures;
    for (int button = 0; button < kToolbarButtons; ++button)
        pictures.push_back(ToolbarFace(button, toolbar, false));
    pictures.insert(pictures.end(),
                    {res::kStatusBand, res::kLabelScores, res::kLabelPairs, res::kDigits,
                     res::kPanelLeft, res::kPanelRight, res::TilesetStrip(tileset)});
    // Outside a tournament, DrawLevel and DrawProgressBar return before fetching these three.
    if (toolbar.gameType != 0)
        pictures.insert(pictures.end(), {res::kLabelLevel, res::kBarEmpty, res::kBarFull});
    return pictures;
}

}  // namespace render
