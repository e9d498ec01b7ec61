/*
 * Sets up Qt and returns the command's result as exit status.
 */
#include "cli_commands.h"

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    return hobwright::cli::run(argc, argv);
}
