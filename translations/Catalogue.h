// Qt Linguist catalogues (.ts) read for checking, and the pseudo-language's words: the tools of
// the catalogues, not of the game (QtCore only).
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace i18n {

struct TsMessage {
    QString context;
    QString source;
    QString comment;  // the disambiguation, part of the message's identity
    bool numerus = false;
    // The translation's type attribute: empty when finished, else "unfinished", "vanished" or
    // "obsolete".
    QString type;
    // The translation, or one per plural form of a numerus message.
    QStringList translations;
};

struct TsCatalogue {
    QString language;  // the language attribute, e.g. "de_DE" or "ru"
    std::vector<TsMessage> messages;
};

// Reads a catalogue; nullopt with `error` set when the file cannot be read or is not one.
std::optional<TsCatalogue> ReadCatalogue(const QString& path, QString* error);
std::optional<TsCatalogue> ParseCatalogue(const QByteArray& xml, QString* error);

// The placeholders of a text, sorted and each once: "%1" to "%99" and "%n". A localised "%L1" or
// "%Ln" counts as "%1" or "%n": a translator may choose the localised digits.
QStringList Placeholders(const QString& text);

// How many plural forms a numerus message has in a language, and which of them stand for one
// number only (so that form may name the number in words instead of "%n"), as Qt's rules have
// them. Unknown languages: nullopt.
struct PluralForms {
    int count;
    std::vector<int> singleNumberForms;
};
std::optional<PluralForms> PluralFormsOf(const QString& language);

// Everything that keeps a catalogue from shipping, one line each naming the message: a message
// unfinished, vanished or obsolete, an empty translation, the wrong number of plural forms, a
// translation whose placeholders differ from its source's.
QStringList CatalogueProblems(const TsCatalogue& catalogue);

// The pseudo-language's text of a source text: accented letters, wrapped in brackets and
// lengthened by about 40 %, so an untranslated word (plain letters) or one cut off (no closing
// bracket) shows at a glance. Placeholders, the '&' of a shortcut letter and markup stay intact.
QString PseudoText(const QString& source);

// Writes `in` (a catalogue lupdate made) to `out` with every message translated into the
// pseudo-language. False with `error` set on failure.
bool WritePseudoCatalogue(const QString& in, const QString& out, QString* error);

}  // namespace i18n
