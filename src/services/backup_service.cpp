#include "services/backup_service.h"

#include "services/atomic_file_writer.h"
#include "services/backup_description.h"
#include "utils/errors.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <chrono>
#include <limits>

namespace hobwright {

namespace {

constexpr qsizetype backupsPerFileName = 10;
constexpr qint64 halfBackupAgeSeconds = 60;
constexpr int maxNameAttempts = 1000;
const QString metaSuffix = QStringLiteral(".meta");
const QString copySuffix = QStringLiteral(".backup");

BackupService::Clock& clock() {
    static BackupService::Clock instance;
    return instance;
}

QString homeFolder() {
    for (const char* name : {"HOME", "USERPROFILE"}) {
        // An empty value would put the folder at the root of the file system.
        if (!qEnvironmentVariableIsEmpty(name)) {
            return qEnvironmentVariable(name);
        }
    }
    return QStringLiteral(".");
}

// The file name without its last extension; a name whose only dot leads it stays whole.
QString baseNameOf(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? fileName.left(dot) : fileName;
}

QList<QFileInfo> filesIn(const QString& folder) {
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isReadable() || !info.isExecutable()) {
        throw FileSystemError(QStringLiteral("Cannot read the backup folder %1").arg(folder),
                              folder);
    }
    return QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Unsorted);
}

bool removeIfPresent(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        return true;
    }
    return QFile::remove(path);
}

std::optional<QByteArray> readWhole(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

} // namespace

QString BackupService::getBackupDirectory() {
    const QString folder = QDir(homeFolder()).filePath(QStringLiteral(".hobwright/backups"));
    if (!QDir().mkpath(folder)) {
        throw FileSystemError(QStringLiteral("Cannot create the backup folder %1").arg(folder),
                              folder);
    }
    return folder;
}

std::optional<QString> BackupService::createBackup(const QString& filePath) {
    if (!QFileInfo(filePath).isFile()) {
        return std::nullopt;
    }
    try {
        const QString copyPath = makeBackup(filePath);
        pruneBackups(filePath, copyPath);
        return copyPath;
    } catch (const std::exception&) {
        // A backup that cannot be made must not stop the save it precedes.
        return std::nullopt;
    }
}

QString BackupService::makeBackup(const QString& filePath) {
    if (!QFileInfo(filePath).isFile()) {
        throw FileSystemError(QStringLiteral("File not found: %1").arg(filePath), filePath);
    }
    const QString folder = getBackupDirectory();
    const QString originalName = QFileInfo(filePath).fileName();
    const QString stamp = BackupDescription::formatTimestamp(_now()).replace(':', '-');
    const QString copyPath = _copyToFreeName(filePath, folder, baseNameOf(originalName), stamp);

    const QString timestamp = BackupDescription::formatTimestamp(_now());
    const qint64 size = QFileInfo(filePath).size();
    try {
        AtomicFileWriter::write(copyPath + metaSuffix,
                                BackupDescription::encode(filePath, originalName, timestamp, size));
    } catch (const UnconfirmedWriteError&) {
        // The description is in place; the backup is made, as far as the drive tells.
    } catch (...) {
        // A copy without its description is never listed: no backup was made, and none is left.
        removeIfPresent(copyPath);
        throw;
    }
    return copyPath;
}

void BackupService::discardBackup(const QString& copyPath) {
    removeIfPresent(copyPath);
    removeIfPresent(copyPath + metaSuffix);
}

void BackupService::pruneBackups(const QString& filePath, const QString& keptCopyPath) {
    try {
        _removeHalfBackups();
        _cleanupOldBackups(baseNameOf(QFileInfo(filePath).fileName()), keptCopyPath);
    } catch (const std::exception&) {
        // Old backups that could not be listed stay; the next save tries again.
    }
}

// Copies whose description is missing and descriptions whose copy is missing are never listed;
// they are left by a crash, a full drive or a hand that deleted one of the two. A copy is written
// before its description, so a copy is removed only once it is old enough that no backup being
// made by another copy of the application can be waiting for its description.
void BackupService::_removeHalfBackups() {
    const QDateTime youngest = QDateTime::currentDateTimeUtc().addSecs(-halfBackupAgeSeconds);
    for (const QFileInfo& file : filesIn(getBackupDirectory())) {
        const QString path = file.filePath();
        if (path.endsWith(metaSuffix)) {
            if (!QFileInfo::exists(path.chopped(metaSuffix.size()))) {
                QFile::remove(path);
            }
        } else if (path.endsWith(copySuffix) && !QFileInfo::exists(path + metaSuffix) &&
                   file.lastModified() < youngest) {
            QFile::remove(path);
        }
    }
}

QString BackupService::_copyToFreeName(const QString& filePath, const QString& folder,
                                       const QString& baseName, const QString& stamp) {
    // Two saves within one clock reading get distinct names instead of overwriting each other.
    for (int attempt = 1; attempt <= maxNameAttempts; ++attempt) {
        const QString suffix = attempt == 1 ? QString() : QStringLiteral("_%1").arg(attempt);
        const QString copyPath =
            QDir(folder).filePath(baseName + QLatin1Char('_') + stamp + suffix + copySuffix);
        if (QFileInfo::exists(copyPath) || QFileInfo::exists(copyPath + metaSuffix)) {
            continue;
        }
        if (!QFile::copy(filePath, copyPath)) {
            throw FileSystemError(QStringLiteral("Cannot copy %1 to %2").arg(filePath, copyPath),
                                  copyPath);
        }
        return copyPath;
    }
    throw FileSystemError(QStringLiteral("No free backup name for %1").arg(filePath), filePath);
}

void BackupService::_cleanupOldBackups(const QString& baseName, const QString& keptCopyPath) {
    // Grouped by the exact base name, so that saving HWD310.FA1 leaves the backups of
    // HWD310_old.FA1 alone. The copy just made always stays and counts as one of the ten, also
    // when the clock was set back and older copies carry later times.
    const QString group = baseName.toLower();
    qsizetype kept = 1;
    for (const BackupInfo& backup : getBackups()) {
        if (baseNameOf(backup.originalName).toLower() != group || backup.path == keptCopyPath) {
            continue;
        }
        if (++kept > backupsPerFileName) {
            deleteBackup(backup);
        }
    }
}

QList<BackupInfo> BackupService::getBackups(const std::optional<QString>& nameFilter) {
    const QString filter = nameFilter ? nameFilter->toLower() : QString();
    QList<BackupInfo> backups;
    for (const QFileInfo& entry : filesIn(getBackupDirectory())) {
        const QString metaPath = entry.filePath();
        if (!metaPath.endsWith(metaSuffix)) {
            continue;
        }
        const QString copyPath = metaPath.chopped(metaSuffix.size());
        if (!QFileInfo(copyPath).isFile()) {
            continue;
        }
        const auto bytes = readWhole(metaPath);
        const auto backup = bytes ? BackupDescription::decode(*bytes, copyPath) : std::nullopt;
        if (backup && (!nameFilter || backup->originalName.toLower().contains(filter))) {
            backups.append(*backup);
        }
    }
    std::stable_sort(backups.begin(), backups.end(), [](const BackupInfo& a, const BackupInfo& b) {
        return a.timestamp > b.timestamp;
    });
    return backups;
}

bool BackupService::deleteBackup(const BackupInfo& backup) {
    return removeIfPresent(backup.path) && removeIfPresent(backup.path + metaSuffix);
}

qint64 BackupService::getTotalBackupSize() {
    qint64 total = 0;
    for (const BackupInfo& backup : getBackups()) {
        // Descriptions are outside input; absurd sizes must not overflow the sum.
        if (__builtin_add_overflow(total, backup.size, &total)) {
            total = backup.size > 0 ? std::numeric_limits<qint64>::max()
                                    : std::numeric_limits<qint64>::min();
        }
    }
    return total;
}

void BackupService::clearAllBackups() {
    const QString folder = getBackupDirectory();
    const QList<QFileInfo> files = filesIn(folder);
    QSet<QString> keep;
    // A copy goes before its description; when the copy stays, so does its description, and the
    // backup stays listed rather than becoming an invisible orphan.
    for (const QFileInfo& file : files) {
        if (!file.filePath().endsWith(metaSuffix)) {
            continue;
        }
        const QString copyPath = file.filePath().chopped(metaSuffix.size());
        if (QFileInfo(copyPath).isFile() && !QFile::remove(copyPath)) {
            keep << copyPath << file.filePath();
        }
    }
    qsizetype failed = 0;
    for (const QFileInfo& file : files) {
        if (keep.contains(file.filePath()) || !removeIfPresent(file.filePath())) {
            ++failed;
        }
    }
    if (failed > 0) {
        throw FileSystemError(
            QStringLiteral("Could not delete all backups: %1 of %2 files in %3 are left")
                .arg(failed)
                .arg(files.size())
                .arg(folder),
            folder);
    }
}

void BackupService::setClock(Clock newClock) {
    clock() = std::move(newClock);
}

qint64 BackupService::_now() {
    if (clock()) {
        return clock()();
    }
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace hobwright
