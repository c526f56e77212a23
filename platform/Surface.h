// The view's drawing surface: a persistent RGB32 image of the view's client size. Whatever is
// drawn stays until something is drawn over it (an empty cell keeps its old picture); the
// view's paint only copies the surface to the screen.
#pragma once

#include <QImage>
#include <cstdint>

namespace platform {

class Bitmap;

class Surface {
public:
    Surface() = default;

    // New size; the pixels of the overlapping part are kept, new ones get `background`.
    void resize(int width, int height, std::uint32_t background);
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }

    // Solid fill of a rectangle, colour 0xRRGGBB. Parts outside the surface are clipped.
    void fill(int x, int y, int w, int h, std::uint32_t rgb);
    // Unscaled copy of the source rectangle (sx, sy, w, h) of a bitmap to (dx, dy).
    void copy(const Bitmap& src, int sx, int sy, int w, int h, int dx, int dy);
    // Scaled copy of the source rectangle onto the destination rectangle (smooth scaling).
    void stretch(const Bitmap& src, int sx, int sy, int sw, int sh, int dx, int dy, int dw, int dh);
    // Single pixels, 0xRRGGBB. Reads outside give 0; writes outside are ignored.
    std::uint32_t pixel(int x, int y) const;
    void setPixel(int x, int y, std::uint32_t rgb);

    const QImage& image() const { return m_image; }

private:
    QImage m_image;
};

}  // namespace platform
