// The pictures around the board: side panels, status band, labels, digits, progress bars,
// toolbar faces and the dialogs' OK button; and the application icon.
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "res/ResourceTable.h"
#include "tools/assetgen/Art.h"
#include "tools/assetgen/Lettering.h"
#include "tools/assetgen/Pictures.h"

namespace assetgen {
namespace {

constexpr double kPi = std::numbers::pi;

const QColor kInk(22, 40, 120);          // dark blue lettering
const QColor kDisplay(214, 234, 252);    // light blue behind labels and digits
const QColor kPanel(150, 198, 242);      // light blue of the panels and the band
const QColor kButtonFace(26, 44, 132);   // dark blue of the toolbar faces
const QColor kCaption(190, 222, 255);    // pale blue caption
const QColor kCaptionLit(255, 222, 40);  // yellow caption under the pointer

// A painter on a picture drawn at `scale`, pre-scaled so that it draws in 1x units.
void ScalePainter(QPainter& p, int scale) {
    if (scale != 1)
        p.scale(scale, scale);
}

// A soft marbled texture in light blue: a few slow waves and fine grain. At a larger scale the
// waves are the same and the grain is finer.
QImage Texture(int w, int h, std::uint64_t seed, int scale) {
    Rng rng(seed);
    struct Wave {
        double fx, fy, phase, amp;
    };
    Wave waves[5];
    for (Wave& wv : waves) {
        const double a = rng.Range(0, kPi);
        const double f = rng.Range(0.02, 0.07);
        wv = {f * std::cos(a), f * std::sin(a), rng.Range(0, 2 * kPi), rng.Range(4, 8)};
    }
    QImage img(w * scale, h * scale, QImage::Format_ARGB32);
    for (int py = 0; py < h * scale; ++py) {
        for (int px = 0; px < w * scale; ++px) {
            const double x = static_cast<double>(px) / scale;
            const double y = static_cast<double>(py) / scale;
            double v = 0;
            for (const Wave& wv : waves)
                v += wv.amp * std::sin(wv.fx * x + wv.fy * y + wv.phase +
                                       1.5 * std::sin(0.05 * y + 0.03 * x));
            v += rng.Range(-4, 4);
            const QColor c = v >= 0 ? Tint(kPanel, std::min(0.5, v / 60))
                                    : Shade(kPanel, std::min(0.5, -v / 90));
            img.setPixel(px, py, c.rgb());
        }
    }
    return img;
}

void Bevel(QPainter& p, const QRectF& r, double w, const QColor& light, const QColor& dark) {
    p.save();
    p.setPen(Qt::NoPen);
    QPolygonF top, bottom;
    const QPointF tl = r.topLeft(), tr = r.topRight(), bl = r.bottomLeft(), br = r.bottomRight();
    top << tl << tr << tr + QPointF(-w, w) << tl + QPointF(w, w) << bl + QPointF(w, -w) << bl;
    bottom << bl << bl + QPointF(w, -w) << br + QPointF(-w, -w) << tr + QPointF(-w, w) << tr << br;
    p.setBrush(light);
    p.drawPolygon(top);
    p.setBrush(dark);
    p.drawPolygon(bottom);
    p.restore();
}

// Letters with a light edge below right and a dark one above left: cut into the surface.
void Engrave(QPainter& p, const QPainterPath& text, const QColor& ink) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Tint(kPanel, 0.7));
    p.drawPath(text.translated(1.0, 1.0));
    p.setBrush(ink);
    p.drawPath(text);
    p.restore();
}

QImage SidePanel(bool right, int scale) {
    QImage img = Texture(res::kPanelWidth, res::kPanelHeight,
                         right ? res::kPanelRight : res::kPanelLeft, scale);
    QPainter p(&img);
    ScalePainter(p, scale);
    p.setRenderHint(QPainter::Antialiasing);
    Bevel(p, QRectF(0, 0, 80, 280), 3, Tint(kPanel, 0.55), Shade(kPanel, 0.35));
    // A groove framing the name.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Shade(kPanel, 0.22), 1));
    p.drawRoundedRect(QRectF(9.5, 9.5, 61, 261), 6, 6);
    p.setPen(QPen(Tint(kPanel, 0.5), 1));
    p.drawRoundedRect(QRectF(10.5, 10.5, 61, 261), 6, 6);
    // The name, one letter above the other.
    const QString name = QStringLiteral("QUORBIX");
    const QFont font = MakeFont(GetFonts().notoBold, 34, true);
    const double slot = 252.0 / name.size();
    for (int i = 0; i < name.size(); ++i) {
        QPainterPath letter = TextPath(font, name.mid(i, 1));
        const QRectF b = letter.boundingRect();
        letter.translate(40 - b.center().x(), 14 + slot * (i + 0.5) - b.center().y());
        Engrave(p, letter, kInk);
    }
    return img;
}

QImage StatusBand(int scale) {
    QImage img = Texture(res::kBandWidth, res::kBandHeight, res::kStatusBand, scale);
    QPainter p(&img);
    ScalePainter(p, scale);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Only rows 75 to 104 are shown: a bright upper edge, the texture, and a shadow line low
    // down, just above where the board starts.
    p.fillRect(QRect(0, 0, 560, 75), QColor(kTopFill));
    p.fillRect(QRect(0, 75, 560, 1), Tint(kPanel, 0.6));
    p.fillRect(QRect(0, 76, 560, 1), Tint(kPanel, 0.3));
    p.fillRect(QRect(0, 98, 560, 1), Shade(kPanel, 0.15));
    p.fillRect(QRect(0, 99, 560, 1), Shade(kPanel, 0.3));
    return img;
}

// The light display behind labels and digits: sunk into the band, with a dark upper and a light
// lower edge.
void Display(QPainter& p, int w, bool leftEdge) {
    p.fillRect(QRect(0, 0, w, 20), kDisplay);
    p.fillRect(QRect(0, 0, w, 1), Shade(kPanel, 0.3));
    p.fillRect(QRect(0, 1, w, 1), Mix(kDisplay, kPanel, 0.6));
    p.fillRect(QRect(0, 19, w, 1), Tint(kPanel, 0.75));
    if (leftEdge) {
        p.fillRect(QRect(0, 0, 1, 20), Shade(kPanel, 0.3));
        p.fillRect(QRect(1, 1, 1, 18), Mix(kDisplay, kPanel, 0.6));
    }
}

// Lettering in a box given in 1x units. On a pre-scaled painter the letters are set in a font of
// the scaled size on the picture's own pixels, so they are hinted and sharp at every scale rather
// than drawn small and enlarged.
void Text(QPainter& p, const QRectF& box, const QString& text, double px, const QColor& ink) {
    const double scale = p.worldTransform().m11();
    QFont font = MakeFont(GetFonts().sansBold, px * scale, true);
    font.setHintingPreference(QFont::PreferFullHinting);
    p.save();
    if (scale != 1.0)
        p.resetTransform();
    p.setFont(font);
    p.setPen(ink);
    p.drawText(QRectF(box.x() * scale, box.y() * scale, box.width() * scale, box.height() * scale),
               Qt::AlignCenter, text);
    p.restore();
}

// How a label's word is set: 13 pixels, smaller for a longer word (down to kLabelFloor) until its
// advance fits kLabelRoom and its ink keeps a pixel off the label's edges. The word is centred
// in its box as the English is; a word whose letters reach below the line (Cyrillic, Arabic) is
// lifted just as far as it would touch the lower edge. px 0: it does not fit.
constexpr double kLabelRoom = 64;
constexpr double kLabelFloor = 10;

struct LabelSetting {
    double px = 0;
    double lift = 0;
};

LabelSetting FitLabel(const QString& text, const QRectF& box, const QRectF& usable) {
    for (double px = 13; px >= kLabelFloor; px -= 0.5) {
        const QFontMetricsF fm(MakeFont(GetFonts().sansBold, px, true));
        const double advance = fm.horizontalAdvance(text);
        if (advance > kLabelRoom)
            continue;
        const QRectF tight = fm.tightBoundingRect(text);
        const double start = box.center().x() - advance / 2;
        if (start + tight.left() < usable.left() || start + tight.right() > usable.right())
            continue;
        const double baseline = box.top() + (box.height() - fm.height()) / 2 + fm.ascent();
        const double lift = std::max(0.0, baseline + tight.bottom() - usable.bottom());
        if (baseline + tight.top() - lift < usable.top())
            continue;
        return {px, lift};
    }
    return {};
}

// The label's box for its word, and the part of the label its ink may cover: inside the sunken
// edges, or the level label's bevel and frame, by a pixel.
const QRectF kLabelBox(2, 1, 68, 19);
const QRectF kLabelInk(3.3, 3.3, 65.4, 14.4);
const QRectF kLevelBox(0, 1, 70, 19);
const QRectF kLevelInk(3.3, 3.3, 63.4, 13.4);

QImage Label(const QString& text, int scale, Qt::LayoutDirection direction) {
    QImage img(res::kLabelWidth * scale, res::kLabelHeight * scale, QImage::Format_ARGB32);
    QPainter p(&img);
    p.setLayoutDirection(direction);
    ScalePainter(p, scale);
    Display(p, 70, true);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const LabelSetting set = FitLabel(text, kLabelBox, kLabelInk);
    Text(p, kLabelBox.translated(0, -set.lift), text, set.px, kInk);
    return img;
}

QImage LevelLabel(const QString& text, int scale, Qt::LayoutDirection direction) {
    QImage img(res::kLabelWidth * scale, res::kLabelHeight * scale, QImage::Format_ARGB32);
    QPainter p(&img);
    p.setLayoutDirection(direction);
    ScalePainter(p, scale);
    QLinearGradient g(0, 0, 0, 20);
    g.setColorAt(0, Tint(kDisplay, 0.5));
    g.setColorAt(1, kDisplay);
    p.fillRect(QRect(0, 0, 70, 20), g);
    p.setRenderHint(QPainter::Antialiasing);
    Bevel(p, QRectF(0, 0, 70, 20), 2, QColor(250, 253, 255), Shade(kPanel, 0.4));
    p.setPen(QPen(Shade(kPanel, 0.55), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 69, 19));
    p.setRenderHint(QPainter::TextAntialiasing);
    const LabelSetting set = FitLabel(text, kLevelBox, kLevelInk);
    Text(p, kLevelBox.translated(0, -set.lift), text, set.px, kInk);
    return img;
}

QImage Digits(int scale) {
    QImage img(10 * res::kDigitSize * scale, res::kDigitSize * scale, QImage::Format_ARGB32);
    QPainter p(&img);
    ScalePainter(p, scale);
    Display(p, 200, false);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (int d = 0; d < 10; ++d)
        Text(p, QRectF(20 * d, 1, 20, 19), QString::number(d), 15, kInk);
    return img;
}

// A vertical bar: shaded across its width and even along its length, so it can be squeezed or
// stretched to any height; only a one-pixel cap closes it at both ends.
QImage Bar(bool filled, int scale) {
    QImage img(res::kBarWidth * scale, res::kBarHeight * scale, QImage::Format_ARGB32);
    QPainter p(&img);
    ScalePainter(p, scale);
    const QColor edge = filled ? QColor(40, 84, 160) : QColor(24, 24, 26);
    QLinearGradient g(0, 0, 25, 0);
    if (filled) {
        g.setColorAt(0.0, QColor(96, 150, 220));
        g.setColorAt(0.3, QColor(206, 232, 255));
        g.setColorAt(0.55, QColor(150, 200, 248));
        g.setColorAt(1.0, QColor(74, 124, 200));
    } else {
        g.setColorAt(0.0, QColor(44, 44, 46));
        g.setColorAt(0.3, QColor(96, 96, 100));
        g.setColorAt(0.6, QColor(70, 70, 74));
        g.setColorAt(1.0, QColor(40, 40, 42));
    }
    p.fillRect(QRect(0, 0, 25, 400), g);
    p.fillRect(QRect(0, 0, 1, 400), edge);
    p.fillRect(QRect(24, 0, 1, 400), edge);
    p.fillRect(QRect(0, 0, 25, 1), edge);
    p.fillRect(QRect(0, 399, 25, 1), edge);
    return img;
}

// How a caption is set on a toolbar face: one word large, or two lines split at a space. The
// size shrinks in half pixels until the widest line fits; 0 when it does not fit at the floor.
struct CaptionLayout {
    QStringList lines;
    double px = 0;
};

constexpr double kOneWordRoom = 54;  // inside the face's rim, with a margin
constexpr double kOneWordFloor = 11;
constexpr double kLineRoom = 52;
constexpr double kLineFloor = 9;

double Advance(const QString& text, double px) {
    return QFontMetricsF(MakeFont(GetFonts().sansBold, px, true)).horizontalAdvance(text);
}

CaptionLayout LayOut(const QString& caption) {
    CaptionLayout layout;
    const QStringList words = caption.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() == 1) {
        layout.lines = words;
        for (double px = 17; px >= kOneWordFloor; px -= 0.5) {
            if (Advance(caption, px) <= kOneWordRoom) {
                layout.px = px;
                break;
            }
        }
        return layout;
    }
    // More than two words: the split into two lines whose longer line is the shortest.
    layout.lines = words.mid(0, 2);
    if (words.size() > 2) {
        double best = -1;
        for (int at = 1; at < words.size(); ++at) {
            const QString first = words.mid(0, at).join(QLatin1Char(' '));
            const QString second = words.mid(at).join(QLatin1Char(' '));
            const double widest = std::max(Advance(first, 13), Advance(second, 13));
            if (best < 0 || widest < best) {
                best = widest;
                layout.lines = QStringList{first, second};
            }
        }
    }
    double px = 13;
    for (const QString& w : layout.lines) {
        while (Advance(w, px) > kLineRoom && px > kLineFloor)
            px -= 0.5;
    }
    layout.px = px;
    for (const QString& w : layout.lines)
        if (Advance(w, px) > kLineRoom)
            layout.px = 0;
    return layout;
}

QImage ToolbarFace(const QString& caption, bool lit, int scale, Qt::LayoutDirection direction) {
    Supersampled s(res::kFaceSize, res::kFaceSize, 4, scale);
    QPainter& p = s.painter();
    p.fillRect(QRectF(0, 0, 64, 64), QColor(kTopFill));
    const QRectF r(0.5, 0.5, 63, 63);
    QPainterPath outer;
    outer.addRoundedRect(r, 7, 7);
    QLinearGradient rim(0, 0, 64, 64);
    rim.setColorAt(0, Tint(kButtonFace, 0.45));
    rim.setColorAt(0.5, kButtonFace);
    rim.setColorAt(1, Shade(kButtonFace, 0.6));
    p.setPen(QPen(Shade(kButtonFace, 0.6), 1));
    p.setBrush(rim);
    p.drawPath(outer);
    QPainterPath inner;
    inner.addRoundedRect(QRectF(4, 4, 56, 56), 5, 5);
    QLinearGradient face(0, 4, 0, 60);
    face.setColorAt(0, Tint(kButtonFace, 0.12));
    face.setColorAt(1, Shade(kButtonFace, 0.2));
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawPath(inner);
    if (lit) {
        QRadialGradient glow(QPointF(32, 32), 30);
        glow.setColorAt(0, QColor(255, 230, 90, 60));
        glow.setColorAt(1, QColor(255, 230, 90, 0));
        p.setBrush(glow);
        p.drawPath(inner);
    }
    QImage result = s.Result();

    // The caption at full size, with hinting, so the small letters stay crisp.
    QPainter t(&result);
    t.setLayoutDirection(direction);
    ScalePainter(t, scale);
    t.setRenderHint(QPainter::Antialiasing);
    t.setRenderHint(QPainter::TextAntialiasing);
    const CaptionLayout layout = LayOut(caption);
    const QColor ink = lit ? kCaptionLit : kCaption;
    if (layout.lines.size() == 1) {
        Text(t, QRectF(2, 19, 62, 28), caption, layout.px, Shade(kButtonFace, 0.7));
        Text(t, QRectF(1, 18, 62, 28), caption, layout.px, ink);
    } else {
        for (int i = 0; i < 2; ++i) {
            const QRectF line(1, 14 + i * 18, 62, 18);
            Text(t, line.translated(1, 1), layout.lines[i], layout.px, Shade(kButtonFace, 0.7));
            Text(t, line, layout.lines[i], layout.px, ink);
        }
    }
    return result;
}

// The word on the dialogs' OK button: 17 pixels, smaller for a longer word (in half pixels, down
// to kOkFloor) until it fits inside the button's inner face with a margin; 0 when it does not.
constexpr double kOkRoom = 58;
constexpr double kOkFloor = 11;

double FitOk(const QString& word) {
    for (double px = 17; px >= kOkFloor; px -= 0.5)
        if (Advance(word, px) <= kOkRoom)
            return px;
    return 0;
}

QImage OkButton(const QString& word, bool pressed, int scale, Qt::LayoutDirection direction) {
    Supersampled s(70, 35, 4, scale);
    QPainter& p = s.painter();
    p.fillRect(QRectF(0, 0, 70, 35), QColor(kDialogFace));
    const QColor face(70, 104, 224);
    QPainterPath body;
    body.addRoundedRect(QRectF(0.5, 0.5, 69, 34), 6, 6);
    QLinearGradient rim(0, 0, 0, 35);
    rim.setColorAt(0, pressed ? Shade(face, 0.55) : Tint(face, 0.55));
    rim.setColorAt(1, pressed ? Tint(face, 0.3) : Shade(face, 0.55));
    p.setPen(QPen(QColor(16, 16, 80), 1));
    p.setBrush(rim);
    p.drawPath(body);
    QPainterPath inner;
    inner.addRoundedRect(QRectF(3, 3, 64, 29), 4.5, 4.5);
    QLinearGradient fill(0, 3, 0, 32);
    fill.setColorAt(0, pressed ? Shade(face, 0.25) : Tint(face, 0.2));
    fill.setColorAt(1, pressed ? Shade(face, 0.05) : Shade(face, 0.2));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(inner);
    QImage result = s.Result();
    QPainter t(&result);
    t.setLayoutDirection(direction);
    ScalePainter(t, scale);
    t.setRenderHint(QPainter::Antialiasing);
    t.setRenderHint(QPainter::TextAntialiasing);
    const QRectF box = QRectF(0, 0, 70, 35).translated(pressed ? 1 : 0, pressed ? 1 : 0);
    const double px = FitOk(word);
    Text(t, box.translated(1, 1), word, px, QColor(16, 20, 80));
    Text(t, box, word, px, QColor(236, 242, 255));
    return result;
}

bool IsOkButton(int id) {
    return id == res::kOk || id == res::kOkPressed;
}

bool IsHoverFace(int id) {
    return id == res::kFaceNewLit || id == res::kFaceHintOnLit || id == res::kFaceSoundOnLit ||
           id == res::kFaceSoundOffLit || id == res::kFaceHintOffLit ||
           id == res::kFaceGetTourLit || id == res::kFaceGetUsualLit ||
           id == res::kFaceNextTilesetLit;
}

// ---- the application icon ---------------------------------------------------------------------

struct IconTile {
    double x, y;
    QColor colour;
};

// A dark blue rounded square holding a 3 x 3 board whose middle row is a match of three.
const IconTile kIconTiles[] = {
    {28, 28, {214, 40, 40}},   {100, 28, {36, 99, 222}},   {172, 28, {46, 164, 62}},
    {28, 100, {250, 196, 30}}, {100, 100, {250, 196, 30}}, {172, 100, {250, 196, 30}},
    {28, 172, {142, 62, 196}}, {100, 172, {214, 40, 40}},  {172, 172, {36, 99, 222}},
};
constexpr double kIconTile = 56;

}  // namespace

QImage DrawInterfacePicture(int id, int scale) {
    switch (id) {
        case res::kPanelLeft:
            return SidePanel(false, scale);
        case res::kPanelRight:
            return SidePanel(true, scale);
        case res::kStatusBand:
            return StatusBand(scale);
        case res::kDigits:
            return Digits(scale);
        case res::kBarFull:
            return Bar(true, scale);
        case res::kBarEmpty:
            return Bar(false, scale);
        default:
            break;
    }
    return DrawLetteredPicture(id, LetteringWord(id), Qt::LeftToRight, scale);
}

QImage DrawLetteredPicture(int id, const QString& word, Qt::LayoutDirection direction, int scale) {
    if (LetteringWord(id).isEmpty() || word.isEmpty())
        return QImage();
    switch (id) {
        case res::kLabelScores:
        case res::kLabelPairs:
            return Label(word, scale, direction);
        case res::kLabelLevel:
            return LevelLabel(word, scale, direction);
        case res::kOk:
        case res::kOkPressed:
            return OkButton(word, id == res::kOkPressed, scale, direction);
        default:
            return ToolbarFace(word, IsHoverFace(id), scale, direction);
    }
}

double LetteringSize(int id, const QString& word) {
    if (IsOkButton(id))
        return FitOk(word);
    if (id == res::kLabelScores || id == res::kLabelPairs)
        return FitLabel(word, kLabelBox, kLabelInk).px;
    if (id == res::kLabelLevel)
        return FitLabel(word, kLevelBox, kLevelInk).px;
    return LayOut(word).px;
}

QString LetteringFit(int id, const QString& word) {
    if (IsOkButton(id)) {
        if (FitOk(word) > 0)
            return QString();
        return QStringLiteral(
                   "\"%1\" is %2 pixels wide at %3 pixels; the OK button has room for %4")
            .arg(word)
            .arg(Advance(word, kOkFloor), 0, 'f', 1)
            .arg(kOkFloor)
            .arg(kOkRoom);
    }
    if (id == res::kLabelScores || id == res::kLabelPairs || id == res::kLabelLevel) {
        const bool level = id == res::kLabelLevel;
        if (FitLabel(word, level ? kLevelBox : kLabelBox, level ? kLevelInk : kLabelInk).px > 0)
            return QString();
        return QStringLiteral(
                   "\"%1\" is %2 pixels wide at %3 pixels; the label has room for %4 (its "
                   "letters %5 pixels high)")
            .arg(word)
            .arg(Advance(word, kLabelFloor), 0, 'f', 1)
            .arg(kLabelFloor)
            .arg(kLabelRoom)
            .arg(level ? kLevelInk.height() : kLabelInk.height(), 0, 'f', 1);
    }
    const CaptionLayout layout = LayOut(word);
    if (layout.px > 0)
        return QString();
    if (layout.lines.size() == 1)
        return QStringLiteral(
                   "\"%1\" is %2 pixels wide at %3 pixels; one word on a face has room for %4 "
                   "(two words go on two lines)")
            .arg(word)
            .arg(Advance(word, kOneWordFloor), 0, 'f', 1)
            .arg(kOneWordFloor)
            .arg(kOneWordRoom);
    return QStringLiteral("a line of \"%1\" is more than %2 pixels wide at %3 pixels")
        .arg(word)
        .arg(kLineRoom)
        .arg(kLineFloor);
}

std::vector<QRgb> ReservedColours(int id) {
    // The OK button lies on the dialog's face; the toolbar faces on the band above the board.
    if (IsOkButton(id))
        return {kDialogFace};
    if (!LetteringWord(id).isEmpty() && id != res::kLabelScores && id != res::kLabelPairs &&
        id != res::kLabelLevel)
        return {kTopFill};
    return {};
}

bool DitherPicture(int id) {
    return id == res::kPanelLeft || id == res::kPanelRight || id == res::kStatusBand;
}

QImage DrawIcon(int size) {
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);
    QLinearGradient bg(0, 0, 0, 256);
    bg.setColorAt(0, QColor(52, 84, 196));
    bg.setColorAt(1, QColor(16, 28, 92));
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    p.drawRoundedRect(QRectF(4, 4, 248, 248), 44, 44);
    for (const IconTile& t : kIconTiles) {
        QLinearGradient g(0, t.y, 0, t.y + kIconTile);
        g.setColorAt(0, Tint(t.colour, 0.35));
        g.setColorAt(1, Shade(t.colour, 0.2));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(t.x, t.y, kIconTile, kIconTile), 12, 12);
    }
    // The matched row glows; at 16 pixels the ring would only blur the tiles.
    if (size >= 32) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 246, 200), 8));
        p.drawRoundedRect(QRectF(18, 90, 220, 76), 18, 18);
    }
    p.end();
    return img;
}

QByteArray IconSvg() {
    auto hex = [](const QColor& c) { return c.name().toLatin1(); };
    QByteArray svg;
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg +=
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
        "viewBox=\"0 0 256 256\">\n";
    svg += "  <defs>\n";
    svg +=
        "    <linearGradient id=\"bg\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
        "<stop offset=\"0\" stop-color=\"#3454c4\"/><stop offset=\"1\" "
        "stop-color=\"#101c5c\"/></linearGradient>\n";
    int n = 0;
    for (const IconTile& t : kIconTiles) {
        svg += "    <linearGradient id=\"t" + QByteArray::number(n++) +
               "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"" +
               hex(Tint(t.colour, 0.35)) + "\"/><stop offset=\"1\" stop-color=\"" +
               hex(Shade(t.colour, 0.2)) + "\"/></linearGradient>\n";
    }
    svg += "  </defs>\n";
    svg += "  <rect x=\"4\" y=\"4\" width=\"248\" height=\"248\" rx=\"44\" fill=\"url(#bg)\"/>\n";
    n = 0;
    for (const IconTile& t : kIconTiles) {
        svg += "  <rect x=\"" + QByteArray::number(t.x) + "\" y=\"" + QByteArray::number(t.y) +
               "\" width=\"56\" height=\"56\" rx=\"12\" fill=\"url(#t" + QByteArray::number(n++) +
               ")\"/>\n";
    }
    svg +=
        "  <rect x=\"18\" y=\"90\" width=\"220\" height=\"76\" rx=\"18\" fill=\"none\" "
        "stroke=\"#fff6c8\" stroke-width=\"8\"/>\n";
    svg += "</svg>\n";
    return svg;
}

}  // namespace assetgen
