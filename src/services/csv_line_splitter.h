#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace hobwright {

// Cuts the exchange format's CSV text into lines and lines into fields.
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

    // A double quotation mark anywhere opens or closes a quoted stretch, and two of them inside
    // one stand for a single mark. Commas outside quoted stretches end fields; a stretch left
    // open at the end of the line simply ends there. Spaces are kept.
    static QStringList fields(QStringView line);

private:
    static char16_t _unitAt(QStringView text, qsizetype i) { return text[i].unicode(); }
    static char16_t _unitAt(QByteArrayView text, qsizetype i) { return uchar(text[i]); }
};

} // namespace hobwright
