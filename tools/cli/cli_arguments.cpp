#include "cli_arguments.h"

#include <stdexcept>

namespace hobwright::cli {

namespace {

const QStringList formats{QStringLiteral("fa1"), QStringLiteral("json"), QStringLiteral("csv")};

[[noreturn]] void refuse(const QString& problem) {
    throw std::invalid_argument(problem.toStdString());
}

QString formatNamed(const QString& name) {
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
        if (argument.startsWith(QLatin1Char('-')) && argument != standardStream) {
            parsed._takeOption(argument, arguments, index);
        } else {
            parsed._takePositional(argument);
        }
    }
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
    } else {
        refuse(QStringLiteral("unknown command '%1'").arg(name));
    }
    _checkFiles();
}

void CliArguments::_checkFiles() const {
    const bool converting = command == Command::convert;
    if (command == Command::diff) {
        if (files.size() != 2 || files.contains(standardStream)) {
            refuse(QStringLiteral("diff needs two files, A and B"));
        }
    } else if (files.size() != (converting ? 2 : 1)) {
        refuse(converting ? QStringLiteral("convert needs IN and OUT")
                          : QStringLiteral("%1 needs one FILE").arg(_positional.first()));
    }
    if (!converting && (truncate || !fromFormat.isEmpty() || !toFormat.isEmpty())) {
        refuse(QStringLiteral("--truncate, --from and --to belong to convert"));
    }
    if (converting && files[0] == standardStream && fromFormat.isEmpty()) {
        refuse(QStringLiteral("reading standard input needs --from FORMAT"));
    }
    if (converting && files[1] == standardStream && toFormat.isEmpty()) {
        refuse(QStringLiteral("writing standard output needs --to FORMAT"));
    }
}

} // namespace hobwright::cli
