#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <vector>

namespace hobwright {

// What an import made of an exchange file: how many recipes it read, the lines it skipped and
// the lines whose numbers it could not read and took defaults for, each with a short reason.
// The window and the command-line tool both tell it in the words of summary(). Only the first
// few lines of each kind are kept; the rest are counted.
class ImportReport {
    Q_DECLARE_TR_FUNCTIONS(hobwright::ImportReport)

public:
    struct LineNote {
        qsizetype line = 0; // 1-based, counting every line break of the file
        QString reason;

        bool operator==(const LineNote&) const = default;
    };

    // How many lines of each kind the messages name before "… and n more".
    static constexpr qsizetype listedLines = 3;

    void setRecipeCount(std::size_t count) { _recipeCount = count; }
    std::size_t recipeCount() const { return _recipeCount; }

    void addSkippedLine(qsizetype line, const QString& reason);
    void addDefaultedLine(qsizetype line, const QString& reason);

    qsizetype skippedCount() const { return _skippedCount; }
    qsizetype defaultedCount() const { return _defaultedCount; }
    // The first listedLines of each kind, in file order.
    const std::vector<LineNote>& skippedLines() const { return _skipped; }
    const std::vector<LineNote>& defaultedLines() const { return _defaulted; }

    bool hasNotes() const { return _skippedCount > 0 || _defaultedCount > 0; }

    // "3 lines skipped: line 4, only 7 of 8 fields; line 9, timer hours cannot exceed 255; …",
    // then "1 line read with defaults: line 6, temperature 'hot' is not a number (read as 350)";
    // empty when every line was read as it is.
    QString notes() const;
    // "Imported 40 recipes", followed by "; " and the notes when there are any.
    QString summary() const;

    // A field's text as a message quotes it: control characters written as U+XXXX, and cut
    // after a few words so that one long field cannot flood the message.
    static QString shownValue(const QString& text);
    // The whole text with its control characters written as U+XXXX: U+0000 would end a message
    // early, and a line break would break its line.
    static QString visibleText(const QString& text);

private:
    static QString _entries(qsizetype count, const std::vector<LineNote>& lines);

    std::size_t _recipeCount = 0;
    qsizetype _skippedCount = 0;
    qsizetype _defaultedCount = 0;
    std::vector<LineNote> _skipped;
    std::vector<LineNote> _defaulted;
};

} // namespace hobwright
