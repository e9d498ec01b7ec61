#include "services/recipe_json_reader_fast.h"

#include "services/export_service.h"

#include <QStringDecoder>

#include <simdjson.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

namespace hobwright {

namespace {

using Irregular = RecipeJsonReaderFast::Irregular;

// The elements read at a time, and the most a single element, or the document around the list,
// may take before it is left to the reader that never holds them. simdjson takes about fourteen
// times a batch's size to parse it.
constexpr std::size_t batchBytes = std::size_t(512) << 10;
constexpr std::size_t largestBatch = std::size_t(2) << 20;
constexpr std::size_t largestOutside = std::size_t(1) << 20;

constexpr std::int64_t secondsPerHour = 3600;
constexpr std::int64_t secondsPerMinute = 60;

bool isJsonSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

QByteArrayView viewOf(std::string_view text) {
    return {text.data(), qsizetype(text.size())};
}

// Keeps a U+FEFF starting the text: inside a JSON string it is text like any other.
QString textOf(std::string_view utf8) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(viewOf(utf8));
}

// A string value, or the default for null (a value given twice keeps the last).
void readString(simdjson::dom::element value, std::string_view fallback, std::string_view& into) {
    if (value.is_null()) {
        into = fallback;
    } else if (value.get_string().get(into) != simdjson::SUCCESS) {
        throw Irregular{};
    }
}

// An integer value, or the default for null; one beyond the signed 64-bit range is held at its
// end. Any other number is no integer.
void readInteger(simdjson::dom::element value, std::int64_t fallback, std::int64_t& into) {
    switch (value.type()) {
    case simdjson::dom::element_type::NULL_VALUE:
        into = fallback;
        return;
    case simdjson::dom::element_type::INT64:
        into = value.get_int64().value_unsafe();
        return;
    case simdjson::dom::element_type::UINT64: {
        constexpr auto largest = std::numeric_limits<std::int64_t>::max();
        const std::uint64_t unsignedValue = value.get_uint64().value_unsafe();
        into = unsignedValue > std::uint64_t(largest) ? largest : std::int64_t(unsignedValue);
        return;
    }
    default:
        throw Irregular{};
    }
}

struct Values {
    std::string_view name = "Untitled";
    std::int64_t temperature = ExportService::defaultTemperature;
    std::int64_t hours = 0;
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;
    std::string_view intensity = "High";
    std::string_view timerStart = "At Temp";
    std::string_view timerEnd = "Off";
};

void readTimer(simdjson::dom::element value, Values& values) {
    values.hours = values.minutes = values.seconds = 0;
    if (value.is_null()) {
        return;
    }
    simdjson::dom::object timer;
    if (value.get_object().get(timer) != simdjson::SUCCESS) {
        throw Irregular{};
    }
    for (const simdjson::dom::key_value_pair field : timer) {
        if (field.key == "hours") {
            readInteger(field.value, 0, values.hours);
        } else if (field.key == "minutes") {
            readInteger(field.value, 0, values.minutes);
        } else if (field.key == "seconds") {
            readInteger(field.value, 0, values.seconds);
        }
    }
}

// The values of a recipe as the importer takes them; a key given twice keeps its last value.
Values valuesOf(simdjson::dom::element element) {
    simdjson::dom::object recipe;
    if (element.get_object().get(recipe) != simdjson::SUCCESS) {
        throw Irregular{};
    }
    Values values;
    for (const simdjson::dom::key_value_pair field : recipe) {
        const std::string_view key = field.key;
        if (key == "name") {
            readString(field.value, "Untitled", values.name);
        } else if (key == "temperature") {
            readInteger(field.value, ExportService::defaultTemperature, values.temperature);
        } else if (key == "timer") {
            readTimer(field.value, values);
        } else if (key == "intensity") {
            readString(field.value, "High", values.intensity);
        } else if (key == "timerStart") {
            readString(field.value, "At Temp", values.timerStart);
        } else if (key == "timerEnd") {
            readString(field.value, "Off", values.timerEnd);
        }
    }
    return values;
}

// hours·3600 + minutes·60 + seconds, exactly; nothing for a timer the importer refuses.
std::optional<std::chrono::seconds> timerOf(const Values& values) {
    const __int128 total = static_cast<__int128>(values.hours) * secondsPerHour +
                           static_cast<__int128>(values.minutes) * secondsPerMinute +
                           values.seconds;
    if (total < 0 || total / secondsPerHour > Recipe::maxTimerHours) {
        return std::nullopt;
    }
    return std::chrono::seconds(static_cast<std::int64_t>(total));
}

} // namespace

struct RecipeJsonReaderFast::Parser {
    simdjson::dom::parser dom;
};

RecipeJsonReaderFast::RecipeJsonReaderFast(TakeRecord takeRecord, TakeRecipe takeRecipe)
    : _parser(std::make_unique<Parser>()), _takeRecord(std::move(takeRecord)),
      _takeRecipe(std::move(takeRecipe)) {
    _batch.reserve(batchBytes + batchBytes / 4 + simdjson::SIMDJSON_PADDING);
    _batch.push_back('[');
}

RecipeJsonReaderFast::~RecipeJsonReaderFast() = default;

void RecipeJsonReaderFast::feed(QByteArrayView text) {
    qsizetype at = 0;
    while (at < text.size()) {
        if (_phase == Phase::inList) {
            scanList(text, at);
        } else {
            scanOutsideList(text, at);
        }
    }
}

// A byte at a time: the document around the list is short.
void RecipeJsonReaderFast::scanOutsideList(QByteArrayView text, qsizetype& at) {
    const char c = text[at++];
    _outside.push_back(c);
    if (_outside.size() > largestOutside) {
        throw Irregular{};
    }
    const bool atTop = _phase == Phase::beforeList && _depth == 1;
    if (_inString) {
        if (_escaped) {
            _escaped = false;
        } else if (c == '\\') {
            _escaped = _stringHasEscape = true;
        } else if (c == '"') {
            _inString = false;
            // A key with escapes may spell "recipes".
            if (atTop && _stringHasEscape) {
                throw Irregular{};
            }
            _lastStringIsRecipes = atTop && _topString == "recipes";
        } else if (atTop && _topString.size() <= 8) {
            _topString.push_back(c);
        }
        return;
    }
    if (isJsonSpace(c)) {
        return;
    }
    if (_listIsNext) {
        // "recipes" is no array, or a list that is not the top level's.
        if (c != '[' || _depth != 1) {
            throw Irregular{};
        }
        _listIsNext = false;
        ++_depth;
        _phase = Phase::inList;
        checkTextBeforeList();
        return;
    }
    if (c == ':' && _lastStringIsRecipes) {
        _listIsNext = true;
    }
    _lastStringIsRecipes = false;
    if (c == '"') {
        _inString = true;
        _stringHasEscape = false;
        _topString.clear();
    } else if (c == '{' || c == '[') {
        ++_depth;
    } else if (c == '}' || c == ']') {
        --_depth;
    }
}

// The recipes are handed over only after the text before them has been found to be JSON, so that
// those handed over before anything irregular turns up are the ones the reader of the whole text
// gives first, in the same order: a writer that cannot take back what it wrote can go on from
// there with that reader, leaving out as many as it has.
void RecipeJsonReaderFast::checkTextBeforeList() {
    std::string closed = _outside;
    closed.append("]}");
    simdjson::dom::object document;
    if (_parser->dom.parse(closed).get_object().get(document) != simdjson::SUCCESS) {
        throw Irregular{};
    }
}

// Finds the elements' ends and copies their text a stretch at a time.
void RecipeJsonReaderFast::scanList(QByteArrayView text, qsizetype& at) {
    const char* const data = text.data();
    const qsizetype size = text.size();
    qsizetype copyFrom = at;
    const auto copy = [&](qsizetype end) {
        _batch.append(data + copyFrom, std::size_t(end - copyFrom));
        if (_batch.size() > largestBatch) {
            throw Irregular{};
        }
    };
    while (at < size) {
        if (_inString) {
            if (_escaped) {
                _escaped = false;
                ++at;
                continue;
            }
            while (at < size && data[at] != '"' && data[at] != '\\') {
                ++at;
            }
            if (at == size) {
                break;
            }
            _escaped = data[at] == '\\';
            _inString = _escaped;
            ++at;
            continue;
        }
        switch (data[at]) {
        case '"':
            _inString = true;
            _elementHasText = true;
            break;
        case '{':
        case '[':
            ++_depth;
            _elementHasText = true;
            break;
        case '}':
            --_depth;
            break;
        case ']':
            if (_depth == 2) {
                copy(at);
                endElement(true);
                --_depth;
                _phase = Phase::afterList;
                _outside.push_back(']');
                ++at;
                return;
            }
            --_depth;
            break;
        case ',':
            if (_depth == 2) {
                copy(at);
                endElement(false);
                copyFrom = at + 1;
            }
            break;
        case ' ':
        case '\n':
        case '\r':
        case '\t':
            break;
        default:
            _elementHasText = true;
            break;
        }
        ++at;
    }
    copy(at);
}

void RecipeJsonReaderFast::endElement(bool lastOfList) {
    if (!_elementHasText) {
        // An empty list is one; an empty element is not JSON.
        if (lastOfList && _elements == 0) {
            return;
        }
        throw Irregular{};
    }
    _elementHasText = false;
    ++_elements;
    if (lastOfList || _batch.size() >= batchBytes) {
        _batch.push_back(']');
        readBatch();
        _batch.resize(1);
    } else {
        _batch.push_back(',');
    }
}

void RecipeJsonReaderFast::readBatch() {
    simdjson::dom::array elements;
    if (_parser->dom.parse(_batch).get_array().get(elements) != simdjson::SUCCESS) {
        throw Irregular{};
    }
    for (const simdjson::dom::element element : elements) {
        const Values values = valuesOf(element);
        const std::optional<std::chrono::seconds> timer = timerOf(values);
        if (!timer) {
            throw Irregular{};
        }
        const int temperature = int(std::clamp<std::int64_t>(
            values.temperature, Recipe::minTemperature, Recipe::maxTemperature));
        if (isAscii(values.intensity) && isAscii(values.timerStart) && isAscii(values.timerEnd)) {
            _takeRecord(ExchangeRecord{
                .name = viewOf(values.name),
                .temperature = temperature,
                .timer = *timer,
                .intensity = ExchangeRecord::intensityOf(viewOf(values.intensity)),
                .timerStart = ExchangeRecord::timerStartOf(viewOf(values.timerStart)),
                .timerEnd = ExchangeRecord::timerEndOf(viewOf(values.timerEnd))});
            continue;
        }
        // Labels beyond ASCII are lower-cased as the importer does (a Kelvin sign is a "k").
        _takeRecipe(ExportService::createRecipe(
            textOf(values.name), values.temperature, values.hours, values.minutes, values.seconds,
            textOf(values.intensity), textOf(values.timerStart), textOf(values.timerEnd)));
    }
}

// The document around the list is JSON, an object, and gives "recipes" once.
void RecipeJsonReaderFast::finish() {
    if (_phase != Phase::afterList || _inString) {
        throw Irregular{};
    }
    simdjson::dom::object document;
    if (_parser->dom.parse(_outside).get_object().get(document) != simdjson::SUCCESS) {
        throw Irregular{};
    }
    int lists = 0;
    for (const simdjson::dom::key_value_pair field : document) {
        lists += field.key == "recipes" ? 1 : 0;
    }
    if (lists != 1) {
        throw Irregular{};
    }
}

} // namespace hobwright
