#include "services/recipe_json_reader.h"

#include "utils/errors.h"

#include <QString>

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

namespace hobwright {

namespace {

constexpr std::array<std::string_view, 6> recipeKeys{"name",      "temperature", "timer",
                                                     "intensity", "timerStart",  "timerEnd"};
constexpr std::array<std::string_view, 3> timerKeys{"hours", "minutes", "seconds"};

template <std::size_t size>
bool isOneOf(const std::string& key, const std::array<std::string_view, size>& keys) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Digits alone, perhaps with a minus sign: no fraction and no exponent.
bool isWrittenAsInteger(const std::string& number) {
    return number.find_first_of(".eE") == std::string::npos;
}

} // namespace

RecipeJsonReader::Json RecipeJsonReader::read(const std::string& text) {
    RecipeJsonReader reader;
    Json::sax_parse(text, &reader);
    return std::move(reader._document);
}

bool RecipeJsonReader::null() {
    return storeValue(nullptr);
}

bool RecipeJsonReader::boolean(bool value) {
    return storeValue(value);
}

bool RecipeJsonReader::number_integer(number_integer_t value) {
    return storeValue(value);
}

bool RecipeJsonReader::number_unsigned(number_unsigned_t value) {
    return storeValue(value);
}

// The parser hands integers too large for 64 bits over as floating point.
bool RecipeJsonReader::number_float(number_float_t value, const string_t& text) {
    if (isWrittenAsInteger(text)) {
        using Limits = std::numeric_limits<number_integer_t>;
        return storeValue(text.front() == '-' ? Limits::min() : Limits::max());
    }
    return storeValue(value);
}

bool RecipeJsonReader::string(string_t& value) {
    return storeValue(std::move(value));
}

// JSON text holds no binary values; the interface asks for this all the same.
bool RecipeJsonReader::binary(binary_t& value) {
    return storeValue(Json::binary(value));
}

bool RecipeJsonReader::start_object(std::size_t) {
    return startContainer(true);
}

bool RecipeJsonReader::key(string_t& name) {
    if (_skippedDepth == 0) {
        _frames.back().key = std::move(name);
    }
    return true;
}

bool RecipeJsonReader::end_object() {
    return endContainer();
}

bool RecipeJsonReader::start_array(std::size_t) {
    return startContainer(false);
}

bool RecipeJsonReader::end_array() {
    return endContainer();
}

bool RecipeJsonReader::parse_error(std::size_t, const std::string&,
                                   const nlohmann::detail::exception& error) {
    // Drop the library's "[json.exception.parse_error.101] " prefix.
    const QString reason = QString::fromUtf8(error.what()).section(QLatin1Char(']'), 1).trimmed();
    throw FormatError(QStringLiteral("Invalid JSON: %1").arg(reason));
}

// Where the value that comes next belongs; nothing when it is not needed. A key given twice keeps
// its last value.
RecipeJsonReader::Json* RecipeJsonReader::slotForNextValue() {
    if (_frames.empty()) {
        return &_document;
    }
    Frame& frame = _frames.back();
    switch (frame.level) {
    case Level::document:
        return frame.key == "recipes" ? &(*frame.container)[frame.key] : nullptr;
    case Level::recipeList:
        frame.container->push_back(nullptr);
        return &frame.container->back();
    case Level::recipe:
        return isOneOf(frame.key, recipeKeys) ? &(*frame.container)[frame.key] : nullptr;
    case Level::timer:
        return isOneOf(frame.key, timerKeys) ? &(*frame.container)[frame.key] : nullptr;
    }
    return nullptr;
}

// How a container that comes next is read member by member; nothing when only its type matters.
std::optional<RecipeJsonReader::Level> RecipeJsonReader::levelOfNextContainer(bool isObject) const {
    if (_frames.empty()) {
        return isObject ? std::optional(Level::document) : std::nullopt;
    }
    const Frame& frame = _frames.back();
    switch (frame.level) {
    case Level::document:
        return isObject ? std::nullopt : std::optional(Level::recipeList);
    case Level::recipeList:
        return isObject ? std::optional(Level::recipe) : std::nullopt;
    case Level::recipe:
        return isObject && frame.key == "timer" ? std::optional(Level::timer) : std::nullopt;
    case Level::timer:
        return std::nullopt;
    }
    return std::nullopt;
}

bool RecipeJsonReader::storeValue(Json value) {
    if (_skippedDepth > 0) {
        return true;
    }
    if (Json* slot = slotForNextValue()) {
        *slot = std::move(value);
    }
    return true;
}

bool RecipeJsonReader::startContainer(bool isObject) {
    if (_skippedDepth > 0) {
        ++_skippedDepth;
        return true;
    }
    const std::optional<Level> level = levelOfNextContainer(isObject);
    Json* slot = slotForNextValue();
    if (slot != nullptr) {
        *slot = isObject ? Json::object() : Json::array();
    }
    if (slot != nullptr && level) {
        _frames.push_back(Frame{slot, *level, {}});
    } else {
        _skippedDepth = 1;
    }
    return true;
}

bool RecipeJsonReader::endContainer() {
    if (_skippedDepth > 0) {
        --_skippedDepth;
    } else {
        _frames.pop_back();
    }
    return true;
}

} // namespace hobwright
