// Shared helpers of the asset generator: random numbers that repeat on every run, colour
// arithmetic, supersampled drawing, font glyphs as paths and a small library of shapes.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <cstdint>
#include <memory>

namespace assetgen {

// A small generator with a fixed algorithm, so the same seed draws the same pictures on every
// machine (std::uniform_*_distribution may differ between standard libraries).
class Rng {
public:
    explicit Rng(std::uint64_t seed) : m_state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    std::uint32_t NextU32();
    double Next();  // [0, 1)
    double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }
    int Below(int n) { return static_cast<int>(Next() * n); }

private:
    std::uint64_t m_state;
};

// t = 0 gives a, t = 1 gives b.
QColor Mix(const QColor& a, const QColor& b, double t);
QColor Tint(const QColor& c, double towardsWhite);   // mix with white
QColor Shade(const QColor& c, double towardsBlack);  // mix with black
double Luma(const QColor& c);                        // 0..255, Rec. 601 weights

// Draws at `factor` times the final size and reduces smoothly at the end, which gives clean
// anti-aliased edges on small pictures. The final picture is `scale` times the size in drawing
// units (1, 2 or 3: the 1x, 2x and 3x pictures). The painter is pre-scaled: draw in the 1x
// picture's units.
class Supersampled {
public:
    Supersampled(int width, int height, int factor = 4, int scale = 1);
    ~Supersampled();
    QPainter& painter() { return *m_painter; }
    QImage Result();  // ends the painting; ARGB32 of the final size

private:
    int m_width;
    int m_height;
    QImage m_big;
    std::unique_ptr<QPainter> m_painter;
};

// The font families the generator draws with, loaded from the files of Debian's font packages.
struct Fonts {
    QString sans;      // DejaVu Sans (fonts-dejavu-core)
    QString sansBold;  // DejaVu Sans Bold
    QString notoBold;  // Noto Sans Bold (fonts-noto-core)
    QString hiero;     // Noto Sans Egyptian Hieroglyphs (fonts-noto-core)
    QString emoji;     // Noto Color Emoji (fonts-noto-color-emoji)
};
// Loads every font; on a missing file prints which package provides it and returns false.
bool LoadFonts(QString* error);
const Fonts& GetFonts();

QFont MakeFont(const QString& family, double pixelSize, bool bold = false);
// The outline of a text in font units placed at the origin's baseline.
QPainterPath TextPath(const QFont& font, const QString& text);
// Scales and moves a path so that it fits the box, keeping its proportions, centred.
QPainterPath FitInto(const QPainterPath& path, const QRectF& box);
// A colour glyph (emoji) drawn at about `pixelSize`, cropped to its visible pixels.
QImage RenderColourGlyph(const QString& text, int pixelSize);
// The filled silhouette of a line drawing: every pixel of `mask` that cannot be reached from the
// border through transparent pixels. Used to paint the inside of outlined glyphs.
QImage Silhouette(const QImage& mask);

// Simple geometric shapes in a box of radius r around c.
enum class Shape {
    Circle,
    Square,
    Triangle,
    Diamond,
    Star5,
    Heart,
    Cross,
    Hexagon,
    Crescent,
    Ring,
    Drop,
    Clover,
    Arrow,
    Bolt,
    Star4,
};
QPainterPath ShapePath(Shape shape, QPointF c, double r);
// A regular polygon or star: `points` corners, outer radius r, inner radius ri (ri = r for a
// plain polygon), first corner straight up.
QPainterPath StarPath(QPointF c, int points, double r, double ri, double rotation = 0.0);

}  // namespace assetgen
