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
// Every bitmap is written at 1x (the size, depth and palette of the game's table) and at 2x and
// 3x ("<file>@2x.png", "<file>@3x.png") from the same drawing, for screens of more pixels per
// point. --report prints the format chosen for each larger picture.
//
// The toolbar faces and the status band's labels carry words; they are drawn once more for every
// language with lettering of its own (res/Lettering.h), with the words of the context "Lettering"
// of its catalogue (translations/quorbix_<language>.ts beside the resource folder, or the folder
// given with --translations), into bitmaps/<language>/. --lettering-only writes just those.
//
// Usage: quorbix-assetgen [--report] [--lettering-only] [--translations FOLDER]
//                         [--contact-sheet FILE.png] RESOURCE_FOLDER
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <map>

#include "res/Lettering.h"
#include "res/ResourceTable.h"
#include "tools/assetgen/Art.h"
#include "tools/assetgen/ContactSheet.h"
#include "tools/assetgen/Lettering.h"
#include "tools/assetgen/Pictures.h"
#include "tools/assetgen/Png.h"
#include "tools/assetgen/Sounds.h"

namespace {

// The sizes the desktop's icon theme looks for, up to 512 for high-density screens (where a
// 256-pixel slot is shown with 512 pixels).
const int kIconSizes[] = {16, 22, 24, 32, 48, 64, 96, 128, 256, 512};

void Fail(const QString& message) {
    std::fprintf(stderr, "quorbix-assetgen: %s\n", qPrintable(message));
}

// ":/res/bitmaps/digits@2x.png" -> "<folder>/bitmaps/digits@2x.png"
QString OutputPath(const QString& folder, const char* resourcePath) {
    QString relative = QString::fromLatin1(resourcePath);
    relative.remove(0, QStringLiteral(":/res/").size());
    return QDir(folder).filePath(relative);
}

// Peak signal-to-noise ratio of the palette picture against the true-colour one, in dB.
double Psnr(const QImage& truecolour, const QImage& indexed) {
    const QImage a = truecolour.convertToFormat(QImage::Format_RGB32);
    const QImage b = indexed.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)})
                sum += static_cast<double>(d) * d;
        }
    const double mse = sum / (3.0 * a.width() * a.height());
    return mse <= 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

// The 2x and 3x pictures keep a palette of 256 colours where that shows no loss: always for the
// dithered textures (grain by design, as their 1x pictures), otherwise when the palette picture
// stays within kIndexedPsnr of the drawing. The others are written in true colour.
constexpr double kIndexedPsnr = 40.0;

// Writes one drawn picture of a table entry at a scale: at 1x with the table's depth and
// palette, larger as a palette or true-colour PNG (above). `shown` gets the picture as written.
bool WritePicture(const QString& path, const QImage& picture, const res::BitmapEntry& e, int scale,
                  bool report, QImage* shown) {
    assetgen::QuantizeOptions options;
    options.maxColours = scale == 1 ? 1 << e.depth : 256;
    options.dither = assetgen::DitherPicture(e.id);
    options.reserved = assetgen::ReservedColours(e.id);
    const assetgen::IndexedImage indexed = assetgen::Quantize(picture, options);
    *shown = assetgen::ToImage(indexed);
    const double psnr = Psnr(picture, *shown);
    const bool keepPalette = scale == 1 || options.dither || psnr >= kIndexedPsnr;
    if (report)
        std::printf("%-40s %s, palette %.1f dB\n", qPrintable(path),
                    keepPalette ? "indexed" : "true colour", psnr);
    QString error;
    if (keepPalette) {
        const int depth = scale == 1 ? e.depth : 8;
        if (!assetgen::WriteIndexedPng(path, indexed, depth, &error)) {
            Fail(error);
            return false;
        }
    } else if (!picture.convertToFormat(QImage::Format_RGB888).save(path, "PNG")) {
        Fail(QStringLiteral("%1: cannot write").arg(path));
        return false;
    }
    return true;
}

bool CheckSize(const QImage& picture, const res::BitmapEntry& e, int scale) {
    if (picture.width() == e.width * scale && picture.height() == e.height * scale)
        return true;
    Fail(QStringLiteral("bitmap %1 at %2x is drawn %3 x %4, the table says %5 x %6")
             .arg(e.id)
             .arg(scale)
             .arg(picture.width())
             .arg(picture.height())
             .arg(e.width * scale)
             .arg(e.height * scale));
    return false;
}

bool WriteBitmaps(const QString& folder, std::map<int, QImage>* written, bool report) {
    int count = 0;
    const res::BitmapEntry* entries = res::Bitmaps(&count);
    for (int i = 0; i < count; ++i) {
        const res::BitmapEntry& e = entries[i];
        for (int scale : res::kScales) {
            QImage picture = assetgen::DrawTileStrip(e.id, scale);
            if (picture.isNull())
                picture = assetgen::DrawInterfacePicture(e.id, scale);
            if (picture.isNull()) {
                Fail(QStringLiteral("no drawing for bitmap %1").arg(e.id));
                return false;
            }
            if (!CheckSize(picture, e, scale))
                return false;
            const QString path = OutputPath(folder, res::BitmapPathAtScale(e.id, scale).c_str());
            QImage shown;
            if (!WritePicture(path, picture, e, scale, report, &shown))
                return false;
            if (scale == 1)
                (*written)[e.id] = shown;
        }
    }
    return true;
}

// The pictures with words once more for every language that has lettering of its own, with the
// words of its catalogue, into bitmaps/<language>/. A word too long for its picture is not drawn:
// the tool names every such word with the room it has and fails, so no clipped picture is ever
// written.
bool WriteLettering(const QString& folder, const QString& catalogues,
                    std::map<QString, std::map<int, QImage>>* written, bool report) {
    int count = 0;
    const res::BitmapEntry* entries = res::Bitmaps(&count);
    bool allFit = true;
    for (const char* code : res::kLetteringLanguages) {
        const QString language = QString::fromLatin1(code);
        const QString file =
            QDir(catalogues).filePath(QStringLiteral("quorbix_%1.ts").arg(language));
        assetgen::Catalogue catalogue;
        QString error;
        if (!assetgen::ReadCatalogue(file, language, &catalogue, &error)) {
            Fail(error);
            return false;
        }
        if (!QDir().mkpath(QDir(folder).filePath(QStringLiteral("bitmaps/") + language))) {
            Fail(QStringLiteral("cannot make the folder %1/bitmaps/%2").arg(folder, language));
            return false;
        }
        for (int i = 0; i < count; ++i) {
            const res::BitmapEntry& e = entries[i];
            if (!res::HasLettering(e.id))
                continue;
            const QString word = catalogue.Translate(assetgen::LetteringWord(e.id));
            const QString misfit = assetgen::LetteringFit(e.id, word);
            if (!misfit.isEmpty()) {
                Fail(QStringLiteral("%1, bitmap %2: %3").arg(file).arg(e.id).arg(misfit));
                allFit = false;
                continue;
            }
            if (report)
                std::printf("%s %d \"%s\" at %.1f pixels\n", code, e.id, qPrintable(word),
                            assetgen::LetteringSize(e.id, word));
            for (int scale : res::kScales) {
                const QImage picture =
                    assetgen::DrawLetteredPicture(e.id, word, catalogue.direction, scale);
                if (!CheckSize(picture, e, scale))
                    return false;
                const QString path =
                    OutputPath(folder, res::LetteredPathAtScale(e.id, scale, code).c_str());
                QImage shown;
                if (!WritePicture(path, picture, e, scale, report, &shown))
                    return false;
                if (scale == 1)
                    (*written)[language][e.id] = shown;
            }
        }
    }
    return allFit;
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
    QString catalogues;
    bool report = false;
    bool letteringOnly = false;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QStringLiteral("--contact-sheet") && i + 1 < args.size()) {
            sheetPath = args[++i];
        } else if (args[i] == QStringLiteral("--translations") && i + 1 < args.size()) {
            catalogues = args[++i];
        } else if (args[i] == QStringLiteral("--report")) {
            report = true;
        } else if (args[i] == QStringLiteral("--lettering-only")) {
            letteringOnly = true;
        } else if (args[i].startsWith(QLatin1Char('-')) || !folder.isEmpty()) {
            folder.clear();
            break;
        } else {
            folder = args[i];
        }
    }
    if (folder.isEmpty()) {
        std::fprintf(stderr,
                     "usage: quorbix-assetgen [--report] [--lettering-only] [--translations "
                     "FOLDER] [--contact-sheet FILE.png] RESOURCE_FOLDER\n");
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

    if (catalogues.isEmpty())
        catalogues = QDir(folder).filePath(QStringLiteral("../translations"));

    std::map<int, QImage> bitmaps;
    std::map<QString, std::map<int, QImage>> lettering;
    std::vector<QImage> icons;
    if (!letteringOnly && (!WriteBitmaps(folder, &bitmaps, report) || !WriteSounds(folder) ||
                           !WriteIcons(folder, &icons)))
        return 1;
    if (!WriteLettering(folder, catalogues, &lettering, report))
        return 1;
    if (!sheetPath.isEmpty() && !letteringOnly &&
        !assetgen::MakeContactSheet(bitmaps, lettering, icons).save(sheetPath, "PNG")) {
        Fail(QStringLiteral("%1: cannot write the contact sheet").arg(sheetPath));
        return 1;
    }
    return 0;
}
