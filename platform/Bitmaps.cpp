#include "platform/Bitmaps.h"

#include <QImageReader>
#include <QLocale>
#include <QString>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "res/LargeResources.h"
#include "res/Lettering.h"
#include "res/RawPictures.h"
#include "res/ResourceTable.h"

namespace platform {
namespace {

// Everything known of one resource number. The larger pictures are decoded at their first use:
// a game at ratio 1 never loads them.
struct Entry {
    Bitmap bitmap;                                    // 1x
    std::optional<QImage> drawn[res::kMaxScale + 1];  // [2], [3]; nullopt: not looked for yet
    std::map<long long, QImage> atScale;              // by scale x 1000
};

// Every picture asked for so far, including the failures (as null bitmaps), so each resource is
// decoded at most once. Elements of an unordered_map keep their address when others are added,
// so the references handed out stay valid.
std::unordered_map<int, Entry>& Cache() {
    static std::unordered_map<int, Entry> cache;
    return cache;
}

// The lettering language of the first of the languages the environment asks for that has
// pictures of its own; English (empty) when English comes first or none has.
std::string FromLocale() {
    for (const QString& name : QLocale().uiLanguages()) {
        const std::string language = name.toStdString();
        if (language == "C" || language.starts_with("en"))
            break;
        std::string lettering = res::LetteringLanguage(language);
        if (!lettering.empty())
            return lettering;
    }
    return std::string();
}

// The language folder of the pictures with words; empty for English. Taken from the
// environment's languages at the first picture, as the game's catalogue is.
std::string& Language() {
    static std::string language = FromLocale();
    return language;
}

// A picture with a palette is kept as decoded, a byte a pixel, with a palette of 256 opaque
// colours: the colours the surface (which has no alpha) would get from converting it, so drawing
// it is one table look-up a pixel. That keeps the pictures a quarter of their size in RGB32,
// which the surface's own format would cost. Every other picture becomes RGB32.
QImage Decode(QImage image) {
    if (image.isNull())
        return QImage();
    if (image.format() != QImage::Format_Indexed8)
        return image.convertToFormat(QImage::Format_RGB32);
    QList<QRgb> table = image.colorTable();
    for (QRgb& c : table)
        c |= 0xFF000000u;
    // Numbers beyond the palette convert to black.
    table.resize(256, 0xFF000000u);
    image.setColorTable(table);
    return image;
}

// A picture built into the program, as an image over its data where it lies: no decoding and no
// copy (the image would copy the pixels only if something wrote to them).
QImage BuiltIn(const res::RawPicture& raw) {
    QImage image(raw.pixels, raw.width, raw.height, raw.bytesPerLine, QImage::Format_Indexed8);
    image.setColorTable(QList<QRgb>(raw.colors, raw.colors + raw.colorCount));
    return image;
}

// The picture of a resource drawn at a scale, as the program holds it: built in, or a PNG among
// the embedded resources.
QImage Stored(int resourceId, int scale) {
    const std::string path = res::LetteredPathAtScale(resourceId, scale, Language());
    if (path.empty())
        return QImage();
    if (const res::RawPicture* raw = res::FindRawPicture(path))
        return BuiltIn(*raw);
    // Every picture that is not built in lies in the block of the larger pictures.
    res::UseLargeResources();
    return ReadPng(QString::fromStdString(path));
}

Bitmaps::Source& CurrentSource() {
    static Bitmaps::Source source = Stored;
    return source;
}

// The picture drawn at a scale, which says so in its device pixel ratio (a painter then draws it
// at its logical size).
QImage Load(int resourceId, int scale) {
    QImage image = Decode(CurrentSource()(resourceId, scale));
    image.setDevicePixelRatio(scale);
    return image;
}

Entry& EntryOf(int resourceId) {
    auto& cache = Cache();
    auto found = cache.find(resourceId);
    if (found != cache.end())
        return found->second;
    Entry& e = cache[resourceId];
    e.bitmap = Bitmap(Load(resourceId, 1), resourceId);
    return e;
}

// The drawn picture at an integer scale of 2 or 3 (null when there is none).
const QImage& Drawn(Entry& e, int scale) {
    std::optional<QImage>& slot = e.drawn[scale];
    if (!slot)
        slot = e.bitmap.isNull() ? QImage() : Load(e.bitmap.resourceId(), scale);
    return *slot;
}

// The smallest drawn scale at or above `wanted`, else the largest below it; 1 when there is only
// the 1x picture.
int NearestDrawn(Entry& e, int wanted) {
    for (int s = std::max(wanted, 2); s <= res::kMaxScale; ++s)
        if (!Drawn(e, s).isNull())
            return s;
    for (int s = std::min(wanted, res::kMaxScale + 1) - 1; s >= 2; --s)
        if (!Drawn(e, s).isNull())
            return s;
    return 1;
}

}  // namespace

QImage ReadPng(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage SmoothlyScaled(const QImage& image, int w, int h) {
    return image.convertToFormat(QImage::Format_RGB32)
        .scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

const Bitmap& Bitmaps::Get(int resourceId) {
    return EntryOf(resourceId).bitmap;
}

Bitmaps::Picture Bitmaps::Best(const Bitmap& bitmap, qreal ratio) {
    if (!(ratio > 1.0) || bitmap.resourceId() < 0 || bitmap.isNull())
        return {&bitmap.image(), 1};
    Entry& e = EntryOf(bitmap.resourceId());
    const int wanted = static_cast<int>(std::ceil(ratio - 1e-9));
    const int scale = NearestDrawn(e, wanted);
    return scale == 1 ? Picture{&e.bitmap.image(), 1} : Picture{&Drawn(e, scale), scale};
}

const QImage& Bitmaps::AtScale(int resourceId, qreal scale) {
    Entry& e = EntryOf(resourceId);
    if (e.bitmap.isNull() || !(scale > 0))
        return e.bitmap.image();
    const long long key = std::llround(scale * 1000);
    if (key == 1000)
        return e.bitmap.image();
    if (key % 1000 == 0 && key / 1000 <= res::kMaxScale) {
        const QImage& drawn = Drawn(e, static_cast<int>(key / 1000));
        if (!drawn.isNull())
            return drawn;
    }
    auto found = e.atScale.find(key);
    if (found != e.atScale.end())
        return found->second;
    const int from = scale <= 1.0 ? 1 : NearestDrawn(e, static_cast<int>(std::ceil(scale - 1e-9)));
    const QImage& source = from == 1 ? e.bitmap.image() : Drawn(e, from);
    const int w = std::max(1, static_cast<int>(std::lround(e.bitmap.width() * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(e.bitmap.height() * scale)));
    QImage scaled = SmoothlyScaled(source, w, h);
    scaled.setDevicePixelRatio(scale);
    return e.atScale.emplace(key, std::move(scaled)).first->second;
}

Bitmaps::Source Bitmaps::SetSource(Source source) {
    const Source before = CurrentSource();
    CurrentSource() = source != nullptr ? source : Stored;
    return before;
}

void Bitmaps::Reload(int resourceId) {
    auto& cache = Cache();
    auto found = cache.find(resourceId);
    if (found == cache.end())
        return;  // read from the source when first asked for
    Entry& e = found->second;
    e.bitmap = Bitmap(Load(resourceId, 1), resourceId);
    for (std::optional<QImage>& slot : e.drawn)
        slot.reset();
    e.atScale.clear();
}

void Bitmaps::SetLanguage(const QString& language) {
    Language() = res::LetteringLanguage(language.toStdString());
    // Reloaded in place, so a reference that Get handed out stays valid and shows the new words.
    for (auto& [id, e] : Cache()) {
        if (!res::HasLettering(id))
            continue;
        e.bitmap = Bitmap(Load(id, 1), id);
        for (std::optional<QImage>& slot : e.drawn)
            slot.reset();
        e.atScale.clear();
    }
}

void Bitmaps::Forget() {
    Cache().clear();
}

void Bitmaps::ReleaseLarger() {
    for (auto& [id, e] : Cache()) {
        e.atScale.clear();
        for (std::optional<QImage>& slot : e.drawn)
            slot.reset();
    }
}

}  // namespace platform
