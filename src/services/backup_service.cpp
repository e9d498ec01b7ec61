#include "services/backup_service.h"

#include "services/backup_description.h"
#include "services/system_calls.h"
#include "utils/errors.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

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
        throw FileSystemError(BackupService::tr("Cannot read the backup folder %1").arg(folder),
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

// Anything at all stands at the path, a link that leads nowhere included.
bool isTaken(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

// Backups go only into a real folder of the user's own: through a link they could land anywhere,
// and in another user's folder that user could plant links at the names they are given.
void refuseUnlessOwnFolder(const QString& folder, const struct stat& info) {
    if (S_ISLNK(info.st_mode)) {
        throw FileSystemError(
            BackupService::tr("The backup folder %1 is a link, not a real folder; "
                              "backups are written only into a real folder you "
                              "own")
                .arg(folder),
            folder);
    }
    if (!S_ISDIR(info.st_mode)) {
        throw FileSystemError(BackupService::tr("Cannot create the backup folder %1").arg(folder),
                              folder);
    }
    if (info.st_uid != ::geteuid()) {
        throw FileSystemError(BackupService::tr("The backup folder %1 belongs to another user; "
                                                "backups are written only into a folder you own")
                                  .arg(folder),
                              folder);
    }
}

// The backup folder, open, so that what is checked is what is written into: opening it never
// follows a link that took its place since, and its owner is checked on what was opened.
int openOwnFolder(const QString& folder) {
    SystemCalls& calls = SystemCalls::current();
    const QByteArray encoded = QFile::encodeName(folder);
    const int fd =
        calls.open(encoded.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC, 0);
    struct stat info {};
    if (fd < 0) {
        const int error = errno;
        if (::lstat(encoded.constData(), &info) == 0) {
            refuseUnlessOwnFolder(folder, info);
        }
        throw FileSystemError(BackupService::tr("Cannot open the backup folder %1: %2")
                                  .arg(folder, qt_error_string(error)),
                              folder);
    }
    try {
        if (::fstat(fd, &info) != 0) {
            throw FileSystemError(BackupService::tr("Cannot open the backup folder %1: %2")
                                      .arg(folder, qt_error_string(errno)),
                                  folder);
        }
        refuseUnlessOwnFolder(folder, info);
    } catch (...) {
        calls.close(fd);
        throw;
    }
    return fd;
}

// 0, or the errno of the write that failed.
int writeAll(int fd, const char* data, qsizetype size) {
    qsizetype done = 0;
    while (done < size) {
        const ssize_t written = SystemCalls::current().write(fd, data + done, size_t(size - done));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return written == 0 ? EIO : errno;
        }
        done += written;
    }
    return 0;
}

// Copies the file at `source` into the open file `fd` a slice at a time; 0, or the errno of the
// step that failed.
int copyInto(int fd, const QString& source) {
    SystemCalls& calls = SystemCalls::current();
    const int from = calls.open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC, 0);
    if (from < 0) {
        return errno;
    }
    constexpr qsizetype sliceSize = qsizetype{64} * 1024;
    QByteArray slice(sliceSize, Qt::Uninitialized);
    int error = 0;
    while (error == 0) {
        const ssize_t got = calls.read(from, slice.data(), size_t(slice.size()));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            error = got < 0 ? errno : 0;
            break;
        }
        error = writeAll(fd, slice.constData(), got);
    }
    calls.close(from);
    return error;
}

// Makes `name` a new file of the open folder, filled by `fill` and flushed to the drive. The file
// is only ever created: a name something already holds, a link that leads nowhere included, gives
// EEXIST and stays as it is. Returns 0, or the errno of the step that failed; then the new file is
// removed again.
int makeNewFile(int folderFd, const QString& name, const std::function<int(int)>& fill) {
    SystemCalls& calls = SystemCalls::current();
    const QByteArray encoded = QFile::encodeName(name);
    const int fd = calls.openAt(folderFd, encoded.constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        return errno;
    }
    int error = fill(fd);
    if (error == 0 && calls.syncData(fd) != 0) {
        error = errno;
    }
    // A close that fails may be the only report of a write that never reached the drive.
    if (calls.close(fd) != 0 && errno != EINTR && error == 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlinkat(folderFd, encoded.constData(), 0);
    }
    return error;
}

} // namespace

QString BackupService::getBackupDirectory() {
    const QString folder = QDir(homeFolder()).filePath(QStringLiteral(".hobwright/backups"));
    const QByteArray encoded = QFile::encodeName(folder);
    struct stat info {};
    if (::lstat(encoded.constData(), &info) != 0 &&
        (!QDir().mkpath(folder) || ::lstat(encoded.constData(), &info) != 0)) {
        throw FileSystemError(BackupService::tr("Cannot create the backup folder %1").arg(folder),
                              folder);
    }
    refuseUnlessOwnFolder(folder, info);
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
        throw FileSystemError(BackupService::tr("File not found: %1").arg(filePath), filePath);
    }
    const QString folder = getBackupDirectory();
    const int folderFd = openOwnFolder(folder);
    const auto closeFolder = qScopeGuard([folderFd] { SystemCalls::current().close(folderFd); });
    const QString originalName = QFileInfo(filePath).fileName();
    const QString stamp = BackupDescription::formatTimestamp(_now()).replace(':', '-');
    const QString copyPath =
        _copyToFreeName(filePath, folder, folderFd, baseNameOf(originalName), stamp);

    const QString timestamp = BackupDescription::formatTimestamp(_now());
    const qint64 size = QFileInfo(filePath).size();
    const QByteArray description =
        BackupDescription::encode(filePath, originalName, timestamp, size);
    const QString metaPath = copyPath + metaSuffix;
    const int error = makeNewFile(folderFd, QFileInfo(metaPath).fileName(), [&description](int fd) {
        return writeAll(fd, description.constData(), description.size());
    });
    if (error != 0) {
        // A copy without its description is never listed: no backup was made, and none is left.
        ::unlinkat(folderFd, QFile::encodeName(QFileInfo(copyPath).fileName()).constData(), 0);
        throw FileSystemError(
            BackupService::tr("Cannot write %1: %2").arg(metaPath, qt_error_string(error)),
            metaPath);
    }
    // Made, as far as the drive tells: some cannot flush a folder, and the save goes on anyway.
    SystemCalls::current().syncData(folderFd);
    return copyPath;
}

void BackupService::discardBackup(const QString& copyPath) {
    removeIfPresent(copyPath);
    removeIfPresent(copyPath + metaSuffix);
}

void BackupService::pruneBackups(const QString& filePath, const QString& keptCopyPath) {
    try {
        _removeHalfBackups();
        _cleanupOldBackups(filePath, keptCopyPath);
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

QString BackupService::_copyToFreeName(const QString& filePath, const QString& folder, int folderFd,
                                       const QString& baseName, const QString& stamp) {
    // Two saves within one clock reading get distinct names instead of overwriting each other;
    // a name anything stands at, a link included, is passed over.
    for (int attempt = 1; attempt <= maxNameAttempts; ++attempt) {
        const QString suffix = attempt == 1 ? QString() : QStringLiteral("_%1").arg(attempt);
        const QString name = baseName + QLatin1Char('_') + stamp + suffix + copySuffix;
        const QString copyPath = QDir(folder).filePath(name);
        if (isTaken(copyPath) || isTaken(copyPath + metaSuffix)) {
            continue;
        }
        const int error =
            makeNewFile(folderFd, name, [&filePath](int fd) { return copyInto(fd, filePath); });
        if (error == EEXIST) {
            continue;
        }
        if (error != 0) {
            throw FileSystemError(BackupService::tr("Cannot copy %1 to %2: %3")
                                      .arg(filePath, copyPath, qt_error_string(error)),
                                  copyPath);
        }
        return copyPath;
    }
    throw FileSystemError(BackupService::tr("No free backup name for %1").arg(filePath), filePath);
}

void BackupService::_cleanupOldBackups(const QString& filePath, const QString& keptCopyPath) {
    // The copy just made always stays and counts as one of the ten, also when the clock was set
    // back and older copies carry later times.
    qsizetype kept = 1;
    for (const BackupInfo& backup : getBackupsOf(filePath)) {
        if (backup.path == keptCopyPath) {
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

// Grouped by the exact base name, so that the backups of HWD310_old.FA1 are not those of
// HWD310.FA1.
QList<BackupInfo> BackupService::getBackupsOf(const QString& filePath) {
    const QString group = baseNameOf(QFileInfo(filePath).fileName()).toLower();
    QList<BackupInfo> backups = getBackups();
    backups.removeIf([&group](const BackupInfo& backup) {
        return baseNameOf(backup.originalName).toLower() != group;
    });
    return backups;
}

bool BackupService::deleteBackup(const BackupInfo& backup) {
    return removeIfPresent(backup.path) && removeIfPresent(backup.path + metaSuffix);
}

qint64 BackupService::getTotalBackupSize() {
    return totalSize(getBackups());
}

qint64 BackupService::totalSize(const QList<BackupInfo>& backups) {
    qint64 total = 0;
    for (const BackupInfo& backup : backups) {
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
            BackupService::tr("Could not delete all backups: %1 of %2 files in %3 are left")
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
