#include "tools/assetgen/ContactSheet.h"

#include <QPainter>
#include <algorithm>

#include "res/ResourceTable.h"
#include "tools/assetgen/Art.h"
#include "tools/assetgen/Pictures.h"

namespace assetgen {
namespace {

QImage Get(const std::map<int, QImage>& bitmaps, int id) {
    auto it = bitmaps.find(id);
    return it == bitmaps.end() ? QImage() : it->second;
}

// The scaled copy the game's surface makes: smooth scaling of just the source rectangle.
void Stretch(QPainter& p, const QImage& src, const QRect& from, const QRect& to) {
    if (src.isNull() || to.width() <= 0 || to.height() <= 0)
        return;
    p.drawImage(to.topLeft(),
                src.copy(from).scaled(to.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QImage Grey(const QImage& img) {
    QImage g = img.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x) {
            const int v = static_cast<int>(Luma(QColor(g.pixel(x, y))));
            g.setPixel(x, y, qRgb(v, v, v));
        }
    return g;
}

void Caption(QPainter& p, int x, int y, const QString& text) {
    p.setPen(QColor(30, 30, 30));
    p.setFont(MakeFont(GetFonts().sans, 13));
    p.drawText(QPoint(x, y), text);
}

void DrawDigits(QPainter& p, const QImage& digits, int value, int count, int x, int y) {
    for (int i = count - 1; i >= 0; --i) {
        const int d = value % 10;
        value /= 10;
        p.drawImage(QPoint(x + 20 * i, y), digits.copy(20 * d, 0, 20, 20));
    }
}

// A game screen as the game composes it: top area, toolbar, status band, labels and digits,
// side panels, the board with a selected cell and one hint frame, and in a tournament the level
// and the progress bar.
QImage MockScreen(const std::map<int, QImage>& b, int strip, int edge, int t, bool tournament,
                  int kinds, std::uint64_t seed) {
    const int w = (edge + 4) * t - 4;
    const int h = edge * t + 111;
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(255, 255, 255));
    QPainter p(&img);
    p.fillRect(QRect(0, 0, w, 105), QColor(kTopFill));
    const int faces[5] = {res::kFaceNew, res::kFaceSoundOnLit, res::kFaceHintOn,
                          tournament ? res::kFaceGetUsual : res::kFaceGetTour,
                          res::kFaceNextTileset};
    const int x0 = (w - 344) / 2;
    for (int i = 0; i < 5; ++i)
        p.drawImage(QPoint(x0 + 70 * i, 10), Get(b, faces[i]));
    Stretch(p, Get(b, res::kStatusBand), QRect(0, 75, 560, 30), QRect(0, 75, 560, 35));
    const QImage digits = Get(b, res::kDigits);
    DrawDigits(p, digits, 1275, 6, 73, 77);
    DrawDigits(p, digits, 14, 3, (edge + 4) * t - 70, 77);
    p.drawImage(QPoint(3, 77), Get(b, res::kLabelScores));
    p.drawImage(QPoint((edge + 4) * t - 140, 77), Get(b, res::kLabelPairs));
    if (tournament) {
        const int x = (edge + 4) * t / 2 - 25;
        p.drawImage(QPoint(x, 77), Get(b, res::kLabelLevel));
        DrawDigits(p, digits, 3, 2, x + 70, 77);
    }
    Stretch(p, Get(b, res::kPanelLeft), QRect(0, 0, 80, 280), QRect(0, 105, 2 * t, edge * t));
    Stretch(p, Get(b, res::kPanelRight), QRect(0, 0, 80, 280),
            QRect((edge + 2) * t, 105, 2 * t, edge * t));
    if (tournament) {
        const int x = (edge + 2) * t + (2 * t - 25) / 2;
        const int full = edge * t;
        const int f = full * 2 / 5;
        Stretch(p, Get(b, res::kBarEmpty), QRect(0, 0, 25, 400), QRect(x, 105, 25, full));
        Stretch(p, Get(b, res::kBarFull), QRect(0, 0, 25, 400), QRect(x, 105 + full - f, 25, f));
    }
    const QImage tiles = Get(b, strip);
    Rng rng(seed);
    for (int y = 0; y < edge; ++y)
        for (int x = 0; x < edge; ++x) {
            const int k = rng.Below(kinds);
            const QRect cell(2 * t + x * t, 105 + y * t, t, t);
            Stretch(p, tiles, QRect(40 * k, 0, 40, 40), cell);
            if (x == 2 && y == 3) {
                const int o = t / 6;
                const int s = 2 * (t / 3);
                Stretch(p, tiles, QRect(40 * ((k + 1) % kinds), 0, 40, 40),
                        QRect(cell.x() + o, cell.y() + o, s, s));
            }
        }
    p.end();
    // One hint frame, inverted as the game does.
    const int hx = 4, hy = 1;
    const int l = (hx + 2) * t, top = 105 + hy * t;
    auto invert = [&](int x, int y) { img.setPixel(x, y, img.pixel(x, y) ^ 0x00FFFFFFu); };
    for (int i = 0; i < t; ++i)
        for (int r : {0, 1, 2, t - 1, t - 2, t - 3})
            invert(l + i, top + r);
    for (int j = 1; j < t - 1; ++j)
        for (int c : {0, 1, 2, t - 1, t - 2, t - 3})
            invert(l + c, top + j);
    return img;
}

}  // namespace

QImage MakeContactSheet(const std::map<int, QImage>& b, const std::vector<QImage>& icons) {
    const int width = 1700;
    QImage sheet(width, 3200, QImage::Format_RGB32);
    sheet.fill(QColor(236, 236, 232));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The strips: at 40, at 30 (as the game scales them), and at 30 in grey.
    int y = 10;
    for (const res::Tileset& set : res::kTilesets) {
        const QImage strip = Get(b, set.strip);
        Caption(p, 10, y + 14,
                QStringLiteral("%1 %2").arg(set.strip).arg(QString::fromLatin1(set.name)));
        p.drawImage(QPoint(130, y), strip);
        QImage small(450, 30, QImage::Format_RGB32);
        {
            QPainter s(&small);
            for (int k = 0; k < 15; ++k)
                Stretch(s, strip, QRect(40 * k, 0, 40, 40), QRect(30 * k, 0, 30, 30));
        }
        p.drawImage(QPoint(745, y + 5), small);
        p.drawImage(QPoint(1210, y + 5), Grey(small));
        y += 48;
    }

    // Interface pictures.
    y += 6;
    Caption(p, 10, y + 14, QStringLiteral("panels, band, labels, digits, bars"));
    y += 22;
    const int panelTop = y;
    p.drawImage(QPoint(10, y), Get(b, res::kPanelLeft));
    p.drawImage(QPoint(100, y), Get(b, res::kPanelRight));
    Stretch(p, Get(b, res::kPanelLeft), QRect(0, 0, 80, 280), QRect(190, y, 80, 480));
    Stretch(p, Get(b, res::kPanelRight), QRect(0, 0, 80, 280), QRect(280, y, 60, 360));
    p.drawImage(QPoint(350, y), Get(b, res::kBarEmpty));
    p.drawImage(QPoint(380, y), Get(b, res::kBarFull));
    Stretch(p, Get(b, res::kBarEmpty), QRect(0, 0, 25, 400), QRect(410, y, 25, 210));
    Stretch(p, Get(b, res::kBarFull), QRect(0, 0, 25, 400), QRect(440, y, 25, 210));
    Stretch(p, Get(b, res::kBarEmpty), QRect(0, 0, 25, 400), QRect(470, y, 25, 480));
    Stretch(p, Get(b, res::kBarFull), QRect(0, 0, 25, 400), QRect(500, y, 25, 480));
    Stretch(p, Get(b, res::kBarFull), QRect(0, 0, 25, 400), QRect(530, y, 25, 12));

    int x = 570;
    p.drawImage(QPoint(x, y), Get(b, res::kStatusBand));
    p.drawImage(QPoint(x, y + 115), Get(b, res::kLabelScores));
    p.drawImage(QPoint(x + 80, y + 115), Get(b, res::kLabelPairs));
    p.drawImage(QPoint(x + 160, y + 115), Get(b, res::kLabelLevel));
    p.drawImage(QPoint(x + 240, y + 115), Get(b, res::kDigits));
    // Toolbar faces, normal and lit, on the top area's colour.
    const int faces[] = {
        res::kFaceNew,      res::kFaceNewLit,      res::kFaceSoundOn,     res::kFaceSoundOnLit,
        res::kFaceSoundOff, res::kFaceSoundOffLit, res::kFaceHintOn,      res::kFaceHintOnLit,
        res::kFaceHintOff,  res::kFaceHintOffLit,  res::kFaceGetTour,     res::kFaceGetTourLit,
        res::kFaceGetUsual, res::kFaceGetUsualLit, res::kFaceNextTileset, res::kFaceNextTilesetLit};
    const int faceTop = y + 150;
    p.fillRect(QRect(x, faceTop, 8 * 70 + 6, 2 * 70 + 6), QColor(kTopFill));
    for (int i = 0; i < 16; ++i)
        p.drawImage(QPoint(x + 6 + 70 * (i / 2), faceTop + 6 + 70 * (i % 2)), Get(b, faces[i]));
    // OK buttons on the dialogs' face, and the icons.
    const int okTop = faceTop + 160;
    p.fillRect(QRect(x, okTop, 170, 55), QColor(kDialogFace));
    p.drawImage(QPoint(x + 10, okTop + 10), Get(b, res::kOk));
    p.drawImage(QPoint(x + 90, okTop + 10), Get(b, res::kOkPressed));
    int ix = x + 190;
    for (const QImage& icon : icons) {
        p.drawImage(QPoint(ix, okTop), icon);
        ix += icon.width() + 10;
    }

    // Whole screens.
    y = std::max(panelTop + 490, okTop + 270);
    Caption(p, 10, y + 14, QStringLiteral("screens"));
    y += 22;
    x = 10;
    int rowHeight = 0;
    struct Mock {
        int strip, edge, t;
        bool tournament;
        int kinds;
    };
    const Mock mocks[] = {
        {res::kTilesBright, 7, 40, true, 6},   {res::kTilesEgiptian, 7, 40, false, 7},
        {res::kTilesCountry, 8, 40, false, 9}, {res::kTilesSnow, 11, 30, true, 12},
        {res::kTilesSignes, 7, 40, false, 15}, {res::kTilesPrimitive, 7, 40, false, 15},
        {res::kTilesPlastic, 7, 40, true, 15}, {res::kTilesMetall, 7, 40, false, 15},
    };
    for (const Mock& m : mocks) {
        const QImage screen = MockScreen(b, m.strip, m.edge, m.t, m.tournament, m.kinds,
                                         static_cast<std::uint64_t>(m.strip));
        if (x + screen.width() > width) {
            x = 10;
            y += rowHeight + 10;
            rowHeight = 0;
        }
        p.drawImage(QPoint(x, y), screen);
        x += screen.width() + 10;
        rowHeight = std::max(rowHeight, screen.height());
    }
    p.end();
    return sheet.copy(0, 0, width, std::min(sheet.height(), y + rowHeight + 10));
}

}  // namespace assetgen
