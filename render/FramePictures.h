// Which pictures a whole frame of the game is drawn from, so that start-up can decode them ahead
// of the first paint (platform::Bitmaps::Preload).
#pragma once

#include <vector>

#include "render/ToolbarDraw.h"

namespace render {

// The resource numbers of the pictures a full redraw uses with these settings while the pointer
// lights no button: the toolbar's five faces, the status band with its labels and digits, the
// side panels and the strip of `tileset` (0..7; another number draws the first strip); in a
// tournament also the level label and both parts of the progress bar (the filled part shows
// once there is progress, as in a resumed game).
std::vector<int> FramePictures(int tileset, const ToolbarState& toolbar);

}  // namespace render
