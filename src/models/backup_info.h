#pragma once

#include <QDateTime>
#include <QString>

namespace hobwright {

// One backup copy of a device file. An immutable value.
struct BackupInfo {
    QString path;
    QString originalName;
    QDateTime timestamp;
    qint64 size = 0;

    QString formattedSize() const;
    QString formattedTimestamp() const;
};

} // namespace hobwright
