#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace hobwright {

// What a file on disk held when the application last read or wrote it: its size and a digest of
// its bytes, enough to tell that something else has written other bytes to it since. A file
// written again with the same bytes (or only touched) has not changed. It also remembers which
// file system the file's folder lay on, to tell a drive that was taken out from the folder it
// leaves behind.
class FileFingerprint {
public:
    // The file as it is now; a file that is missing or cannot be read has an empty fingerprint.
    static FileFingerprint of(const QString& path);
    // The file at `path` once it holds `bytes`, without reading it again.
    static FileFingerprint ofContents(const QString& path, const QByteArray& bytes);

    bool exists() const { return _exists; }
    // False only when both folders were seen and lie on different file systems.
    bool onSameFileSystemAs(const FileFingerprint& other) const;
    // The same contents; where they lie does not count.
    bool operator==(const FileFingerprint& other) const {
        return _exists == other._exists && _size == other._size && _digest == other._digest;
    }

private:
    static std::optional<quint64> _fileSystemOf(const QString& path);

    bool _exists = false;
    qint64 _size = 0;
    QByteArray _digest;
    // The device number of the file's folder; nothing when the folder could not be seen.
    std::optional<quint64> _fileSystem;
};

} // namespace hobwright
