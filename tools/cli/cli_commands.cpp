#include "cli_commands.h"

#include "convert_command.h"
#include "device_file_check.h"
#include "services/file_service.h"
#include "utils/errors.h"

#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <exception>
#include <optional>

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

const char* const usage =
    "Usage:\n"
    "  hobwright-cli show FILE.FA1                 print every recipe, in file order\n"
    "  hobwright-cli check FILE.FA1                report on the file's integrity\n"
    "  hobwright-cli convert IN OUT [--truncate]   convert between .FA1, .json and .csv files,\n"
    "                                              chosen by extension; --truncate keeps the\n"
    "                                              first 224 recipes when more do not fit in\n"
    "                                              a .FA1 file\n";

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

int convert(QStringList arguments) {
    const bool truncate = arguments.removeAll(QStringLiteral("--truncate")) > 0;
    out() << ConvertCommand::run(arguments[0], arguments[1], truncate) << '\n';
    return ok;
}

bool isConvert(const QStringList& arguments) {
    if (arguments.value(0) != QLatin1String("convert")) {
        return false;
    }
    QStringList rest = arguments.mid(1);
    const qsizetype options = rest.removeAll(QStringLiteral("--truncate"));
    return options <= 1 && rest.size() == 2;
}

bool isFileCommand(const QStringList& arguments) {
    return arguments.size() == 2 &&
           (arguments[0] == QLatin1String("show") || arguments[0] == QLatin1String("check"));
}

int dispatch(const QStringList& arguments) {
    if (arguments[0] == QLatin1String("convert")) {
        return convert(arguments.mid(1));
    }
    return arguments[0] == QLatin1String("show") ? show(arguments[1]) : check(arguments[1]);
}

int dispatchReportingFailures(const QStringList& arguments) {
    try {
        return dispatch(arguments);
    } catch (const std::exception& error) {
        out().flush();
        err() << QString::fromStdString(error.what()) << '\n';
        return failure;
    }
}

// Standard output is buffered, so a failed write (a full disk, a closed pipe) may only show when
// the buffer is flushed.
bool outputWasWritten() {
    out().flush();
    const bool flushed = std::fflush(stdout) == 0;
    return flushed && !std::ferror(stdout) && out().status() == QTextStream::Ok;
}

// Bytes that are not UTF-8 cannot reach open() unchanged through a QString: they would decode to
// U+FFFD and name another file.
std::optional<QStringList> argumentsAsGiven(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        const QString argument = QFile::decodeName(bytes);
        if (QFile::encodeName(argument) != bytes) {
            err() << QStringLiteral("Cannot use \"%1\": it is not valid UTF-8, so no file of that "
                                    "exact name can be opened\n")
                         .arg(argument);
            return std::nullopt;
        }
        arguments << argument;
    }
    return arguments;
}

} // namespace

int run(const QStringList& arguments) {
    if (!isFileCommand(arguments) && !isConvert(arguments)) {
        err() << usage;
        return failure;
    }
    const int exitCode = dispatchReportingFailures(arguments);
    if (!outputWasWritten()) {
        err() << "Could not write to standard output\n";
        return failure;
    }
    return exitCode;
}

int run(int argc, char* argv[]) {
    const std::optional<QStringList> arguments = argumentsAsGiven(argc, argv);
    return arguments ? run(*arguments) : failure;
}

} // namespace hobwright::cli
