#include "services/export_service.h"
#include "services/file_service.h"
#include "support/recipe_fixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace hobwright;
using namespace std::chrono_literals;
using hobwright::testing::makeRecipe;

namespace {

struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

CliRun runCli(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(HOBWRIGHT_CLI_PATH), arguments);
    CliRun run;
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Names and settings that every format carries: Latin-1 names without line feeds or blanks at
// the ends, temperatures 75-510, minutes and seconds below 60, settings bytes 0 and 1 zero.
RecipeList carriedRecipes() {
    return {makeRecipe(QStringLiteral("Tea"), 212),
            makeRecipe(QStringLiteral("Rice, brown"), 350, 5400s, Intensity::medHigh,
                       TimerStart::atTemp, TimerEnd::keepWarm),
            makeRecipe(QStringLiteral("Say \"cheese\""), 510, 255h + 59min + 59s, Intensity::medLow,
                       TimerStart::manual, TimerEnd::repeat),
            makeRecipe(QStringLiteral("Crème brûlée à la française"), 256, 45s),
            makeRecipe(QStringLiteral("Stock"), 75, 3h, Intensity::high, TimerStart::immediate,
                       TimerEnd::off)};
}

RecipeList numberedRecipes(int count) {
    RecipeList recipes;
    for (int i = 0; i < count; ++i) {
        recipes.push_back(makeRecipe(QStringLiteral("Recipe %1").arg(i), 75 + i % 400));
    }
    return recipes;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestCli : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString path(const QString& name) const { return dir_.filePath(name); }

    QString deviceFile(const QString& name, const RecipeList& recipes) const {
        FileService::saveFile(path(name), recipes);
        return path(name);
    }

    QString damagedFile(const QString& name, int offset, char byte) const {
        QByteArray bytes = FileService::buildFileData(numberedRecipes(10));
        bytes[offset] = byte;
        testing::writeFile(path(name), bytes);
        return path(name);
    }

private slots:
    void showPrintsEveryRecipeInFileOrder() {
        const RecipeList recipes = carriedRecipes();
        const CliRun run = runCli({"show", deviceFile("show.FA1", recipes)});
        QCOMPARE(run.exitCode, 0);
        QStringList expected;
        for (const Recipe& recipe : recipes) {
            expected << recipe.toString();
        }
        QCOMPARE(run.out, expected.join('\n') + '\n');
        QVERIFY(run.err.isEmpty());
    }

    void checkPassesASoundFile() {
        const CliRun run = runCli({"check", deviceFile("sound.FA1", numberedRecipes(10))});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains("Result: sound"), qPrintable(run.out));
    }

    void checkNamesWhatIsWrong_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<char>("byte");
        QTest::addColumn<QString>("finding");
        QTest::newRow("wrong checksum") << FileService::slotOffset(1) + 35 << char(0x00)
                                        << "Wrong checksum: slot 1 \"Recipe 1\"";
        QTest::newRow("empty name")
            << FileService::slotOffset(2) << char(0x00) << "Slots skipped for an empty name: 2";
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
        QVERIFY(run.out.contains("Result: problems found"));
    }

    void refusesBadInput_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        const QString tooShort = path("short.FA1");
        testing::writeFile(tooShort, QByteArray(100, '\xFF'));
        const QString missing = path("missing.FA1");
        for (const char* command : {"show", "check"}) {
            QTest::addRow("%s missing", command)
                << QStringList{command, missing} << "File not found";
            QTest::addRow("%s wrong size", command)
                << QStringList{command, tooShort} << "Invalid file size: expected 8192, got 100";
            QTest::addRow("%s folder", command) << QStringList{command, dir_.path()} << "folder";
        }
        QTest::newRow("no arguments") << QStringList{} << "Usage:";
        QTest::newRow("unknown command") << QStringList{"print", missing} << "Usage:";
        QTest::newRow("convert one path") << QStringList{"convert", missing} << "Usage:";
        QTest::newRow("convert unknown option")
            << QStringList{"convert", missing, path("out.json"), "--force"} << "Usage:";
        QTest::newRow("convert unknown type")
            << QStringList{"convert", tooShort, path("out.txt")} << "Unknown file type";
        QTest::newRow("convert wrong size") << QStringList{"convert", tooShort, path("out.json")}
                                            << "Invalid file size: expected 8192, got 100";
    }

    void refusesBadInput() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const CliRun run = runCli(arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(!QFile::exists(path("out.json")) && !QFile::exists(path("out.txt")));
    }

    void convertFailureWritesNothing() {
        const QString json = path("broken.json");
        testing::writeFile(json, "{\"recipes\": [{\"temperature\": 350.0}]}");
        const QString target = deviceFile("target.FA1", carriedRecipes());
        const QByteArray before = readAll(target);
        const CliRun run = runCli({"convert", json, target});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains("\"temperature\" must be an integer"), qPrintable(run.err));
        QCOMPARE(readAll(target), before);
    }

    void convertKeepsDeviceBytes_data() {
        QTest::addColumn<QString>("exchangeName");
        QTest::newRow("json") << "via.json";
        QTest::newRow("csv") << "via.csv";
        QTest::newRow("upper-case extension") << "VIA.CSV";
    }

    void convertKeepsDeviceBytes() {
        QFETCH(QString, exchangeName);
        const QString original = deviceFile("original.FA1", carriedRecipes());
        const QString back = path("back.fa1");
        QCOMPARE(runCli({"convert", original, path(exchangeName)}).exitCode, 0);
        const CliRun run = runCli({"convert", path(exchangeName), back});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(readAll(back), readAll(original));
        QCOMPARE(ExportService::readFile(path(exchangeName)).contains("Crème brûlée"), true);
    }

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
        QCOMPARE(kept.back().name(), QStringLiteral("Recipe 223"));

        QCOMPARE(runCli({"convert", json, path("all.csv")}).exitCode, 0);
        QCOMPARE(ExportService::fromCSV(ExportService::readFile(path("all.csv"))).size(),
                 std::size_t(230));
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "test_cli.moc"
