#include "services/atomic_file_writer.h"

#include "services/system_calls.h"
#include "utils/errors.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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
// As many links in a row as the system itself follows.
constexpr int maxLinkDepth = 40;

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
        return AtomicFileWriter::tr("the drive gave back other bytes than were written");
    case folderStaysLocked:
        return AtomicFileWriter::tr("another program keeps its folder locked");
    default:
        return qt_error_string(error);
    }
}

// The last folder and name a chain of links reached: for the message about a chain that ends at
// nothing. Each link is read in turn; a relative one counts from the link's own folder.
QString endOfChain(const QString& path) {
    QString current = QFileInfo(path).absoluteFilePath();
    for (int depth = 0; depth < maxLinkDepth; ++depth) {
        const QFileInfo link(current);
        if (!link.isSymLink()) {
            break;
        }
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t length = ::readlink(QFile::encodeName(current).constData(), target.data(),
                                          size_t(target.size()));
        if (length <= 0) {
            break;
        }
        target.truncate(length);
        const QString next = QFile::decodeName(target);
        current = QDir::isAbsolutePath(next) ? next : link.absolutePath() + QLatin1Char('/') + next;
    }
    return QDir::cleanPath(current);
}

// The file a chain of symbolic links finally names, so that the file is replaced and every link
// stays; a path that is no link names itself. A chain that ends at nothing is refused rather than
// followed to make a new file where it points: such a link is most often left by a drive that is
// not plugged in (the file would land in the folder it was mounted on) or planted by someone who
// wants the write elsewhere.
QString resolvedTarget(const QString& path) {
    const QByteArray encoded = QFile::encodeName(path);
    QByteArray resolved(PATH_MAX, Qt::Uninitialized);
    if (::realpath(encoded.constData(), resolved.data()) != nullptr) {
        return QFile::decodeName(resolved.constData());
    }
    const int error = errno;
    struct stat info {};
    const bool isLink = ::lstat(encoded.constData(), &info) == 0 && S_ISLNK(info.st_mode);
    if (isLink && error == ENOENT) {
        throw FileSystemError(
            AtomicFileWriter::tr("Cannot write %1: it is a link to %2, which does not "
                                 "exist")
                .arg(path, endOfChain(path)),
            path);
    }
    if (isLink || error == ELOOP) {
        throw FileSystemError(
            AtomicFileWriter::tr("Cannot write %1: %2").arg(path, qt_error_string(error)), path);
    }
    // No file yet: it is made under this name; a folder that is missing says so at the write.
    return QFileInfo(path).absoluteFilePath();
}

// Whether the file's permissions keep the user from writing it. Replacing it would only need the
// folder's; the file's own say whether it was meant to be changed. Root may write any file: for
// root a file that grants no one the right to write counts as read-only.
bool isReadOnly(const QByteArray& target, const struct stat& file) {
    if (::geteuid() == 0) {
        return (file.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    }
    return ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

void refuseWithoutConsent(const QString& path, const QByteArray& target, const struct stat& file,
                          AtomicFileWriter::Consent consent) {
    if (!consent.replaceReadOnly && isReadOnly(target, file)) {
        throw ReadOnlyFileError(
            AtomicFileWriter::tr("Cannot write %1: it is read-only; nothing was written").arg(path),
            path);
    }
    if (!consent.breakHardLinks && S_ISREG(file.st_mode) && file.st_nlink > 1) {
        throw HardLinkedFileError(
            AtomicFileWriter::tr("%1 has other names (hard links); they keep the "
                                 "old contents")
                .arg(QFileInfo(path).fileName()),
            path);
    }
}

// Failures of giving the new file an owner or a mode that mean the user or the file system may
// not (another user's id, a file system without owners or modes), not that the drive failed.
bool mayNotKeep(int error) {
#if EOPNOTSUPP != ENOTSUP
    if (error == EOPNOTSUPP) {
        return true;
    }
#endif
    return error == EPERM || error == EINVAL || error == ENOTSUP || error == ENOSYS;
}

// Gives the new file the replaced one's owner and group as far as the user may, then its mode
// exactly: the umask narrowed it at creation, and a change of owner clears set-id bits.
void keepOwnerAndMode(int fd, const struct stat& old) {
    SystemCalls& calls = SystemCalls::current();
    struct stat made {};
    if (::fstat(fd, &made) != 0) {
        fail();
    }
    if (made.st_uid != old.st_uid || made.st_gid != old.st_gid) {
        if (calls.changeOwner(fd, old.st_uid, old.st_gid) != 0) {
            if (!mayNotKeep(errno)) {
                fail();
            }
            if (made.st_gid != old.st_gid && calls.changeOwner(fd, uid_t(-1), old.st_gid) != 0 &&
                !mayNotKeep(errno)) {
                fail();
            }
        }
        if (::fstat(fd, &made) != 0) {
            fail();
        }
    }
    const mode_t mode = old.st_mode & 07777;
    if ((made.st_mode & 07777) != mode && calls.changeMode(fd, mode) != 0 && !mayNotKeep(errno)) {
        fail();
    }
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

void writeAll(int fd, QByteArrayView bytes) {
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

// Bytes written a block at a time with a running digest of the blocks, so that a file too large
// to hold can be compared with what was written when it is read back (a drive that gives back
// other bytes, not a forgery, is what the digest must catch).
class BlockDigest {
public:
    static constexpr qsizetype blockSize = qsizetype{1024} * 1024;

    void add(QByteArrayView block) {
        constexpr std::size_t seed = 0x5eed'4b1d'cafe'f00dULL;
        constexpr std::size_t multiplier = 0x9e37'79b9'7f4a'7c15ULL;
        _digest = (_digest ^ qHash(block, seed)) * multiplier + std::size_t(block.size());
        _size += block.size();
    }
    bool operator==(const BlockDigest& other) const = default;

private:
    std::size_t _digest = 0;
    qint64 _size = 0;
};

// The digest of a file, read back a block at a time.
BlockDigest digestOfFile(const QByteArray& name) {
    SystemCalls& calls = SystemCalls::current();
    const int fd = calls.open(name.constData(), O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) {
        fail();
    }
    BlockDigest digest;
    QByteArray block(BlockDigest::blockSize, Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        const ssize_t got =
            calls.read(fd, block.data() + filled, size_t(BlockDigest::blockSize - filled));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            const int error = errno;
            calls.close(fd);
            fail(error);
        }
        filled += got;
        if (filled == BlockDigest::blockSize || (got == 0 && filled > 0)) {
            digest.add(QByteArrayView(block).first(filled));
            filled = 0;
        }
        if (got == 0) {
            break;
        }
    }
    calls.close(fd);
    return digest;
}

// Writes, flushes, closes and verifies the temporary file, with the owner and mode of the file it
// replaces (`old`), if any; removes it again on any failure, `fill` throwing included.
void writeTemporary(const QByteArray& name, int fd, const std::function<void()>& fill,
                    const std::function<bool()>& readBackMatches, const struct stat* old) {
    SystemCalls& calls = SystemCalls::current();
    try {
        fill();
        if (old) {
            keepOwnerAndMode(fd, *old);
        }
        if (calls.syncData(fd) != 0) {
            fail();
        }
        dropCachedPages(fd);
    } catch (...) {
        calls.close(fd);
        calls.unlink(name.constData());
        throw;
    }
    try {
        closeChecked(fd);
        if (!readBackMatches()) {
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

// Replaces the file at `path` with a temporary file that `fill` writes (given its descriptor)
// and `readBackMatches` (given its name) verifies once it is on the drive.
void replaceFile(const QString& path, const std::function<void(int fd)>& fill,
                 const std::function<bool(const QByteArray& name)>& readBackMatches,
                 const AtomicFileWriter::LastCheck& beforeReplacing,
                 AtomicFileWriter::Consent consent) {
    const QString target = resolvedTarget(path);
    const QString folder = QFileInfo(target).absolutePath();
    const QByteArray encodedTarget = QFile::encodeName(target);
    if (QFileInfo(target).isDir()) {
        throw FileSystemError(AtomicFileWriter::tr("Cannot write %1: it is a folder").arg(path),
                              path);
    }
    struct stat old {};
    const bool replacing = ::stat(encodedTarget.constData(), &old) == 0;
    if (replacing) {
        refuseWithoutConsent(path, encodedTarget, old, consent);
    }
    removeLeftovers(folder);
    QByteArray temporary;
    try {
        // Made no wider than the old file, then given its mode exactly.
        const mode_t mode = replacing ? (old.st_mode & 0777) : newFileMode;
        const int fd = createTemporary(folder, mode, temporary);
        writeTemporary(
            temporary, fd, [&] { fill(fd); }, [&] { return readBackMatches(temporary); },
            replacing ? &old : nullptr);
        replaceUnderLock(temporary, encodedTarget, folder, beforeReplacing);
    } catch (const StepFailure& failure) {
        throw FileSystemError(
            AtomicFileWriter::tr("Cannot write %1: %2").arg(path, systemMessage(failure.error)),
            path);
    } catch (const FolderNotFlushed& failure) {
        throw UnconfirmedWriteError(
            AtomicFileWriter::tr("%1 was written, but the drive did not confirm it: %2")
                .arg(path, systemMessage(failure.error)),
            path);
    }
}

} // namespace

void AtomicFileWriter::checkConsent(const QString& path, Consent consent) {
    const QByteArray target = QFile::encodeName(resolvedTarget(path));
    struct stat file {};
    if (::stat(target.constData(), &file) == 0) {
        refuseWithoutConsent(path, target, file, consent);
    }
}

void AtomicFileWriter::write(const QString& path, const QByteArray& bytes,
                             const LastCheck& beforeReplacing, Consent consent) {
    replaceFile(
        path, [&](int fd) { writeAll(fd, bytes); },
        [&](const QByteArray& name) { return readBackMatches(name, bytes); }, beforeReplacing,
        consent);
}

void AtomicFileWriter::writeStreamed(const QString& path, const Produce& produce,
                                     const LastCheck& beforeReplacing, Consent consent) {
    BlockDigest written;
    QByteArray block;
    block.reserve(BlockDigest::blockSize);
    const auto fill = [&](int fd) {
        const auto writeBlock = [&] {
            writeAll(fd, block);
            written.add(block);
            block.clear();
        };
        const Output output{.append =
                                [&](QByteArrayView bytes) {
                                    while (!bytes.isEmpty()) {
                                        const qsizetype taken = std::min(
                                            bytes.size(), BlockDigest::blockSize - block.size());
                                        block.append(bytes.first(taken));
                                        bytes = bytes.sliced(taken);
                                        if (block.size() == BlockDigest::blockSize) {
                                            writeBlock();
                                        }
                                    }
                                },
                            .restart =
                                [&] {
                                    if (::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0) {
                                        fail();
                                    }
                                    block.clear();
                                    written = BlockDigest{};
                                }};
        produce(output);
        if (!block.isEmpty()) {
            writeBlock();
        }
    };
    replaceFile(
        path, fill, [&](const QByteArray& name) { return digestOfFile(name) == written; },
        beforeReplacing, consent);
}

} // namespace hobwright
