#include "convert_command.h"

#include "cli_arguments.h"
#include "file_failure.h"
#include "no_recipes_found.h"
#include "services/atomic_file_writer.h"
#include "services/export_service.h"
#include "services/file_service.h"
#include "services/import_report.h"
#include "services/recipe_stream_converter.h"
#include "standard_streams.h"
#include "utils/errors.h"
#include "utils/recipe_name_rules.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <fstream>
#include <iostream>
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
void refuseNothingRead(bool noneRead, const ImportReport& report, const QString& shownInput) {
    if (!noneRead) {
        return;
    }
    const QString notes = report.notes();
    throw NoRecipesFound(shownInput, notes.isEmpty()
                                         ? ConvertCommand::tr("no recipes found")
                                         : ConvertCommand::tr("no recipes found; %1").arg(notes));
}

void refuseNothingRead(const Input& input, const QString& shownInput) {
    refuseNothingRead(input.recipes.empty() && !input.empty, input.report, shownInput);
}

// Throws unless `count` recipes fit in a device file or `truncate` keeps the first 224.
void refuseWhatDoesNotFit(std::size_t recipeCount, bool truncate) {
    const auto count = static_cast<qsizetype>(recipeCount);
    if (count <= FileService::maxRecipes || truncate) {
        return;
    }
    throw FormatError(ConvertCommand::tr("%1 of %n recipes do not fit in a device file, which "
                                         "holds at most %2; use --truncate to keep the first %2",
                                         nullptr, int(count))
                          .arg(count - FileService::maxRecipes)
                          .arg(FileService::maxRecipes));
}

void keepWhatFits(RecipeList& recipes, bool truncate) {
    refuseWhatDoesNotFit(recipes.size(), truncate);
    if (recipes.size() > std::size_t(FileService::maxRecipes)) {
        recipes.resize(FileService::maxRecipes);
    }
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

RecipeStreamConverter::Format streamFormat(Format format) {
    switch (format) {
    case Format::device:
        return RecipeStreamConverter::Format::device;
    case Format::json:
        return RecipeStreamConverter::Format::json;
    case Format::csv:
        break;
    }
    return RecipeStreamConverter::Format::csv;
}

void openInput(const QString& path, std::ifstream& file) {
    ExportService::checkReadableFile(path);
    file.open(QFile::encodeName(path).toStdString(), std::ios::binary);
    if (!file) {
        // As the whole file's reader says it.
        throw FileSystemError(
            QStringLiteral("Cannot read %1: %2").arg(path, qt_error_string(errno)), path);
    }
}

// An exchange file converted a recipe at a time, so that memory never grows with the file:
// `input` and `output` are the files as messages name them.
class StreamedConversion {
public:
    StreamedConversion(const ConvertCommand::Request& request, Format from, Format to,
                       QString input, QString output)
        : _request(request), _from(from), _to(to), _input(std::move(input)),
          _output(std::move(output)) {}

    // The report of what was read and written, and a note about the file written, if any.
    std::pair<RecipeStreamConverter::Report, QString> run() {
        std::ifstream file;
        if (!isStandardStream(_request.inputPath)) {
            FileFailure::about(_input, [&] { openInput(_request.inputPath, file); });
        }
        std::istream& in = isStandardStream(_request.inputPath) ? std::cin : file;
        QString note;
        if (_to == Format::device) {
            convert(in, [](const QByteArray&) {}, {});
            note = FileFailure::about(_output, [&] { return writeDeviceFile(); });
        } else if (isStandardStream(_request.outputPath)) {
            writeStandardOutput(in);
        } else {
            FileFailure::about(_output, [&] {
                AtomicFileWriter::writeStreamed(
                    _request.outputPath, [&](const AtomicFileWriter::Output& output) {
                        convert(
                            in, [&](const QByteArray& bytes) { output.append(bytes); },
                            [&] {
                                output.restart();
                                return true;
                            });
                    });
            });
        }
        return {std::move(_report), note};
    }

private:
    // Reads the whole input, handing the output to `write`; throws NoRecipesFound, before the
    // output is kept, when the input held something yet no recipe.
    void convert(std::istream& in, const RecipeStreamConverter::Write& write,
                 const std::function<bool()>& rewind) {
        const RecipeStreamConverter::Options options{
            .truncate = _request.truncate,
            .inputName = _input,
            .rewindOutput = rewind,
            .keepDeviceRecipesOnly = true,
        };
        _report = FileFailure::about(_input, [&] {
            return RecipeStreamConverter::convert(in, streamFormat(_from), write, streamFormat(_to),
                                                  options);
        });
        refuseNothingRead(_report.read == 0 && !_report.inputWasEmpty, _report.import, _input);
    }

    QString writeDeviceFile() {
        refuseWhatDoesNotFit(_report.read, _request.truncate);
        refuseNamesTheDeviceFileCannotHold(_report.deviceRecipes);
        if (isStandardStream(_request.outputPath)) {
            StandardStreams::writeOutput(FileService::buildFileData(_report.deviceRecipes));
            return QString();
        }
        return saveDeviceFile(_request.outputPath, _report.deviceRecipes);
    }

    // The last piece handed over is held back until the input has been read to its end, so that
    // an input that fails there, or gives no recipe, writes nothing when it is small.
    void writeStandardOutput(std::istream& in) {
        QByteArray held;
        const auto writeHeld = [&] {
            FileFailure::about(_output, [&] { StandardStreams::writeOutput(held); });
        };
        convert(in,
                [&](const QByteArray& bytes) {
                    if (!held.isEmpty()) {
                        writeHeld();
                    }
                    held = bytes;
                },
                {});
        if (!held.isEmpty()) {
            writeHeld();
        }
    }

    const ConvertCommand::Request& _request;
    Format _from;
    Format _to;
    QString _input;
    QString _output;
    RecipeStreamConverter::Report _report;
};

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
    if (inputFormat != Format::device) {
        auto [report, note] =
            StreamedConversion(request, inputFormat, outputFormat, input, output).run();
        Outcome outcome{.written = QString(), .imported = report.import.summary()};
        if (!isStandardStream(request.outputPath)) {
            outcome.written =
                tr("Wrote %n recipes to %1", nullptr, int(report.written)).arg(output);
            if (!note.isEmpty()) {
                outcome.written += QLatin1Char('\n') + note;
            }
        }
        return outcome;
    }
    Input read =
        FileFailure::about(input, [&] { return readInput(request.inputPath, inputFormat); });
    RecipeList& recipes = read.recipes;
    Outcome outcome;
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
