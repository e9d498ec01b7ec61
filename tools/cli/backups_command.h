#pragma once

#include <QString>
#include <QStringList>

namespace hobwright::cli {

// `hobwright-cli backups FILE`: the backups the application keeps of a device file, as its backup
// history knows them, so that one can be compared or restored by hand. FILE need not exist any
// more: backups are kept by the file's name.
class BackupsCommand {
public:
    struct Result {
        // One line each, newest first: local time, size in bytes, path of the copy.
        QStringList lines;
        QString folder; // where backups are kept
    };

    // Throws HobwrightError when the backup folder cannot be made or read.
    static Result run(const QString& file);
};

} // namespace hobwright::cli
