/*
 * Measures, shortens and checks recipe names by whole code points, turning the UTF-16 text into
 * UCS-4 before it counts or tests characters. One range test decides what can be stored; the
 * yes/no check and the message naming the offenders both use it, so they agree. The device file
 * check adds the empty-name case in front of that message, and length is judged separately.
 */
#include "utils/recipe_name_rules.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace hobwright::recipe_name_rules {

namespace {

constexpr char32_t firstStorable = 0x01;
constexpr char32_t lastStorable = 0xFF;

bool storable(char32_t codePoint) {
    return codePoint >= firstStorable && codePoint <= lastStorable;
}

// Shows a character as itself when it can be seen, else as U+XXXX.
QString describe(char32_t codePoint) {
    const QString text = QString::fromUcs4(&codePoint, 1);
    const QChar::Category category = QChar::category(codePoint);
    const bool invisible =
        codePoint < 0x20 || category == QChar::Other_Control || category == QChar::Other_Format ||
        category == QChar::Other_Surrogate || category == QChar::Other_NotAssigned ||
        category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
    if (invisible) {
        // The padding fills up to four digits and cuts nothing: a zero reads U+0000, U+200B keeps
        // its four digits and U+E0001 its five.
        return QStringLiteral("U+") +
               QString::number(static_cast<uint>(codePoint), 16).toUpper().rightJustified(4, '0');
    }
    return text;
}

} // namespace

int characterCount(const QString& name) {
    return static_cast<int>(name.toUcs4().size());
}

std::optional<QString> lengthError(const QString& name) {
    const int count = characterCount(name);
    if (count <= maxTypedLength) {
        return std::nullopt;
    }
    return QCoreApplication::translate("hobwright::recipe_name_rules",
                                       "A name holds at most %1 characters; this one has %2")
        .arg(maxTypedLength)
        .arg(count);
}

QString copyName(const QString& name) {
    // The cooktop stores one byte per character, so a translation of the suffix keeps to the
    // characters up to U+00FF.
    const QString suffix = QCoreApplication::translate(
        "hobwright::recipe_name_rules", " Copy", "added to a recipe's name for the name of a copy");
    QList<uint> codePoints = name.toUcs4();
    // The suffix is measured in UTF-16 units, which equal characters only while it keeps to the
    // range above. " Copy" takes 5 of the 27, so a name of 22 characters stays whole and one of 23
    // loses its last.
    const qsizetype room = maxTypedLength - suffix.size();
    if (codePoints.size() <= room) {
        return name + suffix;
    }
    // Cutting the code points, not the QString, keeps an emoji from being split into half a
    // surrogate pair.
    codePoints.resize(room);
    // The cut may leave a space where the name went on; the suffix brings its own.
    while (!codePoints.isEmpty() && QChar::isSpace(static_cast<char32_t>(codePoints.back()))) {
        codePoints.removeLast();
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(codePoints.constData()),
                             codePoints.size()) +
           suffix;
}

bool isStorable(const QString& name) {
    const QList<uint> codePoints = name.toUcs4();
    // This holds for an empty name too, as there is no character to fail the test.
    return std::all_of(codePoints.begin(), codePoints.end(),
                       [](uint c) { return storable(static_cast<char32_t>(c)); });
}

std::optional<QString> characterError(const QString& name) {
    QStringList shown;
    for (uint c : name.toUcs4()) {
        const auto codePoint = static_cast<char32_t>(c);
        if (!storable(codePoint)) {
            const QString text = describe(codePoint);
            // Each character is named once, in the order of first appearance, however often the
            // name repeats it.
            if (!shown.contains(text)) {
                shown << text;
            }
        }
    }
    if (shown.isEmpty()) {
        return std::nullopt;
    }
    return QCoreApplication::translate("hobwright::recipe_name_rules",
                                       "The cooktop cannot store %1 in a name")
        .arg(shown.join(QStringLiteral(" ")));
}

std::optional<QString> deviceFileProblem(const QString& name) {
    // Emptiness has to be asked about here, because characterError() finds nothing to report in an
    // empty name.
    if (name.isEmpty()) {
        return QCoreApplication::translate("hobwright::recipe_name_rules",
                                           "A recipe without a name is not kept in the cooktop's "
                                           "file");
    }
    return characterError(name);
}

} // namespace hobwright::recipe_name_rules
