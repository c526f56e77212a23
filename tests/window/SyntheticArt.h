// Known pictures for the drawing tests: every bitmap the board uses, each made of solid colours
// so a pixel tells which picture (and which part of it) was drawn there, whatever the scaling.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <cstdint>

#include "platform/Bitmaps.h"
#include "res/ResourceTable.h"
#include "tests/support/doubles/BitmapOverrides.h"

namespace art {

// Tile kind k of every strip.
inline std::uint32_t Tile(int k) {
    return 0x100000u * static_cast<std::uint32_t>(k + 1) + 0x0040A0u;
}
// Digit d of the digit strip.
inline std::uint32_t Digit(int d) {
    return 0x000100u * static_cast<std::uint32_t>(20 * d + 7) + 0x300003u;
}
inline constexpr std::uint32_t kPanelLeft = 0x11AA22;
inline constexpr std::uint32_t kPanelRight = 0x22BB33;
inline constexpr std::uint32_t kBandHidden = 0xFF00FF;  // rows 0..74 of the band: never shown
inline constexpr std::uint32_t kBand = 0x3377CC;        // rows 75..104 of the band
inline constexpr std::uint32_t kLabelScores = 0x445566;
inline constexpr std::uint32_t kLabelPairs = 0x556677;
inline constexpr std::uint32_t kLabelLevel = 0x667788;
inline constexpr std::uint32_t kBarEmpty = 0x505050;
inline constexpr std::uint32_t kBarFull = 0x88DDFF;
// What the surface holds before a draw, so untouched pixels are easy to tell.
inline constexpr std::uint32_t kMarker = 0x0A0B0C;

inline QImage Solid(int w, int h, std::uint32_t rgb) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor::fromRgb(0xFF000000u | rgb));
    return image;
}

// Installs the pictures of the board, the status display and the progress bar.
inline void Install() {
    QImage strip(600, 40, QImage::Format_RGB32);
    {
        QPainter p(&strip);
        for (int k = 0; k < 15; ++k)
            p.fillRect(40 * k, 0, 40, 40, QColor::fromRgb(Tile(k)));
    }
    for (const res::Tileset& set : res::kTilesets)
        test_support::OverrideBitmap(set.strip, strip);

    QImage digits(200, 20, QImage::Format_RGB32);
    {
        QPainter p(&digits);
        for (int d = 0; d < 10; ++d)
            p.fillRect(20 * d, 0, 20, 20, QColor::fromRgb(Digit(d)));
    }
    test_support::OverrideBitmap(res::kDigits, digits);

    QImage band = Solid(560, 105, kBand);
    {
        QPainter p(&band);
        p.fillRect(0, 0, 560, 75, QColor::fromRgb(kBandHidden));
    }
    test_support::OverrideBitmap(res::kStatusBand, band);

    test_support::OverrideBitmap(res::kPanelLeft, Solid(80, 280, kPanelLeft));
    test_support::OverrideBitmap(res::kPanelRight, Solid(80, 280, kPanelRight));
    test_support::OverrideBitmap(res::kLabelScores, Solid(70, 20, kLabelScores));
    test_support::OverrideBitmap(res::kLabelPairs, Solid(70, 20, kLabelPairs));
    test_support::OverrideBitmap(res::kLabelLevel, Solid(70, 20, kLabelLevel));
    test_support::OverrideBitmap(res::kBarEmpty, Solid(25, 400, kBarEmpty));
    test_support::OverrideBitmap(res::kBarFull, Solid(25, 400, kBarFull));
}

}  // namespace art
