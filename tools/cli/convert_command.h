#pragma once

#include <QString>

namespace hobwright::cli {

// `hobwright-cli convert IN OUT [--truncate]`: reads a device, JSON or CSV file and writes the
// recipes as another, each chosen by its file's extension in any letter case.
class ConvertCommand {
public:
    // Throws HobwrightError with the user-facing text; nothing is written then. A device file
    // holds at most 224 recipes: more are refused unless `truncate` keeps the first 224.
    // Returns the text to print on success.
    static QString run(const QString& inputPath, const QString& outputPath, bool truncate);
};

} // namespace hobwright::cli
