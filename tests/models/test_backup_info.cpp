/*
 * Checks how a BackupInfo turns its size in bytes and its time into short texts. QTest runs a test
 * once for each row of the function with the same name plus _data; a row holds an input and the
 * exact text expected. Ages are measured against a fixed moment passed in, while the last test
 * leaves that argument out and depends on the system clock.
 */
#include "models/backup_info.h"

#include <QTest>

using namespace hobwright;

class TestBackupInfo : public QObject {
    Q_OBJECT

private slots:
    void formattedSize_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << qint64(0) << "0 B";
        QTest::newRow("512") << qint64(512) << "512 B";
        QTest::newRow("1023") << qint64(1023) << "1023 B";
        QTest::newRow("1024") << qint64(1024) << "1.0 KB";
        QTest::newRow("device file") << qint64(8192) << "8.0 KB";
        QTest::newRow("ten device files") << qint64(81920) << "80.0 KB";
        QTest::newRow("1536") << qint64(1536) << "1.5 KB";
        // The unit is picked before rounding: one byte short of 1 MB still counts as KB, and
        // 1023.999 rounds to 1024.0.
        QTest::newRow("1048575") << qint64(1048575) << "1024.0 KB";
        QTest::newRow("1048576") << qint64(1048576) << "1.0 MB";
        QTest::newRow("2.5 MB") << qint64(2621440) << "2.5 MB";
    }
    void formattedSize() {
        QFETCH(qint64, size);
        QFETCH(QString, text);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE((BackupInfo{QString(), QString(), QDateTime(), size}.formattedSize()), text);
    }

    void formattedTimestamp_data() {
        QTest::addColumn<qint64>("secondsAgo");
        QTest::addColumn<QString>("text");
        constexpr qint64 minute = 60;
        constexpr qint64 hour = 60 * minute;
        constexpr qint64 day = 24 * hour;
        QTest::newRow("now") << qint64(0) << "Just now";
        QTest::newRow("in the future") << -3 * day << "Just now";
        QTest::newRow("59 s") << qint64(59) << "Just now";
        QTest::newRow("1 min") << minute << "1m ago";
        QTest::newRow("59 min 59 s") << 59 * minute + 59 << "59m ago";
        QTest::newRow("1 h") << hour << "1h ago";
        QTest::newRow("23 h 59 min") << 23 * hour + 59 * minute << "23h ago";
        QTest::newRow("1 day") << day << "1d ago";
        QTest::newRow("6 days 23 h") << 6 * day + 23 * hour << "6d ago";
        // Ages are cut down to whole units until 7 days, when a date takes over, month before day:
        // 15 January less 7 days is 1/8/2024.
        QTest::newRow("exactly 7 days") << 7 * day << "1/8/2024";
        QTest::newRow("a year") << 365 * day << "1/15/2023";
    }
    void formattedTimestamp() {
        QFETCH(qint64, secondsAgo);
        QFETCH(QString, text);
        // Noon, so that no daylight-saving change falls inside the last week.
        const QDateTime now(QDate(2024, 1, 15), QTime(12, 0, 0, 500));
        const BackupInfo backup{QString(), QString(), now.addSecs(-secondsAgo), 0};
        QCOMPARE(backup.formattedTimestamp(now), text);
    }

    void formattedTimestampUsesTheCurrentTime() {
        const QDateTime now = QDateTime::currentDateTime();
        QCOMPARE((BackupInfo{QString(), QString(), now.addSecs(-2), 0}.formattedTimestamp()),
                 QStringLiteral("Just now"));
        // The age has grown a little by the time it is formatted; 3 h 1 min leaves 59 minutes
        // before the text would change.
        QCOMPARE(
            (BackupInfo{QString(), QString(), now.addSecs(-3 * 3600 - 60), 0}.formattedTimestamp()),
            QStringLiteral("3h ago"));
    }
};

QTEST_GUILESS_MAIN(TestBackupInfo)
#include "test_backup_info.moc"
