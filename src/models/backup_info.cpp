/*
 * Turns a backup's size and age into short display text, using 1024-based units and whole elapsed
 * units that are rounded down.
 */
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
    // The limits are exclusive: 1023 gives "1023 B", while 1024 gives "1.0 KB".
    if (size < kilobyte) {
        return QString::number(size) + QStringLiteral(" B");
    }
    if (size < megabyte) {
        return QString::number(double(size) / kilobyte, 'f', 1) + QStringLiteral(" KB");
    }
    return QString::number(double(size) / megabyte, 'f', 1) + QStringLiteral(" MB");
}

QString BackupInfo::formattedTimestamp() const {
    return formattedTimestamp(QDateTime::currentDateTime());
}

QString BackupInfo::formattedTimestamp(const QDateTime& now) const {
    // A timestamp later than now gives a negative value, which falls into the "Just now" branch.
    const qint64 elapsed = timestamp.msecsTo(now);
    if (elapsed < minuteMs) {
        return QStringLiteral("Just now");
    }
    if (elapsed < hourMs) {
        return QStringLiteral("%1m ago").arg(elapsed / minuteMs);
    }
    if (elapsed < dayMs) {
        return QStringLiteral("%1h ago").arg(elapsed / hourMs);
    }
    if (elapsed < 7 * dayMs) {
        // Integer division drops the remainder, so 47 hours reads "1d ago" and 48 hours "2d ago".
        return QStringLiteral("%1d ago").arg(elapsed / dayMs);
    }
    const QDate date = timestamp.date();
    return QStringLiteral("%1/%2/%3").arg(date.month()).arg(date.day()).arg(date.year());
}

} // namespace hobwright
