#include "support/cli_runner.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace hobwright::testing {

CliRun finishCli(QProcess& process) {
    CliRun run;
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

CliRun runCli(const CliStart& start) {
    QProcess process;
    if (!start.directory.isEmpty()) {
        process.setWorkingDirectory(start.directory);
    }
    if (!start.language.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LANGUAGE"), start.language);
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        process.setProcessEnvironment(environment);
    }
    process.start(QStringLiteral(HOBWRIGHT_CLI_PATH), start.arguments);
    process.write(start.input);
    process.closeWriteChannel();
    return finishCli(process);
}

CliRun runCli(const QStringList& arguments, const QByteArray& input) {
    return runCli(CliStart{arguments, input, QString(), QString()});
}

CliRun runCliInLanguage(const QString& language, const QStringList& arguments) {
    return runCli(CliStart{arguments, QByteArray(), QString(), language});
}

} // namespace hobwright::testing
