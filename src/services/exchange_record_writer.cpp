#include "services/exchange_record_writer.h"

#include <QChar>

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

namespace hobwright {

namespace {

constexpr std::int64_t secondsPerHour = 3600;
constexpr std::int64_t secondsPerMinute = 60;

// Appends to a buffer through a cursor into room made beforehand for the longest piece.
class Cursor {
public:
    Cursor(QByteArray& out, qsizetype room) : _out(out), _start(out.size()) {
        _out.resize(_start + room);
        _at = _out.data() + _start;
    }
    ~Cursor() { _out.resize(_at - _out.constData()); }
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    template <std::size_t size> void text(const char (&literal)[size]) {
        std::memcpy(_at, literal, size - 1);
        _at += size - 1;
    }
    void bytes(QByteArrayView view) {
        if (!view.isEmpty()) {
            std::memcpy(_at, view.data(), std::size_t(view.size()));
            _at += view.size();
        }
    }
    void byte(char c) { *_at++ = c; }
    void number(std::int64_t value) { _at = std::to_chars(_at, _at + 20, value).ptr; }
    // The label as a JSON string; labels hold nothing that needs escaping.
    void quoted(const char* label) {
        byte('"');
        bytes(QByteArrayView(label));
        byte('"');
    }

private:
    QByteArray& _out;
    qsizetype _start;
    char* _at;
};

template <typename E> const char* labelOf(E value) {
    return EnumTraits<E>::labels[static_cast<std::size_t>(value)];
}

// Text without quotation marks, backslashes or control characters is written as it is, as
// nlohmann's dump() writes it; anything else goes through nlohmann's own escaping.
bool isPlainJson(QByteArrayView text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\') {
            return false;
        }
    }
    return true;
}

std::string escapedJson(QByteArrayView text) {
    const nlohmann::ordered_json value(std::string(text.data(), std::size_t(text.size())));
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// The first UTF-16 unit of valid UTF-8 text is a blank, as QChar::isSpace tells (a character
// beyond the first plane starts with a surrogate, which is none).
bool startsWithSpace(QByteArrayView text) {
    if (text.isEmpty()) {
        return false;
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        return QChar::isSpace(char32_t(lead));
    }
    if (lead >= 0xF0 || text.size() < 2) {
        return false;
    }
    const auto continuation = [&](qsizetype i) {
        return char32_t(static_cast<unsigned char>(text[i]) & 0x3F);
    };
    if (lead < 0xE0) {
        return QChar::isSpace(((char32_t(lead) & 0x1F) << 6) | continuation(1));
    }
    if (text.size() < 3) {
        return false;
    }
    return QChar::isSpace(((char32_t(lead) & 0x0F) << 12) | (continuation(1) << 6) |
                          continuation(2));
}

// Besides what must be quoted in any CSV, a line break of either kind is quoted, so that the
// reader keeps it in the name, and so is a blank starting the name, which would otherwise be
// trimmed off with the line's.
bool isPlainCsv(QByteArrayView text) {
    for (const char c : text) {
        if (c == ',' || c == '"' || c == '\n' || c == '\r') {
            return false;
        }
    }
    return !startsWithSpace(text);
}

struct TimerParts {
    std::int64_t hours;
    std::int64_t minutes;
    std::int64_t seconds;
};

TimerParts splitTimer(std::chrono::seconds timer) {
    const std::int64_t total = timer.count();
    return {total / secondsPerHour, (total % secondsPerHour) / secondsPerMinute,
            total % secondsPerMinute};
}

// Room for everything but the name: the layout's fixed text, three labels and four numbers.
constexpr qsizetype fixedRoom = 512;

} // namespace

void ExchangeRecordWriter::appendJson(QByteArray& out, const ExchangeRecord& record, bool first) {
    std::string escaped;
    QByteArrayView name = record.name;
    if (!isPlainJson(name)) {
        escaped = escapedJson(name);
        name = QByteArrayView(escaped.data(), qsizetype(escaped.size()));
    }
    const TimerParts timer = splitTimer(record.timer);
    Cursor at(out, fixedRoom + name.size());
    if (first) {
        at.text("[\n    {\n      \"name\": ");
    } else {
        at.text(",\n    {\n      \"name\": ");
    }
    if (escaped.empty()) {
        at.byte('"');
        at.bytes(name);
        at.byte('"');
    } else {
        at.bytes(name);
    }
    at.text(",\n      \"temperature\": ");
    at.number(record.temperature);
    at.text(",\n      \"timer\": {\n        \"hours\": ");
    at.number(timer.hours);
    at.text(",\n        \"minutes\": ");
    at.number(timer.minutes);
    at.text(",\n        \"seconds\": ");
    at.number(timer.seconds);
    at.text("\n      },\n      \"intensity\": ");
    at.quoted(labelOf(record.intensity));
    at.text(",\n      \"timerStart\": ");
    at.quoted(labelOf(record.timerStart));
    at.text(",\n      \"timerEnd\": ");
    at.quoted(labelOf(record.timerEnd));
    at.text("\n    }");
}

void ExchangeRecordWriter::appendCsv(QByteArray& out, const ExchangeRecord& record) {
    const TimerParts timer = splitTimer(record.timer);
    // A quoted name doubles its quotation marks: at most twice as long, and two more.
    Cursor at(out, fixedRoom + 2 * record.name.size());
    if (isPlainCsv(record.name)) {
        at.bytes(record.name);
    } else {
        at.byte('"');
        for (const char c : record.name) {
            if (c == '"') {
                at.byte('"');
            }
            at.byte(c);
        }
        at.byte('"');
    }
    at.byte(',');
    at.number(record.temperature);
    at.byte(',');
    at.number(timer.hours);
    at.byte(',');
    at.number(timer.minutes);
    at.byte(',');
    at.number(timer.seconds);
    at.byte(',');
    at.bytes(QByteArrayView(labelOf(record.intensity)));
    at.byte(',');
    at.bytes(QByteArrayView(labelOf(record.timerStart)));
    at.byte(',');
    at.bytes(QByteArrayView(labelOf(record.timerEnd)));
    at.byte('\n');
}

} // namespace hobwright
