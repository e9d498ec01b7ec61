#include "convert_command.h"

#include "services/export_service.h"
#include "services/file_service.h"
#include "utils/errors.h"
#include "utils/recipe_name_rules.h"

#include <QFileInfo>
#include <QStringList>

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

void keepWhatFits(RecipeList& recipes, bool truncate) {
    const auto count = static_cast<qsizetype>(recipes.size());
    if (count <= FileService::maxRecipes) {
        return;
    }
    if (!truncate) {
        throw FormatError(QStringLiteral("%1 of %2 recipes do not fit in a device file, which "
                                         "holds at most %3; use --truncate to keep the first %3")
                              .arg(count - FileService::maxRecipes)
                              .arg(count)
                              .arg(FileService::maxRecipes));
    }
    recipes.resize(FileService::maxRecipes);
}

// A name as it can be shown in a message: control characters (U+0000 would end the message
// early) are written as U+XXXX.
QString shownName(const QString& name) {
    QString shown;
    for (const QChar character : name) {
        shown += character.category() == QChar::Other_Control
                     ? QStringLiteral("U+") + QString::number(character.unicode(), 16)
                                                  .toUpper()
                                                  .rightJustified(4, QLatin1Char('0'))
                     : QString(character);
    }
    return shown;
}

// Refuses the whole list, naming each recipe by its 1-based position in the input, when a name
// would be written as an empty slot or with other characters than it has.
void refuseNamesTheDeviceFileCannotHold(const RecipeList& recipes) {
    QStringList problems;
    for (std::size_t index = 0; index < recipes.size(); ++index) {
        const QString& name = recipes[index].name();
        if (const auto problem = recipe_name_rules::deviceFileProblem(name)) {
            problems << QStringLiteral("  recipe %1 \"%2\": %3")
                            .arg(QString::number(index + 1), shownName(name), *problem);
        }
    }
    if (!problems.isEmpty()) {
        throw FormatError(QStringLiteral("A device file cannot hold these recipes' names as they "
                                         "are; nothing was written:\n") +
                          problems.join(QLatin1Char('\n')));
    }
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
    if (outputFormat == Format::device) {
        keepWhatFits(recipes, truncate);
        refuseNamesTheDeviceFileCannotHold(recipes);
    }
    writeRecipes(outputPath, outputFormat, recipes);
    return QStringLiteral("Wrote %1 recipes to %2").arg(recipes.size()).arg(outputPath);
}

} // namespace hobwright::cli
