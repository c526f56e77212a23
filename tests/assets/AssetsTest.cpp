// The embedded pictures and sounds: every resource of the table is there, with the size, bit
// depth and sound format the game relies on, read from the files' own headers (QImage would hide
// the depth by converting).
#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/Bitmaps.h"
#include "res/LargeResources.h"
#include "res/RawPictures.h"
#include "res/ResourceTable.h"
#include "tests/support/doubles/BitmapOverrides.h"

namespace {

QByteArray ReadResource(const char* path) {
    // Most pictures lie in the block the game registers when it first wants one of them.
    res::UseLargeResources();
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

std::uint32_t BigEndian32(const QByteArray& d, qsizetype at) {
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(d[at])) << 24) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(d[at + 1])) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(d[at + 2])) << 8) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(d[at + 3]));
}

std::uint32_t LittleEndian(const QByteArray& d, qsizetype at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(d[at + i]);
    return v;
}

struct PngHeader {
    std::string error;  // empty when the file is a well-formed PNG
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int bitDepth = 0;
    int colourType = -1;
    int paletteEntries = 0;
};

// The IHDR fields and the size of the PLTE chunk, walking the chunks.
PngHeader ReadPngHeader(const QByteArray& d) {
    PngHeader h;
    if (d.size() < 8 || d.left(8) != QByteArray("\x89PNG\r\n\x1a\n", 8)) {
        h.error = "no PNG signature";
        return h;
    }
    qsizetype at = 8;
    bool sawHeader = false;
    while (at + 12 <= d.size()) {
        const std::uint32_t length = BigEndian32(d, at);
        const QByteArray type = d.mid(at + 4, 4);
        if (at + 12 + static_cast<qsizetype>(length) > d.size()) {
            h.error = "chunk runs past the end of the file";
            return h;
        }
        const qsizetype body = at + 8;
        if (type == "IHDR") {
            if (length != 13 || sawHeader) {
                h.error = "bad IHDR";
                return h;
            }
            sawHeader = true;
            h.width = BigEndian32(d, body);
            h.height = BigEndian32(d, body + 4);
            h.bitDepth = static_cast<unsigned char>(d[body + 8]);
            h.colourType = static_cast<unsigned char>(d[body + 9]);
        } else if (!sawHeader) {
            h.error = "IHDR is not the first chunk";
            return h;
        } else if (type == "PLTE") {
            h.paletteEntries = static_cast<int>(length / 3);
        } else if (type == "IEND") {
            return h;
        }
        at += 12 + static_cast<qsizetype>(length);
    }
    h.error = "no IEND chunk";
    return h;
}

struct WavFile {
    std::string error;  // empty when the file is a well-formed RIFF WAVE
    int format = 0;
    int channels = 0;
    int sampleRate = 0;
    int byteRate = 0;
    int blockAlign = 0;
    int bitsPerSample = 0;
    QByteArray samples;
};

WavFile ReadWav(const QByteArray& d) {
    WavFile w;
    if (d.size() < 12 || d.left(4) != "RIFF" || d.mid(8, 4) != "WAVE") {
        w.error = "no RIFF WAVE header";
        return w;
    }
    if (LittleEndian(d, 4, 4) + 8 != static_cast<std::uint32_t>(d.size())) {
        w.error = "RIFF size does not match the file";
        return w;
    }
    bool sawFormat = false;
    bool sawData = false;
    qsizetype at = 12;
    while (at + 8 <= d.size()) {
        const QByteArray id = d.mid(at, 4);
        const std::uint32_t size = LittleEndian(d, at + 4, 4);
        const qsizetype body = at + 8;
        if (body + static_cast<qsizetype>(size) > d.size()) {
            w.error = "chunk runs past the end of the file";
            return w;
        }
        if (id == "fmt " && size >= 16) {
            sawFormat = true;
            w.format = static_cast<int>(LittleEndian(d, body, 2));
            w.channels = static_cast<int>(LittleEndian(d, body + 2, 2));
            w.sampleRate = static_cast<int>(LittleEndian(d, body + 4, 4));
            w.byteRate = static_cast<int>(LittleEndian(d, body + 8, 4));
            w.blockAlign = static_cast<int>(LittleEndian(d, body + 12, 2));
            w.bitsPerSample = static_cast<int>(LittleEndian(d, body + 14, 2));
        } else if (id == "data") {
            sawData = true;
            w.samples = d.mid(body, size);
        }
        at = body + static_cast<qsizetype>(size) + (size % 2);
    }
    if (!sawFormat || !sawData)
        w.error = "fmt or data chunk missing";
    return w;
}

// Samples scaled to -1..1.
std::vector<double> Samples(const WavFile& w) {
    std::vector<double> out;
    if (w.bitsPerSample == 8) {
        for (char c : w.samples)
            out.push_back((static_cast<unsigned char>(c) - 128) / 128.0);
    } else if (w.bitsPerSample == 16) {
        for (qsizetype i = 0; i + 1 < w.samples.size(); i += 2)
            out.push_back(static_cast<std::int16_t>(LittleEndian(w.samples, i, 2)) / 32768.0);
    }
    return out;
}

TEST(Bitmaps, EveryBitmapIsAnIndexedPngOfItsSizeAndDepth) {
    int count = 0;
    const res::BitmapEntry* entries = res::Bitmaps(&count);
    ASSERT_GT(count, 0);
    for (int i = 0; i < count; ++i) {
        const res::BitmapEntry& e = entries[i];
        SCOPED_TRACE(std::to_string(e.id) + " " + e.path);
        const QByteArray data = ReadResource(e.path);
        ASSERT_FALSE(data.isEmpty()) << "missing from the resources";
        const PngHeader h = ReadPngHeader(data);
        ASSERT_EQ(h.error, "");
        EXPECT_EQ(h.width, static_cast<std::uint32_t>(e.width));
        EXPECT_EQ(h.height, static_cast<std::uint32_t>(e.height));
        EXPECT_EQ(h.colourType, 3) << "not a palette picture";
        EXPECT_EQ(h.bitDepth, e.depth);
        EXPECT_GT(h.paletteEntries, 0);
        EXPECT_LE(h.paletteEntries, 1 << e.depth);
        // The pixel data itself decodes.
        const QImage image = QImage::fromData(data, "PNG");
        ASSERT_FALSE(image.isNull()) << "does not decode";
        EXPECT_EQ(image.size(), QSize(e.width, e.height));
    }
}

// Mean absolute difference per channel of two pictures of one size.
double MeanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

// The 2x and 3x pictures: PNG of exactly two and three times the 1x size, with a palette or in
// true colour; the same drawing (reduced to 1x, each looks more like its own 1x than like any
// other picture of that size); and drawn at their own size, not the 1x enlarged.
TEST(Bitmaps, LargerPicturesAreTheSameDrawingAtTheirOwnSize) {
    res::UseLargeResources();  // the PNGs this test reads itself
    int count = 0;
    const res::BitmapEntry* entries = res::Bitmaps(&count);
    std::vector<QImage> ones;
    for (int i = 0; i < count; ++i) {
        ones.push_back(
            QImage(QString::fromLatin1(entries[i].path)).convertToFormat(QImage::Format_RGB32));
        ASSERT_FALSE(ones.back().isNull());
    }
    for (int i = 0; i < count; ++i) {
        const res::BitmapEntry& e = entries[i];
        for (int scale : {2, 3}) {
            const std::string path = res::BitmapPathAtScale(e.id, scale);
            SCOPED_TRACE(path);
            const QByteArray data = ReadResource(path.c_str());
            ASSERT_FALSE(data.isEmpty()) << "missing from the resources";
            const PngHeader h = ReadPngHeader(data);
            ASSERT_EQ(h.error, "");
            EXPECT_EQ(h.width, static_cast<std::uint32_t>(e.width * scale));
            EXPECT_EQ(h.height, static_cast<std::uint32_t>(e.height * scale));
            EXPECT_EQ(h.bitDepth, 8);
            EXPECT_TRUE(h.colourType == 3 || h.colourType == 2) << "colour type " << h.colourType;
            if (h.colourType == 3) {
                EXPECT_LE(h.paletteEntries, 256);
            }
            const QImage big = QImage::fromData(data, "PNG").convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(big.size(), QSize(e.width * scale, e.height * scale));

            const QImage reduced =
                big.scaled(e.width, e.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const double own = MeanDifference(reduced, ones[i]);
            EXPECT_LT(own, 16.0) << "not the drawing of the 1x";
            for (int j = 0; j < count; ++j) {
                if (j != i && ones[j].size() == ones[i].size()) {
                    EXPECT_LT(own, MeanDifference(reduced, ones[j]))
                        << "looks more like bitmap " << entries[j].id;
                }
            }

            const QImage enlarged =
                ones[i].scaled(big.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            EXPECT_GT(MeanDifference(big, enlarged), 0.5) << "the 1x enlarged";
        }
    }
}

// Every 1x picture is built into the program: the game draws it from where it lies, and it is
// exactly what its PNG gives (the same numbers a pixel, the same colours).
TEST(Bitmaps, BuiltInPicturesAreTheirPngsDrawnInPlace) {
    res::UseLargeResources();  // the PNGs this test reads itself
    int count = 0;
    const res::BitmapEntry* entries = res::Bitmaps(&count);
    for (int i = 0; i < count; ++i) {
        const res::BitmapEntry& e = entries[i];
        SCOPED_TRACE(e.path);
        const res::RawPicture* raw = res::FindRawPicture(e.path);
        ASSERT_NE(raw, nullptr) << "not built in";
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(raw->pixels) % 16, 0u);
        const QImage builtIn = platform::Bitmaps::Get(e.id).image();
        ASSERT_EQ(builtIn.size(), QSize(e.width, e.height));
        EXPECT_EQ(builtIn.constBits(), raw->pixels) << "copied instead of drawn in place";

        // The same picture read from its PNG, through the game's own preparation.
        test_support::OverrideBitmap(e.id, platform::ReadPng(QString::fromLatin1(e.path)));
        const QImage decoded = platform::Bitmaps::Get(e.id).image();
        ASSERT_FALSE(decoded.isNull());
        EXPECT_NE(decoded.constBits(), raw->pixels);
        EXPECT_TRUE(builtIn == decoded) << "differs from its PNG";
    }
    test_support::ForgetBitmaps();
    // Larger scales and unknown paths are not built in.
    EXPECT_EQ(res::FindRawPicture(res::BitmapPathAtScale(entries[0].id, 2)), nullptr);
    EXPECT_EQ(res::FindRawPicture(""), nullptr);
}

TEST(Bitmaps, UnknownNumbersHaveNoPicture) {
    EXPECT_EQ(res::BitmapPath(155), nullptr);  // the game has no bitmap 155
    EXPECT_EQ(res::BitmapPath(-1), nullptr);
    EXPECT_EQ(res::SoundPath("CLICK"), nullptr);
}

// The tilesets in menu order, each with its strip; a number outside 0..7 shows the first strip.
TEST(Table, TilesetsHaveTheirStripsAndMenuNames) {
    const std::pair<int, std::string> want[] = {
        {157, "Bright"},  {158, "Signes"}, {159, "Egiptian"}, {165, "Primitive art"},
        {166, "Plastic"}, {167, "Metall"}, {172, "Snow"},     {174, "Country"}};
    ASSERT_EQ(res::kTilesetCount, 8);
    for (int n = 0; n < 8; ++n) {
        EXPECT_EQ(res::kTilesets[n].strip, want[n].first) << n;
        EXPECT_EQ(res::kTilesets[n].name, want[n].second) << n;
        EXPECT_EQ(res::TilesetStrip(n), want[n].first) << n;
        EXPECT_NE(res::BitmapPath(want[n].first), nullptr) << n;
    }
    for (int n : {-1, 8, 1000, -2147483647 - 1})
        EXPECT_EQ(res::TilesetStrip(n), 157) << n;
}

TEST(Table, ScaledPicturesSitBesideThe1xFile) {
    EXPECT_EQ(res::BitmapPathAtScale(162, 1), ":/res/bitmaps/digits.png");
    EXPECT_EQ(res::BitmapPathAtScale(162, 2), ":/res/bitmaps/digits@2x.png");
    EXPECT_EQ(res::BitmapPathAtScale(162, 3), ":/res/bitmaps/digits@3x.png");
    EXPECT_EQ(res::BitmapPathAtScale(162, 0), "");
    EXPECT_EQ(res::BitmapPathAtScale(162, 4), "");
    EXPECT_EQ(res::BitmapPathAtScale(155, 2), "");
}

// The toolbar faces stand on the view's top area and the OK button on the painted dialog: their
// corners carry exactly those colours, so no seam shows around them.
TEST(Bitmaps, ButtonCornersMatchWhatSurroundsThem) {
    res::UseLargeResources();  // the PNGs this test reads itself
    struct Case {
        int id;
        QRgb around;
    };
    const QRgb topFill = qRgb(144, 196, 244);
    const QRgb dialog = qRgb(45, 45, 185);
    const Case cases[] = {
        {res::kFaceNew, topFill},
        {res::kFaceNewLit, topFill},
        {res::kFaceHintOn, topFill},
        {res::kFaceHintOnLit, topFill},
        {res::kFaceSoundOn, topFill},
        {res::kFaceSoundOnLit, topFill},
        {res::kFaceSoundOff, topFill},
        {res::kFaceSoundOffLit, topFill},
        {res::kFaceHintOff, topFill},
        {res::kFaceHintOffLit, topFill},
        {res::kFaceGetTour, topFill},
        {res::kFaceGetTourLit, topFill},
        {res::kFaceGetUsual, topFill},
        {res::kFaceGetUsualLit, topFill},
        {res::kFaceNextTileset, topFill},
        {res::kFaceNextTilesetLit, topFill},
        {res::kOk, dialog},
        {res::kOkPressed, dialog},
    };
    for (const Case& c : cases) {
        for (int scale : res::kScales) {
            SCOPED_TRACE(std::to_string(c.id) + " at " + std::to_string(scale) + "x");
            const std::string path = res::BitmapPathAtScale(c.id, scale);
            ASSERT_NE(path, "");
            const QImage image(QString::fromStdString(path));
            ASSERT_FALSE(image.isNull());
            const int r = image.width() - 1;
            const int b = image.height() - 1;
            for (QPoint corner : {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b)})
                EXPECT_EQ(image.pixel(corner) | 0xFF000000u, c.around | 0xFF000000u)
                    << "corner " << corner.x() << "," << corner.y();
        }
    }
}

// Within each tileset the 15 kinds must be told apart at the small tile size without relying
// on hue: compared in brightness alone at 30 x 30, every two kinds differ clearly.
TEST(Bitmaps, TileKindsDifferInBrightnessAtThirtyPixels) {
    res::UseLargeResources();  // the PNGs this test reads itself
    for (const res::Tileset& set : res::kTilesets) {
        const int id = set.strip;
        SCOPED_TRACE(id);
        const QImage strip(QString::fromLatin1(res::BitmapPath(id)));
        ASSERT_EQ(strip.size(), QSize(600, 40));
        std::vector<std::vector<double>> luma;
        for (int k = 0; k < 15; ++k) {
            const QImage tile =
                strip.copy(40 * k, 0, 40, 40)
                    .scaled(30, 30, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            std::vector<double> v;
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 30; ++x) {
                    const QColor c(tile.pixel(x, y));
                    v.push_back(0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue());
                }
            luma.push_back(v);
        }
        for (int a = 0; a < 15; ++a)
            for (int b = a + 1; b < 15; ++b) {
                double diff = 0;
                for (size_t i = 0; i < luma[a].size(); ++i)
                    diff += std::abs(luma[a][i] - luma[b][i]);
                diff /= static_cast<double>(luma[a].size());
                EXPECT_GT(diff, 8.0) << "kinds " << a << " and " << b << " look alike in grey";
            }
    }
}

// What a game at ratio 1 in English never reads lies in a block that is registered when the
// first picture of it is wanted: until then no resource lookup looks into it (and brings its
// pages into memory), and the game's own reading of a picture registers it.
TEST(Resources, TheLargerPicturesComeWithTheFirstOneWanted) {
    const QString larger = QString::fromStdString(res::BitmapPathAtScale(res::kFaceNew, 2));
    const QString png = QString::fromLatin1(res::BitmapPath(res::kFaceNew));
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/res/sounds/move.wav")))
        << "the sounds are read at start";
    EXPECT_FALSE(QFile::exists(larger)) << "registered before a picture of it was wanted";
    EXPECT_FALSE(QFile::exists(png));
    EXPECT_FALSE(platform::Bitmaps::Get(res::kFaceNew).isNull()) << "the 1x picture is built in";
    EXPECT_FALSE(QFile::exists(larger)) << "registered for a picture built into the program";

    const QImage& two = platform::Bitmaps::AtScale(res::kFaceNew, 2);
    ASSERT_FALSE(two.isNull());
    EXPECT_EQ(two.width(), 128);
    EXPECT_TRUE(QFile::exists(larger));
    EXPECT_TRUE(QFile::exists(png));
    EXPECT_TRUE(res::UseLargeResources()) << "registered once, and the next call says so";
}

TEST(Icons, EverySizeAndTheVectorIconAreEmbedded) {
    for (int size : {16, 22, 24, 32, 48, 64, 96, 128, 256, 512}) {
        SCOPED_TRACE(size);
        const QImage icon(QStringLiteral(":/res/icons/quorbix-%1.png").arg(size));
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), QSize(size, size));
        EXPECT_TRUE(icon.hasAlphaChannel());
    }
    const QByteArray svg = ReadResource(":/res/icons/quorbix.svg");
    EXPECT_TRUE(svg.contains("<svg")) << "no SVG icon";
}

TEST(Sounds, EverySoundIsMonoPcmOfItsFormatAndLength) {
    struct Length {
        const char* name;
        double seconds;  // expected duration
        int exactBytes;  // exact size of the samples when it is fixed, else 0
    };
    const Length lengths[] = {{"MOVE", 0.171, 15096}, {"BEST", 2.36, 0}, {"WIN", 3.95, 0}};
    int count = 0;
    const res::SoundEntry* entries = res::Sounds(&count);
    ASSERT_EQ(count, 3);
    for (int i = 0; i < count; ++i) {
        const res::SoundEntry& e = entries[i];
        SCOPED_TRACE(e.name);
        const WavFile w = ReadWav(ReadResource(e.path));
        ASSERT_EQ(w.error, "");
        EXPECT_EQ(w.format, 1) << "not PCM";
        EXPECT_EQ(w.channels, 1);
        EXPECT_EQ(w.sampleRate, e.sampleRate);
        EXPECT_EQ(w.bitsPerSample, e.bitsPerSample);
        EXPECT_EQ(w.blockAlign, e.bitsPerSample / 8);
        EXPECT_EQ(w.byteRate, e.sampleRate * e.bitsPerSample / 8);

        const Length* want = nullptr;
        for (const Length& l : lengths)
            if (std::string(l.name) == e.name)
                want = &l;
        ASSERT_NE(want, nullptr);
        if (want->exactBytes) {
            EXPECT_EQ(w.samples.size(), want->exactBytes);
        }
        const double seconds =
            static_cast<double>(w.samples.size()) / (e.sampleRate * e.bitsPerSample / 8);
        EXPECT_NEAR(seconds, want->seconds, 0.01);

        // Audible, not clipped, and starting and ending in silence (no click).
        const std::vector<double> s = Samples(w);
        ASSERT_GT(s.size(), 100u);
        double peak = 0;
        for (double v : s)
            peak = std::max(peak, std::abs(v));
        EXPECT_GT(peak, 0.2);
        EXPECT_LT(peak, 0.98);
        EXPECT_LT(std::abs(s.front()), 0.01);
        EXPECT_LT(std::abs(s.back()), 0.01);
    }
}

}  // namespace
