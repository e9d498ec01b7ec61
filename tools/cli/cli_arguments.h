#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace hobwright::cli {

// The command line as the tool reads it:
//   hobwright-cli show FILE [--from FORMAT]
//   hobwright-cli check FILE [--from fa1]
//   hobwright-cli convert IN OUT [--truncate] [--from FORMAT] [--to FORMAT]
//   hobwright-cli diff A B [--from FORMAT]
//   hobwright-cli backups FILE
//   hobwright-cli -h | --help | -v | --version
// The command is the first argument that is not an option. Options may stand anywhere before
// "--", after which every argument is a file; "-" names standard input or output. --from is the
// format of every file a command reads, --to that of the file convert writes.
class CliArguments {
    Q_DECLARE_TR_FUNCTIONS(hobwright::cli::CliArguments)

public:
    enum class Command { help, version, show, check, convert, diff, backups };

    // Throws std::invalid_argument naming what is wrong with the command line.
    static CliArguments parse(const QStringList& arguments);

    Command command = Command::help;
    QStringList files;
    bool truncate = false;
    QString fromFormat; // lower case; empty unless given
    QString toFormat;

    static const QString standardStream;

private:
    void _chooseCommand(const QString& name);
    void _checkFiles(const QString& name) const;
    void _checkOptions() const;
};

} // namespace hobwright::cli
