#pragma once
// The game's palette pictures built into the program as the toolkit's PNG reader decodes them, so
// they are drawn from where they lie: nothing to decode at start, no copy on the heap. Made at
// build time from res/bitmaps by tools/rawpictures.
#include <string_view>

namespace res {

struct RawPicture {
    const char* path;  // the resource it was made from, such as ":/res/bitmaps/digits.png"
    int width;
    int height;
    int bytesPerLine;             // rows padded to whole 32-bit words
    const unsigned char* pixels;  // a byte a pixel: the number of its colour; 16-byte aligned
    const unsigned int* colors;   // the colour table as decoded (ARGB)
    int colorCount;
};

// The built-in picture made from `path`, or nullptr when there is none (a picture without a
// palette, or a larger scale).
const RawPicture* FindRawPicture(std::string_view path);

}  // namespace res
