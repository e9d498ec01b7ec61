#include "convert_command.h"

#include "services/export_service.h"
#include "services/file_service.h"
#include "utils/errors.h"

#include <QFileInfo>

namespace hobwright::cli {

namespace {

enum class Format { device, json, csv };

Format formatOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("fa1")) {
        return Format::device;
    }
    if (suffix == QLatin1String("json")) {
        return Format::json;
    }
    if (suffix == QLatin1String("csv")) {
        return Format::csv;
    }
    throw FormatError(
        QStringLiteral("Unknown file type: %1 (expected .FA1, .json or .csv)").arg(path));
}

RecipeList readRecipes(const QString& path, Format format) {
    switch (format) {
    case Format::device:
        return FileService::loadFile(path);
    case Format::json:
        return ExportService::fromJSON(ExportService::readFile(path));
    case Format::csv:
        return ExportService::fromCSV(ExportService::readFile(path));
    }
    return {};
}

void writeRecipes(const QString& path, Format format, const RecipeList& recipes) {
    switch (format) {
    case Format::device:
        FileService::saveFile(path, recipes);
        break;
    case Format::json:
        ExportService::writeFile(path, ExportService::toJSON(recipes));
        break;
    case Format::csv:
        ExportService::writeFile(path, ExportService::toCSV(recipes));
        break;
    }
}

} // namespace

QString ConvertCommand::run(const QString& inputPath, const QString& outputPath, bool truncate) {
    const Format inputFormat = formatOf(inputPath);
    const Format outputFormat = formatOf(outputPath);
    RecipeList recipes = readRecipes(inputPath, inputFormat);
    const auto count = static_cast<qsizetype>(recipes.size());
    if (outputFormat == Format::device && count > FileService::maxRecipes) {
        if (!truncate) {
            throw FormatError(
                QStringLiteral("%1 of %2 recipes do not fit in a device file, which "
                               "holds at most %3; use --truncate to keep the first %3")
                    .arg(count - FileService::maxRecipes)
                    .arg(count)
                    .arg(FileService::maxRecipes));
        }
        recipes.resize(FileService::maxRecipes);
    }
    writeRecipes(outputPath, outputFormat, recipes);
    return QStringLiteral("Wrote %1 recipes to %2").arg(recipes.size()).arg(outputPath);
}

} // namespace hobwright::cli
