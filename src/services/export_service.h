#pragma once

#include "models/recipe.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdint>

namespace hobwright {

// Moves recipe lists in and out of the two exchange formats, JSON and CSV. Writing always gives
// the same shape; reading is lenient about missing keys, letter case and out-of-range
// temperatures. Imported recipes are always new recipes. Holds no state.
class ExportService {
public:
    static QString toJSON(const RecipeList& recipes);
    // All or nothing: throws FormatError on the first problem, never returns part of a document.
    static RecipeList fromJSON(const QString& text);

    static QString toCSV(const RecipeList& recipes);
    // Never fails: a line that cannot be used is skipped.
    static RecipeList fromCSV(const QString& text);

    // Throws FileSystemError when the file cannot be read, is not a regular file or is larger
    // than maxFileSize; FormatError when it is not UTF-8.
    static QString readFile(const QString& path);
    // The text of bytes read elsewhere (standard input), as readFile checks it; `source` names
    // them in the failure.
    static QString decodeText(const QByteArray& bytes, const QString& source);
    // Replaces the file atomically; throws FileSystemError when that failed.
    static void writeFile(const QString& path, const QString& content);

    static constexpr int defaultTemperature = 350;
    static constexpr qint64 maxFileSize = qint64(256) * 1024 * 1024;

private:
    // Timer parts may lie outside their usual ranges; they are added up. Throws std::range_error
    // for a total that is negative or longer than 255 hours.
    static Recipe _createRecipe(const QString& name, std::int64_t temperature, std::int64_t hours,
                                std::int64_t minutes, std::int64_t seconds, Intensity intensity,
                                TimerStart timerStart, TimerEnd timerEnd);

    static Intensity _parseIntensity(const QString& text);
    static TimerStart _parseTimerStart(const QString& text);
    static TimerEnd _parseTimerEnd(const QString& text);

    static QString _escapeCSV(const QString& text);
    static QStringList _parseCSVLine(const QString& line);
    static Recipe _recipeFromCSVFields(const QStringList& fields);
};

} // namespace hobwright
