#pragma once

#include <QByteArray>
#include <QString>

namespace hobwright {

// Replaces a file's whole contents in one step, for drives that fail: the bytes go to a temporary
// file beside the target, which is flushed to the drive, read back and compared before it is
// renamed over the target; then the folder is flushed so that the rename itself is kept.
class AtomicFileWriter {
public:
    // Throws FileSystemError with the system's reason when any step fails. Up to the rename the
    // previous file is untouched and the temporary file is removed again; a failure to flush the
    // folder after the rename is reported too, since the new contents may not be on the drive.
    static void write(const QString& path, const QByteArray& bytes);
};

} // namespace hobwright
