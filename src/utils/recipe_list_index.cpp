/*
 * Keeps a recipe list searchable and sorted without working out names or orders again for each
 * query. reset builds the entries, then the address table and the two sorted orders, which hold
 * positions into the entries; insert, remove, move and change keep all of them in step by taking a
 * position out, shifting the others and putting the new one in by binary search. Those searches
 * read their keys through the entries, so entries and positions must agree whenever forget or
 * remember runs. The filters walk an order that is already sorted, so they never sort.
 */
#include "utils/recipe_list_index.h"

#include "utils/work_in_parts.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace hobwright {

namespace {

// Whether `needle` occurs in `text`: the first letter is looked for with the library's vector
// search, the rest compared where it is found. Faster than a general substring search for the
// short names and queries of a recipe list, where each keystroke looks at every name shown.
bool occurs(QStringView text, QStringView needle) {
    // Also keeps front() below from being called on an empty view.
    if (needle.isEmpty()) {
        return true;
    }
    const QChar first = needle.front();
    const QStringView rest = needle.sliced(1);
    // The last place where the whole needle still fits: 2 for "tea" in "steak". It is negative
    // when the needle is longer than the text, and the loop is then skipped.
    const qsizetype last = text.size() - needle.size();
    for (qsizetype from = 0; from <= last;) {
        const qsizetype at = text.indexOf(first, from);
        // A first letter beyond `last` has too few letters after it, and the slice below would run
        // past the end of the text.
        if (at < 0 || at > last) {
            return false;
        }
        if (text.sliced(at + 1, rest.size()) == rest) {
            return true;
        }
        from = at + 1;
    }
    return false;
}

// The first four letters of a name as one number that orders as the letters do, so that most
// comparisons of a sort by name are one comparison of numbers.
std::uint64_t prefixOf(QStringView name) {
    std::uint64_t prefix = 0;
    // Names shorter than four letters are filled up with zeros, so "ab" gives 0x0061006200000000
    // and sorts before "abc". Equal numbers do not mean equal names: "steak" and "stew" differ in
    // the fourth letter, but "steak" and "steam" need a full comparison.
    for (qsizetype i = 0; i < 4; ++i) {
        prefix = (prefix << 16) | (i < name.size() ? name[i].unicode() : 0U);
    }
    return prefix;
}

// Sorts `positions` by `less` in parts on several threads, then merges the parts.
template <typename Item, typename Less> void sortInParts(std::vector<Item>& items, Less less) {
    std::vector<std::size_t> bounds;
    // std::sort is not stable, so `less` must settle ties itself; the callers do so by position.
    // The parts are ranges that do not overlap, so the threads share no item.
    const std::size_t parts = workInParts(items.size(), [&](std::size_t, std::size_t begin,
                                                            std::size_t end) {
        std::sort(items.begin() + std::ptrdiff_t(begin), items.begin() + std::ptrdiff_t(end), less);
    });
    for (std::size_t part = 0; part <= parts; ++part) {
        // These must be the very borders the parts were sorted in, because inplace_merge needs
        // both of its ranges sorted already. Ten items in four parts give 0, 2, 5, 7, 10.
        bounds.push_back(items.size() * part / parts);
    }
    // Each round merges neighbouring parts in pairs, so five bounds become three and then two,
    // which enclose one sorted range.
    while (bounds.size() > 2) {
        std::vector<std::size_t> merged{bounds.front()};
        for (std::size_t i = 0; i + 2 < bounds.size(); i += 2) {
            std::inplace_merge(items.begin() + std::ptrdiff_t(bounds[i]),
                               items.begin() + std::ptrdiff_t(bounds[i + 1]),
                               items.begin() + std::ptrdiff_t(bounds[i + 2]), less);
            merged.push_back(bounds[i + 2]);
        }
        // An even number of bounds means an odd number of parts: the last one had no partner and
        // goes to the next round as it is.
        if (bounds.size() % 2 == 0) {
            merged.push_back(bounds.back());
        }
        bounds.swap(merged);
    }
}

} // namespace

RecipeListIndex::Entry RecipeListIndex::entryOf(const RecipeRef& recipe) {
    const QString lower = recipe->name().toLower();
    // The name's start is the block's size before its letters are appended below. Entries keep
    // offsets rather than pointers, so they stay valid when the block grows and is moved in
    // memory.
    Entry entry{.recipe = recipe,
                .nameStart = static_cast<std::uint32_t>(_lowerNames.size()),
                .nameLength = static_cast<std::uint32_t>(lower.size()),
                .temperature = recipe->temperature(),
                .category = RecipeCategoryUtils::getCategory(recipe->name())};
    const auto* letters = reinterpret_cast<const char16_t*>(lower.constData());
    _lowerNames.insert(_lowerNames.end(), letters, letters + lower.size());
    return entry;
}

// The view points into the shared block, so it must not be kept across a call to entryOf, which
// may move that block.
QStringView RecipeListIndex::lowerNameAt(std::uint32_t position) const {
    const Entry& entry = _entries[position];
    return {_lowerNames.data() + entry.nameStart, qsizetype(entry.nameLength)};
}

// The entries are made on the calling thread alone: memory a helper thread allocates stays in
// that thread's pool of the allocator, and would not be handed back once the list is replaced.
void RecipeListIndex::reset(const RecipeRefs& recipes) {
    // Built aside, so the present index stays whole until the new one is complete.
    RecipeListIndex whole;
    whole._entries.reserve(recipes.size());
    for (const RecipeRef& recipe : recipes) {
        whole._entries.push_back(whole.entryOf(recipe));
    }
    whole._lowerNames.shrink_to_fit();
    whole.buildOrders();
    // Swapped, so that a replaced large list gives its memory back at once.
    std::swap(*this, whole);
}

void RecipeListIndex::buildOrders() {
    const auto count = static_cast<std::uint32_t>(_entries.size());
    _addresses.clear();
    _addresses.reserve(count);
    for (std::uint32_t position = 0; position < count; ++position) {
        _addresses.emplace_back(_entries[position].recipe.get(), position);
    }
    // Ordered by address, then by position, so an object that is in the list twice has its entries
    // side by side, the earlier position first.
    sortInParts(_addresses, std::less<Address>());

    struct Keyed {
        std::uint64_t key;
        std::uint32_t position;
    };
    std::vector<Keyed> keyed(count);
    for (std::uint32_t position = 0; position < count; ++position) {
        keyed[position] = {prefixOf(lowerNameAt(position)), position};
    }
    // The full names are read only when the first four letters are equal; comesBefore then also
    // settles equal names by position.
    sortInParts(keyed, [this](const Keyed& a, const Keyed& b) {
        if (a.key != b.key) {
            return a.key < b.key;
        }
        return comesBefore(a.position, b.position, SortOrder::name);
    });
    _byName.resize(count);
    std::transform(keyed.begin(), keyed.end(), _byName.begin(),
                   [](const Keyed& k) { return k.position; });

    // Hottest first: the key is the temperature turned round, so that smaller comes first.
    for (std::uint32_t position = 0; position < count; ++position) {
        // 400 degrees becomes 2147483247 and 150 becomes 2147483497, so the hotter recipe comes
        // first.
        keyed[position] = {std::uint64_t(0x7FFFFFFF - _entries[position].temperature), position};
    }
    // This has to give the same order as comesBefore does for temperature, because forget and
    // remember later search the result with comesBefore.
    sortInParts(keyed, [](const Keyed& a, const Keyed& b) {
        return a.key != b.key ? a.key < b.key : a.position < b.position;
    });
    _byTemperature.resize(count);
    std::transform(keyed.begin(), keyed.end(), _byTemperature.begin(),
                   [](const Keyed& k) { return k.position; });
}

// Orders by the sort key, then by list position: a strict order, so that a sorted order is one
// sequence a position can be looked up in.
bool RecipeListIndex::comesBefore(std::uint32_t a, std::uint32_t b, SortOrder sortOrder) const {
    if (sortOrder == SortOrder::name) {
        // QStringView's operator< compares UTF-16 code units, not by locale.
        const QStringView nameA = lowerNameAt(a);
        const QStringView nameB = lowerNameAt(b);
        if (nameA != nameB) {
            return nameA < nameB;
        }
    } else if (_entries[a].temperature != _entries[b].temperature) {
        return _entries[a].temperature > _entries[b].temperature;
    }
    return a < b;
}

// Custom order has no table of its own and would get the temperature one here, so callers deal
// with it first.
const RecipeListIndex::Positions& RecipeListIndex::orderOf(SortOrder sortOrder) const {
    return sortOrder == SortOrder::name ? _byName : _byTemperature;
}

RecipeListIndex::Positions& RecipeListIndex::orderOf(SortOrder sortOrder) {
    return sortOrder == SortOrder::name ? _byName : _byTemperature;
}

// Leaves the entries alone; the caller moves those. All positions from `from` on change by the
// same amount, so their order among themselves stays the same and the tables remain sorted without
// another sort.
void RecipeListIndex::shiftPositions(std::uint32_t from, int by) {
    const auto shift = [&](std::uint32_t& position) {
        if (position >= from) {
            position = static_cast<std::uint32_t>(static_cast<int>(position) + by);
        }
    };
    std::for_each(_byName.begin(), _byName.end(), shift);
    std::for_each(_byTemperature.begin(), _byTemperature.end(), shift);
    for (Address& address : _addresses) {
        shift(address.second);
    }
}

// Takes the entry at `position` out of the orders, while its keys are still there.
void RecipeListIndex::forget(std::uint32_t position) {
    for (const SortOrder sortOrder : {SortOrder::name, SortOrder::temperature}) {
        Positions& order = orderOf(sortOrder);
        const auto found =
            std::lower_bound(order.begin(), order.end(), position,
                             [&](std::uint32_t a, auto b) { return comesBefore(a, b, sortOrder); });
        if (found != order.end() && *found == position) {
            order.erase(found);
        }
    }
    const Address address{_entries[position].recipe.get(), position};
    const auto found = std::lower_bound(_addresses.begin(), _addresses.end(), address);
    if (found != _addresses.end() && *found == address) {
        _addresses.erase(found);
    }
}

// The entry must already be in place and the other positions shifted, since the searches read the
// keys of both through the entries.
void RecipeListIndex::remember(std::uint32_t position) {
    for (const SortOrder sortOrder : {SortOrder::name, SortOrder::temperature}) {
        Positions& order = orderOf(sortOrder);
        const auto place =
            std::lower_bound(order.begin(), order.end(), position,
                             [&](std::uint32_t a, auto b) { return comesBefore(a, b, sortOrder); });
        order.insert(place, position);
    }
    const Address address{_entries[position].recipe.get(), position};
    _addresses.insert(std::lower_bound(_addresses.begin(), _addresses.end(), address), address);
}

// `recipes` is the list as it is after the change, and `first` to `last` are the new rows in it,
// both included. With rows 2 to 4 the count is 3, and the recipe that was at 2 moves to 5.
void RecipeListIndex::insert(int first, const RecipeRefs& recipes, int last) {
    const auto count = last - first + 1;
    shiftPositions(static_cast<std::uint32_t>(first), count);
    std::vector<Entry> added;
    added.reserve(static_cast<std::size_t>(count));
    for (int row = first; row <= last; ++row) {
        added.push_back(entryOf(recipes[static_cast<std::size_t>(row)]));
    }
    _entries.insert(_entries.begin() + first, std::make_move_iterator(added.begin()),
                    std::make_move_iterator(added.end()));
    // Only after all new entries are in do the shifted positions in the tables point at their own
    // recipes again, which the binary searches need.
    for (int row = first; row <= last; ++row) {
        remember(static_cast<std::uint32_t>(row));
    }
}

void RecipeListIndex::remove(int row) {
    // The order of the steps matters: the position is found by the keys of its entry, so it goes
    // before the entry does. The shift comes last, when the position is free; otherwise row + 1
    // would become a second `row` in the tables.
    forget(static_cast<std::uint32_t>(row));
    _entries.erase(_entries.begin() + row);
    shiftPositions(static_cast<std::uint32_t>(row) + 1, -1);
}

// `to` is the place the recipe has once the move is done, counted with it already taken out: in A
// B C D, moving 0 to 2 gives B C A D.
void RecipeListIndex::move(int from, int to) {
    // A reference of its own, because remove destroys the entry that held it.
    const RecipeRef moved = _entries[static_cast<std::size_t>(from)].recipe;
    remove(from);
    shiftPositions(static_cast<std::uint32_t>(to), 1);
    _entries.insert(_entries.begin() + to, entryOf(moved));
    remember(static_cast<std::uint32_t>(to));
}

void RecipeListIndex::change(int row, const RecipeRef& recipe) {
    // Has to come before the entry is replaced, as the old name and temperature are what the
    // position is filed under. No other position changes, so nothing is shifted.
    forget(static_cast<std::uint32_t>(row));
    _entries[static_cast<std::size_t>(row)] = entryOf(recipe);
    remember(static_cast<std::uint32_t>(row));
}

// Compares the references and not the settings, so an equal copy of a recipe does not count; lists
// of different lengths are never equal.
bool RecipeListIndex::holds(const RecipeRefs& recipes) const {
    return std::equal(
        _entries.begin(), _entries.end(), recipes.begin(), recipes.end(),
        [](const Entry& entry, const RecipeRef& recipe) { return entry.recipe == recipe; });
}

int RecipeListIndex::positionOf(const RecipeRef& recipe) const {
    if (!recipe) {
        return -1;
    }
    // Position 0 is the smallest partner an address can have, so the search stops at the first
    // entry for this recipe, which is its earliest place in the list.
    const Address least{recipe.get(), 0};
    const auto found = std::lower_bound(_addresses.begin(), _addresses.end(), least);
    return found != _addresses.end() && found->first == recipe.get()
               ? static_cast<int>(found->second)
               : -1;
}

RecipeRefs RecipeListIndex::recipesAt(const Positions& positions) const {
    RecipeRefs recipes;
    recipes.reserve(positions.size());
    for (const std::uint32_t position : positions) {
        recipes.push_back(_entries[position].recipe);
    }
    return recipes;
}

RecipeRefs RecipeListIndex::allRecipes() const {
    RecipeRefs recipes;
    recipes.reserve(_entries.size());
    for (const Entry& entry : _entries) {
        recipes.push_back(entry.recipe);
    }
    return recipes;
}

// One flag per position: whether its recipe passes the search and the category.
std::vector<std::uint8_t> RecipeListIndex::matches(const QString& lowerQuery,
                                                   const RecipeCategory* category) const {
    // One byte per flag lets the threads write neighbouring positions at the same time;
    // std::vector<bool> packs several flags into one byte and would make that a data race.
    std::vector<std::uint8_t> passes(_entries.size());
    workInParts(_entries.size(), [&](std::size_t, std::size_t begin, std::size_t end) {
        for (auto position = static_cast<std::uint32_t>(begin); position < end; ++position) {
            // The category is a single comparison, so it is tested first and spares the text
            // search for recipes that fail it.
            passes[position] = (category == nullptr || _entries[position].category == *category) &&
                               occurs(lowerNameAt(position), lowerQuery);
        }
    });
    return passes;
}

RecipeListIndex::Positions RecipeListIndex::filter(const QString& lowerQuery,
                                                   const RecipeCategory* category,
                                                   SortOrder sortOrder) const {
    const bool everything = lowerQuery.isEmpty() && category == nullptr;
    // With nothing to filter, the finished order is the answer and is copied whole.
    if (sortOrder != SortOrder::custom && everything) {
        return orderOf(sortOrder);
    }
    Positions result;
    if (everything) {
        result.resize(_entries.size());
        std::iota(result.begin(), result.end(), 0U);
        return result;
    }
    const std::vector<std::uint8_t> passes = matches(lowerQuery, category);
    // Each flag is 0 or 1, so counting the ones gives the exact size to reserve.
    result.reserve(static_cast<std::size_t>(std::count(passes.begin(), passes.end(), 1)));
    if (sortOrder == SortOrder::custom) {
        for (std::uint32_t position = 0; position < passes.size(); ++position) {
            if (passes[position] != 0) {
                result.push_back(position);
            }
        }
        return result;
    }
    // Picking from the finished order keeps the result sorted, with ties in list order, at the
    // cost of one pass.
    std::copy_if(orderOf(sortOrder).begin(), orderOf(sortOrder).end(), std::back_inserter(result),
                 [&](std::uint32_t position) { return passes[position] != 0; });
    return result;
}

// Meant for narrowing an earlier result: names with "ste" are all among those with "st", so a
// longer query need only look there. The positions in `within` must come from the list as it is
// now, since any insert, removal or move renumbers them.
RecipeListIndex::Positions RecipeListIndex::filter(const Positions& within,
                                                   const QString& lowerQuery) const {
    // Each part fills only its own slot, so no lock is needed; workInParts must not use more parts
    // than there are slots.
    std::vector<Positions> parts(8);
    const std::size_t partCount =
        workInParts(within.size(), [&](std::size_t part, std::size_t begin, std::size_t end) {
            Positions& found = parts[part];
            for (std::size_t i = begin; i < end; ++i) {
                if (occurs(lowerNameAt(within[i]), lowerQuery)) {
                    found.push_back(within[i]);
                }
            }
        });
    Positions result = std::move(parts[0]);
    // Joined by part number, not by which thread finished first, which keeps the order of
    // `within`.
    for (std::size_t part = 1; part < partCount; ++part) {
        result.insert(result.end(), parts[part].begin(), parts[part].end());
    }
    return result;
}

} // namespace hobwright
