#pragma once

#include <QString>

#include <stdexcept>

namespace hobwright {

// Failures carry the text the user sees; commands catch them and show what().
class HobwrightError : public std::runtime_error {
public:
    explicit HobwrightError(const QString& message) : std::runtime_error(message.toStdString()) {}

    QString message() const { return QString::fromStdString(what()); }
};

// A file could not be found, read or written.
class FileSystemError : public HobwrightError {
public:
    FileSystemError(const QString& message, const QString& path)
        : HobwrightError(message), _path(path) {}

    const QString& path() const { return _path; }

private:
    QString _path;
};

// The new contents replaced the file, but the drive did not confirm that it keeps them (flushing
// the folder failed after the rename). The save has happened; saving again asks the drive again.
class UnconfirmedWriteError : public FileSystemError {
public:
    using FileSystemError::FileSystemError;
};

// Something else wrote the file since it was read or written here; replacing it would lose that.
class FileChangedOnDiskError : public FileSystemError {
public:
    using FileSystemError::FileSystemError;
};

// The drive the file lay on is gone: its folder now belongs to another file system (the folder
// the drive was mounted on) and the file is not there.
class DriveGoneError : public FileSystemError {
public:
    using FileSystemError::FileSystemError;
};

// The file's permissions say the user may not write it; it is replaced only when the user says so.
class ReadOnlyFileError : public FileSystemError {
public:
    using FileSystemError::FileSystemError;
};

// The file has other names (hard links): a new file put in its place under this name leaves the
// other names with the old contents, so it is replaced only when the user says so.
class HardLinkedFileError : public FileSystemError {
public:
    using FileSystemError::FileSystemError;
};

// Data that does not have the expected form.
class FormatError : public HobwrightError {
public:
    using HobwrightError::HobwrightError;
};

// What a failure says, for a message to the user.
inline QString errorText(const std::exception& failure) {
    return QString::fromUtf8(failure.what());
}

} // namespace hobwright
