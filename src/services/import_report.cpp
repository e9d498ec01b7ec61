/*
 * Collects what went wrong line by line during an import and words it as one message. Each kind of
 * problem has a full count and a short list of notes; _listed() joins the two, naming the lines
 * kept and giving the rest as a number. The summary puts the recipe count in front.
 */
#include "services/import_report.h"

#include <QStringList>

namespace hobwright {

namespace {

constexpr qsizetype shownValueLength = 24;

void keepIfListed(std::vector<ImportReport::LineNote>& lines, qsizetype line,
                  const QString& reason) {
    // Notes past the limit are dropped while the callers' counts go on, so a file with thousands
    // of bad lines costs no more memory than one with three.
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
        parts << _listed(QStringLiteral("skipped"), _skippedCount, _skipped);
    }
    if (_defaultedCount > 0) {
        parts << _listed(QStringLiteral("read with defaults"), _defaultedCount, _defaulted);
    }
    return parts.join(QStringLiteral("; "));
}

QString ImportReport::summary() const {
    const QString imported = QStringLiteral("Imported %1 recipes").arg(_recipeCount);
    return hasNotes() ? imported + QStringLiteral("; ") + notes() : imported;
}

QString ImportReport::shownValue(const QString& text) {
    // Cut before the control characters are spelled out, so no U+XXXX is split; the result can
    // therefore be longer than 24 characters.
    return text.size() > shownValueLength
               ? visibleText(text.left(shownValueLength)) + QStringLiteral("…")
               : visibleText(text);
}

QString ImportReport::visibleText(const QString& text) {
    QString shown;
    for (const QChar character : text) {
        // A tab, for example, becomes U+0009: hexadecimal 9 padded to four digits.
        shown += character.category() == QChar::Other_Control
                     ? QStringLiteral("U+") + QString::number(character.unicode(), 16)
                                                  .toUpper()
                                                  .rightJustified(4, QLatin1Char('0'))
                     : QString(character);
    }
    return shown;
}

// "2 lines skipped: line 4, …; line 9, …" with "; … and n more" past the lines kept.
QString ImportReport::_listed(const QString& kind, qsizetype count,
                              const std::vector<LineNote>& lines) {
    QStringList entries;
    for (const LineNote& note : lines) {
        // The reason is filled in last, so a "%1" quoted from the file is not taken for a
        // placeholder.
        entries << QStringLiteral("line %1, %2").arg(note.line).arg(note.reason);
    }
    // With 5 lines counted and 3 kept, the list ends in "… and 2 more".
    const auto left = count - qsizetype(lines.size());
    if (left > 0) {
        entries << QStringLiteral("… and %1 more").arg(left);
    }
    return QStringLiteral("%1 %2 %3: ")
               .arg(count)
               .arg(count == 1 ? QStringLiteral("line") : QStringLiteral("lines"), kind) +
           entries.join(QStringLiteral("; "));
}

} // namespace hobwright
