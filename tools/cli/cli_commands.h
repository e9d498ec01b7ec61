#pragma once

#include <QStringList>

namespace hobwright::cli {

enum ExitCode { ok = 0, problemsFound = 1, failure = 2 };

// Runs one command ("show", "check", ...) and returns the process exit code.
int run(const QStringList& arguments);

} // namespace hobwright::cli
