/*
 * Puts Picture in front of the game's bitmap source and keeps the test's images in one static
 * record. The first override swaps the source and saves the old one; later ones just edit the map
 * and reload that number. ForgetBitmaps puts the saved source back.
 */
#include "tests/support/doubles/BitmapOverrides.h"

#include <map>
#include <utility>

#include "platform/Bitmaps.h"
#include "res/ResourceTable.h"

namespace test_support {
namespace {

struct Installed {
    std::map<std::pair<int, int>, QImage> pictures;  // by resource number and scale
    platform::Bitmaps::Source game = nullptr;        // the source before the first override
};

Installed& State() {
    static Installed installed;
    return installed;
}

QImage Picture(int resourceId, int scale) {
    const Installed& s = State();
    if (const auto found = s.pictures.find({resourceId, scale}); found != s.pictures.end())
        return found->second;
    // An installed 1x picture stands alone: the number has no larger pictures then.
    if (scale > 1 && s.pictures.count({resourceId, 1}) != 0)
        return QImage();
    return s.game(resourceId, scale);
}

}  // namespace

void OverrideBitmap(int resourceId, QImage image, int scale) {
    if (scale < 1 || scale > res::kMaxScale)
        return;
    Installed& s = State();
    // A second swap would save Picture as the game's source, and its fallback would then call
    // itself without end.
    if (s.game == nullptr)
        s.game = platform::Bitmaps::SetSource(Picture);
    // A test that wants both sizes must install the 1x first: a 2x put in earlier is erased here.
    if (scale == 1)
        for (int larger = 2; larger <= res::kMaxScale; ++larger)
            s.pictures.erase({resourceId, larger});
    s.pictures.insert_or_assign({resourceId, scale}, std::move(image));
    platform::Bitmaps::Reload(resourceId);
}

void ForgetBitmaps() {
    Installed& s = State();
    s.pictures.clear();
    if (s.game != nullptr)
        platform::Bitmaps::SetSource(s.game);
    // Null marks Picture as not installed, so the next override swaps the source again.
    s.game = nullptr;
    platform::Bitmaps::Forget();
}

}  // namespace test_support
