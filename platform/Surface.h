// The view's drawing surface: a persistent image of the view's client area. Whatever is drawn
// stays until something is drawn over it (an empty cell keeps its old picture); the view's paint
// only copies the surface to the screen.
//
// Every operation takes logical coordinates, those of the view's client area. The image itself
// holds device pixels: ratio() of them per logical pixel along each axis (1, 1.25, 1.5, 2, 3, ...),
// so on a high-density screen fills and frames have sharp edges and pictures are drawn from their
// larger versions. A logical edge v lies at the device edge round(v x ratio) along its axis, so
// rectangles that meet in logical pixels meet in device pixels, without gaps or overlaps. At a
// ratio of 1 the two are the same pixels.
#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>

namespace platform {

class Bitmap;

class Surface {
public:
    Surface() = default;

    // New logical size; the pixels of the overlapping part are kept, new ones get `background`.
    void resize(int width, int height, std::uint32_t background);
    int width() const { return m_width; }  // logical
    int height() const { return m_height; }

    // Device pixels per logical pixel; 1 unless set. A new ratio resizes the device image to
    // ceil(size x ratio) and carries what it showed over, scaled (a redraw then sharpens it).
    // Ratios that are not positive numbers are taken as 1. A smaller ratio gives back the
    // memory the larger one held (the bitmaps' larger pictures, once back at 1).
    void setRatio(qreal ratio);
    qreal ratio() const { return m_ratio; }

    // Solid fill of a rectangle, colour 0xRRGGBB. Parts outside the surface are clipped.
    void fill(int x, int y, int w, int h, std::uint32_t rgb);
    // Unscaled copy of the source rectangle (sx, sy, w, h) of a bitmap to (dx, dy); the source
    // in the bitmap's logical (1x) pixels.
    void copy(const Bitmap& src, int sx, int sy, int w, int h, int dx, int dy);
    // Scaled copy of the source rectangle onto the destination rectangle (smooth scaling).
    void stretch(const Bitmap& src, int sx, int sy, int sw, int sh, int dx, int dy, int dw, int dh);
    // Exclusive-or of every device pixel of the rectangle with 0xFFFFFF: each of red, green and
    // blue becomes 255 minus itself. Doing it twice restores the pixels.
    void invert(int x, int y, int w, int h);
    // Single logical pixels, 0xRRGGBB. A read gives the device pixel at the logical pixel's top
    // left corner, a write fills all its device pixels. Reads outside give 0; writes outside are
    // ignored.
    std::uint32_t pixel(int x, int y) const;
    void setPixel(int x, int y, std::uint32_t rgb);

    // The device pixels of a logical rectangle (not clipped). The view's paint shows the
    // surface's part of a logical rectangle r with
    // painter.drawImage(QRectF(r), surface.image(), QRectF(surface.deviceRect(r))).
    QRect deviceRect(int x, int y, int w, int h) const;
    QRect deviceRect(const QRect& r) const {
        return deviceRect(r.x(), r.y(), r.width(), r.height());
    }
    // The device image (RGB32), its device pixel ratio set to ratio().
    const QImage& image() const { return m_image; }

private:
    void ReleaseUnused();
    int DeviceX(int x) const;
    int DeviceY(int y) const;

    QImage m_image;
    int m_width = 0;
    int m_height = 0;
    qreal m_ratio = 1.0;
};

}  // namespace platform
