#include "platform/Surface.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <unordered_map>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/Bitmaps.h"

namespace platform {
namespace {

constexpr QRgb kOpaque = 0xFF000000u;

// The part of the rectangle (x, y, w, h) that lies inside 0..limitW x 0..limitH.
struct Clip {
    int x0, y0, x1, y1;  // half-open
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

Clip ClipRect(int x, int y, int w, int h, int limitW, int limitH) {
    Clip c{std::max(x, 0), std::max(y, 0), std::min(x + std::max(w, 0), limitW),
           std::min(y + std::max(h, 0), limitH)};
    return c;
}

// Whether a picture can be copied onto the surface as it is: RGB32, or a byte a pixel with a
// full palette of opaque colours (as the bitmaps keep their pictures with a palette).
bool IsDrawable(const QImage& image) {
    return image.format() == QImage::Format_RGB32 ||
           (image.format() == QImage::Format_Indexed8 && image.colorCount() == 256);
}

// Copies the rectangle (sx, sy, w, h) of a drawable image to (dx, dy) of an RGB32 one, clipped
// to both images.
void Blit(const QImage& src, int sx, int sy, int w, int h, QImage& dst, int dx, int dy) {
    // Clip against the source first, moving the destination along with it.
    if (sx < 0) {
        w += sx;
        dx -= sx;
        sx = 0;
    }
    if (sy < 0) {
        h += sy;
        dy -= sy;
        sy = 0;
    }
    w = std::min(w, src.width() - sx);
    h = std::min(h, src.height() - sy);
    // Then against the destination.
    if (dx < 0) {
        w += dx;
        sx -= dx;
        dx = 0;
    }
    if (dy < 0) {
        h += dy;
        sy -= dy;
        dy = 0;
    }
    w = std::min(w, dst.width() - dx);
    h = std::min(h, dst.height() - dy);
    if (w <= 0 || h <= 0)
        return;
    if (src.format() == QImage::Format_Indexed8) {
        const QList<QRgb> palette = src.colorTable();  // shared, not copied
        const QRgb* colour = palette.constData();
        for (int row = 0; row < h; ++row) {
            const uchar* from = src.constScanLine(sy + row) + sx;
            auto* to = reinterpret_cast<QRgb*>(dst.scanLine(dy + row)) + dx;
            for (int i = 0; i < w; ++i)
                to[i] = colour[from[i]];
        }
        return;
    }
    const std::size_t bytes = static_cast<std::size_t>(w) * sizeof(QRgb);
    for (int row = 0; row < h; ++row) {
        const auto* from = reinterpret_cast<const QRgb*>(src.constScanLine(sy + row)) + sx;
        auto* to = reinterpret_cast<QRgb*>(dst.scanLine(dy + row)) + dx;
        std::memcpy(to, from, bytes);
    }
}

// The image itself when it can be drawn as it is, else an RGB32 copy kept in `holder`.
const QImage& Drawable(const QImage& image, QImage& holder) {
    if (IsDrawable(image))
        return image;
    holder = image.convertToFormat(QImage::Format_RGB32);
    return holder;
}

// Scaled pictures already made, so a redraw at 30-pixel tiles does not scale the same 40 x 40
// pictures again on every frame. Keyed by the source image's identity (which changes whenever the
// image does), the source rectangle and the destination size; dropped as a whole when it grows
// past 16 MB, which holds every scaled picture of a 12 x 12 board at a ratio of 3 (the progress
// bar alone makes a new height on most turns).
struct ScaleKey {
    qint64 image;
    int sx, sy, sw, sh, dw, dh;
    bool operator==(const ScaleKey&) const = default;
};

struct ScaleKeyHash {
    std::size_t operator()(const ScaleKey& k) const {
        std::size_t h = std::hash<qint64>()(k.image);
        for (int v : {k.sx, k.sy, k.sw, k.sh, k.dw, k.dh})
            h = h * 1000003u ^ std::hash<int>()(v);
        return h;
    }
};

class ScaleCache {
public:
    const QImage& Get(const QImage& source, const QRect& from, int dw, int dh) {
        const ScaleKey key{source.cacheKey(), from.x(), from.y(), from.width(),
                           from.height(),     dw,       dh};
        auto found = m_images.find(key);
        if (found != m_images.end())
            return found->second;
        QImage scaled = SmoothlyScaled(source.copy(from), dw, dh);
        const qint64 pixels = static_cast<qint64>(dw) * dh;
        if (m_pixels + pixels > kMaxPixels) {
            m_images.clear();
            m_pixels = 0;
        }
        m_pixels += pixels;
        return m_images.emplace(key, std::move(scaled)).first->second;
    }
    // Forgets every picture: at another ratio none of them is drawn again.
    void Clear() {
        m_images.clear();
        m_pixels = 0;
    }

private:
    static constexpr qint64 kMaxPixels = 1 << 22;  // 16 MB of RGB32
    std::unordered_map<ScaleKey, QImage, ScaleKeyHash> m_images;
    qint64 m_pixels = 0;
};

ScaleCache& Scaled() {
    static ScaleCache cache;
    return cache;
}

// A logical edge on the device grid of one axis. Edges inside the surface are rounded to the
// nearest device edge; the surface's own far edge is the image's edge (the device size is
// rounded up), and edges beyond it keep their distance from it.
int ToDevice(int v, int logicalSize, int deviceSize, qreal ratio) {
    if (ratio == 1.0)
        return v;
    if (v >= logicalSize && logicalSize > 0)
        return deviceSize + static_cast<int>(std::floor((v - logicalSize) * ratio + 0.5));
    return static_cast<int>(std::floor(v * ratio + 0.5));
}

int DeviceSize(int logical, qreal ratio) {
    return ratio == 1.0 ? logical : static_cast<int>(std::ceil(logical * ratio - 1e-9));
}

}  // namespace

int Surface::DeviceX(int x) const {
    return ToDevice(x, m_width, m_image.width(), m_ratio);
}

int Surface::DeviceY(int y) const {
    return ToDevice(y, m_height, m_image.height(), m_ratio);
}

QRect Surface::deviceRect(int x, int y, int w, int h) const {
    const int x0 = DeviceX(x);
    const int y0 = DeviceY(y);
    return QRect(x0, y0, DeviceX(x + std::max(w, 0)) - x0, DeviceY(y + std::max(h, 0)) - y0);
}

void Surface::resize(int width, int height, std::uint32_t background) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == m_width && height == m_height && !m_image.isNull())
        return;
    QImage next(DeviceSize(width, m_ratio), DeviceSize(height, m_ratio), QImage::Format_RGB32);
    next.fill(QColor::fromRgb(kOpaque | (background & 0xFFFFFFu)));
    if (!m_image.isNull())
        Blit(m_image, 0, 0, m_image.width(), m_image.height(), next, 0, 0);
    next.setDevicePixelRatio(m_ratio);
    m_image = std::move(next);
    m_width = width;
    m_height = height;
}

void Surface::setRatio(qreal ratio) {
    if (!(ratio > 0) || !std::isfinite(ratio))
        ratio = 1.0;
    if (ratio == m_ratio)
        return;
    const bool smaller = ratio < m_ratio;
    m_ratio = ratio;
    // The pictures scaled for the old ratio would only hold memory (up to 16 MB).
    Scaled().Clear();
    if (!m_image.isNull()) {
        QImage next = m_image
                          .scaled(DeviceSize(m_width, ratio), DeviceSize(m_height, ratio),
                                  Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                          .convertToFormat(QImage::Format_RGB32);
        next.setDevicePixelRatio(ratio);
        m_image = std::move(next);
    }
    if (smaller)
        ReleaseUnused();
}

void Surface::ReleaseUnused() {
    // Back at a ratio of 1 the larger pictures of the bitmaps serve nothing.
    if (m_ratio <= 1.0)
        Bitmaps::ReleaseLarger();
        // The allocator keeps what was freed (the larger surface, the pictures) scattered between
        // blocks in use; the pages are given back to the system.
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void Surface::fill(int x, int y, int w, int h, std::uint32_t rgb) {
    const QRect d = deviceRect(x, y, w, h);
    const Clip c = ClipRect(d.x(), d.y(), d.width(), d.height(), m_image.width(), m_image.height());
    if (c.empty())
        return;
    const QRgb value = kOpaque | (rgb & 0xFFFFFFu);
    for (int row = c.y0; row < c.y1; ++row) {
        auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(row));
        std::fill(line + c.x0, line + c.x1, value);
    }
}

void Surface::invert(int x, int y, int w, int h) {
    const QRect d = deviceRect(x, y, w, h);
    const Clip c = ClipRect(d.x(), d.y(), d.width(), d.height(), m_image.width(), m_image.height());
    if (c.empty())
        return;
    for (int row = c.y0; row < c.y1; ++row) {
        auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(row));
        for (int col = c.x0; col < c.x1; ++col)
            line[col] ^= 0xFFFFFFu;
    }
}

void Surface::copy(const Bitmap& src, int sx, int sy, int w, int h, int dx, int dy) {
    stretch(src, sx, sy, w, h, dx, dy, w, h);
}

void Surface::stretch(const Bitmap& src, int sx, int sy, int sw, int sh, int dx, int dy, int dw,
                      int dh) {
    if (src.isNull() || m_image.isNull() || sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0)
        return;
    // The picture of the scale that suits the ratio, and the rectangles in its pixels and in
    // the surface's device pixels.
    const Bitmaps::Picture picture = Bitmaps::Best(src, m_ratio);
    QImage holder;
    const QImage& image = Drawable(*picture.image, holder);
    const int a = picture.scale;
    sx *= a;
    sy *= a;
    sw *= a;
    sh *= a;
    const QRect to = deviceRect(dx, dy, dw, dh);
    dx = to.x();
    dy = to.y();
    dw = to.width();
    dh = to.height();
    if (dw <= 0 || dh <= 0)
        return;
    if (sw == dw && sh == dh) {
        // A plain copy, clipped against the picture and the surface.
        Blit(image, sx, sy, sw, sh, m_image, dx, dy);
        return;
    }
    // Nothing of the destination is visible: skip the scaling work.
    if (ClipRect(dx, dy, dw, dh, m_image.width(), m_image.height()).empty())
        return;
    // Scale just the source rectangle, so smoothing never blends in pixels from beside it (the
    // neighbouring picture of a strip).
    const QRect from = QRect(sx, sy, sw, sh).intersected(image.rect());
    if (from.isEmpty())
        return;
    if (from.width() != sw || from.height() != sh) {
        // Only part of the source exists: scale that part onto the matching part of the
        // destination and leave the rest untouched.
        const double fx = static_cast<double>(dw) / sw;
        const double fy = static_cast<double>(dh) / sh;
        const int ndx = dx + static_cast<int>((from.x() - sx) * fx);
        const int ndy = dy + static_cast<int>((from.y() - sy) * fy);
        const int ndw = static_cast<int>(from.width() * fx);
        const int ndh = static_cast<int>(from.height() * fy);
        if (ndw <= 0 || ndh <= 0)
            return;
        dx = ndx;
        dy = ndy;
        dw = ndw;
        dh = ndh;
    }
    Blit(Scaled().Get(image, from, dw, dh), 0, 0, dw, dh, m_image, dx, dy);
}

std::uint32_t Surface::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0;
    const int dx = DeviceX(x);
    const int dy = DeviceY(y);
    if (dx >= m_image.width() || dy >= m_image.height())
        return 0;
    return reinterpret_cast<const QRgb*>(m_image.constScanLine(dy))[dx] & 0xFFFFFFu;
}

void Surface::setPixel(int x, int y, std::uint32_t rgb) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    if (m_ratio == 1.0) {
        reinterpret_cast<QRgb*>(m_image.scanLine(y))[x] = kOpaque | (rgb & 0xFFFFFFu);
        return;
    }
    fill(x, y, 1, 1, rgb);
}

}  // namespace platform
