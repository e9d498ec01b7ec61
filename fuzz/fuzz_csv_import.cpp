// Reading CSV never fails, whatever the text. What is read is exported and read again unchanged,
// with nothing skipped. Reading the text's UTF-8 bytes gives the same recipes and the same report
// as reading the text.
#include "services/export_service.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace hobwright;

namespace {

bool sameRecipe(const Recipe& first, const Recipe& second) {
    return first.name() == second.name() && first.settings() == second.settings();
}

bool sameRecipes(const RecipeList& first, const RecipeList& second) {
    return first.size() == second.size() &&
           std::equal(first.begin(), first.end(), second.begin(), sameRecipe);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ImportReport report;
    const RecipeList recipes = ExportService::fromCSV(text, nullptr, &report);
    ImportReport bytesReport;
    const RecipeList fromBytes = ExportService::fromCSVBytes(text.toUtf8(), nullptr, &bytesReport);
    if (!sameRecipes(fromBytes, recipes) || bytesReport.summary() != report.summary() ||
        report.recipeCount() != recipes.size()) {
        std::abort();
    }
    ImportReport again;
    if (!sameRecipes(ExportService::fromCSV(ExportService::toCSV(recipes), nullptr, &again),
                     recipes) ||
        again.hasNotes()) {
        std::abort();
    }
    return 0;
}
