// Every picture and sound of the game by its resource number or name, mapped to the file
// embedded in the program's Qt resources.
#pragma once

#include <string_view>

namespace res {

struct BitmapEntry {
    int id;            // resource number
    const char* path;  // Qt resource path, ":/res/bitmaps/<file>"
    int width;         // pixels
    int height;        // pixels
    int depth;         // bits per pixel of the indexed-colour PNG (4 or 8)
};

struct SoundEntry {
    const char* name;   // "MOVE", "BEST", "WIN"
    const char* path;   // Qt resource path, ":/res/sounds/<file>"
    int sampleRate;     // samples per second
    int bitsPerSample;  // 8 or 16
};

// The whole table, for tests and tools.
const BitmapEntry* Bitmaps(int* count);
const SoundEntry* Sounds(int* count);

// Qt resource path (":/res/bitmaps/...") of a bitmap, or nullptr for an unknown number.
const char* BitmapPath(int id);
// Qt resource path (":/res/sounds/...") of a sound, or nullptr for an unknown name.
const char* SoundPath(std::string_view name);

}  // namespace res
