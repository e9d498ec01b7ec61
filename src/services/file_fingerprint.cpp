#include "services/file_fingerprint.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace hobwright {

FileFingerprint FileFingerprint::of(const QString& path) {
    FileFingerprint fingerprint;
    const QFileInfo info(path);
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        return fingerprint;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file)) {
        return fingerprint;
    }
    fingerprint._exists = true;
    fingerprint._size = info.size();
    fingerprint._digest = hash.result();
    return fingerprint;
}

FileFingerprint FileFingerprint::ofBytes(const QByteArray& bytes) {
    FileFingerprint fingerprint;
    fingerprint._exists = true;
    fingerprint._size = bytes.size();
    fingerprint._digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    return fingerprint;
}

} // namespace hobwright
