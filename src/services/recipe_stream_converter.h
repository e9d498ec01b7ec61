#pragma once

#include "models/recipe.h"
#include "services/import_report.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <functional>
#include <istream>

namespace hobwright {

// Converts a recipe list between the device file and the two exchange formats one recipe at a
// time: each record is read, checked and written before the next is read, so that the memory
// taken does not grow with the file (a device file's 224 recipes aside, which it keeps until it
// knows they all fit). Reads and writes exactly what ExportService and FileService read and write.
//
// The problems of the input are thrown as reading it whole would throw them (FormatError,
// FileSystemError); by then part of the output may have been written, which convertFile()
// throws away. A device file written holds the recipes that fit, or refuses them all: more than
// 224 need `truncate`, and every name must be one the device file can hold.
class RecipeStreamConverter {
public:
    enum class Format { device, json, csv };

    struct Options {
        // Keep the first 224 recipes when more are read for a device file.
        bool truncate = false;
        // How the input is named in messages: its path, or "standard input".
        QString inputName;
        // Starts the output again from nothing, when a JSON document gives "recipes" a second
        // time (the last one counts). Without it, or when it returns false, such a document is
        // refused once part of the output has been handed to `write`.
        std::function<bool()> rewindOutput;
        // For a device file: only keep its recipes (`deviceRecipes`, the first 224) and count the
        // rest, writing and refusing nothing, for a caller that checks and writes them itself.
        bool keepDeviceRecipesOnly = false;
    };

    struct Report {
        // Recipes read from the input, and written to the output.
        std::size_t read = 0;
        std::size_t written = 0;
        // Recipes read that a device file had no room for (left out with `truncate`).
        std::size_t leftOut = 0;
        // True when the input held no bytes at all.
        bool inputWasEmpty = false;
        // For an exchange file read: the lines skipped or read with defaults; its recipe count is
        // `read`.
        ImportReport import;
        // For a device file written: its recipes (at most 224), for a writer of its own.
        RecipeList deviceRecipes;
    };

    // Hands the bytes of the output to be written, in order.
    using Write = std::function<void(const QByteArray& bytes)>;

    // Reads `input` in the format `from` and hands the output in the format `to` to `write`.
    static Report convert(std::istream& input, Format from, const Write& write, Format to,
                          const Options& options);
    // The same between files: the output file is replaced only when the whole conversion
    // succeeded, and is left as it was otherwise.
    static Report convertFile(const QString& inputPath, Format from, const QString& outputPath,
                              Format to, const Options& options);
};

} // namespace hobwright
