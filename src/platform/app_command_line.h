#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

namespace hobwright {

// `hobwright [OPTIONS] [FILE]`: the file to open at start, with -h/--help and -v/--version, beside
// Qt's standard options (-platform, -style, -reverse, ...), which the application object takes
// first. Help and version are answered before that, so that they work without a display.
class AppCommandLine {
    Q_DECLARE_TR_FUNCTIONS(hobwright::AppCommandLine)

public:
    static constexpr int usageErrorExitCode = 2;

    // Before the application object: prints the help or the version when asked for, and says
    // whether it did, in which case the program ends with 0. The help speaks the language the
    // window would: `languagePreference` (the one chosen in the window) when it names one, else
    // the system's.
    static bool answeredHelpOrVersion(int argc, char* argv[], const QString& languagePreference);

    // The files to open, as absolute paths (none or one), from the arguments the application
    // object left (QCoreApplication::arguments()). A usage error is printed to standard error, in
    // the language installed, and gives nothing.
    static std::optional<QStringList> filesToOpen(const QStringList& arguments);
};

} // namespace hobwright
