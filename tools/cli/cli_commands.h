#pragma once

#include <QStringList>

namespace hobwright::cli {

enum ExitCode { ok = 0, problemsFound = 1, failure = 2 };

// Runs one command ("show", "check", ...) and returns the process exit code.
int run(const QStringList& arguments);

// Runs the command in `argv` (after the program name), taking each argument as the system gives
// it; one that is not valid UTF-8 is refused, as it could not name the file exactly.
int run(int argc, char* argv[]);

} // namespace hobwright::cli
