/*
 * Runs the backup service against real files in temporary folders and checks both what lands on
 * disk and what the listing reports. Before each test init() makes a fresh home and source folder,
 * points HOME at the home and hands the service a stepped clock, so names, times and order can be
 * predicted. Helpers then write device files, back them up or plant hand-made descriptions, and
 * the tests compare copies, descriptions and getBackups(). HOME and the service's clock are shared
 * by the whole process, so a test that changes them relies on init() to set them again.
 */
#include "services/backup_service.h"
#include "support/recipe_fixtures.h"
#include "support/system_call_faults.h"
#include "utils/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <memory>
#include <unistd.h>

using namespace hobwright;
using hobwright::testing::writeFile;

namespace {

// All clock arithmetic is in microseconds. One second is 1000000, which fits an int before it is
// widened to the 64-bit type.
constexpr qint64 secondUs = 1000 * 1000;

// 2024-01-15T14:30:45.123 local time, in microseconds since the epoch.
qint64 januaryMorningUs() {
    // QDateTime stops at milliseconds, so the last three digits of the result are zero. A test
    // adds, say, 456 to reach 14:30:45.123456. The time is local because the stamps in names and
    // descriptions are expected in local time as well.
    return QDateTime(QDate(2024, 1, 15), QTime(14, 30, 45, 123)).toMSecsSinceEpoch() * 1000;
}

// A file that cannot be opened and an empty file both give an empty array. Where that difference
// matters, a test checks separately that the file exists.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The length matches the 8192 that the expected descriptions record. The fill letter tells
// versions of a file apart: 'a', 'b' and 'c' for three saves, 'p' for a planted copy.
QByteArray deviceBytes(char fill) {
    return QByteArray(8192, fill);
}

// A JSON value nested far deeper than any recursive reader could follow.
QByteArray deeplyNestedArray() {
    // 100000 opening and as many closing brackets make 200000 bytes of well-formed JSON, so an
    // entry holding it as its size or as the whole document is at fault for its kind or depth, not
    // for its syntax.
    constexpr int depth = 100000;
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

// Keeps the order of the listing and repeated names, so callers can compare the whole list or
// count how many backups one name has.
QStringList names(const QList<BackupInfo>& backups) {
    QStringList result;
    for (const BackupInfo& backup : backups) {
        result << backup.originalName;
    }
    return result;
}

} // namespace

// Qt Test runs the private slots as tests, so the helpers sit outside that section. A slot ending
// in _data supplies the rows for the test of the same name, and init() and cleanup() run around
// every row, not just around every test.
class TestBackupService : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> _home;
    // Kept apart from the home folder, so a test can show that nothing appeared under the home
    // while its source files exist elsewhere.
    std::unique_ptr<QTemporaryDir> _sources;
    // What the next reading of the clock will return, in microseconds since the epoch. Tests move
    // it directly to shift the time of the next backup.
    qint64 _clockUs = 0;
    // Added after each reading. Zero holds the clock still, so every reading gives the same
    // instant.
    qint64 _clockStepUs = 0;

    // Only builds the path and creates nothing, unlike BackupService::getBackupDirectory(). It
    // follows _home and not the HOME variable, so a test that points HOME elsewhere must work out
    // its own path.
    QString backupFolder() const { return _home->filePath(QStringLiteral(".hobwright/backups")); }

    // A device file in a folder of its own (sub-folders keep equal names apart).
    QString source(const QString& relativePath, char fill = 'r') const {
        const QString path = _sources->filePath(relativePath);
        // The relative path may contain folders, as in "usb/HWD310.FA1", and these must exist
        // before the file can be written.
        QDir().mkpath(QFileInfo(path).path());
        writeFile(path, deviceBytes(fill));
        return path;
    }

    // Turns the "no backup" result of createBackup() into an empty string, so tests can collect
    // paths in a list and check for failure with isEmpty().
    QString backup(const QString& path) {
        const auto copy = BackupService::createBackup(path);
        return copy ? *copy : QString();
    }

    // Writes a description (and by default its copy) by hand, as a damaged or foreign folder
    // might hold it.
    QString plant(const QString& copyName, const QByteArray& description, bool withCopy = true,
                  const QString& suffix = QStringLiteral(".meta")) {
        // This goes round the service, so the backup folder may not exist yet.
        QDir().mkpath(backupFolder());
        const QString copyPath = QDir(backupFolder()).filePath(copyName);
        if (withCopy) {
            writeFile(copyPath, deviceBytes('p'));
        }
        // The suffix is added to the complete copy name: "B_1.backup" gets "B_1.backup.meta", or
        // "B_1.backup.META" when a test passes the capital suffix. The returned path is the
        // copy's, even when no copy was written.
        writeFile(copyPath + suffix, description);
        return copyPath;
    }

private slots:
    // Replacing the two pointers destroys the previous test's folders, and QTemporaryDir deletes
    // its contents then. HOME has to be set here for every test, because some tests leave it
    // pointing at a folder of their own.
    void init() {
        _home = std::make_unique<QTemporaryDir>();
        _sources = std::make_unique<QTemporaryDir>();
        QVERIFY(_home->isValid() && _sources->isValid());
        qputenv("HOME", _home->path().toUtf8());
        // A clock that moves one second at every reading, so no test depends on the real one.
        _clockUs = januaryMorningUs();
        _clockStepUs = secondUs;
        // The lambda returns the reading first and steps afterwards. The first reading is
        // therefore exactly 14:30:45.123, the second 14:30:46.123, and so on.
        BackupService::setClock([this] {
            const qint64 now = _clockUs;
            _clockUs += _clockStepUs;
            return now;
        });
    }

    // The installed clock holds a pointer to this object, so it is taken out after each test
    // rather than left in the service.
    void cleanup() { BackupService::setClock({}); }

    // The expected name is the file name without its last extension, an underscore, the time with
    // dashes for colons, and ".backup". Microseconds appear only when they are not zero and are
    // padded to three digits: 456 gives .123456, 7 gives .123007 and 0 leaves .123. Only the last
    // extension goes, so "my.menu.FA1" keeps "my.menu".
    void namesTheCopyAndDescribesIt_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<qint64>("microseconds");
        QTest::addColumn<QString>("copyName");
        QTest::addColumn<QString>("timestamp");
        QTest::newRow("device file")
            << "HWD310.FA1" << qint64(456) << "HWD310_2024-01-15T14-30-45.123456.backup"
            << "2024-01-15T14:30:45.123456";
        QTest::newRow("whole milliseconds")
            << "HWD310.FA1" << qint64(0) << "HWD310_2024-01-15T14-30-45.123.backup"
            << "2024-01-15T14:30:45.123";
        QTest::newRow("two dots") << "my.menu.FA1" << qint64(7)
                                  << "my.menu_2024-01-15T14-30-45.123007.backup"
                                  << "2024-01-15T14:30:45.123007";
        QTest::newRow("no extension")
            << "RECIPES" << qint64(0) << "RECIPES_2024-01-15T14-30-45.123.backup"
            << "2024-01-15T14:30:45.123";
    }
    void namesTheCopyAndDescribesIt() {
        QFETCH(QString, fileName);
        QFETCH(qint64, microseconds);
        QFETCH(QString, copyName);
        QFETCH(QString, timestamp);
        _clockUs += microseconds;
        // The name and the description are stamped from separate readings. Holding the clock still
        // gives both the same time, which the expected strings depend on.
        _clockStepUs = 0;
        const QString path = source(fileName);

        const QString copy = backup(path);

        QCOMPARE(copy, QDir(backupFolder()).filePath(copyName));
        QCOMPARE(readAll(copy), deviceBytes('r'));
        // The whole text is compared, so the order of the members and the absence of spaces are
        // part of what is fixed here. Passing the three values to one arg() call replaces them in
        // a single pass, so a percent sign in the path cannot be taken for a placeholder.
        const QString expected = QStringLiteral("{\"originalPath\":\"%1\",\"originalName\":\"%2\","
                                                "\"timestamp\":\"%3\",\"size\":8192}")
                                     .arg(path, fileName, timestamp);
        QCOMPARE(QString::fromUtf8(readAll(copy + ".meta")), expected);
        const QList<BackupInfo> listed = BackupService::getBackups();
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed[0].path, copy);
        QCOMPARE(listed[0].originalName, fileName);
        QCOMPARE(listed[0].size, qint64(8192));
        // The listed time is a QDateTime, which has no microseconds, so the 456 or 7 added above
        // is dropped and only the milliseconds are compared.
        QCOMPARE(listed[0].timestamp.toMSecsSinceEpoch(), januaryMorningUs() / 1000);
    }

    void descriptionIsTheOnlySourceOfTheListing() {
        // The description's second clock reading, not the stamp in the name, is what is listed.
        const QString copy = backup(source(QStringLiteral("HWD310.FA1")));
        // The first reading, 45.123, went into the name. The second, one step later, is 46.123 and
        // went into the description, which is the one the listing must show.
        QVERIFY(copy.endsWith(QStringLiteral("T14-30-45.123.backup")));
        QCOMPARE(BackupService::getBackups().value(0).timestamp.time(), QTime(14, 30, 46, 123));
    }

    void missingSourceGivesNothingAndWritesNothing_data() {
        QTest::addColumn<bool>("folder");
        QTest::newRow("no file") << false;
        QTest::newRow("a folder") << true;
    }
    void missingSourceGivesNothingAndWritesNothing() {
        QFETCH(bool, folder);
        const QString path = _sources->filePath(QStringLiteral("HWD310.FA1"));
        if (folder) {
            QDir().mkpath(path);
        }
        QVERIFY(!BackupService::createBackup(path));
        // Not even the parent folder may appear, so the service has to look at the source before
        // it prepares the backup folder.
        QVERIFY(!QFileInfo::exists(_home->filePath(QStringLiteral(".hobwright"))));
    }

    // The first row sets both variables to show that HOME wins over USERPROFILE. With neither set,
    // the folder is taken relative to the current directory.
    void backupFolderFollowsTheEnvironment_data() {
        QTest::addColumn<bool>("home");
        QTest::addColumn<bool>("userProfile");
        QTest::addColumn<QString>("expectedUnder");
        QTest::newRow("HOME") << true << true << "home";
        QTest::newRow("USERPROFILE") << false << true << "profile";
        QTest::newRow("neither") << false << false << "cwd";
    }
    void backupFolderFollowsTheEnvironment() {
        QFETCH(bool, home);
        QFETCH(bool, userProfile);
        QFETCH(QString, expectedUnder);
        QTemporaryDir root;
        for (const char* name : {"home", "profile", "cwd"}) {
            QVERIFY(QDir(root.path()).mkdir(name));
        }
        // qgetenv() gives a null array for a variable that is not set and an empty one for a
        // variable set to nothing. The isNull() test below uses this to put back exactly the
        // earlier state.
        const QByteArray oldProfile = qgetenv("USERPROFILE");
        const QString oldCwd = QDir::currentPath();
        home ? qputenv("HOME", root.filePath("home").toUtf8()) : qunsetenv("HOME");
        userProfile ? qputenv("USERPROFILE", root.filePath("profile").toUtf8())
                    : qunsetenv("USERPROFILE");
        // The current directory must be changed before the service is asked, or the row without
        // variables would create its folder wherever the tests were started.
        QDir::setCurrent(root.filePath("cwd"));

        const QString folder = BackupService::getBackupDirectory();

        // Restored before the first check, because a failing QCOMPARE or QVERIFY returns at once
        // and would leave later tests with the changed directory and profile. HOME needs no
        // restoring, as init() sets it before each test.
        QDir::setCurrent(oldCwd);
        oldProfile.isNull() ? qunsetenv("USERPROFILE") : qputenv("USERPROFILE", oldProfile);
        if (expectedUnder == "cwd") {
            QCOMPARE(folder, QStringLiteral("./.hobwright/backups"));
        }
        // Asking for the folder's path also creates it, so it must be there although no backup was
        // made.
        QVERIFY(QFileInfo(root.filePath(expectedUnder + "/.hobwright/backups")).isDir());
    }

    void elevenSavesKeepTheTenNewest() {
        const QString path = source(QStringLiteral("HWD310.FA1"));
        QStringList copies;
        for (int i = 0; i < 11; ++i) {
            copies << backup(path);
        }
        // The eleventh save pushes out copies[0] together with its description. The listing is
        // newest first, so copies[10] leads it and copies[1], now the oldest, ends it.
        QCOMPARE(BackupService::getBackups().size(), 10);
        QVERIFY(!QFileInfo::exists(copies[0]));
        QVERIFY(!QFileInfo::exists(copies[0] + ".meta"));
        QCOMPARE(BackupService::getBackups().constLast().path, copies[1]);
        QCOMPARE(BackupService::getBackups().constFirst().path, copies[10]);
    }

    void retentionRemovesTheOldestByDescribedTime() {
        const QString path = source(QStringLiteral("HWD310.FA1"));
        QStringList copies;
        for (int i = 0; i < 10; ++i) {
            copies << backup(path);
        }
        // The fifth copy's file name still says 2024, but its description now says 2000. The next
        // save makes eleven, and copies[4] must go instead of copies[0], whose name carries the
        // earliest stamp. The different originalPath does not take it out of the group, which goes
        // by file name.
        writeFile(copies[4] + ".meta",
                  QByteArrayLiteral("{\"originalPath\":\"/x/HWD310.FA1\","
                                    "\"originalName\":\"HWD310.FA1\","
                                    "\"timestamp\":\"2000-01-01T00:00:00.000\","
                                    "\"size\":8192}"));
        backup(path);
        QVERIFY(!QFileInfo::exists(copies[4]));
        QVERIFY(QFileInfo::exists(copies[0]));
        QCOMPARE(BackupService::getBackups().size(), 10);
    }

    void retentionNeverRemovesTheCopyJustMade() {
        const QString path = source(QStringLiteral("HWD310.FA1"));
        for (int i = 0; i < 10; ++i) {
            backup(path);
        }
        // 365 * 24 * 3600 is 31536000, which still fits an int; the 64-bit secondUs then widens
        // the product. The next copy is therefore described as the oldest of eleven, and would be
        // the one to go if age alone decided.
        _clockUs -= 365 * 24 * 3600 * secondUs; // the clock was set back a year
        const QString made = backup(path);
        QVERIFY(QFileInfo::exists(made));
        QCOMPARE(BackupService::getBackups().size(), 10);
        QCOMPARE(BackupService::getBackups().constLast().path, made);
    }

    void aSaveKeepsOrDiscardsItsBackup() {
        const QString path = source(QStringLiteral("HWD310.FA1"));
        QStringList earlier;
        for (int i = 0; i < 10; ++i) {
            earlier << backup(path);
        }
        // Failed saves discard their copies: the ten earlier versions stay however often it fails.
        for (int i = 0; i < 12; ++i) {
            // makeBackup() leaves pruning to the caller, and discardBackup() removes the copy with
            // its description. Twelve rounds are more than the limit of ten, so if each failed
            // save pruned, all the earlier backups would be gone by the end.
            BackupService::discardBackup(BackupService::makeBackup(path));
        }
        QCOMPARE(BackupService::getBackups().size(), 10);
        // Ten copies and ten descriptions: a discarded backup leaves neither half behind.
        QCOMPARE(QDir(backupFolder()).entryList(QDir::Files).size(), 20);
        QVERIFY(QFileInfo::exists(earlier[0]));

        // A successful save prunes only afterwards.
        const QString made = BackupService::makeBackup(path);
        // Eleven are listed until pruneBackups() runs. The path tells it which file's backups to
        // thin out, and the second argument names the new copy.
        QCOMPARE(BackupService::getBackups().size(), 11);
        BackupService::pruneBackups(path, made);
        QCOMPARE(BackupService::getBackups().size(), 10);
        QVERIFY(!QFileInfo::exists(earlier[0]));
        QCOMPARE(BackupService::getBackups().constFirst().path, made);
    }

    void aBackupThatCannotBeMadeSaysWhy() {
        // createBackup() reports a missing source by returning nothing, while makeBackup() throws,
        // so a save can show the reason.
        QVERIFY_THROWS_EXCEPTION(FileSystemError,
                                 BackupService::makeBackup(_sources->filePath("gone.FA1")));
        const QString path = source(QStringLiteral("HWD310.FA1"));
        writeFile(_home->filePath(QStringLiteral(".hobwright")), "a file, not a folder");
        try {
            BackupService::makeBackup(path);
            QFAIL("a backup into a blocked folder succeeded");
        } catch (const FileSystemError& error) {
            QVERIFY2(error.message().contains(QStringLiteral("backup folder")),
                     qPrintable(error.message()));
        }
    }

    // Halves of backups are never listed: a copy whose description is missing (once it is old
    // enough not to be waiting for it) and a description whose copy is gone. Pruning removes them.
    void pruningRemovesHalfBackups() {
        const QString path = source(QStringLiteral("HWD310.FA1"));
        const QString kept = backup(path);
        // This description was written a moment ago and is still removed below, so the waiting
        // time applies to copies without a description, not to descriptions without a copy.
        const QString lostCopy =
            plant(QStringLiteral("Lost_2024-01-01T10-00-00.000.backup"), "{}", false);
        const QString oldCopy = QDir(backupFolder()).filePath(QStringLiteral("Old.backup"));
        const QString youngCopy = QDir(backupFolder()).filePath(QStringLiteral("Young.backup"));
        const QString otherFile = QDir(backupFolder()).filePath(QStringLiteral("notes.txt"));
        for (const QString& file : {oldCopy, youngCopy, otherFile}) {
            writeFile(file, deviceBytes('o'));
        }
        QFile old(oldCopy);
        QVERIFY(old.open(QIODevice::ReadWrite));
        // The time is set after the content, since writing would make the file new again. At 120
        // seconds this copy counts as abandoned, while Young.backup, just written, may still be
        // waiting for its description. The text file does not end in ".backup" and must be left
        // alone whatever its age.
        QVERIFY(old.setFileTime(QDateTime::currentDateTime().addSecs(-120),
                                QFileDevice::FileModificationTime));
        old.close();

        BackupService::pruneBackups(path, kept);
        QVERIFY(!QFileInfo::exists(lostCopy + QStringLiteral(".meta")));
        QVERIFY(!QFileInfo::exists(oldCopy));
        QVERIFY(QFileInfo::exists(youngCopy));
        QVERIFY(QFileInfo::exists(otherFile));
        QCOMPARE(BackupService::getBackups().size(), 1);
        QVERIFY(QFileInfo::exists(kept + QStringLiteral(".meta")));
    }

    // A copy or description that cannot be written leaves no part of the backup behind; a
    // folder the drive did not confirm afterwards holds a backup made.
    void aBackupIsMadeWholeOrNotAtAll_data() {
        // The occurrence picks which half of the backup is hit: the first "openAt" or "write"
        // belongs to the copy, the second to the description. The folder is flushed when both are
        // complete, so a failure there no longer undoes the backup.
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<bool>("made");
        QTest::newRow("copy not created") << "openAt" << 1 << false;
        QTest::newRow("copy not written") << "write" << 1 << false;
        QTest::newRow("description not created") << "openAt" << 2 << false;
        QTest::newRow("description not written") << "write" << 2 << false;
        QTest::newRow("description not flushed") << "syncData" << 2 << false;
        QTest::newRow("folder not confirmed") << "syncFolder" << 1 << true;
    }

    void aBackupIsMadeWholeOrNotAtAll() {
        QFETCH(QString, call);
        QFETCH(int, occurrence);
        QFETCH(bool, made);
        const QString path = source(QStringLiteral("HWD310.FA1"));
        QDir().mkpath(backupFolder());
        bool thrown = false;
        {
            // The faults exist only inside this block, so the listing below runs after the object
            // is gone.
            testing::SystemCallFaults faults;
            faults.fail(call.toStdString(), occurrence, EIO);
            try {
                BackupService::makeBackup(path);
            } catch (const FileSystemError&) {
                thrown = true;
            }
        }
        QCOMPARE(thrown, !made);
        QCOMPARE(BackupService::getBackups().size(), made ? 1 : 0);
        // A finished backup is two files, the copy and its description. Hidden files are counted
        // too, so that a temporary file left behind would show.
        QCOMPARE(QDir(backupFolder()).entryList(QDir::Files | QDir::Hidden).size(), made ? 2 : 0);
    }

    // A link someone planted in the folder at the name the next copy or description gets is
    // never written through: the backup takes a free name, and nothing outside the folder is
    // made or changed.
    void aLinkAtTheNextNameIsNeverWrittenThrough_data() {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("leadsToAFile");
        QTest::newRow("at the description's name, leading nowhere") << ".backup.meta" << false;
        QTest::newRow("at the description's name, leading to a file") << ".backup.meta" << true;
        QTest::newRow("at the copy's name, leading nowhere") << ".backup" << false;
        QTest::newRow("at the copy's name, leading to a file") << ".backup" << true;
    }

    void aLinkAtTheNextNameIsNeverWrittenThrough() {
        QFETCH(QString, suffix);
        QFETCH(bool, leadsToAFile);
        // With the clock held still the next backup's stem is HWD310_2024-01-15T14-30-45.123, the
        // very name the link is planted at.
        _clockStepUs = 0;
        const QString path = source(QStringLiteral("HWD310.FA1"));
        const QTemporaryDir outside;
        const QString victim = QDir(outside.path()).filePath(QStringLiteral("victim"));
        if (leadsToAFile) {
            writeFile(victim, "the user's own file");
        }
        QDir().mkpath(backupFolder());
        const QString planted =
            QDir(backupFolder())
                .filePath(QStringLiteral("HWD310_2024-01-15T14-30-45.123") + suffix);
        // QFile::link() takes the target first and the link second. The target need not exist,
        // which gives the rows that lead nowhere: a careless write through such a link would
        // create the victim file.
        QVERIFY(QFile::link(victim, planted));

        const QString copy = BackupService::makeBackup(path);

        QCOMPARE(QFileInfo::exists(victim), leadsToAFile);
        QCOMPARE(readAll(victim), leadsToAFile ? QByteArray("the user's own file") : QByteArray());
        QCOMPARE(QDir(outside.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 leadsToAFile ? QStringList{QStringLiteral("victim")} : QStringList());
        QVERIFY(QFileInfo(planted).isSymLink());
        // The copy and its description move to the next number together. Even when only the
        // description's name is taken and the copy's is free, both get "_2", so a description
        // still belongs to the copy whose name it extends.
        QCOMPARE(copy, QDir(backupFolder()).filePath("HWD310_2024-01-15T14-30-45.123_2.backup"));
        QCOMPARE(readAll(copy), deviceBytes('r'));
        QVERIFY(!QFileInfo(copy).isSymLink() && !QFileInfo(copy + ".meta").isSymLink());
        QCOMPARE(BackupService::getBackups().size(), 1);
    }

    // The folder must be a real folder of the user's own: a link there could send backups
    // anywhere, and another user could plant links in a folder of theirs. Nothing is written,
    // and the reason is told to the save and to the backup history alike.
    void theFolderMustBeARealFolderOfTheUsersOwn_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a link to a folder") << "link"
                                            << "is a link, not a real folder";
        QTest::newRow("a link leading nowhere") << "dangling"
                                                << "is a link, not a real folder";
        QTest::newRow("another user's folder") << "foreign"
                                               << "belongs to another user";
    }

    void theFolderMustBeARealFolderOfTheUsersOwn() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString path = source(QStringLiteral("HWD310.FA1"));
        const QTemporaryDir outside;
        const QString elsewhere = QDir(outside.path()).filePath(QStringLiteral("backups"));
        // Only the parent is made here. What stands at the name "backups" differs by row: a link
        // to an existing folder, a link to a missing one, or a real folder with another owner.
        QDir().mkpath(_home->filePath(QStringLiteral(".hobwright")));
        if (kind == QLatin1String("link")) {
            QDir().mkpath(elsewhere);
        }
        if (kind == QLatin1String("foreign")) {
            QDir().mkpath(backupFolder());
            // The system compares numbers, so the id needs no account. Without the right to change
            // owners the row is skipped, because no foreign folder can be set up.
            if (::chown(QFile::encodeName(backupFolder()).constData(), 4141, 4141) != 0) {
                QSKIP("Only root may give a folder to another user");
            }
        } else {
            QVERIFY(QFile::link(elsewhere, backupFolder()));
        }
        const QString expected =
            QStringLiteral("The backup folder %1 %2").arg(backupFolder(), reason);

        QString made;
        try {
            BackupService::makeBackup(path);
        } catch (const FileSystemError& failure) {
            made = failure.message();
        }
        QVERIFY2(made.startsWith(expected), qPrintable(made));
        QVERIFY2(made.contains(QStringLiteral("backups are written only into")), qPrintable(made));
        try {
            // Listing must throw as well. An empty list would tell the user that there are no
            // backups when in fact the folder was refused.
            BackupService::getBackups();
            QFAIL("listing a folder that is not the user's own must fail");
        } catch (const FileSystemError& failure) {
            QVERIFY2(failure.message().startsWith(expected), qPrintable(failure.message()));
        }
        QVERIFY(!BackupService::createBackup(path));
        // The linked folder itself is the only thing allowed outside. For the dangling link the
        // list must be empty, since creating the missing target would already be writing through
        // the link.
        QCOMPARE(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 kind == QLatin1String("link") ? QStringList{QStringLiteral("backups")}
                                               : QStringList());
        QCOMPARE(QDir(elsewhere).entryList(QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(QDir(backupFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // Three names are used: HWD310_old.FA1 is a group of its own although it shares a beginning,
    // while HWD310.FA1 and hwd310.fa1 form one group even from different folders. The single
    // backup of the lower-case file is that group's eleventh, so the oldest upper-case one goes,
    // leaving nine and one.
    void retentionGroupsByExactFileNameIgnoringCase() {
        const QString old = source(QStringLiteral("HWD310_old.FA1"));
        const QString current = source(QStringLiteral("usb/HWD310.FA1"));
        const QString other = source(QStringLiteral("desk/hwd310.fa1"));
        for (int i = 0; i < 10; ++i) {
            backup(old);
        }
        const QString oldestCurrent = backup(current);
        for (int i = 0; i < 9; ++i) {
            backup(current);
        }
        backup(other);

        const QStringList listed = names(BackupService::getBackups());
        QCOMPARE(listed.count(QStringLiteral("HWD310_old.FA1")), 10);
        QCOMPARE(listed.count(QStringLiteral("HWD310.FA1")), 9);
        QCOMPARE(listed.count(QStringLiteral("hwd310.fa1")), 1);
        QVERIFY(!QFileInfo::exists(oldestCurrent));
        // Callers that filter still get every name containing the text.
        QCOMPARE(BackupService::getBackups(QStringLiteral("hwd310")).size(), 20);
        QCOMPARE(BackupService::getBackups(QStringLiteral("_OLD")).size(), 10);
        QCOMPARE(BackupService::getBackups(QStringLiteral("nothing")).size(), 0);
    }

    void savesAtTheSameInstantKeepEveryCopy() {
        // All three saves would get the same stamp and so the same name. Different content in each
        // shows that no copy was overwritten by a later one.
        _clockStepUs = 0;
        const QString path = source(QStringLiteral("HWD310.FA1"), 'a');
        const QString first = backup(path);
        writeFile(path, deviceBytes('b'));
        const QString second = backup(path);
        writeFile(path, deviceBytes('c'));
        const QString third = backup(path);

        QVERIFY(!first.isEmpty() && !second.isEmpty() && !third.isEmpty());
        QCOMPARE(QSet<QString>({first, second, third}).size(), 3);
        QCOMPARE(readAll(first), deviceBytes('a'));
        QCOMPARE(readAll(second), deviceBytes('b'));
        QCOMPARE(readAll(third), deviceBytes('c'));
        QCOMPARE(BackupService::getBackups().size(), 3);
    }

    void listingSkipsBrokenEntries_data() {
        QTest::addColumn<QByteArray>("description");
        QTest::addColumn<bool>("withCopy");
        QTest::addColumn<QString>("suffix");
        const QString meta = QStringLiteral(".meta");
        // Supplies a valid path and name, so a row built with it can be broken only in the part it
        // passes in, the timestamp or the size.
        auto described = [](const QByteArray& middle) {
            return QByteArray("{\"originalPath\":\"/u/B.FA1\",\"originalName\":\"B.FA1\",") +
                   middle + "}";
        };
        // A faultless description, for the rows where something else is wrong: the copy is missing
        // or the suffix is in capitals.
        const QByteArray good =
            described("\"timestamp\":\"2024-01-15T10:00:00.000\",\"size\":8192");
        QTest::newRow("not JSON") << QByteArray("{\"originalPath\":") << true << meta;
        QTest::newRow("empty") << QByteArray() << true << meta;
        QTest::newRow("array") << QByteArray("[1,2]") << true << meta;
        QTest::newRow("no originalPath") << QByteArray("{\"originalName\":\"B.FA1\",\"timestamp\":"
                                                       "\"2024-01-15T10:00:00\",\"size\":8192}")
                                         << true << meta;
        QTest::newRow("no size") << described("\"timestamp\":\"2024-01-15T10:00:00.000\"") << true
                                 << meta;
        // Equal in value to 8192 but written with a fraction; the size must be written as a whole
        // number.
        QTest::newRow("size 8192.0")
            << described("\"timestamp\":\"2024-01-15T10:00:00.000\",\"size\":8192.0") << true
            << meta;
        QTest::newRow("size as text")
            << described("\"timestamp\":\"2024-01-15T10:00:00.000\",\"size\":\"8192\"") << true
            << meta;
        // This is 2 to the power 64 minus 1, above the largest qint64, 9223372036854775807. It
        // must be refused, not wrapped round to -1.
        QTest::newRow("size beyond range")
            << described("\"timestamp\":\"2024-01-15T10:00:00.000\",\"size\":18446744073709551615")
            << true << meta;
        QTest::newRow("size deeply nested")
            << described("\"timestamp\":\"2024-01-15T10:00:00.000\",\"size\":" +
                         deeplyNestedArray())
            << true << meta;
        QTest::newRow("deeply nested document") << deeplyNestedArray() << true << meta;
        QTest::newRow("timestamp a number")
            << described("\"timestamp\":1705312800,\"size\":8192") << true << meta;
        QTest::newRow("bad date") << described("\"timestamp\":\"yesterday\",\"size\":8192") << true
                                  << meta;
        // The text has the right shape but there is no such date, so checking the pattern alone
        // would not be enough.
        QTest::newRow("month 13") << described(
                                         "\"timestamp\":\"2024-13-15T10:00:00\",\"size\":8192")
                                  << true << meta;
        QTest::newRow("name a number")
            << QByteArray("{\"originalPath\":\"/u/B.FA1\",\"originalName\":5,"
                          "\"timestamp\":\"2024-01-15T10:00:00\",\"size\":8192}")
            << true << meta;
        // The byte 0xff cannot occur in UTF-8. Apart from it the description is complete, so the
        // encoding is the only reason to skip it.
        QTest::newRow("not UTF-8") << QByteArray("{\"originalPath\":\"\xff\",\"originalName\":"
                                                 "\"B.FA1\",\"timestamp\":\"2024-01-15T10:00:00\","
                                                 "\"size\":8192}")
                                   << true << meta;
        QTest::newRow("copy missing") << good << false << meta;
        QTest::newRow("capital suffix") << good << true << QStringLiteral(".META");
    }
    void listingSkipsBrokenEntries() {
        QFETCH(QByteArray, description);
        QFETCH(bool, withCopy);
        QFETCH(QString, suffix);
        // A good backup stands beside the broken one, so the test shows that one bad entry is
        // passed over without hiding the others or making the listing fail.
        backup(source(QStringLiteral("GOOD.FA1")));
        const QString broken = plant(QStringLiteral("B_1.backup"), description, withCopy, suffix);
        // A folder whose name ends like a description must not be read as one.
        QDir(backupFolder()).mkdir(QStringLiteral("folder.backup.meta"));

        QCOMPARE(names(BackupService::getBackups()), QStringList{"GOOD.FA1"});
        // Listing only reads: a description it cannot use is skipped but stays on disk.
        QVERIFY(QFileInfo::exists(broken + suffix));
    }

    void listingReadsForeignTimesAndSortsNewestFirst() {
        plant("a.backup", "{\"originalPath\":\"/a\",\"originalName\":\"A.FA1\","
                          "\"timestamp\":\"2024-01-15T10:00:00\",\"size\":1}");
        // One digit after the point is a fraction of a second, so ".5" means 500 milliseconds and
        // not 5. The extra member must not spoil the entry.
        plant("b.backup", "{\"originalPath\":\"/b\",\"originalName\":\"B.FA1\","
                          "\"timestamp\":\"2024-01-16T10:00:00.5\",\"size\":2,\"extra\":true}");
        plant("c.backup", "{\"originalPath\":\"/c\",\"originalName\":\"C.FA1\","
                          "\"timestamp\":\"2024-01-15T09:00:00Z\",\"size\":3}");
        const QList<BackupInfo> listed = BackupService::getBackups();
        QCOMPARE(listed.size(), 3);
        // B is newest in every time zone: even at UTC+14 its local 10:00 on the 16th is 20:00 UTC
        // on the 15th, well after C's 09:00 UTC.
        QCOMPARE(listed[0].originalName, QStringLiteral("B.FA1"));
        QCOMPARE(listed[0].timestamp, QDateTime(QDate(2024, 1, 16), QTime(10, 0, 0, 500)));
        QCOMPARE(listed[0].timestamp.timeSpec(), Qt::LocalTime);
        const QDateTime utc(QDate(2024, 1, 15), QTime(9, 0), Qt::UTC);
        // C is searched for because its place depends on the machine's time zone. At UTC, A's
        // 10:00 is later than C's 09:00; at UTC+2, A is 08:00 UTC and comes after C in the list.
        const auto c = std::find_if(listed.begin(), listed.end(),
                                    [](const BackupInfo& b) { return b.originalName == "C.FA1"; });
        QCOMPARE(c->timestamp.toMSecsSinceEpoch(), utc.toMSecsSinceEpoch());
        QCOMPARE(c->timestamp.timeSpec(), Qt::LocalTime);
        QVERIFY(std::is_sorted(listed.begin(), listed.end(), [](const auto& a, const auto& b) {
            return a.timestamp > b.timestamp;
        }));
    }

    void deeplyNestedUnknownMemberIsIgnored() {
        // The same nesting that makes a size invalid is harmless in a member the service does not
        // use, so it has to be skipped without giving up on the rest of the document.
        plant("d.backup", "{\"notes\":" + deeplyNestedArray() +
                              ",\"originalPath\":\"/d\",\"originalName\":\"D.FA1\","
                              "\"timestamp\":\"2024-01-15T10:00:00\",\"size\":4}");
        QCOMPARE(names(BackupService::getBackups()), QStringList{"D.FA1"});
    }

    void onlyTheFinalMetaIsStripped() {
        QTemporaryDir root;
        // ".meta" now occurs in the home folder, in the file name and at the end of the
        // description's path. The listed path equals the copy's only if the last one alone is cut
        // off.
        const QString home = root.filePath(QStringLiteral("user.meta"));
        QDir().mkpath(home);
        qputenv("HOME", home.toUtf8());
        const QString copy = backup(source(QStringLiteral("a.meta.FA1")));
        QVERIFY(copy.startsWith(home));
        const QList<BackupInfo> listed = BackupService::getBackups();
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed[0].path, copy);
        QCOMPARE(listed[0].originalName, QStringLiteral("a.meta.FA1"));
    }

    void deleteRemovesCopyAndDescription() {
        const QString copy = backup(source(QStringLiteral("HWD310.FA1")));
        const BackupInfo info = BackupService::getBackups().value(0);
        QVERIFY(BackupService::deleteBackup(info));
        QVERIFY(!QFileInfo::exists(copy));
        QVERIFY(!QFileInfo::exists(copy + ".meta"));
        QVERIFY(BackupService::getBackups().isEmpty());
        // Nothing left to delete is not a failure.
        QVERIFY(BackupService::deleteBackup(info));
    }

    void deleteThatFailsSaysSoAndKeepsTheDescription() {
        // A folder where the copy should be cannot be deleted as a file.
        const QString copy = QDir(backupFolder()).filePath(QStringLiteral("X.backup"));
        // A folder with something in it cannot be removed as a file, so deleting the copy fails.
        // mkpath() also creates the backup folder on the way.
        QDir().mkpath(copy + "/inside");
        writeFile(copy + ".meta", "{}");
        QVERIFY(!BackupService::deleteBackup(BackupInfo{copy, "X.FA1", QDateTime(), 0}));
        // The description may go only after the copy has gone; otherwise a copy that could not be
        // deleted would vanish from the listing.
        QVERIFY(QFileInfo::exists(copy + ".meta"));
    }

    void totalSizeAddsUpTheRecordedSizes() {
        QCOMPARE(BackupService::getTotalBackupSize(), qint64(0));
        const QString path = source(QStringLiteral("HWD310.FA1"));
        backup(path);
        backup(path);
        plant("small.backup", "{\"originalPath\":\"/s\",\"originalName\":\"S.FA1\","
                              "\"timestamp\":\"2024-01-01T00:00:00\",\"size\":100}");
        plant("gone.backup",
              "{\"originalPath\":\"/g\",\"originalName\":\"G.FA1\","
              "\"timestamp\":\"2024-01-01T00:00:00\",\"size\":5000}",
              false);
        // The planted copy is 8192 bytes on disk but counts with its recorded 100, and the 5000 of
        // the entry without a copy is left out: 2 * 8192 + 100 = 16484.
        QCOMPARE(BackupService::getTotalBackupSize(), qint64(2 * 8192 + 100));
    }

    void totalSizeDoesNotOverflow() {
        for (const char* name : {"a.backup", "b.backup"}) {
            plant(name, "{\"originalPath\":\"/s\",\"originalName\":\"S.FA1\","
                        "\"timestamp\":\"2024-01-01T00:00:00\",\"size\":9223372036854775807}");
        }
        // Each recorded size is already the largest qint64, so a plain sum would overflow. The
        // total has to stop at the maximum instead.
        QCOMPARE(BackupService::getTotalBackupSize(), std::numeric_limits<qint64>::max());
    }

    void clearRemovesEveryFileButLeavesSubfolders() {
        const QString path = source(QStringLiteral("HWD310.FA1"));
        backup(path);
        backup(path);
        // Neither file belongs to a backup, and one is hidden; clearing removes them all the same.
        // The file inside "keep" ends in ".backup.meta" to show that clearing does not descend
        // into folders.
        writeFile(QDir(backupFolder()).filePath("notes.txt"), "x");
        writeFile(QDir(backupFolder()).filePath(".hidden"), "x");
        QDir().mkpath(QDir(backupFolder()).filePath("keep"));
        writeFile(QDir(backupFolder()).filePath("keep/inner.backup.meta"), "x");

        BackupService::clearAllBackups();

        const QStringList left =
            QDir(backupFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QCOMPARE(left, QStringList{"keep"});
        QVERIFY(QFileInfo::exists(QDir(backupFolder()).filePath("keep/inner.backup.meta")));
        QVERIFY(BackupService::getBackups().isEmpty());
    }

    void clearThatFailsSaysSoAndLeavesBackupsListed() {
        const QString path = source(QStringLiteral("HWD310.FA1"));
        backup(path);
        backup(path);
        // On a Unix system, removing a file needs write permission on its folder. Without it the
        // entries can still be listed and read, so deletion fails while the listing goes on
        // working.
        QFile::setPermissions(backupFolder(), QFile::ReadOwner | QFile::ExeOwner);
        // Writing a probe file finds out whether the permissions bind this user at all; root, for
        // one, is not held back by them. The folder is made writable again before the skip, so
        // that the temporary folder can be cleaned up.
        const bool ignoresPermissions = writeFile(QDir(backupFolder()).filePath("probe"), "x");
        if (ignoresPermissions) {
            QFile::setPermissions(backupFolder(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("This user may delete files in a read-only folder");
        }
        QVERIFY_THROWS_EXCEPTION(FileSystemError, BackupService::clearAllBackups());
        QCOMPARE(BackupService::getBackups().size(), 2);
        QFile::setPermissions(backupFolder(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void unreadableFolderIsReported() {
        backup(source(QStringLiteral("HWD310.FA1")));
        QFile::setPermissions(backupFolder(), QFile::Permissions());
        // If files can still be seen with every permission removed, the user is exempt and the two
        // checks would prove nothing.
        const bool ignoresPermissions = QDir(backupFolder()).entryList(QDir::Files).size() > 0;
        if (!ignoresPermissions) {
            QVERIFY_THROWS_EXCEPTION(FileSystemError, BackupService::getBackups());
            QVERIFY_THROWS_EXCEPTION(FileSystemError, BackupService::getTotalBackupSize());
        }
        QFile::setPermissions(backupFolder(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // QSKIP leaves the function at once, so it comes after the permissions have been put back.
        if (ignoresPermissions) {
            QSKIP("This user may read any folder");
        }
    }

    void unusableFolderIsReportedNotHidden() {
        // A plain file where the .hobwright folder should be.
        writeFile(_home->filePath(QStringLiteral(".hobwright")), "in the way");
        const QString path = source(QStringLiteral("HWD310.FA1"));
        // createBackup() answers with nothing for this obstacle, while the listing, the total, the
        // clearing and the folder lookup below each throw, so a blocked folder cannot be mistaken
        // for an empty one.
        QVERIFY(!BackupService::createBackup(path));
        try {
            BackupService::getBackups();
            QFAIL("listing an unusable folder must fail");
        } catch (const FileSystemError& error) {
            QVERIFY2(error.message().startsWith("Cannot create the backup folder"),
                     qPrintable(error.message()));
        }
        QVERIFY_THROWS_EXCEPTION(FileSystemError, BackupService::getBackupDirectory());
        QVERIFY_THROWS_EXCEPTION(FileSystemError, BackupService::getTotalBackupSize());
        QVERIFY_THROWS_EXCEPTION(FileSystemError, BackupService::clearAllBackups());
    }
};

// These tests need no window system, so the main function is made without a GUI application. The
// include after it brings in the meta-object code, which is needed here because the Q_OBJECT class
// is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestBackupService)
#include "test_backup_service.moc"
