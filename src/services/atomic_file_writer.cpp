#include "services/atomic_file_writer.h"

#include "services/system_calls.h"
#include "utils/errors.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace hobwright {

namespace {

constexpr int maxNameAttempts = 100;
constexpr mode_t newFileMode = 0666;
// Stand for failures that have no errno of their own.
constexpr int readBackDiffers = -1;
constexpr int folderStaysLocked = -2;
// How long a write waits for another copy of the application to finish its rename.
constexpr int lockWaitMs = 10000;
constexpr int lockPollMs = 10;

// Thrown inside this file with the step's errno; turned into the user's message at the top.
struct StepFailure {
    int error;
};

// The rename happened, but flushing the folder afterwards failed.
struct FolderNotFlushed {
    int error;
};

void fail(int error = errno) {
    throw StepFailure{error};
}

QString systemMessage(int error) {
    switch (error) {
    case readBackDiffers:
        return QStringLiteral("the drive gave back other bytes than were written");
    case folderStaysLocked:
        return QStringLiteral("another program keeps its folder locked");
    default:
        return qt_error_string(error);
    }
}

// Symbolic links are followed, so that the link stays and the file it points to is replaced.
QString resolvedTarget(const QString& path) {
    const QFileInfo info(path);
    return info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
}

mode_t modeFor(const QByteArray& target) {
    struct stat existing {};
    return ::stat(target.constData(), &existing) == 0 ? (existing.st_mode & 07777) : newFileMode;
}

// A short name, so that the temporary file fits in any folder the target fits in.
QByteArray temporaryName(const QString& folder) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = ".hw-";
    for (int i = 0; i < 8; ++i) {
        name += letters[QRandomGenerator::global()->bounded(int(sizeof(letters) - 1))];
    }
    return QFile::encodeName(folder) + '/' + name + ".tmp";
}

int createTemporary(const QString& folder, mode_t mode, QByteArray& name) {
    SystemCalls& calls = SystemCalls::current();
    for (int attempt = 0; attempt < maxNameAttempts; ++attempt) {
        name = temporaryName(folder);
        const int fd = calls.open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            return fd;
        }
        if (errno != EEXIST) {
            fail();
        }
    }
    fail(EEXIST);
    return -1;
}

void writeAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written =
            SystemCalls::current().write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            fail(written == 0 ? EIO : errno);
        }
        done += written;
    }
}

void closeChecked(int fd) {
    // A close that fails may be the only report of a write that never reached the drive.
    if (SystemCalls::current().close(fd) != 0 && errno != EINTR) {
        fail();
    }
}

void dropCachedPages([[maybe_unused]] int fd) {
#if defined(POSIX_FADV_DONTNEED)
    // Once the data is on the drive, forgetting the cached copy makes the read-back come from the
    // drive itself rather than from memory.
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
#endif
}

// Compares the file with `expected` a slice at a time, so that a large file is never held
// twice; one byte more is asked for, so that a file that grew differs too.
bool readBackMatches(const QByteArray& name, const QByteArray& expected) {
    SystemCalls& calls = SystemCalls::current();
    const int fd = calls.open(name.constData(), O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) {
        fail();
    }
    constexpr qsizetype sliceSize = qsizetype{1024} * 1024;
    QByteArray slice(std::min(expected.size() + 1, sliceSize), Qt::Uninitialized);
    qsizetype done = 0;
    bool same = true;
    while (same) {
        const qsizetype wanted = std::min(slice.size(), expected.size() + 1 - done);
        const ssize_t got = calls.read(fd, slice.data(), size_t(wanted));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            const int error = errno;
            calls.close(fd);
            fail(error);
        }
        if (got == 0) {
            break;
        }
        same = done + got <= expected.size() &&
               std::memcmp(slice.constData(), expected.constData() + done, size_t(got)) == 0;
        done += got;
    }
    calls.close(fd);
    return same && done == expected.size();
}

// Writes, flushes, closes and verifies the temporary file; removes it again on any failure.
void writeTemporary(const QByteArray& name, int fd, const QByteArray& bytes) {
    SystemCalls& calls = SystemCalls::current();
    try {
        writeAll(fd, bytes);
        if (calls.syncData(fd) != 0) {
            fail();
        }
        dropCachedPages(fd);
    } catch (const StepFailure&) {
        calls.close(fd);
        calls.unlink(name.constData());
        throw;
    }
    try {
        closeChecked(fd);
        if (!readBackMatches(name, bytes)) {
            fail(readBackDiffers);
        }
    } catch (const StepFailure&) {
        calls.unlink(name.constData());
        throw;
    }
}

// Waits for the folder's lock; false when the file system has no locks (some network shares),
// where the write goes on unlocked as it always did there.
bool lockFolder(int folderFd) {
    SystemCalls& calls = SystemCalls::current();
    for (int waited = 0;; waited += lockPollMs) {
        if (calls.lock(folderFd, LOCK_EX | LOCK_NB) == 0) {
            return true;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            return false;
        }
        if (waited >= lockWaitMs) {
            fail(folderStaysLocked);
        }
        QThread::msleep(lockPollMs);
    }
}

// Renames the verified temporary file over the target under the folder's lock, after the last
// check; then flushes the folder so that the rename itself is kept. Up to the rename a failure
// removes the temporary file.
void replaceUnderLock(const QByteArray& temporary, const QByteArray& target, const QString& folder,
                      const AtomicFileWriter::LastCheck& beforeReplacing) {
    SystemCalls& calls = SystemCalls::current();
    const int folderFd =
        calls.open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (folderFd < 0) {
        const int error = errno;
        calls.unlink(temporary.constData());
        fail(error);
    }
    bool locked = false;
    try {
        locked = lockFolder(folderFd);
        if (beforeReplacing) {
            beforeReplacing();
        }
        if (calls.rename(temporary.constData(), target.constData()) != 0) {
            fail();
        }
    } catch (...) {
        calls.unlink(temporary.constData());
        if (locked) {
            calls.lock(folderFd, LOCK_UN);
        }
        calls.close(folderFd);
        throw;
    }
    const bool synced = calls.syncData(folderFd) == 0;
    const int error = errno;
    if (locked) {
        calls.lock(folderFd, LOCK_UN);
    }
    calls.close(folderFd);
    // Some file systems cannot flush a folder at all; they keep the rename without being asked.
    if (!synced && error != EINVAL && error != ENOTSUP) {
        throw FolderNotFlushed{error};
    }
}

// Temporary files of this application that a crash or a pulled drive left in the folder; only
// files old enough that no write of another copy can still be using them.
void removeLeftovers(const QString& folder) {
    const QDateTime youngest =
        QDateTime::currentDateTimeUtc().addSecs(-AtomicFileWriter::leftoverAge.count());
    const QFileInfoList leftovers = QDir(folder).entryInfoList(
        {QStringLiteral(".hw-*.tmp")},
        QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks | QDir::CaseSensitive);
    for (const QFileInfo& leftover : leftovers) {
        if (leftover.lastModified() < youngest) {
            SystemCalls::current().unlink(QFile::encodeName(leftover.filePath()).constData());
        }
    }
}

} // namespace

void AtomicFileWriter::write(const QString& path, const QByteArray& bytes,
                             const LastCheck& beforeReplacing) {
    const QString target = resolvedTarget(path);
    const QString folder = QFileInfo(target).absolutePath();
    const QByteArray encodedTarget = QFile::encodeName(target);
    if (QFileInfo(target).isDir()) {
        throw FileSystemError(QStringLiteral("Cannot write %1: it is a folder").arg(path), path);
    }
    removeLeftovers(folder);
    QByteArray temporary;
    try {
        const int fd = createTemporary(folder, modeFor(encodedTarget), temporary);
        writeTemporary(temporary, fd, bytes);
        replaceUnderLock(temporary, encodedTarget, folder, beforeReplacing);
    } catch (const StepFailure& failure) {
        throw FileSystemError(
            QStringLiteral("Cannot write %1: %2").arg(path, systemMessage(failure.error)), path);
    } catch (const FolderNotFlushed& failure) {
        throw UnconfirmedWriteError(
            QStringLiteral("%1 was written, but the drive did not confirm it: %2")
                .arg(path, systemMessage(failure.error)),
            path);
    }
}

} // namespace hobwright
