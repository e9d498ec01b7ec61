#include "platform/app_command_line.h"

#include "services/ui_language.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <cstdio>
#include <string>

namespace hobwright {

namespace {

const char* const programName = "hobwright";

void printUsageError(const QString& message) {
    const QString hint =
        AppCommandLine::tr("Try '%1 --help' for more information.").arg(QLatin1String(programName));
    std::fprintf(stderr, "%s: %s\n%s\n", programName, qUtf8Printable(message),
                 qUtf8Printable(hint));
}

// The parser of both readings, its texts in the language installed (English before there is an
// application object). Single-dash words are options of their own, as Qt's are: read as letters,
// "-reverse" would hold a "-v".
struct AppParser {
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            AppCommandLine::tr("Displays this help and exits.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               AppCommandLine::tr("Displays version information and exits.")};

    AppParser() {
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(
            AppCommandLine::tr("Opens, edits and saves the cooktop's .FA1 recipe files.\n"
                               "Qt's standard options, such as -platform, -style and -reverse, "
                               "are taken too."));
        parser.addOption(help);
        parser.addOption(version);
        const QString file = AppCommandLine::tr(
            "FILE", "the placeholder for the file to open, as the manual page's synopsis names it");
        parser.addPositionalArgument(
            file,
            AppCommandLine::tr("A device file (.FA1) to open, or a .json or .csv file to import."),
            QLatin1Char('[') + file + QLatin1Char(']'));
    }
};

// The help names the program by the application object's first argument: "hobwright", however
// it was started.
void printHelp(const QString& languagePreference) {
    std::string name = programName;
    std::array<char*, 2> coreArgv{name.data(), nullptr};
    int coreArgc = 1;
    QCoreApplication core(coreArgc, coreArgv.data());
    UiLanguage::install(core, languagePreference);
    std::fputs(qUtf8Printable(AppParser().parser.helpText()), stdout);
}

// As QCommandLineParser::showVersion() prints it, without ending the program there.
void printVersion() {
    std::printf("%s %s\n", qUtf8Printable(QCoreApplication::applicationName()),
                qUtf8Printable(QCoreApplication::applicationVersion()));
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

// Qt's options are not known here, so unknown options are no error yet; only help and version
// are looked for. The translations, Qt's own texts of the help among them, need an application
// object; a core one needs no display.
bool AppCommandLine::answeredHelpOrVersion(int argc, char* argv[],
                                           const QString& languagePreference) {
    AppParser app;
    app.parser.parse(argumentsOf(argc, argv));
    if (app.parser.isSet(app.help)) {
        printHelp(languagePreference);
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
        printUsageError(tr("only one file can be opened at a time"));
        return std::nullopt;
    }
    QStringList files;
    for (const QString& file : positional) {
        files << QFileInfo(file).absoluteFilePath();
    }
    return files;
}

} // namespace hobwright
