#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace hobwright {

// Reads exchange JSON text into a pruned document holding only what the importer looks at: the
// top-level object's "recipes", that array's elements, each element's "name", "temperature",
// "timer", "intensity", "timerStart" and "timerEnd", and the timer's "hours", "minutes" and
// "seconds". Everything else is skipped without being stored, at any depth. A container found
// where a plain value is wanted is kept empty, so that its type can still be refused. Neither the
// parser nor this reader recurses, so no depth of nesting can exhaust the stack.
//
// An integer too large for 64 bits (digits alone, no fraction or exponent) is kept as the nearest
// 64-bit integer, so that it reads as the huge integer it is rather than as a fraction.
class RecipeJsonReader : public nlohmann::json_sax<nlohmann::ordered_json> {
public:
    using Json = nlohmann::ordered_json;

    // Throws FormatError "Invalid JSON: ..." for text that is not JSON.
    static Json read(const std::string& text);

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
        Json* container;
        Level level;
        std::string key; // the member being read, in an object
    };

    Json* slotForNextValue();
    std::optional<Level> levelOfNextContainer(bool isObject) const;
    bool storeValue(Json value);
    bool startContainer(bool isObject);
    bool endContainer();

    Json _document;
    std::vector<Frame> _frames;
    // How deep the reader is inside a container it skips; 0 when it is reading.
    std::size_t _skippedDepth = 0;
};

} // namespace hobwright
