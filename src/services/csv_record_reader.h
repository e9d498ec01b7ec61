#pragma once

#include "services/exchange_record.h"

#include <QByteArrayView>

#include <array>
#include <string>

namespace hobwright {

// Reads the usual CSV record straight from its UTF-8 bytes, as ExportService::recipeOfCSVRecord
// reads its decoded text, without making a string or a recipe: a name, four integers and three
// labels in ASCII, a timer in range. Whatever else a record holds (too few fields, a number that
// is not one, a timer out of range, characters beyond ASCII around the fields it reads or blanks
// beyond ASCII around the record) it leaves to that reader, which words the notes.
class CsvRecordReader {
public:
    enum class Outcome {
        recipe, // `into` holds the record's values; its name lives until the next read
        blank,  // nothing but blanks: no recipe and no note
        other,  // for ExportService::recipeOfCSVRecord to read
    };

    Outcome read(QByteArrayView record, char separator, ExchangeRecord& into);

private:
    static constexpr int columns = 8;

    // Cuts the record into its first eight fields as CsvLineSplitter::fields does; false when it
    // has fewer.
    bool split(QByteArrayView record, char separator);

    std::array<QByteArrayView, columns> _fields;
    // The fields that quotation marks cut into runs, pieced together; kept between records.
    std::array<std::string, columns> _pieced;
};

} // namespace hobwright
