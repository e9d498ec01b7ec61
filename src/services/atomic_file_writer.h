#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QString>

#include <chrono>
#include <functional>

namespace hobwright {

// Replaces a file's whole contents in one step, for drives that fail: the bytes go to a temporary
// file beside the target, which is flushed to the drive, read back and compared before it is
// renamed over the target; then the folder is flushed so that the rename itself is kept. The
// rename happens under an advisory lock on the folder, so that copies of the application writing
// into one folder take turns between their last check and their rename.
//
// A chain of symbolic links is followed to the file it finally names, which is replaced while
// every link stays. The new file keeps the replaced one's mode exactly (not narrowed by the
// umask) and its owner and group as far as the user may give them (root may give any; a member
// of the old file's group may give that group).
class AtomicFileWriter {
    Q_DECLARE_TR_FUNCTIONS(hobwright::AtomicFileWriter)

public:
    // Runs under the lock right before the rename; whatever it throws stops the write.
    using LastCheck = std::function<void()>;

    // Files that are replaced only when the caller says so, because a person would want to be
    // asked first.
    struct Consent {
        // A file whose permissions do not let the user write it (ReadOnlyFileError otherwise).
        bool replaceReadOnly = false;
        // A file with other names (hard links), which keep the old contents once a new file takes
        // this name (HardLinkedFileError otherwise).
        bool breakHardLinks = false;
    };
    static constexpr Consent replaceAnyFile{true, true};

    // Temporary files of this application (".hw-*.tmp") at least this old are leftovers of a
    // crash or a pulled drive; a write into their folder removes them.
    static constexpr std::chrono::seconds leftoverAge{60};

    // Throws FileSystemError with the system's reason when a step up to the rename fails, and
    // passes on what `beforeReplacing` throws; the previous file is then untouched and the
    // temporary file removed again. Once the rename has happened the file holds the new contents:
    // a failure to flush the folder then throws UnconfirmedWriteError, since the drive may not
    // keep them. A chain of links that ends at nothing, or goes round, throws FileSystemError
    // before anything is written; so does a file that needs a consent not given.
    static void write(const QString& path, const QByteArray& bytes,
                      const LastCheck& beforeReplacing = {}, Consent consent = replaceAnyFile);

    // Where a write whose bytes are made as it goes puts them: `append` adds bytes at the end,
    // `restart` drops everything appended so far.
    struct Output {
        std::function<void(QByteArrayView bytes)> append;
        std::function<void()> restart;
    };
    using Produce = std::function<void(const Output& output)>;
    // The same for contents too large to hold: `produce` hands them over a piece at a time, and
    // the file read back is compared with a hash of them. Whatever `produce` throws stops the
    // write as it is, the previous file untouched.
    static void writeStreamed(const QString& path, const Produce& produce,
                              const LastCheck& beforeReplacing = {},
                              Consent consent = replaceAnyFile);

    // What write() would refuse before writing anything: throws as write() does for a chain of
    // links that ends at nothing and for a file that needs a consent not given; nothing when the
    // file may be written or is not there yet.
    static void checkConsent(const QString& path, Consent consent);
};

} // namespace hobwright
