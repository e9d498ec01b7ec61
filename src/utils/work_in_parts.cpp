/*
 * Splits a range of indexes among threads and uses that split to join several lists of recipe
 * pointers into one. The join makes two passes over the same total: the first clears the reserved
 * memory, the second copies the pointers once the list has its size. Both passes look at the
 * shared stop flag between blocks.
 */
#include "utils/work_in_parts.h"

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

namespace hobwright {

std::size_t workInParts(std::size_t count,
                        const std::function<void(std::size_t, std::size_t, std::size_t)>& work) {
    // hardware_concurrency() may return 0 when the number is unknown; at least one part is needed
    // for the division below.
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    const std::size_t parts = count < workInPartsFrom ? 1 : std::min<std::size_t>(cores, 8);
    std::vector<std::thread> helpers;
    helpers.reserve(parts - 1);
    // Neighbouring parts share a boundary, so no item is missed or done twice. With 100001 items
    // in 8 parts the first ends at 12500 and the last runs from 87500 to 100001.
    const auto boundary = [&](std::size_t part) { return count * part / parts; };
    for (std::size_t part = 1; part < parts; ++part) {
        helpers.emplace_back(work, part, boundary(part), boundary(part + 1));
    }
    work(0, 0, boundary(1));
    // Every helper must be joined before returning: the work may refer to the caller's locals, and
    // destroying a running std::thread ends the program.
    for (std::thread& helper : helpers) {
        helper.join();
    }
    return parts;
}

namespace {

// How many pointers a part copies between two looks at the stop flag.
constexpr std::size_t stopCheckedEvery = 16384;

bool stopped(const std::atomic<bool>* stop) {
    // Relaxed order is enough, since the flag only ends loops and no other data is read on the
    // strength of it.
    return stop != nullptr && stop->load(std::memory_order_relaxed);
}

} // namespace

RecipeRefs joinInParts(std::initializer_list<std::span<const RecipeRef>> pieces,
                       const std::atomic<bool>* stop) {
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
        for (std::size_t from = begin; from < end && !stopped(stop); from += stopCheckedEvery) {
            const std::size_t to = std::min(end, from + stopCheckedEvery);
            std::memset(storage + from * sizeof(RecipeRef), 0, (to - from) * sizeof(RecipeRef));
        }
    });
    if (stopped(stop)) {
        return {};
    }
    joined.resize(total);
    workInParts(total, [&](std::size_t, std::size_t begin, std::size_t end) {
        std::size_t pieceStart = 0;
        for (const std::span<const RecipeRef> piece : pieces) {
            // The overlap of this part with this piece, in positions of the joined list. With
            // pieces of 30000 and 40000 and two parts, the first part copies 0 to 30000 and then
            // 30000 to 35000; the second gets an empty range for the first piece.
            const std::size_t from = std::max(begin, pieceStart);
            const std::size_t to = std::min(end, pieceStart + piece.size());
            for (std::size_t block = from; block < to && !stopped(stop);
                 block += stopCheckedEvery) {
                const std::size_t blockEnd = std::min(to, block + stopCheckedEvery);
                std::copy(piece.begin() + std::ptrdiff_t(block - pieceStart),
                          piece.begin() + std::ptrdiff_t(blockEnd - pieceStart),
                          joined.begin() + std::ptrdiff_t(block));
            }
            pieceStart += piece.size();
        }
    });
    return joined;
}

} // namespace hobwright
