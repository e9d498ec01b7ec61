#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace hobwright {

// Cuts the exchange format's CSV text into lines or records, and records into fields.
class CsvLineSplitter {
public:
    // Lines end at "\n", "\r\n" or a lone "\r"; a final line break adds no empty line.
    static QStringList lines(const QString& text);

    // Hands each line to `take` as a view into `text`, as lines() cuts them, until `take`
    // returns false. `text` is a QStringView or, for UTF-8 read as it is, a QByteArrayView: line
    // breaks are ASCII, so they never fall inside a character's bytes.
    template <typename View, typename Take> static void forEachLine(View text, Take take) {
        qsizetype start = 0;
        const qsizetype size = text.size();
        for (qsizetype i = 0; i < size; ++i) {
            const char16_t c = _unitAt(text, i);
            if (c != u'\r' && c != u'\n') {
                continue;
            }
            if (!take(text.sliced(start, i - start))) {
                return;
            }
            if (c == u'\r' && i + 1 < size && _unitAt(text, i + 1) == u'\n') {
                ++i;
            }
            start = i + 1;
        }
        if (start < size) {
            take(text.sliced(start));
        }
    }

    // Hands each record to `take` with the 1-based number of the line it starts on, as a view
    // into `text`, until `take` returns false. A record is one line, unless a field opens a quoted
    // stretch as its first character (blanks aside) and the line ends inside it: the stretch then
    // goes on across line breaks, which stay in the field as the file has them, and the record ends
    // with the line on which the stretch closes. This is how a name holding a line break is
    // written. A stretch opened later in a field, or one that never closes, ends with its line.
    // Line numbers count every line break, those inside records too.
    template <typename View, typename Take>
    static void forEachRecord(View text, char16_t separator, Take take) {
        qsizetype start = 0;
        qsizetype line = 1;
        while (start < text.size()) {
            const RecordEnd end = _recordEnd(text, start, separator);
            if (!take(line, text.sliced(start, end.end - start))) {
                return;
            }
            line += end.lineBreaks;
            start = end.next;
        }
    }

    // The separator of a file whose first line is `header`: a semicolon when the line has more
    // semicolons than commas outside quoted stretches, as spreadsheets write in many locales;
    // else a comma.
    template <typename View> static char16_t separatorOf(View header) {
        qsizetype commas = 0;
        qsizetype semicolons = 0;
        bool quoted = false;
        for (qsizetype i = 0; i < header.size(); ++i) {
            const char16_t c = _unitAt(header, i);
            quoted = c == u'"' ? !quoted : quoted;
            commas += !quoted && c == u',' ? 1 : 0;
            semicolons += !quoted && c == u';' ? 1 : 0;
        }
        return semicolons > commas ? u';' : u',';
    }

    // A double quotation mark anywhere opens or closes a quoted stretch, and two of them inside
    // one stand for a single mark. Separators outside quoted stretches end fields; a stretch left
    // open at the end of the record simply ends there. Spaces and line breaks are kept.
    static QStringList fields(QStringView record, char16_t separator = u',');

private:
    struct RecordEnd {
        qsizetype end;        // where the record's text ends
        qsizetype next;       // where the next record starts
        qsizetype lineBreaks; // how many line breaks lie from the record's start to `next`
    };

    // Follows the quoting of fields() from `start`, to find the line break that ends the record.
    template <typename View>
    static RecordEnd _recordEnd(View text, qsizetype start, char16_t separator) {
        const qsizetype size = text.size();
        bool quoted = false;
        bool spanning = false;     // the open stretch goes on across line breaks
        bool fieldStarted = false; // the field holds more than blanks
        qsizetype lineBreaks = 0;
        std::optional<RecordEnd> openStretchLineEnd;
        for (qsizetype i = start; i < size; ++i) {
            const char16_t c = _unitAt(text, i);
            if (c == u'\r' || c == u'\n') {
                const RecordEnd lineEnd = _lineEnd(text, i, lineBreaks);
                if (!quoted || !spanning) {
                    return lineEnd;
                }
                if (!openStretchLineEnd) {
                    openStretchLineEnd = lineEnd;
                }
                ++lineBreaks;
                i = lineEnd.next - 1;
            } else if (c == u'"') {
                if (quoted && i + 1 < size && _unitAt(text, i + 1) == u'"') {
                    ++i;
                } else if (quoted) {
                    quoted = false;
                } else {
                    quoted = true;
                    spanning = !fieldStarted;
                    fieldStarted = true;
                    openStretchLineEnd.reset();
                }
            } else if (!quoted) {
                fieldStarted = c == separator ? false : fieldStarted || (c != u' ' && c != u'\t');
            }
        }
        if (quoted && openStretchLineEnd) {
            return *openStretchLineEnd;
        }
        return {size, size, lineBreaks};
    }

    // The line break at `i`, "\r\n" counting as one.
    template <typename View>
    static RecordEnd _lineEnd(View text, qsizetype i, qsizetype lineBreaksBefore) {
        const bool pair =
            _unitAt(text, i) == u'\r' && i + 1 < text.size() && _unitAt(text, i + 1) == u'\n';
        return {i, i + (pair ? 2 : 1), lineBreaksBefore + 1};
    }

    static char16_t _unitAt(QStringView text, qsizetype i) { return text[i].unicode(); }
    static char16_t _unitAt(QByteArrayView text, qsizetype i) { return uchar(text[i]); }
};

} // namespace hobwright
