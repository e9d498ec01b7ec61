// The core's streaming converter between two files, as the command line will run it:
// stream_convert INPUT FROM OUTPUT TO, the formats being fa1, json or csv.
#include "services/recipe_stream_converter.h"

#include <QCoreApplication>

#include <cstdio>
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
    if (argc != 5) {
        std::fprintf(stderr, "usage: stream_convert INPUT FROM OUTPUT TO\n");
        return 2;
    }
    try {
        const auto report = RecipeStreamConverter::convertFile(
            QString::fromLocal8Bit(argv[1]), formatNamed(argv[2]), QString::fromLocal8Bit(argv[3]),
            formatNamed(argv[4]), {});
        std::printf("%zu recipes\n", report.written);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
