// The least a converter between the exchange formats does, written plainly by hand, the floor the
// streaming converter's CPU is measured against: minimal_convert INPUT OUTPUT, CSV to JSON or
// JSON to CSV by the input's name.
//
// CSV to JSON: each line split at its commas (no quotes, no checks beyond the field count), the
// numbers read with strtol, and the recipe written in the application's JSON layout through one
// buffered stream. JSON to CSV: the file parsed with simdjson's On Demand API, each recipe's
// values looked up (defaults for those missing), the temperature clamped, the timer added up and
// split again, the labels matched, and the CSV line written, its name quoted when it must be.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#ifdef HOBWRIGHT_HAVE_SIMDJSON
#include <simdjson.h>
#endif

namespace {

int csvToJson(const char* input, const char* output) {
    std::ifstream in(input, std::ios::binary);
    std::FILE* out = std::fopen(output, "wb");
    if (!in || out == nullptr) {
        return 1;
    }
    std::fputs("{\n  \"version\": \"1.0\",\n  \"exported\": \"now\",\n  \"recipes\": [", out);
    std::string line;
    std::getline(in, line); // the header
    std::vector<std::string_view> fields;
    bool first = true;
    while (std::getline(in, line)) {
        fields.clear();
        std::string_view rest(line);
        for (std::size_t comma; (comma = rest.find(',')) != std::string_view::npos;) {
            fields.push_back(rest.substr(0, comma));
            rest.remove_prefix(comma + 1);
        }
        fields.push_back(rest);
        if (fields.size() < 8) {
            continue;
        }
        const auto number = [](std::string_view text) {
            return std::strtol(std::string(text).c_str(), nullptr, 10);
        };
        std::fprintf(out,
                     "%s\n    {\n      \"name\": \"%.*s\",\n      \"temperature\": %ld,\n"
                     "      \"timer\": {\n        \"hours\": %ld,\n        \"minutes\": %ld,\n"
                     "        \"seconds\": %ld\n      },\n      \"intensity\": \"%.*s\",\n"
                     "      \"timerStart\": \"%.*s\",\n      \"timerEnd\": \"%.*s\"\n    }",
                     first ? "[" : ",", int(fields[0].size()), fields[0].data(), number(fields[1]),
                     number(fields[2]), number(fields[3]), number(fields[4]), int(fields[5].size()),
                     fields[5].data(), int(fields[6].size()), fields[6].data(),
                     int(fields[7].size()), fields[7].data());
        first = false;
    }
    std::fputs(first ? "[]\n}" : "\n  ]\n}", out);
    return std::fclose(out) == 0 ? 0 : 1;
}

#ifdef HOBWRIGHT_HAVE_SIMDJSON

const char* const intensities[] = {"Low", "Med-Low", "Med-High", "High"};
const char* const timerStarts[] = {"Immediate", "At Temp", "Manual"};
const char* const timerEnds[] = {"Off", "Keep Warm", "Repeat"};

// The label's index, matched as written; `fallback` for anything else.
template <std::size_t size>
std::size_t labelIndex(std::string_view text, const char* const (&labels)[size],
                       std::size_t fallback) {
    for (std::size_t i = 0; i < size; ++i) {
        if (text == labels[i]) {
            return i;
        }
    }
    return fallback;
}

template <typename Object>
std::int64_t integerOr(Object& object, const char* key, std::int64_t fallback) {
    std::int64_t value = fallback;
    if (object.find_field_unordered(key).get_int64().get(value) != simdjson::SUCCESS) {
        return fallback;
    }
    return value;
}

template <typename Object>
std::string_view stringOr(Object& object, const char* key, std::string_view fallback) {
    std::string_view value;
    if (object.find_field_unordered(key).get_string().get(value) != simdjson::SUCCESS) {
        return fallback;
    }
    return value;
}

int jsonToCsv(const char* input, const char* output) {
    simdjson::padded_string text;
    if (simdjson::padded_string::load(input).get(text) != simdjson::SUCCESS) {
        return 1;
    }
    std::FILE* out = std::fopen(output, "wb");
    if (out == nullptr) {
        return 1;
    }
    std::fputs("Name,Temperature,Timer Hours,Timer Minutes,Timer Seconds,Intensity,Timer Start,"
               "Timer End\n",
               out);
    simdjson::ondemand::parser parser;
    simdjson::ondemand::document document = parser.iterate(text);
    std::string quoted;
    for (auto element : document["recipes"].get_array()) {
        simdjson::ondemand::object recipe = element.get_object();
        std::string_view name = stringOr(recipe, "name", "Untitled");
        const std::int64_t temperature =
            std::clamp<std::int64_t>(integerOr(recipe, "temperature", 350), 75, 510);
        std::int64_t total = 0;
        simdjson::ondemand::object timer;
        if (recipe.find_field_unordered("timer").get_object().get(timer) == simdjson::SUCCESS) {
            total = integerOr(timer, "hours", 0) * 3600 + integerOr(timer, "minutes", 0) * 60 +
                    integerOr(timer, "seconds", 0);
        }
        if (total < 0 || total / 3600 > 255) {
            return 1;
        }
        const char* intensity =
            intensities[labelIndex(stringOr(recipe, "intensity", "High"), intensities, 3)];
        const char* start =
            timerStarts[labelIndex(stringOr(recipe, "timerStart", "At Temp"), timerStarts, 1)];
        const char* end = timerEnds[labelIndex(stringOr(recipe, "timerEnd", "Off"), timerEnds, 0)];
        if (name.find_first_of(",\"\r\n") != std::string_view::npos) {
            quoted = "\"";
            for (const char c : name) {
                if (c == '"') {
                    quoted.push_back('"');
                }
                quoted.push_back(c);
            }
            quoted += '"';
            name = quoted;
        }
        std::fprintf(out, "%.*s,%lld,%lld,%lld,%lld,%s,%s,%s\n", int(name.size()), name.data(),
                     static_cast<long long>(temperature), static_cast<long long>(total / 3600),
                     static_cast<long long>(total % 3600 / 60), static_cast<long long>(total % 60),
                     intensity, start, end);
    }
    return std::fclose(out) == 0 ? 0 : 1;
}

#endif

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr,
                     "usage: minimal_convert INPUT.csv OUTPUT.json | INPUT.json OUTPUT.csv\n");
        return 2;
    }
    const std::string_view input(argv[1]);
    if (input.size() >= 5 && input.substr(input.size() - 5) == ".json") {
#ifdef HOBWRIGHT_HAVE_SIMDJSON
        try {
            return jsonToCsv(argv[1], argv[2]);
        } catch (const simdjson::simdjson_error& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return 1;
        }
#else
        std::fprintf(stderr, "minimal_convert was built without simdjson\n");
        return 2;
#endif
    }
    return csvToJson(argv[1], argv[2]);
}
