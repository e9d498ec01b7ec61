/*
 * Moves whole files through standard input and output and turns failures into the application's
 * exceptions. Both readers use readUpTo, which stops one byte past the limit, and then judge the
 * size themselves. Writing counts as done only after a flush.
 */
#include "standard_streams.h"

#include "services/file_service.h"
#include "utils/errors.h"

#include <QFile>

#include <cerrno>
#include <cstdio>

namespace hobwright::cli {

QString StandardStreams::inputName() {
    return tr("standard input");
}

QString StandardStreams::outputName() {
    return tr("standard output");
}

namespace {

// At most `limit` + 1 bytes, so that a longer input shows as longer.
QByteArray readUpTo(qint64 limit) {
    // Opened on an existing stream, the QFile does not close stdin when it goes out of scope.
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly)) {
        throw HobwrightError(input.errorString());
    }
    QByteArray bytes;
    while (bytes.size() <= limit) {
        // Asks for at most 65536 bytes at a time and never past `limit` + 1. With a limit of 10,
        // an endless input stops at 11 bytes, enough to tell that it is too long.
        const QByteArray chunk = input.read(qMin<qint64>(limit + 1 - bytes.size(), 1 << 16));
        if (chunk.isEmpty()) {
            break;
        }
        bytes += chunk;
    }
    return bytes;
}

} // namespace

QByteArray StandardStreams::readInput(qint64 limit) {
    QByteArray bytes = readUpTo(limit);
    if (bytes.size() > limit) {
        throw HobwrightError(tr("Longer than %1 bytes").arg(limit));
    }
    // Grown step by step, the bytes may have room for as many again, and they are held while
    // they are read.
    bytes.squeeze();
    return bytes;
}

void StandardStreams::writeOutput(const QByteArray& bytes) {
    // Cleared first so that an error left by an earlier call is not reported as the reason for
    // this one.
    errno = 0;
    const std::size_t written =
        std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
    // stdout is buffered, so a full disk may show only at the flush, even when fwrite took every
    // byte.
    if (written != std::size_t(bytes.size()) || std::fflush(stdout) != 0) {
        throw HobwrightError(writeFailureMessage(errno));
    }
}

QString StandardStreams::writeFailureMessage(int error) {
    return error == 0 ? tr("Could not write")
                      : tr("Could not write: %1").arg(qt_error_string(error));
}

QByteArray StandardStreams::readDeviceFile() {
    const QByteArray bytes = readUpTo(FileService::fileSize);
    // Reading stopped one byte past the expected size, so the true length is unknown and the
    // message says only "more". A shorter input was read to its end, and its exact size can be
    // named below.
    if (bytes.size() > FileService::fileSize) {
        throw FormatError(
            tr("Invalid file size: expected %1, got more").arg(FileService::fileSize));
    }
    if (bytes.size() != FileService::fileSize) {
        throw FormatError(FileService::invalidSizeMessage(bytes.size()));
    }
    return bytes;
}

} // namespace hobwright::cli
