// The eight tilesets. Every strip holds 15 kinds, and within a strip each kind has both its own
// colour and its own shape or picture, so the kinds stay apart at 30 pixels and for players who
// do not tell colours apart. The first kinds, which every board uses, are the most distinct.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <functional>
#include <numbers>

#include "res/ResourceTable.h"
#include "tools/assetgen/Art.h"
#include "tools/assetgen/Pictures.h"

namespace assetgen {
namespace {

// Each kind table below has this many entries, and the entry at one index describes the same kind
// throughout a strip. A table given too many entries fails to compile, but one given too few
// compiles quietly with a tail of zero or default values, so raising the count means extending
// every table by hand.
constexpr int kKinds = res::kKindsPerStrip;
constexpr double kPi = std::numbers::pi;

// The kinds' colours, most distinct first.
const QColor kKindColour[kKinds] = {
    {214, 40, 40},    // red
    {36, 99, 222},    // blue
    {250, 206, 30},   // yellow
    {46, 164, 62},    // green
    {120, 46, 182},   // purple
    {248, 132, 24},   // orange
    {40, 196, 214},   // cyan
    {236, 96, 178},   // pink
    {164, 108, 60},   // brown
    {228, 228, 232},  // white
    {58, 60, 70},     // charcoal
    {164, 214, 48},   // lime
    {12, 96, 92},     // teal
    {250, 176, 150},  // peach
    {168, 150, 236},  // lavender
};

// Decides whether a sign on this colour needs dark or bright ink. The comparison is strict, so a
// luma of exactly 165 counts as dark. DrawBright, DrawSigns and DrawPrimitive rely on it to keep
// the figure apart from its ground.
bool IsLight(const QColor& c) {
    return Luma(c) > 165;
}

// Light upper and left edges, dark lower and right edges: a raised tile.
void Bevel(QPainter& p, const QRectF& r, double w, const QColor& light, const QColor& dark) {
    // The caller's pen and brush come back at the end, so a caller that needs no outline
    // afterwards must have set that itself or set it again.
    p.save();
    p.setPen(Qt::NoPen);
    QPolygonF top, left, bottom, right;
    const QPointF tl = r.topLeft(), tr = r.topRight(), bl = r.bottomLeft(), br = r.bottomRight();
    // The four sides are trapezoids whose slanted ends meet on the corner diagonals, as in a
    // picture frame. With a 40-unit square and w = 3.2 the top runs from (0, 0) to (40, 0) and
    // back from (36.8, 3.2) to (3.2, 3.2), so neighbouring sides share an edge and do not overlap.
    top << tl << tr << tr + QPointF(-w, w) << tl + QPointF(w, w);
    left << tl << tl + QPointF(w, w) << bl + QPointF(w, -w) << bl;
    bottom << bl << bl + QPointF(w, -w) << br + QPointF(-w, -w) << br;
    right << tr << br << br + QPointF(-w, -w) << tr + QPointF(-w, w);
    p.setBrush(light);
    p.drawPolygon(top);
    // The left and right sides use mixes of the two colours instead of the pure ones, which gives
    // four different tones and keeps the corner diagonals visible.
    p.setBrush(Mix(light, dark, 0.2));
    p.drawPolygon(left);
    p.setBrush(dark);
    p.drawPolygon(bottom);
    p.setBrush(Mix(dark, light, 0.2));
    p.drawPolygon(right);
    p.restore();
}

// Small random bumps, each lit from the upper left: a pebbled surface.
void Pebbles(QPainter& p, const QRectF& area, const QColor& base, Rng& rng, int count,
             double strength) {
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        // The centre lies inside the area but the bump may stick out of it, by up to 1.9 + 0.35 =
        // 2.25 units at the lower right. The tile drawers therefore draw the bevel after the
        // pebbles, so that the frame stays smooth.
        const QPointF c(rng.Range(area.left(), area.right()), rng.Range(area.top(), area.bottom()));
        const double r = rng.Range(0.7, 1.9);
        QColor dark = Shade(base, 0.5);
        dark.setAlphaF(strength);
        QColor light = Tint(base, 0.6);
        light.setAlphaF(strength);
        p.setBrush(dark);
        // The dark ellipse goes first and slightly down and right; the smaller light one then
        // covers most of it and leaves a dark crescent as the shaded side.
        p.drawEllipse(c + QPointF(0.35, 0.35), r, r * 0.85);
        p.setBrush(light);
        p.drawEllipse(c - QPointF(0.3, 0.3), r * 0.8, r * 0.7);
    }
    p.restore();
}

// A soft shadow under a shape, offset to the lower right.
void DropShadow(QPainter& p, const QPainterPath& shape, double offset, double alpha) {
    p.save();
    p.setPen(Qt::NoPen);
    // Three passes with outlines 1.5, 1.0 and 0.5 wide lie on top of each other. The middle
    // receives all of them and the border fewer, which makes the edge soft. The layers blend
    // rather than add: with alpha 0.5 three fills give 1 - (1 - 0.5 / 3)^3, about 0.42, so the
    // shadow is somewhat lighter than the argument suggests.
    for (int i = 3; i >= 1; --i) {
        QColor c(0, 0, 0);
        c.setAlphaF(alpha / 3);
        p.setBrush(c);
        p.setPen(QPen(c, i * 0.5));
        // The path is filled by its own fill rule, so a caller whose shape needs the winding rule
        // has to set it before asking for the shadow.
        p.drawPath(shape.translated(offset, offset));
    }
    p.restore();
}

// ---- 157 "Bright": colour tiles with a bevel, a pebbled surface and an embossed sign ----------

const Shape kBrightShape[kKinds] = {
    Shape::Heart,  Shape::Drop,     Shape::Star5,    Shape::Clover, Shape::Diamond,
    Shape::Circle, Shape::Triangle, Shape::Crescent, Shape::Square, Shape::Star4,
    Shape::Cross,  Shape::Bolt,     Shape::Hexagon,  Shape::Ring,   Shape::Arrow,
};

// Works in a square of 40 by 40 units, like the other tile drawers, and leaves its last pen and
// brush set on the painter. That does no harm because DrawTileStrip makes a new tile picture for
// each kind.
void DrawBright(QPainter& p, int kind, Rng& rng) {
    const QColor base = kKindColour[kind];
    QLinearGradient g(0, 0, 40, 40);
    g.setColorAt(0, Tint(base, 0.18));
    g.setColorAt(1, Shade(base, 0.12));
    p.fillRect(QRectF(0, 0, 40, 40), g);
    // Ground, pebbles, bevel and sign are opaque or nearly so in places and cover each other, so
    // this order matters: the bevel hides pebbles that reach under the frame, and the sign stays
    // free of grain.
    Pebbles(p, QRectF(2, 2, 36, 36), base, rng, 70, 0.28);
    Bevel(p, QRectF(0, 0, 40, 40), 3.2, Tint(base, 0.55), Shade(base, 0.45));

    const QPainterPath sign = ShapePath(kBrightShape[kind], QPointF(20, 20), 10.5);
    const bool light = IsLight(base);
    // Raised sign: a dark rim below right, a bright rim above left, a face of a clearly
    // different brightness than the tile.
    p.setPen(Qt::NoPen);
    // The same outline is painted three times. The two shifted copies are mostly hidden by the
    // face drawn last, and just a sliver of about 0.9 units below right and 0.7 above left remains
    // as the rims.
    p.setBrush(Shade(base, 0.55));
    p.drawPath(sign.translated(0.9, 0.9));
    p.setBrush(Tint(base, 0.75));
    p.drawPath(sign.translated(-0.7, -0.7));
    // A light tile gets a darkened face and a dark tile a brightened one, so the sign differs from
    // its ground in brightness as well as in shape and can be read without seeing the hue.
    const QColor face = light ? Shade(base, 0.5) : Tint(base, 0.7);
    QLinearGradient fg(10, 10, 30, 30);
    fg.setColorAt(0, Tint(face, 0.15));
    fg.setColorAt(1, Shade(face, 0.1));
    p.setBrush(fg);
    p.drawPath(sign);
}

// ---- 158 "Signes": glossy coloured tiles, each with a sign ----------------------------------

const char* const kSigns[kKinds] = {
    "\u2665", "\u2660", "\u2605", "\u2663", "\u2666", "\u2600", "\u2693", "\u266A",
    "\u265E", "\u2602", "\u26A1", "\u273F", "\u2708", "\u262F", "\u260E",
};

// The random source is unused here and in DrawPlastic; the parameter is there so that the function
// fits the TileDrawer signature.
void DrawSigns(QPainter& p, int kind, Rng&) {
    const QColor base = kKindColour[kind];
    // The tile is a rounded rectangle inset by 1 unit, so this dark colour stays visible in the
    // corners and as a thin border.
    p.fillRect(QRectF(0, 0, 40, 40), QColor(28, 30, 44));
    const QRectF tile(1, 1, 38, 38);
    QLinearGradient g(0, 1, 0, 39);
    g.setColorAt(0, Tint(base, 0.35));
    g.setColorAt(0.5, base);
    g.setColorAt(1, Shade(base, 0.3));
    p.setPen(QPen(Shade(base, 0.5), 0.8));
    p.setBrush(g);
    p.drawRoundedRect(tile, 6.5, 6.5);
    // Gloss on the upper half.
    QPainterPath gloss;
    // The gloss ends at y = 18.5, just above the middle, and its white fades from alpha 120 to 10
    // on the way down, so its lower edge hardly shows.
    gloss.addRoundedRect(QRectF(3, 2.5, 34, 16), 5, 5);
    QLinearGradient gg(0, 2.5, 0, 18.5);
    gg.setColorAt(0, QColor(255, 255, 255, 120));
    gg.setColorAt(1, QColor(255, 255, 255, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(gg);
    p.drawPath(gloss);

    // The sign is taken from the font as an outline, not drawn as text, so that it can be placed
    // in the box from 8 to 32, given a shadow and stroked with a rim like any other path.
    const QFont font = MakeFont(GetFonts().sansBold, 100, true);
    QPainterPath sign =
        FitInto(TextPath(font, QString::fromUtf8(kSigns[kind])), QRectF(8, 8, 24, 24));
    // Under Qt's default odd-even rule, overlapping contours of a glyph would cancel out and leave
    // holes. The winding rule keeps overlaps of the same direction filled, and it has to be set
    // before both the shadow and the sign are drawn.
    sign.setFillRule(Qt::WindingFill);
    const bool light = IsLight(base);
    const QColor ink = light ? QColor(34, 36, 70) : QColor(255, 255, 255);
    // Dark ink on a light tile needs little help from a shadow, while white ink gets more than
    // twice as much to lift it off the colour.
    DropShadow(p, sign, 1.1, light ? 0.25 : 0.55);
    p.setBrush(ink);
    p.setPen(QPen(light ? Tint(ink, 0.2) : Shade(base, 0.55), 0.6));
    p.drawPath(sign);
}

// ---- 159 "Egiptian": painted hieroglyphs on limestone -----------------------------------------

struct Glyph {
    // UTF-8 text of one sign. These characters lie above U+FFFF, so they become a surrogate pair
    // in the QString and must be handled as text, not as a single QChar.
    const char* text;
    QColor fill;
};

// The fill colour belongs to the figure and not to kKindColour, so this set has its own palette;
// the stone ground is the same for all kinds, which leaves figure and fill to tell them apart.
const Glyph kHieroglyphs[kKinds] = {
    {"\U000131A3", {38, 84, 178}},    // scarab, lapis blue
    {"\U000132F9", {222, 168, 36}},   // ankh, gold
    {"\U00013143", {40, 146, 92}},    // falcon, malachite green
    {"\U0001319B", {36, 172, 186}},   // fish, turquoise
    {"\U00013080", {196, 46, 36}},    // eye, red
    {"\U000130ED", {224, 150, 56}},   // lion, ochre
    {"\U00013193", {96, 156, 38}},    // cobra, green
    {"\U00013000", {164, 72, 40}},    // seated man, red-brown
    {"\U000130D2", {246, 244, 236}},  // bull, white
    {"\U000131F3", {238, 96, 28}},    // sun, orange
    {"\U000132BD", {124, 72, 168}},   // djed pillar, purple
    {"\U000130E0", {44, 40, 40}},     // cat, black
    {"\U0001318A", {110, 122, 48}},   // crocodile, olive
    {"\U00013050", {240, 204, 104}},  // seated woman, yellow
    {"\U00013184", {118, 170, 236}},  // feather, sky blue
};

// Paints in layers: stone, shadow of the figure, its flat colour, and the glyph's dark lines on
// top. The hieroglyph font gives line drawings, so the area to colour is not a path and has to be
// found in pixels first.
void DrawEgyptian(QPainter& p, int kind, Rng& rng) {
    const QColor stone(230, 212, 168);
    QRadialGradient g(QPointF(16, 14), 34);
    g.setColorAt(0, Tint(stone, 0.25));
    g.setColorAt(1, Shade(stone, 0.1));
    p.fillRect(QRectF(0, 0, 40, 40), g);
    Pebbles(p, QRectF(1, 1, 38, 38), stone, rng, 40, 0.22);
    Bevel(p, QRectF(0, 0, 40, 40), 2.2, Tint(stone, 0.55), Shade(stone, 0.4));

    const Glyph& glyph = kHieroglyphs[kind];
    const QFont font = MakeFont(GetFonts().hiero, 200);
    QPainterPath path =
        FitInto(TextPath(font, QString::fromUtf8(glyph.text)), QRectF(3.5, 4.5, 33, 31));
    // Needed for the mask as well as for the final drawing, since both fill this path; with the
    // odd-even rule crossing strokes would open gaps in the lines.
    path.setFillRule(Qt::WindingFill);
    const QColor ink(48, 30, 20);

    // The inside of the outlined figure, painted in the glyph's colour, found on a mask of the
    // painter's own resolution.
    const int side = static_cast<int>(std::lround(40 * p.worldTransform().m11()));
    QImage mask(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, and the alpha of the mask is what matters here, so it
    // must be cleared before drawing.
    mask.fill(Qt::transparent);
    {
        // The inner block ends this painter before the mask is read. The 1-unit pen thickens the
        // lines by half a unit on either side, which helps to close small gaps in the outline.
        QPainter m(&mask);
        m.setRenderHint(QPainter::Antialiasing);
        m.scale(side / 40.0, side / 40.0);
        m.setPen(QPen(Qt::black, 1.0));
        m.setBrush(Qt::black);
        m.drawPath(path);
    }
    // Only the alpha of the result is used below: a pixel with alpha other than zero counts as
    // part of the figure, however faint it is. The colour layer thus has hard edges, which the
    // glyph's lines partly cover.
    const QImage inside = Silhouette(mask);
    QImage colour(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            colour.setPixel(x, y, qAlpha(inside.pixel(x, y)) ? glyph.fill.rgba() : 0u);
    // Format_ARGB32 is not premultiplied, so the brown can be stored as it is next to its alpha of
    // 70. In the premultiplied format the same value would mean another colour.
    QImage shadow(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            shadow.setPixel(x, y, qAlpha(inside.pixel(x, y)) ? qRgba(60, 40, 20, 70) : 0u);
    // Both images cover 40 units, so one image pixel falls on one device pixel. The shadow goes
    // first and is shifted by 0.8, which leaves it visible along the lower right of the figure.
    p.drawImage(QRectF(0.8, 0.8, 40, 40), shadow);
    p.drawImage(QRectF(0, 0, 40, 40), colour);

    // The glyph's own lines, thickened so they hold at 30 pixels.
    p.setPen(QPen(ink, 0.55, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Pen and brush share the ink: the fill draws the glyph's lines and the pen adds 0.275 units
    // to either side of them.
    p.setBrush(ink);
    p.drawPath(path);
}

// ---- 165 "Primitive art": line symbols in pigment on a stone -----------------------------------

using Strokes = std::function<void(QPainterPath&)>;

// Like the other symbols of this set, it adds centre lines to an empty path and DrawPrimitive
// gives them their width. Strokes up to 4.6 wide reach 2.3 units past the points, so coordinates
// must keep that distance from the tile's edge. The rays run from radius 9 to 14; for i = 2 that
// is from (20, 29) to (20, 34), downwards, as y grows towards the bottom.
void Sun(QPainterPath& s) {
    s.addEllipse(QPointF(20, 20), 5.5, 5.5);
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        s.moveTo(20 + 9 * std::cos(a), 20 + 9 * std::sin(a));
        s.lineTo(20 + 14 * std::cos(a), 20 + 14 * std::sin(a));
    }
}

// Each moveTo starts a separate stroke, so the head, body, raised arms and legs are not joined by
// stray lines.
void Man(QPainterPath& s) {
    s.addEllipse(QPointF(20, 8.5), 3.2, 3.2);
    s.moveTo(20, 12);
    s.lineTo(20, 24);
    s.moveTo(9, 10);
    s.lineTo(13, 17);
    s.lineTo(27, 17);
    s.lineTo(31, 10);
    s.moveTo(12, 33);
    s.lineTo(20, 24);
    s.lineTo(28, 33);
}

// The body is closed by returning to its first point and the tail starts again from (30, 20). The
// eye is so small that the pen fills it to a dot.
void Fish(QPainterPath& s) {
    s.moveTo(6, 20);
    s.cubicTo(12, 10, 24, 10, 30, 20);
    s.cubicTo(24, 30, 12, 30, 6, 20);
    s.moveTo(30, 20);
    s.lineTo(35, 14);
    s.lineTo(35, 26);
    s.lineTo(30, 20);
    s.addEllipse(QPointF(12, 19), 0.9, 0.9);
}

void Spiral(QPainterPath& s) {
    bool first = true;
    // The bound is 3.1 * pi, about 9.74, so the last step is t = 9.7, a little over one and a half
    // turns, where r = 1 + 1.45 * 9.7, about 15.1. A full turn adds 1.45 * 2 * pi, about 9.1
    // units, to the radius, which leaves clear ground between windings under a 4.6-unit stroke.
    for (double t = 0; t <= 3.1 * kPi * 2 / 2; t += 0.1) {
        const double r = 1.0 + 1.45 * t;
        const QPointF pt(20 + r * std::cos(t), 20 + r * std::sin(t));
        if (first)
            s.moveTo(pt);
        else
            s.lineTo(pt);
        // Without this flag the path would begin at Qt's default start point (0, 0) and a line
        // would cross the tile from its corner.
        first = false;
    }
}

// Both wings meet at (20, 20), where the body begins, so the round caps merge into one joint.
void Bird(QPainterPath& s) {
    s.moveTo(5, 16);
    s.cubicTo(10, 10, 15, 11, 20, 20);
    s.cubicTo(25, 11, 30, 10, 35, 16);
    s.moveTo(20, 20);
    s.lineTo(20, 28);
    s.moveTo(16, 31);
    s.lineTo(20, 28);
    s.lineTo(24, 31);
}

void Snake(QPainterPath& s) {
    s.moveTo(5, 30);
    s.cubicTo(10, 18, 14, 18, 17, 25);
    s.cubicTo(20, 32, 24, 32, 27, 22);
    s.cubicTo(29, 15, 31, 12, 34, 12);
    s.addEllipse(QPointF(34, 11), 2.2, 1.6);
}

// The palm has open sides and no lower edge. The four fingers start at y = 21, one unit above the
// ends of the sides, and spread because the tips are 5 units apart while the roots are 3.5 apart.
void Hand(QPainterPath& s) {
    s.moveTo(13, 34);
    s.lineTo(13, 22);
    s.moveTo(27, 34);
    s.lineTo(27, 22);
    s.moveTo(13, 22);
    s.lineTo(8, 15);
    const double tips[4][2] = {{14, 7}, {19, 5}, {24, 6}, {29, 9}};
    const double roots[4] = {15, 18.5, 22, 25.5};
    for (int i = 0; i < 4; ++i) {
        s.moveTo(roots[i], 21);
        s.lineTo(tips[i][0], tips[i][1]);
    }
}

// The legs start on the line of the back, and the antler's side branch starts at (29.4, 10), close
// to the middle of the main beam from (31, 14) to (28, 6).
void Deer(QPainterPath& s) {
    s.moveTo(9, 20);
    s.lineTo(27, 20);
    s.lineTo(31, 14);
    s.moveTo(11, 20);
    s.lineTo(9, 32);
    s.moveTo(15, 20);
    s.lineTo(16, 32);
    s.moveTo(23, 20);
    s.lineTo(22, 32);
    s.moveTo(26, 20);
    s.lineTo(28, 32);
    s.moveTo(31, 14);
    s.lineTo(35, 15);
    s.moveTo(31, 14);
    s.lineTo(28, 6);
    s.moveTo(29.4, 10);
    s.lineTo(33, 6);
    s.moveTo(9, 20);
    s.lineTo(6, 17);
}

// The radii differ by 5.5, more than the 4.6-unit edge stroke, so a gap of 0.9 remains between
// neighbouring rings. The pigment of the inner ring covers radius 0.5 to 3.5 and reads as a dot.
void Rings(QPainterPath& s) {
    s.addEllipse(QPointF(20, 20), 13, 13);
    s.addEllipse(QPointF(20, 20), 7.5, 7.5);
    s.addEllipse(QPointF(20, 20), 2, 2);
}

// Two curves share their end points. Half way down the outer one is at x = 13.5 and the inner one
// at x = 18, so the crescent is 4.5 units thick there and narrows to its tips.
void Moon(QPainterPath& s) {
    s.moveTo(24, 6);
    s.cubicTo(10, 8, 10, 32, 24, 34);
    s.cubicTo(16, 28, 16, 12, 24, 6);
}

void Tree(QPainterPath& s) {
    s.moveTo(20, 35);
    s.lineTo(20, 5);
    // Branches grow downwards: the first pair meets the trunk at y = 11 and is 5 wide on either
    // side, the last at y = 29 and 12.5 wide, ending at (7.5, 25) and (32.5, 25).
    for (int i = 0; i < 4; ++i) {
        const double y = 11 + i * 6;
        const double w = 5 + i * 2.5;
        s.moveTo(20, y);
        s.lineTo(20 - w, y - 4);
        s.moveTo(20, y);
        s.lineTo(20 + w, y - 4);
    }
}

// The legs start just outside the shell's curve or on it; the width of the strokes closes the
// small distance.
void Turtle(QPainterPath& s) {
    s.addEllipse(QPointF(20, 21), 7.5, 9.5);
    s.addEllipse(QPointF(20, 8), 2.6, 2.6);
    s.moveTo(20, 14);
    s.lineTo(20, 28);
    s.moveTo(13, 18);
    s.lineTo(8, 13);
    s.moveTo(27, 18);
    s.lineTo(32, 13);
    s.moveTo(13, 25);
    s.lineTo(8, 30);
    s.moveTo(27, 25);
    s.lineTo(32, 30);
    s.moveTo(20, 30.5);
    s.lineTo(20, 35);
}

void Eye(QPainterPath& s) {
    s.moveTo(4, 20);
    s.cubicTo(12, 9, 28, 9, 36, 20);
    s.cubicTo(28, 31, 12, 31, 4, 20);
    s.addEllipse(QPointF(20, 20), 4.2, 4.2);
}

void Mountains(QPainterPath& s) {
    s.moveTo(4, 32);
    s.lineTo(14, 12);
    s.lineTo(20, 22);
    s.lineTo(26, 8);
    s.lineTo(36, 32);
    s.moveTo(4, 32);
    s.lineTo(36, 32);
}

// Three rows at y = 11, 20 and 29, with three waves of 10 units each. A crest rises by 0.75 * 5 =
// 3.75 units, as a cubic reaches three quarters of the height of its two inner control points. The
// rows run in step, so they stay 9 units apart all along.
void Waves(QPainterPath& s) {
    for (int row = 0; row < 3; ++row) {
        const double y = 11 + row * 9;
        s.moveTo(5, y);
        for (int i = 0; i < 3; ++i) {
            const double x = 5 + i * 10;
            s.cubicTo(x + 2.5, y - 5, x + 5, y - 5, x + 5, y);
            s.cubicTo(x + 5, y + 5, x + 7.5, y + 5, x + 10, y);
        }
    }
}

const Strokes kPrimitive[kKinds] = {
    Sun,   Man,  Fish, Spiral, Bird, Snake,     Hand,  Deer,
    Rings, Moon, Tree, Turtle, Eye,  Mountains, Waves,
};

// Matched by index with kPrimitive. The ground is the same stone for all kinds, so these colours
// are picked separately from kKindColour, several of which would be close to the rock.
const QColor kPigment[kKinds] = {
    {196, 44, 28},    // red ochre
    {30, 30, 34},     // charcoal
    {40, 80, 190},    // blue
    {36, 120, 56},    // green
    {224, 120, 0},    // orange
    {120, 50, 150},   // purple
    {128, 72, 30},    // umber
    {200, 40, 120},   // magenta
    {0, 120, 130},    // teal
    {250, 250, 240},  // white
    {90, 140, 20},    // leaf green
    {150, 20, 30},    // dark red
    {60, 60, 120},    // indigo
    {232, 190, 30},   // yellow
    {70, 150, 210},   // sky blue
};

// Builds the stone from the back to the front and then draws one symbol with two strokes of
// different width over the same path.
void DrawPrimitive(QPainter& p, int kind, Rng& rng) {
    const QColor rock(196, 170, 132);
    QLinearGradient g(0, 0, 40, 40);
    g.setColorAt(0, Tint(rock, 0.12));
    g.setColorAt(1, Shade(rock, 0.1));
    p.fillRect(QRectF(0, 0, 40, 40), g);
    // Weathered stone: soft blotches and grains.
    p.setPen(Qt::NoPen);
    // The blotches have an alpha of 0.18 and overlap freely, so the rock gets soft variations in
    // tone. They come before the pebbles and bevel, which would otherwise be dulled.
    for (int i = 0; i < 14; ++i) {
        QColor c = rng.Next() < 0.5 ? Shade(rock, 0.2) : Tint(rock, 0.25);
        c.setAlphaF(0.18);
        p.setBrush(c);
        p.drawEllipse(QPointF(rng.Range(0, 40), rng.Range(0, 40)), rng.Range(3, 8),
                      rng.Range(2, 6));
    }
    Pebbles(p, QRectF(1, 1, 38, 38), rock, rng, 50, 0.25);
    Bevel(p, QRectF(0, 0, 40, 40), 2.0, Tint(rock, 0.4), Shade(rock, 0.45));

    QPainterPath strokes;
    kPrimitive[kind](strokes);
    const QColor pigment = kPigment[kind];
    // The rim has to contrast with the pigment, not with the rock: light pigments such as the
    // white get a dark brown one, and dark pigments a pale stone colour.
    const QColor edge = IsLight(pigment) ? QColor(70, 50, 30) : Tint(rock, 0.55);
    // The painter fills open subpaths too, as if they were closed. Without this the last pebble or
    // blotch colour could flood the shapes between the strokes.
    p.setBrush(Qt::NoBrush);
    // The wide stroke must come first. The narrower one then covers its middle and leaves a rim of
    // (4.6 - 3.0) / 2 = 0.8 units on both sides.
    p.setPen(QPen(edge, 4.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(strokes);
    p.setPen(QPen(pigment, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(strokes);
}

// ---- 166 "Plastic": glossy raised plastic shapes on a grey plate -------------------------------

const Shape kPlasticShape[kKinds] = {
    Shape::Circle,  Shape::Square, Shape::Triangle, Shape::Star5,    Shape::Heart,
    Shape::Hexagon, Shape::Cross,  Shape::Diamond,  Shape::Crescent, Shape::Arrow,
    Shape::Drop,    Shape::Clover, Shape::Bolt,     Shape::Star4,    Shape::Ring,
};

// Uses the common kind colours, but pairs them with other shapes than DrawBright does, so a given
// kind looks different in the two sets.
void DrawPlastic(QPainter& p, int kind, Rng&) {
    const QColor plate(170, 176, 188);
    QLinearGradient g(0, 0, 0, 40);
    g.setColorAt(0, Tint(plate, 0.25));
    g.setColorAt(1, Shade(plate, 0.08));
    p.fillRect(QRectF(0, 0, 40, 40), g);
    Bevel(p, QRectF(0, 0, 40, 40), 2.0, Tint(plate, 0.6), Shade(plate, 0.4));

    const QColor base = kKindColour[kind];
    const QPainterPath shape = ShapePath(kPlasticShape[kind], QPointF(20, 20), 14.5);
    DropShadow(p, shape, 1.4, 0.5);
    const QRectF b = shape.boundingRect();
    // The centre of the light is moved towards the upper left in proportion to the shape's box.
    // For a box of 29 by 29 it moves about 6.4 left and 7.25 up, and the radius is about 24.7, so
    // the far lower right ends in the dark tone.
    QRadialGradient body(b.center() + QPointF(-b.width() * 0.22, -b.height() * 0.25),
                         std::max(b.width(), b.height()) * 0.85);
    body.setColorAt(0, Tint(base, 0.55));
    body.setColorAt(0.45, base);
    body.setColorAt(1, Shade(base, 0.45));
    p.setPen(QPen(Shade(base, 0.65), 0.8));
    p.setBrush(body);
    p.drawPath(shape);
    // A raised rim: a light line inside the upper left edge.
    p.save();
    // With the clip set to the shape, the outline shifted down and right by 0.9 shows along the
    // upper left, where it falls inside, and is cut off at the lower right. The restore at the end
    // removes the clip again.
    p.setClipPath(shape);
    p.setBrush(Qt::NoBrush);
    QColor rim = Tint(base, 0.7);
    rim.setAlphaF(0.8);
    p.setPen(QPen(rim, 1.0));
    p.drawPath(shape.translated(0.9, 0.9));
    // Specular highlight.
    QRadialGradient spot(b.center() + QPointF(-b.width() * 0.2, -b.height() * 0.24),
                         b.width() * 0.22);
    spot.setColorAt(0, QColor(255, 255, 255, 210));
    // Beyond its radius the gradient keeps its last colour, which is fully transparent here. That
    // is why the whole box can be filled and still just a round spot appears.
    spot.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(spot);
    p.drawRect(b);
    p.restore();
}

// ---- 167 "Metall": metal ornaments on dark velvet ----------------------------------------------

QPainterPath Rosette() {
    // Neighbouring petals are about 6.5 units apart with a radius of 5.2, and the middle disc
    // reaches radius 7, so everything overlaps. The winding rule makes overlaps count as inside,
    // and simplified() then merges the parts; otherwise the outline pen in DrawMetal would trace
    // the hidden arcs too.
    QPainterPath p;
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        p.addEllipse(QPointF(20 + 8.5 * std::cos(a), 20 + 8.5 * std::sin(a)), 5.2, 5.2);
    }
    p.addEllipse(QPointF(20, 20), 7, 7);
    p.setFillRule(Qt::WindingFill);
    return p.simplified();
}

QPainterPath Medallion() {
    QPainterPath outer, inner;
    outer.addEllipse(QPointF(20, 20), 14.5, 14.5);
    inner.addEllipse(QPointF(20, 20), 10, 10);
    QPainterPath p = outer.subtracted(inner);
    // The star is added after the hole has been cut, as the subtraction would remove what lies
    // within radius 10.
    p.addPath(StarPath(QPointF(20, 20.5), 5, 8.5, 3.8));
    return p;
}

QPainterPath ShieldPath() {
    QPainterPath p;
    p.moveTo(7, 7);
    p.lineTo(33, 7);
    p.lineTo(33, 19);
    p.cubicTo(33, 28, 26, 32, 20, 35);
    p.cubicTo(14, 32, 7, 28, 7, 19);
    p.closeSubpath();
    return p;
}

QPainterPath CrossPattee() {
    QPainterPath p;
    for (int i = 0; i < 4; ++i) {
        QPainterPath arm;
        // One arm points to the top: a wedge from the centre, 7 units wide at y = 5. The wedge is
        // just 2.3 wide at y = 15, so the rectangle, 5 wide and reaching past the centre, makes a
        // sturdy middle where the four arms meet.
        arm.moveTo(20, 20);
        arm.lineTo(16.5, 5);
        arm.cubicTo(19, 6.5, 21, 6.5, 23.5, 5);
        arm.closeSubpath();
        arm.addRect(QRectF(17.5, 15, 5, 6));
        QTransform t;
        // Qt applies the last of these steps to the points first: the tile's centre goes to the
        // origin, is turned there, and returns. A plain rotation would swing the arm around the
        // corner of the tile.
        t.translate(20, 20);
        t.rotate(i * 90);
        t.translate(-20, -20);
        p.addPath(t.map(arm));
    }
    p.setFillRule(Qt::WindingFill);
    return p.simplified();
}

QPainterPath Gear() {
    QPainterPath teeth;
    const int n = 10;
    // Twenty sectors of 18 degrees take turns between radius 15, a tooth, and 11.5, a gap. A
    // sector ends at the angle where the next begins, so the joining line runs straight along the
    // radius and forms the tooth's flank.
    for (int i = 0; i < n * 2; ++i) {
        const double a0 = i * kPi / n;
        const double a1 = (i + 1) * kPi / n;
        const double r = (i % 2 == 0) ? 15 : 11.5;
        const QPointF p0(20 + r * std::cos(a0), 20 + r * std::sin(a0));
        const QPointF p1(20 + r * std::cos(a1), 20 + r * std::sin(a1));
        if (i == 0)
            teeth.moveTo(p0);
        else
            teeth.lineTo(p0);
        teeth.lineTo(p1);
    }
    teeth.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(QPointF(20, 20), 5, 5);
    return teeth.subtracted(hole);
}

QPainterPath Crown() {
    QPainterPath p;
    p.moveTo(6, 30);
    p.lineTo(5, 12);
    p.lineTo(13, 20);
    p.lineTo(20, 8);
    p.lineTo(27, 20);
    p.lineTo(35, 12);
    p.lineTo(34, 30);
    p.closeSubpath();
    // The band starts at y = 31, one unit below the body, so a thin gap separates them. The balls
    // overlap the three points and are merged into them by simplified().
    p.addRect(QRectF(6, 31, 28, 4));
    p.addEllipse(QPointF(5, 11), 2.2, 2.2);
    p.addEllipse(QPointF(20, 7), 2.4, 2.4);
    p.addEllipse(QPointF(35, 11), 2.2, 2.2);
    p.setFillRule(Qt::WindingFill);
    return p.simplified();
}

QPainterPath Lozenge() {
    QPainterPath p = ShapePath(Shape::Diamond, QPointF(20, 20), 15.5);
    QPainterPath hole = ShapePath(Shape::Diamond, QPointF(20, 20), 7);
    // Cutting the hole comes before adding the centre dot, which would otherwise vanish with it.
    p = p.subtracted(hole);
    p.addEllipse(QPointF(20, 20), 2.5, 2.5);
    return p;
}

QPainterPath Nut() {
    QPainterPath p = StarPath(QPointF(20, 20), 6, 15, 15, kPi / 6);
    QPainterPath hole;
    hole.addEllipse(QPointF(20, 20), 6.5, 6.5);
    return p.subtracted(hole);
}

QPainterPath Trefoil() {
    QPainterPath p;
    for (int i = 0; i < 3; ++i) {
        // Starts at -90 degrees, the top, as y grows downwards; the other leaves follow at 30 and
        // 150 degrees. Their centres are about 13 units apart, less than twice the radius of 7.2,
        // so the leaves join.
        const double a = -kPi / 2 + i * 2 * kPi / 3;
        p.addEllipse(QPointF(20 + 7.5 * std::cos(a), 21 + 7.5 * std::sin(a)), 7.2, 7.2);
    }
    p.setFillRule(Qt::WindingFill);
    p = p.simplified();
    QPainterPath hole;
    // The leaves' centres lie 7.5 from the middle with a radius of 7.2, so a tiny gap stays open
    // there. This hole of radius 2.6 swallows it and leaves a clean round opening.
    hole.addEllipse(QPointF(20, 21), 2.6, 2.6);
    return p.subtracted(hole);
}

QPainterPath Fleur() {
    const QFont font = MakeFont(GetFonts().sansBold, 100, true);
    QPainterPath p = FitInto(TextPath(font, QString::fromUtf8("\u269C")), QRectF(6, 5, 28, 30));
    p.setFillRule(Qt::WindingFill);
    return p;
}

QPainterPath Pendant() {
    return ShapePath(Shape::Drop, QPointF(20, 20.5), 15);
}
QPainterPath MetalHeart() {
    return ShapePath(Shape::Heart, QPointF(20, 20.5), 14.5);
}
QPainterPath MetalMoon() {
    return ShapePath(Shape::Crescent, QPointF(19, 20), 16);
}
QPainterPath Compass() {
    return StarPath(QPointF(20, 20), 4, 16, 5);
}
QPainterPath Star6() {
    return StarPath(QPointF(20, 20), 6, 15.5, 8);
}

struct Ornament {
    // A function rather than a finished path, so the shapes are built when a tile is drawn. Fleur
    // needs a font, which is not available yet while the static tables are being set up.
    QPainterPath (*shape)();
    QColor metal;
};

const Ornament kOrnaments[kKinds] = {
    {Rosette, {222, 178, 60}},      // gold
    {Star6, {196, 202, 214}},       // silver
    {Medallion, {206, 112, 64}},    // copper
    {ShieldPath, {66, 112, 214}},   // blue steel
    {CrossPattee, {72, 178, 140}},  // verdigris
    {MetalHeart, {214, 52, 62}},    // red anodised
    {MetalMoon, {150, 96, 214}},    // violet titanium
    {Fleur, {238, 156, 142}},       // rose gold
    {Gear, {120, 126, 138}},        // gunmetal
    {Crown, {236, 226, 110}},       // brass
    {Lozenge, {240, 132, 40}},      // orange anodised
    {Pendant, {58, 196, 216}},      // cyan anodised
    {Nut, {228, 100, 176}},         // pink anodised
    {Trefoil, {150, 98, 48}},       // bronze
    {Compass, {150, 206, 60}},      // green anodised
};

// Like DrawPlastic, but the ground is dark, hence the stronger shadow, and the shading is a run of
// bands instead of a single light spot.
void DrawMetal(QPainter& p, int kind, Rng& rng) {
    const QColor velvet(40, 36, 52);
    QRadialGradient g(QPointF(15, 13), 34);
    g.setColorAt(0, Tint(velvet, 0.12));
    g.setColorAt(1, Shade(velvet, 0.3));
    p.fillRect(QRectF(0, 0, 40, 40), g);
    Pebbles(p, QRectF(1, 1, 38, 38), velvet, rng, 30, 0.3);
    Bevel(p, QRectF(0, 0, 40, 40), 1.8, Tint(velvet, 0.3), Shade(velvet, 0.6));

    const Ornament& o = kOrnaments[kind];
    QPainterPath shape = o.shape();
    const QColor m = o.metal;
    DropShadow(p, shape, 1.3, 0.8);
    // Polished metal: bands of light and dark across the shape.
    const QRectF b = shape.boundingRect();
    // The gradient follows the diagonal of the shape's own box, so a small ornament shows the same
    // complete set of bands as a large one. The quick change from dark at 0.5 to light at 0.62
    // gives the hard reflection that looks like metal; evenly spaced tones would look like
    // plastic.
    QLinearGradient metal(b.topLeft(), b.bottomRight());
    metal.setColorAt(0.0, Tint(m, 0.65));
    metal.setColorAt(0.3, m);
    metal.setColorAt(0.5, Shade(m, 0.4));
    metal.setColorAt(0.62, Tint(m, 0.2));
    metal.setColorAt(0.8, Tint(m, 0.5));
    metal.setColorAt(1.0, Shade(m, 0.3));
    p.setPen(QPen(Shade(m, 0.65), 0.7));
    p.setBrush(metal);
    p.drawPath(shape);
    p.save();
    // The shifted outline is visible inside the clip only, so the bright rim appears along the
    // upper left edges, including those of holes.
    p.setClipPath(shape);
    p.setBrush(Qt::NoBrush);
    QColor rim = Tint(m, 0.8);
    rim.setAlphaF(0.85);
    p.setPen(QPen(rim, 0.9));
    p.drawPath(shape.translated(0.8, 0.8));
    p.restore();
}

// ---- 172 "Snow": snow crystals on frosty coloured tiles -----------------------------------------

// A point at `along` from the centre (20, 20) towards the top, `side` to the right of that line.
QPointF Up(double along, double side) {
    // The distance is subtracted because y grows downwards. Up(12.5, -5.5) is the point (14.5,
    // 7.5), above the centre and to the left.
    return QPointF(20 + side, 20 - along);
}

void Line(QPainterPath& s, QPointF a, QPointF b) {
    // The moveTo keeps each line a subpath of its own, so calls can be combined in one path
    // without joining up.
    s.moveTo(a);
    s.lineTo(b);
}

// Adds six copies of one arm, turned by 60 degrees each, around `centre`.
void Six(QPainterPath& out, const QPainterPath& arm, QPointF centre = QPointF(20, 20),
         double scale = 1.0, double turn = 0.0) {
    for (int i = 0; i < 6; ++i) {
        // The steps act on the points in reverse: the arm is moved from (20, 20) to the origin,
        // scaled, turned, and moved to its new centre. An arm must therefore be drawn around (20,
        // 20) whatever `centre` is. With the default values the second copy of the tip (20, 5.5)
        // lands at about (32.56, 12.75), 60 degrees clockwise.
        QTransform t;
        t.translate(centre.x(), centre.y());
        t.rotate(turn + i * 60);
        t.scale(scale, scale);
        t.translate(-20, -20);
        out.addPath(t.map(arm));
    }
}

// The crystal of each kind: lines drawn as white strokes with a dark rim, and solid parts.
// Each has its own outline: plain and branched stars, plates, rings, a column, a triangle and a
// little cluster, so that none relies on fine detail.
void SnowCrystal(int kind, QPainterPath& lines, QPainterPath& solid) {
    // `arm` collects strokes for `lines` and `part` collects areas for `solid`. Putting an area
    // into the wrong path changes its look, as DrawSnow strokes the first and fills the second.
    QPainterPath arm, part;
    switch (kind) {
        case 0:  // plain thick spokes
            Line(arm, Up(0, 0), Up(14.5, 0));
            Six(lines, arm);
            break;
        case 1:  // one large pair of branches on each spoke
            Line(arm, Up(0, 0), Up(15, 0));
            Line(arm, Up(7, 0), Up(12.5, -5.5));
            Line(arm, Up(7, 0), Up(12.5, 5.5));
            Six(lines, arm);
            break;
        case 2:  // solid hexagonal plate
            solid.addPath(StarPath(QPointF(20, 20), 6, 14, 14, kPi / 6));
            break;
        case 3:  // spokes with big round tips
            // The spoke ends at 10.5, inside the tip that covers 8.6 to 15.4, so the two join
            // without a gap.
            Line(arm, Up(0, 0), Up(10.5, 0));
            part.addEllipse(Up(12, 0), 3.4, 3.4);
            Six(lines, arm);
            Six(solid, part);
            break;
        case 4:  // fern: three pairs of short branches
            Line(arm, Up(0, 0), Up(15, 0));
            // The branches get shorter towards the tip. Their ends lie at 8.7, 12.1 and 14.6 along
            // the spoke, all short of its end at 15, so the spoke keeps its point.
            for (double a : {4.5, 8.5, 12.0}) {
                const double len = a < 6 ? 4.2 : (a < 10 ? 3.6 : 2.6);
                Line(arm, Up(a, 0), Up(a + len, -len));
                Line(arm, Up(a, 0), Up(a + len, len));
            }
            Six(lines, arm);
            break;
        case 5:  // a ring of six beads round a centre bead
            // Between the beads and the centre one 10.5 - 3.6 - 4.2 = 2.7 units are free. The dark
            // rims drawn by DrawSnow take 1.1 from each side, so larger beads would soon run
            // together.
            part.addEllipse(Up(10.5, 0), 3.6, 3.6);
            Six(solid, part);
            solid.addEllipse(QPointF(20, 20), 4.2, 4.2);
            break;
        case 6:  // star of two triangles, in outline
            // The inner ends lie 30 degrees to either side of the arm at a distance of about 8.66,
            // so the end of one arm meets that of the next after a turn of 60 degrees, and six
            // open angles form a closed star.
            Line(arm, Up(15, 0), Up(7.5, 4.33));
            Line(arm, Up(15, 0), Up(7.5, -4.33));
            Six(lines, arm);
            break;
        case 7:  // capped column
            solid.addRect(QRectF(16.5, 9, 7, 22));
            // The caps overlap the column by 2 units. DrawSnow fills with the winding rule, so the
            // overlaps stay solid.
            solid.addRoundedRect(QRectF(8, 5.5, 24, 5.5), 1.5, 1.5);
            solid.addRoundedRect(QRectF(8, 29, 24, 5.5), 1.5, 1.5);
            break;
        case 8:  // six broad petals
            part.moveTo(Up(0, 0));
            part.cubicTo(Up(5, -6.5), Up(11, -5), Up(15.5, 0));
            part.cubicTo(Up(11, 5), Up(5, 6.5), Up(0, 0));
            Six(solid, part);
            break;
        case 9:  // triangular plate
            solid.addPath(StarPath(QPointF(20, 22), 3, 15.5, 15.5));
            break;
        case 10:  // a hollow diamond on each spoke
            Line(arm, Up(0, 0), Up(5, 0));
            arm.moveTo(Up(5, 0));
            arm.lineTo(Up(9.5, -3.6));
            arm.lineTo(Up(14.5, 0));
            arm.lineTo(Up(9.5, 3.6));
            arm.closeSubpath();
            Six(lines, arm);
            break;
        case 11:  // spear heads
            Line(arm, Up(0, 0), Up(10, 0));
            // The head has a notch at 10.5 between barbs at 9. The shaft ends at 10, but the round
            // cap of its 2.5-unit pen adds 1.25, so the white of the two parts meets.
            part.addPolygon(QPolygonF()
                            << Up(16, 0) << Up(9, -4.8) << Up(10.5, 0) << Up(9, 4.8) << Up(16, 0));
            Six(lines, arm);
            Six(solid, part);
            break;
        case 12:  // a ring with short rays
            // The rays start 3.7 units outside the ring of radius 6.8, which leaves them separate
            // from it.
            Line(arm, Up(10.5, 0), Up(15.5, 0));
            Six(lines, arm);
            lines.addEllipse(QPointF(20, 20), 6.8, 6.8);
            solid.addEllipse(QPointF(20, 20), 2.4, 2.4);
            break;
        case 13: {  // sectored plate: a hexagon in outline with spokes to its corners
            lines.addPath(StarPath(QPointF(20, 20), 6, 14, 14));
            Line(arm, Up(0, 0), Up(14, 0));
            Six(lines, arm);
            break;
        }
        case 14:  // a cluster of three small stars
            // The three centres are more than 15 units apart, over twice the arm length of 7, so
            // the stars do not cross. Different turns keep them from looking like a copied
            // pattern.
            Line(arm, Up(0, 0), Up(7, 0));
            Six(lines, arm, QPointF(12.5, 13), 1.0, 10);
            Six(lines, arm, QPointF(27.5, 17), 1.0, 25);
            Six(lines, arm, QPointF(17, 28.5), 1.0, 0);
            break;
        // An unknown kind leaves both paths empty, and DrawSnow then gives a frosted tile without
        // a crystal.
        default:
            break;
    }
}

void DrawSnow(QPainter& p, int kind, Rng& rng) {
    // The kind colours are mixed with a grey blue first, so the set looks cold while the hues
    // remain distinct.
    const QColor base = Mix(kKindColour[kind], QColor(120, 150, 200), 0.2);
    QLinearGradient g(0, 0, 0, 40);
    g.setColorAt(0, Tint(base, 0.35));
    g.setColorAt(1, Shade(base, 0.2));
    p.fillRect(QRectF(0, 0, 40, 40), g);
    // Frost: tiny bright specks.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        p.setBrush(QColor(255, 255, 255, 50 + rng.Below(70)));
        p.drawEllipse(QPointF(rng.Range(1, 39), rng.Range(1, 39)), 0.45, 0.45);
    }
    Bevel(p, QRectF(0, 0, 40, 40), 2.0, Tint(base, 0.6), Shade(base, 0.45));

    QPainterPath lines, solid;
    SnowCrystal(kind, lines, solid);
    // The petals, beads and caps are added as separate, partly overlapping subpaths, so the
    // winding rule is needed before the first fill.
    solid.setFillRule(Qt::WindingFill);
    const QColor edge = Shade(base, 0.6);
    const QColor ice(250, 252, 255);
    p.setBrush(Qt::NoBrush);
    // Both dark rims are painted before any white. If lines and solid parts were finished one
    // after the other, the rim of the second would cut across the white of the first where they
    // touch. The rims come out about equal: (4.6 - 2.5) / 2 = 1.05 units on the lines and 2.2 / 2
    // = 1.1 around the solid parts.
    p.setPen(QPen(edge, 4.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(lines);
    p.setPen(QPen(edge, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(edge);
    p.drawPath(solid);
    p.setPen(QPen(ice, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(lines);
    p.setPen(Qt::NoPen);
    QLinearGradient frost(0, 5, 0, 35);
    frost.setColorAt(0, ice);
    frost.setColorAt(1, QColor(214, 230, 250));
    p.setBrush(frost);
    p.drawPath(solid);
}

// ---- 174 "Country": country-life pictures on a linen tile --------------------------------------

const char* const kCountry[kKinds] = {
    "\U0001F34E",  // apple
    "\U0001F33B",  // sunflower
    "\U0001F404",  // cow
    "\U0001F347",  // grapes
    "\u2615",      // cup
    "\U0001F955",  // carrot
    "\U0001F350",  // pear
    "\U0001F416",  // pig
    "\U0001F413",  // rooster
    "\U0001F337",  // tulip
    "\U0001F411",  // sheep
    "\U0001F344",  // mushroom
    "\U0001F41D",  // bee
    "\U0001F986",  // duck
    "\U0001F434",  // horse
};

void DrawCountry(QPainter& p, int kind, Rng& rng) {
    const QColor linen(244, 236, 214);
    QRadialGradient g(QPointF(17, 15), 32);
    g.setColorAt(0, Tint(linen, 0.5));
    g.setColorAt(1, Shade(linen, 0.08));
    p.fillRect(QRectF(0, 0, 40, 40), g);
    // A faint woven texture.
    for (int i = 2; i < 38; i += 2) {
        QColor c = Shade(linen, 0.12);
        // One random strength is used for a horizontal and a vertical thread together, and it
        // varies from pair to pair, which makes the weave look uneven.
        c.setAlphaF(0.25 + 0.15 * rng.Next());
        p.setPen(QPen(c, 0.35));
        p.drawLine(QPointF(1, i), QPointF(39, i));
        p.drawLine(QPointF(i, 1), QPointF(i, 39));
    }
    Bevel(p, QRectF(0, 0, 40, 40), 2.2, QColor(255, 252, 240), QColor(168, 140, 100));

    const QImage glyph = RenderColourGlyph(QString::fromUtf8(kCountry[kind]), 109);
    // Without a picture the tile stays plain linen with its bevel and no error is reported, so
    // kinds would look alike. Returning here also keeps a width of zero out of the division below.
    if (glyph.isNull())
        return;
    // The smaller factor makes the picture fit 33 units in both directions without distortion. A
    // glyph of 136 by 128 pixels gets about 0.243, becomes 33 by 31.1 units, and is centred with
    // its corner at (3.5, 4.5).
    const double s = std::min(33.0 / glyph.width(), 33.0 / glyph.height());
    const QSizeF size(glyph.width() * s, glyph.height() * s);
    const QRectF box(20 - size.width() / 2, 20 - size.height() / 2, size.width(), size.height());
    // A soft shadow under the picture.
    QImage shadow = glyph.convertToFormat(QImage::Format_ARGB32);
    // Keeps the picture's soft edges by scaling its alpha to at most 60: a solid pixel gets 60,
    // and one of alpha 128 gets 30.
    for (int y = 0; y < shadow.height(); ++y)
        for (int x = 0; x < shadow.width(); ++x)
            shadow.setPixel(x, y, qRgba(60, 40, 20, qAlpha(shadow.pixel(x, y)) * 60 / 255));
    p.drawImage(box.translated(0.9, 0.9), shadow);
    p.drawImage(box, glyph);
}

using TileDrawer = void (*)(QPainter&, int, Rng&);

// Links a resource id to the function that paints one kind. A new tileset needs a drawer of this
// signature and a row in the table below; DrawTileStrip needs no change.
struct Tileset {
    int resourceId;
    TileDrawer draw;
};

const Tileset kTilesets[] = {
    {res::kTilesBright, DrawBright},     {res::kTilesSignes, DrawSigns},
    {res::kTilesEgiptian, DrawEgyptian}, {res::kTilesPrimitive, DrawPrimitive},
    {res::kTilesPlastic, DrawPlastic},   {res::kTilesMetall, DrawMetal},
    {res::kTilesSnow, DrawSnow},         {res::kTilesCountry, DrawCountry},
};

}  // namespace

// Paints the kinds side by side from left to right, so kind k starts at x = k * side. An id that
// is not in kTilesets gives a null image, which the caller has to check for.
QImage DrawTileStrip(int resourceId, int scale) {
    const int side = res::kTilePicture * scale;
    for (const Tileset& set : kTilesets) {
        if (set.resourceId != resourceId)
            continue;
        QImage strip(side * kKinds, side, QImage::Format_ARGB32);
        strip.fill(Qt::black);
        QPainter out(&strip);
        for (int kind = 0; kind < kKinds; ++kind) {
            // Every tile has its own seed, so its random grain does not depend on the tiles drawn
            // before it or on the scale. As there are fewer than 100 kinds, seeds of different ids
            // cannot meet: id 157 and kind 3 give 15703, and id 158 starts at 15800.
            Rng rng(static_cast<std::uint64_t>(resourceId) * 100 + kind);
            // Made anew for each kind, so pens, brushes and fill settings left behind by a drawer
            // do not reach the next tile.
            Supersampled tile(res::kTilePicture, res::kTilePicture, 4, scale);
            set.draw(tile.painter(), kind, rng);
            out.drawImage(side * kind, 0, tile.Result());
        }
        return strip;
    }
    return QImage();
}

}  // namespace assetgen
