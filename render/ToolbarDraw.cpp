#include "render/ToolbarDraw.h"

#include "platform/Bitmaps.h"
#include "platform/Surface.h"
#include "res/ResourceTable.h"

namespace render {

int ToolbarFace(int index, const ToolbarState& state, bool hover) {
    // {normal, lit} per button and state.
    switch (index) {
        case kButtonNew:
            return hover ? res::kFaceNewLit : res::kFaceNew;
        case kButtonSound:
            if (state.soundOff == 0)
                return hover ? res::kFaceSoundOnLit : res::kFaceSoundOn;
            return hover ? res::kFaceSoundOffLit : res::kFaceSoundOff;
        case kButtonHints:
            if (state.hideHints == 1)
                return hover ? res::kFaceHintOffLit : res::kFaceHintOff;
            return hover ? res::kFaceHintOnLit : res::kFaceHintOn;
        case kButtonType:
            if (state.gameType == 0)
                return hover ? res::kFaceGetTourLit : res::kFaceGetTour;
            return hover ? res::kFaceGetUsualLit : res::kFaceGetUsual;
        case kButtonTileset:
            return hover ? res::kFaceNextTilesetLit : res::kFaceNextTileset;
        default:
            return -1;
    }
}

void DrawToolbarButton(platform::Surface& surface, int viewWidth, int index, int face) {
    if (index < 0 || index >= kToolbarButtons || face < 0)
        return;
    const platform::Bitmap& picture = platform::Bitmaps::Get(face);
    if (picture.isNull())
        return;
    const int left = ToolbarOrigin(viewWidth) + kButtonPitch * index;
    surface.copy(picture, 0, 0, kButtonSize, kButtonSize, left, kToolbarTop);
}

}  // namespace render
