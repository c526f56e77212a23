/*
 * Reads Qt Linguist catalogues, checks their translations and writes a pseudo-translated one.
 * ParseCatalogue walks down from contexts to messages to translations, and each helper starts at
 * an element's start tag and leaves the reader at its end tag, which the loops rely on.
 * CatalogueProblems compares plural forms and placeholders with what the language and the source
 * text call for, while WritePseudoCatalogue passes each source text through PseudoText. Functions
 * that can fail write their reason through the error pointer without testing it, so it must not be
 * null.
 */
#include "translations/Catalogue.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>

namespace i18n {

namespace {

// The text of the element the reader stands at the start of, nested elements' text included
// (a <byte> or a length variant, say); the reader ends at its end.
QString ElementText(QXmlStreamReader& xml) {
    return xml.readElementText(QXmlStreamReader::IncludeChildElements);
}

// Needs message.numerus to be set already, as it decides the layout: a plain message has its text
// directly in the element and gets exactly one entry, possibly empty, while a plural one gets an
// entry for each numerusform child.
void ReadTranslation(QXmlStreamReader& xml, TsMessage& message) {
    message.type = xml.attributes().value(QLatin1String("type")).toString();
    if (!message.numerus) {
        message.translations = {ElementText(xml)};
        return;
    }
    while (xml.readNextStartElement()) {
        if (xml.name() == u"numerusform")
            message.translations.append(ElementText(xml));
        else
            xml.skipCurrentElement();
    }
}

TsMessage ReadMessage(QXmlStreamReader& xml, const QString& context) {
    TsMessage message;
    message.context = context;
    // Attributes belong to the start tag, so this must be read before the loop moves on to the
    // children.
    message.numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
    // The loop ends at the message's own end tag. Each branch has to consume its child completely,
    // or the child's children would be taken for parts of the message.
    while (xml.readNextStartElement()) {
        if (xml.name() == u"source")
            message.source = ElementText(xml);
        else if (xml.name() == u"comment")
            message.comment = ElementText(xml);
        else if (xml.name() == u"translation")
            ReadTranslation(xml, message);
        else
            xml.skipCurrentElement();
    }
    return message;
}

QString Describe(const TsMessage& message) {
    QString name = message.context + QStringLiteral(": \"") + message.source + u'"';
    if (!message.comment.isEmpty())
        name += QStringLiteral(" (") + message.comment + u')';
    // Source texts may span lines. Escaping the breaks keeps each reported problem on one line.
    return name.replace(u'\n', QStringLiteral("\\n"));
}

}  // namespace

std::optional<TsCatalogue> ParseCatalogue(const QByteArray& data, QString* error) {
    QXmlStreamReader xml(data);
    TsCatalogue catalogue;
    // Empty input ends here too, since no root element is found.
    if (!xml.readNextStartElement() || xml.name() != u"TS") {
        *error = QStringLiteral("not a Qt Linguist catalogue");
        return std::nullopt;
    }
    catalogue.language = xml.attributes().value(QLatin1String("language")).toString();
    while (xml.readNextStartElement()) {
        if (xml.name() != u"context") {
            xml.skipCurrentElement();
            continue;
        }
        // Messages get the name as read so far, so the name element has to come before them. It is
        // declared inside the loop so that a context without a name does not inherit the previous
        // one.
        QString name;
        while (xml.readNextStartElement()) {
            if (xml.name() == u"name")
                name = ElementText(xml);
            else if (xml.name() == u"message")
                catalogue.messages.push_back(ReadMessage(xml, name));
            else
                xml.skipCurrentElement();
        }
    }
    // The loops stop in the same way at a proper end and at broken XML, so only this test tells
    // them apart. After an error the messages already read are dropped.
    if (xml.hasError()) {
        *error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
        return std::nullopt;
    }
    return catalogue;
}

std::optional<TsCatalogue> ReadCatalogue(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return std::nullopt;
    }
    // The parser knows no file name, so its message gets the path put in front here.
    auto catalogue = ParseCatalogue(file.readAll(), error);
    if (!catalogue)
        *error = path + QStringLiteral(": ") + *error;
    return catalogue;
}

// Returns the distinct placeholders in sorted order, so two texts can be compared whatever their
// word order. The L is dropped: "%2 of %L1, %2" gives %1 and %2. How often a placeholder occurs is
// lost.
QStringList Placeholders(const QString& text) {
    static const QRegularExpression kPlaceholder(QStringLiteral("%L?([1-9][0-9]?|n)"));
    QStringList found;
    for (const auto& match : kPlaceholder.globalMatch(text)) {
        const QString name = u'%' + match.captured(1);
        if (!found.contains(name))
            found.append(name);
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Gives the number of plural forms and the zero-based indexes of those that stand for a single
// number. Only the part before the underscore counts, so de_AT is treated as de. An unlisted
// language gives no value.
std::optional<PluralForms> PluralFormsOf(const QString& language) {
    const QString code = language.section(u'_', 0, 0).toLower();
    // English, German and Spanish: one (1), other. Polish: one (1), few, many.
    if (code == u"en" || code == u"de" || code == u"es")
        return PluralForms{2, {0}};
    // French: 0 and 1 share the first form, which therefore needs the number.
    if (code == u"fr")
        return PluralForms{2, {}};
    // Russian: 1, 21, 31 ...; 2-4, 22-24 ...; the rest.
    if (code == u"ru")
        return PluralForms{3, {}};
    // Three forms as in Russian, but the first serves 1 alone and not 21 as well, so it may leave
    // the number out.
    if (code == u"pl")
        return PluralForms{3, {0}};
    // Arabic: zero, one, two, few (3-10), many (11-99), other.
    if (code == u"ar")
        return PluralForms{6, {0, 1, 2}};
    return std::nullopt;
}

// Collects every problem instead of stopping at the first. With an unknown language the number of
// forms cannot be checked and no form may omit its number, but the placeholders are still
// compared.
QStringList CatalogueProblems(const TsCatalogue& catalogue) {
    QStringList problems;
    const auto plural = PluralFormsOf(catalogue.language);
    if (!plural)
        problems.append(QStringLiteral("unknown language \"%1\"").arg(catalogue.language));
    for (const TsMessage& message : catalogue.messages) {
        const QString name = Describe(message);
        // Unfinished and dropped messages are reported once for their state, and their texts are
        // not looked at.
        if (message.type == u"unfinished") {
            problems.append(name + QStringLiteral(": unfinished"));
            continue;
        }
        if (message.type == u"vanished" || message.type == u"obsolete") {
            problems.append(name + QStringLiteral(": no longer in the sources"));
            continue;
        }
        // No continue here: the forms that are present are still checked one by one below.
        if (message.numerus && plural && message.translations.size() != plural->count) {
            problems.append(name + QStringLiteral(": %1 plural forms, the language has %2")
                                       .arg(message.translations.size())
                                       .arg(plural->count));
        }
        const QStringList wanted = Placeholders(message.source);
        // What a form may contain when it spells out its number: for "%n points in %1" the full
        // list is %1 and %n, and this one just %1.
        QStringList withoutNumber = wanted;
        withoutNumber.removeAll(QStringLiteral("%n"));
        for (qsizetype form = 0; form < message.translations.size(); ++form) {
            const QString& text = message.translations[form];
            const QString which =
                message.numerus ? QStringLiteral(" (plural form %1)").arg(form + 1) : QString();
            if (text.isEmpty()) {
                problems.append(name + which + QStringLiteral(": empty translation"));
                continue;
            }
            const QStringList found = Placeholders(text);
            // A form that stands for one number only may say it in words ("one point").
            const bool mayOmitNumber =
                message.numerus && plural &&
                std::find(plural->singleNumberForms.begin(), plural->singleNumberForms.end(),
                          form) != plural->singleNumberForms.end();
            // In English the first plural form may read "one point" for "%n points", but the
            // second must contain %n. Other placeholders are required in all forms.
            if (found != wanted && !(mayOmitNumber && found == withoutNumber)) {
                problems.append(name + which +
                                QStringLiteral(": placeholders %1 where the source has %2")
                                    .arg(found.join(u' '), wanted.join(u' ')));
            }
        }
    }
    return problems;
}

QString PseudoText(const QString& source) {
    static const QString kPlain =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Paired with the plain letters by position, so both strings must keep the same length and
    // order, with one UTF-16 unit per letter.
    static const QString kAccented =
        QStringLiteral("ÅƁÇÐÉƑĜĤÎĴĶĻṀÑÖÞǪŔŜŢÛṼŴẊÝŽåƀçðéƒĝĥîĵķļɱñöþǫŕšţûṽŵẋýž");
    // Kept as they are: placeholders, entities and markup of rich text.
    static const QRegularExpression kKeep(
        QStringLiteral("%L?([1-9][0-9]?|n)|&[A-Za-z]+;|&#[0-9]+;|<[^>]*>"));
    QString out = QStringLiteral("[");
    qsizetype letters = 0;
    for (qsizetype i = 0; i < source.size();) {
        // Anchored at i, so only something to keep that starts right here matches. An unanchored
        // search would find a later one and skip the text before it.
        const auto keep = kKeep.match(source, i, QRegularExpression::NormalMatch,
                                      QRegularExpression::AnchorAtOffsetMatchOption);
        if (keep.hasMatch()) {
            const QString kept = keep.captured(0);
            out += kept;
            i += kept.size();
            // What the reader sees: no markup, one character for an entity, a placeholder's
            // own length (about what a number fills in).
            letters += kept.startsWith(u'<') ? 0 : kept.startsWith(u'&') ? 1 : kept.size();
            continue;
        }
        const QChar ch = source[i++];
        const qsizetype plain = kPlain.indexOf(ch);
        out += plain >= 0 ? kAccented[plain] : ch;
        ++letters;
    }
    // About 40 % longer in all: the brackets, a blank and the tildes.
    const qsizetype tildes = std::max<qsizetype>(1, (letters * 4 + 5) / 10 - 3);
    // With 20 letters (80 + 5) / 10 - 3 gives 5 tildes, and with the blank and two brackets 8
    // characters are added, which is 40 %. Short texts would come out at zero or below and get one
    // tilde.
    out += u' ' + QString(tildes, u'~') + u']';
    return out;
}

// Uses only context, source, comment and plural flag of the input. Its translations and their
// types are ignored, so unfinished messages come out as finished ones.
bool WritePseudoCatalogue(const QString& in, const QString& out, QString* error) {
    const auto catalogue = ReadCatalogue(in, error);
    if (!catalogue)
        return false;
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failure leaves
    // an existing catalogue as it was.
    QSaveFile file(out);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = out + QStringLiteral(": ") + file.errorString();
        return false;
    }
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    // Plural rules of English: the pseudo-language has English's grammar.
    xml.writeAttribute(QStringLiteral("language"), QStringLiteral("en"));
    xml.writeAttribute(QStringLiteral("sourcelanguage"), QStringLiteral("en"));
    QString context;
    bool open = false;
    for (const TsMessage& message : catalogue->messages) {
        // Neighbouring messages of the same context share one element. The flag is needed besides
        // the name, because a first context with an empty name would equal the initial value and
        // not be opened.
        if (!open || message.context != context) {
            if (open)
                xml.writeEndElement();
            xml.writeStartElement(QStringLiteral("context"));
            xml.writeTextElement(QStringLiteral("name"), message.context);
            context = message.context;
            open = true;
        }
        xml.writeStartElement(QStringLiteral("message"));
        if (message.numerus)
            xml.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
        xml.writeTextElement(QStringLiteral("source"), message.source);
        if (!message.comment.isEmpty())
            xml.writeTextElement(QStringLiteral("comment"), message.comment);
        const QString text = PseudoText(message.source);
        if (message.numerus) {
            xml.writeStartElement(QStringLiteral("translation"));
            // Written twice because English, the language declared above, has two plural forms.
            xml.writeTextElement(QStringLiteral("numerusform"), text);
            xml.writeTextElement(QStringLiteral("numerusform"), text);
            xml.writeEndElement();
        } else {
            xml.writeTextElement(QStringLiteral("translation"), text);
        }
        xml.writeEndElement();
    }
    // Closes the last context. Without any messages none was opened, and this would close the root
    // element instead.
    if (open)
        xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    // Errors from the writes above surface here as well, as commit fails if an earlier write did.
    if (!file.commit()) {
        *error = out + QStringLiteral(": ") + file.errorString();
        return false;
    }
    return true;
}

}  // namespace i18n
