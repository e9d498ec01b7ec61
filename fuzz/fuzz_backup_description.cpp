// Feeds arbitrary bytes to the reader of backup descriptions (the .meta files beside each backup
// copy), which come from a folder anyone may write to.
#include "services/backup_description.h"

#include <QDateTime>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto backup = hobwright::BackupDescription::decode(
        bytes, QStringLiteral("/backups/HWD310_2024-01-15T14-30-45.123.backup"));
    if (backup) {
        // What the history dialog shows for every listed backup.
        const QDateTime now(QDate(2024, 1, 15), QTime(12, 0));
        (void)backup->formattedSize();
        (void)backup->formattedTimestamp(now);
        // A description written back must read back the same.
        const QByteArray again = hobwright::BackupDescription::encode(
            QStringLiteral("/usb/HWD310.FA1"), backup->originalName,
            QStringLiteral("2024-01-15T14:30:45.123"), backup->size);
        const auto reread = hobwright::BackupDescription::decode(again, backup->path);
        if (!reread || reread->originalName != backup->originalName ||
            reread->size != backup->size) {
            __builtin_trap();
        }
    }
    return 0;
}
