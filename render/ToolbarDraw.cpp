/*
 * Shows one toolbar face at the place its index gives it; the -1 that ToolbarFace returns for a
 * bad index stops here, before the picture lookup.
 */
#include "render/ToolbarDraw.h"

#include "platform/Bitmaps.h"
#include "platform/Surface.h"

namespace render {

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
