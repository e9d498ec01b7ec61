#pragma once

#include <QCoreApplication>
#include <QString>

namespace hobwright::cli {

// `hobwright-cli diff A B [--from FORMAT]`: how the recipes of two device, JSON or CSV files
// differ, each read as convert reads its input; a format given is that of both. One of them may
// be standard input ("-").
class DiffCommand {
    Q_DECLARE_TR_FUNCTIONS(hobwright::cli::DiffCommand)

public:
    struct Result {
        bool same = true;
        QString text; // what to print, one line each, ending in a newline
    };

    // Throws FileFailure naming the file that cannot be read.
    static Result run(const QString& first, const QString& second,
                      const QString& format = QString());
};

} // namespace hobwright::cli
