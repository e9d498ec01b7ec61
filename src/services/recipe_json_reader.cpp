#include "services/recipe_json_reader.h"

#include "services/export_service.h"
#include "utils/errors.h"

#include <QString>

#include <algorithm>
#include <array>
#include <limits>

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

// The parser takes a NUL byte for the end of the text, as C strings end, and ignores whatever
// follows it. Any other byte after the document is refused by the parser itself; a NUL cannot be
// in a document it accepted (not in a string, where it must be escaped, nor before the document's
// end), so the first one found stands right after the document and is refused the same way.
void throwOnNulAfterDocument(std::string_view utf8) {
    const std::size_t nul = utf8.find('\0');
    if (nul == std::string_view::npos) {
        return;
    }
    const std::string_view before = utf8.substr(0, nul);
    const std::size_t line = 1 + std::size_t(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t column = lineStart == std::string_view::npos ? nul + 1 : nul - lineStart;
    // The reason reads as the parser's own, which stay in its English.
    throw FormatError(RecipeJsonReader::tr("Invalid JSON: %1")
                          .arg(QStringLiteral("parse error at line %1, column %2: syntax error "
                                              "while parsing value - unexpected '<U+0000>'; "
                                              "expected end of input")
                                   .arg(line)
                                   .arg(column)));
}

} // namespace

RecipeJsonReader::RecipeJsonReader(Convert convert, const std::atomic_bool* stop)
    : _convert(convert), _stop(stop) {}

RecipeList RecipeJsonReader::read(std::string_view utf8, Convert convert,
                                  const std::atomic_bool* stop) {
    RecipeJsonReader reader(convert, stop);
    if (!Json::sax_parse(utf8.begin(), utf8.end(), &reader)) {
        return {}; // stopped
    }
    throwOnNulAfterDocument(utf8);
    reader.throwFirstProblem();
    return std::move(reader._recipes);
}

void RecipeJsonReader::stream(std::istream& in, Convert convert, const Take& take,
                              const std::function<void()>& restart) {
    RecipeJsonReader reader(convert, nullptr);
    reader._take = &take;
    reader._restart = &restart;
    Json::sax_parse(in, &reader);
    // The parser stops at a NUL byte as at the end of the text; one must come after the document.
    if (in.peek() != std::istream::traits_type::eof()) {
        throw FormatError(tr("Invalid JSON: %1")
                              .arg(QStringLiteral("syntax error while parsing value - "
                                                  "unexpected '<U+0000>'; expected end of "
                                                  "input")));
    }
    reader.throwFirstProblem();
}

void RecipeJsonReader::throwFirstProblem() const {
    if (!_documentIsObject) {
        throw FormatError(tr("The JSON document must be an object"));
    }
    if (_recipesIsNoArray) {
        throw FormatError(tr("\"recipes\" must be an array"));
    }
    if (_refusedRecipe) {
        throw FormatError(*_refusedRecipe);
    }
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
    throw FormatError(tr("Invalid JSON: %1").arg(reason));
}

// A later "recipes" replaces what an earlier one gave, problems included.
void RecipeJsonReader::startRecipes() {
    if (_restart != nullptr) {
        (*_restart)();
    }
    _recipes.clear();
    _recipesIsNoArray = false;
    _refusedRecipe.reset();
}

void RecipeJsonReader::refuseRecipe(const QString& problem) {
    if (!_refusedRecipe) {
        _refusedRecipe = problem;
    }
}

// After the first refusal the rest only needs to be JSON: no more recipes are made.
void RecipeJsonReader::finishRecipe() {
    if (_refusedRecipe) {
        return;
    }
    if (_take != nullptr) {
        std::optional<Recipe> recipe;
        try {
            recipe = _convert(_recipe);
        } catch (const FormatError& error) {
            _refusedRecipe = errorText(error);
            return;
        }
        (*_take)(std::move(*recipe));
        return;
    }
    if (_recipes.size() == ExportService::maxRecipes) {
        throw ExportService::tooManyRecipes();
    }
    try {
        _recipes.push_back(_convert(_recipe));
    } catch (const FormatError& error) {
        _refusedRecipe = errorText(error);
    }
}

bool RecipeJsonReader::storeValue(Json value) {
    if (_skippedDepth > 0) {
        return true;
    }
    if (_frames.empty()) {
        return true; // a document that is a plain value
    }
    Frame& frame = _frames.back();
    switch (frame.level) {
    case Level::document:
        if (frame.key == "recipes") {
            startRecipes();
            _recipesIsNoArray = !value.is_null();
        }
        break;
    case Level::recipeList:
        refuseRecipe(tr("Every recipe must be a JSON object"));
        break;
    case Level::recipe:
        if (isOneOf(frame.key, recipeKeys)) {
            (*frame.container)[frame.key] = std::move(value);
        }
        break;
    case Level::timer:
        if (isOneOf(frame.key, timerKeys)) {
            (*frame.container)[frame.key] = std::move(value);
        }
        break;
    }
    return true;
}

bool RecipeJsonReader::startContainer(bool isObject) {
    if (_skippedDepth > 0) {
        ++_skippedDepth;
        return true;
    }
    std::optional<Frame> next;
    if (_frames.empty()) {
        _documentIsObject = isObject;
        if (isObject) {
            next = Frame{nullptr, Level::document, {}};
        }
    } else {
        Frame& frame = _frames.back();
        switch (frame.level) {
        case Level::document:
            if (frame.key == "recipes") {
                startRecipes();
                _recipesIsNoArray = isObject;
                if (!isObject) {
                    next = Frame{nullptr, Level::recipeList, {}};
                }
            }
            break;
        case Level::recipeList:
            if (isObject) {
                _recipe = Json::object();
                next = Frame{&_recipe, Level::recipe, {}};
            } else {
                refuseRecipe(tr("Every recipe must be a JSON object"));
            }
            break;
        case Level::recipe:
        case Level::timer:
            const bool wanted = frame.level == Level::recipe ? isOneOf(frame.key, recipeKeys)
                                                             : isOneOf(frame.key, timerKeys);
            if (wanted) {
                Json& slot = (*frame.container)[frame.key];
                slot = isObject ? Json::object() : Json::array();
                if (isObject && frame.level == Level::recipe && frame.key == "timer") {
                    next = Frame{&slot, Level::timer, {}};
                }
            }
            break;
        }
    }
    if (next) {
        _frames.push_back(std::move(*next));
    } else {
        _skippedDepth = 1;
    }
    return true;
}

bool RecipeJsonReader::endContainer() {
    if (_skippedDepth > 0) {
        --_skippedDepth;
        return true;
    }
    const Level level = _frames.back().level;
    _frames.pop_back();
    if (level == Level::recipe) {
        finishRecipe();
        // Checked once a recipe: often enough to stop at once, rarely enough to cost nothing.
        return _stop == nullptr || !_stop->load(std::memory_order_relaxed);
    }
    return true;
}

} // namespace hobwright
