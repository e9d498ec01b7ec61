#include "models/backup_info.h"

#include <QLocale>

namespace hobwright {

namespace {

constexpr qint64 kilobyte = 1024;
constexpr qint64 megabyte = kilobyte * 1024;
constexpr qint64 minuteMs = qint64{60} * 1000;
constexpr qint64 hourMs = 60 * minuteMs;
constexpr qint64 dayMs = 24 * hourMs;

// The default locale; the C locale has no date form of its own people use, so it writes the
// American one.
QLocale shownLocale() {
    const QLocale locale;
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates)
                                           : locale;
}

// The locale's short date with the year in full: "M/d/yy" becomes "M/d/yyyy".
QString fullYearShortDateFormat(const QLocale& locale) {
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy"))) {
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    }
    return format;
}

} // namespace

QString BackupInfo::formattedSize() const {
    return formattedSize(size);
}

// The translations write the numbers with %L1, in the default locale.
QString BackupInfo::formattedSize(qint64 bytes) {
    if (bytes < kilobyte) {
        return tr("%1 B", "bytes").arg(bytes);
    }
    if (bytes < megabyte) {
        return tr("%1 KB", "kilobytes").arg(double(bytes) / kilobyte, 0, 'f', 1);
    }
    return tr("%1 MB", "megabytes").arg(double(bytes) / megabyte, 0, 'f', 1);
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
    const QLocale locale = shownLocale();
    return locale.toString(timestamp.date(), fullYearShortDateFormat(locale));
}

QString BackupInfo::formattedDateTime() const {
    const QLocale locale = shownLocale();
    return locale.toString(timestamp, fullYearShortDateFormat(locale) + QLatin1Char(' ') +
                                          locale.timeFormat(QLocale::ShortFormat));
}

} // namespace hobwright
