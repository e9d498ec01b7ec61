#pragma once

#include <QString>

#include <stdexcept>

namespace hobwright::cli {

// A failure that belongs to one file, which the message names as the user gave it
// ("hobwright-cli: in.json: File not found"); "-" is named "standard input" or "standard output".
class FileFailure : public std::runtime_error {
public:
    FileFailure(const QString& file, const QString& message)
        : std::runtime_error(message.toStdString()), _file(file), _message(message) {}

    const QString& file() const { return _file; }
    const QString& message() const { return _message; }

    // Runs `work`; any failure it throws becomes a FileFailure of `file`.
    template <typename Work> static auto about(const QString& file, Work&& work) {
        try {
            return work();
        } catch (const FileFailure&) {
            throw;
        } catch (const std::exception& failure) {
            throw FileFailure(file, QString::fromUtf8(failure.what()));
        }
    }

private:
    QString _file;
    QString _message;
};

} // namespace hobwright::cli
