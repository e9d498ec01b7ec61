#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>

#include <optional>

namespace hobwright::cli {

// What `hobwright-cli check` reports about one device file. The file is walked exactly as the
// application reads it, so slots are numbered in reading order from 0 and each carries the byte
// offset it was read at; after a broken separator these differ from the fixed slot layout.
class DeviceFileCheck {
    Q_DECLARE_TR_FUNCTIONS(hobwright::cli::DeviceFileCheck)

public:
    struct SlotRead {
        int slot;
        qsizetype offset;
    };

    struct BadChecksum {
        SlotRead where;
        QString name;
    };

    // Bytes other than 0xFF past the point where reading stopped: never read, dropped on save.
    struct UnreadData {
        qsizetype readingStoppedAt;
        qsizetype first;
        qsizetype last;
        qsizetype count;
    };

    // Reads the file through the same size and existence checks as the application; throws the
    // same failures.
    static DeviceFileCheck inspect(const QString& path);

    // The same for the bytes of a device file read elsewhere (standard input), of the right size.
    static DeviceFileCheck inspectBytes(const QByteArray& bytes);

    bool isSound() const;
    QString toText() const;

private:
    void walkRecords(const QByteArray& bytes);
    void noteRecord(const SlotRead& where, const QByteArray& record);
    void noteUnreadData(const QByteArray& bytes, qsizetype from);

    QString emptyNamesText() const;
    QString checksumsText() const;
    QString separatorText() const;
    QString unreadDataText() const;

    qint64 _size = 0;
    int _recipeCount = 0;
    QList<SlotRead> _emptyNameSlots;
    QList<BadChecksum> _badChecksums;
    std::optional<qsizetype> _brokenSeparatorOffset;
    std::optional<UnreadData> _unreadData;
};

} // namespace hobwright::cli
