// The least a reader and converter of the exchange formats do, written plainly by hand: the floor
// the core's CPU is measured against.
//
//   minimal_convert INPUT.csv OUTPUT.json   each line split at its commas (no quotes, no checks
//                                           beyond the field count), the numbers read with strtol,
//                                           the recipe written in the application's JSON layout
//                                           through one buffered stream
//   minimal_convert INPUT.json OUTPUT.csv   the file parsed with simdjson's On Demand API, each
//                                           recipe's values looked up (defaults for those
//                                           missing), the temperature clamped, the timer added up
//                                           and split again, the labels matched, the CSV line
//                                           written, its name quoted when it must be
//   minimal_convert INPUT.json OUTPUT.fa1   the same reading; the first 224 recipes' records
//                                           written into the 8192 bytes of a device file
//   minimal_convert --import INPUT FORMAT   the same readers (FORMAT csv or json), each recipe
//                                           made with Recipe::create into a list, as an import
//                                           ends
//
// Each prints its CPU time and peak memory as it ends.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "models/recipe.h"
#include "process_usage.h"

#ifdef HOBWRIGHT_HAVE_SIMDJSON
#include <simdjson.h>
#endif

namespace {

using namespace hobwright;

// Each line's fields split at its commas, the header skipped.
template <typename Take> bool forEachCsvLine(const char* input, const Take& take) {
    std::ifstream in(input, std::ios::binary);
    if (!in) {
        return false;
    }
    std::string line;
    std::getline(in, line); // the header
    std::vector<std::string_view> fields;
    while (std::getline(in, line)) {
        fields.clear();
        std::string_view rest(line);
        for (std::size_t comma; (comma = rest.find(',')) != std::string_view::npos;) {
            fields.push_back(rest.substr(0, comma));
            rest.remove_prefix(comma + 1);
        }
        fields.push_back(rest);
        if (fields.size() >= 8) {
            take(fields);
        }
    }
    return true;
}

long numberOf(std::string_view text) {
    return std::strtol(std::string(text).c_str(), nullptr, 10);
}

int csvToJson(const char* input, const char* output) {
    std::FILE* out = std::fopen(output, "wb");
    if (out == nullptr) {
        return 1;
    }
    std::fputs("{\n  \"version\": \"1.0\",\n  \"exported\": \"now\",\n  \"recipes\": [", out);
    bool first = true;
    const bool read = forEachCsvLine(input, [&](const std::vector<std::string_view>& fields) {
        std::fprintf(out,
                     "%s\n    {\n      \"name\": \"%.*s\",\n      \"temperature\": %ld,\n"
                     "      \"timer\": {\n        \"hours\": %ld,\n        \"minutes\": %ld,\n"
                     "        \"seconds\": %ld\n      },\n      \"intensity\": \"%.*s\",\n"
                     "      \"timerStart\": \"%.*s\",\n      \"timerEnd\": \"%.*s\"\n    }",
                     first ? "[" : ",", int(fields[0].size()), fields[0].data(),
                     numberOf(fields[1]), numberOf(fields[2]), numberOf(fields[3]),
                     numberOf(fields[4]), int(fields[5].size()), fields[5].data(),
                     int(fields[6].size()), fields[6].data(), int(fields[7].size()),
                     fields[7].data());
        first = false;
    });
    std::fputs(first ? "[]\n}" : "\n  ]\n}", out);
    return std::fclose(out) == 0 && read ? 0 : 1;
}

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

// A recipe's values as an exchange file gives them.
struct Values {
    std::string_view name;
    int temperature;
    std::int64_t timer;
    std::size_t intensity;
    std::size_t timerStart;
    std::size_t timerEnd;
};

Values valuesOfCsv(const std::vector<std::string_view>& fields) {
    return {fields[0],
            int(std::clamp<long>(numberOf(fields[1]), 75, 510)),
            numberOf(fields[2]) * 3600 + numberOf(fields[3]) * 60 + numberOf(fields[4]),
            labelIndex(fields[5], intensities, 3),
            labelIndex(fields[6], timerStarts, 1),
            labelIndex(fields[7], timerEnds, 0)};
}

Recipe recipeOf(const Values& values) {
    return Recipe::create(QString::fromUtf8(values.name.data(), qsizetype(values.name.size())),
                          values.temperature, std::chrono::seconds(values.timer),
                          Intensity(values.intensity), TimerStart(values.timerStart),
                          TimerEnd(values.timerEnd));
}

#ifdef HOBWRIGHT_HAVE_SIMDJSON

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

// Each recipe's values, read with simdjson's On Demand API from the whole file.
template <typename Take> bool forEachJsonRecipe(const char* input, const Take& take) {
    simdjson::padded_string text;
    if (simdjson::padded_string::load(input).get(text) != simdjson::SUCCESS) {
        return false;
    }
    simdjson::ondemand::parser parser;
    simdjson::ondemand::document document = parser.iterate(text);
    for (auto element : document["recipes"].get_array()) {
        simdjson::ondemand::object recipe = element.get_object();
        Values values{};
        values.name = stringOr(recipe, "name", "Untitled");
        values.temperature =
            int(std::clamp<std::int64_t>(integerOr(recipe, "temperature", 350), 75, 510));
        simdjson::ondemand::object timer;
        if (recipe.find_field_unordered("timer").get_object().get(timer) == simdjson::SUCCESS) {
            values.timer = integerOr(timer, "hours", 0) * 3600 +
                           integerOr(timer, "minutes", 0) * 60 + integerOr(timer, "seconds", 0);
        }
        if (values.timer < 0 || values.timer / 3600 > 255) {
            return false;
        }
        values.intensity = labelIndex(stringOr(recipe, "intensity", "High"), intensities, 3);
        values.timerStart = labelIndex(stringOr(recipe, "timerStart", "At Temp"), timerStarts, 1);
        values.timerEnd = labelIndex(stringOr(recipe, "timerEnd", "Off"), timerEnds, 0);
        take(values);
    }
    return true;
}

int jsonToCsv(const char* input, const char* output) {
    std::FILE* out = std::fopen(output, "wb");
    if (out == nullptr) {
        return 1;
    }
    std::fputs("Name,Temperature,Timer Hours,Timer Minutes,Timer Seconds,Intensity,Timer Start,"
               "Timer End\n",
               out);
    std::string quoted;
    const bool read = forEachJsonRecipe(input, [&](const Values& values) {
        std::string_view name = values.name;
        if (name.find_first_of(",\"\r\n") != std::string_view::npos) {
            quoted.clear();
            quoted.push_back('"');
            for (const char c : name) {
                if (c == '"') {
                    quoted.push_back('"');
                }
                quoted.push_back(c);
            }
            quoted += '"';
            name = quoted;
        }
        std::fprintf(out, "%.*s,%d,%lld,%lld,%lld,%s,%s,%s\n", int(name.size()), name.data(),
                     values.temperature, static_cast<long long>(values.timer / 3600),
                     static_cast<long long>(values.timer % 3600 / 60),
                     static_cast<long long>(values.timer % 60), intensities[values.intensity],
                     timerStarts[values.timerStart], timerEnds[values.timerEnd]);
    });
    return std::fclose(out) == 0 && read ? 0 : 1;
}

// The first 224 recipes' 36-byte records, the rest of the 8192 bytes left as they are.
int jsonToDevice(const char* input, const char* output) {
    RecipeList kept;
    const bool read = forEachJsonRecipe(input, [&](const Values& values) {
        if (kept.size() < 224) {
            kept.push_back(recipeOf(values));
        }
    });
    std::vector<char> data(8192, '\0');
    for (std::size_t slot = 0; slot < kept.size(); ++slot) {
        const QByteArray record = kept[slot].toBytes();
        std::memcpy(data.data() + slot * 36, record.constData(), 36);
    }
    std::FILE* out = std::fopen(output, "wb");
    if (out == nullptr || !read) {
        return 1;
    }
    std::fwrite(data.data(), 1, data.size(), out);
    return std::fclose(out) == 0 ? 0 : 1;
}

#endif

int import(const char* input, std::string_view format) {
    RecipeList recipes;
    const auto take = [&](const Values& values) { recipes.push_back(recipeOf(values)); };
    bool read = false;
    if (format == "csv") {
        read = forEachCsvLine(
            input, [&](const std::vector<std::string_view>& fields) { take(valuesOfCsv(fields)); });
    } else {
#ifdef HOBWRIGHT_HAVE_SIMDJSON
        read = forEachJsonRecipe(input, take);
#endif
    }
    std::printf("%zu recipes\n", recipes.size());
    return read ? 0 : 1;
}

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

} // namespace

int main(int argc, char** argv) {
    std::atexit(hobwright::bench::printProcessUsage);
    if (argc == 4 && std::string_view(argv[1]) == "--import") {
        return import(argv[2], argv[3]);
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: minimal_convert INPUT.csv OUTPUT.json | INPUT.json "
                             "OUTPUT.csv | INPUT.json OUTPUT.fa1 | --import INPUT FORMAT\n");
        return 2;
    }
    if (!endsWith(argv[1], ".json")) {
        return csvToJson(argv[1], argv[2]);
    }
#ifdef HOBWRIGHT_HAVE_SIMDJSON
    try {
        return endsWith(argv[2], ".fa1") ? jsonToDevice(argv[1], argv[2])
                                         : jsonToCsv(argv[1], argv[2]);
    } catch (const simdjson::simdjson_error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
#else
    std::fprintf(stderr, "minimal_convert was built without simdjson\n");
    return 2;
#endif
}
