/*
 * Starts the command-line tool as a separate process and judges it by its exit code, its two
 * output streams and the files it leaves behind. The inputs and most of the expected texts are
 * built in this process with the same recipe, file, export and backup classes, then written to one
 * temporary folder that the tests share. A function ending in _data runs before its namesake and
 * may write the files its rows name, so what is on disk depends on which tests have already run.
 * Across the tests, exit code 0 means done, 1 means differences, problems or nothing to give, and
 * 2 means the command was refused or failed.
 */
#include "services/backup_service.h"
#include "services/export_service.h"
#include "services/file_service.h"
#include "support/cli_runner.h"
#include "support/recipe_fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#include <unistd.h>

using namespace hobwright;
using namespace std::chrono_literals;
using hobwright::testing::CliRun;
using hobwright::testing::CliStart;
using hobwright::testing::finishCli;
using hobwright::testing::makeRecipe;
using hobwright::testing::runCli;

namespace {

// Like runCli, for output that is not text.
QByteArray runCliForBytes(const QStringList& arguments, const QByteArray& input) {
    // The output stays a QByteArray throughout, because decoding a device file as text would
    // change bytes such as 0xFF.
    QProcess process;
    process.start(QStringLiteral(HOBWRIGHT_CLI_PATH), arguments);
    process.write(input);
    // Closing the channel gives the tool its end of input once the written bytes are through;
    // without it, a command that reads standard input to the end would wait until the timeout.
    process.closeWriteChannel();
    // A timeout, a failed start and a non-zero exit code all come back as an empty array, so a
    // caller must compare with something that is not empty for a failure to show.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return QByteArray();
    }
    return process.readAllStandardOutput();
}

// Runs the CLI in `directory` through sh, so that the last argument may hold bytes a QString
// cannot carry: printf turns the octal escapes in `printfName` (such as \351) into raw bytes.
CliRun runCliWithRawName(const QString& directory, const QStringList& arguments,
                         const QString& printfName) {
    // The working directory lets the raw name stay relative, so the bytes under test are the whole
    // argument.
    QProcess process;
    process.setWorkingDirectory(directory);
    // After -c and the script, sh takes the next argument as $0, here the tool's path, and the one
    // after as $1, the escaped name. The shift drops only $1, so "$@" is then exactly `arguments`,
    // and the decoded name is added last. With exec the tool takes the shell's place, so the exit
    // code read afterwards is the tool's own.
    const QString script = QStringLiteral(R"(name=$(printf "$1"); shift; exec "$0" "$@" "$name")");
    process.start(QStringLiteral("/bin/sh"),
                  QStringList{"-c", script, QStringLiteral(HOBWRIGHT_CLI_PATH), printfName} +
                      arguments);
    return finishCli(process);
}

// Names and settings that every format carries: Latin-1 names without line feeds or blanks at
// the ends, temperatures 75-510, minutes and seconds below 60, settings bytes 0 and 1 zero.
RecipeList carriedRecipes() {
    // The values sit where a conversion is likely to slip: a comma and double quotes that CSV must
    // quote, accented letters, both ends of the temperature range, 256 as the first value that
    // needs more than eight bits, and a timer of 255 h 59 min 59 s, which is 921599 seconds.
    return {makeRecipe(QStringLiteral("Tea"), 212),
            makeRecipe(QStringLiteral("Rice, brown"), 350, 5400s, Intensity::medHigh,
                       TimerStart::atTemp, TimerEnd::keepWarm),
            makeRecipe(QStringLiteral("Say \"cheese\""), 510, 255h + 59min + 59s, Intensity::medLow,
                       TimerStart::manual, TimerEnd::repeat),
            makeRecipe(QStringLiteral("Crème brûlée à la française"), 256, 45s),
            makeRecipe(QStringLiteral("Stock"), 75, 3h, Intensity::high, TimerStart::immediate,
                       TimerEnd::off)};
}

// Names count from 0 and are unique, so a recipe found in an output tells which position it came
// from: the last of 224 is "Recipe 223".
RecipeList numberedRecipes(int count) {
    RecipeList recipes;
    for (int i = 0; i < count; ++i) {
        // The remainder keeps temperatures between 75 and 474 however many recipes are asked for;
        // recipe 223 gets 298.
        recipes.push_back(makeRecipe(QStringLiteral("Recipe %1").arg(i), 75 + i % 400));
    }
    return recipes;
}

// A record "AB", 0, "CD" at slot 0 with the temperature byte 200: the bytes after the name's end
// are stored and summed like any other. 'A'+'B'+'C'+'D'+200 = 466, which is 210 modulo 256;
// without "CD" the sum would be 331, which is 75.
QByteArray fileWithHiddenNameBytes(char checksum) {
    // A file full of 0xFF is one without recipes, so the record placed at slot 0 below is the only
    // one and reading ends right after it.
    QByteArray bytes(FileService::fileSize, '\xFF');
    QByteArray record(Recipe::recordSize, '\0');
    // The length 5 must be given: built from the literal alone, the array would end at the zero
    // byte and "CD" would be lost.
    record.replace(0, 5, QByteArray("AB\0CD", 5));
    record[Recipe::nameSize + 2] = char(200);
    // The checksum is the last byte of the record. It is taken from the caller instead of
    // computed, so that one row can pass the right sum and another a wrong one.
    record[Recipe::recordSize - 1] = checksum;
    bytes.replace(0, Recipe::recordSize, record);
    return bytes;
}

// Overwrites as many bytes as it inserts, so the size stays the same as long as the replacement
// ends within the data. `bytes` is taken by value, which lets several rows start from one
// undamaged array.
QByteArray withBytes(QByteArray bytes, int offset, const QByteArray& replacement) {
    bytes.replace(offset, replacement.size(), replacement);
    return bytes;
}

// A file that cannot be opened reads as empty, the same as a file of no bytes.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Local time, because the listing of backups is compared with these same clock readings.
QDateTime localTime(int year, int month, int day, int hour, int minute, int second) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::LocalTime);
}

// The copy the application's backup service makes of `file` as it is now, stamped `time`.
QString backupAt(const QString& file, const QDateTime& time) {
    // The clock counts in microseconds, hence the factor 1000 on Qt's milliseconds. It is a static
    // setting that serves the whole process, so it is cleared again as soon as the copy is made;
    // otherwise later backups would carry this stamp too.
    BackupService::setClock([time] { return time.toMSecsSinceEpoch() * 1000; });
    const std::optional<QString> copy = BackupService::createBackup(file);
    BackupService::setClock({});
    // An empty string means that no copy was made, so callers that depend on the copy check the
    // name before they use it.
    return copy.value_or(QString());
}

// Ends the last line with a line feed as well, which is how `show` prints; an empty list gives an
// empty string.
QString linesOf(const RecipeList& recipes) {
    QString lines;
    for (const Recipe& recipe : recipes) {
        lines += recipe.toString() + '\n';
    }
    return lines;
}

} // namespace

// Qt Test runs the private slots in the order they are declared and runs a slot once for each row
// of its _data function. One object serves them all, so `_dir` keeps its files from test to test,
// and a name used twice, such as HWD310.FA1, is simply written again. A test that needs a file to
// be absent has to use a name that no earlier test writes.
class TestCli : public QObject {
    Q_OBJECT

    QTemporaryDir _dir;
    // The home folder of the tool and of the backups made here.
    QTemporaryDir _home;

    // Only builds the name; nothing is created, so it serves for missing files and outputs too.
    QString path(const QString& name) const { return _dir.filePath(name); }

    // Returns the path so that the call can stand inside an argument list. An existing file of
    // that name gets the new recipes.
    QString deviceFile(const QString& name, const RecipeList& recipes) const {
        FileService::saveFile(path(name), recipes);
        return path(name);
    }

    // Changes one byte of a file of ten recipes. These fill slots 0 to 9, so slots 1 and 2 and the
    // separator after slot 6 all lie in the part that gets read.
    QString damagedFile(const QString& name, int offset, char byte) const {
        QByteArray bytes = FileService::buildFileData(numberedRecipes(10));
        bytes[offset] = byte;
        testing::writeFile(path(name), bytes);
        return path(name);
    }

private slots:
    void initTestCase() {
        // When initTestCase fails, Qt Test runs none of the tests, so no test can meet an invalid
        // folder.
        QVERIFY(_dir.isValid() && _home.isValid());
        // Set before any backup is made or any tool is started: child processes inherit the
        // environment, so the copies made here and the tool's search for them meet in the same
        // temporary home, and the real one is left alone.
        qputenv("HOME", QFile::encodeName(_home.path()));
        // The tool follows the system's language; these tests read its English.
        qputenv("LANGUAGE", "C");
        // LC_ALL outranks LANG and the single LC_ variables. The character set has to be UTF-8,
        // since recipe names and file names here go beyond ASCII.
        qputenv("LC_ALL", "C.UTF-8");
    }

    // Since the expected lines come from Recipe::toString(), this pins the order, the separators
    // and the empty error stream, but not the wording of a line.
    void showPrintsEveryRecipeInFileOrder() {
        const RecipeList recipes = carriedRecipes();
        const CliRun run = runCli({"show", deviceFile("show.FA1", recipes)});
        QCOMPARE(run.exitCode, 0);
        QStringList expected;
        for (const Recipe& recipe : recipes) {
            expected << recipe.toString();
        }
        // join() puts line feeds only between the lines, so the one after the last recipe is added
        // by hand.
        QCOMPARE(run.out, expected.join('\n') + '\n');
        QVERIFY(run.err.isEmpty());
    }

    void checkPassesASoundFile_data() {
        QTest::addColumn<int>("recipeCount");
        QTest::newRow("no recipes") << 0;
        QTest::newRow("ten recipes") << 10;
        // A block is 7 records of 36 bytes plus a 4-byte separator, 256 bytes in all. The file of
        // 8192 bytes holds 32 blocks, hence 32 * 7 = 224 recipes, and the last separator takes up
        // bytes 8188 to 8191.
        QTest::newRow("full, last separator at the very end") << 224;
    }

    void checkPassesASoundFile() {
        QFETCH(int, recipeCount);
        const CliRun run = runCli({"check", deviceFile("sound.FA1", numberedRecipes(recipeCount))});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains("Result: sound"), qPrintable(run.out));
    }

    void checkSumsTheStoredBytes_data() {
        QTest::addColumn<char>("checksum");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("finding");
        // The two rows differ in the checksum byte alone, so the change of exit code can come only
        // from which bytes are summed.
        QTest::newRow("sum of the stored bytes") << char(210) << 0 << "Checksums: all correct";
        QTest::newRow("sum without the bytes after the name's end")
            << char(75) << 1 << "Wrong checksum: slot 0 \"AB\" (byte 0)";
    }

    void checkSumsTheStoredBytes() {
        QFETCH(char, checksum);
        QFETCH(int, exitCode);
        QFETCH(QString, finding);
        // Each row writes the file afresh under the same name, so no row sees the checksum of the
        // one before.
        testing::writeFile(path("hidden.FA1"), fileWithHiddenNameBytes(checksum));
        const CliRun run = runCli({"check", path("hidden.FA1")});
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.out.contains(finding), qPrintable(run.out));
    }

    // `check` reports the records the application reads, where it reads them, and any data it
    // never reaches.
    void checkFollowsTheReader_data() {
        // The findings are fragments of the report, looked for one by one, and their byte offsets
        // follow from the layout: slot n of an undamaged file starts at n * 36 plus 4 for each
        // separator before it.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("findings");
        // Recipes 0 to 6 fill bytes 0 to 251, the separator takes up 252 to 255, and recipes 7 to
        // 9 start at bytes 256, 292 and 328, so the data ends at byte 363.
        const QByteArray ten = FileService::buildFileData(numberedRecipes(10));
        // Once a separator is missing, the records follow each other without gaps: slot 7 is read
        // at byte 252 and slot 7 + k at 252 + 36 * k. The last that fits is slot 226, at 252 + 219
        // * 36 = 8136. It ends at 8172, and the 20 bytes left are too few for another record, so
        // they are reported as data that was not read.
        QTest::newRow("all zeros: 7 slots, a broken separator, then one run of 220")
            << QByteArray(FileService::fileSize, '\0')
            << QStringList{"Recipes: 0\n",
                           "Slots skipped for an empty name: 0 (byte 0), 1 (byte 36), ",
                           ", 226 (byte 8136)\n", "Block separators broken in blocks: 0 (byte 252)",
                           "reading stops at byte 8172, but bytes 8172 to 8191 hold data"};
        // With the separator gone, slot 7 starts 4 bytes early, and its name takes in the X, three
        // remaining 0xFF bytes and then "Recipe 7". Slots 8, 9 and 10 start at bytes 288, 324 and
        // 360, each 32 bytes into a stored record, where a zero reads as an empty name. That
        // leaves seven good records and the shifted one, eight in all.
        QTest::newRow("separator overwritten: records read across the old slots")
            << withBytes(ten, 252, "X")
            << QStringList{"Recipes: 8\n",
                           "Wrong checksum: slot 7 \"X\u00FF\u00FF\u00FFRecipe 7\" (byte 252)",
                           "Slots skipped for an empty name: 8 (byte 288), 9 (byte 324), "
                           "10 (byte 360)\n",
                           "Data after the recipes: none"};
        // Slot 5 covers bytes 180 to 215. A blank slot ends the reading, so five recipes count,
        // and slots 6 to 9, bytes 216 to 363, are left over as data.
        QTest::newRow("recipes after an empty slot")
            << withBytes(ten, FileService::slotOffset(5), QByteArray(Recipe::recordSize, '\xFF'))
            << QStringList{"Recipes: 5\n",
                           "reading stops at byte 180, but bytes 216 to 363 hold data",
                           "Block separators: all intact"};
        // This is the separator of block 5, at 5 * 256 + 252 = 1532. Reading has already stopped
        // at byte 364, so the damage is reported as stray data and not as a broken separator.
        QTest::newRow("damaged separator after the recipes")
            << withBytes(ten, 5 * FileService::blockSize + 252, QByteArray(4, '\0'))
            << QStringList{"Block separators: all intact",
                           "reading stops at byte 364, but bytes 1532 to 1535 hold data "
                           "(4 bytes not 0xFF)"};
        // The 224th recipe ends at byte 31 * 256 + 252 = 8188, where reading stops. One changed
        // byte gives a range whose first and last byte are the same.
        QTest::newRow("last separator, which is never looked for")
            << withBytes(FileService::buildFileData(numberedRecipes(224)), 8188,
                         QByteArray(1, '\0'))
            << QStringList{"Recipes: 224\n", "reading stops at byte 8188, but bytes 8188 to 8188"};
    }

    void checkFollowsTheReader() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, findings);
        testing::writeFile(path("walked.FA1"), bytes);
        const CliRun run = runCli({"check", path("walked.FA1")});
        // Every row holds some problem, so the exit code is the same for all and only the findings
        // tell the rows apart.
        QCOMPARE(run.exitCode, 1);
        for (const QString& finding : findings) {
            QVERIFY2(run.out.contains(finding), qPrintable(finding + "\nnot in\n" + run.out));
        }
    }

    void checkNamesWhatIsWrong_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<char>("byte");
        QTest::addColumn<QString>("finding");
        // Slot 1 starts at byte 36 and a record's last byte is its checksum, so byte 71 is
        // overwritten here.
        QTest::newRow("wrong checksum") << FileService::slotOffset(1) + 35 << char(0x00)
                                        << "Wrong checksum: slot 1 \"Recipe 1\"";
        // A zero in the first byte ends the name before it begins; the rest of the record stays as
        // it was.
        QTest::newRow("empty name")
            << FileService::slotOffset(2) << char(0x00) << "Slots skipped for an empty name: 2";
        // Byte 252 comes right after the seven records of block 0. One byte that is not 0xFF is
        // enough to break the separator.
        QTest::newRow("broken separator")
            << 252 << char(0x00) << "Block separators broken in blocks: 0";
    }

    void checkNamesWhatIsWrong() {
        QFETCH(int, offset);
        QFETCH(char, byte);
        QFETCH(QString, finding);
        const CliRun run = runCli({"check", damagedFile("damaged.FA1", offset, byte)});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.out.contains(finding), qPrintable(run.out));
        // The closing verdict is checked along with the finding, so the report and the exit code
        // cannot disagree.
        QVERIFY(run.out.contains("Result: problems found"));
    }

    // Every failure names the program, and the file when one is at fault; usage errors also say
    // where to read how the tool is used.
    void refusesBadInput_data() {
        // `start` must stand at the very beginning of the error output and pins who or what is
        // named; `message` may follow anywhere after it.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("message");
        const QString tooShort = path("short.FA1");
        // The file exists but has 100 bytes, so a row that uses it and expects another message
        // also shows that the other check comes first.
        testing::writeFile(tooShort, QByteArray(100, '\xFF'));
        const QString missing = path("missing.FA1");
        const QString program = QStringLiteral("hobwright-cli: ");
        // The leading line feed ties the hint to a line of its own, directly after the message.
        const QString tryHelp =
            QStringLiteral("\nTry 'hobwright-cli --help' for more information.\n");
        // Both commands read a single device file, so they must refuse a missing file, a wrong
        // size and a folder in the same words.
        for (const char* command : {"show", "check"}) {
            QTest::addRow("%s missing", command)
                << QStringList{command, missing} << program + missing + ": "
                << "File not found";
            QTest::addRow("%s wrong size", command)
                << QStringList{command, tooShort} << program + tooShort + ": "
                << "Invalid file size: expected 8192, got 100";
            QTest::addRow("%s folder", command)
                << QStringList{command, _dir.path()} << program + _dir.path() + ": "
                << "folder";
        }
        QTest::newRow("no arguments") << QStringList{} << program + "missing command" << tryHelp;
        QTest::newRow("unknown command")
            << QStringList{"print", missing} << program + "unknown command 'print'" << tryHelp;
        QTest::newRow("convert one path")
            << QStringList{"convert", missing} << program + "convert needs IN and OUT" << tryHelp;
        QTest::newRow("convert unknown option")
            << QStringList{"convert", missing, path("out.json"), "--force"}
            << program + "Unknown option 'force'." << tryHelp;
        // The input is too short as well, yet the message is about the output: the output's type
        // is settled before the input's size is complained of.
        QTest::newRow("convert unknown type")
            << QStringList{"convert", tooShort, path("out.txt")} << program + path("out.txt") + ": "
            << "Unknown file type";
        QTest::newRow("convert wrong size")
            << QStringList{"convert", tooShort, path("out.json")} << program + tooShort + ": "
            << "Invalid file size: expected 8192, got 100";
        QTest::newRow("standard input without its format")
            << QStringList{"convert", "-", path("out.json")}
            << program + "reading standard input needs --from FORMAT" << tryHelp;
        QTest::newRow("standard output without its format")
            << QStringList{"convert", tooShort, "-"}
            << program + "writing standard output needs --to FORMAT" << tryHelp;
        QTest::newRow("unknown format") << QStringList{"convert", "-", "out.json", "--from", "xml"}
                                        << program + "unknown format 'xml'" << tryHelp;
        // The option stands last, so there is no argument left to serve as its value. The dash
        // before it is the output, which shows that the missing value is reported ahead of a
        // missing format.
        QTest::newRow("format without a value")
            << QStringList{"convert", tooShort, "-", "--to"}
            << program + "Missing value after '--to'." << tryHelp;
        QTest::newRow("option of another command")
            << QStringList{"show", tooShort, "--truncate"} << program + "--truncate" << tryHelp;
        QTest::newRow("diff one file")
            << QStringList{"diff", tooShort} << program + "diff needs two files" << tryHelp;
        QTest::newRow("diff standard input on both sides")
            << QStringList{"diff", "-", "-"}
            << program + "diff reads standard input for one of A and B only" << tryHelp;
        const QString notes = path("notes.txt");
        // The contents are a valid device file, so the name alone is the reason for the refusal.
        testing::writeFile(notes, FileService::buildFileData(numberedRecipes(2)));
        QTest::newRow("diff of a file neither named nor said to be a device file")
            << QStringList{"diff", notes, tooShort} << program + notes + ": "
            << "Unknown file type (expected .FA1, .backup, .json or .csv, or --from FORMAT)";
        // A backup's name is accepted for reading, as the later tests of older and newer copies
        // show, but not as a place to write to.
        QTest::newRow("convert to a backup's name")
            << QStringList{"convert", tooShort, path("out.backup")}
            << program + path("out.backup") + ": "
            << "Unknown file type";
        QTest::newRow("check of an exchange format")
            << QStringList{"check", tooShort, "--from", "json"}
            << program + "check inspects device files only" << tryHelp;
        QTest::newRow("show writing a format") << QStringList{"show", tooShort, "--to=json"}
                                               << program + "--to belongs to convert" << tryHelp;
        QTest::newRow("backups of standard input")
            << QStringList{"backups", "-"} << program + "backups needs the name of one device FILE"
            << tryHelp;
        QTest::newRow("backups reading a format")
            << QStringList{"backups", tooShort, "--from", "fa1"}
            << program + "backups reads no file, so it takes no --from" << tryHelp;
        // none.json has to be absent here. convertWritesNothingWhenNoRecipeWasRead writes a file
        // of that name later on, so moving that test above this one would change the message and
        // the exit code.
        QTest::newRow("diff unreadable second") << QStringList{"diff", path("none.json"), tooShort}
                                                << program + path("none.json") << "File not found";
        // No input is passed, so the tool meets the end of standard input at once and counts 0
        // bytes.
        QTest::newRow("standard input of the wrong size")
            << QStringList{"show", "-"} << program + "standard input: "
            << "Invalid file size: expected 8192, got 0";
    }

    void refusesBadInput() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, start);
        QFETCH(QString, message);
        const CliRun run = runCli(arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.startsWith(start), qPrintable(run.err));
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // A refusal gives the short hint only; the full help text is kept for --help.
        QVERIFY2(!run.err.contains("Usage:"), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
        // These are the outputs that the refused conversions name. A file there would mean that
        // the tool had opened its output before it was done checking.
        QVERIFY(!QFile::exists(path("out.json")) && !QFile::exists(path("out.txt")));
    }

    // The same recipes in another format and order are equal; each kind of difference is named,
    // namesakes are matched one to one, and the checksum byte alone is no difference.
    void diffNamesWhatDiffers() {
        // The two steaks are equal in every respect, which is what puts the matching of namesakes
        // to the test.
        const RecipeList onCooktop{makeRecipe("Tea", 212), makeRecipe("Egg", 180),
                                   makeRecipe("Steak", 400), makeRecipe("Steak", 400)};
        const QString device = deviceFile("a.FA1", onCooktop);
        const QString json = path("b.json");
        // Written in the order Steak, Egg, Steak, Tea. A comparison by position would report
        // differences here.
        ExportService::writeFile(
            json, ExportService::toJSON({onCooktop[3], onCooktop[1], onCooktop[2], onCooktop[0]}));
        CliRun run = runCli({"diff", device, json});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.startsWith("Same recipes"), qPrintable(run.out));

        Recipe checksummed = onCooktop[0];
        SettingsBytes bytes = checksummed.settings();
        // Byte 7 of the settings is the checksum. Tea differs from its counterpart in nothing
        // else, so it must not turn up in the output below.
        bytes[7] = 0x5A;
        checksummed.setSettings(bytes);
        const QString csv = path("c.csv");
        // Against the device file, Tea is equal, Egg goes from 180 to 210, one of the two steaks
        // finds no partner, and Soup is new. Each section of the output therefore has exactly one
        // entry.
        ExportService::writeFile(
            csv, ExportService::toCSV({checksummed, makeRecipe("Egg", 210),
                                       makeRecipe("Steak", 400), makeRecipe("Soup", 200)}));
        run = runCli({"diff", device, csv});
        QCOMPARE(run.exitCode, 1);
        const QString expected =
            QStringList{
                "Only in " + device + " (1):",
                "  " + onCooktop[3].toString(),
                "Only in " + csv + " (1):",
                "  " + makeRecipe("Soup", 200).toString(),
                "Changed (1):",
                "  Egg",
                "    " + device + ": " + onCooktop[1].fullDescription(),
                "    " + csv + ": " + makeRecipe("Egg", 210).fullDescription(),
            }
                .join('\n') +
            '\n';
        // The whole output is compared, which fixes the order of the sections and rules out an
        // extra entry for Tea or for the matched steak.
        QCOMPARE(run.out, expected);
        QVERIFY(run.err.isEmpty());
    }

    // A backup the application made is read as the device file it copies, by its name; --from
    // reads every file a command reads in the format given; one side of diff may be "-".
    void readsBackupsAndFormatsGiven_data() {
        // The backups are made here and not in the test itself, because the rows need their
        // generated names both as arguments and in the expected output.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("expected");
        const RecipeList before{makeRecipe("Tea", 212), makeRecipe("Egg", 180)};
        const RecipeList after{makeRecipe("Tea", 212), makeRecipe("Egg", 210),
                               makeRecipe("Soup", 200)};
        // The same device file is saved twice with a backup after each save, so the older copy
        // holds Tea and Egg at 180, and the newer one Tea, Egg at 210 and Soup.
        const QString device = deviceFile("HWD310.FA1", before);
        const QString older = backupAt(device, localTime(2024, 1, 15, 14, 30, 45));
        deviceFile("HWD310.FA1", after);
        const QString newer = backupAt(device, localTime(2024, 1, 16, 9, 0, 0));
        // backupAt gives an empty string when no copy was made; stopping here keeps empty file
        // names out of the rows.
        QVERIFY(older.endsWith(".backup") && newer.endsWith(".backup"));
        // With the extension .bak the name no longer says what the file is, so the rows that use
        // it must give --from.
        const QString renamed = path("kept.bak");
        QVERIFY(QFile::copy(older, renamed));
        // JSON under a .txt name: it can be read as recipes only if the given format counts and
        // not the extension.
        const QString jsonText = path("after.txt");
        ExportService::writeFile(jsonText, ExportService::toJSON(after));
        const QString eggBefore = before[1].fullDescription();

        QTest::newRow("diff of two backups")
            << QStringList{"diff", older, newer} << QByteArray() << 1
            << QStringList{"Only in " + newer + " (1):\n  " + after[2].toString() + "\n",
                           "Changed (1):\n  Egg\n    " + older + ": " + eggBefore + "\n"};
        QTest::newRow("diff of a backup and the file it copies")
            << QStringList{"diff", newer, device} << QByteArray() << 0
            << QStringList{"Same recipes in " + newer + " and " + device + "\n"};
        QTest::newRow("convert restores a backup")
            << QStringList{"convert", older, path("restored.FA1")} << QByteArray() << 0
            << QStringList{"Wrote 2 recipes to " + path("restored.FA1") + "\n"};
        QTest::newRow("show of a backup")
            << QStringList{"show", older} << QByteArray() << 0 << QStringList{linesOf(before)};
        QTest::newRow("check of a backup") << QStringList{"check", newer} << QByteArray() << 0
                                           << QStringList{"Recipes: 3\n", "Result: sound\n"};
        QTest::newRow("show --from json") << QStringList{"show", "--from", "json", jsonText}
                                          << QByteArray() << 0 << QStringList{linesOf(after)};
        QTest::newRow("check --from fa1 of a renamed backup")
            << QStringList{"check", "--from=fa1", renamed} << QByteArray() << 0
            << QStringList{"Recipes: 2\n"};
        // One --from covers both files, the renamed copy and the one whose name would have been
        // enough. The format is in capitals here and in small letters in the row above, and both
        // must be understood.
        QTest::newRow("diff --from, for both sides")
            << QStringList{"diff", renamed, "--from", "FA1", newer} << QByteArray() << 1
            << QStringList{"    " + renamed + ": " + eggBefore + "\n"};
        // The input is the older list, so Soup exists only in the backup, and the Egg line names
        // its side "standard input" where a path would stand.
        QTest::newRow("diff of standard input and a backup")
            << QStringList{"diff", "-", newer} << FileService::buildFileData(before) << 1
            << QStringList{"Only in " + newer + " (1):", "    standard input: " + eggBefore};
        QTest::newRow("diff of a file and standard input in the format given")
            << QStringList{"diff", "--from", "json", jsonText, "-"}
            << ExportService::toJSON(after).toUtf8() << 0
            << QStringList{"Same recipes in " + jsonText + " and standard input\n"};
    }

    void readsBackupsAndFormatsGiven() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(int, exitCode);
        QFETCH(QStringList, expected);
        const CliRun run = runCli(arguments, input);
        // Checked before the exit code, so that a failing row shows what the tool complained about
        // and not just a number.
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        QCOMPARE(run.exitCode, exitCode);
        for (const QString& text : expected) {
            QVERIFY2(run.out.contains(text), qPrintable(text + "\nnot in\n" + run.out));
        }
    }

    // The backups kept for a file's name, wherever it was and whether or not it is still there,
    // newest first: what a person needs to compare or restore one by hand.
    void backupsListsTheCopiesKeptOfAFile() {
        // readsBackupsAndFormatsGiven has already left copies of a HWD310.FA1 in the same home
        // folder, and they would appear in the list.
        BackupService::clearAllBackups();
        const QString device = deviceFile("HWD310.FA1", numberedRecipes(3));
        const QString first = backupAt(device, localTime(2024, 1, 15, 14, 30, 45));
        const QString last = backupAt(device, localTime(2024, 3, 2, 8, 5, 9));
        QVERIFY(QDir(_dir.path()).mkpath("stick"));
        // Another folder and small letters, yet its copy is expected in the same list: neither the
        // folder nor the case of the name counts. Its 100 bytes make the row easy to tell from the
        // others by size.
        const QString sameName = path("stick/hwd310.fa1");
        testing::writeFile(sameName, QByteArray(100, '\xFF'));
        // Made after `last` but stamped before it, so the list comes out right only if it is
        // ordered by the stamps and not by when the copies were made.
        const QString between = backupAt(sameName, localTime(2024, 2, 1, 23, 59, 59));
        // HWD310_old begins with the name asked for, and its stamp is the latest. A search by the
        // beginning of the name would put it at the top of the list.
        backupAt(deviceFile("HWD310_old.FA1", numberedRecipes(1)), localTime(2024, 4, 1, 0, 0, 0));
        backupAt(deviceFile("Other.FA1", numberedRecipes(1)), localTime(2024, 4, 1, 0, 0, 0));
        // Sizes are aligned to the right, so 100 gets one more blank than 8192.
        const QString expected = "2024-03-02 08:05:09  8192  " + last + "\n" +
                                 "2024-02-01 23:59:59   100  " + between + "\n" +
                                 "2024-01-15 14:30:45  8192  " + first + "\n";

        CliRun run = runCli({"backups", device});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, expected);
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));

        // The list is looked up by name alone, so it must stay the same after the file itself is
        // gone.
        QVERIFY(QFile::remove(device));
        run = runCli({"backups", device});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, expected);
    }

    void backupsSaysSoWhenThereAreNone() {
        const QString never = path("never saved.FA1");
        const CliRun run = runCli({"backups", never});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.out.isEmpty());
        // Both paths go into a single arg() call, which fills the places in one pass; a percent
        // sign in the first path could not be taken for a place of the second.
        QCOMPARE(run.err, QStringLiteral("hobwright-cli: %1: no backups kept in %2\n")
                              .arg(never, QDir(_home.path()).filePath(".hobwright/backups")));
    }

    void helpAndVersionGoToStandardOutput_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        QTest::newRow("--help") << QStringList{"--help"} << "Usage:\n  hobwright-cli show FILE";
        QTest::newRow("-h") << QStringList{"-h"} << "Usage:\n  hobwright-cli show FILE";
        // convert lacks both of its files here and still succeeds, so help is answered before the
        // arguments are counted.
        QTest::newRow("help beside a command") << QStringList{"convert", "--help"} << "Usage:";
        // The macro joins the literal at compile time, and the line feed belongs to the expected
        // text, so the version has to be complete.
        QTest::newRow("--version")
            << QStringList{"--version"} << QStringLiteral("hobwright-cli " HOBWRIGHT_VERSION "\n");
    }

    void helpAndVersionGoToStandardOutput() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        const CliRun run = runCli(arguments);
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.startsWith(expected), qPrintable(run.out));
        QVERIFY(run.err.isEmpty());
    }

    // "-" reads standard input and writes standard output, in the format given for that side;
    // what goes through a pipe equals what goes through files.
    void standardStreamsStandInForFiles() {
        const RecipeList recipes = carriedRecipes();
        const QByteArray device = FileService::buildFileData(recipes);

        const CliRun shown = runCli({"show", "-"}, device);
        QCOMPARE(shown.exitCode, 0);
        // The same bytes are shown once from the pipe and once from a file, and the outputs are
        // compared with each other, so this holds whatever the wording of a line.
        QCOMPARE(shown.out, runCli({"show", deviceFile("shown.FA1", recipes)}).out);

        // Five recipes end at byte 180, so the separator at 252 is never reached. The X there
        // counts as stray data, one byte long, and the exit code becomes 1.
        const CliRun checked = runCli({"check", "-"}, withBytes(device, 252, "X"));
        QCOMPARE(checked.exitCode, 1);
        QVERIFY2(checked.out.contains("bytes 252 to 252 hold data"), qPrintable(checked.out));

        const CliRun toCsv = runCli({"convert", "-", "-", "--from", "FA1", "--to=csv"}, device);
        QCOMPARE(toCsv.exitCode, 0);
        // An exact comparison: the note about the recipes written, which goes to standard output
        // when the output is a file, must not end up among the data.
        QCOMPARE(toCsv.out, ExportService::toCSV(recipes));
        QVERIFY(toCsv.err.isEmpty());

        // The way back, from the CSV just received to device bytes. The expected array has 8192
        // bytes, so the empty array that stands for a failed run cannot pass.
        QCOMPARE(runCliForBytes({"convert", "--from", "csv", "-", "--to", "fa1", "-"},
                                toCsv.out.toUtf8()),
                 device);

        const CliRun toFile = runCli({"convert", "--from", "fa1", "-", path("piped.json")}, device);
        QCOMPARE(toFile.exitCode, 0);
        // Building device data again from the JSON compares all that a device file stores, without
        // tying the test to the layout of the JSON.
        QCOMPARE(FileService::buildFileData(
                     ExportService::fromJSON(ExportService::readFile(path("piped.json")))),
                 device);
    }

    void convertFailureWritesNothing() {
        const QString json = path("broken.json");
        // The number is whole in value but written with a fraction, and that alone makes the
        // recipe invalid.
        testing::writeFile(json, "{\"recipes\": [{\"temperature\": 350.0}]}");
        const QString target = deviceFile("target.FA1", carriedRecipes());
        const QByteArray before = readAll(target);
        const CliRun run = runCli({"convert", json, target});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains("\"temperature\" must be an integer"), qPrintable(run.err));
        // The target held recipes before; equal contents afterwards show that reading and checking
        // are over before the output is touched.
        QCOMPARE(readAll(target), before);
    }

    // A device file marked read-only is not replaced; one with other names is, and the note
    // says that the other names keep the old contents. A chain of links leads to the file.
    void convertOntoADeviceFileThatIsNotSimplyAFile() {
        const QString json = path("onto.json");
        ExportService::writeFile(json, ExportService::toJSON(numberedRecipes(2)));
        const QString readOnly = deviceFile("read-only.FA1", carriedRecipes());
        const QByteArray before = readAll(readOnly);
        // On Unix, replacing a file by renaming another over it needs write access to the folder
        // and not to the file, so the read-only mark protects the file only because the tool
        // respects it.
        QVERIFY(QFile::setPermissions(readOnly,
                                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const CliRun refused = runCli({"convert", json, readOnly});
        QCOMPARE(refused.exitCode, 2);
        QCOMPARE(refused.err, QStringLiteral("hobwright-cli: %1: Cannot write: it is read-only; "
                                             "nothing was written\n")
                                  .arg(readOnly));
        QCOMPARE(readAll(readOnly), before);
        // Gives the owner write access again, so that the file is not left read-only for whatever
        // uses the folder next.
        QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner);

        const QString linked = deviceFile("linked.FA1", carriedRecipes());
        const QByteArray linkedBefore = readAll(linked);
        const QString otherName = path("other name.FA1");
        // The system call is used because QFile::link makes symbolic links on Unix, and a hard
        // link is needed: a second name for the same stored file.
        QVERIFY(::link(QFile::encodeName(linked).constData(),
                       QFile::encodeName(otherName).constData()) == 0);
        const CliRun noted = runCli({"convert", json, linked});
        QCOMPARE(noted.exitCode, 0);
        QCOMPARE(noted.out, QStringLiteral("Wrote 2 recipes to %1\nlinked.FA1 has other names "
                                           "(hard links); they keep the old contents\n")
                                .arg(linked));
        QCOMPARE(FileService::loadFile(linked).size(), std::size_t(2));
        // The new contents went into a new file that took over the first name, so the second name
        // still leads to the five recipes from before.
        QCOMPARE(readAll(otherName), linkedBefore);

        // first link leads to second link, which leads to the file. Following only one step would
        // put the recipes in place of the second link.
        const QString chained = deviceFile("chained.FA1", carriedRecipes());
        QVERIFY(QFile::link(chained, path("second link.FA1")));
        QVERIFY(QFile::link(path("second link.FA1"), path("first link.FA1")));
        QCOMPARE(runCli({"convert", json, path("first link.FA1")}).exitCode, 0);
        QCOMPARE(FileService::loadFile(chained).size(), std::size_t(2));
        // Still a link, so it was the file at the end of the chain that received the two recipes.
        QVERIFY(QFileInfo(path("second link.FA1")).isSymLink());
    }

    // A file saved by a spreadsheet of a semicolon locale converts; what could not be read is
    // told on standard error, in the window's words.
    void convertReadsSemicolonCsvTellingSkippedLines_data() {
        QTest::addColumn<QString>("outputName");
        QTest::newRow("device file") << "stick.FA1";
        QTest::newRow("json") << "rezepte.json";
    }

    void convertReadsSemicolonCsvTellingSkippedLines() {
        QFETCH(QString, outputName);
        const QString csv = path("de.csv");
        testing::writeFile(csv, "Name;Temperature;Timer Hours;Timer Minutes;Timer Seconds;"
                                "Intensity;Timer Start;Timer End\r\n"
                                "Tee;80;0;3;0;Low;At Temp;Off\r\n"
                                "Suppe;hot;1;0;0;High;Manual;Keep Warm\r\n"
                                "Braten;400;0\r\n");
        const CliRun run = runCli({"convert", csv, path(outputName)});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, "Wrote 2 recipes to " + path(outputName) + "\n");
        QCOMPARE(run.err, QStringLiteral("Imported 2 recipes; 1 line skipped: line 4, only 3 of 8 "
                                         "fields; 1 line read with defaults: line 3, temperature "
                                         "'hot' is not a number (read as 350)\n"));
        // The output's extension decides how it is read back, so the same checks serve both rows.
        const RecipeList written =
            outputName.endsWith(".FA1")
                ? FileService::loadFile(path(outputName))
                : ExportService::importFile(path(outputName), ExportService::Format::json);
        QCOMPARE(written.size(), std::size_t(2));
        QCOMPARE(written[0].name(), QStringLiteral("Tee"));
        // 0 hours, 3 minutes and 0 seconds make 180 seconds.
        QCOMPARE(written[0].timer(), 180s);
        // 350 is the default that the note on standard error announced, and it has to be the value
        // that was stored.
        QCOMPARE(written[1].temperature(), 350);
    }

    // An exchange file that holds something but no recipe never replaces the output, which a
    // device file on the stick may be: nothing is written, and the exit code is 1. Shown or
    // compared, it is no empty list either.
    void convertWritesNothingWhenNoRecipeWasRead_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("inputName");
        QTest::addColumn<QString>("message");
        QTest::newRow("tab-separated csv")
            << QByteArray("Name\tTemperature\nTee\t80\nSuppe\t200\n") << "tabs.csv"
            << "no recipes found; 2 lines skipped: line 2, only 1 of 8 fields; line 3, only 1 of "
               "8 fields";
        // The first line is always taken as the header, so a lone recipe line leaves nothing to
        // read and no line to report as skipped.
        QTest::newRow("one line, taken as the header")
            << QByteArray("Tee,80,0,3,0,Low,At Temp,Off\n") << "one.csv"
            << "no recipes found";
        QTest::newRow("json without recipes") << QByteArray("{\"recipes\": []}") << "none.json"
                                              << "no recipes found";
    }

    void convertWritesNothingWhenNoRecipeWasRead() {
        QFETCH(QByteArray, input);
        QFETCH(QString, inputName);
        QFETCH(QString, message);
        const QString exchange = path(inputName);
        testing::writeFile(exchange, input);
        const QString stick = deviceFile("HWD310.FA1", carriedRecipes());
        const QByteArray before = readAll(stick);

        // The target already holds recipes, and writing an empty list over them is exactly the
        // loss that must not happen.
        const CliRun run = runCli({"convert", exchange, stick});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, "hobwright-cli: " + exchange + ": " + message + "\n");
        QVERIFY(run.out.isEmpty());
        QCOMPARE(readAll(stick), before);

        // The extension of the row's file name, csv or json, doubles as the value for --from. Only
        // the name in front of the message changes, to "standard input".
        const CliRun piped = runCli(
            {"convert", "-", "--from", QFileInfo(inputName).suffix(), "--to", "fa1", "-"}, input);
        QCOMPARE(piped.exitCode, 1);
        QCOMPARE(piped.err, "hobwright-cli: standard input: " + message + "\n");
        QVERIFY(piped.out.isEmpty());

        // For diff the device file comes first and is readable, so the message has to name the
        // second file as the one without recipes.
        for (const QStringList& arguments :
             {QStringList{"show", exchange}, QStringList{"diff", stick, exchange}}) {
            const CliRun read = runCli(arguments);
            QCOMPARE(read.exitCode, 1);
            QCOMPARE(read.err, "hobwright-cli: " + exchange + ": " + message + "\n");
            QVERIFY(read.out.isEmpty());
        }
    }

    // An empty file is no file of another layout: it converts to an empty list, as before.
    void convertWritesAnEmptyInputAsNoRecipes() {
        const QString empty = path("empty.csv");
        testing::writeFile(empty, QByteArray());
        const CliRun run = runCli({"convert", empty, path("empty.FA1")});
        QCOMPARE(run.exitCode, 0);
        // The count goes to standard error even though the conversion succeeds; nothing is
        // skipped, so the note ends there.
        QCOMPARE(run.err, QStringLiteral("Imported 0 recipes\n"));
        QVERIFY(FileService::loadFile(path("empty.FA1")).empty());
    }

    // The device bytes must survive the way through each exchange format, and the case of an
    // extension must not matter.
    void convertKeepsDeviceBytes_data() {
        QTest::addColumn<QString>("exchangeName");
        QTest::newRow("json") << "via.json";
        QTest::newRow("csv") << "via.csv";
        QTest::newRow("upper-case extension") << "VIA.CSV";
    }

    void convertKeepsDeviceBytes() {
        QFETCH(QString, exchangeName);
        const QString original = deviceFile("original.FA1", carriedRecipes());
        // The extension is in small letters here and in capitals for the first file, so both
        // spellings of the device type are covered.
        const QString back = path("back.fa1");
        QCOMPARE(runCli({"convert", original, path(exchangeName)}).exitCode, 0);
        const CliRun run = runCli({"convert", path(exchangeName), back});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(readAll(back), readAll(original));
        // Two conversions could cancel out each other's mistake and still give equal bytes, so the
        // accented name is also looked for in the text between them.
        QCOMPARE(ExportService::readFile(path(exchangeName)).contains("Crème brûlée"), true);
    }

    // A device file holds 224 recipes, so of 230 there are 6 too many. Without --truncate nothing
    // is written, and with it the first 224 are kept.
    void convertRefusesMoreThanADeviceFileHolds() {
        const QString json = path("many.json");
        ExportService::writeFile(json, ExportService::toJSON(numberedRecipes(230)));
        const QString target = path("many.FA1");

        const CliRun refused = runCli({"convert", json, target});
        QCOMPARE(refused.exitCode, 2);
        QVERIFY2(refused.err.contains("6 of 230 recipes do not fit"), qPrintable(refused.err));
        QVERIFY(!QFile::exists(target));

        const CliRun truncated = runCli({"convert", "--truncate", json, target});
        QCOMPARE(truncated.exitCode, 0);
        const RecipeList kept = FileService::loadFile(target);
        QCOMPARE(kept.size(), std::size_t(224));
        // Numbering starts at 0, so "Recipe 223" in last place shows that the surplus was cut from
        // the end.
        QCOMPARE(kept.back().name(), QStringLiteral("Recipe 223"));

        // The limit belongs to the device file; the same list goes into CSV complete and without
        // an option.
        QCOMPARE(runCli({"convert", json, path("all.csv")}).exitCode, 0);
        QCOMPARE(ExportService::fromCSV(ExportService::readFile(path("all.csv"))).size(),
                 std::size_t(230));
    }

    void convertRefusesNamesADeviceFileCannotHold() {
        const QString json = path("names.json");
        testing::writeFile(json, R"({"recipes": [{"name": "Tea"}, {"name": ""},
            {"name": "\u0000Soup"}, {"name": "Борщ"}, {"name": "Stock"}]})");
        const QString target = path("names.FA1");

        const CliRun refused = runCli({"convert", json, target});
        QCOMPARE(refused.exitCode, 2);
        // All three bad names must be told in one run, each with its position and reason; the zero
        // character is spelled U+0000 because it cannot be printed.
        for (const QString& finding :
             {QStringLiteral("recipe 2 \"\": A recipe without a name"),
              QStringLiteral("recipe 3 \"U+0000Soup\": The cooktop cannot store U+0000"),
              QStringLiteral("recipe 4 \"Борщ\": The cooktop cannot store Б о р щ")}) {
            QVERIFY2(refused.err.contains(finding), qPrintable(refused.err));
        }
        // The sound names before and after the bad ones must not be listed.
        QVERIFY(!refused.err.contains("recipe 1 ") && !refused.err.contains("recipe 5 "));
        QVERIFY(!QFile::exists(target));

        // The names are a matter for the device file only, so the same list converts to CSV.
        QCOMPARE(runCli({"convert", json, path("names.csv")}).exitCode, 0);
    }

    void convertChecksOnlyTheNamesItKeeps() {
        RecipeList recipes = numberedRecipes(225);
        // The recipe without a name is the 225th, the only one that --truncate cuts off. Success
        // therefore means that the names are checked after the cut.
        recipes.back().setName(QString());
        const QString json = path("unnamed-last.json");
        ExportService::writeFile(json, ExportService::toJSON(recipes));
        const QString target = path("unnamed-last.FA1");

        const CliRun run = runCli({"convert", json, target, "--truncate"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(FileService::loadFile(target).size(), std::size_t(224));
    }

    void fileNamesReachTheSystemAsGiven_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("printfName");
        QTest::addColumn<QString>("existingTwin");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("filesAfter");
        const QString json = path("one.json");
        ExportService::writeFile(json, ExportService::toJSON(numberedRecipes(1)));
        // Octal 303 251 is C3 A9, the UTF-8 form of U+00E9. The backslashes are doubled so that
        // printf in the shell decodes them and not the C++ compiler.
        QTest::newRow("UTF-8 output name") << QStringList{"convert", json} << "lat\\303\\251.FA1"
                                           << QString() << 0 << QStringList{"lat\u00E9.FA1"};
        // Octal 351 is the single byte E9, the same letter in Latin-1 but not valid UTF-8 on its
        // own. The conversion must fail and leave no file under any name.
        QTest::newRow("Latin-1 output name")
            << QStringList{"convert", json} << "lat\\351.FA1" << QString() << 2 << QStringList{};
        // Decoding the byte E9 as UTF-8 gives the replacement character U+FFFD. A sound file of
        // exactly that name lies beside it, and a tool that checked it would report success for a
        // file that was not asked for.
        QTest::newRow("Latin-1 input name beside a U+FFFD name")
            << QStringList{"check"} << "lat\\351.FA1"
            << "lat\uFFFD.FA1" << 2 << QStringList{"lat\uFFFD.FA1"};
    }

    // A name that is not UTF-8 cannot be passed on byte for byte; it must not be taken for
    // another file.
    void fileNamesReachTheSystemAsGiven() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, printfName);
        QFETCH(QString, existingTwin);
        QFETCH(int, exitCode);
        QFETCH(QStringList, filesAfter);
        // A new folder for each row, so the list of files at the end holds only what this row put
        // there.
        QTemporaryDir folder;
        if (!existingTwin.isEmpty()) {
            FileService::saveFile(QDir(folder.path()).filePath(existingTwin), numberedRecipes(1));
        }
        const CliRun run = runCliWithRawName(folder.path(), arguments, printfName);
        QCOMPARE(run.exitCode, exitCode);
        // The message is required only of the rows that fail.
        QVERIFY2(exitCode == 0 || run.err.contains("not valid UTF-8"), qPrintable(run.err));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), filesAfter);
    }

    // A failed write is told once, naming standard output, whether the command wrote the
    // bytes itself (convert to "-") or they failed when flushed at the end.
    void reportsOutputThatCannotBeWritten_data() {
        QTest::addColumn<QStringList>("arguments");
        // A sound file, so that the commands get as far as their output and fail there.
        const QString device = deviceFile("full.FA1", numberedRecipes(3));
        QTest::newRow("show") << QStringList{"show", device};
        QTest::newRow("check") << QStringList{"check", device};
        // The JSON goes to an ordinary file; what cannot be written is the note that follows on
        // standard output.
        QTest::newRow("convert") << QStringList{"convert", device, path("full.json")};
        QTest::newRow("convert to standard output")
            << QStringList{"convert", device, "-", "--to", "csv"};
    }

    void reportsOutputThatCannotBeWritten() {
        QFETCH(QStringList, arguments);
        QProcess process;
        // On Linux each write to /dev/full fails with ENOSPC, as on a full disk. The tool gets the
        // device directly as its standard output, so only the error stream is left to read.
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(HOBWRIGHT_CLI_PATH), arguments);
        const CliRun run = finishCli(process);
        QCOMPARE(run.exitCode, 2);
        // The whole error output is compared, so a second message from the final flush would fail
        // the test.
        QCOMPARE(run.err, QStringLiteral("hobwright-cli: standard output: Could not write: %1\n")
                              .arg(qt_error_string(ENOSPC)));
    }

    // The file is named once, in front; the message says what is wrong with it.
    void failuresNameTheFileOnce_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        const QString json = path("once.json");
        ExportService::writeFile(json, ExportService::toJSON(numberedRecipes(1)));
        const QString folder = path("folder.FA1");
        // The folder has the extension of a device file, so it passes any check of the name and
        // fails only for what it is.
        QVERIFY(QDir(_dir.path()).mkpath("folder.FA1"));
        const QString dangling = path("dangling.FA1");
        // A symbolic link may lead to a target that does not exist. The folder "gone" is never
        // created, which also serves the row that converts into a missing folder.
        QVERIFY(QFile::link(path("gone/away.FA1"), dangling));
        QTest::newRow("show of a folder")
            << QStringList{"show", folder} << folder + ": Not a file but a folder";
        QTest::newRow("convert onto a folder")
            << QStringList{"convert", json, folder} << folder + ": Cannot write: it is a folder";
        QTest::newRow("convert into a missing folder")
            << QStringList{"convert", json, path("gone/x.json")}
            << path("gone/x.json") + ": Cannot write: " + qt_error_string(ENOENT);
        QTest::newRow("convert onto a link to nothing")
            << QStringList{"convert", json, dangling}
            << dangling + ": Cannot write: it is a link to " + path("gone/away.FA1") +
                   ", which does not exist";
    }

    void failuresNameTheFileOnce() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        const CliRun run = runCli(arguments);
        QCOMPARE(run.exitCode, 2);
        // Compared in full, so a path repeated within the message or a usage hint after it would
        // fail.
        QCOMPARE(run.err, "hobwright-cli: " + expected + "\n");
        QVERIFY(run.out.isEmpty());
    }

    // Options stand anywhere before "--"; after it every argument is a file, even one named like
    // an option, and "-" is still standard input.
    void doubleDashEndsTheOptions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        const QString tea = makeRecipe("Tea", 212).toString() + "\n";
        // The name is relative to the working folder, because a full path would begin with a slash
        // and could not be mistaken for an option.
        QTest::newRow("a file named like an option")
            << QStringList{"show", "--", "-tea.FA1"} << 0 << tea << "";
        // After a single dash each character counts as an option of its own, so the file name
        // comes back letter by letter.
        QTest::newRow("without --, it is taken for options")
            << QStringList{"show", "-tea.FA1"} << 2 << ""
            << "hobwright-cli: Unknown options: t, e, a, ., F, A, 1.\n"
               "Try 'hobwright-cli --help' for more information.\n";
        // No file of that name exists, and the message shows that the argument was looked up as a
        // file and not answered with the help text.
        QTest::newRow("--help after --") << QStringList{"show", "--", "--help"} << 2 << ""
                                         << "hobwright-cli: --help: File not found\n";
        // The dash after -- still means standard input, while --copy.json becomes a file in the
        // working folder.
        QTest::newRow("options before --, files after")
            << QStringList{"convert", "--from", "fa1", "--", "-", "--copy.json"} << 0
            << "Wrote 1 recipes to --copy.json\n"
            << "";
    }

    void doubleDashEndsTheOptions() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QTemporaryDir folder;
        FileService::saveFile(QDir(folder.path()).filePath("-tea.FA1"), {makeRecipe("Tea", 212)});
        // Each row gets the recipe on standard input as well as in the file, though only the row
        // with a lone dash reads it. The folder is passed as the working directory, which is what
        // makes the relative names work.
        const CliRun run =
            runCli(CliStart{arguments, FileService::buildFileData({makeRecipe("Tea", 212)}),
                            folder.path(), QString()});
        QCOMPARE(run.err, err);
        QCOMPARE(run.out, out);
        QCOMPARE(run.exitCode, exitCode);
        // Only one row writes a file. Reading it back shows that it lies in the working folder
        // under the name given and holds the one recipe.
        if (arguments.contains("--copy.json")) {
            QCOMPARE(ExportService::importFile(QDir(folder.path()).filePath("--copy.json"),
                                               ExportService::Format::json)
                         .size(),
                     std::size_t(1));
        }
    }
};

// The guiless main creates a QCoreApplication, so the tests need no display. The class is declared
// in a source file, so the code moc generates for it has to be included after it.
QTEST_GUILESS_MAIN(TestCli)
#include "test_cli.moc"
