#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>

namespace hobwright {

// Replaces a file's whole contents in one step, for drives that fail: the bytes go to a temporary
// file beside the target, which is flushed to the drive, read back and compared before it is
// renamed over the target; then the folder is flushed so that the rename itself is kept. The
// rename happens under an advisory lock on the folder, so that copies of the application writing
// into one folder take turns between their last check and their rename.
class AtomicFileWriter {
public:
    // Runs under the lock right before the rename; whatever it throws stops the write.
    using LastCheck = std::function<void()>;

    // Temporary files of this application (".hw-*.tmp") at least this old are leftovers of a
    // crash or a pulled drive; a write into their folder removes them.
    static constexpr std::chrono::seconds leftoverAge{60};

    // Throws FileSystemError with the system's reason when a step up to the rename fails, and
    // passes on what `beforeReplacing` throws; the previous file is then untouched and the
    // temporary file removed again. Once the rename has happened the file holds the new contents:
    // a failure to flush the folder then throws UnconfirmedWriteError, since the drive may not
    // keep them.
    static void write(const QString& path, const QByteArray& bytes,
                      const LastCheck& beforeReplacing = {});
};

} // namespace hobwright
