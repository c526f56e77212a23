// The words drawn into pictures, in one table for translation, and their translations read from
// the game's catalogues, so that every language's toolbar faces and labels are drawn with the
// catalogue's own words.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <Qt>

namespace assetgen {

// The translation context of the words drawn into pictures.
inline constexpr char kLetteringContext[] = "Lettering";

// The English word drawn into the picture of a resource number; empty for a picture without
// words.
QString LetteringWord(int resourceId);

// One language's words: English word -> translation. A word without a finished translation is
// missing, and drawn in English.
struct Catalogue {
    QString language;  // "de", "ar": the folder its pictures go into
    Qt::LayoutDirection direction = Qt::LeftToRight;
    QMap<QString, QString> words;
    QString Translate(const QString& english) const { return words.value(english, english); }
};

// Reads the words of the lettering context from a Qt Linguist catalogue
// (".../quorbix_<language>.ts"). False with a message when the file cannot be read or parsed.
bool ReadCatalogue(const QString& path, const QString& language, Catalogue* out, QString* error);

// The catalogues of `folder` whose language has lettering pictures of its own.
QStringList LetteringCatalogues(const QString& folder);

}  // namespace assetgen
