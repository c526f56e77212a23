#include "results/NameLetters.h"

#include <QChar>
#include <QStringList>

#include "records/Cp1252.h"
#include "results/EnterName.h"

namespace {

// The Russian, Ukrainian and Belarusian letters in Latin ones, as passports spell them, from
// U+0400. An empty entry drops the letter (the hard and soft signs).
constexpr const char* kCyrillic[0x60] = {
    "E", "Yo", "Dj", "G", "Ye", "Dz", "I",  "Yi", "J",  "Lj",   "Nj", "C", "K", "I", "U",  "Dz",
    "A", "B",  "V",  "G", "D",  "E",  "Zh", "Z",  "I",  "Y",    "K",  "L", "M", "N", "O",  "P",
    "R", "S",  "T",  "U", "F",  "Kh", "Ts", "Ch", "Sh", "Shch", "",   "Y", "",  "E", "Yu", "Ya",
    "a", "b",  "v",  "g", "d",  "e",  "zh", "z",  "i",  "y",    "k",  "l", "m", "n", "o",  "p",
    "r", "s",  "t",  "u", "f",  "kh", "ts", "ch", "sh", "shch", "",   "y", "",  "e", "yu", "ya",
    "e", "yo", "dj", "g", "ye", "dz", "i",  "yi", "j",  "lj",   "nj", "c", "k", "i", "u",  "dz",
};

// Latin letters whose accent-free form is not their Unicode decomposition.
QString LatinWithoutAccent(char32_t ch) {
    switch (ch) {
        case U'Ł':
            return QStringLiteral("L");
        case U'ł':
            return QStringLiteral("l");
        case U'Đ':
            return QStringLiteral("D");
        case U'đ':
            return QStringLiteral("d");
        case U'ı':
            return QStringLiteral("i");
        default:
            break;
    }
    // The letter without its combining marks, when that is a letter of the code page.
    const QString decomposed = QString::fromUcs4(&ch, 1).normalized(QString::NormalizationForm_D);
    QString base;
    for (char32_t part : decomposed.toUcs4()) {
        if (QChar::category(part) == QChar::Mark_NonSpacing)
            continue;
        if (!IsNameChar(part))
            return {};
        base += QString::fromUcs4(&part, 1);
    }
    return base;
}

}  // namespace

bool MayTypeInName(char32_t ch) {
    if (IsNameChar(ch))
        return true;
    switch (QChar::category(ch)) {
        case QChar::Letter_Uppercase:
        case QChar::Letter_Lowercase:
        case QChar::Letter_Titlecase:
        case QChar::Letter_Modifier:
        case QChar::Letter_Other:
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Number_DecimalDigit:
            return true;
        default:
            return false;
    }
}

QString StorableName(const QString& typed, int maxChars) {
    QString kept;
    // Composed first, so a letter typed as a base and a combining accent counts as one.
    for (char32_t ch : typed.normalized(QString::NormalizationForm_C).toUcs4()) {
        if (IsNameChar(ch)) {
            kept += QString::fromUcs4(&ch, 1);
        } else if (ch >= 0x400 && ch < 0x460) {
            const char* latin = kCyrillic[ch - 0x400];
            kept += QString::fromLatin1(latin);
        } else if (const QString latin = LatinWithoutAccent(ch); !latin.isEmpty()) {
            kept += latin;
        } else if (QChar::category(ch) != QChar::Mark_NonSpacing) {
            kept += u'?';
        }
    }
    return kept.left(maxChars);
}
