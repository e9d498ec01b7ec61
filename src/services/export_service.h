#pragma once

#include "models/recipe.h"
#include "services/import_report.h"
#include "utils/errors.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <optional>

namespace hobwright {

// Moves recipe lists in and out of the two exchange formats, JSON and CSV. Writing always gives
// the same shape; reading is lenient about missing keys, letter case and out-of-range
// temperatures. Imported recipes are always new recipes. Holds no state.
class ExportService {
    Q_DECLARE_TR_FUNCTIONS(hobwright::ExportService)

public:
    enum class Format { json, csv };

    static QString toJSON(const RecipeList& recipes);
    // The same text as UTF-8, written recipe by recipe.
    static QByteArray toJSONBytes(const RecipeList& recipes);
    // All or nothing: throws FormatError on the first problem, never returns part of a document.
    static RecipeList fromJSON(const QString& text);
    // The same from UTF-8 text, read as it is. When `stop` is set while it reads, it ends early
    // and returns nothing. Both throw tooManyRecipes() at the recipe beyond maxRecipes.
    static RecipeList fromJSONBytes(QByteArrayView utf8, const std::atomic_bool* stop = nullptr);

    static QString toCSV(const RecipeList& recipes);
    static QByteArray toCSVBytes(const RecipeList& recipes);
    // Fails only at a recipe beyond maxRecipes, throwing tooManyRecipes(): a line that cannot be
    // used is skipped. The separator is a semicolon when the header line has more semicolons than
    // commas, else a comma. When `stop` is set while it reads, it ends early with part of the
    // recipes. `report`, when given, gets the number of
    // recipes read, the lines skipped and the lines whose numbers were not numbers.
    static RecipeList fromCSV(const QString& text, const std::atomic_bool* stop = nullptr,
                              ImportReport* report = nullptr);
    // The same from UTF-8 text, read as it is.
    static RecipeList fromCSVBytes(QByteArrayView utf8, const std::atomic_bool* stop = nullptr,
                                   ImportReport* report = nullptr);

    // The pieces of the two formats as toJSONBytes() and toCSVBytes() write them, for a writer
    // that writes one recipe at a time: the JSON document's start, each recipe (the list's first
    // or not) and the end after `count` recipes; the CSV header line and each recipe's line.
    static QByteArray jsonStart();
    static QByteArray jsonRecipe(const Recipe& recipe, bool first);
    static QByteArray jsonEnd(std::size_t count);
    static QByteArray csvHeaderLine();
    static QByteArray csvLine(const Recipe& recipe);
    // The recipe of one CSV record (not the header) that starts on line `line`, as fromCSV()
    // reads it; nothing for a blank record or one it skips, which `report` is told of with the
    // numbers that were not numbers. Never refuses a recipe for being one too many.
    static std::optional<Recipe> recipeOfCSVRecord(QStringView record, char16_t separator,
                                                   qsizetype line, ImportReport& report);

    // Reads exchange JSON from `in` as fromJSON() reads it, handing over each recipe as soon as
    // it is read (RecipeJsonReader::stream()).
    static void streamJSON(std::istream& in, const std::function<void(Recipe&&)>& take,
                           const std::function<void()>& restart);

    // Reads and decodes an exchange file, failing as readFile() and fromJSON() do. `report`, when
    // given, tells what was read: a JSON file is read whole or not at all, so its report only
    // counts the recipes.
    static RecipeList importFile(const QString& path, Format format,
                                 const std::atomic_bool* stop = nullptr,
                                 ImportReport* report = nullptr);
    // The same for bytes read elsewhere (standard input); `source` names them in the failure.
    static RecipeList importBytes(const QByteArray& bytes, Format format, const QString& source,
                                  const std::atomic_bool* stop = nullptr,
                                  ImportReport* report = nullptr);
    // Writes the recipes to the file in the format, as writeFile() does.
    static void exportFile(const QString& path, Format format, const RecipeList& recipes);

    // Throws FileSystemError when the file cannot be read, is not a regular file or is larger
    // than maxFileSize; FormatError when it is not UTF-8.
    static QString readFile(const QString& path);
    // Throws FileSystemError as readFile() does when the file is not there or not a regular file;
    // its size is not looked at, for a reader that never holds the file whole.
    static void checkReadableFile(const QString& path);
    // The text of bytes read elsewhere (standard input), as readFile checks it; `source` names
    // them in the failure.
    static QString decodeText(const QByteArray& bytes, const QString& source);
    // Whether the bytes are well-formed UTF-8, as a strict decoder takes them (no overlong forms,
    // no surrogates, nothing above U+10FFFF, no character cut off); quick over ASCII.
    static bool isValidUtf8(QByteArrayView bytes);
    // Replaces the file atomically; throws FileSystemError when that failed.
    static void writeFile(const QString& path, const QString& content);
    static void writeBytes(const QString& path, const QByteArray& utf8);

    // A recipe from an exchange file's values: the temperature clamped to the cooktop's range,
    // the timer's parts added up, labels read leniently. Throws std::range_error for a timer
    // that is negative or longer than 255 hours.
    static Recipe createRecipe(const QString& name, std::int64_t temperature, std::int64_t hours,
                               std::int64_t minutes, std::int64_t seconds, const QString& intensity,
                               const QString& timerStart, const QString& timerEnd);

    static constexpr int defaultTemperature = 350;
    static constexpr qint64 maxFileSize = qint64(256) * 1024 * 1024;
    // Far more than any real list. A file of more recipes is refused at the first one beyond, so
    // that a file of tiny recipes repeated cannot take more memory than this many recipes do.
    static constexpr std::size_t maxRecipes = 2000000;
    // FormatError "The file holds more than 2000000 recipes; Hobwright reads at most 2000000".
    static FormatError tooManyRecipes();

private:
    // Timer parts may lie outside their usual ranges; they are added up. Throws std::range_error
    // for a total that is negative or longer than 255 hours.
    static Recipe _createRecipe(const QString& name, std::int64_t temperature, std::int64_t hours,
                                std::int64_t minutes, std::int64_t seconds, Intensity intensity,
                                TimerStart timerStart, TimerEnd timerEnd);

    static Intensity _parseIntensity(const QString& text);
    static TimerStart _parseTimerStart(const QString& text);
    static TimerEnd _parseTimerEnd(const QString& text);

    // Reads `text` record by record, the first line being the header; `read` makes a record
    // (its view, the separator, its line number and the report) into a recipe or nothing.
    template <typename View, typename Read>
    static RecipeList _readCSVLines(View text, Read read, const std::atomic_bool* stop,
                                    ImportReport& report);

    // Throws as createRecipe() does; `notes` gets the numbers that were not numbers.
    static Recipe _recipeFromCSVFields(const QStringList& fields, QStringList& notes);
};

} // namespace hobwright
