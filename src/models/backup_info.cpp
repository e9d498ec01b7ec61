#include "models/backup_info.h"

namespace hobwright {

namespace {

constexpr qint64 kilobyte = 1024;
constexpr qint64 megabyte = kilobyte * 1024;
constexpr qint64 minuteMs = qint64{60} * 1000;
constexpr qint64 hourMs = 60 * minuteMs;
constexpr qint64 dayMs = 24 * hourMs;

} // namespace

QString BackupInfo::formattedSize() const {
    if (size < kilobyte) {
        return tr("%1 B", "bytes").arg(size);
    }
    if (size < megabyte) {
        return tr("%1 KB", "kilobytes").arg(double(size) / kilobyte, 0, 'f', 1);
    }
    return tr("%1 MB", "megabytes").arg(double(size) / megabyte, 0, 'f', 1);
}

QString BackupInfo::formattedTimestamp() const {
    return formattedTimestamp(QDateTime::currentDateTime());
}

QString BackupInfo::formattedTimestamp(const QDateTime& now) const {
    const qint64 elapsed = timestamp.msecsTo(now);
    if (elapsed < minuteMs) {
        return tr("Just now");
    }
    if (elapsed < hourMs) {
        return tr("%1m ago", "minutes").arg(elapsed / minuteMs);
    }
    if (elapsed < dayMs) {
        return tr("%1h ago", "hours").arg(elapsed / hourMs);
    }
    if (elapsed < 7 * dayMs) {
        return tr("%1d ago", "days").arg(elapsed / dayMs);
    }
    const QDate date = timestamp.date();
    return tr("%1/%2/%3", "a date: month/day/year")
        .arg(date.month())
        .arg(date.day())
        .arg(date.year());
}

} // namespace hobwright
