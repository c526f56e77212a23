/*
 * Supplies the drawing toolbox of the asset generator: repeatable random numbers, colour mixing,
 * oversized canvases, glyph pictures and outlines, and geometric shapes. LoadFonts has to succeed
 * before text is drawn, because it fills the shared g_fonts that GetFonts hands out and
 * RenderColourGlyph reads. Paths are built as pure geometry (TextPath, ShapePath, StarPath), can
 * be fitted to a box with FitInto, and are painted by the caller, for instance through a
 * Supersampled canvas. Silhouette works on finished pixels instead and turns a line drawing into a
 * solid mask.
 */
#include "tools/assetgen/Art.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace assetgen {

// Advances the state and returns the upper 32 bits of the multiplied result. The multiplication
// does not feed back into m_state. Changing a shift, the constant or the order of steps changes
// every later number, and so every picture drawn from a seed.
std::uint32_t Rng::NextU32() {
    // xorshift64*
    m_state ^= m_state >> 12;
    m_state ^= m_state << 25;
    m_state ^= m_state >> 27;
    return static_cast<std::uint32_t>((m_state * 0x2545F4914F6CDD1Dull) >> 32);
}

double Rng::Next() {
    // The divisor is 2^32, so the largest result is 4294967295 / 4294967296, just under 1.
    // Below(n) relies on this to stay at n - 1 or less for a positive n.
    return NextU32() / 4294967296.0;
}

QColor Mix(const QColor& a, const QColor& b, double t) {
    auto lerp = [t](int x, int y) {
        // Rounds to the nearest step and clamps, so a t outside 0..1 gives a valid colour too.
        // From 100 to 200 with t = 0.25 the result is 125; with t = 2 the value 300 is cut to 255.
        return std::clamp(static_cast<int>(std::lround(x + (y - x) * t)), 0, 255);
    };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

QColor Tint(const QColor& c, double towardsWhite) {
    // White is given the alpha of c, so the mix changes the colour channels and leaves the
    // transparency as it was. Shade does the same with black.
    return Mix(c, QColor(255, 255, 255, c.alpha()), towardsWhite);
}

QColor Shade(const QColor& c, double towardsBlack) {
    return Mix(c, QColor(0, 0, 0, c.alpha()), towardsBlack);
}

double Luma(const QColor& c) {
    return 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue();
}

// The canvas is size * scale * factor pixels. A 64-unit picture at factor 4 and scale 2 is painted
// on 512 pixels and reduced to 128 in Result(). Premultiplied pixels let the reduction average
// edges without the colour of fully transparent pixels bleeding in.
Supersampled::Supersampled(int width, int height, int factor, int scale)
    : m_width(width * scale),
      m_height(height * scale),
      m_big(width * scale * factor, height * scale * factor, QImage::Format_ARGB32_Premultiplied) {
    m_big.fill(Qt::transparent);
    m_painter = std::make_unique<QPainter>(&m_big);
    m_painter->setRenderHint(QPainter::Antialiasing);
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform);
    m_painter->scale(factor * scale, factor * scale);
}

// m_painter is declared after m_big and is therefore destroyed first, while the image it paints on
// still exists.
Supersampled::~Supersampled() = default;

QImage Supersampled::Result() {
    // Painting has to end before the pixels are read. The painter is gone afterwards, so painter()
    // must not be used after this call; calling Result() again just reduces the same canvas once
    // more.
    if (m_painter) {
        m_painter->end();
        m_painter.reset();
    }
    return m_big.scaled(m_width, m_height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

namespace {

// The family names stay empty until LoadFonts has stored them.
Fonts g_fonts;

// Ties a font file to the Fonts member that receives its family name, so one loop can fill the
// whole struct.
struct FontFile {
    const char* path;
    const char* package;
    QString Fonts::*family;
};

}  // namespace

// Needs a running QGuiApplication and a non-null error, which is written on failure alone. It
// stops at the first font that fails; names stored before that remain in g_fonts.
bool LoadFonts(QString* error) {
    const FontFile files[] = {
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "fonts-dejavu-core", &Fonts::sans},
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "fonts-dejavu-core",
         &Fonts::sansBold},
        {"/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", "fonts-noto-core", &Fonts::notoBold},
        {"/usr/share/fonts/truetype/noto/NotoSansEgyptianHieroglyphs-Regular.ttf",
         "fonts-noto-core", &Fonts::hiero},
        {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", "fonts-noto-color-emoji",
         &Fonts::emoji},
    };
    for (const FontFile& f : files) {
        const QString path = QString::fromLatin1(f.path);
        if (!QFile::exists(path)) {
            *error = QStringLiteral("font file %1 is missing (Debian package %2)")
                         .arg(path, QString::fromLatin1(f.package));
            return false;
        }
        const int id = QFontDatabase::addApplicationFont(path);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        // Qt reports a file it cannot use with id -1, and a font without a family name would be of
        // no use to MakeFont.
        if (id < 0 || families.isEmpty()) {
            *error = QStringLiteral("font file %1 cannot be loaded").arg(path);
            return false;
        }
        g_fonts.*(f.family) = families.first();
    }
    return true;
}

const Fonts& GetFonts() {
    return g_fonts;
}

QFont MakeFont(const QString& family, double pixelSize, bool bold) {
    QFont font(family);
    // Qt takes whole pixel sizes here and rejects zero or less, so 12.4 becomes 12, 12.5 becomes
    // 13 and 0.3 is raised to 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QPainterPath TextPath(const QFont& font, const QString& text) {
    QPainterPath path;
    // The baseline lies at y = 0, so most of a letter has negative y. Callers position the path by
    // its bounding box.
    path.addText(0, 0, font, text);
    return path;
}

QPainterPath FitInto(const QPainterPath& path, const QRectF& box) {
    const QRectF b = path.boundingRect();
    // A path without width or height is returned unmoved, which also avoids a division by zero
    // below.
    if (b.isEmpty())
        return path;
    const double s = std::min(box.width() / b.width(), box.height() / b.height());
    // The calls apply to the path in reverse: its centre moves to the origin, it is scaled there,
    // then it moves to the centre of the box. A 10 x 20 path in a 100 x 100 box gets s = min(10,
    // 5) = 5 and becomes 50 x 100.
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(s, s);
    t.translate(-b.center().x(), -b.center().y());
    return t.map(path);
}

QImage RenderColourGlyph(const QString& text, int pixelSize) {
    // Twice the font size leaves room for glyphs larger than their nominal size; the surplus is
    // cropped below.
    const int side = pixelSize * 2;
    QImage img(side, side, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        QFont font(GetFonts().emoji);
        font.setPixelSize(pixelSize);
        p.setFont(font);
        p.drawText(QRect(0, 0, side, side), Qt::AlignCenter, text);
    }
    // The bounds start inside out, so the first visible pixel sets all four. Alpha of 8 or less
    // counts as empty, and x1 still at -1 means nothing visible was drawn, which yields a null
    // image.
    int x0 = side, y0 = side, x1 = -1, y1 = -1;
    for (int y = 0; y < side; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < side; ++x) {
            if (qAlpha(line[x]) > 8) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    if (x1 < 0)
        return QImage();
    return img.copy(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
}

QImage Silhouette(const QImage& mask) {
    const QImage m = mask.convertToFormat(QImage::Format_ARGB32);
    const int w = m.width();
    const int h = m.height();
    // Marks pixels reached from the border. They are marked when pushed, so each enters the stack
    // at most once.
    std::vector<unsigned char> outside(static_cast<size_t>(w) * h, 0);
    std::vector<int> stack;
    auto ink = [&](int x, int y) { return qAlpha(m.pixel(x, y)) > 60; };
    auto push = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h)
            return;
        const size_t i = static_cast<size_t>(y) * w + x;
        if (outside[i] || ink(x, y))
            return;
        outside[i] = 1;
        stack.push_back(static_cast<int>(i));
    };
    for (int x = 0; x < w; ++x) {
        push(x, 0);
        push(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        push(0, y);
        push(w - 1, y);
    }
    // Spreads to the four direct neighbours and not diagonally, so an outline whose pixels touch
    // just at their corners still holds the fill out. The inside of a closed "O" is not reached
    // and becomes solid.
    while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        const int x = i % w;
        const int y = i / w;
        push(x + 1, y);
        push(x - 1, y);
        push(x, y + 1);
        push(x, y - 1);
    }
    QImage out(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out.setPixel(x, y, outside[static_cast<size_t>(y) * w + x] ? 0u : 0xFFFFFFFFu);
    return out;
}

QPainterPath StarPath(QPointF c, int points, double r, double ri, double rotation) {
    QPainterPath path;
    // Equal radii must match exactly to give a plain polygon, so callers pass the same expression
    // twice. Otherwise outer and inner corners alternate: 5 points make 10 corners, 36 degrees
    // apart.
    const int corners = (ri == r) ? points : points * 2;
    for (int i = 0; i < corners; ++i) {
        const double rad = (ri == r || i % 2 == 0) ? r : ri;
        // y grows downwards, so -pi/2 points straight up.
        const double a = -std::numbers::pi / 2 + rotation + i * 2 * std::numbers::pi / corners;
        const QPointF pt(c.x() + rad * std::cos(a), c.y() + rad * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

QPainterPath ShapePath(Shape shape, QPointF c, double r) {
    QPainterPath p;
    const double x = c.x();
    const double y = c.y();
    // There is no default branch; a value outside the enum would give an empty path.
    switch (shape) {
        case Shape::Circle:
            p.addEllipse(c, r * 0.9, r * 0.9);
            break;
        case Shape::Square:
            p.addRoundedRect(QRectF(x - r * 0.78, y - r * 0.78, r * 1.56, r * 1.56), r * 0.12,
                             r * 0.12);
            break;
        case Shape::Triangle:
            // A triangle reaches its full radius upwards but half of it downwards. The shift
            // balances this: it spans from y - 0.9r to y + 0.675r.
            p = StarPath(QPointF(x, y + r * 0.15), 3, r * 1.05, r * 1.05);
            break;
        case Shape::Diamond:
            p.moveTo(x, y - r);
            p.lineTo(x + r * 0.72, y);
            p.lineTo(x, y + r);
            p.lineTo(x - r * 0.72, y);
            p.closeSubpath();
            break;
        case Shape::Star5:
            p = StarPath(QPointF(x, y + r * 0.08), 5, r * 1.05, r * 0.45);
            break;
        case Shape::Heart: {
            const double s = r * 0.95;
            p.moveTo(x, y + s);
            p.cubicTo(x - s * 0.25, y + s * 0.7, x - s * 1.05, y + s * 0.2, x - s * 1.0,
                      y - s * 0.3);
            p.cubicTo(x - s * 0.95, y - s * 0.95, x - s * 0.15, y - s * 1.0, x, y - s * 0.45);
            p.cubicTo(x + s * 0.15, y - s * 1.0, x + s * 0.95, y - s * 0.95, x + s * 1.0,
                      y - s * 0.3);
            p.cubicTo(x + s * 1.05, y + s * 0.2, x + s * 0.25, y + s * 0.7, x, y + s);
            p.closeSubpath();
            break;
        }
        case Shape::Cross: {
            const double a = r * 0.3;
            p.addRect(QRectF(x - a, y - r * 0.9, 2 * a, r * 1.8));
            p.addRect(QRectF(x - r * 0.9, y - a, r * 1.8, 2 * a));
            // Merges the bars into one outline. Under the default odd-even rule their overlap
            // would be a hole.
            p = p.simplified();
            break;
        }
        case Shape::Hexagon:
            // Turning by 30 degrees puts flat edges at top and bottom and corners at left and
            // right.
            p = StarPath(c, 6, r * 0.95, r * 0.95, std::numbers::pi / 6);
            break;
        case Shape::Crescent: {
            QPainterPath outer, inner;
            outer.addEllipse(c, r * 0.9, r * 0.9);
            inner.addEllipse(QPointF(x + r * 0.45, y - r * 0.2), r * 0.72, r * 0.72);
            p = outer.subtracted(inner);
            break;
        }
        case Shape::Ring: {
            QPainterPath outer, inner;
            outer.addEllipse(c, r * 0.92, r * 0.92);
            inner.addEllipse(c, r * 0.45, r * 0.45);
            p = outer.subtracted(inner);
            break;
        }
        case Shape::Drop:
            p.moveTo(x, y - r);
            p.cubicTo(x + r * 0.25, y - r * 0.5, x + r * 0.75, y - r * 0.05, x + r * 0.75,
                      y + r * 0.35);
            p.cubicTo(x + r * 0.75, y + r * 0.8, x + r * 0.4, y + r, x, y + r);
            p.cubicTo(x - r * 0.4, y + r, x - r * 0.75, y + r * 0.8, x - r * 0.75, y + r * 0.35);
            p.cubicTo(x - r * 0.75, y - r * 0.05, x - r * 0.25, y - r * 0.5, x, y - r);
            p.closeSubpath();
            break;
        case Shape::Clover: {
            const double lr = r * 0.4;
            p.addEllipse(QPointF(x, y - r * 0.45), lr, lr);
            p.addEllipse(QPointF(x - r * 0.45, y + r * 0.05), lr, lr);
            p.addEllipse(QPointF(x + r * 0.45, y + r * 0.05), lr, lr);
            p.addRect(QRectF(x - r * 0.1, y, r * 0.2, r * 0.95));
            // Has to be set before simplified(), so that overlaps of leaves and stem count as
            // filled.
            p.setFillRule(Qt::WindingFill);
            p = p.simplified();
            break;
        }
        case Shape::Arrow:
            p.moveTo(x, y - r);
            p.lineTo(x + r * 0.9, y - r * 0.05);
            p.lineTo(x + r * 0.35, y - r * 0.05);
            p.lineTo(x + r * 0.35, y + r * 0.95);
            p.lineTo(x - r * 0.35, y + r * 0.95);
            p.lineTo(x - r * 0.35, y - r * 0.05);
            p.lineTo(x - r * 0.9, y - r * 0.05);
            p.closeSubpath();
            break;
        case Shape::Bolt:
            p.moveTo(x + r * 0.2, y - r);
            p.lineTo(x - r * 0.65, y + r * 0.15);
            p.lineTo(x - r * 0.05, y + r * 0.15);
            p.lineTo(x - r * 0.3, y + r);
            p.lineTo(x + r * 0.65, y - r * 0.2);
            p.lineTo(x + r * 0.05, y - r * 0.2);
            p.closeSubpath();
            break;
        case Shape::Star4:
            p = StarPath(c, 4, r * 1.05, r * 0.38);
            break;
    }
    return p;
}

}  // namespace assetgen
