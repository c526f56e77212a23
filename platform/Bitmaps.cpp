#include "platform/Bitmaps.h"

#include <unordered_map>

#include "res/ResourceTable.h"

namespace platform {
namespace {

// Every picture asked for so far, including the failures (as null bitmaps), so each resource is
// decoded at most once. Elements of an unordered_map keep their address when others are added,
// so the references handed out stay valid.
std::unordered_map<int, Bitmap>& Cache() {
    static std::unordered_map<int, Bitmap> cache;
    return cache;
}

// Pictures are kept as RGB32, the surface's own format, so drawing them is a plain copy.
Bitmap Decode(const QImage& image) {
    if (image.isNull())
        return Bitmap();
    return Bitmap(image.convertToFormat(QImage::Format_RGB32));
}

}  // namespace

const Bitmap& Bitmaps::Get(int resourceId) {
    auto& cache = Cache();
    auto found = cache.find(resourceId);
    if (found != cache.end())
        return found->second;
    const char* path = res::BitmapPath(resourceId);
    Bitmap bitmap = path ? Decode(QImage(QString::fromLatin1(path))) : Bitmap();
    return cache.emplace(resourceId, std::move(bitmap)).first->second;
}

void Bitmaps::Override(int resourceId, QImage image) {
    Cache().insert_or_assign(resourceId, Decode(image));
}

void Bitmaps::Forget() {
    Cache().clear();
}

}  // namespace platform
