// Reading CSV never fails, whatever the text. What is read is exported and read again unchanged
// when every name survives a line of its own (no line breaks, no blanks at the ends). Reading the
// text's UTF-8 bytes gives the same recipes as reading the text.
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

bool survivesALine(const Recipe& recipe) {
    const QString& name = recipe.name();
    return name == name.trimmed() && !name.contains(QLatin1Char('\n')) &&
           !name.contains(QLatin1Char('\r'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const RecipeList recipes = ExportService::fromCSV(text);
    const QByteArray utf8 = text.toUtf8();
    const RecipeList fromBytes = ExportService::fromCSVBytes(utf8);
    if (fromBytes.size() != recipes.size() ||
        !std::equal(fromBytes.begin(), fromBytes.end(), recipes.begin(), sameRecipe)) {
        std::abort();
    }
    if (!std::all_of(recipes.begin(), recipes.end(), survivesALine)) {
        return 0;
    }
    const RecipeList again = ExportService::fromCSV(ExportService::toCSV(recipes));
    if (again.size() != recipes.size() ||
        !std::equal(again.begin(), again.end(), recipes.begin(), sameRecipe)) {
        std::abort();
    }
    return 0;
}
