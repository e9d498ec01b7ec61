#include "services/export_service.h"

#include "services/atomic_file_writer.h"
#include "services/csv_line_splitter.h"
#include "services/csv_record_reader.h"
#include "services/exchange_record.h"
#include "services/exchange_record_writer.h"
#include "services/recipe_json_reader.h"
#include "services/recipe_json_reader_fast.h"
#include "utils/errors.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace hobwright {

namespace {

using Json = RecipeJsonReader::Json;

constexpr std::int64_t secondsPerHour = 3600;
constexpr std::int64_t secondsPerMinute = 60;
constexpr int csvColumnCount = 8;

const QString csvHeader = QStringLiteral(
    "Name,Temperature,Timer Hours,Timer Minutes,Timer Seconds,Intensity,Timer Start,Timer End");

// Local time, four-digit year, milliseconds, and microseconds only when they are not all zero.
QString exportTimestamp() {
    using namespace std::chrono;
    const std::int64_t micros =
        duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    const std::int64_t millis = micros / 1000;
    const int extraMicros = static_cast<int>(micros % 1000);
    QString text = QDateTime::fromMSecsSinceEpoch(millis).toString(
        QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz"));
    if (extraMicros != 0) {
        text += QStringLiteral("%1").arg(extraMicros, 3, 10, QLatin1Char('0'));
    }
    return text;
}

// hours·3600 + minutes·60 + seconds, added up exactly. A total beyond 64 bits is held at the
// nearest 64-bit value, which the recipe refuses as longer than 255 hours or as negative.
std::chrono::seconds addUpTimer(std::int64_t hours, std::int64_t minutes, std::int64_t seconds) {
    using Limits = std::numeric_limits<std::int64_t>;
    const __int128 total = static_cast<__int128>(hours) * secondsPerHour +
                           static_cast<__int128>(minutes) * secondsPerMinute + seconds;
    return std::chrono::seconds(
        static_cast<std::int64_t>(std::clamp<__int128>(total, Limits::min(), Limits::max())));
}

// --- JSON ---------------------------------------------------------------------------------------

// Writes the document as nlohmann's dump(2) writes it, key order and escapes included, without
// building it first.
class JsonWriter {
public:
    explicit JsonWriter(QByteArray& out) : _out(out) {}

    // Text without quotation marks, backslashes or control characters is written as it is, as
    // nlohmann writes it; anything else goes through nlohmann's own escaping.
    void string(const std::string& text) {
        const bool plain = std::none_of(text.begin(), text.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\';
        });
        if (plain) {
            _out.append('"').append(text.data(), static_cast<qsizetype>(text.size())).append('"');
            return;
        }
        const std::string escaped = Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
        _out.append(escaped.data(), static_cast<qsizetype>(escaped.size()));
    }
    void string(const QString& text) { string(text.toStdString()); }
    void raw(const char* text) { _out.append(text); }
    void key(int indent, const char* name) {
        _out.append(indent, ' ');
        _out.append('"').append(name).append("\": ");
    }

private:
    QByteArray& _out;
};

// The value of `key`, or nothing when the key is missing or null.
const Json* presentValue(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

// Unlike QString::fromStdString, keeps a leading U+FEFF: inside a JSON string it is text like any
// other.
QString fromUtf8KeepingByteOrderMark(const std::string& text) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

QString readString(const Json& object, const char* key, const QString& fallback) {
    const Json* value = presentValue(object, key);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_string()) {
        throw FormatError(
            QCoreApplication::translate("hobwright::ExportService", "\"%1\" must be a string")
                .arg(QLatin1String(key)));
    }
    return fromUtf8KeepingByteOrderMark(value->get_ref<const std::string&>());
}

// Numbers with a fraction or an exponent are not integers. Integers beyond the signed 64-bit range
// are held at its nearest end (the reader does so for those too large for 64 bits).
std::int64_t readInteger(const Json& object, const char* key, std::int64_t fallback) {
    const Json* value = presentValue(object, key);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_number_integer()) {
        throw FormatError(
            QCoreApplication::translate("hobwright::ExportService", "\"%1\" must be an integer")
                .arg(QLatin1String(key)));
    }
    if (value->is_number_unsigned()) {
        const auto unsignedValue = value->get<std::uint64_t>();
        constexpr auto largest = std::numeric_limits<std::int64_t>::max();
        return unsignedValue > static_cast<std::uint64_t>(largest)
                   ? largest
                   : static_cast<std::int64_t>(unsignedValue);
    }
    return value->get<std::int64_t>();
}

const Json& readTimerObject(const Json& recipe) {
    static const Json noTimer = Json::object();
    const Json* timer = presentValue(recipe, "timer");
    if (timer == nullptr) {
        return noTimer;
    }
    if (!timer->is_object()) {
        throw FormatError(
            QCoreApplication::translate("hobwright::ExportService", "\"timer\" must be an object"));
    }
    return *timer;
}

Recipe recipeFromJson(const Json& element) {
    const Json& timer = readTimerObject(element);
    const QString name = readString(element, "name", QStringLiteral("Untitled"));
    const std::int64_t temperature =
        readInteger(element, "temperature", ExportService::defaultTemperature);
    const std::int64_t hours = readInteger(timer, "hours", 0);
    const std::int64_t minutes = readInteger(timer, "minutes", 0);
    const std::int64_t seconds = readInteger(timer, "seconds", 0);
    const QString intensity = readString(element, "intensity", "High");
    const QString start = readString(element, "timerStart", "At Temp");
    const QString end = readString(element, "timerEnd", "Off");
    try {
        return ExportService::createRecipe(name, temperature, hours, minutes, seconds, intensity,
                                           start, end);
    } catch (const std::range_error& error) {
        throw FormatError(QString::fromUtf8(error.what()));
    }
}

// --- CSV ----------------------------------------------------------------------------------------

// An optionally signed decimal integer with blanks around it; nothing when the text is anything
// else. Digits beyond 64 bits give the nearest 64-bit value, as in JSON: such a temperature is
// clamped and such a timer is too long (or negative).
std::optional<std::int64_t> parseCsvInteger(const QString& field) {
    const QString text = field.trimmed();
    const bool negative = text.startsWith(QLatin1Char('-'));
    const qsizetype firstDigit = negative || text.startsWith(QLatin1Char('+')) ? 1 : 0;
    if (firstDigit == text.size()) {
        return std::nullopt;
    }
    std::int64_t result = 0;
    bool beyond64Bits = false;
    for (qsizetype i = firstDigit; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        const int digit = c - u'0';
        beyond64Bits = beyond64Bits || __builtin_mul_overflow(result, 10, &result) ||
                       __builtin_add_overflow(result, negative ? -digit : digit, &result);
    }
    if (beyond64Bits) {
        using Limits = std::numeric_limits<std::int64_t>;
        return negative ? Limits::min() : Limits::max();
    }
    return result;
}

// A number column's value: an empty field gives `fallback`, as a missing key does in JSON; text
// that is not a number gives it too, and is noted, as JSON would refuse it.
std::int64_t readCsvNumber(const QString& field, const char* column, std::int64_t fallback,
                           QStringList& notes) {
    if (const std::optional<std::int64_t> number = parseCsvInteger(field)) {
        return *number;
    }
    if (!field.trimmed().isEmpty()) {
        notes << QCoreApplication::translate("hobwright::ExportService",
                                             "%1 '%2' is not a number (read as %3)")
                     .arg(QLatin1String(column), ImportReport::shownValue(field))
                     .arg(fallback);
    }
    return fallback;
}

// "Timer hours cannot exceed 255" as a reason in a list: "timer hours cannot exceed 255".
QString asReason(const std::exception& failure) {
    QString reason = QString::fromUtf8(failure.what());
    if (!reason.isEmpty()) {
        reason[0] = reason[0].toLower();
    }
    return reason;
}

// The first line of `text`, as forEachLine cuts it.
template <typename View> View firstLine(View text) {
    View first = text.sliced(0, 0);
    CsvLineSplitter::forEachLine(text, [&](View line) {
        first = line;
        return false;
    });
    return first;
}

// --- files --------------------------------------------------------------------------------------

QString tooLargeMessage(const QString& path) {
    constexpr qint64 mebibyte = qint64{1024} * 1024;
    return QCoreApplication::translate(
               "hobwright::ExportService",
               "Cannot read %1: exchange files larger than %2 MiB are not read")
        .arg(path, QString::number(ExportService::maxFileSize / mebibyte));
}

void checkIsReadableFile(const QString& path) {
    ExportService::checkReadableFile(path);
    if (QFileInfo(path).size() > ExportService::maxFileSize) {
        throw FileSystemError(tooLargeMessage(path), path);
    }
}

FileSystemError cannotRead(const QString& path, const QFile& file) {
    return FileSystemError(
        QCoreApplication::translate("hobwright::ExportService", "Cannot read %1: %2")
            .arg(path, file.errorString()),
        path);
}

// At most `count` bytes, fewer when the file ends first.
QByteArray readUpTo(QFile& file, qint64 count, const QString& path) {
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(std::min(file.size(), count)));
    std::vector<char> chunk(std::size_t{64} * 1024);
    while (bytes.size() < count) {
        const qint64 wanted = std::min<qint64>(qint64(chunk.size()), count - bytes.size());
        const qint64 received = file.read(chunk.data(), wanted);
        if (received < 0) {
            throw cannotRead(path, file);
        }
        if (received == 0) {
            break;
        }
        bytes.append(chunk.data(), static_cast<qsizetype>(received));
    }
    return bytes;
}

// Reads one byte past the limit at most, so a file that grew or misstated its size is still
// refused without being read to its end.
QByteArray readAtMostTheLimit(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw cannotRead(path, file);
    }
    QByteArray bytes = readUpTo(file, ExportService::maxFileSize + 1, path);
    if (bytes.size() > ExportService::maxFileSize) {
        throw FileSystemError(tooLargeMessage(path), path);
    }
    return bytes;
}

// The same check as decodeUtf8, without decoding: the text is never held twice.
void checkUtf8(const QByteArray& bytes, const QString& path) {
    if (!ExportService::isValidUtf8(bytes)) {
        throw FormatError(QCoreApplication::translate("hobwright::ExportService",
                                                      "The file is not valid UTF-8 text: %1")
                              .arg(path));
    }
}

QByteArrayView withoutByteOrderMark(const QByteArray& bytes) {
    return bytes.startsWith("\xEF\xBB\xBF") ? QByteArrayView(bytes).sliced(3)
                                            : QByteArrayView(bytes);
}

QString decodeUtf8(const QByteArray& bytes, const QString& path) {
    // Stateless: a character cut off at the end is an error, not state kept for more input.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        throw FormatError(QCoreApplication::translate("hobwright::ExportService",
                                                      "The file is not valid UTF-8 text: %1")
                              .arg(path));
    }
    return text;
}

} // namespace

QString ExportService::toJSON(const RecipeList& recipes) {
    return QString::fromUtf8(toJSONBytes(recipes));
}

QByteArray ExportService::toJSONBytes(const RecipeList& recipes) {
    QByteArray out = jsonStart();
    QByteArray name;
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        ExchangeRecordWriter::appendJson(out, ExchangeRecord::of(recipes[i], name), i == 0);
    }
    out.append(jsonEnd(recipes.size()));
    return out;
}

QByteArray ExportService::jsonStart() {
    QByteArray out;
    JsonWriter json(out);
    json.raw("{\n");
    json.key(2, "version");
    json.string(std::string("1.0"));
    json.raw(",\n");
    json.key(2, "exported");
    json.string(exportTimestamp());
    json.raw(",\n");
    json.key(2, "recipes");
    return out;
}

QByteArray ExportService::jsonRecipe(const Recipe& recipe, bool first) {
    QByteArray out;
    QByteArray name;
    ExchangeRecordWriter::appendJson(out, ExchangeRecord::of(recipe, name), first);
    return out;
}

QByteArray ExportService::jsonEnd(std::size_t count) {
    return count == 0 ? QByteArray("[]\n}") : QByteArray("\n  ]\n}");
}

RecipeList ExportService::fromJSON(const QString& text) {
    const std::string utf8 = text.toStdString();
    return RecipeJsonReader::read(utf8, &recipeFromJson);
}

// The usual document is read by RecipeJsonReaderFast; any other, or one with a NUL byte, again from
// the start by RecipeJsonReader, which words its problems.
RecipeList ExportService::fromJSONBytes(QByteArrayView utf8, const std::atomic_bool* stop) {
    // A byte order mark, which that reader takes off, goes to it too.
    if (!utf8.isEmpty() && !utf8.startsWith("\xEF") &&
        std::memchr(utf8.data(), 0, std::size_t(utf8.size())) == nullptr) {
        try {
            RecipeList recipes;
            RecipeJsonReaderFast reader(
                [&](const ExchangeRecord& record) { recipes.push_back(record.toRecipe()); },
                [&](Recipe&& recipe) { recipes.push_back(std::move(recipe)); });
            constexpr qsizetype slice = qsizetype(1) << 20;
            for (qsizetype at = 0; at < utf8.size(); at += slice) {
                reader.feed(utf8.sliced(at, std::min(slice, utf8.size() - at)));
                if (stop != nullptr && stop->load(std::memory_order_relaxed)) {
                    return {};
                }
                if (recipes.size() > maxRecipes) {
                    throw RecipeJsonReaderFast::Irregular{};
                }
            }
            reader.finish();
            return recipes;
        } catch (const RecipeJsonReaderFast::Irregular&) {
        }
    }
    return RecipeJsonReader::read(std::string_view(utf8.data(), std::size_t(utf8.size())),
                                  &recipeFromJson, stop);
}

void ExportService::streamJSON(std::istream& in, const std::function<void(Recipe&&)>& take,
                               const std::function<void()>& restart) {
    RecipeJsonReader::stream(in, &recipeFromJson, take, restart);
}

QString ExportService::toCSV(const RecipeList& recipes) {
    return QString::fromUtf8(toCSVBytes(recipes));
}

QByteArray ExportService::toCSVBytes(const RecipeList& recipes) {
    QByteArray out = csvHeaderLine();
    QByteArray name;
    for (const Recipe& recipe : recipes) {
        ExchangeRecordWriter::appendCsv(out, ExchangeRecord::of(recipe, name));
    }
    return out;
}

QByteArray ExportService::csvHeaderLine() {
    return csvHeader.toUtf8() + '\n';
}

QByteArray ExportService::csvLine(const Recipe& recipe) {
    QByteArray out;
    QByteArray name;
    ExchangeRecordWriter::appendCsv(out, ExchangeRecord::of(recipe, name));
    return out;
}

RecipeList ExportService::fromCSV(const QString& text, const std::atomic_bool* stop,
                                  ImportReport* report) {
    ImportReport unused;
    return _readCSVLines(
        QStringView(text),
        [](QStringView record, char16_t separator, qsizetype line, ImportReport& notes) {
            return recipeOfCSVRecord(record, separator, line, notes);
        },
        stop, report != nullptr ? *report : unused);
}

// The usual record is read from its bytes; any other is decoded on its own, so that the file's
// text is never held whole beside its bytes. A byte order mark starting a line stays in the text,
// as it does when the file is decoded whole.
RecipeList ExportService::fromCSVBytes(QByteArrayView utf8, const std::atomic_bool* stop,
                                       ImportReport* report) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    CsvRecordReader reader;
    ExchangeRecord values;
    ImportReport unused;
    return _readCSVLines(
        utf8,
        [&](QByteArrayView record, char16_t separator, qsizetype line,
            ImportReport& notes) -> std::optional<Recipe> {
            switch (reader.read(record, char(separator), values)) {
            case CsvRecordReader::Outcome::recipe:
                return values.toRecipe();
            case CsvRecordReader::Outcome::blank:
                return std::nullopt;
            case CsvRecordReader::Outcome::other:
                break;
            }
            return recipeOfCSVRecord(QString(decoder.decode(record)), separator, line, notes);
        },
        stop, report != nullptr ? *report : unused);
}

template <typename View, typename Read>
RecipeList ExportService::_readCSVLines(View text, Read read, const std::atomic_bool* stop,
                                        ImportReport& report) {
    RecipeList result;
    const char16_t separator = CsvLineSplitter::separatorOf(firstLine(text));
    bool header = true;
    CsvLineSplitter::forEachRecord(text, separator, [&](qsizetype lineNumber, View rawRecord) {
        // The first line is taken to be the header; only its separators are looked at.
        if (std::exchange(header, false)) {
            return true;
        }
        if (std::optional<Recipe> recipe = read(rawRecord, separator, lineNumber, report)) {
            // Part of a file is never returned as if it were all of it.
            if (result.size() == maxRecipes) {
                throw tooManyRecipes();
            }
            result.push_back(std::move(*recipe));
        }
        return stop == nullptr || !stop->load(std::memory_order_relaxed);
    });
    report.setRecipeCount(result.size());
    return result;
}

std::optional<Recipe> ExportService::recipeOfCSVRecord(QStringView record, char16_t separator,
                                                       qsizetype line, ImportReport& report) {
    const QStringView trimmed = record.trimmed();
    if (trimmed.isEmpty()) {
        return std::nullopt;
    }
    const QStringList fields = CsvLineSplitter::fields(trimmed, separator);
    if (fields.size() < csvColumnCount) {
        report.addSkippedLine(line,
                              tr("only %1 of %2 fields").arg(fields.size()).arg(csvColumnCount));
        return std::nullopt;
    }
    QStringList notes;
    std::optional<Recipe> recipe;
    try {
        recipe = _recipeFromCSVFields(fields, notes);
    } catch (const std::exception& failure) {
        report.addSkippedLine(line, asReason(failure));
        return std::nullopt;
    }
    if (!notes.isEmpty()) {
        report.addDefaultedLine(line, notes.join(QStringLiteral(", ")));
    }
    return recipe;
}

RecipeList ExportService::importFile(const QString& path, Format format,
                                     const std::atomic_bool* stop, ImportReport* report) {
    checkIsReadableFile(path);
    return importBytes(readAtMostTheLimit(path), format, path, stop, report);
}

// The bytes are read as they are, never decoded whole: the file is held once, not three times.
RecipeList ExportService::importBytes(const QByteArray& bytes, Format format, const QString& source,
                                      const std::atomic_bool* stop, ImportReport* report) {
    checkUtf8(bytes, source);
    if (format == Format::csv) {
        return fromCSVBytes(withoutByteOrderMark(bytes), stop, report);
    }
    RecipeList recipes = fromJSONBytes(withoutByteOrderMark(bytes), stop);
    if (report != nullptr) {
        report->setRecipeCount(recipes.size());
    }
    return recipes;
}

FormatError ExportService::tooManyRecipes() {
    return FormatError(
        tr("The file holds more than %1 recipes; Hobwright reads at most %1").arg(maxRecipes));
}

void ExportService::exportFile(const QString& path, Format format, const RecipeList& recipes) {
    writeBytes(path, format == Format::json ? toJSONBytes(recipes) : toCSVBytes(recipes));
}

QString ExportService::readFile(const QString& path) {
    checkIsReadableFile(path);
    return decodeUtf8(readAtMostTheLimit(path), path);
}

// Only regular files are read: a pipe or a device may never end.
void ExportService::checkReadableFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        throw FileSystemError(tr("File not found"), path);
    }
    if (info.isDir()) {
        throw FileSystemError(tr("Not a file but a folder: %1").arg(path), path);
    }
    if (!info.isFile()) {
        throw FileSystemError(tr("Not a regular file: %1").arg(path), path);
    }
}

// Eight bytes at a time while they are ASCII; Qt's own check from the first byte that is not.
bool ExportService::isValidUtf8(QByteArrayView bytes) {
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    constexpr std::uint64_t highBits = 0x8080808080808080ULL;
    while (end - at >= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, at, sizeof word);
        if ((word & highBits) != 0) {
            break;
        }
        at += 8;
    }
    return QByteArrayView(at, end - at).isValidUtf8();
}

QString ExportService::decodeText(const QByteArray& bytes, const QString& source) {
    return decodeUtf8(bytes, source);
}

void ExportService::writeFile(const QString& path, const QString& content) {
    AtomicFileWriter::write(path, content.toUtf8());
}

void ExportService::writeBytes(const QString& path, const QByteArray& utf8) {
    AtomicFileWriter::write(path, utf8);
}

Recipe ExportService::_createRecipe(const QString& name, std::int64_t temperature,
                                    std::int64_t hours, std::int64_t minutes, std::int64_t seconds,
                                    Intensity intensity, TimerStart timerStart, TimerEnd timerEnd) {
    Recipe recipe(name);
    const std::int64_t clamped =
        std::clamp<std::int64_t>(temperature, Recipe::minTemperature, Recipe::maxTemperature);
    recipe.setTemperature(static_cast<int>(clamped));
    recipe.setTimer(addUpTimer(hours, minutes, seconds));
    // The recipe sets the rollover flag from its own temperature.
    recipe.setControlInfo(
        ControlInfo{.timerEnd = timerEnd, .intensity = intensity, .timerStart = timerStart});
    return recipe;
}

Intensity ExportService::_parseIntensity(const QString& text) {
    const QString lower = text.toLower();
    if (lower == QLatin1String("low")) {
        return Intensity::low;
    }
    if (lower == QLatin1String("med-low") || lower == QLatin1String("medlow")) {
        return Intensity::medLow;
    }
    if (lower == QLatin1String("med-high") || lower == QLatin1String("medhigh")) {
        return Intensity::medHigh;
    }
    return Intensity::high;
}

TimerStart ExportService::_parseTimerStart(const QString& text) {
    const QString lower = text.toLower();
    if (lower == QLatin1String("immediate")) {
        return TimerStart::immediate;
    }
    if (lower == QLatin1String("manual")) {
        return TimerStart::manual;
    }
    return TimerStart::atTemp;
}

TimerEnd ExportService::_parseTimerEnd(const QString& text) {
    const QString lower = text.toLower();
    if (lower == QLatin1String("keep warm") || lower == QLatin1String("keepwarm")) {
        return TimerEnd::keepWarm;
    }
    if (lower == QLatin1String("repeat")) {
        return TimerEnd::repeat;
    }
    return TimerEnd::off;
}

Recipe ExportService::createRecipe(const QString& name, std::int64_t temperature,
                                   std::int64_t hours, std::int64_t minutes, std::int64_t seconds,
                                   const QString& intensity, const QString& timerStart,
                                   const QString& timerEnd) {
    return _createRecipe(name, temperature, hours, minutes, seconds, _parseIntensity(intensity),
                         _parseTimerStart(timerStart), _parseTimerEnd(timerEnd));
}

Recipe ExportService::_recipeFromCSVFields(const QStringList& fields, QStringList& notes) {
    const std::int64_t temperature =
        readCsvNumber(fields.at(1), "temperature", defaultTemperature, notes);
    const std::int64_t hours = readCsvNumber(fields.at(2), "timer hours", 0, notes);
    const std::int64_t minutes = readCsvNumber(fields.at(3), "timer minutes", 0, notes);
    const std::int64_t seconds = readCsvNumber(fields.at(4), "timer seconds", 0, notes);
    return _createRecipe(fields.at(0), temperature, hours, minutes, seconds,
                         _parseIntensity(fields.at(5)), _parseTimerStart(fields.at(6)),
                         _parseTimerEnd(fields.at(7)));
}

} // namespace hobwright
