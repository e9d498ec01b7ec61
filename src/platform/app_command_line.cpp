#include "platform/app_command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace hobwright {

namespace {

const char* const programName = "hobwright";

void printUsageError(const QString& message) {
    std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", programName,
                 qUtf8Printable(message), programName);
}

// The parser of both readings. Single-dash words are options of their own, as Qt's are: read as
// letters, "-reverse" would hold a "-v".
struct AppParser {
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Displays this help and exits.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Displays version information and exits.")};

    AppParser() {
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(
            QStringLiteral("Opens, edits and saves the cooktop's .FA1 recipe files.\n"
                           "Qt's standard options, such as -platform, -style and -reverse, are "
                           "taken too."));
        parser.addOption(help);
        parser.addOption(version);
        parser.addPositionalArgument(
            QStringLiteral("FILE"),
            QStringLiteral("A device file (.FA1) to open, or a .json or .csv file to import."),
            QStringLiteral("[FILE]"));
    }
};

// Without an application object the parser cannot know the program's name.
void printHelp(const QCommandLineParser& parser) {
    QString text = parser.helpText();
    text.replace(QStringLiteral("<executable_name>"), QLatin1String(programName));
    std::fputs(qUtf8Printable(text), stdout);
}

// As QCommandLineParser::showVersion() prints it, without ending the program there.
void printVersion() {
    std::printf("%s %s\n", qUtf8Printable(QCoreApplication::applicationName()),
                qUtf8Printable(QCoreApplication::applicationVersion()));
}

QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QFile::decodeName(argv[i]);
    }
    return arguments;
}

} // namespace

// Qt's options are not known here, so unknown options are no error yet; only help and version
// are looked for.
bool AppCommandLine::answeredHelpOrVersion(int argc, char* argv[]) {
    AppParser app;
    app.parser.parse(argumentsOf(argc, argv));
    if (app.parser.isSet(app.help)) {
        printHelp(app.parser);
        return true;
    }
    if (app.parser.isSet(app.version)) {
        printVersion();
        return true;
    }
    return false;
}

std::optional<QStringList> AppCommandLine::filesToOpen(const QStringList& arguments) {
    AppParser app;
    if (!app.parser.parse(arguments)) {
        printUsageError(app.parser.errorText());
        return std::nullopt;
    }
    const QStringList positional = app.parser.positionalArguments();
    if (positional.size() > 1) {
        printUsageError(QStringLiteral("only one file can be opened at a time"));
        return std::nullopt;
    }
    QStringList files;
    for (const QString& file : positional) {
        files << QFileInfo(file).absoluteFilePath();
    }
    return files;
}

} // namespace hobwright
