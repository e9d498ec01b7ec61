#include "device_file_check.h"

#include "services/file_service.h"
#include "utils/errors.h"

#include <QFile>
#include <QStringList>

namespace hobwright::cli {

namespace {

constexpr char emptyByte = static_cast<char>(0xFF);

bool isEmptySlot(const QByteArray& record) {
    return record.count(emptyByte) == record.size();
}

int storedChecksum(const QByteArray& record) {
    return static_cast<unsigned char>(record.back());
}

int computedChecksum(const QByteArray& record) {
    return static_cast<unsigned char>(Recipe::fromBytes(record).toBytes().back());
}

QString joinNumbers(const QList<int>& numbers) {
    QStringList texts;
    for (int number : numbers) {
        texts << QString::number(number);
    }
    return texts.join(QStringLiteral(", "));
}

} // namespace

DeviceFileCheck DeviceFileCheck::inspect(const QString& path) {
    // Loading first gives the application's own failures for a missing or wrongly sized file.
    const RecipeList recipes = FileService::loadFile(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw FileSystemError(file.errorString(), path);
    }
    const QByteArray bytes = file.readAll();

    DeviceFileCheck report;
    report.size_ = bytes.size();
    report.recipeCount_ = static_cast<int>(recipes.size());
    for (int slot = 0; slot < FileService::maxRecipes; ++slot) {
        const QByteArray record = bytes.mid(FileService::slotOffset(slot), Recipe::recordSize);
        if (isEmptySlot(record)) {
            break;
        }
        if (record.at(0) == '\0') {
            report.emptyNameSlots_ << slot;
        } else if (storedChecksum(record) != computedChecksum(record)) {
            report.badChecksums_ << BadChecksum{slot, Recipe::fromBytes(record).name()};
        }
    }
    for (int block = 0; block < FileService::fileSize / FileService::blockSize; ++block) {
        const int separator = (block + 1) * FileService::blockSize - FileService::separatorSize;
        if (bytes.mid(separator, FileService::separatorSize).count(emptyByte) !=
            FileService::separatorSize) {
            report.brokenSeparatorBlocks_ << block;
        }
    }
    return report;
}

bool DeviceFileCheck::isSound() const {
    return emptyNameSlots_.isEmpty() && badChecksums_.isEmpty() && brokenSeparatorBlocks_.isEmpty();
}

QString DeviceFileCheck::toText() const {
    QString text;
    text += QStringLiteral("Size: %1 bytes\n").arg(size_);
    text += QStringLiteral("Recipes: %1\n").arg(recipeCount_);
    text += emptyNameSlots_.isEmpty() ? QStringLiteral("Slots skipped for an empty name: none\n")
                                      : QStringLiteral("Slots skipped for an empty name: %1\n")
                                            .arg(joinNumbers(emptyNameSlots_));
    if (badChecksums_.isEmpty()) {
        text += QStringLiteral("Checksums: all correct\n");
    } else {
        for (const BadChecksum& bad : badChecksums_) {
            text += QStringLiteral("Wrong checksum: slot %1 \"%2\"\n").arg(bad.slot).arg(bad.name);
        }
    }
    text += brokenSeparatorBlocks_.isEmpty()
                ? QStringLiteral("Block separators: all intact\n")
                : QStringLiteral("Block separators broken in blocks: %1\n")
                      .arg(joinNumbers(brokenSeparatorBlocks_));
    text +=
        isSound() ? QStringLiteral("Result: sound\n") : QStringLiteral("Result: problems found\n");
    return text;
}

} // namespace hobwright::cli
