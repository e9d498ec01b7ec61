// The least a CSV to JSON converter does, written plainly by hand: each line split at its commas
// (no quotes, no checks beyond the field count), the numbers read with strtol, and the recipe
// written in the application's JSON layout through one buffered stream. The floor the streaming
// converter's CPU is measured against: minimal_convert INPUT.csv OUTPUT.json
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: minimal_convert INPUT.csv OUTPUT.json\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::FILE* out = std::fopen(argv[2], "wb");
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
