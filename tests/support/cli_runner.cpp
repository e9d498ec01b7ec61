/*
 * Runs the command-line program and the window program as child processes and turns each run into
 * a CliRun. The short forms fill a CliStart and pass it to the runCli() that takes one, while
 * runApplicationInLanguage() builds its own environment. Both paths end in finishCli(), which
 * blocks the caller until the run is over.
 */
#include "support/cli_runner.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace hobwright::testing {

CliRun finishCli(QProcess& process) {
    CliRun run;
    // waitForFinished() also returns false for a program that never started. That case, a timeout
    // and a crash all return the untouched CliRun: exitCode -1 and no output, even if some was
    // written.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

namespace {

// The machine's environment, with LANGUAGE deciding the language whatever the locale says.
QProcessEnvironment environmentInLanguage(const QString& language) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANGUAGE"), language);
    // LC_ALL overrides LANG and the other LC_ variables of the machine.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return environment;
}

} // namespace

CliRun runCli(const CliStart& start) {
    QProcess process;
    if (!start.directory.isEmpty()) {
        process.setWorkingDirectory(start.directory);
    }
    if (!start.language.isEmpty()) {
        process.setProcessEnvironment(environmentInLanguage(start.language));
    }
    process.start(QStringLiteral(HOBWRIGHT_CLI_PATH), start.arguments);
    process.write(start.input);
    // Ends the child's standard input once the data is written; a program reading to the end would
    // otherwise wait until the timeout.
    process.closeWriteChannel();
    return finishCli(process);
}

CliRun runCli(const QStringList& arguments, const QByteArray& input) {
    return runCli(CliStart{arguments, input, QString(), QString()});
}

CliRun runCliInLanguage(const QString& language, const QStringList& arguments) {
    return runCli(CliStart{arguments, QByteArray(), QString(), language});
}

CliRun runApplicationInLanguage(const QString& language, const QStringList& arguments,
                                const QString& home) {
    QProcessEnvironment environment = environmentInLanguage(language);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(HOBWRIGHT_APP_PATH), arguments);
    process.closeWriteChannel();
    return finishCli(process);
}

} // namespace hobwright::testing
