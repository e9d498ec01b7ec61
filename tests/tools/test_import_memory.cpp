// Files made to exhaust memory, read by the command-line tool with its address space limited to
// what ARCHITECTURE.md promises for reading an exchange file: eight times the file's size plus
// 400 MiB. Tiny recipes repeated far beyond the recipe limit test the constant, one name as long
// as the whole file tests the multiple. Each file must be converted; read whole (show), one
// beyond the recipe limit must be refused with the limit's message; running out of memory is a
// failure. Converting a large list takes a small address space whatever its size.
#include "services/export_service.h"
#include "services/file_service.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>

#include <sys/resource.h>

using namespace hobwright;

namespace {

constexpr qint64 mebibyte = qint64{1024} * 1024;
constexpr qint64 bytesPerFileByte = 8;
constexpr qint64 bytesBeyondTheFile = 400 * mebibyte;
// Recipes of a large list, and the address space its conversion is given: the program itself
// takes about 90 MiB of it.
constexpr qsizetype largeList = 300000;
constexpr qint64 smallAddressSpace = 160 * mebibyte;

const QByteArray csvHeader =
    "Name,Temperature,Timer Hours,Timer Minutes,Timer Seconds,Intensity,Timer Start,Timer End\n";

// `count` copies of `item` with `between` between them, after `head` and before `tail`.
struct Repeated {
    QByteArray head;
    QByteArray item;
    QByteArray between;
    QByteArray tail;
    qint64 count = 0;
};

Repeated jsonList(const QByteArray& item, qint64 count) {
    return {"{\"recipes\": [", item, ",", "]}", count};
}

Repeated csvLines(const QByteArray& line, qint64 count) {
    return {csvHeader, line, "\n", "\n", count};
}

// Written a block at a time, so that the test itself holds little of it.
bool writeRepeated(const QString& path, const Repeated& content) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content.head) < 0) {
        return false;
    }
    const QByteArray once = content.item + content.between;
    const qint64 itemsPerBlock = std::max<qint64>(1, mebibyte / once.size());
    const QByteArray block = once.repeated(itemsPerBlock);
    qint64 left = content.count;
    for (; left > itemsPerBlock; left -= itemsPerBlock) {
        if (file.write(block) < 0) {
            return false;
        }
    }
    for (; left > 1; --left) {
        file.write(once);
    }
    if (left == 1) {
        file.write(content.item);
    }
    return file.write(content.tail) >= 0 && file.flush();
}

struct Run {
    bool exited = false;
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the tool with its address space limited to `limit` bytes, reading `input` as standard
// input when it is given.
Run runWithin(qint64 limit, const QStringList& arguments, const QString& input = QString()) {
    QProcess process;
    process.setChildProcessModifier([limit] {
        const rlimit bound{rlim_t(limit), rlim_t(limit)};
        setrlimit(RLIMIT_AS, &bound);
    });
    if (!input.isEmpty()) {
        process.setStandardInputFile(input);
    }
    process.start(QStringLiteral(HOBWRIGHT_CLI_PATH), arguments);
    Run run;
    run.exited = process.waitForFinished(180000) && process.exitStatus() == QProcess::NormalExit;
    if (!run.exited) {
        process.kill();
        process.waitForFinished();
    }
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace

Q_DECLARE_METATYPE(Repeated)

class TestImportMemory : public QObject {
    Q_OBJECT

    QTemporaryDir _dir;

private slots:
    void initTestCase() {
        // The tool follows the system's language; these tests read its English.
        qputenv("LANGUAGE", "C");
        qputenv("LC_ALL", "C.UTF-8");
    }

    void readsOrRefusesWithinTheMemoryPromised_data() {
        QTest::addColumn<Repeated>("content");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("fromStandardInput");
        // What standard output says when the file was read; empty when it must be refused.
        QTest::addColumn<QString>("written");

        const auto limit = static_cast<qint64>(ExportService::maxRecipes);
        const QByteArray longName(64 * mebibyte, 'a');
        QTest::newRow("JSON empty objects beyond the limit")
            << jsonList("{}", 12000000) << "json" << false << QString();
        QTest::newRow("JSON minimal recipes beyond the limit")
            << jsonList("{\"name\":\"a\"}", 10000000) << "json" << false << QString();
        QTest::newRow("CSV minimal lines beyond the limit")
            << csvLines("a,,,,,,,", 10000000) << "csv" << false << QString();
        QTest::newRow("JSON minimal recipes up to the limit")
            << jsonList("{\"name\":\"a\"}", limit) << "json" << false
            << QStringLiteral("Wrote 224 recipes");
        QTest::newRow("CSV minimal lines up to the limit, from standard input")
            << csvLines("a,,,,,,,", limit) << "csv" << true << QStringLiteral("Wrote 224 recipes");
        QTest::newRow("JSON one long name") << jsonList("{\"name\":\"" + longName + "\"}", 1)
                                            << "json" << false << QStringLiteral("Wrote 1 recipes");
        QTest::newRow("CSV one long name") << csvLines(longName + ",,,,,,,", 1) << "csv" << false
                                           << QStringLiteral("Wrote 1 recipes");
    }

    void readsOrRefusesWithinTheMemoryPromised() {
#ifdef HOBWRIGHT_SANITIZE
        QSKIP("The address sanitizer reserves far more address space than any limit allows");
#endif
        QFETCH(Repeated, content);
        QFETCH(QString, format);
        QFETCH(bool, fromStandardInput);
        QFETCH(QString, written);
        const QString input = _dir.filePath(QStringLiteral("bomb.") + format);
        const QString output = _dir.filePath(QStringLiteral("out.FA1"));
        QVERIFY(writeRepeated(input, content));
        const qint64 limit = bytesPerFileByte * QFileInfo(input).size() + bytesBeyondTheFile;

        const Run run =
            fromStandardInput
                ? runWithin(limit, {"convert", "-", output, "--from", format, "--truncate"}, input)
                : runWithin(limit, {"convert", input, output, "--truncate"});
        // convert reads a recipe at a time, so that the recipe limit does not hold for it; show
        // reads the file whole.
        const Run shown = written.isEmpty() ? runWithin(limit, {"show", input}) : Run{};
        QFile::remove(input);

        QVERIFY2(run.exited, qPrintable(run.err));
        QCOMPARE(
            run.out,
            QStringLiteral("%1 to %2\n")
                .arg(written.isEmpty() ? QStringLiteral("Wrote 224 recipes") : written, output));
        QCOMPARE(run.exitCode, 0);
        QVERIFY(QFile::remove(output));
        if (written.isEmpty()) {
            QVERIFY2(shown.exited, qPrintable(shown.err));
            QCOMPARE(shown.err,
                     QStringLiteral("hobwright-cli: %1: The file holds more than 2000000 "
                                    "recipes; Hobwright reads at most 2000000\n")
                         .arg(input));
            QCOMPARE(shown.exitCode, 2);
            QVERIFY(shown.out.isEmpty());
        }
    }

    // Holding 300 000 recipes whole takes some 300 MiB of address space; a conversion a recipe
    // at a time fits in far less, for a file of any size.
    void convertsALargeListInLittleMemory_data() {
        QTest::addColumn<Repeated>("content");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("standardStreams");
        QTest::addColumn<qsizetype>("recipesWritten");

        const QByteArray line = "Pan-fried dumplings,375,0,12,30,Med-High,At Temp,Keep Warm";
        const QByteArray item = R"({"name": "Pan-fried dumplings", "temperature": 375, )"
                                R"("timer": {"hours": 0, "minutes": 12, "seconds": 30}, )"
                                R"("intensity": "Med-High", "timerStart": "At Temp", )"
                                R"("timerEnd": "Keep Warm"})";
        QTest::newRow("CSV to JSON") << csvLines(line, largeList) << "csv"
                                     << "json" << false << largeList;
        QTest::newRow("JSON to CSV") << jsonList(item, largeList) << "json"
                                     << "csv" << false << largeList;
        QTest::newRow("JSON to a device file, truncated") << jsonList(item, largeList) << "json"
                                                          << "fa1" << false << qsizetype(224);
        QTest::newRow("CSV to JSON, standard input to standard output")
            << csvLines(line, largeList) << "csv"
            << "json" << true << largeList;
    }

    void convertsALargeListInLittleMemory() {
#ifdef HOBWRIGHT_SANITIZE
        QSKIP("The address sanitizer reserves far more address space than any limit allows");
#endif
        QFETCH(Repeated, content);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, standardStreams);
        QFETCH(qsizetype, recipesWritten);
        const QString input = _dir.filePath(QStringLiteral("large.") + from);
        const QString output = _dir.filePath(QStringLiteral("large-out.") + to);
        QVERIFY(writeRepeated(input, content));

        const Run run =
            standardStreams
                ? runWithin(smallAddressSpace, {"convert", "-", "-", "--from", from, "--to", to},
                            input)
                : runWithin(smallAddressSpace, {"convert", input, output, "--truncate"});
        QFile::remove(input);

        QVERIFY2(run.exited, qPrintable(run.err));
        QCOMPARE(run.err, QStringLiteral("Imported %1 recipes\n").arg(largeList));
        QCOMPARE(run.exitCode, 0);
        if (standardStreams) {
            QVERIFY(run.out.isEmpty() == false);
            QCOMPARE(qsizetype(ExportService::fromJSON(run.out).size()), recipesWritten);
            return;
        }
        QCOMPARE(run.out,
                 QStringLiteral("Wrote %1 recipes to %2\n").arg(recipesWritten).arg(output));
        const RecipeList written =
            to == QLatin1String("fa1")
                ? FileService::loadFile(output)
                : ExportService::importFile(output, to == QLatin1String("json")
                                                        ? ExportService::Format::json
                                                        : ExportService::Format::csv);
        QCOMPARE(qsizetype(written.size()), recipesWritten);
        QCOMPARE(written.back().name(), QStringLiteral("Pan-fried dumplings"));
        QCOMPARE(written.back().timer(), std::chrono::seconds(12 * 60 + 30));
        QVERIFY(QFile::remove(output));
    }
};

QTEST_GUILESS_MAIN(TestImportMemory)
#include "test_import_memory.moc"
