/*
 * Pairs a SHA-256 digest of a file's bytes with the device number of its folder, so that two looks
 * at one path can be compared later. Both ways of building a fingerprint record the device before
 * anything else, so even one taken of a missing file can answer onSameFileSystemAs().
 */
#include "services/file_fingerprint.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace hobwright {

std::optional<quint64> FileFingerprint::_fileSystemOf(const QString& path) {
    struct stat folder {};
    // The folder is asked, not the file, so a device number is found even when the file itself is
    // gone.
    const QByteArray name = QFile::encodeName(QFileInfo(path).absolutePath());
    if (::stat(name.constData(), &folder) != 0) {
        return std::nullopt;
    }
    return quint64(folder.st_dev);
}

FileFingerprint FileFingerprint::of(const QString& path) {
    FileFingerprint fingerprint;
    fingerprint._fileSystem = _fileSystemOf(path);
    const QFileInfo info(path);
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        return fingerprint;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file)) {
        return fingerprint;
    }
    // Set only once the whole file is hashed: a read that fails midway compares equal to a missing
    // file.
    fingerprint._exists = true;
    fingerprint._size = info.size();
    fingerprint._digest = hash.result();
    return fingerprint;
}

FileFingerprint FileFingerprint::ofContents(const QString& path, const QByteArray& bytes) {
    FileFingerprint fingerprint;
    fingerprint._fileSystem = _fileSystemOf(path);
    fingerprint._exists = true;
    fingerprint._size = bytes.size();
    fingerprint._digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    return fingerprint;
}

bool FileFingerprint::onSameFileSystemAs(const FileFingerprint& other) const {
    return !_fileSystem || !other._fileSystem || *_fileSystem == *other._fileSystem;
}

} // namespace hobwright
