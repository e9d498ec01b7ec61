// Any text either imports or fails with a FormatError; nothing else escapes. What imports is
// exported and imported again unchanged. The import of the file's bytes, which reads the usual
// document its own quick way, gives the same recipes or the same problem as that of its text.
#include "services/export_service.h"
#include "utils/errors.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace hobwright;

namespace {

bool sameRecipe(const Recipe& first, const Recipe& second) {
    return first.name() == second.name() && first.settings() == second.settings();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    RecipeList recipes;
    QString problem;
    try {
        recipes = ExportService::fromJSON(text);
    } catch (const FormatError& error) {
        problem = error.message();
    }
    try {
        const RecipeList fromBytes = ExportService::fromJSONBytes(text.toUtf8());
        if (!problem.isEmpty() || fromBytes.size() != recipes.size() ||
            !std::equal(fromBytes.begin(), fromBytes.end(), recipes.begin(), sameRecipe)) {
            std::abort();
        }
    } catch (const FormatError& error) {
        if (error.message() != problem) {
            std::abort();
        }
    }
    if (!problem.isEmpty()) {
        return 0;
    }
    const RecipeList again = ExportService::fromJSON(ExportService::toJSON(recipes));
    if (again.size() != recipes.size() ||
        !std::equal(again.begin(), again.end(), recipes.begin(), sameRecipe)) {
        std::abort();
    }
    return 0;
}
