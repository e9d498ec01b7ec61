// Any bytes parse without a crash, and building a device file from what was read and parsing it
// again gives back the same recipes (at most 224, the checksum recomputed).
#include "services/file_service.h"

#include <QByteArray>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace hobwright;

namespace {

bool sameRecord(const Recipe& first, const Recipe& second) {
    return first.name() == second.name() &&
           std::equal(first.settings().begin(), first.settings().begin() + 7,
                      second.settings().begin());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const RecipeList recipes = FileService::parseRecipes(bytes);
    const QByteArray file = FileService::buildFileData(recipes);
    if (file.size() != FileService::fileSize) {
        std::abort();
    }
    const RecipeList again = FileService::parseRecipes(file);
    const std::size_t kept = std::min<std::size_t>(recipes.size(), FileService::maxRecipes);
    if (again.size() != kept ||
        !std::equal(again.begin(), again.end(), recipes.begin(), sameRecord)) {
        std::abort();
    }
    return 0;
}
