// Reduction of a true-colour picture to a palette, and a writer of indexed-colour PNG files of
// 4 or 8 bits per pixel (Qt's own writer knows only 8-bit palettes and turns grey palettes into
// greyscale files).
#pragma once

#include <QImage>
#include <QRgb>
#include <QString>
#include <cstdint>
#include <vector>

namespace assetgen {

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<QRgb> palette;          // opaque colours
    std::vector<std::uint8_t> indices;  // width * height entries, row after row
};

struct QuantizeOptions {
    int maxColours = 256;
    bool dither = false;         // Floyd-Steinberg error diffusion
    std::vector<QRgb> reserved;  // colours that must be in the palette exactly (e.g. a
                                 // background that has to match the screen around the picture)
};

// Chooses at most maxColours colours (median cut refined by a few k-means rounds) and maps every
// pixel to the nearest. A picture with no more colours than allowed keeps them exactly. Alpha is
// ignored: pictures are composed onto an opaque background first.
IndexedImage Quantize(const QImage& image, const QuantizeOptions& options);

// The indexed picture as a true-colour image (for the contact sheet and for checks).
QImage ToImage(const IndexedImage& image);

// Writes a PNG of colour type 3 (palette) with the given bit depth (4 or 8; the palette must fit).
// Returns false with a message on failure.
bool WriteIndexedPng(const QString& path, const IndexedImage& image, int bitDepth, QString* error);

}  // namespace assetgen
