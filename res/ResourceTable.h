// Every picture and sound of the game by its resource number or name, mapped to the file
// embedded in the program's Qt resources; the bitmap numbers by what they show, the sizes of the
// pictures' inner layout, and the list of tilesets.
#pragma once

#include <iterator>
#include <string>
#include <string_view>

#include "res/Translatable.h"

namespace res {

// The bitmaps, by resource number. Toolbar faces come in pairs: the face at rest and the face lit
// while the pointer is over it.
enum BitmapId : int {
    kOk = 139,         // OK button of the painted dialogs
    kOkPressed = 140,  // the same, held down
    kFaceNew = 142,    // toolbar: "New"
    kFaceNewLit = 143,
    kFaceHintOn = 144,  // toolbar: "Hint ON"
    kFaceHintOnLit = 145,
    kFaceSoundOn = 146,  // toolbar: "Sound ON"
    kFaceSoundOnLit = 147,
    kFaceSoundOff = 148,  // toolbar: "Sound OFF"
    kFaceSoundOffLit = 149,
    kFaceHintOff = 150,  // toolbar: "Hint OFF"
    kFaceHintOffLit = 151,
    kFaceGetTour = 152,  // toolbar: "Get Tour", shown in a simple game
    kFaceGetTourLit = 153,
    kFaceGetUsual = 154,     // toolbar: "Get Usual", shown in a tournament game
    kFaceGetUsualLit = 156,  // (there is no bitmap 155)
    kTilesBright = 157,      // tileset strips, 15 pictures each
    kTilesSignes = 158,
    kTilesEgiptian = 159,
    kLabelScores = 160,      // "Scores:"
    kLabelPairs = 161,       // "Paires", before the number of possible moves
    kDigits = 162,           // the digits 0 to 9 side by side
    kFaceNextTileset = 163,  // toolbar: "Next tileset"
    kFaceNextTilesetLit = 164,
    kTilesPrimitive = 165,
    kTilesPlastic = 166,
    kTilesMetall = 167,
    kPanelLeft = 168,  // side panels beside the board
    kPanelRight = 169,
    kStatusBand = 170,  // the band behind the labels and digits
    kLabelLevel = 171,  // "Level", in a tournament game
    kTilesSnow = 172,
    kBarFull = 173,  // progress bar: the filled part
    kTilesCountry = 174,
    kBarEmpty = 175,  // progress bar: the empty bar
};

// The inner layout of the pictures, in pixels of their 1x files.
inline constexpr int kKindsPerStrip = 15;  // pictures in a tileset strip, one per tile kind
inline constexpr int kTilePicture = 40;    // a strip's pictures are square, side by side
inline constexpr int kDigitSize = 20;      // the digit strip: square digits, 0 at the left
inline constexpr int kLabelWidth = 70;     // the labels Scores, Paires and Level
inline constexpr int kLabelHeight = 20;
inline constexpr int kFaceSize = 64;  // toolbar faces are square
inline constexpr int kPanelWidth = 80;
inline constexpr int kPanelHeight = 280;
inline constexpr int kBandWidth = 560;
inline constexpr int kBandHeight = 105;
inline constexpr int kBandShownTop = 75;  // only the band's rows 75 .. 104 are ever shown
inline constexpr int kBarWidth = 25;
inline constexpr int kBarHeight = 400;

// The tilesets in the order of their numbers (the tileset setting and the "Tilesets" menu).
struct Tileset {
    BitmapId strip;
    const char* name;  // as the menu shows it, marked for translation in the context "Tileset"
};
inline constexpr Tileset kTilesets[] = {
    {kTilesBright, QUORBIX_TRANSLATE_NOOP("Tileset", "Bright")},
    {kTilesSignes, QUORBIX_TRANSLATE_NOOP("Tileset", "Signes")},
    {kTilesEgiptian, QUORBIX_TRANSLATE_NOOP("Tileset", "Egiptian")},
    {kTilesPrimitive, QUORBIX_TRANSLATE_NOOP("Tileset", "Primitive art")},
    {kTilesPlastic, QUORBIX_TRANSLATE_NOOP("Tileset", "Plastic")},
    {kTilesMetall, QUORBIX_TRANSLATE_NOOP("Tileset", "Metall")},
    {kTilesSnow, QUORBIX_TRANSLATE_NOOP("Tileset", "Snow")},
    {kTilesCountry, QUORBIX_TRANSLATE_NOOP("Tileset", "Country")},
};
inline constexpr int kTilesetCount = static_cast<int>(std::size(kTilesets));

// The strip of tileset `n`; the first strip for a number outside 0..7.
constexpr BitmapId TilesetStrip(int n) {
    return n >= 0 && n < kTilesetCount ? kTilesets[n].strip : kTilesets[0].strip;
}

// Every bitmap is drawn at these scales: the 1x picture of the table's size, and larger ones of
// two and three times its size for screens of more pixels per point ("<file>@2x.png").
inline constexpr int kScales[] = {1, 2, 3};
inline constexpr int kMaxScale = 3;

struct BitmapEntry {
    int id;            // resource number
    const char* path;  // Qt resource path of the 1x picture, ":/res/bitmaps/<file>.png"
    int width;         // pixels of the 1x picture
    int height;        // pixels
    int depth;         // bits per pixel of the 1x indexed-colour PNG (4 or 8)
};

// The sounds, in the order of platform::SoundId (Move, Best, Win).
struct SoundEntry {
    const char* name;    // "MOVE", "BEST", "WIN"
    const char* sample;  // the name the sound server keeps it under
    const char* path;    // Qt resource path, ":/res/sounds/<file>"
    int sampleRate;      // samples per second
    int bitsPerSample;   // 8 or 16
};

// The whole table, for tests and tools.
const BitmapEntry* Bitmaps(int* count);
const SoundEntry* Sounds(int* count);

// Qt resource path (":/res/bitmaps/...") of a bitmap, or nullptr for an unknown number.
const char* BitmapPath(int id);
// Qt resource path of a bitmap's picture at scale 1, 2 or 3 (":/res/bitmaps/<file>@2x.png");
// empty for an unknown number or scale.
std::string BitmapPathAtScale(int id, int scale);
// Qt resource path (":/res/sounds/...") of a sound, or nullptr for an unknown name.
const char* SoundPath(std::string_view name);

}  // namespace res
