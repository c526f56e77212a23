// Bitmaps addressed by resource number, decoded once from the embedded resources and cached.
// Every bitmap is drawn at 1x, 2x and 3x its size; a surface with more device pixels than
// logical ones draws from the larger pictures, so lettering and edges stay sharp.
#pragma once

#include <QImage>

namespace platform {

class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(QImage image) : m_image(std::move(image)) {}
    // A picture of a resource: drawn at a ratio above 1, it comes from the resource's larger
    // pictures.
    Bitmap(QImage image, int resourceId) : m_image(std::move(image)), m_id(resourceId) {}
    bool isNull() const { return m_image.isNull(); }
    // The size of the 1x picture: the bitmap's size in logical pixels.
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    const QImage& image() const { return m_image; }  // the 1x picture
    // The resource number it was loaded for; -1 for a picture made in code, which has no
    // larger pictures.
    int resourceId() const { return m_id; }

private:
    QImage m_image;
    int m_id = -1;
};

// Decodes a PNG file (a resource, say) with Qt's built-in PNG reader alone. Left to find a reader
// by itself, Qt loads every image format plugin there is (and the libraries they need) to ask
// each whether it can read the file.
QImage ReadPng(const QString& path);

// `image` scaled smoothly to w x h, as RGB32. Scaled from RGB32: Qt 6.4 crashes smoothly scaling
// a picture with a palette whose device pixel ratio is not 1 (the 2x and 3x pictures).
QImage SmoothlyScaled(const QImage& image, int w, int h);

class Bitmaps {
public:
    // The bitmap of a resource number; a null bitmap when the number is unknown or the picture
    // cannot be decoded (drawing it then draws nothing).
    static const Bitmap& Get(int resourceId);

    // The picture to draw `bitmap` from on a surface of `ratio` device pixels per logical pixel,
    // and the scale it is drawn at: at a ratio of 1 or less the 1x picture; above it the drawn
    // picture of the nearest scale at or above the ratio (1x, 2x or 3x), or the largest there is.
    // The caller scales it down for a fractional ratio. A picture made in code has only its 1x.
    struct Picture {
        const QImage* image;
        int scale;
    };
    static Picture Best(const Bitmap& bitmap, qreal ratio);

    // The picture of a resource number at any display scale, cached: the drawn picture at 1, 2
    // or 3; between them the nearest larger drawn picture reduced smoothly to the size times the
    // scale (rounded); above 3 the 3x enlarged. Its device pixel ratio is the scale, so a
    // QPainter draws it at the bitmap's logical size. A null image for an unknown number.
    static const QImage& AtScale(int resourceId, qreal scale);

    // The language of the pictures with words (toolbar faces, status band labels) from now on,
    // as the environment or a catalogue names it ("de", "de_DE"): its own pictures where it has
    // them, the English ones otherwise. Drops the pictures with words loaded so far.
    static void SetLanguage(const QString& language);

    // Where the pictures come from: the picture of a resource number as drawn at a scale of 1, 2
    // or 3, undecoded, or a null image when there is none. The default reads the pictures built
    // into the program and the embedded resources.
    using Source = QImage (*)(int resourceId, int scale);
    // Reads the pictures from `source` from now on (null: the default) and returns the source
    // used before. Pictures read already stay until they are read again or forgotten.
    static Source SetSource(Source source);
    // Reads the pictures of a resource number again from the source, in place: a bitmap handed
    // out before shows the new picture.
    static void Reload(int resourceId);
    // Drops every picture read so far; each is read from the source again when next asked for.
    static void Forget();

    // Gives back every picture drawn or scaled for a ratio above 1 (the 1x pictures stay): a
    // game back at a ratio of 1 draws from none of them, and they are loaded again should the
    // ratio grow once more (from the source, a test's own included).
    static void ReleaseLarger();
};

}  // namespace platform
