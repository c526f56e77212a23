#include "tools/assetgen/Lettering.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QXmlStreamReader>
#include <QtGlobal>

#include "res/Lettering.h"
#include "res/ResourceTable.h"

namespace assetgen {
namespace {

struct LetteredWord {
    int face;  // the face at rest, or the label
    int lit;   // the same face under the pointer (or held down); 0 for a label
    const char* word;
};

// The room each word has, for the translators: a toolbar face is 64 x 64 pixels with 56 x 56
// inside its rim; a label 70 x 20; the dialogs' button 70 x 35.
const LetteredWord kWords[] = {
    //: The button that closes the end-of-game dialogs, painted on the button itself: one word
    //: of at most 58 pixels at 17 pixels bold (about 5 letters); a longer word is set smaller,
    //: down to 11 pixels. Use the word of this language's OK buttons.
    {res::kOk, res::kOkPressed, QT_TRANSLATE_NOOP("Lettering", "OK")},
    //: Toolbar button that starts a new game. One word on a square face: about 54 pixels
    //: wide at 17 pixels bold (5 letters); a longer word is set smaller, down to 11 pixels.
    {res::kFaceNew, res::kFaceNewLit, QT_TRANSLATE_NOOP("Lettering", "New")},
    //: Toolbar button showing that sounds play. Two lines split at the space, each at most 52
    //: pixels wide at 13 pixels bold (about 7 letters); longer lines are set smaller, down to 9
    //: pixels.
    {res::kFaceSoundOn, res::kFaceSoundOnLit, QT_TRANSLATE_NOOP("Lettering", "Sound ON")},
    //: Toolbar button showing that sounds are off. Two lines split at the space, each at most
    //: 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.
    {res::kFaceSoundOff, res::kFaceSoundOffLit, QT_TRANSLATE_NOOP("Lettering", "Sound OFF")},
    //: Toolbar button showing that the blinking hint frames are shown. Two lines split at the
    //: space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down
    //: to 9 pixels.
    {res::kFaceHintOn, res::kFaceHintOnLit, QT_TRANSLATE_NOOP("Lettering", "Hint ON")},
    //: Toolbar button showing that the hint frames are hidden. Two lines split at the space,
    //: each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9
    //: pixels.
    {res::kFaceHintOff, res::kFaceHintOffLit, QT_TRANSLATE_NOOP("Lettering", "Hint OFF")},
    //: Toolbar button in a simple game: a click starts a tournament. Two lines split at the
    //: space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller
    //: down to 9 pixels.
    {res::kFaceGetTour, res::kFaceGetTourLit, QT_TRANSLATE_NOOP("Lettering", "Get Tour")},
    //: Toolbar button in a tournament: a click starts a simple game. Two lines split at the
    //: space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller
    //: down to 9 pixels.
    {res::kFaceGetUsual, res::kFaceGetUsualLit, QT_TRANSLATE_NOOP("Lettering", "Get Usual")},
    //: Toolbar button that shows the tiles with the next set of pictures. Two lines split at
    //: the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller
    //: down to 9 pixels.
    {res::kFaceNextTileset, res::kFaceNextTilesetLit,
     QT_TRANSLATE_NOOP("Lettering", "Next tileset")},
    //: Label before the score, left of six digits: one line of at most 64 pixels at 13 pixels
    //: bold (about 8 letters); set smaller down to 10 pixels.
    {res::kLabelScores, 0, QT_TRANSLATE_NOOP("Lettering", "Scores:")},
    //: Label before the number of moves that can make a line now (three digits): one line of
    //: at most 64 pixels at 13 pixels bold (about 8 letters); set smaller down to 10 pixels.
    {res::kLabelPairs, 0, QT_TRANSLATE_NOOP("Lettering", "Paires")},
    //: Label before the tournament's level number (two digits), in a small frame: one line of
    //: at most 64 pixels at 13 pixels bold (about 8 letters); set smaller down to 10 pixels.
    {res::kLabelLevel, 0, QT_TRANSLATE_NOOP("Lettering", "Level")},
};

}  // namespace

QString LetteringWord(int resourceId) {
    for (const LetteredWord& w : kWords)
        if (w.face == resourceId || (w.lit != 0 && w.lit == resourceId))
            return QString::fromLatin1(w.word);
    return QString();
}

bool ReadCatalogue(const QString& path, const QString& language, Catalogue* out, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: cannot read the catalogue").arg(path);
        return false;
    }
    Catalogue catalogue;
    catalogue.language = language;
    catalogue.direction = QLocale(language).textDirection();
    QXmlStreamReader xml(&file);
    bool inContext = false;  // inside the lettering context
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("context")) {
                inContext = false;
            } else if (xml.name() == QLatin1String("name")) {
                inContext = xml.readElementText() == QLatin1String(kLetteringContext);
            } else if (inContext && xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (inContext && xml.name() == QLatin1String("translation")) {
                const QStringView type = xml.attributes().value(QLatin1String("type"));
                const QString text = xml.readElementText();
                // An unfinished translation is a draft and an obsolete one no longer used:
                // the picture keeps the English word until the translator is done.
                if (!text.isEmpty() && type.isEmpty() && !source.isEmpty())
                    catalogue.words.insert(source, text);
                source.clear();
            }
        }
    }
    if (xml.hasError()) {
        *error = QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    *out = catalogue;
    return true;
}

QStringList LetteringCatalogues(const QString& folder) {
    QStringList found;
    for (const char* language : res::kLetteringLanguages) {
        const QString path =
            QDir(folder).filePath(QStringLiteral("quorbix_%1.ts").arg(QLatin1String(language)));
        if (QFile::exists(path))
            found << path;
    }
    return found;
}

}  // namespace assetgen
