/*
 * Turns the raw argv into at most one absolute path, without needing an application object. The
 * arguments are decoded and parsed, then checked in order: parse errors, help, version, number of
 * files. An empty list means a start without a file, while nullopt means a usage error that has
 * already been printed.
 */
#include "platform/app_command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace hobwright {

namespace {

const char* const programName = "hobwright";

void printUsageError(const QString& message) {
    std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", programName,
                 qUtf8Printable(message), programName);
}

// Without an application object the parser cannot know the program's name.
void printHelp(const QCommandLineParser& parser) {
    QString text = parser.helpText();
    text.replace(QStringLiteral("<executable_name>"), QLatin1String(programName));
    std::fputs(qUtf8Printable(text), stdout);
}

// Element 0, the program name, stays in the list because parse() skips the first entry.
QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QFile::decodeName(argv[i]);
    }
    return arguments;
}

} // namespace

std::optional<QStringList> AppCommandLine::filesToOpen(int argc, char* argv[]) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Opens, edits and saves the cooktop's .FA1 recipe files."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays this help and exits."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QStringLiteral("A device file (.FA1) to open, or a .json or .csv file to import."),
        QStringLiteral("[FILE]"));
    // parse() only reports an error, where process() would print it and exit by itself, bypassing
    // the caller's exit code.
    if (!parser.parse(argumentsOf(argc, argv))) {
        printUsageError(parser.errorText());
        return std::nullopt;
    }
    if (parser.isSet(help)) {
        printHelp(parser);
        std::exit(0);
    }
    // showVersion() prints the name and version set on QCoreApplication, so these must be set
    // earlier; it then ends the process.
    if (parser.isSet(version)) {
        parser.showVersion();
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1) {
        printUsageError(QStringLiteral("only one file can be opened at a time"));
        return std::nullopt;
    }
    QStringList files;
    for (const QString& file : positional) {
        // A relative path holds only for the current folder of this process: `a.FA1` given in
        // /media/usb becomes /media/usb/a.FA1.
        files << QFileInfo(file).absoluteFilePath();
    }
    return files;
}

} // namespace hobwright
