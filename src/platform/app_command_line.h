#pragma once

#include <QStringList>

#include <optional>

namespace hobwright {

// `hobwright [OPTIONS] [FILE]`: the file to open at start, with -h/--help and -v/--version, beside
// Qt's standard options (-platform, -style, -reverse, ...), which the application object takes
// first. Help and version are answered before that, so that they work without a display.
class AppCommandLine {
public:
    static constexpr int usageErrorExitCode = 2;

    // Before the application object: prints the help or the version when asked for, and says
    // whether it did, in which case the program ends with 0.
    static bool answeredHelpOrVersion(int argc, char* argv[]);

    // The files to open, as absolute paths (none or one), from the arguments the application
    // object left (QCoreApplication::arguments()). A usage error is printed to standard error and
    // gives nothing.
    static std::optional<QStringList> filesToOpen(const QStringList& arguments);
};

} // namespace hobwright
