#include "render/ToolbarDraw.h"

#include "platform/Bitmaps.h"
#include "platform/Surface.h"

namespace render {

int ToolbarFace(int index, const ToolbarState& state, bool hover) {
    // {normal, lit} per button and state.
    switch (index) {
        case kButtonNew:
            return hover ? 143 : 142;
        case kButtonSound:
            if (state.soundOff == 0)
                return hover ? 147 : 146;
            return hover ? 149 : 148;
        case kButtonHints:
            if (state.hideHints == 1)
                return hover ? 151 : 150;
            return hover ? 145 : 144;
        case kButtonType:
            if (state.gameType == 0)
                return hover ? 153 : 152;
            return hover ? 156 : 154;  // there is no picture 155
        case kButtonTileset:
            return hover ? 164 : 163;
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
