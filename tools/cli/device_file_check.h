#pragma once

#include <QList>
#include <QString>

namespace hobwright::cli {

// What `hobwright-cli check` reports about one device file.
class DeviceFileCheck {
public:
    struct BadChecksum {
        int slot;
        QString name;
    };

    // Reads the file through the same size and existence checks as the application; throws the
    // same failures.
    static DeviceFileCheck inspect(const QString& path);

    bool isSound() const;
    QString toText() const;

private:
    qint64 size_ = 0;
    int recipeCount_ = 0;
    QList<int> emptyNameSlots_;
    QList<BadChecksum> badChecksums_;
    QList<int> brokenSeparatorBlocks_;
};

} // namespace hobwright::cli
