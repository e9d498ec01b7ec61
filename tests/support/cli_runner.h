#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QProcess;

namespace hobwright::testing {

// What one run of hobwright-cli gave. exitCode is -1 when it did not end by itself in time.
struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// How to start hobwright-cli: its arguments, its standard input, the folder it runs in (the tests'
// own when empty) and the language of the system it meets (LANGUAGE; the machine's when empty).
struct CliStart {
    QStringList arguments;
    QByteArray input;
    QString directory;
    QString language;
};

// Waits up to 30 seconds for a started run to end and collects what it wrote; a run that does not
// end is killed.
CliRun finishCli(QProcess& process);

CliRun runCli(const CliStart& start);

// hobwright-cli with these arguments and this standard input, in the tests' folder and language.
CliRun runCli(const QStringList& arguments, const QByteArray& input = QByteArray());

// As started on a system whose language is `language`, whatever the language of the machine the
// tests run on.
CliRun runCliInLanguage(const QString& language, const QStringList& arguments);

// The window program `hobwright` with these arguments, as its command line alone meets them: no
// display (Qt's offscreen platform), its preferences and runtime folder under `home` (a private
// folder), on a system whose language is `language`.
CliRun runApplicationInLanguage(const QString& language, const QStringList& arguments,
                                const QString& home);

} // namespace hobwright::testing
