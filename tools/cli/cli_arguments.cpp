/*
 * Turns the argument list into a checked CliArguments, or throws std::invalid_argument with the
 * translated reason. parse() reads the options first, then hands the first positional argument to
 * _chooseCommand(), which sets the command and checks the files before the options. That order
 * matters: _checkOptions() indexes files[0] and files[1] for convert, and _checkFiles() is what
 * proves that both exist. Help and version return before any of these checks.
 */
#include "cli_arguments.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <stdexcept>

namespace hobwright::cli {

namespace {

// These are the only names that get past parsing. The convert command takes any name other than
// fa1 and json for csv, so a format added here alone would be handled as csv there.
const QStringList formats{QStringLiteral("fa1"), QStringLiteral("json"), QStringLiteral("csv")};

// toStdString() encodes as UTF-8 and run() decodes what() the same way, so translated text
// survives the trip through the exception.
[[noreturn]] void refuse(const QString& problem) {
    throw std::invalid_argument(problem.toStdString());
}

// Later comparisons are case-sensitive, so the lower-case form is what gets stored: "JSON" becomes
// "json". The message quotes the name as it was typed.
QString formatNamed(const QString& name) {
    const QString format = name.toLower();
    if (!formats.contains(format)) {
        refuse(CliArguments::tr("unknown format '%1' (expected fa1, json or csv)").arg(name));
    }
    return format;
}

// The options every command shares; the usage text is the tool's own, so the parser only reads.
struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")}};
    QCommandLineOption truncate{QStringLiteral("truncate")};
    // Naming a value makes the parser expect one, as in "--from json" or "--from=json"; the
    // options above are plain flags.
    QCommandLineOption from{QStringLiteral("from"), QString(), QStringLiteral("FORMAT")};
    QCommandLineOption to{QStringLiteral("to"), QString(), QStringLiteral("FORMAT")};
};

} // namespace

const QString CliArguments::standardStream = QStringLiteral("-");

// The first positional argument is the command, the rest are its files; options may stand
// anywhere before "--", after which everything is a file ("-" is standard input or output).
CliArguments CliArguments::parse(const QStringList& arguments) {
    const Options options;
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    parser.addOptions({options.help, options.version, options.truncate, options.from, options.to});
    // The parser takes the first argument for the program's name.
    if (!parser.parse(QStringList{QStringLiteral("hobwright-cli")} + arguments)) {
        // Reached for an unknown option or one that lacks its value: parse() returns false, where
        // process() would end the program itself.
        refuse(parser.errorText());
    }
    CliArguments parsed;
    // Answered before the command is looked at, so "--help" works without one. With both options
    // given, help wins.
    if (parser.isSet(options.help) || parser.isSet(options.version)) {
        parsed.command = parser.isSet(options.help) ? Command::help : Command::version;
        return parsed;
    }
    parsed.truncate = parser.isSet(options.truncate);
    // An empty value is refused by formatNamed(), so an empty fromFormat can only mean that the
    // option was not given.
    if (parser.isSet(options.from)) {
        parsed.fromFormat = formatNamed(parser.value(options.from));
    }
    if (parser.isSet(options.to)) {
        parsed.toFormat = formatNamed(parser.value(options.to));
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty()) {
        refuse(CliArguments::tr("missing command"));
    }
    // Must be set before _chooseCommand(), which counts the files. For "show" alone mid(1) gives
    // an empty list, and the count check refuses it.
    parsed.files = positional.mid(1);
    parsed._chooseCommand(positional.first());
    return parsed;
}

void CliArguments::_chooseCommand(const QString& name) {
    if (name == QLatin1String("show")) {
        command = Command::show;
    } else if (name == QLatin1String("check")) {
        command = Command::check;
    } else if (name == QLatin1String("convert")) {
        command = Command::convert;
    } else if (name == QLatin1String("diff")) {
        command = Command::diff;
    } else if (name == QLatin1String("backups")) {
        command = Command::backups;
    } else {
        refuse(CliArguments::tr("unknown command '%1'").arg(name));
    }
    _checkFiles(name);
    _checkOptions();
}

void CliArguments::_checkFiles(const QString& name) const {
    switch (command) {
    case Command::convert:
        if (files.size() != 2) {
            refuse(CliArguments::tr("convert needs IN and OUT"));
        }
        break;
    case Command::diff:
        if (files.size() != 2) {
            refuse(CliArguments::tr("diff needs two files, A and B"));
        }
        // Both sides would draw on the same stream, and what one has read is gone for the other.
        if (files[0] == standardStream && files[1] == standardStream) {
            refuse(CliArguments::tr("diff reads standard input for one of A and B only"));
        }
        break;
    case Command::backups:
        if (files.size() != 1 || files[0] == standardStream) {
            refuse(CliArguments::tr("backups needs the name of one device FILE"));
        }
        break;
    // Only show and check arrive here, since parse() returns early for help and version.
    default:
        if (files.size() != 1) {
            refuse(CliArguments::tr("%1 needs one FILE").arg(name));
        }
    }
}

// --from is the format of every file read, --to that of the one file written (by convert).
void CliArguments::_checkOptions() const {
    const bool converting = command == Command::convert;
    if (!converting && truncate) {
        refuse(CliArguments::tr("--truncate belongs to convert"));
    }
    if (!converting && !toFormat.isEmpty()) {
        refuse(CliArguments::tr("--to belongs to convert, the one command that writes a file"));
    }
    if (command == Command::backups && !fromFormat.isEmpty()) {
        refuse(CliArguments::tr("backups reads no file, so it takes no --from"));
    }
    if (command == Command::check && !fromFormat.isEmpty() && fromFormat != QLatin1String("fa1")) {
        refuse(CliArguments::tr("check inspects device files only: --from fa1"));
    }
    // Testing `converting` first keeps the indexes here and below in range, as other commands may
    // have a single file.
    if (converting && files[0] == standardStream && fromFormat.isEmpty()) {
        refuse(CliArguments::tr("reading standard input needs --from FORMAT"));
    }
    if (converting && files[1] == standardStream && toFormat.isEmpty()) {
        refuse(CliArguments::tr("writing standard output needs --to FORMAT"));
    }
}

} // namespace hobwright::cli
