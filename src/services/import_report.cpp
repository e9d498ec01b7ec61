/*
 * Collects what an import has to tell about single lines and words it for the user. The two add
 * functions count each line but keep only the first few, and _entries() works out from the count
 * and the kept lines how many go unnamed. notes() joins the two kinds, and summary() puts the
 * recipe count before them.
 */
#include "services/import_report.h"

#include <QStringList>

namespace hobwright {

namespace {

constexpr qsizetype shownValueLength = 24;

void keepIfListed(std::vector<ImportReport::LineNote>& lines, qsizetype line,
                  const QString& reason) {
    if (qsizetype(lines.size()) < ImportReport::listedLines) {
        lines.push_back({line, reason});
    }
}

} // namespace

void ImportReport::addSkippedLine(qsizetype line, const QString& reason) {
    ++_skippedCount;
    keepIfListed(_skipped, line, reason);
}

void ImportReport::addDefaultedLine(qsizetype line, const QString& reason) {
    ++_defaultedCount;
    keepIfListed(_defaulted, line, reason);
}

QString ImportReport::notes() const {
    QStringList parts;
    if (_skippedCount > 0) {
        const QString entries = _entries(_skippedCount, _skipped);
        // One line has a text of its own because plural forms come from a loaded translation:
        // without one, %n is merely replaced by the number.
        parts << (_skippedCount == 1
                      ? tr("1 line skipped: %1").arg(entries)
                      : tr("%n lines skipped: %1", nullptr, int(_skippedCount)).arg(entries));
    }
    if (_defaultedCount > 0) {
        const QString entries = _entries(_defaultedCount, _defaulted);
        parts << (_defaultedCount == 1
                      ? tr("1 line read with defaults: %1").arg(entries)
                      : tr("%n lines read with defaults: %1", nullptr, int(_defaultedCount))
                            .arg(entries));
    }
    return parts.join(tr("; ", "between the notes of an import"));
}

QString ImportReport::summary() const {
    const int count = static_cast<int>(_recipeCount);
    return hasNotes() ? tr("Imported %n recipes; %1", nullptr, count).arg(notes())
                      : tr("Imported %n recipes", nullptr, count);
}

QString ImportReport::shownValue(const QString& text) {
    // The cut comes before control characters are written out, so the limit counts the field's own
    // characters: 24 are shown whole, 25 are cut to 24 and "…".
    return text.size() > shownValueLength
               ? visibleText(text.left(shownValueLength)) + QStringLiteral("…")
               : visibleText(text);
}

QString ImportReport::visibleText(const QString& text) {
    QString shown;
    for (const QChar character : text) {
        // A tab becomes "U+0009": hexadecimal 9, padded to four digits. Surrogates are of another
        // category, so both halves of a character above U+FFFF pass unchanged.
        shown += character.category() == QChar::Other_Control
                     ? QStringLiteral("U+") + QString::number(character.unicode(), 16)
                                                  .toUpper()
                                                  .rightJustified(4, QLatin1Char('0'))
                     : QString(character);
    }
    return shown;
}

// "line 4, …; line 9, …" with "; … and n more" past the lines kept.
QString ImportReport::_entries(qsizetype count, const std::vector<LineNote>& lines) {
    QStringList entries;
    for (const LineNote& note : lines) {
        // The reason goes in last, so that a "%1" quoted from the file is not taken for a place to
        // fill.
        entries << tr("line %1, %2").arg(note.line).arg(note.reason);
    }
    // Five lines counted and three kept give "… and 2 more".
    const auto left = count - qsizetype(lines.size());
    if (left > 0) {
        entries << tr("… and %n more", nullptr, int(left));
    }
    return entries.join(tr("; ", "between the lines an import note lists"));
}

} // namespace hobwright
