/*
 * Checks recipe export and import as JSON, as CSV and through files, in one Qt Test class. A slot
 * whose name ends in _data fills a table, and its namesake without the ending runs once for each
 * row, fetching the columns by name, so names and types must agree between the two. JSON inputs
 * mostly pass through singleJsonRecipe or jsonFailure, which wrap the parser, while CSV inputs are
 * usually built by putting lines behind the shared header. Tests that need a file write it into
 * one temporary directory that lives as long as the test object. Several tests feed the same data
 * through two routes, text and file or JSON and CSV, to hold both to the same result.
 */
#include "services/csv_line_splitter.h"
#include "services/export_service.h"
#include "support/recipe_fixtures.h"
#include "utils/errors.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace hobwright;
using namespace std::chrono_literals;
using hobwright::testing::makeRecipe;

// Makes the enumeration usable as a column type in refusesMoreRecipesThanTheLimit_data. The macro
// specialises a template of Qt's, so it has to stand at global scope, outside the anonymous
// namespace, and needs the type's full name.
Q_DECLARE_METATYPE(hobwright::ExportService::Format)

namespace {

// Four recipes that together use each intensity, timer start and timer end named in these tests.
// Their names need CSV quoting for a comma and for quotation marks, or hold letters beyond ASCII;
// 256 lies just past the rollover boundary, 510 is the highest temperature, and 255h 59min 59s the
// longest timer that the readers accept. writesCsv expects their exact text and
// reportsJsonRecipeCount expects four, so a change here must be carried over there.
RecipeList sampleRecipes() {
    return {makeRecipe(QStringLiteral("Tea"), 212),
            makeRecipe(QStringLiteral("Rice, brown"), 350, 5400s, Intensity::medHigh,
                       TimerStart::atTemp, TimerEnd::keepWarm),
            makeRecipe(QStringLiteral("Say \"cheese\""), 510, 255h + 59min + 59s, Intensity::medLow,
                       TimerStart::manual, TimerEnd::repeat),
            makeRecipe(QStringLiteral("Crème brûlée"), 256, 45s, Intensity::high,
                       TimerStart::immediate, TimerEnd::off)};
}

// The sizes are compared first because a failing QCOMPARE returns, which keeps expected[i] within
// bounds in the loop. That return leaves only this helper: the running test is marked as failed,
// but its own code goes on after the call.
void compareRecipes(const RecipeList& actual, const RecipeList& expected) {
    QCOMPARE(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        QCOMPARE(actual[i].name(), expected[i].name());
        QCOMPARE(actual[i].temperature(), expected[i].temperature());
        QCOMPARE(actual[i].timer(), expected[i].timer());
        QCOMPARE(actual[i].controlInfo(), expected[i].controlInfo());
        QCOMPARE(actual[i].settings(), expected[i].settings());
    }
}

// Turns a refusal into its message, so that tests can compare texts instead of catching
// exceptions. When parsing succeeds, the placeholder is returned, which equals none of the
// expected messages and shows up readably in the log. Exceptions of types not derived from
// FormatError are passed on.
QString jsonFailure(const QString& text) {
    try {
        ExportService::fromJSON(text);
    } catch (const FormatError& error) {
        return error.message();
    }
    return QStringLiteral("(no failure)");
}

// Splices the members unescaped into a document with one recipe: "temperature": 20 becomes
// {"recipes": [{"temperature": 20}]}. The argument must therefore be JSON members without the
// outer braces, with strings already quoted and escaped. A FormatError goes through to the caller.
Recipe singleJsonRecipe(const QString& members) {
    const RecipeList recipes =
        ExportService::fromJSON(QStringLiteral("{\"recipes\": [{%1}]}").arg(members));
    return recipes.size() == 1 ? recipes.front() : Recipe(QStringLiteral("(none)"));
}

// A value nested far deeper than any recursive reader could follow.
QString deeplyNested(const QString& opening, QChar closing, const QString& innermost = QString()) {
    // Each repeat of the opening adds one level and needs one closing character. With a depth of
    // 2, the opening {"a": and the innermost value 1 would give {"a": {"a": 1}}. Arrays need no
    // innermost value, as [[]] is already valid, but an object key must be followed by one.
    constexpr int depth = 100000;
    return opening.repeated(depth) + innermost + QString(depth, closing);
}

const QString header = QStringLiteral(
    "Name,Temperature,Timer Hours,Timer Minutes,Timer Seconds,Intensity,Timer Start,Timer End\n");

} // namespace

// Qt Test runs the slots on one object, so files in _dir stay there from one slot to the next.
// Each slot that writes files uses names of its own, and the rows of a table overwrite the file of
// the row before. A new test must not create missing.json, since reportsFileFailures relies on its
// absence.
class TestExportService : public QObject {
    Q_OBJECT

    QTemporaryDir _dir;

private slots:
    // --- enumeration texts, shared by both formats -------------------------------------------

    void readsEnumerationSpellings_data() {
        // One table serves both formats: key is the JSON member and column the zero-based CSV
        // field with the same meaning. The expected values are integers because three different
        // enumerations share the column.
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        const auto row = [](const char* key, int column, const char* text, int expected) {
            QTest::addRow("%s %s", key, text) << key << column << text << expected;
        };
        row("intensity", 5, "low", value(Intensity::low));
        row("intensity", 5, "LOW", value(Intensity::low));
        row("intensity", 5, "Med-Low", value(Intensity::medLow));
        row("intensity", 5, "medlow", value(Intensity::medLow));
        // Text that matches no spelling is not refused but read as a default: high for the
        // intensity, atTemp for the timer start and off for the timer end. An intensity may be
        // written with a hyphen or without a separator, but not with a space, and " Low" shows
        // that blanks around the text are not trimmed.
        row("intensity", 5, "Med Low", value(Intensity::high));
        row("intensity", 5, "MED-HIGH", value(Intensity::medHigh));
        row("intensity", 5, "medhigh", value(Intensity::medHigh));
        row("intensity", 5, " Low", value(Intensity::high));
        row("intensity", 5, "", value(Intensity::high));
        row("timerStart", 6, "IMMEDIATE", value(TimerStart::immediate));
        row("timerStart", 6, "manual", value(TimerStart::manual));
        row("timerStart", 6, "at temp", value(TimerStart::atTemp));
        row("timerStart", 6, "whenever", value(TimerStart::atTemp));
        // For the timer end the space takes the place that the hyphen has in intensities: "Keep
        // Warm" and "KEEPWARM" are recognised, while "keep-warm" falls back to off.
        row("timerEnd", 7, "Keep Warm", value(TimerEnd::keepWarm));
        row("timerEnd", 7, "KEEPWARM", value(TimerEnd::keepWarm));
        row("timerEnd", 7, "keep-warm", value(TimerEnd::off));
        row("timerEnd", 7, "Repeat", value(TimerEnd::repeat));
        row("timerEnd", 7, "again", value(TimerEnd::off));
    }

    void readsEnumerationSpellings() {
        QFETCH(QString, key);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(int, expected);
        // The text is put between quotation marks without escaping, so the table must not hold
        // texts with quotation marks or backslashes.
        const Recipe fromJson = singleJsonRecipe(QStringLiteral("\"%1\": \"%2\"").arg(key, text));
        QStringList fields{"Tea", "300", "0", "0", "30", "Low", "Immediate", "Off"};
        // Replaces one of the last three fields, 5 for the intensity, 6 for the timer start and 7
        // for the timer end. The record keeps its eight fields, fewer than which would make the
        // reader skip it.
        fields[column] = text;
        const RecipeList fromCsv = ExportService::fromCSV(header + fields.join(','));
        // Leaves the test when the line was skipped, before front() is called on an empty list.
        QCOMPARE(fromCsv.size(), std::size_t(1));
        for (const Recipe& recipe : {fromJson, fromCsv.front()}) {
            const ControlInfo info = recipe.controlInfo();
            // A key other than the first two is taken to mean the timer end, so a table row with a
            // new key needs its own branch here.
            const int actual = key == "intensity"    ? value(info.intensity)
                               : key == "timerStart" ? value(info.timerStart)
                                                     : value(info.timerEnd);
            QCOMPARE(actual, expected);
        }
    }

    // --- JSON -----------------------------------------------------------------------------------

    void writesJsonLayout() {
        // The first name covers the escapes for quotation mark, backslash and line break. The
        // second recipe's 5430 seconds are 3600 + 1800 + 30 and so must appear as 1 hour, 30
        // minutes and 30 seconds.
        const RecipeList recipes{makeRecipe(QStringLiteral("Tea \"hot\"\\\n"), 212),
                                 makeRecipe(QStringLiteral("Crème"), 400, 5430s, Intensity::medHigh,
                                            TimerStart::atTemp, TimerEnd::keepWarm)};
        QString text = ExportService::toJSON(recipes);
        // The time of export differs with each run, so its form is checked here and its value then
        // replaced by X to allow a comparison of the whole text. The fraction of a second may have
        // three or six digits.
        const QRegularExpression exported(QStringLiteral(
            "\"exported\": \"(\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}(\\d{3})?)\""));
        QVERIFY2(exported.match(text).hasMatch(), qPrintable(text));
        text.replace(exported, QStringLiteral("\"exported\": \"X\""));
        const QString expected = QStringList{"{",
                                             "  \"version\": \"1.0\",",
                                             "  \"exported\": \"X\",",
                                             "  \"recipes\": [",
                                             "    {",
                                             "      \"name\": \"Tea \\\"hot\\\"\\\\\\n\",",
                                             "      \"temperature\": 212,",
                                             "      \"timer\": {",
                                             "        \"hours\": 0,",
                                             "        \"minutes\": 0,",
                                             "        \"seconds\": 0",
                                             "      },",
                                             "      \"intensity\": \"Low\",",
                                             "      \"timerStart\": \"Immediate\",",
                                             "      \"timerEnd\": \"Off\"",
                                             "    },",
                                             "    {",
                                             "      \"name\": \"Crème\",",
                                             "      \"temperature\": 400,",
                                             "      \"timer\": {",
                                             "        \"hours\": 1,",
                                             "        \"minutes\": 30,",
                                             "        \"seconds\": 30",
                                             "      },",
                                             "      \"intensity\": \"Med-High\",",
                                             "      \"timerStart\": \"At Temp\",",
                                             "      \"timerEnd\": \"Keep Warm\"",
                                             "    }",
                                             "  ]",
                                             "}"}
                                     .join(QLatin1Char('\n'));
        QCOMPARE(text, expected);
    }

    void writesEmptyJsonList() {
        // An empty list closes on the same line instead of spanning two. Comparing just the end of
        // the text leaves out the changing export time before it.
        QVERIFY(ExportService::toJSON({}).endsWith(QStringLiteral(",\n  \"recipes\": []\n}")));
    }

    void readsJsonDefaults() {
        // A missing list and a null one both count as no recipes, unlike a list of the wrong type,
        // which refusesBadJson expects to be refused.
        QCOMPARE(ExportService::fromJSON(QStringLiteral("{}")).size(), std::size_t(0));
        QCOMPARE(ExportService::fromJSON(QStringLiteral("{\"recipes\": null}")).size(),
                 std::size_t(0));
        // The unknown member is ignored, so this recipe gets a default for each property,
        // including the fallbacks that unknown enumeration texts also lead to.
        const Recipe recipe = singleJsonRecipe(QStringLiteral("\"other\": [1, 2]"));
        QCOMPARE(recipe.name(), QStringLiteral("Untitled"));
        QCOMPARE(recipe.temperature(), 350);
        QCOMPARE(recipe.timer(), 0s);
        // 350 °F is stored as 95 with the rollover bit; without it the recipe would read as 95 °F.
        QCOMPARE(recipe.controlInfo(),
                 (ControlInfo{true, TimerEnd::off, Intensity::high, TimerStart::atTemp}));
        QCOMPARE(recipe.settings()[0], 0);
        QCOMPARE(recipe.settings()[7], 0);
        // Null is treated like a missing member, for the recipe's own members as well as inside
        // the timer. Only a value of another wrong type is an error.
        const Recipe nulls = singleJsonRecipe(
            QStringLiteral("\"name\": null, \"temperature\": null, \"timer\": {\"hours\": null}"));
        QCOMPARE(nulls.name(), QStringLiteral("Untitled"));
        QCOMPARE(nulls.temperature(), 350);
    }

    // Temperatures outside 75 to 510 are moved to the nearer end instead of being refused. The
    // pair 255 and 256 fixes where the rollover bit starts: 255 is read without it, 256 with it.
    // The clamped value decides too, so 700 becomes 510 with the bit set.
    void forcesTemperatureIntoRange_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<int>("temperature");
        QTest::addColumn<bool>("rollover");
        QTest::newRow("20") << "20" << 75 << false;
        QTest::newRow("-40") << "-40" << 75 << false;
        QTest::newRow("255") << "255" << 255 << false;
        QTest::newRow("256") << "256" << 256 << true;
        QTest::newRow("700") << "700" << 510 << true;
        // The clamping has to happen before the number is narrowed. Cut down to 32 bits, the
        // largest signed 64-bit number would become -1 and be raised to 75 instead of lowered to
        // 510; the largest unsigned one would also turn into -1 if read as signed.
        QTest::newRow("int64 max") << "9223372036854775807" << 510 << true;
        QTest::newRow("uint64 max") << "18446744073709551615" << 510 << true;
        QTest::newRow("int64 min") << "-9223372036854775808" << 75 << false;
        QTest::newRow("beyond 64 bits") << "100000000000000000000" << 510 << true;
    }

    void forcesTemperatureIntoRange() {
        QFETCH(QString, given);
        QFETCH(int, temperature);
        QFETCH(bool, rollover);
        const Recipe recipe = singleJsonRecipe(QStringLiteral("\"temperature\": %1").arg(given));
        QCOMPARE(recipe.temperature(), temperature);
        QCOMPARE(recipe.controlInfo().rollover, rollover);
    }

    // The parts are added up as a total, not checked one by one. 90 minutes alone make 5400
    // seconds; 3659 seconds are 1 hour and 59 seconds, which lifts 254h 59min to exactly the limit
    // of 255h 59min 59s; and 1 hour with -30 minutes is accepted because the total of 30 minutes
    // is not negative.
    void addsUpJsonTimerParts() {
        QCOMPARE(singleJsonRecipe(QStringLiteral("\"timer\": {\"minutes\": 90}")).timer(), 5400s);
        QCOMPARE(
            singleJsonRecipe(
                QStringLiteral("\"timer\": {\"hours\": 254, \"minutes\": 59, \"seconds\": 3659}"))
                .timer(),
            255h + 59min + 59s);
        QCOMPARE(
            singleJsonRecipe(QStringLiteral("\"timer\": {\"hours\": 1, \"minutes\": -30}")).timer(),
            30min);
    }

    // A message that ends with a space is only the beginning of the expected text, since the
    // parser's own explanation follows it. The other messages must match in full.
    void refusesBadJson_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // A valid recipe precedes the faulty one in the rows built by the lambda below, as in
        // [{"name": "Tea"}, {"name": 3}]. They show that one bad recipe makes the whole document
        // fail and that the good one is not returned alone.
        const QString ok = QStringLiteral("{\"name\": \"Tea\"}, ");
        const auto recipe = [&](const char* members) {
            return QStringLiteral("{\"recipes\": [%1{%2}]}").arg(ok, QLatin1String(members));
        };
        QTest::newRow("not JSON") << "{\"recipes\": ["
                                  << "Invalid JSON: ";
        QTest::newRow("empty text") << ""
                                    << "Invalid JSON: ";
        QTest::newRow("top level array") << "[]"
                                         << "The JSON document must be an object";
        QTest::newRow("recipes object") << "{\"recipes\": {}}"
                                        << "\"recipes\" must be an array";
        QTest::newRow("element number") << "{\"recipes\": [{}, 3]}"
                                        << "Every recipe must be a JSON object";
        QTest::newRow("name number") << recipe("\"name\": 3") << "\"name\" must be a string";
        // The spelling decides, not the value: 350.0 and 35e1 both equal 350 but are written as
        // floating-point numbers, and "350" is a string. None of them is converted.
        QTest::newRow("temperature 350.0")
            << recipe("\"temperature\": 350.0") << "\"temperature\" must be an integer";
        QTest::newRow("temperature text")
            << recipe("\"temperature\": \"350\"") << "\"temperature\" must be an integer";
        QTest::newRow("temperature exponent")
            << recipe("\"temperature\": 35e1") << "\"temperature\" must be an integer";
        QTest::newRow("timer array") << recipe("\"timer\": []") << "\"timer\" must be an object";
        QTest::newRow("hours text")
            << recipe("\"timer\": {\"hours\": \"1\"}") << "\"hours\" must be an integer";
        QTest::newRow("seconds true")
            << recipe("\"timer\": {\"seconds\": true}") << "\"seconds\" must be an integer";
        QTest::newRow("intensity number")
            << recipe("\"intensity\": 3") << "\"intensity\" must be a string";
        QTest::newRow("timerEnd list")
            << recipe("\"timerEnd\": []") << "\"timerEnd\" must be a string";
        QTest::newRow("256 hours")
            << recipe("\"timer\": {\"hours\": 256}") << "Timer hours cannot exceed 255";
        // 15360 minutes are 256 times 60, the first total past the last permitted hour, though the
        // hours themselves are not given.
        QTest::newRow("minutes adding to 256 hours")
            << recipe("\"timer\": {\"minutes\": 15360}") << "Timer hours cannot exceed 255";
        QTest::newRow("negative seconds")
            << recipe("\"timer\": {\"seconds\": -1}") << "Timer cannot be negative";
        // One hour less 61 minutes leaves -1 minute. A negative part alone is no error, as
        // addsUpJsonTimerParts shows; the total decides.
        QTest::newRow("negative total")
            << recipe("\"timer\": {\"hours\": 1, \"minutes\": -61}") << "Timer cannot be negative";
        // Multiplying this many hours by 3600 does not fit in 64 bits, so the limit has to be
        // noticed without relying on a wrapped product.
        QTest::newRow("hours that overflow")
            << recipe("\"timer\": {\"hours\": 9223372036854775807}")
            << "Timer hours cannot exceed 255";
        QTest::newRow("unsigned hours") << recipe("\"timer\": {\"hours\": 18446744073709551615}")
                                        << "Timer hours cannot exceed 255";
        // Each part fits in a signed 64-bit number of seconds: the minutes times 60 give
        // 9223372036854775800, just 7 below the maximum. Their sum does not fit, and wrapped
        // around it would be -9, which would bring up the message about negative timers instead of
        // this one.
        QTest::newRow("sum that would wrap")
            << recipe(
                   "\"timer\": {\"minutes\": 153722867280912930, \"seconds\": 9223372036854775807}")
            << "Timer hours cannot exceed 255";
    }

    void refusesBadJson() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        const QString failure = jsonFailure(text);
        // Applies the rule of the table: a message with a trailing space is compared as a
        // beginning, any other as a whole. The actual failure text is printed when they differ.
        QVERIFY2(message.endsWith(' ') ? failure.startsWith(message) : failure == message,
                 qPrintable(failure));
    }

    void readsDeeplyNestedJsonWithoutCrashing_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // Both kinds of nesting are built once and then placed at each level where the reader can
        // meet a value: in unknown keys, which it must skip, and in known ones, whose type it must
        // refuse. An empty message in the table stands for a document that has to be read.
        const QString arrays = deeplyNested(QStringLiteral("["), ']');
        const QString objects = deeplyNested(QStringLiteral("{\"a\": "), '}', QStringLiteral("1"));
        const auto document = [](const QString& members) {
            return QStringLiteral("{%1}").arg(members);
        };
        const auto recipe = [&](const QString& members) {
            return document(QStringLiteral("\"recipes\": [{%1}]").arg(members));
        };
        // The deep value comes before the list of recipes, so reading the name "Deep" proves that
        // the reader finds the right place again after skipping it. The two rows below put the
        // deep value next to the name and inside the timer.
        QTest::newRow("unknown top-level key")
            << document("\"notes\": " + arrays + ", \"recipes\": [{\"name\": \"Deep\"}]") << "";
        QTest::newRow("unknown recipe key")
            << recipe("\"notes\": " + objects + ", \"name\": \"Deep\"") << "";
        QTest::newRow("unknown timer key")
            << recipe("\"name\": \"Deep\", \"timer\": {\"notes\": " + arrays + "}") << "";
        QTest::newRow("name") << recipe("\"name\": " + arrays) << "\"name\" must be a string";
        QTest::newRow("temperature")
            << recipe("\"temperature\": " + objects) << "\"temperature\" must be an integer";
        QTest::newRow("timer") << recipe("\"timer\": " + arrays) << "\"timer\" must be an object";
        QTest::newRow("hours") << recipe("\"timer\": {\"hours\": " + arrays + "}")
                               << "\"hours\" must be an integer";
        QTest::newRow("recipe element")
            << document("\"recipes\": [" + arrays + "]") << "Every recipe must be a JSON object";
        QTest::newRow("recipes") << document("\"recipes\": " + objects)
                                 << "\"recipes\" must be an array";
        QTest::newRow("document") << arrays << "The JSON document must be an object";
        // The array text is all openings followed by as many closings, so its first half is 100000
        // opening brackets and nothing else. The brace that document() adds cannot close them.
        QTest::newRow("never closed")
            << document("\"notes\": " + arrays.left(arrays.size() / 2)) << "Invalid JSON: ";
    }

    void readsDeeplyNestedJsonWithoutCrashing() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        if (message.isEmpty()) {
            const RecipeList recipes = ExportService::fromJSON(text);
            QCOMPARE(recipes.size(), std::size_t(1));
            QCOMPARE(recipes.front().name(), QStringLiteral("Deep"));
            return;
        }
        const QString failure = jsonFailure(text);
        // Cuts the text for the log, because a failure message could quote a part of the very long
        // input.
        QVERIFY2(message.endsWith(' ') ? failure.startsWith(message) : failure == message,
                 qPrintable(failure.left(200)));
    }

    // A repeated key replaces the earlier value as a whole and does not merge with it. The second
    // list drops recipe A, the name C overrides B, and the second timer gives 2 minutes, not 1
    // hour and 2 minutes.
    void keepsTheLastValueOfARepeatedKey() {
        const RecipeList recipes = ExportService::fromJSON(QStringLiteral(
            "{\"recipes\": [{\"name\": \"A\"}], \"recipes\": [{\"name\": \"B\", \"timer\": "
            "{\"hours\": 1}, \"timer\": {\"minutes\": 2}, \"name\": \"C\"}]}"));
        QCOMPARE(recipes.size(), std::size_t(1));
        QCOMPARE(recipes.front().name(), QStringLiteral("C"));
        QCOMPARE(recipes.front().timer(), 2min);
    }

    void keepsByteOrderMarkInsideStrings_data() {
        QTest::addColumn<QString>("mark");
        QTest::newRow("escaped") << QStringLiteral("\\ufeff");
        QTest::newRow("as it is") << QString(QChar(0xFEFF));
    }

    void keepsByteOrderMarkInsideStrings() {
        QFETCH(QString, mark);
        const Recipe recipe = singleJsonRecipe(
            QStringLiteral("\"name\": \"%1Tea\", \"intensity\": \"%1Low\"").arg(mark));
        QCOMPARE(recipe.name(), QChar(0xFEFF) + QStringLiteral("Tea"));
        // The mark belongs to the text, so the intensity no longer matches "Low" and falls back to
        // high. Had the mark been dropped, the result would be low.
        QCOMPARE(recipe.controlInfo().intensity, Intensity::high);
        compareRecipes(ExportService::fromJSON(ExportService::toJSON({recipe})), {recipe});
    }

    // At the very start of a document the mark is no content. fromJSON passes over it in a text,
    // and readFile leaves it out of the text it returns, as the comparison with the unmarked
    // document shows.
    void skipsByteOrderMarkBeforeTheDocument() {
        const QString document = QStringLiteral("{\"recipes\": [{\"name\": \"Tea\"}]}");
        const RecipeList recipes = ExportService::fromJSON(QChar(0xFEFF) + document);
        QCOMPARE(recipes.size(), std::size_t(1));
        QCOMPARE(recipes.front().name(), QStringLiteral("Tea"));
        const QString path = _dir.filePath(QStringLiteral("marked.json"));
        QVERIFY(testing::writeFile(path, "\xEF\xBB\xBF" + document.toUtf8()));
        QCOMPARE(ExportService::readFile(path), document);
    }

    // A temperature clamps and a timer part is refused, whether the number fits in 64 bits or not.
    void readsHugeIntegersAlikeInBothFormats_data() {
        // The rows lie on both sides of the 64-bit limits. A digit string too long for 64 bits
        // must keep its sign: positive ones end at 510 or over the timer limit, negative ones at
        // 75 or below zero.
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("temperature");
        QTest::addColumn<QString>("timerFailure");
        const QString tooLong = QStringLiteral("Timer hours cannot exceed 255");
        const QString negative = QStringLiteral("Timer cannot be negative");
        QTest::newRow("int64 max") << "9223372036854775807" << 510 << tooLong;
        QTest::newRow("int64 max + 1") << "9223372036854775808" << 510 << tooLong;
        QTest::newRow("uint64 max + 1") << "18446744073709551616" << 510 << tooLong;
        QTest::newRow("int64 min") << "-9223372036854775808" << 75 << negative;
        QTest::newRow("int64 min - 1") << "-9223372036854775809" << 75 << negative;
        QTest::newRow("-(uint64 max + 1)") << "-18446744073709551616" << 75 << negative;
    }

    void readsHugeIntegersAlikeInBothFormats() {
        QFETCH(QString, number);
        QFETCH(int, temperature);
        QFETCH(QString, timerFailure);
        QCOMPARE(singleJsonRecipe("\"temperature\": " + number).temperature(), temperature);
        const RecipeList fromCsv =
            ExportService::fromCSV(header + "A," + number + ",0,0,0,High,At Temp,Off");
        QCOMPARE(fromCsv.size(), std::size_t(1));
        QCOMPARE(fromCsv.front().temperature(), temperature);
        const QStringList timerKeys{"hours", "minutes", "seconds"};
        // Puts the number into hours, minutes and seconds in turn. The same fault has a different
        // reach in the two formats: JSON refuses the document, while CSV skips the line and goes
        // on, which the second record, B, makes visible.
        for (qsizetype part = 0; part < timerKeys.size(); ++part) {
            QCOMPARE(jsonFailure(QStringLiteral("{\"recipes\": [{\"timer\": {\"%1\": %2}}]}")
                                     .arg(timerKeys[part], number)),
                     timerFailure);
            QStringList fields{"A", "300", "0", "0", "0", "High", "At Temp", "Off"};
            // The timer parts follow the name and the temperature, so hours, minutes and seconds
            // are the fields 2, 3 and 4.
            fields[2 + part] = number;
            const RecipeList skipped = ExportService::fromCSV(header + fields.join(',') +
                                                              "\nB,300,0,0,1,High,At Temp,Off");
            QCOMPARE(skipped.size(), std::size_t(1));
            QCOMPARE(skipped.front().name(), QStringLiteral("B"));
        }
    }

    void roundTripsJson() {
        compareRecipes(ExportService::fromJSON(ExportService::toJSON(sampleRecipes())),
                       sampleRecipes());
    }

    // --- CSV ------------------------------------------------------------------------------------

    void splitsCsvFields_data() {
        // A line has one field more than it has separators outside quotation marks, so even an
        // empty line gives one empty field. Blanks are kept; trimming is not the splitter's part.
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("plain") << "a,b,c" << QStringList{"a", "b", "c"};
        QTest::newRow("empty line") << "" << QStringList{""};
        QTest::newRow("empty fields") << ",," << QStringList{"", "", ""};
        QTest::newRow("quoted comma") << "\"Rice, brown\",1" << QStringList{"Rice, brown", "1"};
        QTest::newRow("doubled quote") << "\"Say \"\"hi\"\"\",1" << QStringList{"Say \"hi\"", "1"};
        // A quotation mark switches quoting on or off anywhere in a field, not just at its start:
        // in ab"c,d"e the comma is text and the marks vanish, giving abc,de. A doubled mark stands
        // for one mark only within a quoted stretch; outside, as in a""b, it opens and closes an
        // empty stretch and leaves ab.
        QTest::newRow("quote mid field") << "ab\"c,d\"e,f" << QStringList{"abc,de", "f"};
        QTest::newRow("open quote at end") << "a,\"b,c" << QStringList{"a", "b,c"};
        QTest::newRow("spaces kept") << " a , b " << QStringList{" a ", " b "};
        QTest::newRow("doubled quote outside quotes") << "a\"\"b" << QStringList{"ab"};
        QTest::newRow("empty quoted") << "\"\",x" << QStringList{"", "x"};
    }

    void splitsCsvFields() {
        QFETCH(QString, line);
        QFETCH(QStringList, fields);
        QCOMPARE(CsvLineSplitter::fields(line), fields);
    }

    void splitsCsvLines_data() {
        // A line feed, a carriage return and the pair of both each count as one break. A break
        // ends a line instead of starting another, so a final one adds nothing, while a lone break
        // gives one empty line. Blank lines are kept, with their blanks.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("final break") << "a\nb\n" << QStringList{"a", "b"};
        QTest::newRow("no final break") << "a\nb" << QStringList{"a", "b"};
        QTest::newRow("crlf and cr") << "a\r\nb\rc\r\n" << QStringList{"a", "b", "c"};
        QTest::newRow("blank lines") << "a\n\n\r\n \nb" << QStringList{"a", "", "", " ", "b"};
        QTest::newRow("lone break") << "\n" << QStringList{""};
    }

    void splitsCsvLines() {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(CsvLineSplitter::lines(text), lines);
    }

    void writesCsv() {
        QCOMPARE(ExportService::toCSV({}), header);
        RecipeList recipes = sampleRecipes();
        // The names added here test when quoting is needed: for line breaks of either kind and for
        // a blank at the start, even the wide one, U+3000. The reader trims the ends of a record,
        // so an unquoted leading blank would be lost when the file is read again. An empty name
        // needs no quotation marks.
        recipes.push_back(makeRecipe(QStringLiteral("Two\nlines"), 300));
        recipes.push_back(makeRecipe(QStringLiteral("Carriage\rreturn"), 300));
        recipes.push_back(makeRecipe(QStringLiteral(" Blank first"), 300));
        recipes.push_back(makeRecipe(QStringLiteral("\u3000Wide blank first"), 300));
        recipes.push_back(makeRecipe(QString(), 300));
        // The temperature 0 is written as stored, although the readers would raise it to 75, so
        // this recipe would not survive a round trip unchanged.
        recipes.push_back(Recipe(QStringLiteral("Short"), SettingsBytes{0, 0}));
        QCOMPARE(ExportService::toCSV(recipes),
                 header +
                     QStringLiteral("Tea,212,0,0,0,Low,Immediate,Off\n"
                                    "\"Rice, brown\",350,1,30,0,Med-High,At Temp,Keep Warm\n"
                                    "\"Say \"\"cheese\"\"\",510,255,59,59,Med-Low,Manual,Repeat\n"
                                    "Crème brûlée,256,0,0,45,High,Immediate,Off\n"
                                    "\"Two\nlines\",300,0,0,0,Low,Immediate,Off\n"
                                    "\"Carriage\rreturn\",300,0,0,0,Low,Immediate,Off\n"
                                    "\" Blank first\",300,0,0,0,Low,Immediate,Off\n"
                                    "\"\u3000Wide blank first\",300,0,0,0,Low,Immediate,Off\n"
                                    ",300,0,0,0,Low,Immediate,Off\n"
                                    "Short,0,0,0,0,Low,Immediate,Off\n"));
    }

    // The temperature and the timer, in seconds, describe the first recipe read; the names list
    // all of them and so show which lines were skipped.
    void readsCsvLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("temperature");
        QTest::addColumn<int>("timer");
        // Takes the lines as Latin-1, which suits the plain ASCII rows. Rows with other characters
        // join the header with a QStringLiteral instead, as UTF-8 bytes would turn into wrong
        // letters here.
        const auto csv = [](const char* lines) { return header + QLatin1String(lines); };
        QTest::newRow("temperature not a number") << csv("Steak,abc,1,30,0,High,At Temp,Keep Warm")
                                                  << QStringList{"Steak"} << 350 << 5400;
        QTest::newRow("temperature above range")
            << csv("Steak,600,0,0,0,High,At Temp,Off") << QStringList{"Steak"} << 510 << 0;
        // Blanks and tabs around a number and a plus sign are accepted. One hour and -30 minutes
        // add up to 1800 seconds, the same rule as for JSON.
        QTest::newRow("blanks and sign around numbers")
            << csv("Steak, 300 ,+1,\t-30 ,0,High,At Temp,Off") << QStringList{"Steak"} << 300
            << 1800;
        // Eight fields are the minimum: line A lacks one and is skipped, while B's ninth field is
        // ignored.
        QTest::newRow("seven fields skipped, nine read")
            << csv("A,300,0,0,0,High,At Temp\nB,300,0,0,0,High,At Temp,Off,extra")
            << QStringList{"B"} << 300 << 0;
        // The first line is passed over as the header whatever it contains, so a file without one
        // loses its first recipe.
        QTest::newRow("no header loses first line")
            << QString("A,300,0,0,0,High,At Temp,Off\nB,300,0,0,0,High,At Temp,Off\n")
            << QStringList{"B"} << 300 << 0;
        QTest::newRow("line breaks in a quoted name kept as written")
            << csv("\"Two\nlines\",300,0,0,0,High,At Temp,Off\n"
                   "  \"Three\r\nlines\rhere\",300,0,0,0,Low,Manual,Off\n"
                   "D,300,0,0,0,Low,Manual,Off")
            << QStringList{"Two\nlines", "Three\r\nlines\rhere", "D"} << 300 << 0;
        // The mark after 12 opens a quoted stretch that swallows the commas up to the end of the
        // line, leaving a single field, so the line is skipped. The stretch must not run on into
        // the next line, or recipe E would be lost as well.
        QTest::newRow("quotation mark inside a field ends with its line")
            << csv("12\" Pizza,450,0,10,0,High,At Temp,Off\nE,300,0,0,0,Low,Manual,Off")
            << QStringList{"E"} << 300 << 0;
        QTest::newRow("quoted name never closed ends with its line")
            << csv("\"Open,300,0,0,0,Low,Manual,Off\nF,300,0,0,0,Low,Manual,Off")
            << QStringList{"F"} << 300 << 0;
        QTest::newRow("blank lines and trimmed ends")
            << csv("\n   \n  D,300,0,0,0,High,At Temp,Off  \r\n\t\r\n") << QStringList{"D"} << 300
            << 0;
        QTest::newRow("empty name kept")
            << csv(",300,0,0,0,High,At Temp,Off") << QStringList{""} << 300 << 0;
        // 255 hours, 59 minutes and 59 seconds are 918000 + 3540 + 59 = 921599 seconds, the
        // longest timer that is read. Line A is one hour count higher and is left out.
        QTest::newRow("timer over 255 hours skipped")
            << csv("A,300,256,0,0,High,At Temp,Off\nB,300,255,59,59,High,At Temp,Off")
            << QStringList{"B"} << 300 << 921599;
        QTest::newRow("negative timer skipped")
            << csv("A,300,0,0,-1,High,At Temp,Off\nB,300,0,0,1,High,At Temp,Off")
            << QStringList{"B"} << 300 << 1;
        QTest::newRow("overflowing timer skipped")
            << csv("A,300,9223372036854775807,0,0,High,At Temp,Off\nB,300,0,0,0,High,At Temp,Off")
            << QStringList{"B"} << 300 << 0;
        QTest::newRow("temperature beyond 64 bits clamped")
            << csv("A,99999999999999999999,0,0,0,High,At Temp,Off") << QStringList{"A"} << 510 << 0;
        // A decimal is treated like any text that is no number and gives the default, 350 or 0.
        // The row above differs: its digits do form an integer, merely a very large one, so it is
        // clamped to 510.
        QTest::newRow("decimal is not a number")
            << csv("A,300.0,1.5,0,0,High,At Temp,Off") << QStringList{"A"} << 350 << 0;
        QTest::newRow("byte order mark starting a line or a field is kept")
            << QString(header + QStringLiteral("\uFEFFTea,212,0,0,0,\uFEFFLow,Immediate,Off"))
            << QStringList{QStringLiteral("\uFEFFTea")} << 212 << 0;
        QTest::newRow("characters beyond ASCII, lone carriage returns")
            << QString(header + QStringLiteral("Crème brûlée 🍮,300,0,1,0,High,At Temp,Off\r"
                                               "\"Tee, «grün»\",80,0,0,0,Low,At Temp,Off"))
            << QStringList{QStringLiteral("Crème brûlée 🍮"), QStringLiteral("Tee, «grün»")} << 300
            << 60;
        // Spreadsheets of many locales separate with semicolons; the header line tells which.
        const QString semicolonHeader = QStringLiteral(
            "Name;Temperature;Timer Hours;Timer Minutes;Timer Seconds;Intensity;Timer Start;"
            "Timer End\r\n");
        // With semicolons as the separator, the comma in "Tee, grün" needs no quotation marks,
        // while the semicolon in "Suppe; heiß" does. The 3 in the fourth field makes 180 seconds.
        QTest::newRow("commas are text")
            << semicolonHeader + "Tee, grün;80;0;3;0;Low;At Temp;Off\r\n"
                                 "\"Suppe; heiß\";200;1;0;0;High;Manual;Keep Warm\r\n"
            << QStringList{"Tee, grün", "Suppe; heiß"} << 80 << 180;
        // The header has just three names, yet the record below it is read with eight fields: the
        // header's names and their number are not checked.
        QTest::newRow("quoted header") << "\"Name\";\"Temp, °F\";\"Hours\"\n"
                                          "A;300;0;0;1;High;At Temp;Off"
                                       << QStringList{"A"} << 300 << 1;
        QTest::newRow("semicolons in a comma header's names")
            << header + "A;B,300,0,0,1,High,At Temp,Off" << QStringList{"A;B"} << 300 << 1;
        // The header holds one semicolon and one comma, and a tie goes to the comma. Semicolons in
        // the records themselves play no part in the choice, so A;B stays one name.
        QTest::newRow("as many of each stays commas")
            << "Name;Temp,Hours\nA;B,300,0,0,1,High,At Temp,Off" << QStringList{"A;B"} << 300 << 1;
    }

    void readsCsvLines() {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        QFETCH(int, temperature);
        QFETCH(int, timer);
        // The same lines, from text and from a file read as UTF-8 bytes behind a byte order mark.
        const QString path = _dir.filePath(QStringLiteral("lines.csv"));
        QVERIFY(testing::writeFile(path, "\xEF\xBB\xBF" + text.toUtf8()));
        for (const RecipeList& recipes :
             {ExportService::fromCSV(text),
              ExportService::importFile(path, ExportService::Format::csv)}) {
            QStringList actualNames;
            for (const Recipe& recipe : recipes) {
                actualNames << recipe.name();
            }
            QCOMPARE(actualNames, names);
            // The comparison of the names makes front() valid here, provided that each table row
            // expects at least one recipe. Inputs that yield none belong in
            // readsNothingFromUnusableCsv.
            QCOMPARE(recipes.front().temperature(), temperature);
            QCOMPARE(recipes.front().timer(), std::chrono::seconds(timer));
            QCOMPARE(recipes.front().controlInfo().rollover, temperature > 255);
        }
    }

    void splitsCsvRecords_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("records");
        // Each expected record is written as the number of its first line, a colon and its text as
        // it stood, quotation marks included.
        QTest::newRow("lines") << "a\nb\r\nc\rd\n" << QStringList{"1:a", "2:b", "3:c", "4:d"};
        QTest::newRow("quoted first field across lines")
            << "\"a\nb\",1\n\"c\r\n\rd\"\ne"
            << QStringList{"1:\"a\nb\",1", "3:\"c\r\n\rd\"", "6:e"};
        QTest::newRow("quoted later field across lines")
            << "x, \"a\nb\"\nc" << QStringList{"1:x, \"a\nb\"", "3:c"};
        QTest::newRow("doubled quotation marks stay inside")
            << "\"a\"\"\nb\"\nc" << QStringList{"1:\"a\"\"\nb\"", "3:c"};
        // Only a quotation mark at the start of a field may carry a record over a line break. One
        // that opens inside a field, or reopens after the field's closing mark as in the next row,
        // ends with its line.
        QTest::newRow("stretch opened inside a field")
            << "a\"b\nc\"\nd" << QStringList{"1:a\"b", "2:c\"", "3:d"};
        QTest::newRow("stretch reopened inside a field")
            << "\"a\"b\"c\nd\"" << QStringList{"1:\"a\"b\"c", "2:d\""};
        // Without a closing mark anywhere, the text is split at the line breaks as if the
        // quotation had never begun. One stray mark thus costs one line and not the rest of the
        // file.
        QTest::newRow("never closed") << "\"a\nb\nc" << QStringList{"1:\"a", "2:b", "3:c"};
        QTest::newRow("closed, then another never closed")
            << "\"a\nb\",\"c\nd\ne" << QStringList{"1:\"a\nb\",\"c", "3:d", "4:e"};
        QTest::newRow("blank lines counted")
            << "\n\n\"a\n\"\n\nb" << QStringList{"1:", "2:", "3:\"a\n\"", "5:", "6:b"};
    }

    // Records as the reader takes them, from text and from UTF-8 bytes alike.
    void splitsCsvRecords() {
        QFETCH(QString, text);
        QFETCH(QStringList, records);
        QStringList fromText;
        CsvLineSplitter::forEachRecord(
            QStringView(text), u',', [&](qsizetype line, QStringView record) {
                fromText << QString::number(line) + ':' + record.toString();
                return true;
            });
        QCOMPARE(fromText, records);
        // The view handed to the splitter does not own its bytes, so they are kept in a variable
        // for the whole call. The callbacks likewise copy each record into a string.
        const QByteArray utf8 = text.toUtf8();
        QStringList fromBytes;
        CsvLineSplitter::forEachRecord(
            QByteArrayView(utf8), u',', [&](qsizetype line, QByteArrayView record) {
                fromBytes << QString::number(line) + ':' + QString::fromUtf8(record);
                return true;
            });
        QCOMPARE(fromBytes, records);
    }

    // Each line that is skipped, and each number that is not one, is told with its line.
    void reportsSkippedLines_data() {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("summary");
        // Empty numbers and unknown enumeration texts are read as defaults without a word in the
        // report; blank lines are not counted as skipped either. Only text that is no number is
        // worth a remark.
        QTest::newRow("nothing to tell")
            << "A,300,,,,High,At Temp,Off\n\n   \nB,300,0,0,1,Bold,Never,Off"
            << "Imported 2 recipes";
        QTest::newRow("each reason")
            << "A,300,0,0,0,High,At Temp\n"
               "B,300,256,0,0,High,At Temp,Off\n"
               "C,300,0,0,-1,High,At Temp,Off\n"
               "D,300,0,0,0,High,At Temp,Off"
            << "Imported 1 recipes; 3 lines skipped: line 2, only 7 of 8 fields; line 3, timer "
               "hours cannot exceed 255; line 4, timer cannot be negative";
        QTest::newRow("numbers that are not numbers")
            << "A,hot,1.5,0,0,High,At Temp,Off\nB, 300 ,x,0,0,High,At Temp,Off"
            << "Imported 2 recipes; 2 lines read with defaults: line 2, temperature 'hot' is not "
               "a number (read as 350), timer hours '1.5' is not a number (read as 0); line 3, "
               "timer hours 'x' is not a number (read as 0)";
        QTest::newRow("lines after names of two lines")
            << "\"Two\nlines\",300,0,0,0,High,At Temp,Off\n\nE;300\n"
               "F,300,0,0,0,High,At Temp,Off,\"more\nlines\"\nG,300,0,0,0,High,At Temp"
            << "Imported 2 recipes; 2 lines skipped: line 5, only 1 of 8 fields; line 8, only 7 "
               "of 8 fields";
        // The report names the first three skipped lines and counts the rest: five are skipped, so
        // two remain. Hexadecimal notation is not taken as a number and gives 350.
        QTest::newRow("shortened past a few")
            << "a\nb\nc\nd\ne\nF,300,0,0,0,High,At Temp,Off\nG,0x1F,0,0,0,High,At Temp,Off"
            << "Imported 2 recipes; 5 lines skipped: line 2, only 1 of 8 fields; line 3, only 1 "
               "of 8 fields; line 4, only 1 of 8 fields; … and 2 more; 1 line read with defaults: "
               "line 8, temperature '0x1F' is not a number (read as 350)";
        // The value is cut after 24 characters, the tab counting as one although it is shown as
        // U+0009. The quotation marks around the field keep that tab from being trimmed.
        QTest::newRow("long and odd values shown short")
            << "A,\"\tsome very long text that goes on and on\",0,0,0,High,At Temp,Off"
            << "Imported 1 recipes; 1 line read with defaults: line 2, temperature "
               "'U+0009some very long text tha…' is not a number (read as 350)";
    }

    // Reads the same lines from a file and from a text, so that both routes must report
    // identically, down to the line numbers.
    void reportsSkippedLines() {
        QFETCH(QString, lines);
        QFETCH(QString, summary);
        const QString path = _dir.filePath(QStringLiteral("report.csv"));
        QVERIFY(testing::writeFile(path, (header + lines).toUtf8()));
        ImportReport fromFile;
        const RecipeList recipes =
            ExportService::importFile(path, ExportService::Format::csv, nullptr, &fromFile);
        QCOMPARE(fromFile.summary(), summary);
        QCOMPARE(fromFile.recipeCount(), recipes.size());
        ImportReport fromText;
        ExportService::fromCSV(header + lines, nullptr, &fromText);
        QCOMPARE(fromText.summary(), summary);
    }

    // A JSON file is read whole or not at all: its report counts the recipes.
    void reportsJsonRecipeCount() {
        const QString path = _dir.filePath(QStringLiteral("report.json"));
        ExportService::exportFile(path, ExportService::Format::json, sampleRecipes());
        ImportReport report;
        ExportService::importFile(path, ExportService::Format::json, nullptr, &report);
        QCOMPARE(report.summary(), QStringLiteral("Imported 4 recipes"));
    }

    void readsNothingFromUnusableCsv() {
        // Nothing to read is no error: an empty text, a header alone and lines that are all
        // skipped give an empty list. The second bad line never closes its quotation mark, so its
        // commas separate nothing.
        QCOMPARE(ExportService::fromCSV(QString()).size(), std::size_t(0));
        QCOMPARE(ExportService::fromCSV(header).size(), std::size_t(0));
        QCOMPARE(ExportService::fromCSV(header + "a,b\n\"open,1,2,3,4,5,6,7\n").size(),
                 std::size_t(0));
    }

    void roundTripsCsv() {
        compareRecipes(ExportService::fromCSV(ExportService::toCSV(sampleRecipes())),
                       sampleRecipes());
    }

    // Every character a record can store, alone, starting, inside and ending a name, through a
    // file written and read again.
    void roundTripsEveryStorableCharacterThroughACsvFile() {
        RecipeList recipes;
        // Runs from 1 to 255 with four names for each code, which makes the 1020 recipes expected
        // below. The temperatures run from 76 to 330, within the permitted range and across the
        // rollover boundary, so none is clamped.
        for (char16_t code = 0x01; code <= 0xFF; ++code) {
            const QString c(QChar{code});
            for (const QString& name : {c, c + "Tea", "Tea" + c + "Pot", "Tea" + c}) {
                recipes.push_back(makeRecipe(name, 75 + code, std::chrono::seconds(code)));
            }
        }
        const QString path = _dir.filePath(QStringLiteral("every character.csv"));
        ExportService::exportFile(path, ExportService::Format::csv, recipes);
        ImportReport report;
        compareRecipes(
            ExportService::importFile(path, ExportService::Format::csv, nullptr, &report), recipes);
        // The summary mentions neither skipped lines nor defaults, which shows that no name was
        // mistaken for a separator, a line break or a blank line.
        QCOMPARE(report.summary(), QStringLiteral("Imported 1020 recipes"));
    }

    // --- files ----------------------------------------------------------------------------------

    void writesAndReadsUtf8Files() {
        const QString path = _dir.filePath(QStringLiteral("recipes.csv"));
        const QString text = ExportService::toCSV(sampleRecipes());
        ExportService::writeFile(path, text);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compares the raw bytes, so a byte order mark or converted line breaks in the written
        // file would be noticed, which reading through readFile alone might hide.
        QCOMPARE(file.readAll(), text.toUtf8());
        QCOMPARE(ExportService::readFile(path), text);
        // Writes a shorter text over a longer one. If the old file were not cut off, the end of
        // the former text would follow "short".
        ExportService::writeFile(path, QStringLiteral("short"));
        QCOMPARE(ExportService::readFile(path), QStringLiteral("short"));
    }

    void refusesFilesThatAreNotUtf8_data() {
        QTest::addColumn<QByteArray>("bytes");
        // The first three rows stop in the middle of a character at the end of the file, where a
        // decoder may still be waiting for more bytes and report no error by itself. The last two
        // are malformed within the text.
        QTest::newRow("two-byte character cut off") << QByteArray("Cr\xC3");
        QTest::newRow("three-byte character cut off") << QByteArray("Tea \xE2\x82");
        QTest::newRow("four-byte character cut off") << QByteArray("Tea \xF0\x9F\x8D");
        QTest::newRow("stray continuation byte") << QByteArray("Tea\x80 hot");
        QTest::newRow("overlong form") << QByteArray("Tea\xC0\xAF");
    }

    void refusesFilesThatAreNotUtf8() {
        QFETCH(QByteArray, bytes);
        const QString path = _dir.filePath(QStringLiteral("cut.json"));
        QVERIFY(testing::writeFile(path, bytes));
        QVERIFY_THROWS_EXCEPTION(FormatError, ExportService::readFile(path));
        // An import is all or nothing: not a part of the lines before the fault.
        QVERIFY(
            testing::writeFile(path, header.toUtf8() + "A,300,0,0,0,High,At Temp,Off\n" + bytes));
        // In CSV the first record is valid and a faulty line would normally just be skipped, but
        // bytes that are not UTF-8 make the whole import fail.
        for (const auto format : {ExportService::Format::csv, ExportService::Format::json}) {
            QVERIFY_THROWS_EXCEPTION(FormatError, ExportService::importFile(path, format));
        }
    }

    // Neither would ever end: a pipe nobody writes to, and an endless device.
    void refusesWhatIsNotARegularFile_data() {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("named pipe") << true;
        QTest::newRow("link to a device") << false;
    }

    void refusesWhatIsNotARegularFile() {
        QFETCH(bool, pipe);
        const QString path = _dir.filePath(pipe ? QStringLiteral("pipe.json") : "zero.json");
        if (pipe) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            // The path names a link, not the device, so the check must look at what the link leads
            // to. The message nevertheless gives the path that was asked for.
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        }
        try {
            ExportService::readFile(path);
            // Reached when no exception was thrown; it marks the test as failed and leaves the
            // function.
            QFAIL("read");
        } catch (const FileSystemError& error) {
            QCOMPARE(error.message(), QStringLiteral("Not a regular file: ") + path);
        }
    }

    void refusesFilesLargerThanTheLimit() {
        const QString path = _dir.filePath(QStringLiteral("huge.csv"));
        QFile file(path);
        // Sparse: takes no room on the disk.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(ExportService::maxFileSize + 1));
        file.close();
        try {
            ExportService::readFile(path);
            QFAIL("read");
        } catch (const FileSystemError& error) {
            // The limit is spelled out here while the size of the file comes from maxFileSize, so
            // the two must be changed together.
            QVERIFY2(error.message().contains(QStringLiteral("256 MiB")),
                     qPrintable(error.message()));
        }
    }

    // The read that the window's import and the command-line tool share stops at the recipe
    // beyond the limit: a file of tiny recipes cannot make it grow further, and a CSV file is
    // refused whole rather than read in part.
    void refusesMoreRecipesThanTheLimit_data() {
        QTest::addColumn<ExportService::Format>("format");
        QTest::addColumn<QByteArray>("content");
        const auto limit = static_cast<qsizetype>(ExportService::maxRecipes);
        // Both contents hold exactly one recipe more than permitted: the JSON text ends with an
        // extra {} after the repeated ones, and the CSV text repeats its line once more. Each CSV
        // line has seven commas and so the required eight fields. At 9 bytes a line, that is about
        // 18 MB, well below the limit on the file size, which would otherwise be reported first.
        QTest::newRow("JSON") << ExportService::Format::json
                              << "{\"recipes\": [" + QByteArray("{},").repeated(limit) + "{}]}";
        QTest::newRow("CSV") << ExportService::Format::csv
                             << header.toUtf8() + QByteArray("a,,,,,,,\n").repeated(limit + 1);
    }

    void refusesMoreRecipesThanTheLimit() {
        QFETCH(ExportService::Format, format);
        QFETCH(QByteArray, content);
        const QString path = _dir.filePath(QStringLiteral("many"));
        QVERIFY(testing::writeFile(path, content));
        content.clear();
        try {
            ExportService::importFile(path, format);
            QFAIL("read");
        } catch (const FormatError& error) {
            // Unlike too few fields or a bad timer, which cost one line, passing this limit ends a
            // CSV import with an exception. The number is written out, so it must follow
            // maxRecipes.
            QCOMPARE(error.message(), QStringLiteral("The file holds more than 2000000 recipes; "
                                                     "Hobwright reads at most 2000000"));
        }
    }

    void reportsFileFailures() {
        const QString missing = _dir.filePath(QStringLiteral("missing.json"));
        QVERIFY_THROWS_EXCEPTION(FileSystemError, ExportService::readFile(missing));
        // A folder exists and yet cannot be read as a file, so it has to fail in the same way as a
        // missing path.
        QVERIFY_THROWS_EXCEPTION(FileSystemError, ExportService::readFile(_dir.path()));
        const QString latin1 = _dir.filePath(QStringLiteral("latin1.csv"));
        // The byte E8 would begin a three-byte character in UTF-8, but an m follows. The file
        // itself can be read, so the error is one of format and not of the file system.
        QVERIFY(testing::writeFile(latin1, QByteArray("Cr\xE8me,300\n")));
        QVERIFY_THROWS_EXCEPTION(FormatError, ExportService::readFile(latin1));
        // The folders above the file do not exist, and writeFile is expected to fail rather than
        // create them.
        const QString unwritable = _dir.filePath(QStringLiteral("no/such/folder/out.json"));
        QVERIFY_THROWS_EXCEPTION(FileSystemError, ExportService::writeFile(unwritable, "{}"));
        QVERIFY(!QFile::exists(unwritable));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header; without it,
// the meta-object code would be missing when linking.
QTEST_GUILESS_MAIN(TestExportService)
#include "test_export_service.moc"
