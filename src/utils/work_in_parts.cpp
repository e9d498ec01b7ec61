#include "utils/work_in_parts.h"

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

namespace hobwright {

std::size_t workInParts(std::size_t count,
                        const std::function<void(std::size_t, std::size_t, std::size_t)>& work) {
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    const std::size_t parts = count < workInPartsFrom ? 1 : std::min<std::size_t>(cores, 8);
    std::vector<std::thread> helpers;
    helpers.reserve(parts - 1);
    const auto boundary = [&](std::size_t part) { return count * part / parts; };
    for (std::size_t part = 1; part < parts; ++part) {
        helpers.emplace_back(work, part, boundary(part), boundary(part + 1));
    }
    work(0, 0, boundary(1));
    for (std::thread& helper : helpers) {
        helper.join();
    }
    return parts;
}

RecipeRefs joinInParts(std::initializer_list<std::span<const RecipeRef>> pieces) {
    std::size_t total = 0;
    for (const std::span<const RecipeRef> piece : pieces) {
        total += piece.size();
    }
    // The memory is touched first in parts, so that the pages are taken from the system on
    // several threads; then empty pointers, then filled in place: the helpers allocate nothing.
    RecipeRefs joined;
    joined.reserve(total);
    auto* const storage = reinterpret_cast<unsigned char*>(joined.data());
    workInParts(total, [&](std::size_t, std::size_t begin, std::size_t end) {
        std::memset(storage + begin * sizeof(RecipeRef), 0, (end - begin) * sizeof(RecipeRef));
    });
    joined.resize(total);
    workInParts(total, [&](std::size_t, std::size_t begin, std::size_t end) {
        std::size_t pieceStart = 0;
        for (const std::span<const RecipeRef> piece : pieces) {
            const std::size_t from = std::max(begin, pieceStart);
            const std::size_t to = std::min(end, pieceStart + piece.size());
            if (from < to) {
                std::copy(piece.begin() + std::ptrdiff_t(from - pieceStart),
                          piece.begin() + std::ptrdiff_t(to - pieceStart),
                          joined.begin() + std::ptrdiff_t(from));
            }
            pieceStart += piece.size();
        }
    });
    return joined;
}

} // namespace hobwright
