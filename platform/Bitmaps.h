// Bitmaps addressed by resource number, decoded once from the embedded resources and cached.
#pragma once

#include <QImage>

namespace platform {

class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(QImage image) : m_image(std::move(image)) {}
    bool isNull() const { return m_image.isNull(); }
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    const QImage& image() const { return m_image; }

private:
    QImage m_image;
};

class Bitmaps {
public:
    // The bitmap of a resource number; a null bitmap when the number is unknown or the picture
    // cannot be decoded (drawing it then draws nothing).
    static const Bitmap& Get(int resourceId);

    // For tests: the picture that Get returns for a number from now on (a null image makes the
    // number draw nothing). Forget drops every cached and installed picture.
    static void Override(int resourceId, QImage image);
    static void Forget();
};

}  // namespace platform
