#pragma once

#include <QByteArray>
#include <QString>

namespace hobwright {

// What a file on disk held when the application last read or wrote it: its size and a digest of
// its bytes, enough to tell that something else has written other bytes to it since. A file
// written again with the same bytes (or only touched) has not changed.
class FileFingerprint {
public:
    // The file as it is now; a file that is missing or cannot be read has an empty fingerprint.
    static FileFingerprint of(const QString& path);
    // The fingerprint of a file that holds exactly `bytes`, for a file read once for both.
    static FileFingerprint ofBytes(const QByteArray& bytes);

    bool exists() const { return _exists; }
    bool operator==(const FileFingerprint& other) const = default;

private:
    bool _exists = false;
    qint64 _size = 0;
    QByteArray _digest;
};

} // namespace hobwright
