/*
 * Formats one file's backup records as aligned text lines, in the order the service returns them.
 */
#include "backups_command.h"

#include "services/backup_service.h"

#include <algorithm>

namespace hobwright::cli {

BackupsCommand::Result BackupsCommand::run(const QString& file) {
    const QList<BackupInfo> backups = BackupService::getBackupsOf(file);
    qsizetype sizeWidth = 0;
    for (const BackupInfo& backup : backups) {
        // Sizes 950 and 12288 give a width of 5, so 950 is padded on the left.
        sizeWidth = std::max(sizeWidth, QString::number(backup.size).size());
    }
    Result result;
    result.folder = BackupService::getBackupDirectory();
    for (const BackupInfo& backup : backups) {
        // One arg() call fills all three places, so a "%1" within a path stays untouched.
        result.lines << QStringLiteral("%1  %2  %3")
                            .arg(backup.timestamp.toLocalTime().toString(
                                     QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                 QStringLiteral("%1").arg(backup.size, int(sizeWidth)),
                                 backup.path);
    }
    return result;
}

} // namespace hobwright::cli
