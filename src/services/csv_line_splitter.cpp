#include "services/csv_line_splitter.h"

#include <utility>

namespace hobwright {

QStringList CsvLineSplitter::lines(const QString& text) {
    QStringList result;
    forEachLine(QStringView(text), [&](QStringView line) {
        result << line.toString();
        return true;
    });
    return result;
}

// Copies runs of plain characters as slices; only quotation marks end a run.
QStringList CsvLineSplitter::fields(QStringView record, char16_t separator) {
    QStringList result;
    QString current;
    bool quoted = false;
    qsizetype runStart = 0;
    const qsizetype size = record.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = record[i].unicode();
        if (c == u'"') {
            current += record.sliced(runStart, i - runStart);
            if (quoted && i + 1 < size && record[i + 1] == u'"') {
                current += QLatin1Char('"');
                ++i;
            } else {
                quoted = !quoted;
            }
            runStart = i + 1;
        } else if (c == separator && !quoted) {
            current += record.sliced(runStart, i - runStart);
            result << std::exchange(current, QString());
            runStart = i + 1;
        }
    }
    current += record.sliced(runStart);
    result << current;
    return result;
}

} // namespace hobwright
