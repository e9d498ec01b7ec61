#include "support/pseudo_translator.h"

#include <QTextDocument>

#include <cmath>

namespace hobwright::testing {

namespace {

const QString lowerAccented = QStringLiteral("àƀçðéƒĝĥîĵķļɱñôþǫŕšţûṽŵẋýž");
const QString upperAccented = QStringLiteral("ÅƁÇÐÉƑĜĤÎĴĶĻṀÑÖÞǪŔŠŢÛṼŴẊÝŽ");

bool isVowel(QChar c) {
    return QStringLiteral("aeiouAEIOU").contains(c);
}

// The length of the placeholder at `at` ("%1", "%12", "%n", "%L1", "%Ln"), or 0.
qsizetype placeholderLength(const QString& text, qsizetype at) {
    if (text.at(at) != QLatin1Char('%')) {
        return 0;
    }
    qsizetype end = at + 1;
    if (end < text.size() && text.at(end) == QLatin1Char('L')) {
        ++end;
    }
    if (end < text.size() && text.at(end) == QLatin1Char('n')) {
        return end + 1 - at;
    }
    const qsizetype digits = end;
    while (end < text.size() && text.at(end).isDigit()) {
        ++end;
    }
    return end > digits ? end - at : 0;
}

// The length of the tag or entity at `at` in rich text ("<br/>", "&amp;"), or 0.
qsizetype markupLength(const QString& text, qsizetype at) {
    const QChar opening = text.at(at);
    if (opening != QLatin1Char('<') && opening != QLatin1Char('&')) {
        return 0;
    }
    const QChar closing = opening == QLatin1Char('<') ? QLatin1Char('>') : QLatin1Char(';');
    const qsizetype end = text.indexOf(closing, at);
    if (end < 0 || (opening == QLatin1Char('&') && end - at > 10)) {
        return 0;
    }
    return end + 1 - at;
}

} // namespace

QString PseudoTranslator::translate(const char* context, const char* sourceText,
                                    const char* /*disambiguation*/, int /*n*/) const {
    if (context == nullptr || sourceText == nullptr ||
        !QByteArray(context).startsWith("hobwright")) {
        return {};
    }
    return lengthen(QString::fromUtf8(sourceText));
}

QString PseudoTranslator::lengthen(const QString& text) {
    if (text.isEmpty()) {
        return text;
    }
    const bool rich = Qt::mightBeRichText(text);
    QString made;
    // What a person sees of the text, and what the made-up form has added to it so far.
    int shown = 0;
    int added = 0;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype kept = rich ? markupLength(text, at) : 0;
        const qsizetype placeholder = placeholderLength(text, at);
        if (kept > 0 || placeholder > 0) {
            shown += static_cast<int>(placeholder);
            made += text.mid(at, std::max(kept, placeholder));
            at += std::max(kept, placeholder);
            continue;
        }
        const QChar c = text.at(at++);
        ++shown;
        if (!rich && c == QLatin1Char('&') && at < text.size()) {
            // The mnemonic's letter stays, so Alt with it still works.
            made += c;
            made += text.at(at++);
            continue;
        }
        if (c.unicode() >= 'a' && c.unicode() <= 'z') {
            made += lowerAccented.at(c.unicode() - 'a');
        } else if (c.unicode() >= 'A' && c.unicode() <= 'Z') {
            made += upperAccented.at(c.unicode() - 'A');
        } else {
            made += c;
            continue;
        }
        if (isVowel(c)) {
            made += lowerAccented.at(c.toLower().unicode() - 'a');
            ++added;
        }
    }
    const int brackets = rich ? 0 : 2;
    const int needed = static_cast<int>(std::ceil(shown * 0.4));
    const QString padding(std::max(0, needed - added - brackets), QLatin1Char('~'));
    if (!rich) {
        return QLatin1Char('[') + made + padding + QLatin1Char(']');
    }
    // In markup the padding goes before the closing tags, where it is shown.
    qsizetype end = made.size();
    while (end > 0 && made.at(end - 1) == QLatin1Char('>')) {
        end = made.lastIndexOf(QLatin1Char('<'), end - 1);
    }
    return made.insert(std::max<qsizetype>(end, 0), padding);
}

} // namespace hobwright::testing
