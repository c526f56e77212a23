// quorbix-assetgen: draws every picture, sound and icon of the game from code and writes them
// into a resource folder (bitmaps/, sounds/, icons/), with the names, sizes and formats of the
// game's resource table. The files are committed under res/, so building the game never needs
// this tool or its fonts; running it again reproduces them.
//
// Fonts it draws with, all from Debian's packages and freely licensed:
//   fonts-dejavu-core       DejaVu Sans, DejaVu Sans Bold (Bitstream Vera licence, public domain
//                           changes): captions, labels, digits, the signs of "Signes", the
//                           fleur-de-lis of "Metall"
//   fonts-noto-core         Noto Sans Bold, Noto Sans Egyptian Hieroglyphs (SIL Open Font
//                           Licence 1.1): the name on the side panels, the "Egiptian" figures
//   fonts-noto-color-emoji  Noto Color Emoji (SIL Open Font Licence 1.1): the "Country" pictures
//
// Usage: quorbix-assetgen [--contact-sheet FILE.png] RESOURCE_FOLDER
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <map>

#include "res/ResourceTable.h"
#include "tools/assetgen/Art.h"
#include "tools/assetgen/ContactSheet.h"
#include "tools/assetgen/Pictures.h"
#include "tools/assetgen/Png.h"
#include "tools/assetgen/Sounds.h"

namespace {

const int kIconSizes[] = {16, 32, 48, 64, 128, 256};

void Fail(const QString& message) {
    std::fprintf(stderr, "quorbix-assetgen: %s\n", qPrintable(message));
}

// ":/res/bitmaps/digits.png" -> "<folder>/bitmaps/digits.png"
QString OutputPath(const QString& folder, const char* resourcePath) {
    QString relative = QString::fromLatin1(resourcePath);
    relative.remove(0, QStringLiteral(":/res/").size());
    return QDir(folder).filePath(relative);
}

bool WriteBitmaps(const QString& folder, std::map<int, QImage>* written) {
    int count = 0;
    const res::BitmapEntry* entries = res::Bitmaps(&count);
    for (int i = 0; i < count; ++i) {
        const res::BitmapEntry& e = entries[i];
        QImage picture = assetgen::DrawTileStrip(e.id);
        if (picture.isNull())
            picture = assetgen::DrawInterfacePicture(e.id);
        if (picture.isNull()) {
            Fail(QStringLiteral("no drawing for bitmap %1").arg(e.id));
            return false;
        }
        if (picture.width() != e.width || picture.height() != e.height) {
            Fail(QStringLiteral("bitmap %1 is drawn %2 x %3, the table says %4 x %5")
                     .arg(e.id)
                     .arg(picture.width())
                     .arg(picture.height())
                     .arg(e.width)
                     .arg(e.height));
            return false;
        }
        assetgen::QuantizeOptions options;
        options.maxColours = 1 << e.depth;
        options.dither = assetgen::DitherPicture(e.id);
        options.reserved = assetgen::ReservedColours(e.id);
        const assetgen::IndexedImage indexed = assetgen::Quantize(picture, options);
        QString error;
        if (!assetgen::WriteIndexedPng(OutputPath(folder, e.path), indexed, e.depth, &error)) {
            Fail(error);
            return false;
        }
        (*written)[e.id] = assetgen::ToImage(indexed);
    }
    return true;
}

bool WriteSounds(const QString& folder) {
    int count = 0;
    const res::SoundEntry* entries = res::Sounds(&count);
    for (int i = 0; i < count; ++i) {
        const res::SoundEntry& e = entries[i];
        int length = 0;
        for (const assetgen::SoundLength& sound : assetgen::SoundLengths())
            if (sound.name == e.name)
                length = sound.samples;
        const std::vector<double> samples = assetgen::Synthesise(e.name, e.sampleRate, length);
        if (samples.empty()) {
            Fail(QStringLiteral("no sound for %1").arg(QString::fromLatin1(e.name)));
            return false;
        }
        QString error;
        if (!assetgen::WriteWav(OutputPath(folder, e.path), samples, e.sampleRate, e.bitsPerSample,
                                &error)) {
            Fail(error);
            return false;
        }
    }
    return true;
}

bool WriteIcons(const QString& folder, std::vector<QImage>* icons) {
    const QDir dir(QDir(folder).filePath(QStringLiteral("icons")));
    for (int size : kIconSizes) {
        const QImage icon = assetgen::DrawIcon(size);
        const QString path = dir.filePath(QStringLiteral("quorbix-%1.png").arg(size));
        if (!icon.save(path, "PNG")) {
            Fail(QStringLiteral("%1: cannot write").arg(path));
            return false;
        }
        icons->push_back(icon);
    }
    QFile svg(dir.filePath(QStringLiteral("quorbix.svg")));
    const QByteArray text = assetgen::IconSvg();
    if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate) || svg.write(text) != text.size()) {
        Fail(QStringLiteral("%1: cannot write").arg(svg.fileName()));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Drawing needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QStringList args = app.arguments();
    args.removeFirst();
    QString sheetPath;
    QString folder;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QStringLiteral("--contact-sheet") && i + 1 < args.size()) {
            sheetPath = args[++i];
        } else if (args[i].startsWith(QLatin1Char('-')) || !folder.isEmpty()) {
            folder.clear();
            break;
        } else {
            folder = args[i];
        }
    }
    if (folder.isEmpty()) {
        std::fprintf(stderr,
                     "usage: quorbix-assetgen [--contact-sheet FILE.png] RESOURCE_FOLDER\n");
        return 2;
    }

    QString error;
    if (!assetgen::LoadFonts(&error)) {
        Fail(error);
        return 1;
    }
    for (const char* sub : {"bitmaps", "sounds", "icons"}) {
        if (!QDir().mkpath(QDir(folder).filePath(QString::fromLatin1(sub)))) {
            Fail(QStringLiteral("cannot make the folder %1/%2")
                     .arg(folder, QString::fromLatin1(sub)));
            return 1;
        }
    }

    std::map<int, QImage> bitmaps;
    std::vector<QImage> icons;
    if (!WriteBitmaps(folder, &bitmaps) || !WriteSounds(folder) || !WriteIcons(folder, &icons))
        return 1;
    if (!sheetPath.isEmpty() &&
        !assetgen::MakeContactSheet(bitmaps, icons).save(sheetPath, "PNG")) {
        Fail(QStringLiteral("%1: cannot write the contact sheet").arg(sheetPath));
        return 1;
    }
    return 0;
}
