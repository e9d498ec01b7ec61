#pragma once

#include "models/backup_info.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace hobwright {

// The small JSON file written beside each backup copy: {"originalPath", "originalName",
// "timestamp", "size"}, in this order, compact. Everything that lists backups goes by it; the
// copy's file name is never parsed.
class BackupDescription {
public:
    static QByteArray encode(const QString& originalPath, const QString& originalName,
                             const QString& timestamp, qint64 size);

    // The backup described by `bytes`, whose copy is at `copyPath`; nothing when the text is not
    // a JSON object with all four keys of the right types and a readable timestamp.
    static std::optional<BackupInfo> decode(const QByteArray& bytes, const QString& copyPath);

    // Local date and time in the form backups are named and described with:
    // 2024-01-15T14:30:45.123, with three
    // more digits for the microseconds when they are not all zero.
    static QString formatTimestamp(qint64 microsecondsSinceEpoch);

    // An ISO 8601 date-time, in local time unless it names its own zone; invalid when unreadable.
    static QDateTime parseTimestamp(const QString& text);
};

} // namespace hobwright
