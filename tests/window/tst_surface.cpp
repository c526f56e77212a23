// The drawing surface and the bitmap cache: what stays, what is clipped, what scaling touches.
#include <QPainter>
#include <QtTest>

#include "platform/Bitmaps.h"
#include "platform/Surface.h"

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
            Bitmaps::Override(7001, image);
            s.stretch(Bitmaps::Get(7001), 0, 0, 40, 40, 0, 0, 30, 30);
            QCOMPARE(s.pixel(15, 15), rgb);
        }
        Bitmaps::Forget();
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

    void bitmapsAreCachedAndCanBeReplaced() {
        Bitmaps::Forget();
        QVERIFY(Bitmaps::Get(-5).isNull());  // no such number
        QVERIFY(Bitmaps::Get(99999).isNull());
        const Bitmap& first = Bitmaps::Get(4242);
        QCOMPARE(&Bitmaps::Get(4242), &first);  // decoded once, the same object after
        Bitmaps::Override(4242, QImage(3, 2, QImage::Format_ARGB32));
        QCOMPARE(first.width(), 3);  // references handed out see the new picture
        QCOMPARE(first.image().format(), QImage::Format_RGB32);
        Bitmaps::Forget();
        QVERIFY(Bitmaps::Get(4242).isNull());
    }
};

QTEST_MAIN(TestSurface)
#include "tst_surface.moc"
