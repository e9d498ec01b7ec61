#pragma once

#include "models/backup_info.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace hobwright {

// Backup copies of device files in <home>/.hobwright/backups, made before every save: the copy
// <base>_<stamp>.backup and its description <copy>.meta. Holds no state.
//
// The folder must be a real folder of the user's own, never a link: a link could send the
// backups anywhere, and another user could plant links in a folder of theirs. Copies and
// descriptions are only ever made as new files under names nothing holds yet, never through a
// link that stands at such a name.
class BackupService {
    Q_DECLARE_TR_FUNCTIONS(hobwright::BackupService)

public:
    // The folder, created when missing. Throws FileSystemError when it cannot be created, when it
    // is a link, or when it belongs to another user.
    static QString getBackupDirectory();

    // Copies the file and describes it, then keeps the ten newest copies of that file name.
    // Returns the copy's path, or nothing when there is no file at `filePath` or the backup could
    // not be made; it never throws, so that a save goes on regardless.
    static std::optional<QString> createBackup(const QString& filePath);

    // The steps of createBackup for a save that wants to know how it went. makeBackup copies and
    // describes the file and returns the copy's path; it throws FileSystemError with the reason
    // when the backup could not be made, and then leaves no part of it behind. A save that then
    // fails discards the copy again, one that succeeds prunes the file name's backups to ten,
    // never removing the copy it just made, and removes copies without a description and
    // descriptions without a copy.
    static QString makeBackup(const QString& filePath);
    static void discardBackup(const QString& copyPath);
    static void pruneBackups(const QString& filePath, const QString& keptCopyPath);

    // Newest first; with a filter, only backups whose original name contains it (ignoring case).
    // Entries with a broken description or without their copy are left out. Throws
    // FileSystemError when the folder cannot be created or read.
    static QList<BackupInfo> getBackups(const std::optional<QString>& nameFilter = std::nullopt);

    // The backups kept for the file at `filePath`, which need not exist any more: those of its
    // name less the last extension, in any letter case, the group of which the ten newest are
    // kept. Newest first. Throws as getBackups does.
    static QList<BackupInfo> getBackupsOf(const QString& filePath);

    // Deletes the copy, then its description. False when either could not be deleted.
    static bool deleteBackup(const BackupInfo& backup);

    // The sum of the recorded sizes of all listed backups. Throws as getBackups does.
    static qint64 getTotalBackupSize();
    // The sum of the recorded sizes of `backups`, for a caller that has listed them already.
    static qint64 totalSize(const QList<BackupInfo>& backups);

    // Deletes every file directly in the folder. Throws FileSystemError when some could not be
    // deleted; a backup whose copy could not be deleted keeps its description and stays listed.
    static void clearAllBackups();

    // The clock backups are stamped with, in microseconds since the epoch. Tests set their own to
    // make backups at a chosen instant; an empty function restores the system clock.
    using Clock = std::function<qint64()>;
    static void setClock(Clock clock);

private:
    static void _removeHalfBackups();
    static void _cleanupOldBackups(const QString& filePath, const QString& keptCopyPath);
    static QString _copyToFreeName(const QString& filePath, const QString& folder, int folderFd,
                                   const QString& baseName, const QString& stamp);
    static qint64 _now();
};

} // namespace hobwright
