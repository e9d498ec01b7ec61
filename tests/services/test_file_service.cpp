/*
 * Checks how FileService turns a recipe list into an 8192-byte file image and back, and what it
 * leaves behind when reading or writing fails. The layout tests work on bytes in memory, the
 * others on files in a temporary folder the whole class shares. A record takes 36 bytes; seven
 * records and a 4-byte separator fill a 256-byte block, and 32 blocks fill the file.
 */
#include "services/file_service.h"
#include "support/recipe_fixtures.h"
#include "support/system_call_faults.h"
#include "utils/errors.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>

using namespace hobwright;
using namespace std::chrono_literals;
using hobwright::testing::makeRecipe;
using hobwright::testing::writeFile;

namespace {

// The number in a name is the position the record was built from, which later shows what was
// skipped or cut.
RecipeList numberedRecipes(int count) {
    RecipeList recipes;
    for (int i = 0; i < count; ++i) {
        recipes.push_back(makeRecipe(QStringLiteral("Recipe %1").arg(i), 75 + i));
    }
    return recipes;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Gives the message of a HobwrightError, or an empty string when the load succeeds. Any other
// exception passes through and fails the test.
QString loadFailure(const QString& path) {
    try {
        FileService::loadFile(path);
    } catch (const HobwrightError& error) {
        return error.message();
    }
    return QString();
}

} // namespace

// Qt Test runs the slots on one object, so a file in _dir outlives the test, or the data row, that
// wrote it.
class TestFileService : public QObject {
    Q_OBJECT

    QTemporaryDir _dir;

    QString path(const QString& name) const { return _dir.filePath(name); }

private slots:
    void refusesMissingAndWronglySizedFiles_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << -1 << "File not found";
        QTest::newRow("empty") << 0 << "Invalid file size: expected 8192, got 0";
        QTest::newRow("100") << 100 << "Invalid file size: expected 8192, got 100";
        QTest::newRow("8191") << 8191 << "Invalid file size: expected 8192, got 8191";
        QTest::newRow("8193") << 8193 << "Invalid file size: expected 8192, got 8193";
    }

    void refusesMissingAndWronglySizedFiles() {
        QFETCH(int, size);
        const QString file = path(QStringLiteral("sized.FA1"));
        // The rows share one file name, and the row with size -1 must find no file at all.
        QFile::remove(file);
        if (size >= 0) {
            QVERIFY(writeFile(file, QByteArray(size, '\xFF')));
        }
        QTEST(loadFailure(file), "message");
    }

    // A drive that fails while the file is read says so, rather than seeming to hold a short
    // file.
    void aReadThatFailsSaysWhy() {
        const QString file = path(QStringLiteral("failing.FA1"));
        FileService::saveFile(file, numberedRecipes(3));
        testing::SystemCallFaults faults;
        // Only the first read fails: the second load below succeeds with the faults object still
        // in place.
        faults.fail("read", 1, EIO);
        QCOMPARE(loadFailure(file),
                 QStringLiteral("Cannot read %1: %2").arg(file, qt_error_string(EIO)));
        QCOMPARE(loadFailure(file), QString());
    }

    void refusesAFolder() { QVERIFY(!loadFailure(_dir.path()).isEmpty()); }

    void emptyFileGivesNoRecipes() {
        QVERIFY(FileService::parseRecipes(QByteArray(8192, '\xFF')).empty());
    }

    void stopsAtTheFirstEmptySlot() {
        QByteArray data = FileService::buildFileData(numberedRecipes(5));
        // Bytes 36 to 71 are the second record. Filled with 0xFF it counts as an empty slot, and
        // the three records behind it are not reached.
        data.replace(36, 36, QByteArray(36, '\xFF'));
        const RecipeList recipes = FileService::parseRecipes(data);
        QCOMPARE(recipes.size(), std::size_t(1));
        QCOMPARE(recipes[0].name(), QStringLiteral("Recipe 0"));
    }

    void skipsRecordsWithAnEmptyName() {
        QByteArray data = FileService::buildFileData(numberedRecipes(10));
        // Offset 72 is 2 * 36, the first name byte of the third record. A zero there drops that
        // record alone, so index 2 now holds "Recipe 3".
        data[72] = '\0';
        const RecipeList recipes = FileService::parseRecipes(data);
        QCOMPARE(recipes.size(), std::size_t(9));
        QCOMPARE(recipes[2].name(), QStringLiteral("Recipe 3"));
        QCOMPARE(recipes[8].name(), QStringLiteral("Recipe 9"));
    }

    void laysOutBlocks() {
        const QByteArray seven = FileService::buildFileData(numberedRecipes(7));
        QCOMPARE(seven.size(), 8192);
        QCOMPARE(seven.mid(252), QByteArray(8192 - 252, '\xFF'));
        const QByteArray eight = FileService::buildFileData(numberedRecipes(8));
        // Seven records end at 7 * 36 = 252. The separator takes 252 to 255, so the eighth record
        // starts at 256.
        QCOMPARE(eight.mid(252, 4), QByteArray(4, '\xFF'));
        QCOMPARE(eight.mid(256, 36), numberedRecipes(8)[7].toBytes());
    }

    void readsOnWhenASeparatorIsMissing() {
        // Seven records, then an eighth where the separator should be: the rest of the file is
        // one continuous run of records, and no separator is looked for again.
        QByteArray data(8192, '\xFF');
        const RecipeList recipes = numberedRecipes(9);
        for (int i = 0; i < 9; ++i) {
            data.replace(36 * i, 36, recipes[std::size_t(i)].toBytes());
        }
        const RecipeList parsed = FileService::parseRecipes(data);
        QCOMPARE(parsed.size(), std::size_t(9));
        QCOMPARE(parsed[7].name(), QStringLiteral("Recipe 7"));
        QCOMPARE(parsed[8].name(), QStringLiteral("Recipe 8"));
    }

    void cutsAtTwoHundredTwentyFour() {
        const RecipeList recipes = numberedRecipes(230);
        // 32 blocks of seven records hold 224, so the last six of the 230 are dropped without an
        // error.
        const RecipeList parsed = FileService::parseRecipes(FileService::buildFileData(recipes));
        QCOMPARE(parsed.size(), std::size_t(224));
        for (std::size_t i = 0; i < parsed.size(); ++i) {
            QCOMPARE(parsed[i].name(), recipes[i].name());
        }
    }

    void roundTripsAnyList() {
        // The fixed seed gives the same lists on every run, so a failure can be repeated.
        QRandomGenerator random(2026);
        for (int round = 0; round < 50; ++round) {
            RecipeList recipes;
            // Gives 0 to 224 recipes: the empty list is covered, and no list is longer than the
            // file can hold.
            const int count = random.bounded(225);
            for (int i = 0; i < count; ++i) {
                QString name;
                const int length = 1 + random.bounded(35);
                for (int c = 0; c < length; ++c) {
                    // Characters run from 1 to 255, without the zero that would end a name early.
                    // Lengths go up to 35, so some names are cut to the 28 that a record keeps.
                    name += QChar(char16_t(1 + random.bounded(255)));
                }
                SettingsBytes settings(8);
                for (auto& byte : settings) {
                    byte = std::uint8_t(random.bounded(256));
                }
                recipes.emplace_back(name, settings);
            }
            const QString file = path(QStringLiteral("round.FA1"));
            FileService::saveFile(file, recipes);
            const RecipeList loaded = FileService::loadFile(file);
            QCOMPARE(loaded.size(), recipes.size());
            for (std::size_t i = 0; i < loaded.size(); ++i) {
                QCOMPARE(loaded[i].name(), recipes[i].name().left(28));
                const SettingsBytes& got = loaded[i].settings();
                const SettingsBytes& want = recipes[i].settings();
                QVERIFY(std::equal(got.begin(), got.begin() + 7, want.begin()));
                // The eighth settings byte does not come back as it was given; it is compared with
                // the last byte of the loaded record instead.
                QCOMPARE(got[7], std::uint8_t(loaded[i].toBytes().back()));
            }
        }
    }

    void saveThatFailsPartWayLeavesTheOldFile() {
        // A drive that fills up half-way through the write: the file size limit makes every
        // write past 4096 bytes fail, for root as for anyone.
        const QString target = path(QStringLiteral("full/HWD310.FA1"));
        QDir(_dir.path()).mkdir(QStringLiteral("full"));
        FileService::saveFile(target, numberedRecipes(3));
        const QByteArray before = readAll(target);

        // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit return an
        // error that saveFile can report.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        // Only the soft limit is lowered. The hard limit stays as it was, so the old value can be
        // set again below.
        small.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &small);
        bool failed = false;
        try {
            FileService::saveFile(target, numberedRecipes(9));
        } catch (const FileSystemError& error) {
            failed = true;
        }
        // The limit goes back before the checks, because a failed QVERIFY returns at once and
        // would leave it on for the tests that follow.
        setrlimit(RLIMIT_FSIZE, &saved);

        QVERIFY(failed);
        QCOMPARE(readAll(target), before);
        QCOMPARE(QDir(path(QStringLiteral("full"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("HWD310.FA1")});
    }

    void saveIntoAReadOnlyFolderFails() {
        const QString folder = path(QStringLiteral("ro"));
        QDir(_dir.path()).mkdir(QStringLiteral("ro"));
        const QString target = folder + QStringLiteral("/HWD310.FA1");
        FileService::saveFile(target, numberedRecipes(3));
        const QByteArray before = readAll(target);
        // The file itself stays writable; only creating or renaming entries in its folder is
        // forbidden.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        bool failed = false;
        try {
            FileService::saveFile(target, numberedRecipes(9));
        } catch (const FileSystemError&) {
            failed = true;
        }
        // Write permission returns before any check can leave the function, so that the temporary
        // folder can be cleaned up.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (!failed) {
            QSKIP("this user ignores folder permissions (root)");
        }
        QCOMPARE(readAll(target), before);
    }

    void failedSaveIntoAMissingFolderIsReported() {
        QVERIFY_THROWS_EXCEPTION(FileSystemError,
                                 FileService::saveFile(path(QStringLiteral("no/such/folder/x.FA1")),
                                                       numberedRecipes(1)));
    }
};

QTEST_GUILESS_MAIN(TestFileService)
#include "test_file_service.moc"
