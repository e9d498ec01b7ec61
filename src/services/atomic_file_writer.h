#pragma once

#include <QByteArray>
#include <QString>

namespace hobwright {

// Replaces a file's whole contents in one step: the bytes go to a temporary file beside the
// target, which is renamed over it only when everything was written. The file is then read back;
// a write that did not stick (a full or pulled-out drive) is a failure, never a success.
class AtomicFileWriter {
public:
    // Throws FileSystemError with the platform's reason; the previous file is then untouched.
    static void write(const QString& path, const QByteArray& bytes);
};

} // namespace hobwright
