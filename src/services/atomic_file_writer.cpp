#include "services/atomic_file_writer.h"

#include "utils/errors.h"

#include <QFile>
#include <QSaveFile>

namespace hobwright {

void AtomicFileWriter::write(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        throw FileSystemError(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()),
                              path);
    }
    // Qt may report a failed final flush only through flush() itself and still commit the
    // truncated file, so the flush is checked before the temporary file replaces the target.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw FileSystemError(QStringLiteral("Cannot write %1: %2").arg(path, reason), path);
    }
    if (!file.commit()) {
        throw FileSystemError(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()),
                              path);
    }
    QFile written(path);
    if (!written.open(QIODevice::ReadOnly) || written.readAll() != bytes) {
        throw FileSystemError(
            QStringLiteral("The file %1 could not be verified after saving").arg(path), path);
    }
}

} // namespace hobwright
