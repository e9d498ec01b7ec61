#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

namespace hobwright {

// One backup copy of a device file. An immutable value.
struct BackupInfo {
    Q_DECLARE_TR_FUNCTIONS(hobwright::BackupInfo)

public:
    QString path;
    QString originalName;
    QDateTime timestamp;
    qint64 size = 0;
    // Where the file was when it was backed up; empty when that is not known.
    QString originalPath{};

    // "512 B", "8.0 KB", "1.5 MB" in English; a translation writes the default locale's numbers
    // ("8,0 KB" in German).
    QString formattedSize() const;
    static QString formattedSize(qint64 bytes);
    // How long ago the backup was made ("Just now", "5m ago", "3h ago", "2d ago"), or its date
    // from seven days on in the default locale's short form with the year in full ("1/15/2024"
    // in American English, "15.01.2024" in German), in the user's language.
    QString formattedTimestamp() const;
    QString formattedTimestamp(const QDateTime& now) const;
    // When the backup was made, date and time in the default locale's short forms with the year
    // in full ("1/15/2024 2:05 PM" in American English, "15.01.2024 14:05" in German).
    QString formattedDateTime() const;
};

} // namespace hobwright
