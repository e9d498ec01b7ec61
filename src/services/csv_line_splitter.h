#pragma once

#include <QString>
#include <QStringList>

namespace hobwright {

// Cuts the exchange format's CSV text into lines and lines into fields.
class CsvLineSplitter {
public:
    // Lines end at "\n", "\r\n" or a lone "\r"; a final line break adds no empty line.
    static QStringList lines(const QString& text);

    // A double quotation mark anywhere opens or closes a quoted stretch, and two of them inside
    // one stand for a single mark. Commas outside quoted stretches end fields; a stretch left
    // open at the end of the line simply ends there. Spaces are kept.
    static QStringList fields(const QString& line);
};

} // namespace hobwright
