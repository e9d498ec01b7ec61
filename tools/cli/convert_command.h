#pragma once

#include "models/recipe.h"

#include <QCoreApplication>
#include <QString>

namespace hobwright::cli {

// `hobwright-cli convert IN OUT [--truncate] [--from FORMAT] [--to FORMAT]`: reads a device,
// JSON or CSV file and writes the recipes as another. Each side's format is the one given, else
// its file's extension in any letter case (a backup's .backup is read as a device file); "-" is
// standard input or output.
class ConvertCommand {
    Q_DECLARE_TR_FUNCTIONS(hobwright::cli::ConvertCommand)

public:
    struct Request {
        QString inputPath;
        QString outputPath;
        QString inputFormat; // "fa1", "json", "csv", or empty for the extension's
        QString outputFormat;
        bool truncate = false;
    };

    struct Outcome {
        // "Wrote n recipes to OUT"; none when the recipes went to standard output. A device file
        // that had other names (hard links) adds a line saying that they keep the old contents.
        QString written;
        // For a JSON or CSV input, what reading it made of it (ImportReport::summary): how many
        // recipes, and the lines skipped or read with defaults; none for a device file.
        QString imported;
    };

    // Throws FileFailure naming the file at fault; nothing is written then. A device file holds
    // at most 224 recipes: more are refused unless `truncate` keeps the first 224. A read-only
    // device file is refused. A JSON or CSV
    // input that is not empty yet gives no recipe throws NoRecipesFound.
    static Outcome run(const Request& request);

    // Reads the recipes of a device, JSON or CSV file as convert reads its input: in the format
    // given, else the one of its name (.FA1 or a backup's .backup, .json, .csv), else in
    // `otherwise`; "-" is standard input, a device file unless a format is given. Throws
    // FileFailure naming the file ("Unknown file type" when neither tells the format), and
    // NoRecipesFound for a JSON or CSV file that is not empty yet gives no recipe.
    static RecipeList read(const QString& path, const QString& format = QString(),
                           const QString& otherwise = QString());
};

} // namespace hobwright::cli
