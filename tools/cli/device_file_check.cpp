/*
 * Walks the bytes of a device file record by record and gathers what is wrong with them: slots
 * with an empty name, wrong checksums, the first broken block separator and data past the point
 * where reading stops. Both entry points end in inspectBytes, which takes the recipe count from
 * the application's parser and lets walkRecords fill the other findings. The walk hands each
 * record to noteRecord, and the position where it stops to noteUnreadData. Once the findings are
 * filled, isSound and toText only read them.
 */
#include "device_file_check.h"

#include "services/file_service.h"
#include "utils/errors.h"

#include <QFile>
#include <QStringList>

#include <algorithm>

namespace hobwright::cli {

namespace {

// The cast matters where char is signed: a byte 0xFF read from a QByteArray is then -1 and would
// not equal the int 0xFF.
constexpr char emptyByte = static_cast<char>(0xFF);

// The range from `from` to `from` + `count` must lie within the bytes, as the iterators are not
// checked.
bool allEmptyBytes(const QByteArray& bytes, qsizetype from, qsizetype count) {
    const auto begin = bytes.cbegin() + from;
    return std::all_of(begin, begin + count, [](char byte) { return byte == emptyByte; });
}

// The last byte of a record holds its checksum, so the record must not be empty. The cast gives 0
// to 255, the same range as the computed sum.
int storedChecksum(const QByteArray& record) {
    return static_cast<unsigned char>(record.back());
}

// The cooktop sums the bytes as they lie in the file, including any after the name's end.
int checksumOfStoredBytes(const QByteArray& record) {
    int sum = 0;
    // Leaves out the last byte, the checksum itself. Without the cast a signed char 0xFF would add
    // -1 instead of 255, and the sum could turn negative.
    for (qsizetype i = 0; i < Recipe::recordSize - 1; ++i) {
        sum += static_cast<unsigned char>(record.at(i));
    }
    // Only the low byte of the sum is stored: a sum of 300 gives 44.
    return sum % 256;
}

QString describe(const DeviceFileCheck::SlotRead& where) {
    return DeviceFileCheck::tr("%1 (byte %2)", "a slot and where it starts")
        .arg(where.slot)
        .arg(where.offset);
}

QString describeAll(const QList<DeviceFileCheck::SlotRead>& records) {
    QStringList texts;
    for (const DeviceFileCheck::SlotRead& where : records) {
        texts << describe(where);
    }
    return texts.join(QStringLiteral(", "));
}

} // namespace

DeviceFileCheck DeviceFileCheck::inspect(const QString& path) {
    // Loading first gives the application's own failures for a missing or wrongly sized file.
    FileService::loadFile(path);
    QFile file(path);
    // The load above does not keep the file open, so opening it again can still fail and needs its
    // own error.
    if (!file.open(QIODevice::ReadOnly)) {
        throw FileSystemError(file.errorString(), path);
    }
    return inspectBytes(file.readAll());
}

DeviceFileCheck DeviceFileCheck::inspectBytes(const QByteArray& bytes) {
    DeviceFileCheck report;
    report._size = bytes.size();
    // Counted by the application's parser and not by the walk, so the number is what the
    // application itself reads from these bytes.
    report._recipeCount = static_cast<int>(FileService::parseRecipes(bytes).size());
    report.walkRecords(bytes);
    return report;
}

// Steps through the bytes as FileService::parseRecipes does. A separator is looked for only after
// exactly seven records; once one is missing the count passes seven and the rest of the file is
// read as one run of records.
void DeviceFileCheck::walkRecords(const QByteArray& bytes) {
    // `slot` counts records only, while `position` also moves over separators. After seven records
    // and a whole separator, slot 7 therefore starts at 7 * recordSize + separatorSize.
    qsizetype position = 0;
    int inBlock = 0;
    int slot = 0;
    while (position + Recipe::recordSize <= bytes.size()) {
        if (inBlock == FileService::recordsPerBlock) {
            if (allEmptyBytes(bytes, position, FileService::separatorSize)) {
                position += FileService::separatorSize;
                inBlock = 0;
                // Goes back to the loop condition, since a full record may no longer fit after the
                // separator.
                continue;
            }
            // Set at most once: `inBlock` becomes 8 after this record and is not reset again. The
            // bytes here are then read as a record, not skipped.
            _brokenSeparatorOffset = position;
        }
        // A record of nothing but 0xFF ends the recipes. `position` stays at its start, so the
        // scan for unread data begins there.
        if (allEmptyBytes(bytes, position, Recipe::recordSize)) {
            break;
        }
        noteRecord({slot, position}, bytes.mid(position, Recipe::recordSize));
        position += Recipe::recordSize;
        ++inBlock;
        ++slot;
    }
    noteUnreadData(bytes, position);
}

void DeviceFileCheck::noteRecord(const SlotRead& where, const QByteArray& record) {
    // A zero first byte means an empty name. Such a slot is listed once, here, and its checksum is
    // not compared; it still takes up a slot number.
    if (record.at(0) == '\0') {
        _emptyNameSlots << where;
    } else if (storedChecksum(record) != checksumOfStoredBytes(record)) {
        _badChecksums << BadChecksum{where, Recipe::fromBytes(record).name()};
    }
}

void DeviceFileCheck::noteUnreadData(const QByteArray& bytes, qsizetype from) {
    UnreadData unread{from, -1, -1, 0};
    // Scans to the end of the file, including a tail too short for a record. With reading stopped
    // at 100 and data at bytes 105 and 109 only, first is 105, last 109 and count 2, so the span
    // may contain 0xFF bytes that are not counted.
    for (qsizetype i = from; i < bytes.size(); ++i) {
        if (bytes.at(i) != emptyByte) {
            unread.first = unread.count == 0 ? i : unread.first;
            unread.last = i;
            ++unread.count;
        }
    }
    if (unread.count > 0) {
        _unreadData = unread;
    }
}

// The number of recipes plays no part: a file of only 0xFF bytes has no findings and is sound.
bool DeviceFileCheck::isSound() const {
    return _emptyNameSlots.isEmpty() && _badChecksums.isEmpty() && !_brokenSeparatorOffset &&
           !_unreadData;
}

QString DeviceFileCheck::toText() const {
    QString text;
    text += tr("Size: %1 bytes\n").arg(_size);
    text += tr("Recipes: %1\n").arg(_recipeCount);
    text += emptyNamesText();
    text += checksumsText();
    text += separatorText();
    text += unreadDataText();
    text += isSound() ? tr("Result: sound\n") : tr("Result: problems found\n");
    return text;
}

QString DeviceFileCheck::emptyNamesText() const {
    return tr("Slots skipped for an empty name: %1\n")
        .arg(_emptyNameSlots.isEmpty() ? tr("none", "no slots") : describeAll(_emptyNameSlots));
}

QString DeviceFileCheck::checksumsText() const {
    if (_badChecksums.isEmpty()) {
        return tr("Checksums: all correct\n");
    }
    QString text;
    for (const BadChecksum& bad : _badChecksums) {
        // All three values go into one arg call, so a recipe name that contains something like
        // "%3" is printed as it is and not replaced by the offset.
        text +=
            tr("Wrong checksum: slot %1 \"%2\" (byte %3)\n")
                .arg(QString::number(bad.where.slot), bad.name, QString::number(bad.where.offset));
    }
    return text;
}

QString DeviceFileCheck::separatorText() const {
    if (!_brokenSeparatorOffset) {
        return tr("Block separators: all intact\n");
    }
    const qsizetype offset = *_brokenSeparatorOffset;
    // Integer division turns the offset into a block number counted from 0.
    return tr("Block separators broken in blocks: %1 (byte %2); from there the rest of the file is "
              "read as one run of records, without separators\n")
        .arg(offset / FileService::blockSize)
        .arg(offset);
}

QString DeviceFileCheck::unreadDataText() const {
    if (!_unreadData) {
        return tr("Data after the recipes: none\n");
    }
    return tr("Data after the recipes: reading stops at byte %1, but bytes %2 to %3 hold data (%n "
              "bytes not 0xFF); the application never reads it and the next save drops it\n",
              nullptr, int(_unreadData->count))
        .arg(_unreadData->readingStoppedAt)
        .arg(_unreadData->first)
        .arg(_unreadData->last);
}

} // namespace hobwright::cli
