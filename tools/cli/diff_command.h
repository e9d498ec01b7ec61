#pragma once

#include <QString>

namespace hobwright::cli {

// `hobwright-cli diff A B`: how the recipes of two device, JSON or CSV files differ, each read as
// convert reads its input.
class DiffCommand {
public:
    struct Result {
        bool same = true;
        QString text; // what to print, one line each, ending in a newline
    };

    // Throws FileFailure naming the file that cannot be read.
    static Result run(const QString& first, const QString& second);
};

} // namespace hobwright::cli
