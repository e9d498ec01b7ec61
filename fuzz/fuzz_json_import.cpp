// Any text either imports or fails with a FormatError; nothing else escapes. What imports is
// exported and imported again unchanged. The import of the file's bytes, which reads the usual
// document its own quick way, gives the same recipes or the same problem as that of its text.
// The recipes the quick reader hands over before it gives up are the first ones the reader of the
// whole text gives, so that a converter writing to an output that cannot start again hands over
// the same bytes and tells the same problem whether it reads the input quickly or not.
#include "services/exchange_record.h"
#include "services/exchange_record_writer.h"
#include "services/export_service.h"
#include "services/recipe_json_reader_fast.h"
#include "services/recipe_stream_converter.h"
#include "utils/errors.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

using namespace hobwright;

namespace {

bool sameRecipe(const Recipe& first, const Recipe& second) {
    return first.name() == second.name() && first.settings() == second.settings();
}

// The recipes as CSV lines, a restart after some recipes as a line of its own.
class Lines {
public:
    void add(const ExchangeRecord& record) {
        QByteArray line;
        ExchangeRecordWriter::appendCsv(line, record);
        _lines.push_back(line);
    }
    void add(const Recipe& recipe) { add(ExchangeRecord::of(recipe, _name)); }
    void restart() {
        if (!_lines.empty()) {
            _lines.emplace_back("restart");
        }
    }
    bool startsWith(const Lines& other) const {
        return other._lines.size() <= _lines.size() &&
               std::equal(other._lines.begin(), other._lines.end(), _lines.begin());
    }

private:
    std::vector<QByteArray> _lines;
    QByteArray _name;
};

void checkQuickRecipesComeFirst(const std::string& bytes) {
    std::string_view text(bytes);
    if (!ExportService::isValidUtf8(QByteArrayView(text.data(), qsizetype(text.size()))) ||
        text.find('\0') != std::string_view::npos) {
        return; // left to the reader of the whole text before anything is read quickly
    }
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    Lines quick;
    try {
        RecipeJsonReaderFast reader([&](const ExchangeRecord& record) { quick.add(record); },
                                    [&](Recipe&& recipe) { quick.add(recipe); });
        reader.feed(QByteArrayView(text.data(), qsizetype(text.size())));
        reader.finish();
        return;
    } catch (const RecipeJsonReaderFast::Irregular&) {
    }
    Lines whole;
    std::istringstream in{std::string(text)};
    try {
        ExportService::streamJSON(
            in, [&](Recipe&& recipe) { whole.add(recipe); }, [&] { whole.restart(); });
    } catch (const FormatError&) {
    }
    if (!whole.startsWith(quick)) {
        std::abort();
    }
}

class InputReadOnce : public std::streambuf {
public:
    explicit InputReadOnce(std::string& text) {
        setg(text.data(), text.data(), text.data() + text.size());
    }
};

// What an output that cannot start again was handed, and the problem told.
QByteArray handedOver(std::string text, bool readOnce) {
    std::istringstream again(text);
    InputReadOnce once(text);
    std::istream onceOnly(&once);
    QByteArray handed;
    try {
        RecipeStreamConverter::convert(readOnce ? onceOnly : again,
                                       RecipeStreamConverter::Format::json,
                                       [&](const QByteArray& bytes) { handed += bytes; },
                                       RecipeStreamConverter::Format::csv, {});
    } catch (const FormatError& error) {
        handed += "\nproblem: " + error.message().toUtf8();
    }
    return handed;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    RecipeList recipes;
    QString problem;
    try {
        recipes = ExportService::fromJSON(text);
    } catch (const FormatError& error) {
        problem = error.message();
    }
    try {
        const RecipeList fromBytes = ExportService::fromJSONBytes(text.toUtf8());
        if (!problem.isEmpty() || fromBytes.size() != recipes.size() ||
            !std::equal(fromBytes.begin(), fromBytes.end(), recipes.begin(), sameRecipe)) {
            std::abort();
        }
    } catch (const FormatError& error) {
        if (error.message() != problem) {
            std::abort();
        }
    }
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    checkQuickRecipesComeFirst(bytes);
    if (handedOver(bytes, true) != handedOver(bytes, false)) {
        std::abort();
    }
    if (!problem.isEmpty()) {
        return 0;
    }
    const RecipeList again = ExportService::fromJSON(ExportService::toJSON(recipes));
    if (again.size() != recipes.size() ||
        !std::equal(again.begin(), again.end(), recipes.begin(), sameRecipe)) {
        std::abort();
    }
    return 0;
}
