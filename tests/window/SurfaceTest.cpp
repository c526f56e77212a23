// The drawing surface and the bitmap cache: what stays, what is clipped, what scaling touches.
#include <QPainter>
#include <QtTest>
#include <cmath>
#include <tuple>

#include "platform/Bitmaps.h"
#include "platform/Surface.h"
#include "tests/support/doubles/BitmapOverrides.h"

using platform::Bitmap;
using platform::Bitmaps;
using platform::Surface;

namespace {

// A strip of two 40 x 40 pictures: red on the left, blue on the right.
Bitmap TwoPictures() {
    QImage image(80, 40, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, 40, 40, QColor(255, 0, 0));
    p.fillRect(40, 0, 40, 40, QColor(0, 0, 255));
    return Bitmap(image);
}

// A picture whose every pixel differs, so a copy can be checked pixel for pixel.
QImage Noise(int w, int h, std::uint32_t seed) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, 0xFF000000u | ((x * 2654435761u) ^ (y * 40503u) ^ seed));
    return image;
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

class TestSurface : public QObject {
    Q_OBJECT

private slots:
    void resizeKeepsPixelsAndFillsNewArea() {
        Surface s;
        s.resize(10, 10, 0x111111);
        s.setPixel(3, 4, 0xABCDEF);
        s.resize(20, 8, 0x222222);
        QCOMPARE(s.width(), 20);
        QCOMPARE(s.height(), 8);
        QCOMPARE(s.pixel(3, 4), 0xABCDEFu);
        QCOMPARE(s.pixel(9, 7), 0x111111u);   // old area
        QCOMPARE(s.pixel(15, 2), 0x222222u);  // new area
        s.resize(20, 8, 0x333333);            // same size: nothing changes
        QCOMPARE(s.pixel(15, 2), 0x222222u);
    }

    void outsideReadsZeroAndIgnoresWrites() {
        Surface s;
        QCOMPARE(s.pixel(0, 0), 0u);  // no size yet
        s.setPixel(0, 0, 0xFFFFFF);
        s.fill(0, 0, 5, 5, 0xFFFFFF);
        s.resize(4, 4, 0x010203);
        for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {4, 0}, {0, 4}}) {
            s.setPixel(x, y, 0xFFFFFF);
            QCOMPARE(s.pixel(x, y), 0u);
        }
        QCOMPARE(s.pixel(3, 3), 0x010203u);
    }

    void fillIsClipped() {
        Surface s;
        s.resize(10, 10, 0);
        s.fill(-5, 8, 8, 100, 0x00FF00);
        QCOMPARE(s.pixel(0, 8), 0x00FF00u);
        QCOMPARE(s.pixel(2, 9), 0x00FF00u);
        QCOMPARE(s.pixel(3, 9), 0u);
        QCOMPARE(s.pixel(0, 7), 0u);
        s.fill(2, 2, -3, 4, 0xFFFFFF);  // negative size: nothing
        QCOMPARE(s.pixel(2, 2), 0u);
    }

    void copyIsClippedOnBothSides() {
        Surface s;
        s.resize(50, 50, 0);
        const Bitmap strip = TwoPictures();
        // Source partly left of the strip and destination partly off the surface.
        s.copy(strip, -10, 0, 60, 40, 30, -20);
        // Source x = 0 lands at dx = 40; source y = 20 lands at y = 0.
        QCOMPARE(s.pixel(39, 0), 0u);
        QCOMPARE(s.pixel(40, 0), 0xFF0000u);
        QCOMPARE(s.pixel(49, 19), 0xFF0000u);
        QCOMPARE(s.pixel(49, 20), 0u);
        s.copy(Bitmap(), 0, 0, 10, 10, 0, 0);  // a null bitmap draws nothing
        QCOMPARE(s.pixel(0, 0), 0u);
    }

    void copyAcceptsOtherImageFormats() {
        QImage indexed(2, 1, QImage::Format_Indexed8);
        indexed.setColorTable({qRgb(1, 2, 3), qRgb(200, 100, 50)});
        indexed.setPixel(0, 0, 0);
        indexed.setPixel(1, 0, 1);
        Surface s;
        s.resize(4, 4, 0);
        s.copy(Bitmap(indexed), 0, 0, 2, 1, 1, 1);
        QCOMPARE(s.pixel(1, 1), 0x010203u);
        QCOMPARE(s.pixel(2, 1), 0xC86432u);
    }

    // Scaling one picture of a strip never blends in its neighbour, at any size.
    void stretchStaysInsideItsSource_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("30") << 30;
        QTest::newRow("26") << 26;
        QTest::newRow("20") << 20;
        QTest::newRow("40, a plain copy") << 40;
        QTest::newRow("55, enlarged") << 55;
    }
    void stretchStaysInsideItsSource() {
        QFETCH(int, size);
        Surface s;
        s.resize(100, 100, 0x777777);
        s.stretch(TwoPictures(), 40, 0, 40, 40, 5, 7, size, size);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                const bool inside = x >= 5 && x < 5 + size && y >= 7 && y < 7 + size;
                QCOMPARE(s.pixel(x, y), inside ? 0x0000FFu : 0x777777u);
            }
    }

    // Scaled pictures are reused, but never for another picture of the same size.
    void stretchFollowsThePictureItIsGiven() {
        Surface s;
        s.resize(40, 40, 0);
        for (std::uint32_t rgb : {0x102030u, 0x405060u, 0x102030u}) {
            QImage image(40, 40, QImage::Format_RGB32);
            image.fill(QColor::fromRgb(0xFF000000u | rgb));
            test_support::OverrideBitmap(7001, image);
            s.stretch(Bitmaps::Get(7001), 0, 0, 40, 40, 0, 0, 30, 30);
            QCOMPARE(s.pixel(15, 15), rgb);
        }
        test_support::ForgetBitmaps();
    }

    void stretchOfNothingDrawsNothing() {
        Surface s;
        s.resize(10, 10, 0x777777);
        s.stretch(TwoPictures(), 0, 0, 40, 40, 0, 0, 10, 0);     // zero height (an empty bar)
        s.stretch(TwoPictures(), 0, 0, 0, 40, 0, 0, 10, 10);     // empty source
        s.stretch(TwoPictures(), 200, 0, 40, 40, 0, 0, 10, 10);  // source beside the strip
        s.stretch(Bitmap(), 0, 0, 40, 40, 0, 0, 10, 10);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                QCOMPARE(s.pixel(x, y), 0x777777u);
    }

    // ---- at a device pixel ratio ----------------------------------------------------------

    // The device image holds ceil(size x ratio) pixels and says its ratio; the logical size stays.
    void deviceImageFollowsTheRatio_data() {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("deviceW");
        QTest::addColumn<int>("deviceH");
        QTest::newRow("1") << 1.0 << 437 << 391;
        QTest::newRow("1.25") << 1.25 << 547 << 489;
        QTest::newRow("1.5") << 1.5 << 656 << 587;
        QTest::newRow("2") << 2.0 << 874 << 782;
        QTest::newRow("3") << 3.0 << 1311 << 1173;
    }
    void deviceImageFollowsTheRatio() {
        QFETCH(double, ratio);
        QFETCH(int, deviceW);
        QFETCH(int, deviceH);
        for (bool ratioFirst : {true, false}) {
            Surface s;
            if (ratioFirst)
                s.setRatio(ratio);
            s.resize(437, 391, 0x123456);
            s.setRatio(ratio);
            QCOMPARE(s.width(), 437);
            QCOMPARE(s.height(), 391);
            QCOMPARE(s.ratio(), ratio);
            QCOMPARE(s.image().size(), QSize(deviceW, deviceH));
            QCOMPARE(s.image().devicePixelRatio(), ratio);
            // A fill of the whole logical area reaches every device pixel.
            s.fill(0, 0, 437, 391, 0xABCDEF);
            QCOMPARE(Device(s, deviceW - 1, deviceH - 1), 0xABCDEFu);
            QCOMPARE(Device(s, 0, 0), 0xABCDEFu);
        }
    }

    void ratiosThatAreNotPositiveAreOne() {
        for (double bad : {0.0, -2.0, std::nan(""), HUGE_VAL}) {
            Surface s;
            s.setRatio(2);
            s.setRatio(bad);
            QCOMPARE(s.ratio(), 1.0);
        }
    }

    // What was drawn survives a change of ratio (scaled), and a redraw at the new ratio is sharp.
    void newRatioKeepsWhatWasDrawn() {
        Surface s;
        s.resize(100, 60, 0x000000);
        s.fill(10, 10, 30, 20, 0xFF8000);
        s.setRatio(2);
        QCOMPARE(s.pixel(25, 20), 0xFF8000u);
        QCOMPARE(Device(s, 50, 40), 0xFF8000u);
        QCOMPARE(s.pixel(70, 40), 0u);
        s.setRatio(1);
        QCOMPARE(s.image().size(), QSize(100, 60));
        QCOMPARE(s.pixel(25, 20), 0xFF8000u);
    }

    // Cells of a board filled side by side cover every device pixel between them exactly once:
    // no seam of background, at whole and fractional ratios alike.
    void neighbouringFillsMeetWithoutSeams_data() {
        QTest::addColumn<double>("ratio");
        for (double r : {1.25, 1.5, 1.75, 2.0, 2.5, 3.0})
            QTest::newRow(qPrintable(QString::number(r))) << r;
    }
    void neighbouringFillsMeetWithoutSeams() {
        QFETCH(double, ratio);
        const int T = 30;
        Surface s;
        s.setRatio(ratio);
        s.resize(11 * T, 105 + 7 * T + 10, 0x000000);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 7; ++x)
                s.fill((2 + x) * T, 105 + y * T, T, T, (x + y) % 2 ? 0x0000FFu : 0x00FF00u);
        const int x0 = Edge(2 * T, ratio), x1 = Edge(9 * T, ratio);
        const int y0 = Edge(105, ratio), y1 = Edge(105 + 7 * T, ratio);
        for (int y = y0 - 1; y <= y1; ++y)
            for (int x = x0 - 1; x <= x1; ++x) {
                const bool inside = x >= x0 && x < x1 && y >= y0 && y < y1;
                if (!inside) {
                    QCOMPARE(Device(s, x, y), 0u);
                    continue;
                }
                // The cell that owns the device pixel by the nearest-edge rule.
                int cx = 0, cy = 0;
                while (Edge((3 + cx) * T, ratio) <= x)
                    ++cx;
                while (Edge(105 + (cy + 1) * T, ratio) <= y)
                    ++cy;
                QCOMPARE(Device(s, x, y), (cx + cy) % 2 ? 0x0000FFu : 0x00FF00u);
            }
    }

    // An inversion changes exactly the device pixels of its logical rectangle; twice restores.
    void invertCoversExactlyItsRectangle_data() {
        QTest::addColumn<double>("ratio");
        for (double r : {1.0, 1.25, 1.5, 2.0, 3.0})
            QTest::newRow(qPrintable(QString::number(r))) << r;
    }
    void invertCoversExactlyItsRectangle() {
        QFETCH(double, ratio);
        Surface s;
        s.setRatio(ratio);
        s.resize(50, 40, 0);
        test_support::OverrideBitmap(7200, Noise(50, 40, 1));
        test_support::OverrideBitmap(7200, Noise(100, 80, 2), 2);
        test_support::OverrideBitmap(7200, Noise(150, 120, 3), 3);
        s.copy(Bitmaps::Get(7200), 0, 0, 50, 40, 0, 0);
        const QImage before = s.image().copy();
        s.invert(7, 5, 13, 3);
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x) {
                const bool in = x >= Edge(7, ratio) && x < Edge(20, ratio) && y >= Edge(5, ratio) &&
                                y < Edge(8, ratio);
                const std::uint32_t was = before.pixel(x, y) & 0xFFFFFFu;
                QCOMPARE(Device(s, x, y), in ? was ^ 0xFFFFFFu : was);
            }
        s.invert(7, 5, 13, 3);
        QCOMPARE(s.image(), before);
        s.invert(45, 35, 20, 20);  // clipped at the far edges
        QCOMPARE(Device(s, s.image().width() - 1, s.image().height() - 1),
                 (before.pixel(before.width() - 1, before.height() - 1) & 0xFFFFFFu) ^ 0xFFFFFFu);
        test_support::ForgetBitmaps();
    }

    // Single pixels keep their logical meaning: a write covers the logical pixel's device
    // pixels, a read gives them back.
    void singlePixelsAreLogical() {
        Surface s;
        s.setRatio(2);
        s.resize(10, 10, 0x111111);
        s.setPixel(3, 4, 0xABCDEF);
        QCOMPARE(s.pixel(3, 4), 0xABCDEFu);
        for (auto [x, y] : {std::pair{6, 8}, {7, 8}, {6, 9}, {7, 9}})
            QCOMPARE(Device(s, x, y), 0xABCDEFu);
        for (auto [x, y] : {std::pair{5, 8}, {8, 8}, {6, 7}, {6, 10}})
            QCOMPARE(Device(s, x, y), 0x111111u);
        QCOMPARE(s.pixel(2, 4), 0x111111u);
        QCOMPARE(s.pixel(10, 0), 0u);  // outside the logical area
    }

    // A copy at a ratio takes the picture drawn at the nearest larger scale: exactly at 2 and 3,
    // reduced for the ratios between, the largest enlarged above 3; a picture made in code (no
    // larger versions) is enlarged from its 1x.
    void copyTakesThePictureOfTheNearestLargerScale_data() {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<bool>("fromResource");
        QTest::addColumn<std::uint32_t>("colour");
        const std::uint32_t one = 0xFF0000, two = 0x00FF00, three = 0x0000FF;
        QTest::newRow("1: the 1x") << 1.0 << true << one;
        QTest::newRow("1.25: the 2x reduced") << 1.25 << true << two;
        QTest::newRow("1.5: the 2x reduced") << 1.5 << true << two;
        QTest::newRow("2: the 2x") << 2.0 << true << two;
        QTest::newRow("2.5: the 3x reduced") << 2.5 << true << three;
        QTest::newRow("3: the 3x") << 3.0 << true << three;
        QTest::newRow("4: the 3x enlarged") << 4.0 << true << three;
        QTest::newRow("2, made in code: its 1x") << 2.0 << false << one;
    }
    void copyTakesThePictureOfTheNearestLargerScale() {
        QFETCH(double, ratio);
        QFETCH(bool, fromResource);
        QFETCH(std::uint32_t, colour);
        // Two pictures side by side at every scale; the right one is copied.
        auto strip = [](int scale, std::uint32_t right) {
            QImage image(80 * scale, 40 * scale, QImage::Format_RGB32);
            image.fill(QColor(0x77, 0x77, 0x77));
            QPainter(&image).fillRect(40 * scale, 0, 40 * scale, 40 * scale,
                                      QColor::fromRgb(0xFF000000u | right));
            return image;
        };
        test_support::OverrideBitmap(7300, strip(1, 0xFF0000));
        test_support::OverrideBitmap(7300, strip(2, 0x00FF00), 2);
        test_support::OverrideBitmap(7300, strip(3, 0x0000FF), 3);
        const Bitmap source = fromResource ? Bitmaps::Get(7300) : Bitmap(strip(1, 0xFF0000));
        Surface s;
        s.setRatio(ratio);
        s.resize(60, 60, 0x000000);
        s.copy(source, 40, 0, 40, 40, 7, 9);
        const QRect d = s.deviceRect(7, 9, 40, 40);
        QCOMPARE(d, QRect(Edge(7, ratio), Edge(9, ratio), Edge(47, ratio) - Edge(7, ratio),
                          Edge(49, ratio) - Edge(9, ratio)));
        for (int y = d.top() - 1; y <= d.bottom() + 1; ++y)
            for (int x = d.left() - 1; x <= d.right() + 1; ++x)
                QCOMPARE(Device(s, x, y), d.contains(x, y) ? colour : 0u);
        test_support::ForgetBitmaps();
    }

    // At ratio 2 the copy is the 2x picture pixel for pixel, and a stretch to 30 pixels is the
    // 2x picture reduced to 60, not the 1x enlarged.
    void copyAtRatioTwoIsThe2xPicturePixelForPixel() {
        test_support::OverrideBitmap(7400, Noise(80, 40, 5));
        const QImage big = Noise(160, 80, 6);
        test_support::OverrideBitmap(7400, big, 2);
        Surface s;
        s.setRatio(2);
        s.resize(100, 100, 0);
        s.copy(Bitmaps::Get(7400), 40, 0, 40, 40, 5, 7);
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x)
                QCOMPARE(Device(s, 10 + x, 14 + y), big.pixel(80 + x, y) & 0xFFFFFFu);
        s.stretch(Bitmaps::Get(7400), 40, 0, 40, 40, 50, 50, 30, 30);
        const QImage want =
            big.copy(80, 0, 80, 80).scaled(60, 60, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x)
                QCOMPARE(Device(s, 100 + x, 100 + y), want.pixel(x, y) & 0xFFFFFFu);
        test_support::ForgetBitmaps();
    }

    // The embedded pictures at any scale: drawn at 2 and 3, reduced from the larger between.
    void embeddedPicturesAtAScale() {
        test_support::ForgetBitmaps();
        const int digits = 162;
        QCOMPARE(Bitmaps::AtScale(digits, 1).size(), QSize(200, 20));
        QCOMPARE(Bitmaps::AtScale(digits, 2).size(), QSize(400, 40));
        QCOMPARE(Bitmaps::AtScale(digits, 3).size(), QSize(600, 60));
        QCOMPARE(Bitmaps::AtScale(digits, 1.5).size(), QSize(300, 30));
        QCOMPARE(Bitmaps::AtScale(digits, 1.25).size(), QSize(250, 25));
        QCOMPARE(&Bitmaps::AtScale(digits, 1.5), &Bitmaps::AtScale(digits, 1.5));  // cached
        QVERIFY(Bitmaps::AtScale(99999, 2).isNull());
        // Each says its scale, so a painter draws it at the logical size.
        QCOMPARE(Bitmaps::AtScale(digits, 2).devicePixelRatio(), 2.0);
        QCOMPARE(Bitmaps::AtScale(digits, 1.5).devicePixelRatio(), 1.5);
        // The 2x is its own drawing: not the 1x enlarged.
        QImage two = Bitmaps::AtScale(digits, 2).convertToFormat(QImage::Format_RGB32);
        two.setDevicePixelRatio(1);
        const QImage enlarged =
            Bitmaps::AtScale(digits, 1)
                .scaled(400, 40, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(two.size(), enlarged.size());
        QVERIFY(two != enlarged);
        test_support::ForgetBitmaps();
    }

    // Back at ratio 1 the larger pictures are given back; at ratio 2 again they are loaded
    // anew and draw the same pixels, and pictures a test installed stay as installed.
    void largerPicturesGivenBackComeAgain() {
        test_support::ForgetBitmaps();
        const int digits = 162;
        const auto drawAtTwo = [&](Surface& s) {
            s.setRatio(2);
            s.resize(200, 20, 0);
            s.copy(Bitmaps::Get(digits), 0, 0, 200, 20, 0, 0);
            s.stretch(Bitmaps::Get(digits), 0, 0, 200, 20, 0, 0, 150, 15);
            return s.image().copy();
        };
        Surface s;
        const QImage first = drawAtTwo(s);
        s.setRatio(1);
        s.fill(0, 0, 200, 20, 0);
        QCOMPARE(drawAtTwo(s), first);

        test_support::OverrideBitmap(7500, Noise(40, 40, 7));
        const QImage big = Noise(80, 80, 8);
        test_support::OverrideBitmap(7500, big, 2);
        s.setRatio(2);
        s.setRatio(1);
        s.setRatio(2);
        s.copy(Bitmaps::Get(7500), 0, 0, 40, 40, 0, 0);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                QCOMPARE(Device(s, x, y), big.pixel(x, y) & 0xFFFFFFu);
        test_support::ForgetBitmaps();
    }

    void palettePicturesDrawTheColoursOfTheirConversion() {
        // A picture with a palette is kept a byte a pixel; drawn plainly, scaled, and at ratio 2
        // it must give exactly what its RGB32 conversion gives: a translucent palette entry
        // drawn opaque, and a number beyond the palette drawn black.
        QImage indexed(12, 6, QImage::Format_Indexed8);
        indexed.setColorTable({0xFF102030u, 0x80FF8000u, 0xFF00FF00u});
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 12; ++x)
                indexed.scanLine(y)[x] = static_cast<uchar>((x + y) % 4);  // 3: beyond it
        const QImage rgb = indexed.convertToFormat(QImage::Format_RGB32);
        test_support::ForgetBitmaps();
        test_support::OverrideBitmap(4243, indexed);
        const Bitmap& kept = Bitmaps::Get(4243);
        QCOMPARE(kept.image().format(), QImage::Format_Indexed8);
        test_support::OverrideBitmap(4244, rgb);
        const Bitmap& converted = Bitmaps::Get(4244);

        for (const auto& [ratio, w, h] : {std::tuple{1.0, 12, 6}, std::tuple{1.0, 17, 9},
                                          std::tuple{2.0, 12, 6}, std::tuple{1.5, 17, 9}}) {
            Surface fromPalette;
            Surface fromRgb;
            for (Surface* s : {&fromPalette, &fromRgb}) {
                s->setRatio(ratio);
                s->resize(20, 10, 0x777777);
            }
            fromPalette.stretch(kept, 0, 0, 12, 6, 1, 2, w, h);
            fromRgb.stretch(converted, 0, 0, 12, 6, 1, 2, w, h);
            QCOMPARE(fromPalette.image(), fromRgb.image());
            QCOMPARE(Device(fromPalette, Edge(1, ratio), Edge(2, ratio)), 0x102030u);
            // RGB32 pixels are stored opaque, whatever the palette said (QImage::pixel would
            // hide it).
            const QImage& drawn = fromPalette.image();
            for (int y = 0; y < drawn.height(); ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
                for (int x = 0; x < drawn.width(); ++x)
                    QCOMPARE(qAlpha(line[x]), 255);
            }
        }
        QCOMPARE(rgb.pixel(1, 0) & 0xFFFFFFu, 0xFF8000u);
        QCOMPARE(rgb.pixel(3, 0) & 0xFFFFFFu, 0x000000u);
        test_support::ForgetBitmaps();
    }

    void bitmapsAreCachedAndCanBeReplaced() {
        test_support::ForgetBitmaps();
        QVERIFY(Bitmaps::Get(-5).isNull());  // no such number
        QVERIFY(Bitmaps::Get(99999).isNull());
        const Bitmap& first = Bitmaps::Get(4242);
        QCOMPARE(&Bitmaps::Get(4242), &first);  // decoded once, the same object after
        test_support::OverrideBitmap(4242, QImage(3, 2, QImage::Format_ARGB32));
        QCOMPARE(first.width(), 3);  // references handed out see the new picture
        QCOMPARE(first.image().format(), QImage::Format_RGB32);
        test_support::ForgetBitmaps();
        QVERIFY(Bitmaps::Get(4242).isNull());
    }
};

QTEST_MAIN(TestSurface)
#include "SurfaceTest.moc"
