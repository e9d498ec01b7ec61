#include "convert_command.h"

#include "cli_arguments.h"
#include "file_failure.h"
#include "no_recipes_found.h"
#include "services/export_service.h"
#include "services/file_service.h"
#include "services/import_report.h"
#include "standard_streams.h"
#include "utils/errors.h"
#include "utils/recipe_name_rules.h"

#include <QFileInfo>
#include <QStringList>

#include <optional>
#include <utility>

namespace hobwright::cli {

namespace {

enum class Side { input, output };

enum class Format { device, json, csv };

bool isStandardStream(const QString& path) {
    return path == CliArguments::standardStream;
}

Format formatNamed(const QString& name) {
    if (name == QLatin1String("fa1")) {
        return Format::device;
    }
    return name == QLatin1String("json") ? Format::json : Format::csv;
}

// The format a file's name tells, in any letter case. The copies the application keeps before
// each save (<name>_<time>.backup) are device files too, yet are only ever read.
std::optional<Format> formatOfName(const QString& path, Side side) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("fa1") ||
        (side == Side::input && suffix == QLatin1String("backup"))) {
        return Format::device;
    }
    if (suffix == QLatin1String("json")) {
        return Format::json;
    }
    if (suffix == QLatin1String("csv")) {
        return Format::csv;
    }
    return std::nullopt;
}

// The format named on the command line, else the one of the file's name, else `otherwise`
// ("fa1", "json" or "csv"; empty refuses the file). Standard input without a format given is a
// device file, as for show and check.
Format formatOf(const QString& path, Side side, const QString& given,
                const QString& otherwise = QString()) {
    if (!given.isEmpty()) {
        return formatNamed(given);
    }
    if (isStandardStream(path)) {
        return Format::device;
    }
    if (const std::optional<Format> named = formatOfName(path, side)) {
        return *named;
    }
    if (!otherwise.isEmpty()) {
        return formatNamed(otherwise);
    }
    throw FormatError(side == Side::input
                          ? ConvertCommand::tr("Unknown file type (expected .FA1, .backup, .json "
                                               "or .csv, or --from FORMAT)")
                          : ConvertCommand::tr("Unknown file type (expected .FA1, .json or .csv, "
                                               "or --to FORMAT)"));
}

// The recipes of an input and, for an exchange file, what reading it made of it.
struct Input {
    RecipeList recipes;
    ImportReport report;
    bool empty = false;
};

Input readStandardInput(Format format) {
    Input input;
    if (format == Format::device) {
        input.recipes = FileService::parseRecipes(StandardStreams::readDeviceFile());
        return input;
    }
    const QByteArray bytes = StandardStreams::readInput(ExportService::maxFileSize);
    input.empty = bytes.isEmpty();
    input.recipes = ExportService::importBytes(
        bytes, format == Format::json ? ExportService::Format::json : ExportService::Format::csv,
        StandardStreams::inputName(), nullptr, &input.report);
    return input;
}

Input readInput(const QString& path, Format format) {
    if (isStandardStream(path)) {
        return readStandardInput(format);
    }
    Input input;
    if (format == Format::device) {
        input.recipes = FileService::loadFile(path);
        return input;
    }
    input.recipes = ExportService::importFile(
        path, format == Format::json ? ExportService::Format::json : ExportService::Format::csv,
        nullptr, &input.report);
    input.empty = QFileInfo(path).size() == 0;
    return input;
}

// An exchange file in a layout the reader does not know (tabs between the fields, a
// spreadsheet's own columns) reads as no recipes: writing that would empty the output.
void refuseNothingRead(const Input& input, const QString& shownInput) {
    if (!input.recipes.empty() || input.empty) {
        return;
    }
    const QString notes = input.report.notes();
    throw NoRecipesFound(shownInput, notes.isEmpty()
                                         ? ConvertCommand::tr("no recipes found")
                                         : ConvertCommand::tr("no recipes found; %1").arg(notes));
}

void keepWhatFits(RecipeList& recipes, bool truncate) {
    const auto count = static_cast<qsizetype>(recipes.size());
    if (count <= FileService::maxRecipes) {
        return;
    }
    if (!truncate) {
        throw FormatError(ConvertCommand::tr("%1 of %n recipes do not fit in a device file, which "
                                             "holds at most %2; use --truncate to keep the first "
                                             "%2",
                                             nullptr, int(count))
                              .arg(count - FileService::maxRecipes)
                              .arg(FileService::maxRecipes));
    }
    recipes.resize(FileService::maxRecipes);
}

// Refuses the whole list, naming each recipe by its 1-based position in the input, when a name
// would be written as an empty slot or with other characters than it has.
void refuseNamesTheDeviceFileCannotHold(const RecipeList& recipes) {
    QStringList problems;
    for (std::size_t index = 0; index < recipes.size(); ++index) {
        const QString& name = recipes[index].name();
        if (const auto problem = recipe_name_rules::deviceFileProblem(name)) {
            problems << ConvertCommand::tr("  recipe %1 \"%2\": %3")
                            .arg(QString::number(index + 1), ImportReport::visibleText(name),
                                 *problem);
        }
    }
    if (!problems.isEmpty()) {
        throw FormatError(ConvertCommand::tr("A device file cannot hold these recipes' names as "
                                             "they are; nothing was written:\n%1")
                              .arg(problems.join(QLatin1Char('\n'))));
    }
}

QByteArray encode(Format format, const RecipeList& recipes) {
    switch (format) {
    case Format::device:
        return FileService::buildFileData(recipes);
    case Format::json:
        return ExportService::toJSONBytes(recipes);
    case Format::csv:
        return ExportService::toCSVBytes(recipes);
    }
    return {};
}

// A read-only device file is refused (ReadOnlyFileError); one with other names (hard links) is
// replaced under this name, and the note returned says that the other names keep the old
// contents.
QString saveDeviceFile(const QString& path, const RecipeList& recipes) {
    try {
        FileService::saveFile(path, recipes);
        return QString();
    } catch (const HardLinkedFileError& hardLinked) {
        FileService::saveFile(path, recipes, {.replaceReadOnly = false, .breakHardLinks = true});
        return hardLinked.message();
    }
}

// Writes the recipes; returns a note about the file written, if there is one.
QString writeRecipes(const QString& path, Format format, const RecipeList& recipes) {
    if (isStandardStream(path)) {
        StandardStreams::writeOutput(encode(format, recipes));
        return QString();
    }
    switch (format) {
    case Format::device:
        return saveDeviceFile(path, recipes);
    case Format::json:
        ExportService::exportFile(path, ExportService::Format::json, recipes);
        break;
    case Format::csv:
        ExportService::exportFile(path, ExportService::Format::csv, recipes);
        break;
    }
    return QString();
}

QString shownFile(const QString& path, const QString& streamName) {
    return isStandardStream(path) ? streamName : path;
}

} // namespace

RecipeList ConvertCommand::read(const QString& path, const QString& format,
                                const QString& otherwise) {
    const QString shown = shownFile(path, StandardStreams::inputName());
    Input input = FileFailure::about(
        shown, [&] { return readInput(path, formatOf(path, Side::input, format, otherwise)); });
    refuseNothingRead(input, shown);
    return std::move(input.recipes);
}

ConvertCommand::Outcome ConvertCommand::run(const Request& request) {
    const QString input = shownFile(request.inputPath, StandardStreams::inputName());
    const QString output = shownFile(request.outputPath, StandardStreams::outputName());
    const Format inputFormat = FileFailure::about(
        input, [&] { return formatOf(request.inputPath, Side::input, request.inputFormat); });
    const Format outputFormat = FileFailure::about(
        output, [&] { return formatOf(request.outputPath, Side::output, request.outputFormat); });
    Input read =
        FileFailure::about(input, [&] { return readInput(request.inputPath, inputFormat); });
    RecipeList& recipes = read.recipes;
    Outcome outcome;
    if (inputFormat != Format::device) {
        refuseNothingRead(read, input);
        outcome.imported = read.report.summary();
    }
    const QString note = FileFailure::about(output, [&] {
        if (outputFormat == Format::device) {
            keepWhatFits(recipes, request.truncate);
            refuseNamesTheDeviceFileCannotHold(recipes);
        }
        return writeRecipes(request.outputPath, outputFormat, recipes);
    });
    if (!isStandardStream(request.outputPath)) {
        outcome.written = tr("Wrote %n recipes to %1", nullptr, int(recipes.size())).arg(output);
        if (!note.isEmpty()) {
            outcome.written += QLatin1Char('\n') + note;
        }
    }
    return outcome;
}

} // namespace hobwright::cli
