/*
 * Runs one command line from raw arguments to exit code. The arguments are decoded, parsed and
 * dispatched to a command, whose exceptions become messages on standard error and an exit code.
 * Commands print through the shared out() stream, and its buffer is flushed and checked only after
 * the command has ended, so a failed write can still turn a good result into `failure`. Every
 * failure of a command or of the output goes through reportFailure(), which keeps the two streams
 * in order.
 */
#include "cli_commands.h"

#include "backups_command.h"
#include "cli_arguments.h"
#include "convert_command.h"
#include "device_file_check.h"
#include "diff_command.h"
#include "file_failure.h"
#include "no_recipes_found.h"
#include "standard_streams.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>

namespace hobwright::cli {

namespace {

// One stream for the whole process: the commands here share its buffer and its status, which
// outputWasWritten() checks at the end. A second stream on stdout would have a buffer that nobody
// flushes there.
QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

// Also buffered, so text meant to appear at once needs a flush; what is left is written when the
// stream is destroyed at exit.
QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

const char* const programName = "hobwright-cli";

// The macro only marks the text for translation; dispatch() looks it up at run time by this same
// context and text, so the two contexts must stay equal. The 224 is plain text, while convert
// takes its limit from FileService::maxRecipes: change both together.
const char* const usage = QT_TRANSLATE_NOOP(
    "hobwright::cli::CliCommands",
    "Usage:\n"
    "  hobwright-cli show FILE [--from FORMAT]     print every recipe, in file order\n"
    "  hobwright-cli check FILE [--from fa1]       report on the device file's integrity: exit 0\n"
    "                                              when it is sound, 1 when anything is not, 2\n"
    "                                              when it cannot be read\n"
    "  hobwright-cli convert IN OUT [--truncate]   convert between .FA1, .json and .csv files,\n"
    "                [--from FORMAT] [--to FORMAT] chosen by extension or given as fa1, json\n"
    "                                              or csv; --truncate keeps the first 224\n"
    "                                              recipes when more do not fit in a .FA1 file;\n"
    "                                              exit 1, writing nothing, when a .json or\n"
    "                                              .csv file gives no recipes\n"
    "  hobwright-cli diff A B [--from FORMAT]      compare the recipes of two files: only in A,\n"
    "                                              only in B, and changed (same name, other\n"
    "                                              settings); exit 0 when they hold the same, 1\n"
    "                                              when they differ\n"
    "  hobwright-cli backups FILE                  list the backups kept of a device file,\n"
    "                                              newest first: time, size in bytes, path;\n"
    "                                              exit 1 when there are none\n"
    "  hobwright-cli -h | --help                   print this help\n"
    "  hobwright-cli -v | --version                print the version\n"
    "\n"
    "Files are read by their extension: .FA1 and .backup (the backups the application keeps) as\n"
    "device files, .json and .csv as exchange files; show and check read any other file as a\n"
    "device file. --from FORMAT (fa1, json or csv) reads every file the command reads as FORMAT;\n"
    "--to FORMAT writes convert's OUT as FORMAT.\n"
    "A FILE, IN, A or B of - is standard input (for diff, one side only), read as a device file\n"
    "unless --from gives its format; an OUT of - is standard output. convert needs --from for\n"
    "standard input and --to for standard output. Options may stand anywhere; after -- every\n"
    "argument is a file, so that a file whose name starts with - can be named.\n");

// The messages the core gives name the file they are about, as the window shows them alone; the
// line here names it already, in front.
QString withoutFileNamed(QString message, const QString& file) {
    // With no name to remove, the patterns below would shrink to bare spaces and colons and damage
    // the message.
    if (file.isEmpty()) {
        return message;
    }
    // For file "a.fa1", "Disk full: a.fa1" loses 5 + 2 characters, the name with its colon and
    // space, and leaves "Disk full".
    if (message.endsWith(QStringLiteral(": ") + file)) {
        message.chop(file.size() + 2);
    }
    // "Cannot read a.fa1: No such file" becomes "Cannot read: No such file".
    message.replace(QLatin1Char(' ') + file + QLatin1Char(':'), QStringLiteral(":"));
    // French sets a space before the colon.
    message.replace(QLatin1Char(' ') + file + QStringLiteral(" :"), QStringLiteral(" :"));
    // Only the name is replaced and the space after it stays: "a.fa1 is too short" becomes "It is
    // too short".
    if (message.startsWith(file + QLatin1Char(' '))) {
        message.replace(0, file.size(),
                        QCoreApplication::translate("hobwright::cli::CliCommands", "It",
                                                    "the file, as the subject at the start of a "
                                                    "message about it"));
    }
    return message;
}

// Reports one failure, as "hobwright-cli: FILE: message" when it belongs to a file. Standard
// output fails once: a write that failed is not told again when the rest is flushed.
void reportFailure(const QString& file, const QString& message) {
    // Static, so that it lasts from a failure reported by a command to the final check in
    // outputWasWritten().
    static bool outputFailureReported = false;
    if (file == StandardStreams::outputName()) {
        if (outputFailureReported) {
            return;
        }
        outputFailureReported = true;
    }
    // Sends what was already printed ahead of the message, so that the two appear in order when
    // both streams go to one terminal.
    out().flush();
    err() << programName << ": ";
    if (!file.isEmpty()) {
        err() << file << ": ";
    }
    err() << withoutFileNamed(message, file) << '\n';
    err().flush();
}

void reportUsageError(const QString& problem) {
    err() << programName << ": " << problem << '\n'
          << QCoreApplication::translate("hobwright::cli::CliCommands",
                                         "Try '%1 --help' for more information.")
                 .arg(QLatin1String(programName))
          << '\n';
}

// Only the exact argument "-" counts; "./-" still names a file of that name.
bool isStandardStream(const QString& path) {
    return path == CliArguments::standardStream;
}

// Unless its name or --from tells otherwise, FILE is a device file.
int show(const QString& path, const QString& format) {
    // read() returns the complete list before the first line is printed, so a file that fails to
    // load prints no recipes. The loop keeps the returned list alive until it ends.
    for (const Recipe& recipe : ConvertCommand::read(path, format, QStringLiteral("fa1"))) {
        out() << recipe.toString() << '\n';
    }
    return ok;
}

int check(const QString& path) {
    // Both ways yield the same kind of report. An input that cannot be read throws instead, which
    // ends as exit code 2 rather than the 1 of an unsound file.
    const DeviceFileCheck report =
        isStandardStream(path) ? DeviceFileCheck::inspectBytes(StandardStreams::readDeviceFile())
                               : DeviceFileCheck::inspect(path);
    out() << report.toText();
    return report.isSound() ? ok : problemsFound;
}

// What was read from an exchange file goes to standard error, which stays free when standard
// output carries the recipes.
int convert(const CliArguments& arguments) {
    // files[0] and files[1] exist because CliArguments refuses convert with any other number of
    // files.
    const ConvertCommand::Outcome outcome =
        ConvertCommand::run({.inputPath = arguments.files[0],
                             .outputPath = arguments.files[1],
                             .inputFormat = arguments.fromFormat,
                             .outputFormat = arguments.toFormat,
                             .truncate = arguments.truncate});
    if (!outcome.imported.isEmpty()) {
        err() << outcome.imported << '\n';
        err().flush();
    }
    // Empty when OUT is standard output, so that this line never mixes with the recipes written
    // there.
    if (!outcome.written.isEmpty()) {
        out() << outcome.written << '\n';
    }
    return ok;
}

// Lines a script can read on standard output; none, and a word on standard error, when the file
// has no backups.
int backups(const QString& file) {
    const BackupsCommand::Result result = BackupsCommand::run(file);
    // An empty list is an answer, not a breakdown, hence exit code 1 and not 2. The message names
    // the folder searched, as the file itself need not exist.
    if (result.lines.isEmpty()) {
        reportFailure(file, QCoreApplication::translate("hobwright::cli::CliCommands",
                                                        "no backups kept in %1")
                                .arg(result.folder));
        return problemsFound;
    }
    for (const QString& line : result.lines) {
        out() << line << '\n';
    }
    return ok;
}

// Each command returns its own exit code and lets its exceptions pass to
// dispatchReportingFailures(). The switch has no default, so a compiler can warn when a new
// Command is not handled.
int dispatch(const CliArguments& arguments) {
    switch (arguments.command) {
    case CliArguments::Command::help:
        out() << QCoreApplication::translate("hobwright::cli::CliCommands", usage);
        return ok;
    case CliArguments::Command::version:
        out() << programName << ' ' << HOBWRIGHT_VERSION << '\n';
        return ok;
    case CliArguments::Command::show:
        return show(arguments.files[0], arguments.fromFormat);
    case CliArguments::Command::check: {
        const QString& path = arguments.files[0];
        const QString shown = isStandardStream(path) ? StandardStreams::inputName() : path;
        // check() does not tie its errors to a file, so that is done here, with a readable name in
        // place of "-"; ConvertCommand does the same for its own files.
        return FileFailure::about(shown, [&] { return check(path); });
    }
    case CliArguments::Command::convert:
        return convert(arguments);
    case CliArguments::Command::diff: {
        const DiffCommand::Result result =
            DiffCommand::run(arguments.files[0], arguments.files[1], arguments.fromFormat);
        out() << result.text;
        return result.same ? ok : problemsFound;
    }
    case CliArguments::Command::backups:
        return backups(arguments.files[0]);
    }
    // Not reached by any Command listed above, as each case returns.
    return failure;
}

// Handlers are tried in order, so the general std::exception stands last. Only NoRecipesFound
// gives 1; the other two fall through to the shared `failure` at the end. An exception without a
// file is reported with an empty name, which leaves out the "FILE: " part.
int dispatchReportingFailures(const CliArguments& arguments) {
    try {
        return dispatch(arguments);
    } catch (const NoRecipesFound& error) {
        reportFailure(error.file(), error.message());
        return problemsFound;
    } catch (const FileFailure& error) {
        reportFailure(error.file(), error.message());
    } catch (const std::exception& error) {
        reportFailure(QString(), QString::fromUtf8(error.what()));
    }
    return failure;
}

// Standard output is buffered, so a failed write (a full disk, a closed pipe) may only show when
// the buffer is flushed. Reported unless the command reported it already.
bool outputWasWritten() {
    // Cleared so that a value left by an earlier, unrelated call is not given as the reason for
    // this failure.
    errno = 0;
    out().flush();
    const bool flushed = std::fflush(stdout) == 0;
    // All three are needed: fflush() tells of this flush alone, while ferror() and the stream's
    // status also remember a write that failed earlier.
    if (flushed && !std::ferror(stdout) && out().status() == QTextStream::Ok) {
        return true;
    }
    reportFailure(StandardStreams::outputName(), StandardStreams::writeFailureMessage(errno));
    return false;
}

// Bytes that are not UTF-8 cannot reach open() unchanged through a QString: they would decode to
// U+FFFD and name another file.
std::optional<QStringList> argumentsAsGiven(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        const QString argument = QFile::decodeName(bytes);
        // The round trip reveals a lossy decoding: a lone byte E9 decodes to U+FFFD, which encodes
        // as EF BF BD and so differs. The first such argument stops the run before any command
        // starts.
        if (QFile::encodeName(argument) != bytes) {
            reportFailure(argument, QCoreApplication::translate(
                                        "hobwright::cli::CliCommands",
                                        "not valid UTF-8, so no file of that exact name can be "
                                        "opened"));
            return std::nullopt;
        }
        arguments << argument;
    }
    return arguments;
}

} // namespace

int run(const QStringList& arguments) {
    std::optional<CliArguments> parsed;
    // Parsing has a try of its own, so an std::invalid_argument thrown while a command runs is not
    // taken for a usage error and given the --help hint.
    try {
        parsed = CliArguments::parse(arguments);
    } catch (const std::invalid_argument& problem) {
        reportUsageError(QString::fromUtf8(problem.what()));
        return failure;
    }
    // Held back until the output is known to be written: a diff that found differences returns 1,
    // but 2 if its text could not be written.
    const int exitCode = dispatchReportingFailures(*parsed);
    if (!outputWasWritten()) {
        return failure;
    }
    return exitCode;
}

int run(int argc, char* argv[]) {
    const std::optional<QStringList> arguments = argumentsAsGiven(argc, argv);
    // No message is needed for the empty case, as argumentsAsGiven() has already reported the
    // argument.
    return arguments ? run(*arguments) : failure;
}

} // namespace hobwright::cli
