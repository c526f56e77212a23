/*
 * Lays out the generated pictures on one tall canvas and crops it to the height used.
 * MakeContactSheet moves a running y down through the strips, interface pictures, whole screens
 * and lettering, each section starting below the one before. The screens are produced by the
 * game's own drawing: MockScreen installs MadePicture as the bitmap source, so that drawing picks
 * up the new pictures through the shared g_made and g_builtIn. A picture absent from the maps
 * leaves its place on the sheet empty.
 */
#include "tools/assetgen/ContactSheet.h"

#include <QPainter>
#include <algorithm>

#include "platform/Bitmaps.h"
#include "res/ResourceTable.h"
#include "tools/assetgen/Art.h"
#include "tools/assetgen/Pictures.h"
#include "tools/screens/Screen.h"

namespace assetgen {
namespace {

// The pictures just made, which the game's drawing shows in place of the ones built into it;
// a number without one keeps the game's picture.
const std::map<int, QImage>* g_made = nullptr;
// The source that was returned when MadePicture was installed. Null also means that the
// installation has not happened yet.
platform::Bitmaps::Source g_builtIn = nullptr;

// The made pictures exist at 1x, so for a larger scale a made number gives a null image rather
// than the game's older picture. Numbers that were not made go to g_builtIn at the scale asked
// for.
QImage MadePicture(int id, int scale) {
    if (g_made != nullptr)
        if (const auto found = g_made->find(id); found != g_made->end())
            return scale == 1 ? found->second : QImage();
    return g_builtIn(id, scale);
}

// A missing number gives a null image, which QPainter::drawImage ignores.
QImage Get(const std::map<int, QImage>& bitmaps, int id) {
    auto it = bitmaps.find(id);
    return it == bitmaps.end() ? QImage() : it->second;
}

// The scaled copy the game's surface makes: smooth scaling of just the source rectangle.
void Stretch(QPainter& p, const QImage& src, const QRect& from, const QRect& to) {
    if (src.isNull() || to.width() <= 0 || to.height() <= 0)
        return;
    // Cutting before scaling keeps the neighbouring tile out of the smoothing: tile 2 of a strip
    // is cut from x = 80 to 119, so tile 3 cannot tint its right edge.
    p.drawImage(to.topLeft(),
                src.copy(from).scaled(to.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QImage Grey(const QImage& img) {
    QImage g = img.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x) {
            // Weighted brightness, cut to a whole number: (200, 100, 50) gives 124.2 and so 124.
            // Two colours that differ in hue alone end up as the same grey.
            const int v = static_cast<int>(Luma(QColor(g.pixel(x, y))));
            g.setPixel(x, y, qRgb(v, v, v));
        }
    return g;
}

// y is the text's baseline, not its top, which is why callers add an offset to the top of the row.
void Caption(QPainter& p, int x, int y, const QString& text) {
    p.setPen(QColor(30, 30, 30));
    p.setFont(MakeFont(GetFonts().sans, 13));
    p.drawText(QPoint(x, y), text);
}

// A game screen as the game draws it, with the pictures just made.
QImage MockScreen(const std::map<int, QImage>& b, int tileset, int edge, int t, bool tournament,
                  int kinds, std::uint64_t seed) {
    // Set before the reloads below, so that pictures fetched through MadePicture come from this
    // map. The pointer stays set after the return; the map has to outlive any drawing done through
    // the hook.
    g_made = &b;
    // Installed once. Later calls swap the map alone and leave g_builtIn as the fallback it was.
    if (g_builtIn == nullptr)
        g_builtIn = platform::Bitmaps::SetSource(MadePicture);
    for (const auto& entry : b)
        platform::Bitmaps::Reload(entry.first);
    screens::ScreenSetup setup;
    setup.tileset = tileset;
    setup.edge = edge;
    setup.tile = t;
    setup.tournament = tournament;
    setup.kinds = kinds;
    setup.seed = seed;
    return screens::DrawScreen(setup, 1).image();
}

}  // namespace

QImage MakeContactSheet(const std::map<int, QImage>& b,
                        const std::map<QString, std::map<int, QImage>>& lettering,
                        const std::vector<QImage>& icons) {
    const int width = 1700;
    // The height is a generous working size; anything painted below it is clipped, so a longer
    // sheet needs a larger number here.
    QImage sheet(width, 4000, QImage::Format_RGB32);
    sheet.fill(QColor(236, 236, 232));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The strips: at 40, at 30 (as the game scales them), and at 30 in grey.
    int y = 10;
    // Three columns share each row: 15 tiles of 40 end at x = 730, 15 of 30 run from 745 to 1195,
    // and the grey copy runs from 1210 to 1660, inside the width of 1700. The small strips sit 5
    // lower to be centred against the 40-pixel one.
    for (const res::Tileset& set : res::kTilesets) {
        const QImage strip = Get(b, set.strip);
        Caption(p, 10, y + 14,
                QStringLiteral("%1 %2").arg(set.strip).arg(QString::fromLatin1(set.name)));
        p.drawImage(QPoint(130, y), strip);
        QImage small(450, 30, QImage::Format_RGB32);
        {
            // The inner scope ends this painter before the small strip is drawn onto the sheet and
            // read by Grey.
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
    // The screens start at the larger of panelTop + 490, below the tallest stretched panel, and
    // okTop + 270. okTop is panelTop + 310, so at present the second wins with panelTop + 580.
    const int panelTop = y;
    p.drawImage(QPoint(10, y), Get(b, res::kPanelLeft));
    p.drawImage(QPoint(100, y), Get(b, res::kPanelRight));
    Stretch(p, Get(b, res::kPanelLeft), QRect(0, 0, 80, 280), QRect(190, y, 80, 480));
    Stretch(p, Get(b, res::kPanelRight), QRect(0, 0, 80, 280), QRect(280, y, 60, 360));
    p.drawImage(QPoint(350, y), Get(b, res::kBarEmpty));
    p.drawImage(QPoint(380, y), Get(b, res::kBarFull));
    // The same bars at other heights, down to 12 pixels, show whether the end caps survive
    // stretching and squeezing.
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
    // Normal and lit faces are neighbours in the array, so i / 2 is the column and i % 2 the row.
    // Index 5, kFaceSoundOffLit, lands in column 2 of the lower row, right under kFaceSoundOff. A
    // face added to the array needs its pair, and the counts 16 and 8 changed here and in the
    // lettering rows.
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
        int tileset, edge, t;  // the tileset by its number (the order of res::kTilesets)
        bool tournament;
        int kinds;
    };
    const Mock mocks[] = {
        {0, 7, 40, true, 6},   {2, 7, 40, false, 7},  {7, 8, 40, false, 9}, {6, 11, 30, true, 12},
        {1, 7, 40, false, 15}, {3, 7, 40, false, 15}, {4, 7, 40, true, 15}, {5, 7, 40, false, 15},
    };
    for (const Mock& m : mocks) {
        const int strip = res::TilesetStrip(m.tileset);
        // The strip number serves as the seed, so a tileset gets the same seed on every run.
        const QImage screen = MockScreen(b, m.tileset, m.edge, m.t, m.tournament, m.kinds,
                                         static_cast<std::uint64_t>(strip));
        // Wraps like words in a line. With screens 720 wide, the first two start at 10 and 740;
        // the third would end at 2190 and moves to a new row. rowHeight holds the tallest screen
        // of the current row and restarts with each row.
        if (x + screen.width() > width) {
            x = 10;
            y += rowHeight + 10;
            rowHeight = 0;
        }
        p.drawImage(QPoint(x, y), screen);
        x += screen.width() + 10;
        rowHeight = std::max(rowHeight, screen.height());
    }

    // Every language's lettering: the faces, normal and lit, and the three labels.
    y += rowHeight + 10;
    // The map is sorted by key, so the languages keep a stable order. Each row takes 156 pixels:
    // 146 for the coloured area and 10 of gap.
    for (const auto& [language, pictures] : lettering) {
        Caption(p, 10, y + 40, language);
        p.fillRect(QRect(40, y, 8 * 70 + 6, 2 * 70 + 6), QColor(kTopFill));
        for (int i = 0; i < 16; ++i)
            p.drawImage(QPoint(46 + 70 * (i / 2), y + 6 + 70 * (i % 2)), Get(pictures, faces[i]));
        const int labels[] = {res::kLabelScores, res::kLabelPairs, res::kLabelLevel};
        for (int i = 0; i < 3; ++i)
            p.drawImage(QPoint(630 + 80 * i, y + 6), Get(pictures, labels[i]));
        y += 2 * 70 + 16;
    }
    p.end();
    // The minimum keeps the crop within the canvas; rows past its end would be added as zero
    // pixels.
    return sheet.copy(0, 0, width, std::min(sheet.height(), y + 10));
}

}  // namespace assetgen
