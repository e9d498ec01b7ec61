#pragma once

#include "models/recipe.h"

#include <QCoreApplication>

#include <nlohmann/json.hpp>

#include <atomic>
#include <cstddef>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hobwright {

// Reads exchange JSON straight into recipes, one recipe at a time: only the recipe being read is
// held as a small document with what the importer looks at (its "name", "temperature", "timer",
// "intensity", "timerStart" and "timerEnd", and the timer's "hours", "minutes" and "seconds");
// everything else is skipped without being stored, at any depth. A container found where a plain
// value is wanted is kept empty, so that its type can still be refused. Neither the parser nor
// this reader recurses, so no depth of nesting can exhaust the stack.
//
// A key given twice keeps its last value, "recipes" included. Problems are reported in the order
// of a reader that looks at the whole document: text that is not JSON first, then a document that
// is not an object or "recipes" that is not an array, then the first recipe refused.
//
// A list of more than ExportService::maxRecipes recipes is refused at the first recipe beyond,
// whatever follows it, so that memory never grows past what that many recipes take.
//
// An integer too large for 64 bits (digits alone, no fraction or exponent) is kept as the nearest
// 64-bit integer, so that it reads as the huge integer it is rather than as a fraction.
class RecipeJsonReader : public nlohmann::json_sax<nlohmann::ordered_json> {
    Q_DECLARE_TR_FUNCTIONS(hobwright::RecipeJsonReader)

public:
    using Json = nlohmann::ordered_json;
    // Makes a recipe of one element of "recipes"; throws FormatError for one it refuses.
    using Convert = Recipe (*)(const Json& element);

    // Throws FormatError "Invalid JSON: ..." for text that is not JSON (a document followed by
    // anything but white space, a NUL byte included, is not), and the problems above.
    // When `stop` is set while it reads, it ends early and returns nothing.
    static RecipeList read(std::string_view utf8, Convert convert,
                           const std::atomic_bool* stop = nullptr);
    using Take = std::function<void(Recipe&&)>;
    // Reads `in` as read() reads its text, but hands each recipe to `take` as soon as it is made
    // instead of keeping it; `restart` is called when a later "recipes" replaces what an earlier
    // one gave. No number of recipes is refused. The problems are thrown at the end, after
    // recipes were handed over: what was taken is then to be discarded.
    static void stream(std::istream& in, Convert convert, const Take& take,
                       const std::function<void()>& restart);

    bool null() override;
    bool boolean(bool value) override;
    bool number_integer(number_integer_t value) override;
    bool number_unsigned(number_unsigned_t value) override;
    bool number_float(number_float_t value, const string_t& text) override;
    bool string(string_t& value) override;
    bool binary(binary_t& value) override;
    bool start_object(std::size_t elements) override;
    bool key(string_t& name) override;
    bool end_object() override;
    bool start_array(std::size_t elements) override;
    bool end_array() override;
    bool parse_error(std::size_t position, const std::string& lastToken,
                     const nlohmann::detail::exception& error) override;

private:
    // The containers that are read member by member.
    enum class Level { document, recipeList, recipe, timer };

    struct Frame {
        Json* container; // where members go; none above the recipe
        Level level;
        std::string key; // the member being read, in an object
    };

    RecipeJsonReader(Convert convert, const std::atomic_bool* stop);
    bool storeValue(Json value);
    bool startContainer(bool isObject);
    bool endContainer();
    void startRecipes();
    void refuseRecipe(const QString& problem);
    void finishRecipe();
    void throwFirstProblem() const;

    Convert _convert;
    const std::atomic_bool* _stop;
    RecipeList _recipes;
    // Where the recipes go when they are streamed, and what is told when "recipes" starts again.
    const Take* _take = nullptr;
    const std::function<void()>* _restart = nullptr;
    Json _recipe; // the recipe being read
    std::vector<Frame> _frames;
    // How deep the reader is inside a container it skips; 0 when it is reading.
    std::size_t _skippedDepth = 0;
    bool _documentIsObject = false;
    bool _recipesIsNoArray = false;
    std::optional<QString> _refusedRecipe;
};

} // namespace hobwright
