#include "res/ResourceTable.h"

#include <iterator>

namespace res {
namespace {

constexpr BitmapEntry kBitmaps[] = {
    {139, ":/res/bitmaps/ok.png", 70, 35, 8},
    {140, ":/res/bitmaps/ok-pressed.png", 70, 35, 8},
    {142, ":/res/bitmaps/button-new.png", 64, 64, 8},
    {143, ":/res/bitmaps/button-new-hover.png", 64, 64, 8},
    {144, ":/res/bitmaps/button-hint-on.png", 64, 64, 8},
    {145, ":/res/bitmaps/button-hint-on-hover.png", 64, 64, 8},
    {146, ":/res/bitmaps/button-sound-on.png", 64, 64, 8},
    {147, ":/res/bitmaps/button-sound-on-hover.png", 64, 64, 8},
    {148, ":/res/bitmaps/button-sound-off.png", 64, 64, 8},
    {149, ":/res/bitmaps/button-sound-off-hover.png", 64, 64, 8},
    {150, ":/res/bitmaps/button-hint-off.png", 64, 64, 8},
    {151, ":/res/bitmaps/button-hint-off-hover.png", 64, 64, 8},
    {152, ":/res/bitmaps/button-get-tour.png", 64, 64, 8},
    {153, ":/res/bitmaps/button-get-tour-hover.png", 64, 64, 8},
    {154, ":/res/bitmaps/button-get-usual.png", 64, 64, 8},
    {156, ":/res/bitmaps/button-get-usual-hover.png", 64, 64, 8},
    {157, ":/res/bitmaps/tiles-bright.png", 600, 40, 8},
    {158, ":/res/bitmaps/tiles-signs.png", 600, 40, 8},
    {159, ":/res/bitmaps/tiles-egyptian.png", 600, 40, 8},
    {160, ":/res/bitmaps/label-scores.png", 70, 20, 8},
    {161, ":/res/bitmaps/label-pairs.png", 70, 20, 8},
    {162, ":/res/bitmaps/digits.png", 200, 20, 8},
    {163, ":/res/bitmaps/button-next-tileset.png", 64, 64, 8},
    {164, ":/res/bitmaps/button-next-tileset-hover.png", 64, 64, 8},
    {165, ":/res/bitmaps/tiles-primitive.png", 600, 40, 8},
    {166, ":/res/bitmaps/tiles-plastic.png", 600, 40, 8},
    {167, ":/res/bitmaps/tiles-metal.png", 600, 40, 8},
    {168, ":/res/bitmaps/panel-left.png", 80, 280, 4},
    {169, ":/res/bitmaps/panel-right.png", 80, 280, 4},
    {170, ":/res/bitmaps/status-band.png", 560, 105, 4},
    {171, ":/res/bitmaps/label-level.png", 70, 20, 8},
    {172, ":/res/bitmaps/tiles-snow.png", 600, 40, 8},
    {173, ":/res/bitmaps/progress-full.png", 25, 400, 8},
    {174, ":/res/bitmaps/tiles-country.png", 600, 40, 8},
    {175, ":/res/bitmaps/progress-empty.png", 25, 400, 8},
};

constexpr SoundEntry kSounds[] = {
    {"MOVE", ":/res/sounds/move.wav", 44100, 16},
    {"BEST", ":/res/sounds/best.wav", 11025, 8},
    {"WIN", ":/res/sounds/win.wav", 11025, 16},
};

}  // namespace

const BitmapEntry* Bitmaps(int* count) {
    if (count)
        *count = static_cast<int>(std::size(kBitmaps));
    return kBitmaps;
}

const SoundEntry* Sounds(int* count) {
    if (count)
        *count = static_cast<int>(std::size(kSounds));
    return kSounds;
}

const char* BitmapPath(int id) {
    for (const BitmapEntry& e : kBitmaps)
        if (e.id == id)
            return e.path;
    return nullptr;
}

const char* SoundPath(std::string_view name) {
    for (const SoundEntry& e : kSounds)
        if (name == e.name)
            return e.path;
    return nullptr;
}

}  // namespace res
