// Writes the game's palette pictures as C++ source: each picture's pixels exactly as the toolkit's
// PNG reader decodes them (a byte a pixel, rows padded to whole 32-bit words) and its colour table,
// with a table that finds them by resource path. Built into the program, they are drawn from where
// they lie, with no decoding and no copy on the heap.
//
// Usage: quorbix-rawpictures OUTPUT.cpp PREFIX PICTURE.png...
// PREFIX is the resource folder the pictures are known by (":/res/bitmaps/"). A picture without a
// palette is left out: the game reads it from its PNG as before.
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void Fail(const QString& why) {
    std::fprintf(stderr, "quorbix-rawpictures: %s\n", qPrintable(why));
    std::exit(1);
}

// Numbers as an initializer list, 24 to a line.
template <typename T>
std::string Numbers(const T* values, qsizetype count, const char* format) {
    std::string out;
    char number[16];
    for (qsizetype i = 0; i < count; ++i) {
        std::snprintf(number, sizeof number, format, static_cast<unsigned>(values[i]));
        out += number;
        out += (i % 24 == 23 || i + 1 == count) ? ",\n" : ",";
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp PREFIX PICTURE.png...\n", argv[0]);
        return 2;
    }
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    std::string arrays;
    std::string entries;
    int made = 0;
    for (int i = 3; i < argc; ++i) {
        const QString file = QString::fromLocal8Bit(argv[i]);
        // The same reading as the game's: the built-in PNG reader, nothing guessed.
        QImageReader reader(file, "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (image.isNull())
            Fail(file + ": " + reader.errorString());
        if (image.format() != QImage::Format_Indexed8)
            continue;
        const std::string n = std::to_string(made++);
        arrays += "alignas(16) const unsigned char kPixels" + n + "[] = {\n" +
                  Numbers(image.constBits(), image.sizeInBytes(), "%u") + "};\n";
        const QList<QRgb> colors = image.colorTable();
        arrays += "const unsigned int kColors" + n + "[] = {\n" +
                  Numbers(colors.constData(), colors.size(), "0x%08Xu") + "};\n";
        const std::string path = (prefix + QFileInfo(file).fileName()).toStdString();
        entries += "    {\"" + path + "\", " + std::to_string(image.width()) + ", " +
                   std::to_string(image.height()) + ", " + std::to_string(image.bytesPerLine()) +
                   ", kPixels" + n + ", kColors" + n + ", " + std::to_string(colors.size()) +
                   "},\n";
    }
    if (made == 0)
        Fail("no picture with a palette");

    const std::string source =
        "// Made by quorbix-rawpictures from the pictures in res/bitmaps. Do not edit.\n"
        "#include \"res/RawPictures.h\"\n\n"
        "namespace res {\nnamespace {\n\n" +
        arrays + "\nconst RawPicture kPictures[] = {\n" + entries +
        "};\n\n}  // namespace\n\n"
        "const RawPicture* FindRawPicture(std::string_view path) {\n"
        "    for (const RawPicture& p : kPictures)\n"
        "        if (path == p.path)\n"
        "            return &p;\n"
        "    return nullptr;\n"
        "}\n\n}  // namespace res\n";

    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(source.data(), static_cast<qint64>(source.size())) !=
            static_cast<qint64>(source.size()))
        Fail(QString::fromLocal8Bit(argv[1]) + ": " + out.errorString());
    return 0;
}
