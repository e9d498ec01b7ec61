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

// Copies runs of plain characters as slices; only quotation marks end a run. A field without
// quotation marks is copied once, at its exact size: the recipes keep these texts as their names,
// so a name must not bring spare room for growing along.
QStringList CsvLineSplitter::fields(QStringView record, char16_t separator) {
    QStringList result;
    QString pieced; // the field so far, once a quotation mark has cut it into runs
    bool isPieced = false;
    bool quoted = false;
    qsizetype runStart = 0;
    const auto endField = [&](qsizetype end) {
        const QStringView run = record.sliced(runStart, end - runStart);
        if (isPieced) {
            pieced += run;
            pieced.squeeze();
            result << std::exchange(pieced, QString());
        } else {
            result << (run.isEmpty() ? QString() : run.toString());
        }
        isPieced = false;
    };
    const qsizetype size = record.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = record[i].unicode();
        if (c == u'"') {
            pieced += record.sliced(runStart, i - runStart);
            isPieced = true;
            if (quoted && i + 1 < size && record[i + 1] == u'"') {
                pieced += QLatin1Char('"');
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
    return result;
}

} // namespace hobwright
