#include "services/recipe_stream_converter.h"

#include "services/atomic_file_writer.h"
#include "services/csv_line_splitter.h"
#include "services/csv_record_reader.h"
#include "services/exchange_record.h"
#include "services/exchange_record_writer.h"
#include "services/export_service.h"
#include "services/file_service.h"
#include "services/recipe_json_reader_fast.h"
#include "utils/errors.h"
#include "utils/recipe_name_rules.h"

#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <streambuf>
#include <string_view>
#include <utility>
#include <vector>

namespace hobwright {

namespace {

using Take = std::function<void(Recipe&&)>;
using TakeRecord = std::function<void(const ExchangeRecord&)>;
using Restart = std::function<void()>;

// Bytes read at a time, and how much text at the end of what was read waits for the next read:
// a record that starts there may go on in it (a quoted name across line breaks).
constexpr std::streamsize chunkBytes = std::streamsize(1) << 20;
constexpr qsizetype carriedBytes = qsizetype(1) << 20;
// What is handed to the writer at a time.
constexpr qsizetype writtenBytes = qsizetype(1) << 20;

FileSystemError cannotRead(const QString& name) {
    return FileSystemError(
        QStringLiteral("Could not read %1: %2").arg(name, QString::fromLocal8Bit(strerror(errno))),
        name);
}

// Reads a chunk; false at the end of the input.
bool readChunk(std::istream& input, std::vector<char>& buffer, const QString& name,
               std::size_t& total) {
    buffer.resize(std::size_t(chunkBytes));
    input.read(buffer.data(), chunkBytes);
    if (input.bad()) {
        throw cannotRead(name);
    }
    buffer.resize(std::size_t(input.gcount()));
    total += buffer.size();
    return !buffer.empty();
}

QByteArrayView firstLineOf(QByteArrayView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            return text.first(i);
        }
    }
    return text;
}

// Where the characters that `bytes` holds whole end: before the first byte of the last one,
// which may go on in the next chunk.
qsizetype endOfWholeCharacters(QByteArrayView bytes) {
    qsizetype end = std::max<qsizetype>(0, bytes.size() - 1);
    while (end > 0 && (uchar(bytes.at(end)) & 0xC0) == 0x80) {
        --end;
    }
    return end;
}

// CSV bytes a chunk at a time, checked as the whole file's reader checks them and read as it reads
// them, with their line numbers counted from the file's start. The usual record is read from its
// bytes; any other is decoded and read by the whole file's own reader.
std::size_t readCsv(std::istream& input, const QString& name, const TakeRecord& takeRecord,
                    const Take& take, ImportReport& report) {
    std::vector<char> bytes;
    QByteArray text;       // what waits to be read, from the start of a record on
    qsizetype checked = 0; // the bytes of `text` that hold whole characters, checked as UTF-8
    std::size_t total = 0;
    qsizetype lineBase = 0;
    std::optional<char> separator;
    bool header = true;
    bool more = true;
    CsvRecordReader reader;
    // A byte order mark starting a record stays in its text, as when the file is decoded whole.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    while (more) {
        more = readChunk(input, bytes, name, total);
        text.append(bytes.data(), qsizetype(bytes.size()));
        // A byte order mark is skipped at the file's start only.
        if (total == bytes.size() && text.startsWith("\xEF\xBB\xBF")) {
            text.remove(0, 3);
        }
        const qsizetype end = more ? endOfWholeCharacters(text) : text.size();
        if (!ExportService::isValidUtf8(QByteArrayView(text).sliced(checked, end - checked))) {
            throw FormatError(QStringLiteral("The file is not valid UTF-8 text: %1").arg(name));
        }
        checked = end;
        const QByteArrayView whole = QByteArrayView(text).first(checked);
        const QByteArrayView first = firstLineOf(whole);
        if (!separator && (first.size() < whole.size() || !more)) {
            separator = char(CsvLineSplitter::separatorOf(first));
        }
        if (!separator) {
            continue;
        }
        qsizetype consumed = whole.size();
        CsvLineSplitter::forEachRecord(
            whole, *separator, [&](qsizetype line, QByteArrayView record) {
                const qsizetype start = record.data() - whole.data();
                // A record near the end may go on in the next chunk, and so may its line break.
                const bool mayGoOn = start + carriedBytes > whole.size() ||
                                     start + record.size() + 2 >= whole.size();
                if (more && mayGoOn) {
                    consumed = start;
                    lineBase += line - 1;
                    return false;
                }
                if (std::exchange(header, false)) {
                    return true;
                }
                ExchangeRecord values;
                switch (reader.read(record, *separator, values)) {
                case CsvRecordReader::Outcome::recipe:
                    takeRecord(values);
                    break;
                case CsvRecordReader::Outcome::blank:
                    break;
                case CsvRecordReader::Outcome::other:
                    if (std::optional<Recipe> recipe = ExportService::recipeOfCSVRecord(
                            QString(decoder.decode(record)), char16_t(*separator), lineBase + line,
                            report)) {
                        take(std::move(*recipe));
                    }
                    break;
                }
                return true;
            });
        text.remove(0, consumed);
        checked -= consumed;
    }
    return total;
}

// The bytes of a JSON input on their way to the parser, checked as the whole file's reader checks
// them before it parses: UTF-8 throughout, a byte order mark at the start skipped. Where the
// first NUL byte stands is kept, for the message that reader gives when one follows the document.
class CheckedJsonInput : public std::streambuf {
public:
    struct Position {
        std::size_t line = 0;
        std::size_t column = 0;
    };

    CheckedJsonInput(std::istream& input, const QString& name) : _input(input), _name(name) {}

    bool wasEmpty() const { return _total == 0; }
    const std::optional<Position>& firstNul() const { return _firstNul; }

protected:
    int_type underflow() override {
        if (gptr() == egptr() && !fill()) {
            return traits_type::eof();
        }
        return traits_type::to_int_type(*gptr());
    }

private:
    // Reads the next chunk; the bytes of a character it cuts off wait for the one after it.
    bool fill() {
        std::vector<char> read;
        const bool more = readChunk(_input, read, _name, _total);
        _buffer = std::move(_unfinished);
        _buffer.append(read.data(), qsizetype(read.size()));
        qsizetype end = _buffer.size();
        if (more) {
            end = std::max<qsizetype>(0, end - 1);
            while (end > 0 && (uchar(_buffer.at(end)) & 0xC0) == 0x80) {
                --end;
            }
        }
        _unfinished = _buffer.sliced(end);
        _buffer.truncate(end);
        if (!QByteArrayView(_buffer).isValidUtf8() || (!more && !_unfinished.isEmpty())) {
            throw FormatError(QStringLiteral("The file is not valid UTF-8 text: %1").arg(_name));
        }
        qsizetype start = 0;
        if (_atStart && _buffer.size() >= 3 && _buffer.startsWith("\xEF\xBB\xBF")) {
            start = 3;
        }
        if (_atStart && (_buffer.size() >= 3 || !more)) {
            _atStart = false;
        }
        if (_atStart) {
            // Too little yet to tell a byte order mark; wait for more.
            _unfinished.prepend(_buffer);
            _buffer.clear();
            return more ? fill() : false;
        }
        const QByteArrayView text = QByteArrayView(_buffer).sliced(start);
        noteFirstNul(text);
        char* begin = _buffer.data() + start;
        setg(begin, begin, begin + text.size());
        return !text.isEmpty() || (more && fill());
    }

    void noteFirstNul(QByteArrayView text) {
        // memchr() must not be given the null pointer of an empty input.
        if (_firstNul || text.isEmpty()) {
            return;
        }
        const auto* nul =
            static_cast<const char*>(std::memchr(text.data(), 0, size_t(text.size())));
        const QByteArrayView before = nul ? text.first(nul - text.data()) : text;
        _lines += std::size_t(std::count(before.begin(), before.end(), '\n'));
        if (const std::size_t last =
                std::string_view(before.data(), std::size_t(before.size())).rfind('\n');
            last != std::string_view::npos) {
            _lastNewline = _offset + last;
            _sawNewline = true;
        }
        if (nul) {
            const std::size_t at = _offset + std::size_t(before.size());
            _firstNul =
                Position{.line = 1 + _lines, .column = _sawNewline ? at - _lastNewline : at + 1};
        }
        _offset += std::size_t(text.size());
    }

    std::istream& _input;
    QString _name;
    std::size_t _total = 0;
    QByteArray _buffer;
    QByteArray _unfinished;
    bool _atStart = true;
    // Counted in the text after a byte order mark, up to the first NUL.
    std::size_t _offset = 0;
    std::size_t _lines = 0;
    std::size_t _lastNewline = 0;
    bool _sawNewline = false;
    std::optional<Position> _firstNul;
};

FormatError cannotReadAgain() {
    return FormatError(QStringLiteral("The JSON document could not be read again"));
}

FormatError nulAfterDocument(const CheckedJsonInput::Position& at) {
    return FormatError(QStringLiteral("Invalid JSON: parse error at line %1, column %2: syntax "
                                      "error while parsing value - unexpected '<U+0000>'; "
                                      "expected end of input")
                           .arg(at.line)
                           .arg(at.column));
}

// What RecipeJsonReader::stream() says of a NUL byte after the document, which cannot tell where.
const QString nulWithoutPosition =
    QStringLiteral("Invalid JSON: syntax error while parsing value - unexpected '<U+0000>'; "
                   "expected end of input");

// Returns true when the input held no bytes at all.
bool readJson(std::istream& input, const QString& name, const Take& take, const Restart& restart) {
    CheckedJsonInput checked(input, name);
    std::istream text(&checked);
    try {
        ExportService::streamJSON(text, take, restart);
    } catch (const FormatError& error) {
        if (checked.firstNul() && error.message() == nulWithoutPosition) {
            throw nulAfterDocument(*checked.firstNul());
        }
        throw;
    }
    // The parser takes a NUL byte for the end of the text: one as the last byte ends it quietly.
    if (checked.firstNul()) {
        throw nulAfterDocument(*checked.firstNul());
    }
    return checked.wasEmpty();
}

// Reads the usual document at simdjson's speed (RecipeJsonReaderFast), throwing Irregular for any
// other, which is for readJson to read from the start: text that is not UTF-8, a NUL byte or an
// empty input among them, so that their problems are told in the order and words of that reader.
void readJsonFast(std::istream& input, const QString& name, const TakeRecord& takeRecord,
                  const Take& take) {
    RecipeJsonReaderFast reader(takeRecord, take);
    std::vector<char> bytes;
    QByteArray text;
    std::size_t total = 0;
    bool atStart = true;
    bool more = true;
    while (more) {
        more = readChunk(input, bytes, name, total);
        text.append(bytes.data(), qsizetype(bytes.size()));
        if (atStart && text.size() < 3 && more) {
            continue; // too little yet to tell a byte order mark
        }
        if (std::exchange(atStart, false) && text.startsWith("\xEF\xBB\xBF")) {
            text.remove(0, 3);
        }
        const qsizetype end = more ? endOfWholeCharacters(text) : text.size();
        const QByteArrayView whole = QByteArrayView(text).first(end);
        if (!ExportService::isValidUtf8(whole) ||
            (!whole.isEmpty() && std::memchr(whole.data(), 0, std::size_t(whole.size())))) {
            throw RecipeJsonReaderFast::Irregular{};
        }
        reader.feed(whole);
        text.remove(0, end);
    }
    if (total == 0) {
        throw RecipeJsonReaderFast::Irregular{};
    }
    reader.finish();
}

RecipeList readDevice(std::istream& input, const QString& name) {
    QByteArray bytes(FileService::fileSize + 1, '\0');
    input.read(bytes.data(), bytes.size());
    if (input.bad()) {
        throw cannotRead(name);
    }
    bytes.resize(qsizetype(input.gcount()));
    return FileService::parseRecipes(bytes);
}

void refuseWhatDoesNotFit(std::size_t count, bool truncate) {
    const auto limit = static_cast<std::size_t>(FileService::maxRecipes);
    if (count <= limit || truncate) {
        return;
    }
    throw FormatError(QStringLiteral("%1 of %2 recipes do not fit in a device file, which holds "
                                     "at most %3; use --truncate to keep the first %3")
                          .arg(count - limit)
                          .arg(count)
                          .arg(limit));
}

// Names each recipe by its 1-based position in the input.
void refuseNamesTheDeviceFileCannotHold(const RecipeList& recipes) {
    QStringList problems;
    for (std::size_t index = 0; index < recipes.size(); ++index) {
        const QString& name = recipes[index].name();
        if (const auto problem = recipe_name_rules::deviceFileProblem(name)) {
            problems << QStringLiteral("  recipe %1 \"%2\": %3")
                            .arg(QString::number(index + 1), ImportReport::visibleText(name),
                                 *problem);
        }
    }
    if (!problems.isEmpty()) {
        throw FormatError(QStringLiteral("A device file cannot hold these recipes' names as they "
                                         "are; nothing was written:\n") +
                          problems.join(QLatin1Char('\n')));
    }
}

} // namespace

RecipeStreamConverter::Report RecipeStreamConverter::convert(std::istream& input, Format from,
                                                             const Write& write, Format to,
                                                             const Options& options) {
    Report report;
    QByteArray pending;
    pending.reserve(writtenBytes + writtenBytes / 4);
    bool handedOver = false;
    const auto handOver = [&] {
        write(pending);
        pending.resize(0);
        handedOver = true;
    };
    const auto start = [&] {
        if (to == Format::json) {
            pending.append(ExportService::jsonStart());
        } else if (to == Format::csv) {
            pending.append(ExportService::csvHeaderLine());
        }
    };
    const TakeRecord takeRecord = [&](const ExchangeRecord& record) {
        ++report.read;
        if (to == Format::device) {
            if (report.deviceRecipes.size() < std::size_t(FileService::maxRecipes)) {
                report.deviceRecipes.push_back(record.toRecipe());
            } else {
                ++report.leftOut;
            }
            return;
        }
        if (to == Format::json) {
            ExchangeRecordWriter::appendJson(pending, record, report.written == 0);
        } else {
            ExchangeRecordWriter::appendCsv(pending, record);
        }
        ++report.written;
        if (pending.size() >= writtenBytes) {
            handOver();
        }
    };
    QByteArray nameBytes;
    const Take take = [&](Recipe&& recipe) {
        if (to == Format::device) {
            ++report.read;
            if (report.deviceRecipes.size() < std::size_t(FileService::maxRecipes)) {
                report.deviceRecipes.push_back(std::move(recipe));
            } else {
                ++report.leftOut;
            }
            return;
        }
        takeRecord(ExchangeRecord::of(recipe, nameBytes));
    };
    // A JSON document that gives "recipes" again: the last one counts.
    const Restart restart = [&] {
        if (report.read == 0) {
            return;
        }
        if (handedOver && !(options.rewindOutput && options.rewindOutput())) {
            throw FormatError(QStringLiteral("The JSON document gives \"recipes\" more than "
                                             "once; only a whole list can be converted"));
        }
        report = Report{};
        pending.resize(0);
        handedOver = false;
        start();
    };

    // The usual JSON document is read quickly, any other from the start again by the reader that
    // words its problems, for which the input must be one that can be read again. The recipes the
    // quick reader handed over are that reader's first ones: an output that can start again (a
    // device file's is written at the end) starts again, any other keeps what it was given and
    // takes that reader's recipes from the first one it had not been given on.
    const std::istream::pos_type origin =
        from == Format::json ? input.tellg() : std::istream::pos_type(-1);
    const bool canReadAgain = origin != std::istream::pos_type(-1);
    const bool canStartAgain = to == Format::device || options.rewindOutput;
    std::size_t alreadyTaken = 0;
    const auto startAgain = [&] {
        if (!canStartAgain) {
            alreadyTaken = report.read;
            return;
        }
        if (handedOver && !options.rewindOutput()) {
            throw cannotReadAgain();
        }
        report = Report{};
        pending.resize(0);
        handedOver = false;
        start();
    };
    std::size_t given = 0;
    const Take takeAgain = [&](Recipe&& recipe) {
        if (given++ >= alreadyTaken) {
            take(std::move(recipe));
        }
    };
    const Restart restartAgain = [&] {
        if (given < alreadyTaken) {
            // Only before the list the quick reader read from.
            if (given > 0) {
                throw cannotReadAgain();
            }
            return;
        }
        restart();
    };

    start();
    switch (from) {
    case Format::device:
        for (Recipe& recipe : readDevice(input, options.inputName)) {
            take(std::move(recipe));
        }
        break;
    case Format::json:
        if (canReadAgain) {
            try {
                readJsonFast(input, options.inputName, takeRecord, take);
                break;
            } catch (const RecipeJsonReaderFast::Irregular&) {
                startAgain();
                input.clear();
                input.seekg(origin);
            }
        }
        report.inputWasEmpty = readJson(input, options.inputName, takeAgain, restartAgain);
        if (given < alreadyTaken) {
            throw cannotReadAgain();
        }
        break;
    case Format::csv:
        report.inputWasEmpty =
            readCsv(input, options.inputName, takeRecord, take, report.import) == 0;
        break;
    }
    report.import.setRecipeCount(report.read);
    if (to == Format::device && options.keepDeviceRecipesOnly) {
        report.written = report.deviceRecipes.size();
    } else if (to == Format::device) {
        refuseWhatDoesNotFit(report.read, options.truncate);
        refuseNamesTheDeviceFileCannotHold(report.deviceRecipes);
        pending.append(FileService::buildFileData(report.deviceRecipes));
        report.written = report.deviceRecipes.size();
    } else if (to == Format::json) {
        pending.append(ExportService::jsonEnd(report.written));
    }
    if (!pending.isEmpty()) {
        write(pending);
    }
    return report;
}

RecipeStreamConverter::Report
RecipeStreamConverter::convertFile(const QString& inputPath, Format from, const QString& outputPath,
                                   Format to, const Options& options) {
    std::ifstream input(inputPath.toStdString(), std::ios::binary);
    if (!input) {
        throw FileSystemError(QStringLiteral("Could not open %1: %2")
                                  .arg(inputPath, QString::fromLocal8Bit(strerror(errno))),
                              inputPath);
    }
    Options withFile = options;
    if (withFile.inputName.isEmpty()) {
        withFile.inputName = inputPath;
    }
    if (to == Format::device) {
        Report report = convert(
            input, from, [](const QByteArray&) {}, to, withFile);
        FileService::saveFile(outputPath, report.deviceRecipes);
        return report;
    }
    // The project's writer, as for every file it writes: read back before it replaces the old
    // file, which it leaves as it was when anything fails.
    Report report;
    AtomicFileWriter::writeStreamed(outputPath, [&](const AtomicFileWriter::Output& output) {
        withFile.rewindOutput = [&] {
            output.restart();
            return true;
        };
        report = convert(
            input, from, [&](const QByteArray& bytes) { output.append(bytes); }, to, withFile);
    });
    return report;
}

} // namespace hobwright
