/*
 * Turns true-colour images into palette images and stores those as PNG files of 4 or 8 bits per
 * pixel. Quantize counts the colours of an image, builds a palette that starts with the reserved
 * ones, and gives each pixel the index of a palette entry, with error diffusion if asked for and
 * if the colours do not all fit. Its helpers share one colour form, three doubles in the order
 * red, green, blue, so that means and errors keep their fractions until ToRgb rounds them.
 * WriteIndexedPng packs the indices, compresses them and assembles the PNG chunks in memory before
 * it opens the file.
 */
#include "tools/assetgen/Png.h"

#include <zlib.h>

#include <QFile>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>

namespace assetgen {
namespace {

// One distinct colour of the image; the weight is the number of pixels that have it, so a common
// colour pulls means and cuts harder than a rare one.
struct Entry {
    std::array<double, 3> c;
    double weight;
};

// Perceptual weights of the channels in the colour distance.
constexpr std::array<double, 3> kChannelWeight = {3.0, 4.0, 2.0};

// Squared distance without the root, which is enough for comparing. A difference of 10 counts 400
// in green, 300 in red and 200 in blue.
double Distance(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    double d = 0;
    for (int i = 0; i < 3; ++i)
        d += kChannelWeight[i] * (a[i] - b[i]) * (a[i] - b[i]);
    return d;
}

std::array<double, 3> Channels(QRgb rgb) {
    return {static_cast<double>(qRed(rgb)), static_cast<double>(qGreen(rgb)),
            static_cast<double>(qBlue(rgb))};
}

// Rounds and clamps each channel to 0..255; qRgb sets the alpha to 0xFF.
QRgb ToRgb(const std::array<double, 3>& c) {
    auto ch = [](double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); };
    return qRgb(ch(c[0]), ch(c[1]), ch(c[2]));
}

// A group of colours that will become one palette entry. The fields sse and axis describe the
// entries only as of the last Measure, which must run again after the entries change.
struct Box {
    std::vector<Entry> entries;
    double sse = 0;
    int axis = 0;
};

// Finds the weighted squared error around the mean (sse) and the channel that contributes most to
// it (axis). The channel weights count here too, so a box is split where the difference is most
// visible.
void Measure(Box& box) {
    double total = 0;
    std::array<double, 3> mean = {0, 0, 0};
    for (const Entry& e : box.entries) {
        total += e.weight;
        for (int i = 0; i < 3; ++i)
            mean[i] += e.c[i] * e.weight;
    }
    box.sse = 0;
    // One colour has no spread, so sse stays 0 and MedianCut will not pick this box for a split.
    if (total <= 0 || box.entries.size() < 2)
        return;
    std::array<double, 3> var = {0, 0, 0};
    for (int i = 0; i < 3; ++i)
        mean[i] /= total;
    for (const Entry& e : box.entries)
        for (int i = 0; i < 3; ++i)
            var[i] += kChannelWeight[i] * e.weight * (e.c[i] - mean[i]) * (e.c[i] - mean[i]);
    box.axis = static_cast<int>(std::max_element(var.begin(), var.end()) - var.begin());
    box.sse = var[0] + var[1] + var[2];
}

std::vector<std::array<double, 3>> MedianCut(std::vector<Entry> entries, int boxes) {
    std::vector<Box> all(1);
    all[0].entries = std::move(entries);
    Measure(all[0]);
    while (static_cast<int>(all.size()) < boxes) {
        auto worst = std::max_element(all.begin(), all.end(),
                                      [](const Box& a, const Box& b) { return a.sse < b.sse; });
        // The worst box has no error, so no box can gain from a split; the result then has fewer
        // colours than asked for.
        if (worst->sse <= 0)
            break;
        Box& box = *worst;
        const int axis = box.axis;
        std::sort(box.entries.begin(), box.entries.end(),
                  [axis](const Entry& a, const Entry& b) { return a.c[axis] < b.c[axis]; });
        double total = 0;
        for (const Entry& e : box.entries)
            total += e.weight;
        double run = 0;
        // Cuts after the entry where the running weight reaches half the total. The loop stops
        // short of the last entry, so both halves get at least one colour: weights 1, 1, 6 give
        // half = 4, the sum only reaches 2, and the cut falls at 2, leaving {1, 1} and {6}.
        size_t cut = 1;
        for (size_t i = 0; i + 1 < box.entries.size(); ++i) {
            run += box.entries[i].weight;
            cut = i + 1;
            if (run >= total / 2)
                break;
        }
        Box other;
        other.entries.assign(box.entries.begin() + static_cast<std::ptrdiff_t>(cut),
                             box.entries.end());
        box.entries.resize(cut);
        // Both halves are measured before push_back, which may move the vector's storage and leave
        // the reference `box` dangling.
        Measure(box);
        Measure(other);
        all.push_back(std::move(other));
    }
    std::vector<std::array<double, 3>> centres;
    for (const Box& box : all) {
        std::array<double, 3> mean = {0, 0, 0};
        double total = 0;
        for (const Entry& e : box.entries) {
            total += e.weight;
            for (int i = 0; i < 3; ++i)
                mean[i] += e.c[i] * e.weight;
        }
        // An empty box has no mean and yields no colour, so empty input gives an empty list.
        if (total > 0) {
            for (int i = 0; i < 3; ++i)
                mean[i] /= total;
            centres.push_back(mean);
        }
    }
    return centres;
}

// The strict comparison lets the lowest index win a tie. Quantize puts reserved colours first, so
// they win over computed ones. An empty palette gives 0.
int Nearest(const std::vector<std::array<double, 3>>& palette, const std::array<double, 3>& c) {
    int best = 0;
    double bestD = std::numeric_limits<double>::max();
    for (size_t i = 0; i < palette.size(); ++i) {
        const double d = Distance(palette[i], c);
        if (d < bestD) {
            bestD = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// Most significant byte first, as PNG stores its integers: 258 becomes 00 00 01 02.
void PutU32(QByteArray& out, std::uint32_t v) {
    out.append(static_cast<char>(v >> 24));
    out.append(static_cast<char>(v >> 16));
    out.append(static_cast<char>(v >> 8));
    out.append(static_cast<char>(v));
}

// The length counts the data alone, while the checksum covers the four type letters and the data;
// this is why both are joined in `body` first.
void Chunk(QByteArray& out, const char* type, const QByteArray& data) {
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    QByteArray body(type, 4);
    body.append(data);
    out.append(body);
    const uLong crc =
        crc32(0L, reinterpret_cast<const Bytef*>(body.constData()), static_cast<uInt>(body.size()));
    PutU32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

IndexedImage Quantize(const QImage& source, const QuantizeOptions& options) {
    // With 32 bits per pixel each scan line can be read as an array of QRgb below.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    IndexedImage out;
    out.width = image.width();
    out.height = image.height();

    std::map<QRgb, double> histogram;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            histogram[line[x] | 0xFF000000u] += 1;
    }

    std::vector<std::array<double, 3>> palette;
    std::vector<bool> fixed;
    // Reserved colours take the first indices, in the order given, and are marked fixed so that
    // the k-means rounds leave them unchanged.
    for (QRgb r : options.reserved) {
        palette.push_back(Channels(r));
        fixed.push_back(true);
    }
    const int free = options.maxColours - static_cast<int>(options.reserved.size());
    std::vector<Entry> entries;
    for (const auto& [rgb, count] : histogram) {
        // Reserved colours already have their entry and must not use up a free one. The keys of
        // the histogram have alpha 0xFF, so a reserved colour matches only if it has that alpha
        // too.
        const bool isReserved = std::find(options.reserved.begin(), options.reserved.end(),
                                          rgb | 0xFF000000u) != options.reserved.end();
        if (!isReserved)
            entries.push_back({Channels(rgb), count});
    }
    // When the remaining colours fit, each gets its own entry and the picture is reproduced
    // without loss; clustering and dithering are then skipped.
    const bool exact = static_cast<int>(entries.size()) <= free;
    if (exact) {
        for (const Entry& e : entries) {
            palette.push_back(e.c);
            fixed.push_back(true);
        }
    } else {
        for (const auto& c : MedianCut(entries, free)) {
            palette.push_back(c);
            fixed.push_back(false);
        }
        // A few rounds of k-means move each colour to the middle of the pixels it stands for.
        for (int round = 0; round < 8; ++round) {
            std::vector<std::array<double, 3>> sum(palette.size(), {0, 0, 0});
            std::vector<double> weight(palette.size(), 0);
            for (const Entry& e : entries) {
                // Fixed colours compete here as well, so pixels nearer to a reserved colour do not
                // pull a free one towards it.
                const int n = Nearest(palette, e.c);
                for (int i = 0; i < 3; ++i)
                    sum[n][i] += e.c[i] * e.weight;
                weight[n] += e.weight;
            }
            // A colour that no pixel chose keeps its place, which also avoids a division by zero.
            for (size_t n = 0; n < palette.size(); ++n)
                if (!fixed[n] && weight[n] > 0)
                    for (int i = 0; i < 3; ++i)
                        palette[n][i] = sum[n][i] / weight[n];
        }
        // Whole channel values make this palette equal to the one stored in `out`, so the
        // diffusion below measures its errors against the colours really shown.
        for (auto& c : palette)
            for (double& v : c)
                v = std::round(std::clamp(v, 0.0, 255.0));
    }

    for (const auto& c : palette)
        out.palette.push_back(ToRgb(c));
    out.indices.resize(static_cast<size_t>(out.width) * out.height);

    std::map<QRgb, int> cache;
    auto index = [&](const std::array<double, 3>& c) {
        // Diffused colours have fractions; rounding them to a QRgb lets similar ones share a
        // cached search.
        const QRgb key = ToRgb(c);
        auto it = cache.find(key);
        if (it != cache.end())
            return it->second;
        const int n = Nearest(palette, Channels(key));
        cache.emplace(key, n);
        return n;
    };

    if (!options.dither || exact) {
        for (int y = 0; y < out.height; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < out.width; ++x)
                out.indices[static_cast<size_t>(y) * out.width + x] =
                    static_cast<std::uint8_t>(index(Channels(line[x])));
        }
        return out;
    }

    // Floyd-Steinberg: the error of each pixel is spread over its unvisited neighbours.
    std::vector<std::array<double, 3>> err(static_cast<size_t>(out.width + 2) * 2, {0, 0, 0});
    // Two rows of errors used in turn, chosen by the parity of the line. Each has a spare cell at
    // both ends, so writing to x - 1 and x + 1 at the edges stays inside the buffer.
    auto row = [&](int r) { return err.data() + static_cast<size_t>(r % 2) * (out.width + 2) + 1; };
    for (int y = 0; y < out.height; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        auto* cur = row(y);
        auto* next = row(y + 1);
        // This row still holds the errors of an earlier line and must be cleared before new ones
        // are added.
        std::fill(next - 1, next + out.width + 1, std::array<double, 3>{0, 0, 0});
        for (int x = 0; x < out.width; ++x) {
            std::array<double, 3> c = Channels(line[x]);
            // The error passed on is measured from the clamped value, so whatever lies outside
            // 0..255 is dropped instead of building up across the picture.
            for (int i = 0; i < 3; ++i)
                c[i] = std::clamp(c[i] + cur[x][i], 0.0, 255.0);
            const int n = index(c);
            out.indices[static_cast<size_t>(y) * out.width + x] = static_cast<std::uint8_t>(n);
            for (int i = 0; i < 3; ++i) {
                const double e = c[i] - palette[n][i];
                // The four shares add up to the whole error: 16 splits into 7 to the right, then
                // 3, 5 and 1 on the line below.
                cur[x + 1][i] += e * 7 / 16;
                next[x - 1][i] += e * 3 / 16;
                next[x][i] += e * 5 / 16;
                next[x + 1][i] += e * 1 / 16;
            }
        }
    }
    return out;
}

// Looks each index up in the palette without a range check, so every index must be below the
// palette's size.
QImage ToImage(const IndexedImage& image) {
    QImage out(image.width, image.height, QImage::Format_RGB32);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            out.setPixel(x, y,
                         image.palette[image.indices[static_cast<size_t>(y) * image.width + x]]);
    return out;
}

// Depth, palette size and compression are checked before the file is opened, so a failure there
// leaves an existing file as it was. The palette may hold at most 16 colours at 4 bits and 256 at
// 8.
bool WriteIndexedPng(const QString& path, const IndexedImage& image, int bitDepth, QString* error) {
    if (bitDepth != 4 && bitDepth != 8) {
        *error = QStringLiteral("%1: bit depth %2 is not supported").arg(path).arg(bitDepth);
        return false;
    }
    if (image.palette.empty() || image.palette.size() > (1u << bitDepth)) {
        *error = QStringLiteral("%1: %2 colours do not fit %3 bits per pixel")
                     .arg(path)
                     .arg(image.palette.size())
                     .arg(bitDepth);
        return false;
    }

    QByteArray raw;
    // Rounded up to whole bytes: 5 pixels at 4 bits are 20 bits, so 3 bytes. Each row has one more
    // byte for its filter type.
    const int rowBytes = (image.width * bitDepth + 7) / 8;
    raw.reserve((rowBytes + 1) * image.height);
    for (int y = 0; y < image.height; ++y) {
        raw.append('\0');  // filter type None: palette pictures compress best unfiltered
        const std::uint8_t* px = image.indices.data() + static_cast<size_t>(y) * image.width;
        if (bitDepth == 8) {
            raw.append(reinterpret_cast<const char*>(px), image.width);
        } else {
            for (int x = 0; x < image.width; x += 2) {
                const int hi = px[x] & 0x0F;
                // The left pixel goes into the high half of the byte; with an odd width the last
                // low half is padded with 0.
                const int lo = (x + 1 < image.width) ? (px[x + 1] & 0x0F) : 0;
                raw.append(static_cast<char>((hi << 4) | lo));
            }
        }
    }
    // Starts as the largest size the compressed data can have; compress2 replaces it with the
    // actual size, to which `packed` is then cut.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    QByteArray packed(static_cast<qsizetype>(packedSize), '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef*>(raw.constData()), static_cast<uLong>(raw.size()),
                  Z_BEST_COMPRESSION) != Z_OK) {
        *error = QStringLiteral("%1: compression failed").arg(path);
        return false;
    }
    packed.resize(static_cast<qsizetype>(packedSize));

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray ihdr;
    PutU32(ihdr, static_cast<std::uint32_t>(image.width));
    PutU32(ihdr, static_cast<std::uint32_t>(image.height));
    ihdr.append(static_cast<char>(bitDepth));
    ihdr.append('\3');  // colour type: palette
    ihdr.append('\0');  // compression: deflate
    ihdr.append('\0');  // filter method 0
    ihdr.append('\0');  // no interlace
    // PNG requires this order: IHDR first, the palette before the pixel data, IEND last.
    Chunk(png, "IHDR", ihdr);
    QByteArray plte;
    for (QRgb c : image.palette) {
        plte.append(static_cast<char>(qRed(c)));
        plte.append(static_cast<char>(qGreen(c)));
        plte.append(static_cast<char>(qBlue(c)));
    }
    Chunk(png, "PLTE", plte);
    Chunk(png, "IDAT", packed);
    Chunk(png, "IEND", QByteArray());

    QFile file(path);
    // A short write counts as a failure too, and can leave an incomplete file behind.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(png) != png.size()) {
        *error = QStringLiteral("%1: cannot write: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

}  // namespace assetgen
