#pragma once

#include <QStringList>

#include <optional>

namespace hobwright {

// `hobwright [FILE]`: the file to open at start, with --help and --version. Read before the
// window system is reached, so that --help works without a display.
class AppCommandLine {
public:
    static constexpr int usageErrorExitCode = 2;

    // The files to open, as absolute paths (none or one). --help and --version print to standard
    // output and end the program; a usage error is printed to standard error and gives nothing.
    static std::optional<QStringList> filesToOpen(int argc, char* argv[]);
};

} // namespace hobwright
