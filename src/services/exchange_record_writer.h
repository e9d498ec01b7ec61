#pragma once

#include "services/exchange_record.h"

#include <QByteArray>

namespace hobwright {

// Writes a recipe's JSON object or CSV line at the end of a buffer, byte for byte as the exchange
// formats write it, with no allocation beyond the buffer's growth: the pieces that never change
// are copied as they are and the numbers are formatted in place.
class ExchangeRecordWriter {
public:
    // The recipe's object in the "recipes" array, after "[\n" for the list's first or ",\n".
    static void appendJson(QByteArray& out, const ExchangeRecord& record, bool first);
    // The recipe's CSV line, its line break included.
    static void appendCsv(QByteArray& out, const ExchangeRecord& record);
};

} // namespace hobwright
