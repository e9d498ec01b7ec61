/*
 * Turns the argument list into a checked CliArguments value. One walk over the list stores options
 * at once and collects the other arguments, the first of which names the command and the rest its
 * files. After the walk the command is chosen, then its files are counted, then its options are
 * checked against it. Each problem found goes through refuse(), which throws, so a caller gets
 * either a consistent value or an exception.
 */
#include "cli_arguments.h"

#include <stdexcept>

namespace hobwright::cli {

namespace {

const QStringList formats{QStringLiteral("fa1"), QStringLiteral("json"), QStringLiteral("csv")};

[[noreturn]] void refuse(const QString& problem) {
    throw std::invalid_argument(problem.toStdString());
}

QString formatNamed(const QString& name) {
    // Compares in lower case, so "JSON" is taken and stored as "json", while the message quotes
    // the name as typed. Later code can therefore compare formats exactly.
    const QString format = name.toLower();
    if (!formats.contains(format)) {
        refuse(QStringLiteral("unknown format '%1' (expected fa1, json or csv)").arg(name));
    }
    return format;
}

} // namespace

const QString CliArguments::standardStream = QStringLiteral("-");

CliArguments CliArguments::parse(const QStringList& arguments) {
    CliArguments parsed;
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString& argument = arguments[index];
        // A lone "-" is a file, not an option. There is no "--" to end the options, so a file
        // named -x has to be given as ./-x.
        if (argument.startsWith(QLatin1Char('-')) && argument != standardStream) {
            parsed._takeOption(argument, arguments, index);
        } else {
            parsed._takePositional(argument);
        }
    }
    // Help and version need no command or files, so they skip those checks, and help wins over
    // version. The walk is over by now, so an unknown option beside --help is still refused.
    if (parsed._help || parsed._version) {
        parsed.command = parsed._help ? Command::help : Command::version;
        return parsed;
    }
    parsed._chooseCommand();
    return parsed;
}

// Takes one option at `index`, and its value when it has one: "--to json" or "--to=json".
void CliArguments::_takeOption(const QString& option, const QStringList& arguments,
                               qsizetype& index) {
    const QString name = option.section(QLatin1Char('='), 0, 0);
    const bool hasValue = option.contains(QLatin1Char('='));
    if (name == QLatin1String("--from") || name == QLatin1String("--to")) {
        if (!hasValue && index + 1 >= arguments.size()) {
            refuse(QStringLiteral("%1 needs a FORMAT (fa1, json or csv)").arg(name));
        }
        // Advancing `index` moves the loop in parse() past the value, which would otherwise count
        // as a file. The next argument is taken whatever it looks like: "--to --truncate" is
        // refused as an unknown format, as is the empty value of "--to=".
        const QString value = hasValue ? option.section(QLatin1Char('='), 1) : arguments[++index];
        (name == QLatin1String("--from") ? fromFormat : toFormat) = formatNamed(value);
        return;
    }
    if (hasValue) {
        refuse(QStringLiteral("option '%1' takes no value").arg(name));
    }
    if (option == QLatin1String("-h") || option == QLatin1String("--help")) {
        _help = true;
    } else if (option == QLatin1String("--version")) {
        _version = true;
    } else if (option == QLatin1String("--truncate")) {
        truncate = true;
    } else {
        refuse(QStringLiteral("unknown option '%1'").arg(option));
    }
}

void CliArguments::_takePositional(const QString& argument) {
    // Must be tested before the append below: the list is empty only for the command name, which
    // is kept out of `files`.
    if (!_positional.isEmpty()) {
        files << argument;
    }
    _positional << argument;
}

void CliArguments::_chooseCommand() {
    if (_positional.isEmpty()) {
        refuse(QStringLiteral("missing command"));
    }
    const QString& name = _positional.first();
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
        refuse(QStringLiteral("unknown command '%1'").arg(name));
    }
    // Files go first, because _checkOptions() reads files[0] and files[1] of a convert without
    // looking at the count.
    _checkFiles();
    _checkOptions();
}

void CliArguments::_checkFiles() const {
    switch (command) {
    case Command::convert:
        if (files.size() != 2) {
            refuse(QStringLiteral("convert needs IN and OUT"));
        }
        break;
    case Command::diff:
        if (files.size() != 2) {
            refuse(QStringLiteral("diff needs two files, A and B"));
        }
        // Standard input can be read through only once, so it cannot supply both sides.
        if (files[0] == standardStream && files[1] == standardStream) {
            refuse(QStringLiteral("diff reads standard input for one of A and B only"));
        }
        break;
    case Command::backups:
        if (files.size() != 1 || files[0] == standardStream) {
            refuse(QStringLiteral("backups needs the name of one device FILE"));
        }
        break;
    // Serves show and check; help and version return from parse() before this.
    default:
        if (files.size() != 1) {
            refuse(QStringLiteral("%1 needs one FILE").arg(_positional.first()));
        }
    }
}

// --from is the format of every file read, --to that of the one file written (by convert).
void CliArguments::_checkOptions() const {
    const bool converting = command == Command::convert;
    if (!converting && truncate) {
        refuse(QStringLiteral("--truncate belongs to convert"));
    }
    if (!converting && !toFormat.isEmpty()) {
        refuse(QStringLiteral("--to belongs to convert, the one command that writes a file"));
    }
    if (command == Command::backups && !fromFormat.isEmpty()) {
        refuse(QStringLiteral("backups reads no file, so it takes no --from"));
    }
    // The stored format is in lower case already, so "--from FA1" passes.
    if (command == Command::check && !fromFormat.isEmpty() && fromFormat != QLatin1String("fa1")) {
        refuse(QStringLiteral("check inspects device files only: --from fa1"));
    }
    // A stream has no file extension to tell its format.
    if (converting && files[0] == standardStream && fromFormat.isEmpty()) {
        refuse(QStringLiteral("reading standard input needs --from FORMAT"));
    }
    if (converting && files[1] == standardStream && toFormat.isEmpty()) {
        refuse(QStringLiteral("writing standard output needs --to FORMAT"));
    }
}

} // namespace hobwright::cli
