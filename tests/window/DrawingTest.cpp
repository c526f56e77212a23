// The board's drawing into the surface, pixel by pixel, with known pictures.
#include <QtTest>
#include <climits>
#include <cmath>
#include <optional>
#include <vector>

#include "SyntheticArt.h"
#include "engine/Puzzle.h"
#include "platform/Bitmaps.h"
#include "platform/Surface.h"
#include "render/Layout.h"
#include "render/PuzzleDraw.h"
#include "render/ToolbarDraw.h"
#include "res/ResourceTable.h"
#include "tests/support/BoardText.h"
#include "tests/support/doubles/BitmapOverrides.h"

using platform::Surface;
using test_support::Edit;
using test_support::SetCell;

namespace {

// A settled-looking board of the given edge, with hints hidden (so Draw's own move count cannot
// frame cells), a simple game and the first tileset. No two neighbours share a kind, and no
// move is on it.
CPuzzle Board(int edge) {
    CPuzzle::State s = CPuzzle().GetState();
    s.cols = s.rows = edge;
    for (int x = 0; x < CPuzzle::kMaxCells; ++x)
        for (int y = 0; y < CPuzzle::kMaxCells; ++y)
            s.grid[x][y] = static_cast<std::int16_t>((x + 2 * y) % 5);
    s.selX = s.selY = -1;
    s.hideHints = 1;
    s.tournament = 0;
    s.score = 0;
    s.level = 0;
    s.tileset = 0;  // its strip is res::kTilesBright
    CPuzzle p;
    p.SetState(s);
    return p;
}

// The drawing of board `p` at tile size `tile` onto `s`.
render::PuzzleDraw Drawing(const CPuzzle& p, int tile, Surface& s) {
    return render::PuzzleDraw(p, tile, s);
}

// A surface of the view's size for the board, filled with the marker colour.
Surface Canvas(const CPuzzle& p, int tile) {
    Surface s;
    s.resize((p.Cols() + 4) * tile - 4, p.Rows() * tile + 111, art::kMarker);
    return s;
}

// A surface whose every pixel differs, so inversions and copies can be told apart.
Surface Patterned(int w, int h) {
    Surface s;
    s.resize(w, h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.setPixel(x, y, (static_cast<std::uint32_t>(x) * 2654435761u) ^ (y * 40503u));
    return s;
}

std::vector<std::uint32_t> Pixels(const Surface& s) {
    std::vector<std::uint32_t> v;
    v.reserve(static_cast<std::size_t>(s.width()) * s.height());
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            v.push_back(s.pixel(x, y));
    return v;
}

int CellLeft(int tile, int x) {
    return 2 * tile + x * tile;
}
int CellTop(int tile, int y) {
    return 105 + y * tile;
}

// A surface of the view's size for the board at a device pixel ratio, filled with the marker.
Surface CanvasAt(const CPuzzle& p, int tile, double ratio) {
    Surface s;
    s.setRatio(ratio);
    s.resize((p.Cols() + 4) * tile - 4, p.Rows() * tile + 111, art::kMarker);
    return s;
}

// The device pixels of a logical rectangle, as a plain RGB32 image.
QImage DevicePart(const Surface& s, int x, int y, int w, int h) {
    QImage part = s.image().copy(s.deviceRect(x, y, w, h)).convertToFormat(QImage::Format_RGB32);
    part.setDevicePixelRatio(1);
    return part;
}

// The device image's pixel, 0xRRGGBB.
std::uint32_t Device(const Surface& s, int x, int y) {
    return s.image().pixel(x, y) & 0xFFFFFFu;
}

// A logical edge on the device grid: the nearest device edge.
int Edge(int v, double ratio) {
    return static_cast<int>(std::floor(v * ratio + 0.5));
}

}  // namespace

class TestDrawing : public QObject {
    Q_OBJECT

private slots:
    // Every test starts from the known pictures (1x only; a test may add larger ones).
    void init() { art::Install(); }

    // Every cell shows its kind's picture, scaled to the tile; the last picture of the strip
    // (kind 14) included.
    void cellsShowTheirPicture_data() {
        QTest::addColumn<int>("tile");
        QTest::newRow("40") << 40;
        QTest::newRow("30") << 30;
    }
    void cellsShowTheirPicture() {
        QFETCH(int, tile);
        CPuzzle p = Board(7);
        SetCell(p, 6, 6, 14);
        Surface s = Canvas(p, tile);
        Drawing(p, tile, s).Draw();
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 7; ++x) {
                const std::uint32_t want = art::Tile(p.Cell(x, y));
                QCOMPARE(s.pixel(CellLeft(tile, x), CellTop(tile, y)), want);
                QCOMPARE(s.pixel(CellLeft(tile, x) + tile - 1, CellTop(tile, y) + tile - 1), want);
            }
        QCOMPARE(s.pixel(CellLeft(tile, 6) + tile / 2, CellTop(tile, 6) + tile / 2), art::Tile(14));
    }

    // The selected picture is two thirds of the cell at an offset of a sixth; the ring around it
    // keeps what was there.
    void selectedCellIsShrunk_data() {
        QTest::addColumn<int>("tile");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("side");
        QTest::newRow("40: 26 x 26 at 6") << 40 << 6 << 26;
        QTest::newRow("30: 20 x 20 at 5") << 30 << 5 << 20;
    }
    void selectedCellIsShrunk() {
        QFETCH(int, tile);
        QFETCH(int, offset);
        QFETCH(int, side);
        CPuzzle p = Board(7);
        p.Select(2, 3);
        Surface s = Canvas(p, tile);
        Drawing(p, tile, s).Draw();
        const int left = CellLeft(tile, 2);
        const int top = CellTop(tile, 3);
        const std::uint32_t picture = art::Tile(p.Cell(2, 3));
        for (int j = 0; j < tile; ++j)
            for (int i = 0; i < tile; ++i) {
                const bool inPicture =
                    i >= offset && i < offset + side && j >= offset && j < offset + side;
                QCOMPARE(s.pixel(left + i, top + j), inPicture ? picture : art::kMarker);
            }
    }

    // A frame goes around the whole selected cell, not around the shrunk picture.
    void hintFrameOfSelectedCellSurroundsTheCell() {
        CPuzzle p = Board(7);
        p.SetHideHints(0);
        CMoves moves;
        moves.Note(2, 3);
        Surface s = Canvas(p, 40);
        Drawing(p, 40, s).DrawSelectedCell(2, 3, platform::Bitmaps::Get(res::kTilesBright), moves);
        const int left = CellLeft(40, 2);
        const int top = CellTop(40, 3);
        QCOMPARE(s.pixel(left, top), art::kMarker ^ 0xFFFFFFu);
        QCOMPARE(s.pixel(left + 39, top + 20), art::kMarker ^ 0xFFFFFFu);
        QCOMPARE(s.pixel(left + 6, top + 6), art::Tile(p.Cell(2, 3)));
    }

    // An empty cell is not painted; in the top row the band's last five rows show in it.
    void emptyCellKeepsWhatWasThere() {
        CPuzzle p = Board(7);
        SetCell(p, 3, 3, -1);
        SetCell(p, 4, 0, -1);
        Surface s = Canvas(p, 40);
        Drawing(p, 40, s).Draw();
        for (int j = 0; j < 40; ++j)
            for (int i = 0; i < 40; ++i) {
                QCOMPARE(s.pixel(CellLeft(40, 3) + i, CellTop(40, 3) + j), art::kMarker);
                QCOMPARE(s.pixel(CellLeft(40, 4) + i, CellTop(40, 0) + j),
                         j < 5 ? art::kBand : art::kMarker);
            }
    }

    // The band: the picture's rows 75..104 stretched onto rows 75..109, 560 pixels wide.
    void bandCoversRows75To109() {
        CPuzzle p = Board(12);  // 636 pixels wide at 40: wider than the band
        Edit(p, [](CPuzzle::State& s) {
            for (auto& column : s.grid)
                for (auto& cell : column)
                    cell = -1;  // so the band's lower rows stay visible
        });
        Surface s = Canvas(p, 40);
        Drawing(p, 40, s).Draw();
        QCOMPARE(s.pixel(300, 74), art::kMarker);
        QCOMPARE(s.pixel(300, 75), art::kBand);
        QCOMPARE(s.pixel(559, 109), art::kBand);
        QCOMPARE(s.pixel(300, 110), art::kMarker);
        QCOMPARE(s.pixel(559, 100), art::kBand);
        QCOMPARE(s.pixel(560, 100), art::kMarker);  // below the moves label (500..569)
    }

    // Side panels: the whole panel picture onto 2T x H T beside the board.
    void sidePanels_data() {
        QTest::addColumn<int>("edge");
        QTest::addColumn<int>("tile");
        QTest::newRow("7 x 7 at 40") << 7 << 40;
        QTest::newRow("12 x 12 at 30") << 12 << 30;
    }
    void sidePanels() {
        QFETCH(int, edge);
        QFETCH(int, tile);
        CPuzzle p = Board(edge);
        Surface s = Canvas(p, tile);
        Drawing(p, tile, s).DrawSidePanels();
        const int bottom = 105 + edge * tile - 1;
        const int right = (edge + 2) * tile;
        QCOMPARE(s.pixel(0, 105), art::kPanelLeft);
        QCOMPARE(s.pixel(2 * tile - 1, bottom), art::kPanelLeft);
        QCOMPARE(s.pixel(2 * tile, 200), art::kMarker);
        QCOMPARE(s.pixel(0, 104), art::kMarker);
        QCOMPARE(s.pixel(0, bottom + 1), art::kMarker);
        QCOMPARE(s.pixel(right - 1, 200), art::kMarker);
        QCOMPARE(s.pixel(right, 105), art::kPanelRight);
        QCOMPARE(s.pixel(right + tile, bottom), art::kPanelRight);
    }

    // Six score digits at (73, 77): the value modulo a million, with leading zeros.
    void scoreDigits_data() {
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0") << 0 << "000000";
        QTest::newRow("120") << 120 << "000120";
        QTest::newRow("seven digits") << 1234567 << "234567";
        QTest::newRow("largest") << 2147483647 << "483647";
    }
    void scoreDigits() {
        QFETCH(int, score);
        QFETCH(QString, shown);
        CPuzzle p = Board(7);
        Edit(p, [&](CPuzzle::State& s) { s.score = score; });
        Surface s = Canvas(p, 40);
        Drawing(p, 40, s).Draw();
        for (int i = 0; i < 6; ++i) {
            const int d = shown.at(i).digitValue();
            QCOMPARE(s.pixel(73 + 20 * i, 77), art::Digit(d));
            QCOMPARE(s.pixel(73 + 20 * i + 19, 96), art::Digit(d));
        }
        QCOMPARE(s.pixel(72, 80), art::kLabelScores);  // label at 3 .. 72
        QCOMPARE(s.pixel(3, 77), art::kLabelScores);
    }

    // Three digits of the move count right of the board's middle; its label before them.
    void movesDigitsShowTheCount() {
        CPuzzle p = Board(7);
        SetCell(p, 0, 0, 3);
        SetCell(p, 1, 0, 3);
        SetCell(p, 3, 0, 3);  // one move: slide (3, 0) left
        const int moves = p.CountMoves();
        QVERIFY(moves > 0);
        Surface s = Canvas(p, 40);
        Drawing(p, 40, s).Draw();
        const int x = 11 * 40 - 70;  // 370
        QCOMPARE(s.pixel(x, 80), art::Digit(moves / 100 % 10));
        QCOMPARE(s.pixel(x + 20, 80), art::Digit(moves / 10 % 10));
        QCOMPARE(s.pixel(x + 40, 80), art::Digit(moves % 10));
        QCOMPARE(s.pixel(x - 70, 80), art::kLabelPairs);
        QCOMPARE(s.pixel(x - 1, 96), art::kLabelPairs);
    }

    // The level label and two digits, only in a tournament; on 7 x 7 at 40 the number (265..304)
    // covers the first five columns of the moves label (300..369). From level 100 on the last two
    // digits show.
    void levelNumber_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("tens");
        QTest::addColumn<int>("ones");
        QTest::newRow("first level") << 0 << 0 << 0;
        QTest::newRow("7") << 7 << 0 << 7;
        QTest::newRow("42") << 42 << 4 << 2;
        QTest::newRow("100") << 100 << 0 << 0;
        QTest::newRow("123") << 123 << 2 << 3;
    }
    void levelNumber() {
        QFETCH(int, level);
        QFETCH(int, tens);
        QFETCH(int, ones);
        CPuzzle p = Board(7);
        Edit(p, [&](CPuzzle::State& s) {
            s.tournament = 1;
            s.level = level;
            s.levelTarget = 150;
        });
        Surface s = Canvas(p, 40);
        Drawing(p, 40, s).Draw();
        QCOMPARE(s.pixel(195, 77), art::kLabelLevel);
        QCOMPARE(s.pixel(264, 96), art::kLabelLevel);
        QCOMPARE(s.pixel(265, 77), art::Digit(tens));
        QCOMPARE(s.pixel(285, 77), art::Digit(ones));
        QCOMPARE(s.pixel(304, 96), art::Digit(ones));  // over the moves label
        QCOMPARE(s.pixel(305, 96), art::kLabelPairs);
    }

    void noLevelOrBarInASimpleGame() {
        CPuzzle p = Board(7);
        Edit(p, [](CPuzzle::State& s) {
            s.level = 42;
            s.progress = 50;
            s.levelTarget = 150;
        });
        Surface s = Canvas(p, 40);
        Drawing(p, 40, s).Draw();
        QCOMPARE(s.pixel(230, 80), art::kBand);
        QCOMPARE(s.pixel(9 * 40 + 27 + 12, 380), art::kPanelRight);
    }

    // The bar stands over the right panel, 25 wide, the board's height; the filled part grows
    // from the bottom: F = B * progress / target, truncated.
    void progressBar_data() {
        QTest::addColumn<int>("edge");
        QTest::addColumn<int>("tile");
        QTest::addColumn<int>("progress");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("filledFrom");  // first filled row; 105 + B when nothing is filled
        QTest::newRow("50 of 150: rows 292..384") << 7 << 40 << 50 << 150 << 292;
        QTest::newRow("nothing yet") << 7 << 40 << 0 << 150 << 385;
        QTest::newRow("target reached") << 7 << 40 << 150 << 150 << 105;
        QTest::newRow("target passed") << 7 << 40 << 400 << 150 << 105;
        QTest::newRow("12 x 12 at 30, half") << 12 << 30 << 100 << 200 << 105 + 180;
    }
    void progressBar() {
        QFETCH(int, edge);
        QFETCH(int, tile);
        QFETCH(int, progress);
        QFETCH(int, target);
        QFETCH(int, filledFrom);
        CPuzzle p = Board(edge);
        Edit(p, [&](CPuzzle::State& s) {
            s.tournament = 1;
            s.progress = progress;
            s.levelTarget = target;
        });
        Surface s = Canvas(p, tile);
        Drawing(p, tile, s).DrawProgressBar();
        const int left = (edge + 2) * tile + (2 * tile - 25) / 2;
        const int bottom = 105 + edge * tile;  // first row below the bar
        QCOMPARE(s.pixel(left - 1, 200), art::kMarker);
        QCOMPARE(s.pixel(left + 25, 200), art::kMarker);
        QCOMPARE(s.pixel(left, 104), art::kMarker);
        QCOMPARE(s.pixel(left + 24, bottom), art::kMarker);
        for (int y = 105; y < bottom; ++y)
            QCOMPARE(s.pixel(left + 12, y), y < filledFrom ? art::kBarEmpty : art::kBarFull);
    }

    // A hint frame inverts exactly 12 T - 60 pixels of its cell: three-pixel bands on all four
    // sides, where the corners' inner rows are inverted twice and keep their colour.
    void hintFramePixels_data() {
        QTest::addColumn<int>("tile");
        QTest::newRow("40") << 40;
        QTest::newRow("30") << 30;
    }
    void hintFramePixels() {
        QFETCH(int, tile);
        CPuzzle p = Board(7);
        p.SetHideHints(0);
        const Surface before = Patterned((11 * tile), 105 + 7 * tile + 10);
        Surface s = before;
        Drawing(p, tile, s).DrawHintFrame(3, 2);
        const int L = 5 * tile;
        const int P = 105 + 2 * tile;
        int changed = 0;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) {
                if (s.pixel(x, y) == before.pixel(x, y))
                    continue;
                QCOMPARE(s.pixel(x, y), before.pixel(x, y) ^ 0xFFFFFFu);
                QVERIFY(x >= L && x < L + tile && y >= P && y < P + tile);
                ++changed;
            }
        QCOMPARE(changed, 12 * tile - 60);
        const int T = tile;
        auto inverted = [&](int i, int j) {
            return s.pixel(L + i, P + j) != before.pixel(L + i, P + j);
        };
        // Corner squares: only the outermost row shows.
        for (auto [i, j, want] : std::vector<std::tuple<int, int, bool>>{{0, 0, true},
                                                                         {2, 0, true},
                                                                         {0, 1, false},
                                                                         {0, 2, false},
                                                                         {2, 2, false},
                                                                         {0, 3, true},
                                                                         {3, 1, true},
                                                                         {T - 1, 0, true},
                                                                         {T - 1, 1, false},
                                                                         {T - 3, T - 2, false},
                                                                         {0, T - 1, true},
                                                                         {T - 1, T - 1, true},
                                                                         {0, T - 3, false},
                                                                         {0, T - 4, true},
                                                                         {T - 3, T / 2, true},
                                                                         {3, T / 2, false},
                                                                         {T / 2, 3, false},
                                                                         {T / 2, T - 3, true}})
            QVERIFY2(inverted(i, j) == want, qPrintable(QStringLiteral("(%1, %2)").arg(i).arg(j)));
    }

    // Hidden hints (1) draw no frame; any other value draws them. Two toggles restore the screen.
    void toggleHintFrames_data() {
        QTest::addColumn<int>("hideHints");
        QTest::addColumn<bool>("framed");
        QTest::newRow("shown (0)") << 0 << true;
        QTest::newRow("hidden (1)") << 1 << false;
        QTest::newRow("odd value (2)") << 2 << true;
    }
    void toggleHintFrames() {
        QFETCH(int, hideHints);
        QFETCH(bool, framed);
        CPuzzle p = Board(7);
        p.SetHideHints(static_cast<short>(hideHints));
        // Three changed cells give moves whose hints are neighbouring and corner cells.
        SetCell(p, 1, 1, 0);
        SetCell(p, 2, 1, 1);
        SetCell(p, 5, 5, 3);
        const CMoves moves = p.FindMoves();
        QCOMPARE(moves.listed, short{3});
        QVERIFY(moves.IsHinted(0, 0) && moves.IsHinted(1, 0) && moves.IsHinted(6, 6));
        const Surface before = Patterned(436, 391);
        Surface s = before;
        Drawing(p, 40, s).ToggleHintFrames();
        const auto once = Pixels(s);
        QCOMPARE(once != Pixels(before), framed);
        if (framed)
            QCOMPARE(s.pixel(CellLeft(40, 6), CellTop(40, 6)),
                     before.pixel(CellLeft(40, 6), CellTop(40, 6)) ^ 0xFFFFFFu);
        Drawing(p, 40, s).ToggleHintFrames();
        QVERIFY(Pixels(s) == Pixels(before));
    }

    // ---- at a device pixel ratio ----------------------------------------------------------

    // At ratio 2 a tile's device pixels are those of the strip's 2x picture, not the 1x
    // enlarged: a plain copy at 40-pixel tiles, the 2x reduced to 60 at 30-pixel tiles.
    void tilesAtRatioTwoComeFromThe2xPicture_data() {
        QTest::addColumn<int>("tile");
        QTest::newRow("40") << 40;
        QTest::newRow("30") << 30;
    }
    void tilesAtRatioTwoComeFromThe2xPicture() {
        QFETCH(int, tile);
        QImage big(1200, 80, QImage::Format_RGB32);
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 1200; ++x)  // fine stripes, which an enlarged 1x cannot show
                big.setPixel(x, y, 0xFF000000u | ((x % 2 ? 0x204060u : 0xC0A080u) + x / 80));
        test_support::OverrideBitmap(res::kTilesBright, big, 2);
        CPuzzle p = Board(7);
        Surface s = CanvasAt(p, tile, 2);
        Drawing(p, tile, s).Draw();
        const int k = p.Cell(3, 2);
        const QImage want =
            tile == 40 ? big.copy(80 * k, 0, 80, 80)
                       : big.copy(80 * k, 0, 80, 80)
                             .scaled(60, 60, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage shown = DevicePart(s, CellLeft(tile, 3), CellTop(tile, 2), tile, tile);
        QCOMPARE(shown.size(), QSize(2 * tile, 2 * tile));
        QCOMPARE(shown, want.convertToFormat(QImage::Format_RGB32));
    }

    // The same with the game's own pictures: a cell at ratio 2 is the embedded 2x strip's
    // picture, pixel for pixel.
    void embeddedTilesAtRatioTwo() {
        test_support::ForgetBitmaps();
        CPuzzle p = Board(7);
        p.SetTileset(7);  // its strip is res::kTilesCountry
        Surface s = CanvasAt(p, 40, 2);
        Drawing(p, 40, s).Draw();
        QImage strip(QString::fromStdString(res::BitmapPathAtScale(res::kTilesCountry, 2)));
        strip.setDevicePixelRatio(1);
        QCOMPARE(strip.size(), QSize(1200, 80));
        const int k = p.Cell(4, 5);
        const QImage shown = DevicePart(s, CellLeft(40, 4), CellTop(40, 5), 40, 40);
        QCOMPARE(shown, strip.copy(80 * k, 0, 80, 80).convertToFormat(QImage::Format_RGB32));
    }

    // A hint frame inverts exactly the device pixels of its logical bands at every ratio: three
    // logical pixels thick, the corners' inner rows inverted twice.
    void hintFrameInvertsItsLogicalBands_data() {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("tile");
        for (double r : {1.0, 1.25, 1.5, 2.0, 3.0}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 at 40").arg(r))) << r << 40;
            QTest::newRow(qPrintable(QStringLiteral("%1 at 30").arg(r))) << r << 30;
        }
    }
    void hintFrameInvertsItsLogicalBands() {
        QFETCH(double, ratio);
        QFETCH(int, tile);
        CPuzzle p = Board(7);
        p.SetHideHints(0);
        Surface s = CanvasAt(p, tile, ratio);
        Drawing(p, tile, s).Draw();
        const QImage before = s.image().copy();
        Drawing(p, tile, s).DrawHintFrame(3, 2);
        const int L = CellLeft(tile, 3), P = CellTop(tile, 2), T = tile;
        // Whether device pixel (x, y) lies in the logical rectangle.
        auto in = [&](int x, int y, int l, int t, int w, int h) {
            return x >= Edge(l, ratio) && x < Edge(l + w, ratio) && y >= Edge(t, ratio) &&
                   y < Edge(t + h, ratio);
        };
        int changed = 0;
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x) {
                // Inverted by an odd number of the four bands.
                const int bands = in(x, y, L, P, T, 3) + in(x, y, L, P + T - 3, T, 3) +
                                  in(x, y, L, P + 1, 3, T - 2) +
                                  in(x, y, L + T - 3, P + 1, 3, T - 2);
                const bool inverted = bands % 2 == 1;
                const std::uint32_t was = before.pixel(x, y) & 0xFFFFFFu;
                const std::uint32_t now = s.image().pixel(x, y) & 0xFFFFFFu;
                if (now != (inverted ? was ^ 0xFFFFFFu : was))
                    QFAIL(qPrintable(QStringLiteral("device pixel (%1, %2)").arg(x).arg(y)));
                changed += inverted;
            }
        if (ratio == std::floor(ratio))
            QCOMPARE(changed, static_cast<int>((12 * T - 60) * ratio * ratio));
        // Logical reads still see the logical frame.
        QCOMPARE(s.pixel(L, P), art::Tile(p.Cell(3, 2)) ^ 0xFFFFFFu);
        QCOMPARE(s.pixel(L, P + 1), art::Tile(p.Cell(3, 2)));
        Drawing(p, tile, s).DrawHintFrame(3, 2);
        QCOMPARE(s.image(), before);
    }

    // The whole board at a fractional ratio: every device pixel of the board area shows one of
    // the tiles (no seam of the marker between cells), the selected picture stays inside its
    // cell, and the panels meet the board.
    void noSeamsAtFractionalRatios_data() {
        QTest::addColumn<double>("ratio");
        for (double r : {1.25, 1.5, 1.75, 2.5})
            QTest::newRow(qPrintable(QString::number(r))) << r;
    }
    void noSeamsAtFractionalRatios() {
        QFETCH(double, ratio);
        CPuzzle p = Board(9);
        Surface s = CanvasAt(p, 30, ratio);
        Drawing(p, 30, s).Draw();
        const QRect board = s.deviceRect(0, 105, s.width(), 9 * 30);
        for (int y = board.top(); y <= board.bottom(); ++y)
            for (int x = board.left(); x <= board.right(); ++x)
                if ((s.image().pixel(x, y) & 0xFFFFFFu) == art::kMarker)
                    QFAIL(qPrintable(QStringLiteral("seam at device (%1, %2)").arg(x).arg(y)));
    }

    // The toolbar at a ratio: each face covers the device pixels of its logical 64 x 64 square,
    // from its 2x picture at ratio 2, and the hover zones stay where they are in logical pixels:
    // two columns left of the face to three short of its right edge, rows 11 to 74.
    void toolbarFacesAndHoverZonesAreLogical_data() {
        QTest::addColumn<double>("ratio");
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2") << 2.0;
    }
    void toolbarFacesAndHoverZonesAreLogical() {
        QFETCH(double, ratio);
        const int w = 436;
        for (int i = 0; i < render::kToolbarButtons; ++i) {
            const int face = render::ToolbarFace(i, {}, false);
            test_support::OverrideBitmap(face, art::Solid(64, 64, 0x100000u * (i + 1)));
            test_support::OverrideBitmap(face, art::Solid(128, 128, 0x100001u * (i + 1)), 2);
        }
        Surface s;
        s.setRatio(ratio);
        s.resize(w, 391, art::kMarker);
        for (int i = 0; i < render::kToolbarButtons; ++i)
            render::DrawToolbarButton(s, w, i, render::ToolbarFace(i, {}, false));
        const std::uint32_t scale2 = ratio > 1 ? 0x100001u : 0x100000u;
        for (int i = 0; i < render::kToolbarButtons; ++i) {
            const int left = 46 + 70 * i;  // X0 = (436 - 344) / 2
            const QRect d = s.deviceRect(left, 10, 64, 64);
            QCOMPARE(d, QRect(Edge(left, ratio), Edge(10, ratio),
                              Edge(left + 64, ratio) - Edge(left, ratio),
                              Edge(74, ratio) - Edge(10, ratio)));
            QCOMPARE(Device(s, d.left(), d.top()), scale2 * (i + 1));
            QCOMPARE(Device(s, d.right(), d.bottom()), scale2 * (i + 1));
            QCOMPARE(Device(s, d.left() - 1, d.top()), art::kMarker);
            QCOMPARE(Device(s, d.right() + 1, d.bottom()), art::kMarker);
            QCOMPARE(Device(s, d.left(), d.bottom() + 1), art::kMarker);
            for (int x = left - 4; x < left + 68; ++x) {
                QCOMPARE(render::InHoverZone(i, w, x, 40), x >= left - 2 && x <= left + 60);
                QCOMPARE(s.pixel(x, 40) != art::kMarker, x >= left && x < left + 64);
            }
            for (int y = 8; y < 78; ++y)
                QCOMPARE(render::InHoverZone(i, w, left + 20, y), y >= 11 && y <= 74);
        }
    }

    // Draw frames exactly the cells of the board's own moves.
    void drawFramesTheBoardsHints() {
        CPuzzle p = Board(7);
        p.SetHideHints(0);
        SetCell(p, 0, 0, 3);
        SetCell(p, 1, 0, 3);
        SetCell(p, 3, 0, 3);
        Surface s = Canvas(p, 40);
        Drawing(p, 40, s).Draw();
        QVERIFY(p.FindMoves().IsHinted(3, 0));
        QVERIFY(!p.FindMoves().IsHinted(5, 5));
        QCOMPARE(s.pixel(CellLeft(40, 3), CellTop(40, 0)), art::Tile(3) ^ 0xFFFFFFu);
        QCOMPARE(s.pixel(CellLeft(40, 5), CellTop(40, 5)), art::Tile(p.Cell(5, 5)));
    }

    // ---- from a pixel of the view to a cell -------------------------------------------------

    // Clicks reach the board as the cell under the pointer: tile 40 puts the board at x 80..359
    // and y 105..384, tile 30 at x 60..269 and y 105..314; anything else is no cell.
    void cellAtPixel_data() {
        QTest::addColumn<int>("tile");
        QTest::addColumn<int>("px");
        QTest::addColumn<int>("py");
        QTest::addColumn<int>("cellX");  // -1 when the pixel is off the board
        QTest::addColumn<int>("cellY");
        const int cases[][5] = {
            {40, 80, 105, 0, 0},
            {40, 359, 384, 6, 6},
            {40, 119, 144, 0, 0},
            {40, 120, 145, 1, 1},
            {40, 79, 200, -1, -1},
            {40, 60, 200, -1, -1},
            {40, 360, 200, -1, -1},
            {40, 200, 104, -1, -1},
            {40, 200, 90, -1, -1},
            {40, 200, 385, -1, -1},
            {40, 0, 0, -1, -1},
            {30, 60, 105, 0, 0},
            {30, 269, 314, 6, 6},
            {30, 270, 200, -1, -1},
            {30, 200, 315, -1, -1},
            {30, 59, 200, -1, -1},
            {40, INT_MIN, 200, -1, -1},
            {40, 200, INT_MAX, -1, -1},
            {40, INT_MAX, INT_MIN, -1, -1},
            {0, 80, 105, -1, -1},
            {-40, 0, 200, -1, -1},
        };
        for (const auto& c : cases)
            QTest::addRow("tile %d at (%d, %d)", c[0], c[1], c[2])
                << c[0] << c[1] << c[2] << c[3] << c[4];
    }
    void cellAtPixel() {
        QFETCH(int, tile);
        QFETCH(int, px);
        QFETCH(int, py);
        QFETCH(int, cellX);
        QFETCH(int, cellY);
        const std::optional<render::Cell> cell = render::CellAtPixel(px, py, 7, 7, tile);
        QCOMPARE(cell.has_value(), cellX != -1);
        if (cell) {
            QCOMPARE(cell->x, cellX);
            QCOMPARE(cell->y, cellY);
        }
    }
};

QTEST_MAIN(TestDrawing)
#include "DrawingTest.moc"
