/*
 * Holds the two fixed tables that tie bitmap numbers and sound names to embedded files, and the
 * lookups over them. A lookup walks its table from the start and hands back the entry's own path;
 * the scaled bitmap path is built from that as a new string. The tables are constant, so calls
 * share no changing state and may come in any order.
 */
#include "res/ResourceTable.h"

#include <iterator>

namespace res {
namespace {

// The numbers have gaps (141 and 155 are not used), so an entry's place is not its number and must
// be searched for. Sizes are those of the 1x file even when a larger picture is wanted: a tileset
// strip is 15 * 40 = 600 pixels wide, the digit strip 10 * 20 = 200.
constexpr BitmapEntry kBitmaps[] = {
    {kOk, ":/res/bitmaps/ok.png", 70, 35, 8},
    {kOkPressed, ":/res/bitmaps/ok-pressed.png", 70, 35, 8},
    {kFaceNew, ":/res/bitmaps/button-new.png", kFaceSize, kFaceSize, 8},
    {kFaceNewLit, ":/res/bitmaps/button-new-hover.png", kFaceSize, kFaceSize, 8},
    {kFaceHintOn, ":/res/bitmaps/button-hint-on.png", kFaceSize, kFaceSize, 8},
    {kFaceHintOnLit, ":/res/bitmaps/button-hint-on-hover.png", kFaceSize, kFaceSize, 8},
    {kFaceSoundOn, ":/res/bitmaps/button-sound-on.png", kFaceSize, kFaceSize, 8},
    {kFaceSoundOnLit, ":/res/bitmaps/button-sound-on-hover.png", kFaceSize, kFaceSize, 8},
    {kFaceSoundOff, ":/res/bitmaps/button-sound-off.png", kFaceSize, kFaceSize, 8},
    {kFaceSoundOffLit, ":/res/bitmaps/button-sound-off-hover.png", kFaceSize, kFaceSize, 8},
    {kFaceHintOff, ":/res/bitmaps/button-hint-off.png", kFaceSize, kFaceSize, 8},
    {kFaceHintOffLit, ":/res/bitmaps/button-hint-off-hover.png", kFaceSize, kFaceSize, 8},
    {kFaceGetTour, ":/res/bitmaps/button-get-tour.png", kFaceSize, kFaceSize, 8},
    {kFaceGetTourLit, ":/res/bitmaps/button-get-tour-hover.png", kFaceSize, kFaceSize, 8},
    {kFaceGetUsual, ":/res/bitmaps/button-get-usual.png", kFaceSize, kFaceSize, 8},
    {kFaceGetUsualLit, ":/res/bitmaps/button-get-usual-hover.png", kFaceSize, kFaceSize, 8},
    {kTilesBright, ":/res/bitmaps/tiles-bright.png", kKindsPerStrip* kTilePicture, kTilePicture, 8},
    {kTilesSignes, ":/res/bitmaps/tiles-signs.png", kKindsPerStrip* kTilePicture, kTilePicture, 8},
    {kTilesEgiptian, ":/res/bitmaps/tiles-egyptian.png", kKindsPerStrip* kTilePicture, kTilePicture,
     8},
    {kLabelScores, ":/res/bitmaps/label-scores.png", kLabelWidth, kLabelHeight, 8},
    {kLabelPairs, ":/res/bitmaps/label-pairs.png", kLabelWidth, kLabelHeight, 8},
    {kDigits, ":/res/bitmaps/digits.png", 10 * kDigitSize, kDigitSize, 8},
    {kFaceNextTileset, ":/res/bitmaps/button-next-tileset.png", kFaceSize, kFaceSize, 8},
    {kFaceNextTilesetLit, ":/res/bitmaps/button-next-tileset-hover.png", kFaceSize, kFaceSize, 8},
    {kTilesPrimitive, ":/res/bitmaps/tiles-primitive.png", kKindsPerStrip* kTilePicture,
     kTilePicture, 8},
    {kTilesPlastic, ":/res/bitmaps/tiles-plastic.png", kKindsPerStrip* kTilePicture, kTilePicture,
     8},
    {kTilesMetall, ":/res/bitmaps/tiles-metal.png", kKindsPerStrip* kTilePicture, kTilePicture, 8},
    {kPanelLeft, ":/res/bitmaps/panel-left.png", kPanelWidth, kPanelHeight, 4},
    {kPanelRight, ":/res/bitmaps/panel-right.png", kPanelWidth, kPanelHeight, 4},
    {kStatusBand, ":/res/bitmaps/status-band.png", kBandWidth, kBandHeight, 4},
    {kLabelLevel, ":/res/bitmaps/label-level.png", kLabelWidth, kLabelHeight, 8},
    {kTilesSnow, ":/res/bitmaps/tiles-snow.png", kKindsPerStrip* kTilePicture, kTilePicture, 8},
    {kBarFull, ":/res/bitmaps/progress-full.png", kBarWidth, kBarHeight, 8},
    {kTilesCountry, ":/res/bitmaps/tiles-country.png", kKindsPerStrip* kTilePicture, kTilePicture,
     8},
    {kBarEmpty, ":/res/bitmaps/progress-empty.png", kBarWidth, kBarHeight, 8},
};

// Keep the order Move, Best, Win: it is that of platform::SoundId.
constexpr SoundEntry kSounds[] = {
    {"MOVE", "quorbix-move", ":/res/sounds/move.wav", 44100, 16},
    {"BEST", "quorbix-best", ":/res/sounds/best.wav", 11025, 8},
    {"WIN", "quorbix-win", ":/res/sounds/win.wav", 11025, 16},
};

}  // namespace

// The array has no end mark, so a caller that walks it needs the count; null is accepted by one
// that does not.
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

// Builds only the name and does not look whether the file exists.
std::string BitmapPathAtScale(int id, int scale) {
    const char* path = BitmapPath(id);
    if (!path || scale < 1 || scale > kMaxScale)
        return std::string();
    std::string scaled(path);
    if (scale > 1)
        scaled.insert(scaled.rfind('.'), "@" + std::to_string(scale) + "x");
    return scaled;
}

// Names are matched exactly and in capitals: "MOVE" is found, "move" gives nullptr.
const char* SoundPath(std::string_view name) {
    for (const SoundEntry& e : kSounds)
        if (name == e.name)
            return e.path;
    return nullptr;
}

}  // namespace res
