// The pictures with words (toolbar faces, the status band's labels and the dialogs' OK button) in
// every language the
// game ships: each is there at every scale, like its English picture; its lettering stays inside
// the face with a margin and is centred, so no word is clipped or runs into a frame; and the game
// shows the pictures of the language in play.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Bitmaps.h"
#include "res/LargeResources.h"
#include "res/Lettering.h"
#include "res/RawPictures.h"
#include "res/ResourceTable.h"
#include "view/HelpWindow.h"

namespace {

std::vector<int> LetteredIds() {
    std::vector<int> ids;
    int count = 0;
    const res::BitmapEntry* entries = res::Bitmaps(&count);
    for (int i = 0; i < count; ++i)
        if (res::HasLettering(entries[i].id))
            ids.push_back(entries[i].id);
    return ids;
}

bool IsLabel(int id) {
    return id == res::kLabelScores || id == res::kLabelPairs || id == res::kLabelLevel;
}

bool IsOkButton(int id) {
    return id == res::kOk || id == res::kOkPressed;
}

// Where a picture's words may go, in 1x pixels: inside a face's rim, inside a label's sunken
// edges (the level label's bevel and frame are wider), or on the OK button's inner face, where
// the word moves a pixel right and down while the button is held. Ink is light on the dark faces
// and the button, and dark on the light labels.
QRect Room(int id) {
    if (IsOkButton(id))
        return QRect(3, 3, 64, 29).translated(id == res::kOkPressed ? QPoint(1, 1) : QPoint());
    if (id == res::kLabelLevel)
        return QRect(2, 2, 66, 16);
    if (IsLabel(id))
        return QRect(2, 2, 68, 17);
    return QRect(4, 4, 56, 56);
}

int Luma(QRgb c) {
    return (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c)) / 1000;
}

// The bounds of the ink within `room` (in the picture's own pixels); empty when there is none.
// The OK button's face is lighter at its top than a toolbar face, so its ink is told by a higher
// mark.
QRect InkBounds(const QImage& picture, const QRect& room, int id) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QRect ink;
    for (int y = room.top(); y <= room.bottom(); ++y)
        for (int x = room.left(); x <= room.right(); ++x) {
            const int luma = Luma(image.pixel(x, y));
            if (IsLabel(id) ? luma < 140 : luma > (IsOkButton(id) ? 180 : 130))
                ink |= QRect(x, y, 1, 1);
        }
    return ink;
}

QImage Load(const std::string& path) {
    // The pictures of every language lie in the block the game registers at their first use.
    res::UseLargeResources();
    return platform::ReadPng(QString::fromStdString(path));
}

QString Describe(const QRect& r) {
    return QStringLiteral("x %1..%2, y %3..%4")
        .arg(r.left())
        .arg(r.right())
        .arg(r.top())
        .arg(r.bottom());
}

// Every language's picture is there at 1x, 2x and 3x, of the English picture's size, with a
// palette at 1x as the game's table wants; its lettering keeps a margin of a 1x pixel from the
// edge of its room and is centred across it to a 1x pixel or two. English is held to the same
// measure, so the measure itself is the one the English lettering meets.
TEST(Lettering, EveryFaceOfEveryLanguageKeepsItsInkInsideTheFace) {
    std::vector<std::string> languages = {""};
    for (const char* language : res::kLetteringLanguages)
        languages.push_back(language);
    for (const std::string& language : languages) {
        for (int id : LetteredIds()) {
            for (int scale : res::kScales) {
                const std::string path = res::LetteredPathAtScale(id, scale, language);
                SCOPED_TRACE(path);
                const QImage picture = Load(path);
                ASSERT_FALSE(picture.isNull()) << "missing from the resources";
                const QImage english = Load(res::BitmapPathAtScale(id, scale));
                ASSERT_EQ(picture.size(), english.size());
                if (scale == 1) {
                    EXPECT_EQ(picture.format(), QImage::Format_Indexed8);
                }

                const QRect room(Room(id).topLeft() * scale, Room(id).size() * scale);
                const QRect ink = InkBounds(picture, room, id);
                ASSERT_FALSE(ink.isEmpty()) << "no lettering";
                const QRect allowed = room.adjusted(scale, scale, -scale, -scale);
                EXPECT_TRUE(allowed.contains(ink)) << "ink " << Describe(ink).toStdString()
                                                   << " leaves " << Describe(allowed).toStdString();
                const int leftGap = ink.left() - room.left();
                const int rightGap = room.right() - ink.right();
                EXPECT_LE(std::abs(leftGap - rightGap), 2 * scale + 1)
                    << "off centre: " << leftGap << " pixels left, " << rightGap << " right";
            }
        }
    }
}

// The languages of the shipped catalogues and of the lettering are the same, and each has its
// manual: a catalogue added without its pictures would show English buttons in a translated
// game.
TEST(Lettering, EveryShippedCatalogueHasItsLetteringAndManual) {
    const QDir source(QStringLiteral(QUORBIX_SOURCE_DIR));
    QStringList shipped;
    for (const QString& file : QDir(source.filePath(QStringLiteral("translations")))
                                   .entryList({QStringLiteral("quorbix_*.ts")}, QDir::Files))
        shipped << file.mid(8, file.size() - 8 - 3);
    ASSERT_FALSE(shipped.isEmpty());
    QStringList lettered;
    for (const char* language : res::kLetteringLanguages)
        lettered << QString::fromLatin1(language);
    shipped.sort();
    lettered.sort();
    EXPECT_EQ(shipped.join(u' ').toStdString(), lettered.join(u' ').toStdString());
    for (const QString& language : lettered) {
        const QString manual = QStringLiteral("res/help/index.%1.html").arg(language);
        EXPECT_TRUE(QFile::exists(source.filePath(manual))) << manual.toStdString();
    }
}

TEST(Lettering, LanguageNamesFindTheirPictures) {
    struct Case {
        const char* name;
        const char* language;
    };
    const Case cases[] = {
        {"de", "de"},
        {"de_AT", "de"},
        {"de-DE", "de"},
        {"ar_EG.UTF-8", "ar"},
        {"pl_PL@euro", "pl"},
        {"ru", "ru"},
        {"en_GB", ""},
        {"en", ""},
        {"C", ""},
        {"", ""},
        {"it_IT", ""},
        {"dex", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(res::LetteringLanguage(c.name), c.language) << c.name;

    EXPECT_EQ(res::LetteredPathAtScale(res::kFaceNew, 1, "de_DE"),
              ":/res/bitmaps/de/button-new.png");
    EXPECT_EQ(res::LetteredPathAtScale(res::kLabelLevel, 3, "ar"),
              ":/res/bitmaps/ar/label-level@3x.png");
    // Pictures without words, unknown languages and unknown numbers keep the common path.
    EXPECT_EQ(res::LetteredPathAtScale(res::kDigits, 1, "de"), res::BitmapPath(res::kDigits));
    EXPECT_EQ(res::LetteredPathAtScale(res::kFaceNew, 2, "it"),
              res::BitmapPathAtScale(res::kFaceNew, 2));
    EXPECT_EQ(res::LetteredPathAtScale(155, 1, "de"), "");
}

bool Same(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// The game draws the pictures of the language it is set to; pictures without words stay the
// built-in ones, and a picture handed out before the switch shows the new language.
TEST(Lettering, TheGameShowsThePicturesOfItsLanguage) {
    platform::Bitmaps::SetLanguage(QString());
    const platform::Bitmap& face = platform::Bitmaps::Get(res::kFaceNew);
    const QImage englishFace = Load(res::BitmapPath(res::kFaceNew));
    ASSERT_TRUE(Same(face.image(), englishFace));

    platform::Bitmaps::SetLanguage(QStringLiteral("de_DE.UTF-8"));
    const QImage german = Load(":/res/bitmaps/de/button-new.png");
    EXPECT_TRUE(Same(face.image(), german));
    EXPECT_FALSE(Same(face.image(), englishFace));
    EXPECT_TRUE(Same(*platform::Bitmaps::Best(face, 2.0).image,
                     Load(":/res/bitmaps/de/button-new@2x.png")));
    EXPECT_TRUE(Same(platform::Bitmaps::Get(res::kLabelScores).image(),
                     Load(":/res/bitmaps/de/label-scores.png")));
    const res::RawPicture* digits = res::FindRawPicture(res::BitmapPath(res::kDigits));
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(platform::Bitmaps::Get(res::kDigits).image().constBits(), digits->pixels);

    platform::Bitmaps::SetLanguage(QStringLiteral("ar"));
    EXPECT_TRUE(Same(face.image(), Load(":/res/bitmaps/ar/button-new.png")));

    // A language without pictures of its own shows the English ones, built in as ever.
    platform::Bitmaps::SetLanguage(QStringLiteral("it_IT"));
    EXPECT_TRUE(Same(face.image(), englishFace));
    const res::RawPicture* raw = res::FindRawPicture(res::BitmapPath(res::kFaceNew));
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(face.image().constBits(), raw->pixels);
    platform::Bitmaps::Forget();
}

// Without a language set, the pictures and the manual follow the languages the environment asks
// for, as the catalogue does (the application makes the locale from LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG); English comes first or fills in for a language the game does not have.
TEST(Lettering, TheLocaleChoosesThePicturesAndTheManual) {
    QLocale::setDefault(QLocale(QStringLiteral("pl_PL")));
    EXPECT_TRUE(Same(platform::Bitmaps::Get(res::kFaceNew).image(),
                     Load(":/res/bitmaps/pl/button-new.png")));
    EXPECT_EQ(HelpWindow::ContentsUrl(), QUrl(QStringLiteral("qrc:/res/help/index.pl.html")));
    for (const char* name : {"ar_EG", "de", "fr_CA", "es", "ru"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        const QString language = QString::fromLatin1(name).left(2);
        EXPECT_EQ(HelpWindow::ContentsUrl(),
                  QUrl(QStringLiteral("qrc:/res/help/index.%1.html").arg(language)))
            << name;
    }
    for (const char* name : {"en_GB", "it_IT", "C"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        EXPECT_EQ(HelpWindow::ContentsUrl(), QUrl(QStringLiteral("qrc:/help/index.html"))) << name;
    }
}

}  // namespace
