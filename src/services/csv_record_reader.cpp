#include "services/csv_record_reader.h"

#include "services/export_service.h"

#include <QChar>

#include <algorithm>
#include <limits>
#include <optional>

namespace hobwright {

namespace {

constexpr std::int64_t secondsPerHour = 3600;
constexpr std::int64_t secondsPerMinute = 60;
constexpr qsizetype maxDigits = 12;

bool isAsciiSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isAscii(QByteArrayView text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

QByteArrayView trimmedAscii(QByteArrayView text) {
    while (!text.isEmpty() && isAsciiSpace(text.front())) {
        text = text.sliced(1);
    }
    while (!text.isEmpty() && isAsciiSpace(text.back())) {
        text.chop(1);
    }
    return text;
}

// Whether the character that valid UTF-8 text starts with, beyond ASCII, is a blank.
bool startsWithWideSpace(QByteArrayView text) {
    const auto byteAt = [&](qsizetype i) { return char32_t(static_cast<unsigned char>(text[i])); };
    const char32_t lead = byteAt(0);
    if (lead < 0xC0 || lead >= 0xF0) {
        return false; // ASCII, or beyond the first plane, where no blank is
    }
    if (lead < 0xE0) {
        return text.size() >= 2 && QChar::isSpace(((lead & 0x1F) << 6) | (byteAt(1) & 0x3F));
    }
    return text.size() >= 3 &&
           QChar::isSpace(((lead & 0x0F) << 12) | ((byteAt(1) & 0x3F) << 6) | (byteAt(2) & 0x3F));
}

// An optionally signed decimal integer in ASCII with blanks around it, as the whole reader takes
// it; nothing for an empty field (`fallback` without a note) or anything it would note.
std::optional<std::int64_t> readNumber(QByteArrayView field, std::int64_t fallback, bool& usual) {
    const QByteArrayView text = trimmedAscii(field);
    if (text.isEmpty()) {
        return fallback;
    }
    const bool negative = text.front() == '-';
    const qsizetype firstDigit = negative || text.front() == '+' ? 1 : 0;
    // Twelve digits leave the timer's sum far inside 64 bits; longer numbers go to the whole
    // reader.
    if (firstDigit == text.size() || text.size() - firstDigit > maxDigits) {
        usual = false;
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (qsizetype i = firstDigit; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            usual = false;
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

} // namespace

bool CsvRecordReader::split(QByteArrayView record, char separator) {
    int field = 0;
    bool quoted = false;
    bool pieced = false;
    qsizetype runStart = 0;
    const auto endField = [&](qsizetype end) {
        if (field < columns) {
            const QByteArrayView run = record.sliced(runStart, end - runStart);
            if (pieced) {
                std::string& whole = _pieced[std::size_t(field)];
                whole.append(run.data(), std::size_t(run.size()));
                _fields[std::size_t(field)] = QByteArrayView(whole.data(), qsizetype(whole.size()));
            } else {
                _fields[std::size_t(field)] = run;
            }
        }
        ++field;
        pieced = false;
    };
    const qsizetype size = record.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char c = record[i];
        if (c == '"') {
            if (field < columns) {
                std::string& whole = _pieced[std::size_t(field)];
                if (!pieced) {
                    whole.clear();
                }
                whole.append(record.data() + runStart, std::size_t(i - runStart));
            }
            pieced = true;
            if (quoted && i + 1 < size && record[i + 1] == '"') {
                if (field < columns) {
                    _pieced[std::size_t(field)].push_back('"');
                }
                ++i;
            } else {
                quoted = !quoted;
            }
            runStart = i + 1;
        } else if (c == separator && !quoted) {
            endField(i);
            runStart = i + 1;
        }
    }
    endField(size);
    return field >= columns;
}

CsvRecordReader::Outcome CsvRecordReader::read(QByteArrayView record, char separator,
                                               ExchangeRecord& into) {
    const QByteArrayView trimmed = trimmedAscii(record);
    if (trimmed.isEmpty()) {
        return Outcome::blank;
    }
    // Blanks beyond ASCII at the record's end only matter in its last field, which is a label
    // left to the whole reader or a field beyond those read.
    if (startsWithWideSpace(trimmed) || !split(trimmed, separator)) {
        return Outcome::other;
    }
    for (int column = 1; column < columns; ++column) {
        if (!isAscii(_fields[std::size_t(column)])) {
            return Outcome::other;
        }
    }
    bool usual = true;
    const auto temperature = readNumber(_fields[1], ExportService::defaultTemperature, usual);
    const auto hours = readNumber(_fields[2], 0, usual);
    const auto minutes = readNumber(_fields[3], 0, usual);
    const auto seconds = readNumber(_fields[4], 0, usual);
    if (!usual) {
        return Outcome::other;
    }
    // Each part has at most twelve digits: the sum cannot overflow.
    const std::int64_t timer = *hours * secondsPerHour + *minutes * secondsPerMinute + *seconds;
    if (timer < 0 || timer / secondsPerHour > Recipe::maxTimerHours) {
        return Outcome::other;
    }
    into.name = _fields[0];
    into.temperature =
        int(std::clamp<std::int64_t>(*temperature, Recipe::minTemperature, Recipe::maxTemperature));
    into.timer = std::chrono::seconds(timer);
    into.intensity = ExchangeRecord::intensityOf(_fields[5]);
    into.timerStart = ExchangeRecord::timerStartOf(_fields[6]);
    into.timerEnd = ExchangeRecord::timerEndOf(_fields[7]);
    return Outcome::recipe;
}

} // namespace hobwright
