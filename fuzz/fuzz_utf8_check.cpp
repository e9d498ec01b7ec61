// Raw bytes through the strict UTF-8 check, as files and standard input reach it: the text of
// exactly the well-formed bytes is accepted, and it gives those bytes back. An exchange file is
// refused for exactly the same bytes, also where a character straddles the slices the file is
// checked in, and a JSON file read as bytes imports as its decoded text does.
#include "services/export_service.h"
#include "utils/errors.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <variant>

using namespace hobwright;

namespace {

// Well-formed UTF-8 as the standard defines it: no overlong forms, no surrogates, nothing above
// U+10FFFF, no character cut off.
bool isWellFormedUtf8(const QByteArray& bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    const auto size = static_cast<std::size_t>(bytes.size());
    for (std::size_t i = 0; i < size;) {
        const std::uint8_t lead = data[i];
        std::size_t length = 1;
        std::uint32_t code = lead;
        std::uint32_t smallest = 0;
        if (lead >= 0xF0 && lead <= 0xF7) {
            length = 4, code = lead & 0x07u, smallest = 0x10000;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3, code = lead & 0x0Fu, smallest = 0x800;
        } else if (lead >= 0xC0 && lead <= 0xDF) {
            length = 2, code = lead & 0x1Fu, smallest = 0x80;
        } else if (lead >= 0x80) {
            return false;
        }
        if (size - i < length) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((data[i + k] & 0xC0u) != 0x80u) {
                return false;
            }
            code = (code << 6) | (data[i + k] & 0x3Fu);
        }
        if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

const QString& scratchFile() {
    static QTemporaryDir folder;
    static const QString path = folder.filePath(QStringLiteral("input"));
    return path;
}

void writeScratch(const QByteArray& bytes) {
    QFile file(scratchFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        std::abort();
    }
}

// A CSV import fails for nothing but text that is not UTF-8.
bool csvFileIsRefused(const QByteArray& bytes) {
    writeScratch(bytes);
    try {
        ExportService::importFile(scratchFile(), ExportService::Format::csv);
    } catch (const FormatError&) {
        return true;
    }
    return false;
}

using Outcome = std::variant<RecipeList, QString>;

template <typename Read> Outcome outcomeOf(Read read) {
    try {
        return read();
    } catch (const FormatError& error) {
        return error.message();
    }
}

bool sameOutcome(const Outcome& first, const Outcome& second) {
    if (first.index() != second.index()) {
        return false;
    }
    if (const auto* message = std::get_if<QString>(&first)) {
        return *message == std::get<QString>(second);
    }
    const RecipeList& one = std::get<RecipeList>(first);
    const RecipeList& other = std::get<RecipeList>(second);
    return std::equal(one.begin(), one.end(), other.begin(), other.end(),
                      [](const Recipe& a, const Recipe& b) {
                          return a.name() == b.name() && a.settings() == b.settings();
                      });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const bool wellFormed = isWellFormedUtf8(bytes);

    std::optional<QString> text;
    try {
        text = ExportService::decodeText(bytes, QStringLiteral("input"));
    } catch (const FormatError&) {
    }
    if (text.has_value() != wellFormed) {
        std::abort();
    }
    // A byte order mark starting the text is read past.
    if (text && text->toUtf8() != (bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes)) {
        std::abort();
    }

    if (csvFileIsRefused(bytes) != !wellFormed) {
        std::abort();
    }
    // Files are checked in slices of 64 KiB; the input is moved to straddle the first boundary.
    const qsizetype shift = size > 0 ? data[0] % 5 : 0;
    if (csvFileIsRefused(QByteArray(64 * 1024 - shift, 'a') + bytes) != !wellFormed) {
        std::abort();
    }

    if (text) {
        writeScratch(bytes);
        const Outcome fromFile = outcomeOf(
            [] { return ExportService::importFile(scratchFile(), ExportService::Format::json); });
        const Outcome fromText = outcomeOf([&] { return ExportService::fromJSON(*text); });
        if (!sameOutcome(fromFile, fromText)) {
            std::abort();
        }
    }
    return 0;
}
