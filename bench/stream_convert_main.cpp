// The core's exchange readers and writers as the command line and the window run them:
// stream_convert INPUT FROM OUTPUT TO converts a file a recipe at a time (the formats being fa1,
// json or csv; a device file keeps the first 224 recipes), and stream_convert --import INPUT
// FORMAT reads an exchange file whole into recipes, as the window's import does. Each prints its
// CPU time and peak memory as it ends.
#include "process_usage.h"
#include "services/export_service.h"
#include "services/recipe_stream_converter.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>

using namespace hobwright;

namespace {

RecipeStreamConverter::Format formatNamed(const char* name) {
    const QByteArray text(name);
    if (text == "fa1") {
        return RecipeStreamConverter::Format::device;
    }
    return text == "json" ? RecipeStreamConverter::Format::json
                          : RecipeStreamConverter::Format::csv;
}

} // namespace

int main(int argc, char** argv) {
    std::atexit(hobwright::bench::printProcessUsage);
    const bool import = argc == 4 && QByteArray(argv[1]) == "--import";
    if (argc != 5 && !import) {
        std::fprintf(stderr, "usage: stream_convert INPUT FROM OUTPUT TO\n"
                             "       stream_convert --import INPUT FORMAT\n");
        return 2;
    }
    try {
        if (import) {
            const RecipeList recipes = ExportService::importFile(QString::fromLocal8Bit(argv[2]),
                                                                 QByteArray(argv[3]) == "json"
                                                                     ? ExportService::Format::json
                                                                     : ExportService::Format::csv);
            std::printf("%zu recipes\n", recipes.size());
            return 0;
        }
        const auto to = formatNamed(argv[4]);
        RecipeStreamConverter::Options options;
        options.truncate = to == RecipeStreamConverter::Format::device;
        const auto report = RecipeStreamConverter::convertFile(
            QString::fromLocal8Bit(argv[1]), formatNamed(argv[2]), QString::fromLocal8Bit(argv[3]),
            to, options);
        std::printf("%zu recipes\n", report.written);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
