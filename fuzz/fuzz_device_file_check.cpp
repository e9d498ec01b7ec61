// Raw bytes through the walk of `hobwright-cli check`, as they come (any length) and as a device
// file of the right size. The report counts the recipes the application reads, its verdict
// matches its text, and whatever the application writes from those recipes is reported sound.
#include "cli/device_file_check.h"
#include "services/file_service.h"

#include <QByteArray>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace hobwright;
using hobwright::cli::DeviceFileCheck;

namespace {

void checkReport(const QByteArray& bytes, const DeviceFileCheck& report) {
    const QString text = report.toText();
    const QString counts = QStringLiteral("Size: %1 bytes\nRecipes: %2\n")
                               .arg(bytes.size())
                               .arg(FileService::parseRecipes(bytes).size());
    const QString verdict = report.isSound() ? QStringLiteral("Result: sound\n")
                                             : QStringLiteral("Result: problems found\n");
    if (!text.startsWith(counts) || !text.endsWith(verdict)) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    checkReport(bytes, DeviceFileCheck::inspectBytes(bytes));

    QByteArray file = bytes.left(FileService::fileSize);
    file.append(FileService::fileSize - file.size(), char(0xFF));
    checkReport(file, DeviceFileCheck::inspectBytes(file));

    const RecipeList recipes = FileService::parseRecipes(file);
    const QByteArray written = FileService::buildFileData(recipes);
    const DeviceFileCheck report = DeviceFileCheck::inspectBytes(written);
    checkReport(written, report);
    if (!report.isSound()) {
        std::abort();
    }
    return 0;
}
