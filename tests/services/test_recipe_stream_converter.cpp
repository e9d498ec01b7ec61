/*
 * Checks that converting recipes through a stream gives what reading and writing them whole gives,
 * for device, JSON and CSV formats. Most expectations are not written out: the same input also
 * goes through FileService or ExportService, and recipes, notes, problems or bytes are compared
 * with the converter's. Helpers build lists, run the converter over an input and output that can
 * or cannot start again, and turn a result or a FormatError into one comparable string. A change
 * in the whole-file readers therefore moves the expectations with it, and a failure means that the
 * two ways of reading differ.
 */
#include "services/export_service.h"
#include "services/file_service.h"
#include "services/recipe_stream_converter.h"
#include "support/recipe_fixtures.h"
#include "utils/errors.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sstream>
#include <streambuf>
#include <string>

using namespace hobwright;
using namespace std::chrono_literals;
using hobwright::testing::makeRecipe;
using Format = RecipeStreamConverter::Format;

// Lets a Format travel through QVariant, which is how the test tables store their columns and
// QFETCH gets them back. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(RecipeStreamConverter::Format)

namespace {

// Recipes with and without timers, one name quoted across a line break and one with a comma, so
// that the records of a large list cross the converter's chunks in every way.
RecipeList recipes(int count) {
    // The list depends on count alone, so two calls with the same count give equal lists and a
    // test can name a record by its index.
    RecipeList list;
    for (int i = 0; i < count; ++i) {
        QString name = QStringLiteral("Soup %1").arg(i);
        // Index 5 is the first name with a line break and index 3 the first with a comma, so even
        // a list of 7 holds both. An index that meets both conditions gets the line break.
        if (i % 97 == 5) {
            name = QStringLiteral("Two\nlines %1").arg(i);
        } else if (i % 89 == 3) {
            name = QStringLiteral("Salt, pepper %1").arg(i);
        }
        // Even indexes have no timer and temperatures from 75 to 509. Odd ones stay at 200 and run
        // for 1 to 4999 seconds, never 0, because an odd number modulo 5000 stays odd.
        list.push_back(i % 2 == 0
                           ? makeRecipe(name, 75 + i % 436)
                           : makeRecipe(name, 200, std::chrono::seconds(i % 5000),
                                        Intensity::medLow, TimerStart::manual, TimerEnd::keepWarm));
    }
    return list;
}

// Writes a list with the whole-list writers, which makes both the converter's input and the
// expected side of several comparisons.
QByteArray encoded(Format format, const RecipeList& list) {
    switch (format) {
    case Format::device:
        return FileService::buildFileData(list);
    case Format::json:
        return ExportService::toJSONBytes(list);
    case Format::csv:
        return ExportService::toCSVBytes(list);
    }
    // Reached only by a value that is none of the three enumerators.
    return {};
}

// Reads with the whole-file readers. The report is filled for JSON and CSV only; for a device file
// it stays as the caller passed it.
RecipeList decoded(Format format, const QByteArray& bytes, ImportReport* report = nullptr) {
    if (format == Format::device) {
        return FileService::parseRecipes(bytes);
    }
    return ExportService::importBytes(
        bytes, format == Format::json ? ExportService::Format::json : ExportService::Format::csv,
        QStringLiteral("input"), nullptr, report);
}

struct Converted {
    QByteArray output;
    RecipeStreamConverter::Report report;
};

// The output can start again, as a file's can.
Converted convert(const QByteArray& input, Format from, Format to, bool truncate = false) {
    // A string stream can be read again from its start, so the converter is free to take a second
    // pass over this input.
    std::istringstream in(input.toStdString());
    Converted result;
    // Output pieces are appended as they come, and rewindOutput drops them all, so the result
    // holds only what was written since the last restart. The lambdas refer to the local result,
    // which outlives the call.
    result.report = RecipeStreamConverter::convert(
        in, from, [&](const QByteArray& bytes) { result.output += bytes; }, to,
        {.truncate = truncate, .inputName = QStringLiteral("input"), .rewindOutput = [&] {
             result.output.clear();
             return true;
         }});
    return result;
}

// An input that can be read only once, as a pipe: the converter cannot go back to its start.
class InputReadOnce : public std::streambuf {
public:
    explicit InputReadOnce(std::string& text) {
        // Only the read area is set. The inherited seek functions report failure and the inherited
        // underflow reports the end, which is what makes this readable just once. The text is not
        // copied, so it must outlive the buffer and stay unchanged.
        setg(text.data(), text.data(), text.data() + text.size());
    }
};

// What an output that cannot start again, as standard output, was handed of a JSON document
// converted to CSV, and the problem told, if any.
struct HandedOver {
    QByteArray bytes;
    QString problem;
};

HandedOver convertToAnOutputThatCannotStartAgain(const QByteArray& input, bool readOnce) {
    // Declared before the buffer that points into it, so it is destroyed after it. Both streams
    // are built, but only the chosen one is read.
    std::string text = input.toStdString();
    std::istringstream again(text);
    InputReadOnce once(text);
    std::istream onceOnly(&once);
    HandedOver result;
    // No rewindOutput is set, which is how the converter learns that bytes handed over cannot be
    // taken back.
    RecipeStreamConverter::Options options;
    options.inputName = QStringLiteral("input");
    // The result lives outside the try block, so the bytes handed over before a problem are kept
    // beside its message. Other exceptions pass through and fail the test.
    try {
        RecipeStreamConverter::convert(
            readOnce ? onceOnly : again, Format::json,
            [&](const QByteArray& bytes) { result.bytes += bytes; }, Format::csv, options);
    } catch (const FormatError& error) {
        result.problem = error.message();
    }
    return result;
}

// What a reader made of a JSON document, as CSV, or the problem it told.
template <typename Read> QString outcomeOf(const Read& read) {
    try {
        // The prefix keeps a successful read apart from a problem, even if the CSV is empty or its
        // text happens to look like a message.
        return QStringLiteral("read: ") + QString::fromUtf8(read());
    } catch (const FormatError& error) {
        return error.message();
    }
}

// What the exchange formats tell of each recipe.
QStringList namesOf(const RecipeList& list) {
    QStringList lines;
    for (const Recipe& recipe : list) {
        // Each entry is the recipe's full CSV line, so a wrong temperature, timer or label shows
        // up as well as a wrong name.
        lines << QString::fromUtf8(ExportService::csvLine(recipe));
    }
    return lines;
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row.
class TestRecipeStreamConverter : public QObject {
    Q_OBJECT

private slots:
    // Read and written a recipe at a time, a list comes out as reading and writing it whole
    // gives it, also when it is far larger than what the converter reads at a time.
    void convertsAsTheWholeListWould_data() {
        QTest::addColumn<Format>("from");
        QTest::addColumn<Format>("to");
        QTest::addColumn<int>("count");
        const std::pair<const char*, Format> formats[] = {
            {"device", Format::device}, {"json", Format::json}, {"csv", Format::csv}};
        for (const auto& [fromName, from] : formats) {
            for (const auto& [toName, to] : formats) {
                const bool large = from != Format::device && to != Format::device;
                // Seven recipes are enough to include the comma at index 3 and the line break at
                // index 5. The 30 for device files must not exceed FileService::maxRecipes, as
                // these rows do not ask for truncation.
                QTest::addRow("%s to %s", fromName, toName)
                    << from << to << (from == Format::device || to == Format::device ? 30 : 7);
                // Only the four pairs of JSON and CSV get a large row; a device file could not
                // take 60000 recipes.
                if (large) {
                    QTest::addRow("%s to %s, large", fromName, toName) << from << to << 60000;
                }
            }
        }
    }
    void convertsAsTheWholeListWould() {
        QFETCH(Format, from);
        QFETCH(Format, to);
        QFETCH(int, count);
        RecipeList list = recipes(count);
        if (from == Format::device || to == Format::device) {
            for (Recipe& recipe : list) {
                recipe.setName(QString(recipe.name()).replace(QLatin1Char('\n'), QLatin1Char(' ')));
            }
        }
        const QByteArray input = encoded(from, list);
        const Converted converted = convert(input, from, to);
        QCOMPARE(converted.report.read, std::size_t(count));
        QCOMPARE(converted.report.written, std::size_t(count));
        // The reference is the input read back, not the list it was made from, so whatever the
        // input format itself changes is the same on both sides.
        const RecipeList whole = decoded(from, input);
        QCOMPARE(namesOf(decoded(to, converted.output)), namesOf(whole));
        // CSV is also compared byte for byte, which catches differences in quoting or line ends
        // that reading it back would hide.
        if (to == Format::csv) {
            QCOMPARE(converted.output, ExportService::toCSVBytes(whole));
        }
    }

    // Lines skipped or read with defaults are told with their numbers in the whole file, after
    // quoted line breaks and across chunks.
    void tellsTheLinesOfTheWholeFile() {
        QByteArray input = ExportService::toCSVBytes(recipes(40000));
        // Index 30000 has a plain name, so the text matches once. The extra field puts "hot" where
        // the temperature belongs and shifts the rest. Before it stand 310 names with a line break
        // (5, 102, up to 29978), so counting records instead of lines would give a number 310 too
        // low.
        input.replace("Soup 30000,", "Soup 30000,hot,");
        // Two records at the very end, one with too few fields and one with a word for its
        // temperature, need line numbers that are still right after the whole file.
        input.append("only,three,fields\n");
        input.append("Late,warm,0,1,0,High,At Temp,Off\n");
        ImportReport whole;
        const RecipeList read = decoded(Format::csv, input, &whole);
        const Converted converted = convert(input, Format::csv, Format::json);
        QCOMPARE(converted.report.read, read.size());
        QCOMPARE(converted.report.import.notes(), whole.notes());
        QCOMPARE(converted.report.import.summary(), whole.summary());
    }

    // Every kind of record, read from its bytes or by the whole file's reader, gives the recipe,
    // the note and the written bytes that reading and writing the whole file gives.
    void readsEachRecordAsTheWholeFileDoes_data() {
        QTest::addColumn<QByteArray>("records");
        QTest::newRow("plain") << QByteArray("Tea,200,0,1,0,Low,Manual,Repeat");
        QTest::newRow("quoted, with a comma and quotation marks")
            << QByteArray(R"("Salt, ""fine"" pepper",200,0,1,0,Low,Manual,Repeat)");
        // Quotation marks open inside a field here. If they count, the first comma belongs to the
        // name and there are eight fields; if not, there are nine.
        QTest::newRow("quoted in the middle of a field")
            << QByteArray(R"(Tea"s, "cup,200,0,1,0,Low,"Man"ual,Repeat)");
        QTest::newRow("quoted across a line break")
            << QByteArray("\"Two\r\nlines\",200,0,1,0,Low,Manual,Repeat");
        QTest::newRow("blanks around the record and the numbers")
            << QByteArray("  Tea ,\t200 , +1 , -0 ,  5 ,High,At Temp,Off  ");
        // The two bytes are a no-break space in UTF-8. Code that trims bytes sees no blank here,
        // while code that trims decoded text does.
        QTest::newRow("a blank beyond ASCII starting the record")
            << QByteArray("\xC2\xA0Tea,200,0,1,0,Low,Manual,Repeat");
        QTest::newRow("blanks beyond ASCII ending the record")
            << QByteArray("Tea,200,0,1,0,Low,Manual,Repeat\xE3\x80\x80\n"
                          "Soup,200,0,1,0,Low,Manual,Repeat,more\xE2\x80\xA8");
        QTest::newRow("a name starting with a blank beyond ASCII")
            << QByteArray("\"\xE3\x80\x80Tea\",200,0,1,0,Low,Manual,Repeat");
        QTest::newRow("a name beyond ASCII") << QByteArray("Cr\xC3\xA8me,200,0,1,0,Low,Manual,Off");
        // The record comes third in the file, after the header and "First", so this mark is part
        // of a name and not the mark that may open a file.
        QTest::newRow("a byte order mark starting a name")
            << QByteArray("\xEF\xBB\xBFTea,200,0,1,0,Low,Manual,Off");
        QTest::newRow("control characters and a backslash in a name")
            << QByteArray("T\x01\\a\t,200,0,1,0,Low,Manual,Off");
        QTest::newRow("labels in any case")
            << QByteArray("Tea,200,0,1,0,MED-low,IMMEDIATE,keepwarm\nSoup,200,0,1,0,medhigh,"
                          "manual,REPEAT\nStew,200,0,1,0,warm,later,never");
        // The three bytes are the Kelvin sign, which lower-cases to a plain "k". The literal is
        // split because "ee" are hex digits and would otherwise be taken into the escape.
        QTest::newRow("a label that lower-cases into one")
            << QByteArray("Tea,200,0,1,0,Low,Manual,\xE2\x84\xAA"
                          "eep Warm");
        QTest::newRow("empty numbers") << QByteArray("Tea,,,,,Low,Manual,Off");
        // The last of the four is a full-width digit two, a digit in Unicode but not in ASCII.
        QTest::newRow("numbers that are not numbers")
            << QByteArray("Tea,hot,1h,-,\xEF\xBC\x92,Low,Manual,Off");
        // The 20-digit values do not fit in 64 bits, so they test overflow while parsing as well
        // as the range check.
        QTest::newRow("temperatures out of range")
            << QByteArray("Tea,0,0,1,0,Low,Manual,Off\nSoup,600,0,1,0,Low,Manual,Off\n"
                          "Stew,99999999999999999999,0,0,0,Low,Manual,Off\n"
                          "Pie,-99999999999999999999,0,0,0,Low,Manual,Off");
        // The parts are added before the range counts. 921599 seconds is 255 h 59 min 59 s, the
        // end of the range; 255, 59 and 60 add up to 921600, one beyond. One hour and -60 minutes
        // add up to 0, although one part is negative.
        QTest::newRow("timers added up, at the end of the range and beyond")
            << QByteArray("Tea,200,0,0,921599,Low,Manual,Off\nSoup,200,255,59,60,Low,Manual,Off\n"
                          "Stew,200,0,0,-1,Low,Manual,Off\nPie,200,1,-60,0,Low,Manual,Off\n"
                          "Jam,200,0,0,9999999999999,Low,Manual,Off");
        QTest::newRow("too few fields, and more than enough")
            << QByteArray("Tea,200,0\nSoup,200,0,1,0,Low,Manual,Off,extra,\"more\"");
        QTest::newRow("blank lines") << QByteArray("\n   \n\xC2\xA0\n\t");
        QTest::newRow("line ends of every kind")
            << QByteArray("Tea,200,0,1,0,Low,Manual,Off\r\nSoup,200,0,1,0,Low,Manual,Off\r"
                          "Stew,200,0,1,0,Low,Manual,Off");
    }
    void readsEachRecordAsTheWholeFileDoes() {
        QFETCH(QByteArray, records);
        for (const char* separator : {",", ";"}) {
            // "First" and "Last" surround the records under test, so a record that swallows its
            // neighbour or puts the line count out shows in the comparison.
            QByteArray input =
                "Name,Temperature,Timer Hours,Timer Minutes,Timer Seconds,"
                "Intensity,Timer Start,Timer End\nFirst,200,0,0,0,High,At Temp,Off\n" +
                records + "\nLast,75,0,0,1,Low,At Temp,Off\n";
            // Commas inside quoted names change too, so a quoted name holds the separator in use
            // in both rounds: "Salt, ..." becomes "Salt; ...".
            input.replace(",", separator);
            // The reader of decoded text, which never reads a record from its bytes.
            ImportReport whole;
            const RecipeList read = ExportService::fromCSV(
                ExportService::decodeText(input, QStringLiteral("input")), nullptr, &whole);
            ImportReport fromBytes;
            QCOMPARE(namesOf(decoded(Format::csv, input, &fromBytes)), namesOf(read));
            QCOMPARE(fromBytes.notes(), whole.notes());
            const Converted toCsv = convert(input, Format::csv, Format::csv);
            QCOMPARE(toCsv.output, ExportService::toCSVBytes(read));
            QCOMPARE(toCsv.report.import.notes(), whole.notes());
            QCOMPARE(toCsv.report.import.summary(), whole.summary());
            const Converted toJson = convert(input, Format::csv, Format::json);
            // Compares from the key "recipes" onwards, leaving out whatever the document says
            // before it. The key must be present, because sliced() does not accept the -1 that
            // indexOf() gives when nothing is found.
            const auto recipesPart = [](const QByteArray& json) {
                return json.sliced(json.indexOf("\"recipes\""));
            };
            QCOMPARE(recipesPart(toJson.output), recipesPart(ExportService::toJSONBytes(read)));
        }
    }

    // A file of a byte order mark alone, or cut off inside one, reads as the whole file does.
    void readsAByteOrderMarkAloneAsTheWholeFileDoes_data() {
        QTest::addColumn<Format>("format");
        QTest::addColumn<QByteArray>("input");
        for (const auto& [name, format] : {std::pair{"csv", Format::csv}, {"json", Format::json}}) {
            QTest::addRow("%s, a mark", name) << format << QByteArray("\xEF\xBB\xBF");
            // Two of the mark's three bytes, so the input ends where a reader may still be waiting
            // for the third.
            QTest::addRow("%s, part of one", name) << format << QByteArray("\xEF\xBB");
        }
    }
    void readsAByteOrderMarkAloneAsTheWholeFileDoes() {
        QFETCH(Format, format);
        QFETCH(QByteArray, input);
        // Whatever the input format, both sides are brought to CSV text or a message, so one
        // comparison covers success and refusal.
        const QString whole =
            outcomeOf([&] { return encoded(Format::csv, decoded(format, input)); });
        QCOMPARE(outcomeOf([&] { return convert(input, format, Format::csv).output; }), whole);
    }

    void aDeviceFileTakesWhatFitsOnlyWhenAskedTo() {
        const QByteArray input = ExportService::toCSVBytes(recipes(300));
        // Without truncation, a list longer than FileService::maxRecipes is refused as a whole.
        // With it, the recipes written and those left out add up to the 300 given.
        QVERIFY_THROWS_EXCEPTION(FormatError, convert(input, Format::csv, Format::device));
        const Converted kept = convert(input, Format::csv, Format::device, true);
        QCOMPARE(kept.report.written, std::size_t(FileService::maxRecipes));
        QCOMPARE(kept.report.leftOut, std::size_t(300 - FileService::maxRecipes));
        QCOMPARE(decoded(Format::device, kept.output).size(), std::size_t(FileService::maxRecipes));
    }

    // The last "recipes" of a document counts, as when it is read whole.
    void aLaterRecipesListReplacesAnEarlierOne() {
        // The lists differ in length, so the result tells the cases apart: one recipe if the first
        // list were kept, three if both were joined, two if the later one replaces it.
        const QByteArray input =
            R"({"recipes": [{"name": "Tea"}], "recipes": [{"name": "Soup"}, {"name": "Stew"}]})";
        const Converted converted = convert(input, Format::json, Format::csv);
        QCOMPARE(namesOf(decoded(Format::csv, converted.output)),
                 namesOf(decoded(Format::json, input)));
    }

    // Every kind of JSON document, whether read quickly or left to the reader of the whole text,
    // gives the recipes or the problem that reader gives, streamed and imported alike.
    void readsEachJsonDocumentAsTheWholeTextReaderDoes_data() {
        QTest::addColumn<QByteArray>("input");
        const auto row = [](const char* name, const QByteArray& input) {
            QTest::newRow(name) << input;
        };
        // JSON written with single quotation marks, each one standing for a double one.
        const auto quotes = [](const char* json) { return QByteArray(json).replace('\'', '"'); };
        row("the usual layout", ExportService::toJSONBytes(recipes(300)));
        // The "]" inside a string ahead of the list must not be taken for the end of the array
        // around it.
        row("no blanks, other keys around the list",
            quotes(
                "{'a':[1,{'b':']'}],'recipes':[{'name':'Tea','temperature':200}],'z':{'y':null}}"));
        row("blanks of every kind", "\t{\r\n\"recipes\" :\n[ {\"name\" :\"Tea\"} ,\r\n{ } ]\n}\n ");
        row("an empty list", quotes("{'recipes': [ ]}"));
        row("a top-level string with an escape", quotes("{'exported': 'a\\'b', 'recipes': [{}]}"));
        row("recipes given twice",
            quotes("{'recipes': [{'name': 'Tea'}], 'x': 1, 'recipes': [{'name': 'Soup'}]}"));
        // The escape stands for "e", so this key equals "recipes" only once decoded. A search of
        // the raw bytes would miss it and keep Tea.
        row("recipes given twice, the second escaped",
            quotes("{'recipes': [{'name': 'Tea'}], 'recip\\u0065s': [{'name': 'Soup'}]}"));
        row("recipes null, an object, a number", quotes("{'recipes': null}"));
        row("recipes an object", quotes("{'recipes': {'name': 'Tea'}}"));
        row("the document an array", quotes("[{'recipes': []}]"));
        row("no recipes", quotes("{'version': '1.0'}"));
        row("a comma too many", quotes("{'recipes': [{'name': 'Tea'},]}"));
        row("a comma too few", quotes("{'recipes': [{'name': 'Tea'} {'name': 'Soup'}]}"));
        row("an empty element", quotes("{'recipes': [,{'name': 'Tea'}]}"));
        row("brackets that do not match", quotes("{'recipes': [{'name': 'Tea'}}]}"));
        row("a recipe that is no object", quotes("{'recipes': [{'name': 'Tea'}, 5]}"));
        row("keys given twice, nulls and other keys",
            quotes("{'recipes': [{'name': 'Tea', 'name': 'Soup', 'timer': {'hours': 1},"
                   "                'timer': {'minutes': 2, 'minutes': 3}, 'intensity': null,"
                   "                'notes': [[{'deep': [']']}]], 'temperature': null}]}"));
        row("a timer given, then null",
            quotes("{'recipes': [{'timer': {'hours': 2}, 'timer': null}]}"));
        // The largest unsigned and the smallest signed 64-bit integer: 2^64 - 1 and -2^63. No
        // single 64-bit type holds both.
        row("integers at the ends of 64 bits",
            quotes("{'recipes': [{'temperature': 18446744073709551615}, {'temperature': "
                   "-9223372036854775808}, "
                   "{'temperature': -0}]}"));
        row("integers beyond 64 bits",
            quotes("{'recipes': [{'temperature': 100000000000000000000}, {'temperature': "
                   "-100000000000000000000}]}"));
        // This row and the next write whole values, 200 and 100, in the notation of fractions.
        // Whether they count as integers is for the reference reader to say.
        row("a fraction", quotes("{'recipes': [{'temperature': 200.0}]}"));
        row("an exponent", quotes("{'recipes': [{'timer': {'seconds': 1e2}}]}"));
        // 256 hours are 921600 seconds, one more than the longest timer. In the next row, 3600 -
        // 3601 gives -1.
        row("a timer out of range", quotes("{'recipes': [{'timer': {'hours': 256}}]}"));
        row("a negative timer", quotes("{'recipes': [{'timer': {'hours': 1, 'seconds': -3601}}]}"));
        row("a name of the wrong type", quotes("{'recipes': [{'name': 5}]}"));
        row("a timer of the wrong type", quotes("{'recipes': [{'timer': [1]}]}"));
        // After the escapes, among them a surrogate pair for a single character, come brackets and
        // a comma that belong to the name. A scan that loses track of the string would end the
        // recipe there.
        row("escapes in a name",
            quotes(
                "{'recipes': [{'name': 'a\\n\\t\\'\\\\\\/\\u0000\\u00e8\\ud83d\\ude00,]}[{'}]}"));
        row("a lone surrogate", quotes("{'recipes': [{'name': '\\udc00'}]}"));
        row("a high surrogate alone", quotes("{'recipes': [{'name': '\\ud800x'}]}"));
        row("a byte order mark starting a name",
            "{\"recipes\": [{\"name\": \"\xEF\xBB\xBFTea\"}]}");
        // The Kelvin sign comes once as a JSON escape and once as raw bytes, as the two may take
        // different ways to the label. The literal is split because "EE" would otherwise extend
        // the hex escape.
        row("labels in any case and beyond ASCII",
            "{\"recipes\": [{\"intensity\": \"MEDLOW\", \"timerStart\": \"manual\", "
            "\"timerEnd\": \"\\u212Aeep Warm\"}, {\"timerEnd\": \"\xE2\x84\xAA"
            "EEPWARM\"}]}");
        row("byte order marks starting labels",
            "{\"recipes\": [{\"intensity\": \"\xEF\xBB\xBFLow\", \"timerEnd\": "
            "\"\\uFEFFRepeat\"}]}");
        row("text after the document", quotes("{'recipes': []} x"));
        row("an unfinished document", quotes("{'recipes': [{'name': 'Tea'}"));
        row("an unfinished string", quotes("{'recipes': [{'name': 'Tea"));
        // The notes alone are 3 MiB, so this recipe cannot be read in one batch. The key is not
        // one of a recipe's own, yet its value has to be passed over.
        row("a recipe larger than a batch",
            quotes("{'recipes': [{'name': 'Tea'}, {'name': 'Soup', 'notes': '") +
                QByteArray(3 << 20, 'x') + quotes("'}]}"));
        // 3000 arrays inside one another test a limit on depth, or a reader that calls itself for
        // each level.
        row("deep nesting in a recipe",
            "{\"recipes\": [{\"x\": " + QByteArray(3000, '[') + QByteArray(3000, ']') + "}]}");
    }
    void readsEachJsonDocumentAsTheWholeTextReaderDoes() {
        QFETCH(QByteArray, input);
        // The reference goes through fromJSON with text already decoded. The three comparisons
        // after it cover the import from bytes, the converter with an output that can start again,
        // and the converter with one that cannot.
        const QString whole = outcomeOf([&] {
            return ExportService::toCSVBytes(ExportService::fromJSON(QString::fromUtf8(input)));
        });
        QCOMPARE(outcomeOf([&] { return ExportService::toCSVBytes(decoded(Format::json, input)); }),
                 whole);
        QCOMPARE(outcomeOf([&] { return convert(input, Format::json, Format::csv).output; }),
                 whole);
        // Nothing can be taken back here, so in the rows that give recipes twice only the later
        // list may be handed over. Where there is a problem, only its message is compared, not the
        // bytes that came before it.
        const HandedOver toStandardOutput = convertToAnOutputThatCannotStartAgain(input, false);
        QCOMPARE(toStandardOutput.problem.isEmpty()
                     ? QStringLiteral("read: ") + QString::fromUtf8(toStandardOutput.bytes)
                     : toStandardOutput.problem,
                 whole);
    }

    // An output that cannot start again is handed the same bytes, up to the same problem, whether
    // the input is read quickly until something irregular turns up and then again from its start,
    // or read once by the reader that words the problems: also when much was handed over first.
    void handsOverWhatTheWholeTextReaderGivesUpToItsProblem_data() {
        QTest::addColumn<QByteArray>("input");
        const QByteArray large = ExportService::toJSONBytes(recipes(30000));
        // The rows rely on these being the brackets that close the recipe list and the document.
        // Inserting at listEnd adds after the last recipe but still inside the list; inserting at
        // 1 adds right behind the opening brace.
        const qsizetype listEnd = large.lastIndexOf(']');
        const qsizetype documentEnd = large.lastIndexOf('}');
        const auto row = [](const char* name, const QByteArray& input) {
            QTest::newRow(name) << input;
        };
        row("the usual layout", large);
        // Each row changes a copy, since insert() and replace() work in place and the large
        // document is shared by them all.
        row("not JSON before the list", QByteArray(large).insert(1, "\"x\": tru, "));
        row("a key without its value before the list", QByteArray(large).insert(1, "\"x\", "));
        // Swaps the opening brace for a bracket and leaves the rest alone, closing brace included.
        row("the document an array", "[" + large.mid(1));
        row("a recipe refused at the end",
            QByteArray(large).insert(listEnd, ", {\"timer\": {\"hours\": 300}}"));
        row("a recipe that is no object at the end", QByteArray(large).insert(listEnd, ", 5"));
        row("recipes given twice",
            QByteArray(large).insert(documentEnd, ", \"recipes\": [{\"name\": \"Tea\"}]"));
        // Dropping the large document's own brace makes its members follow the short list in the
        // same object.
        row("recipes given twice, the first short",
            "{\"recipes\": [{\"name\": \"Tea\"}], " + large.mid(1));
        row("not JSON after the list", QByteArray(large).insert(listEnd + 1, " 5"));
        row("text after the document", large + " x");
        row("cut off in the list", large.chopped(100));
        row("NUL far into the list", QByteArray(large).insert(listEnd - 3, QByteArray(1, '\0')));
        // 0xC3 begins a two-byte character, and "(" cannot be its second byte. Index 29990 has a
        // plain name, so exactly one place changes.
        row("not UTF-8 near the end of the list",
            QByteArray(large).replace("Soup 29990", "Soup\xC3(29990"));
        row("a recipe larger than a batch at the end",
            QByteArray(large).insert(listEnd,
                                     ", {\"notes\": \"" + QByteArray(3 << 20, 'x') + "\"}"));
    }
    void handsOverWhatTheWholeTextReaderGivesUpToItsProblem() {
        QFETCH(QByteArray, input);
        // The input that can be read only once is the reference here, because the converter has no
        // second pass to fall back on.
        const HandedOver readOnce = convertToAnOutputThatCannotStartAgain(input, true);
        const HandedOver readAgain = convertToAnOutputThatCannotStartAgain(input, false);
        QCOMPARE(readAgain.problem, readOnce.problem);
        // The sizes come first because their mismatch prints two numbers; the bytes themselves are
        // only tested for equality, which keeps large outputs out of the log.
        QCOMPARE(readAgain.bytes.size(), readOnce.bytes.size());
        QVERIFY(readAgain.bytes == readOnce.bytes);
    }

    // JSON that is no UTF-8 text, or has a NUL byte after the document, is refused in the whole
    // file reader's words, also where it lies beyond the first chunk read.
    void refusesJsonAsTheWholeFileReaderDoes_data() {
        QTest::addColumn<QByteArray>("input");
        const QByteArray large = ExportService::toJSONBytes(recipes(20000));
        // The length is given because a plain char pointer would stop at the first NUL. It is made
        // up of 30 bytes of document, the line break, the NUL, five more characters and the
        // literal's own final NUL.
        QTest::newRow("NUL on the line after the document")
            << QByteArray("{\"recipes\": [{\"name\": \"Tea\"}]}\n\0 more", 38);
        QTest::newRow("NUL as the last byte") << large + QByteArray(1, '\0');
        QTest::newRow("NUL far into a large list")
            << QByteArray(large).insert(large.size() - 3, QByteArray(1, '\0'));
        QTest::newRow("not UTF-8 in a name")
            << QByteArray("{\"recipes\": [{\"name\": \"Th\xE9\"}]}");
        QTest::newRow("not UTF-8 near the end of a large list")
            << QByteArray(large).replace("Soup 19990", "Soup\xC3(19990");
        // Two bytes of a three-byte character, so the fault shows only when the input ends.
        QTest::newRow("a character cut off at the end") << large + "\xE2\x82";
        QTest::newRow("a byte order mark")
            << QByteArray("\xEF\xBB\xBF{\"recipes\": [{\"name\": \"Tea\"}]}");
        // Shares its first byte with the byte order mark but is another character, so looking at
        // that byte alone would confuse the two.
        QTest::newRow("a private character where a mark would be")
            << QByteArray("\xEF\x80\x80{\"recipes\": []}");
    }
    void refusesJsonAsTheWholeFileReaderDoes() {
        QFETCH(QByteArray, input);
        // Tells the number of recipes instead of their CSV, as these rows are about which inputs
        // are refused and in what words.
        const auto outcome = [](const auto& read) {
            try {
                return QStringLiteral("read %1").arg(read());
            } catch (const FormatError& error) {
                return error.message();
            }
        };
        const QString whole = outcome([&] { return decoded(Format::json, input).size(); });
        const QString streamed =
            outcome([&] { return convert(input, Format::json, Format::csv).report.read; });
        QCOMPARE(streamed, whole);
    }

    // A file that turns out not to be one, or to hold a recipe it refuses, leaves the output file
    // as it was.
    void aFailedConversionLeavesTheOutputFileAlone_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("not JSON at the end")
            << ExportService::toJSONBytes(recipes(5)).chopped(2) + "]]";
        // The first recipe is good, so the problem turns up only after something could have been
        // written: 300 hours is beyond the 255 a timer can have.
        QTest::newRow("a recipe refused")
            << QByteArray(R"({"recipes": [{"name": "Tea"}, {"timer": {"hours": 300}}]})");
    }
    void aFailedConversionLeavesTheOutputFileAlone() {
        QFETCH(QByteArray, input);
        QTemporaryDir dir;
        QFile in(dir.filePath("in.json"));
        QVERIFY(in.open(QIODevice::WriteOnly));
        in.write(input);
        in.close();
        QFile out(dir.filePath("out.csv"));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("kept");
        // Closing flushes the old content to disk before the conversion, so "kept" is really there
        // to be lost.
        out.close();
        QVERIFY_THROWS_EXCEPTION(
            FormatError, RecipeStreamConverter::convertFile(in.fileName(), Format::json,
                                                            out.fileName(), Format::csv, {}));
        QVERIFY(out.open(QIODevice::ReadOnly));
        QCOMPARE(out.readAll(), QByteArray("kept"));
    }
};

// The class is declared in a .cpp file, so the moc output that Q_OBJECT needs is included here,
// after the class definition it refers to.
QTEST_MAIN(TestRecipeStreamConverter)
#include "test_recipe_stream_converter.moc"
