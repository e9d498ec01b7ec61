#pragma once

#include "models/backup_info.h"

#include <QList>
#include <QString>

#include <optional>

namespace hobwright {

// Backup copies of device files in <home>/.hobwright/backups, made before every save: the copy
// <base>_<stamp>.backup and its description <copy>.meta. Holds no state.
class BackupService {
public:
    // The folder, created when missing. Throws FileSystemError when it cannot be created.
    static QString getBackupDirectory();

    // Copies the file and describes it, then keeps the ten newest copies of that file name.
    // Returns the copy's path, or nothing when there is no file at `filePath`.
    static std::optional<QString> createBackup(const QString& filePath);

    // Newest first; with a filter, only backups whose original name contains it (ignoring case).
    static QList<BackupInfo> getBackups(const std::optional<QString>& nameFilter = std::nullopt);

    static bool deleteBackup(const BackupInfo& backup);
    static qint64 getTotalBackupSize();
    static void clearAllBackups();
};

} // namespace hobwright
