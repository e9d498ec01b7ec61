#include "cli_commands.h"
#include "services/ui_language.h"

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // The tool speaks the system's language; the application's own choice is the window's.
    hobwright::UiLanguage::install(app, QString());
    return hobwright::cli::run(argc, argv);
}
