#include "cli_commands.h"

#include "device_file_check.h"
#include "services/file_service.h"
#include "utils/errors.h"

#include <QTextStream>

#include <exception>

namespace hobwright::cli {

namespace {

QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

const char* const usage = "Usage:\n"
                          "  hobwright-cli show FILE.FA1    print every recipe, in file order\n"
                          "  hobwright-cli check FILE.FA1   report on the file's integrity\n";

int show(const QString& path) {
    for (const Recipe& recipe : FileService::loadFile(path)) {
        out() << recipe.toString() << '\n';
    }
    return ok;
}

int check(const QString& path) {
    const DeviceFileCheck report = DeviceFileCheck::inspect(path);
    out() << report.toText();
    return report.isSound() ? ok : problemsFound;
}

} // namespace

int run(const QStringList& arguments) {
    if (arguments.size() != 2 ||
        (arguments[0] != QLatin1String("show") && arguments[0] != QLatin1String("check"))) {
        err() << usage;
        return failure;
    }
    try {
        return arguments[0] == QLatin1String("show") ? show(arguments[1]) : check(arguments[1]);
    } catch (const std::exception& error) {
        out().flush();
        err() << QString::fromStdString(error.what()) << '\n';
        return failure;
    }
}

} // namespace hobwright::cli
