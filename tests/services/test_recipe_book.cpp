/*
 * Runs a RecipeBook through its commands, file handling and history, and checks the list, the
 * selection, the unsaved mark, the signals and the files on disk after them. Tests usually fill a
 * book from fixtures or a file, issue commands, then compare names where order matters and recipe
 * pointers where identity matters. Row-level undo and redo go through one table, with helpers that
 * issue a command by name and turn recorded signals into text. The tests share a temporary home
 * folder and the backups made in it, so a test that counts backups relies on them having been
 * cleared before it starts.
 */
#include "services/backup_service.h"
#include "services/file_service.h"
#include "services/recipe_book.h"
#include "services/recipe_book_history.h"
#include "support/recipe_fixtures.h"
#include "support/system_call_faults.h"
#include "utils/errors.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <unistd.h>

#include <memory>
#include <thread>
#include <vector>

using namespace hobwright;
using hobwright::testing::makeRecipe;
using hobwright::testing::namesIn;
using hobwright::testing::refsNamed;
using hobwright::testing::SystemCallFaults;

namespace {

// The fixture helper has the same name and works on a list of recipe pointers, so it is called
// with its full namespace; this one saves the tests from unwrapping the book.
QStringList namesOf(const RecipeBook& book) {
    return hobwright::testing::namesOf(book.recipes());
}

// Copies the recipes out of their shared pointers, because save takes a list of values from the
// caller instead of reading the book. That lets a test hand over fewer recipes than the book
// holds.
RecipeList listOf(const RecipeBook& book) {
    RecipeList recipes;
    for (const RecipeRef& recipe : book.recipes()) {
        recipes.push_back(*recipe);
    }
    return recipes;
}

// One command of the book, by name, on a list of Tea, Egg, Soup with Egg selected.
void perform(RecipeBook& book, const QString& command, const QString& backupPath) {
    // Held by value, so the recipe stays alive and its name readable while the command replaces or
    // removes it in the book.
    const RecipeRef egg = book.recipes().at(1);
    if (command == QLatin1String("add")) {
        book.add(makeRecipe("Pancakes", 350));
    } else if (command == QLatin1String("create")) {
        book.add(makeRecipe("Pancakes", 350), RecipeBookStep::Command::create);
    } else if (command == QLatin1String("copy")) {
        // The last argument is the name of the recipe copied from. It ends up in the step's text,
        // which reads Copy "Egg" although the recipe added is "Egg 2".
        book.add(egg->copyWith(QStringLiteral("Egg 2")), RecipeBookStep::Command::copy,
                 egg->name());
    } else if (command == QLatin1String("edit")) {
        book.replace(egg, makeRecipe("Boiled Egg", 210));
    } else if (command == QLatin1String("delete")) {
        book.remove(egg);
    } else if (command == QLatin1String("move")) {
        // The target counts rows as they stand before the move: 3 is the end of the three rows, so
        // Egg goes from row 1 to row 2 and the list becomes Tea, Soup, Egg.
        book.move(1, 3);
    } else if (command == QLatin1String("import")) {
        book.importRecipes({makeRecipe("A", 200), makeRecipe("B", 200)},
                           RecipeBook::ImportMode::addToExisting);
    } else if (command == QLatin1String("import one")) {
        book.importRecipes({makeRecipe("A", 200)}, RecipeBook::ImportMode::addToExisting);
    } else if (command == QLatin1String("replace all")) {
        book.importRecipes({makeRecipe("A", 200)}, RecipeBook::ImportMode::replaceAll);
    } else if (command == QLatin1String("restore")) {
        // A name that matches no branch leaves the book untouched; the calling test notices,
        // because it requires the list to differ after the command.
        book.restore(backupPath);
    }
}

// The signals a step sent, in order, by name.
QStringList rowSignals(const QList<QSignalSpy*>& spies) {
    // Signals come out spy by spy in the order of the list passed in, and by time only within one
    // spy. The steps compared here expect a single row signal, so that is enough to tell them
    // apart.
    QStringList sent;
    for (QSignalSpy* spy : spies) {
        for (const QList<QVariant>& arguments : *spy) {
            QStringList values;
            for (const QVariant& value : arguments) {
                values << value.toString();
            }
            // The spy gives the full signature, such as rowsInserted(int,int). Cutting at the
            // first bracket leaves the name, and the recorded values are put in its place, giving
            // rowsInserted(3,4).
            sent << QString::fromLatin1(spy->signal()).section(QLatin1Char('('), 0, 0) +
                        QLatin1Char('(') + values.join(QLatin1Char(',')) + QLatin1Char(')');
        }
        // Emptied once read, so the same spies can record the redo without the undo's signals
        // still in them.
        spy->clear();
    }
    return sent;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data fills
// the table for the test of that name. One object serves the whole run, so files written into
// _home stay there for later tests; the tests therefore use file names of their own.
class TestRecipeBook : public QObject {
    Q_OBJECT

    QTemporaryDir _home;

private slots:
    // Qt Test calls this before the first test, so HOME already points into the temporary folder
    // when a test first saves or backs up a file.
    void initTestCase() { qputenv("HOME", _home.path().toLocal8Bit()); }

    // The columns selected and removed are rows before the removal, selectedAfter is the row after
    // it. An empty list has no selection, which shows as -1.
    void removeReselectsOnlyWhenTheSelectionGoes_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<int>("selectedAfter");
        const QStringList three{"Beta Egg", "Alpha Soup", "Gamma Egg"};
        QTest::newRow("selected goes, first is selected")
            << three << 2 << 2 << QStringList{"Beta Egg", "Alpha Soup"} << 0;
        QTest::newRow("selected first goes, the one after it is selected")
            << three << 0 << 0 << QStringList{"Alpha Soup", "Gamma Egg"} << 0;
        QTest::newRow("unselected goes, selection stays")
            << three << 2 << 0 << QStringList{"Alpha Soup", "Gamma Egg"} << 1;
        // The two Steaks differ only as objects. Removing the one at row 0 must leave the one at
        // row 2 selected, now at row 1; a lookup by name could pick the wrong one.
        QTest::newRow("namesake of the selection goes, selection stays")
            << QStringList{"Steak", "Egg", "Steak"} << 2 << 0 << QStringList{"Egg", "Steak"} << 1;
        QTest::newRow("last goes") << QStringList{"Egg"} << 0 << 0 << QStringList{} << -1;
    }

    void removeReselectsOnlyWhenTheSelectionGoes() {
        QFETCH(QStringList, names);
        QFETCH(int, selected);
        QFETCH(int, removed);
        QFETCH(QStringList, left);
        QFETCH(int, selectedAfter);
        RecipeBook book;
        book.setRecipes(refsNamed(names), false);
        // Keeps the selected recipe itself, so the check below can tell whether the selection is
        // still the same object and not just a recipe in a fitting row.
        const RecipeRef keep = book.recipes().at(size_t(selected));
        book.select(keep);
        QSignalSpy rows(&book, &RecipeBook::rowRemoved);
        QSignalSpy changed(&book, &RecipeBook::changed);

        book.remove(book.recipes().at(size_t(removed)));

        QCOMPARE(namesOf(book), left);
        // The row may shift although the selection stays: with row 2 selected and row 0 removed,
        // it is row 1 afterwards.
        QCOMPARE(book.indexOf(book.selected()), selectedAfter);
        if (selected != removed) {
            QCOMPARE(book.selected(), keep);
        }
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.front().front().toInt(), removed);
        // Removing a recipe and choosing a new selection together still count as one change to
        // listeners.
        QCOMPARE(changed.size(), 1);
        QVERIFY(book.hasUnsavedChanges());
    }

    // The target is a gap in the list before the move. Moving 0 to 2 puts A before C, so A ends at
    // row 1; for three recipes 3 is the gap after the last.
    void moveLandsBeforeTheRecipeThatWasThere_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("down") << 0 << 2 << QStringList{"B", "A", "C"};
        QTest::newRow("to the end") << 0 << 3 << QStringList{"B", "C", "A"};
        QTest::newRow("up") << 2 << 0 << QStringList{"C", "A", "B"};
        QTest::newRow("onto itself") << 1 << 1 << QStringList{"A", "B", "C"};
        // The gap before C is where B already stands, so 1 to 2 is the same as not moving.
        QTest::newRow("just below itself") << 1 << 2 << QStringList{"A", "B", "C"};
        // Row 3 does not exist in a list of three, and the call is ignored.
        QTest::newRow("out of range") << 3 << 0 << QStringList{"A", "B", "C"};
    }

    void moveLandsBeforeTheRecipeThatWasThere() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, order);
        RecipeBook book;
        book.setRecipes(refsNamed({"A", "B", "C"}), false);
        QSignalSpy moved(&book, &RecipeBook::rowMoved);
        book.move(from, to);
        QCOMPARE(namesOf(book), order);
        // A move that leaves the order as it was must send no signal and must not set the unsaved
        // mark, so both expectations follow from the order alone.
        const bool changed = order != QStringList{"A", "B", "C"};
        QCOMPARE(moved.size(), changed ? 1 : 0);
        QCOMPARE(book.hasUnsavedChanges(), changed);
    }

    void commandsSayWhatChangedOnce() {
        RecipeBook book;
        QSignalSpy inserted(&book, &RecipeBook::rowsInserted);
        QSignalSpy changedRows(&book, &RecipeBook::rowChanged);
        QSignalSpy selection(&book, &RecipeBook::selectionChanged);
        QSignalSpy unsaved(&book, &RecipeBook::unsavedChangesChanged);
        QSignalSpy changed(&book, &RecipeBook::changed);

        // Adding also selects the new recipe, which is why a single call is expected to report an
        // inserted row, a selection and an unsaved list.
        const RecipeRef tea = book.add(makeRecipe(QStringLiteral("Tea"), 212));
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(book.selected(), tea);
        QCOMPARE(selection.size(), 1);
        QCOMPARE(unsaved.size(), 1);
        QCOMPARE(changed.size(), 1);

        book.replace(tea, makeRecipe(QStringLiteral("Green Tea"), 175));
        QCOMPARE(changedRows.size(), 1);
        // The edited recipe was the selected one, and the selection passes to its replacement,
        // which is a different object.
        QCOMPARE(book.selected()->name(), QStringLiteral("Green Tea"));
        QCOMPARE(changed.size(), 2);
        QCOMPARE(unsaved.size(), 1); // still unsaved: no second report

        // The pointer tea is still valid but was replaced above, so the book finds no row for it
        // and leaves the list alone. Selecting what is already selected is silent as well, so the
        // count stays at 2.
        book.replace(tea, makeRecipe(QStringLiteral("Gone"), 175)); // no longer in the list
        book.select(book.selected());
        QCOMPARE(changed.size(), 2);
    }

    void importAddsOrReplacesAndSelectsTheFirstImported() {
        RecipeBook book;
        book.setRecipes(refsNamed({"A", "B"}), false);
        QSignalSpy inserted(&book, &RecipeBook::rowsInserted);
        book.importRecipes({makeRecipe("C", 200), makeRecipe("D", 200)},
                           RecipeBook::ImportMode::addToExisting);
        QCOMPARE(namesOf(book), (QStringList{"A", "B", "C", "D"}));
        QCOMPARE(inserted.size(), 1);
        // The signal carries the first and the last new row, both inclusive: two recipes added
        // after rows 0 and 1 take rows 2 and 3.
        QCOMPARE(inserted.front(), (QVariantList{2, 3}));
        QCOMPARE(book.selected()->name(), QStringLiteral("C"));

        QSignalSpy reset(&book, &RecipeBook::listReset);
        book.importRecipes({makeRecipe("E", 200)}, RecipeBook::ImportMode::replaceAll);
        QCOMPARE(namesOf(book), QStringList{"E"});
        // Replacing everything is reported as a reset of the list and not row by row, and the
        // selection goes to the first recipe of the new list.
        QCOMPARE(reset.size(), 1);
        QCOMPARE(book.selected(), book.recipes().front());
        QVERIFY(book.hasUnsavedChanges());
    }

    void loadSaveAndRestoreMoveTheFileAndTheUnsavedMark() {
        const QString opened = _home.filePath(QStringLiteral("HWD310.FA1"));
        FileService::saveFile(opened, {makeRecipe("Tea", 212), makeRecipe("Egg", 180)});
        RecipeBook book;
        book.load(opened);
        QCOMPARE(namesOf(book), (QStringList{"Tea", "Egg"}));
        QCOMPARE(book.filePath(), std::optional<QString>(opened));
        QVERIFY(!book.hasUnsavedChanges());

        // With Soup added, the list in memory differs from the opened file, so the backup restored
        // further down can be told from the list that was saved.
        book.add(makeRecipe("Soup", 200));
        const QString target = _home.filePath(QStringLiteral("new.FA1"));
        const RecipeBook::SaveOutcome outcome = book.save(target, listOf(book));
        QVERIFY(outcome.backupProblem.isEmpty());
        QCOMPARE(book.filePath(), std::optional<QString>(target));
        QVERIFY(!book.hasUnsavedChanges());
        const QList<BackupInfo> backups = BackupService::getBackups();
        QCOMPARE(backups.size(), 1);
        // The save goes to a new name, yet the backup is listed under the name of the file the
        // book had open, and holds that file's Tea and Egg.
        QCOMPARE(backups.front().originalName, QStringLiteral("HWD310.FA1"));

        book.restore(backups.front().path);
        QCOMPARE(namesOf(book), (QStringList{"Tea", "Egg"}));
        // A restored list belongs to no file until it is saved, so the path is empty and the list
        // counts as unsaved although it matches a backup.
        QCOMPARE(book.filePath(), std::nullopt);
        QVERIFY(book.hasUnsavedChanges());
        // Later tests count the backups in the shared home folder, so this one takes its own away.
        BackupService::clearAllBackups();
    }

    // Other bytes written to the open file by something else are noticed; the book's own saves,
    // the same bytes written again and a file that is gone are not.
    void anOpenFileWrittenElsewhereIsNoticed() {
        const QString opened = _home.filePath(QStringLiteral("shared.FA1"));
        FileService::saveFile(opened, {makeRecipe("Tea", 212)});
        RecipeBook book;
        // With no file open there is nothing to compare, and the answer is no.
        QVERIFY(!book.openFileChangedOnDisk());
        book.load(opened);
        // Writes the same recipe from outside the book. The file is new on disk but its bytes are
        // equal, so the check has to go by contents and not by the time of writing.
        FileService::saveFile(opened, {makeRecipe("Tea", 212)});
        QVERIFY(!book.openFileChangedOnDisk());
        FileService::saveFile(opened, {makeRecipe("Coffee", 200)});
        QVERIFY(book.openFileChangedOnDisk());
        // Without a word on what to do about a changed file, save refuses by throwing, so Coffee
        // stays on disk until the call below asks for it to be overwritten.
        QVERIFY_THROWS_EXCEPTION(FileChangedOnDiskError,
                                 book.save(opened, {makeRecipe("Soup", 200)}));

        book.save(opened, {makeRecipe("Soup", 200)}, RecipeBook::IfChangedOnDisk::overwrite);
        // The bytes just saved become the ones the book compares with, so its own overwrite does
        // not look like a change from elsewhere.
        QVERIFY(!book.openFileChangedOnDisk());
        QFile::remove(opened);
        QVERIFY(!book.openFileChangedOnDisk());
        BackupService::clearAllBackups();
    }

    // A save that leaves recipes out of the file (names it cannot hold, more than 224) keeps the
    // unsaved mark, through undo and redo too; saving the whole list clears it.
    void recipesLeftOutOfTheFileKeepTheUnsavedMark_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("written");
        QTest::newRow("names left out") << 3 << 2;
        // One recipe more than a file can hold, with the full number written: the smallest list
        // that cannot be saved whole.
        QTest::newRow("past the 224th") << FileService::maxRecipes + 1 << FileService::maxRecipes;
    }

    void recipesLeftOutOfTheFileKeepTheUnsavedMark() {
        QFETCH(int, count);
        QFETCH(int, written);
        const QString path = _home.filePath(QStringLiteral("part.FA1"));
        RecipeBook book;
        QStringList names;
        for (int i = 0; i < count; ++i) {
            names << QStringLiteral("R%1").arg(i);
        }
        book.setRecipes(refsNamed(names), true);
        // The file gets the first recipes up to the number written, and the book is not told which
        // were left out; it can only compare what it was given with its own list.
        RecipeList part = listOf(book);
        part.resize(std::size_t(written));

        book.save(path, part);
        // The file becomes the open one even after a partial save; just the unsaved mark tells
        // that something is missing from it.
        QCOMPARE(book.filePath(), std::optional<QString>(path));
        QVERIFY(book.hasUnsavedChanges());
        // Adding and undoing returns to the very point that was saved. After a whole save that
        // would clear the mark, so it must be remembered that this save was partial.
        book.add(makeRecipe("Soup", 200));
        book.undo();
        QVERIFY(book.hasUnsavedChanges());

        // Brings the list down to the number that was written, 3 to 2 or one past the limit to the
        // limit, so that all of it can go into the file.
        book.remove(book.recipes().back());
        book.save(path, listOf(book));
        QVERIFY(!book.hasUnsavedChanges());
        BackupService::clearAllBackups();
    }

    // Flushing the folder fails once the new file is in place: the save happened, the backup of
    // the file it replaced stays, and the mark stays on so that the next save asks the drive
    // again.
    void aWriteTheDriveDidNotConfirmIsASaveThatKeepsItsBackup() {
        BackupService::clearAllBackups();
        const QString path = _home.filePath(QStringLiteral("unconfirmed.FA1"));
        FileService::saveFile(path, {makeRecipe("Tea", 212)});
        RecipeBook book;
        book.load(path);
        book.add(makeRecipe("Soup", 200));
        RecipeBook::SaveOutcome outcome;
        {
            // The inner block ends the injected failure before the second save further down, which
            // has to succeed. The outcome is declared outside so that it can be read afterwards.
            SystemCallFaults faults;
            // The first folder flushed is the backup folder's, the second the file's.
            faults.fail("syncFolder", 2, EIO);
            outcome = book.save(path, listOf(book));
        }
        // The failed flush comes back in the outcome instead of as an exception, since the new
        // file is already in place; the text includes the system's message for the error.
        QVERIFY2(outcome.unconfirmed.contains(qt_error_string(EIO)),
                 qPrintable(outcome.unconfirmed));
        QVERIFY(outcome.backupProblem.isEmpty());
        QCOMPARE(namesIn(path), (QStringList{"Tea", "Soup"}));
        const QList<BackupInfo> backups = BackupService::getBackups();
        QCOMPARE(backups.size(), 1);
        // One recipe means the backup is the version from before the save, with Tea alone, and not
        // a copy of the new file.
        QCOMPARE(FileService::loadFile(backups.front().path).size(), std::size_t(1));
        QVERIFY(book.hasUnsavedChanges());
        // The unsaved mark is on, but the bytes on disk are known as the book's own, so the next
        // save is not refused as a change from elsewhere.
        QVERIFY(!book.openFileChangedOnDisk());

        QVERIFY(book.save(path, listOf(book)).unconfirmed.isEmpty());
        QVERIFY(!book.hasUnsavedChanges());
        BackupService::clearAllBackups();
    }

    // Another copy of the application saves the open file while this one writes its own: the
    // last look before the rename, under the folder's lock, sees it and nothing is replaced.
    void aFileWrittenByAnotherCopyDuringTheSaveIsNotReplaced() {
        BackupService::clearAllBackups();
        const QString path = _home.filePath(QStringLiteral("race.FA1"));
        FileService::saveFile(path, {makeRecipe("Tea", 212)});
        RecipeBook book;
        book.load(path);
        book.add(makeRecipe("Mine", 200));
        // Writes through the file service and not through the book, so to the book it is a
        // stranger's save.
        const auto theirs = [&path] {
            FileService::saveFile(path, {makeRecipe("Tea", 212), makeRecipe("Theirs", 300)});
        };
        {
            // The other save runs just before the lock is taken. The file still matched when this
            // save began, so only a check made under the lock can see the difference.
            SystemCallFaults faults;
            // The folder's lock is taken for the file alone; the backup takes none.
            faults.runBefore("lock", 1, theirs);
            QVERIFY_THROWS_EXCEPTION(FileChangedOnDiskError, book.save(path, listOf(book)));
            QCOMPARE(faults.count("rename"), 0);
        }
        QCOMPARE(namesIn(path), (QStringList{"Tea", "Theirs"}));
        // The refused save leaves no backup behind, as it replaced nothing.
        QVERIFY(BackupService::getBackups().isEmpty());
        QVERIFY(book.hasUnsavedChanges());
        QVERIFY(book.openFileChangedOnDisk());
        // Looks for temporary files left by the refused save. Their names begin with a dot, so
        // QDir lists them only when asked for hidden files.
        QCOMPARE(
            QDir(_home.path()).entryList({QStringLiteral(".hw-*")}, QDir::Files | QDir::Hidden),
            QStringList());

        // Told, the person overwrites: their version is the backup.
        book.save(path, listOf(book), RecipeBook::IfChangedOnDisk::overwrite);
        QCOMPARE(namesIn(path), (QStringList{"Tea", "Mine"}));
        const QList<BackupInfo> backups = BackupService::getBackups();
        QCOMPARE(backups.size(), 1);
        // The backup is taken from what is on disk at the time of saving, so it holds Theirs and
        // not the version this book had loaded.
        QCOMPARE(namesIn(backups.front().path), (QStringList{"Tea", "Theirs"}));
        BackupService::clearAllBackups();
    }

    // A file marked read-only or with other names (hard links) is asked about before anything
    // happens: no backup is made and nothing is written until the caller gives its consent.
    void filesThatNeedConsentAreRefusedBeforeTheBackup_data() {
        QTest::addColumn<bool>("hardLinked");
        QTest::newRow("read-only") << false;
        QTest::newRow("hard-linked") << true;
    }

    void filesThatNeedConsentAreRefusedBeforeTheBackup() {
        QFETCH(bool, hardLinked);
        BackupService::clearAllBackups();
        const QString path = _home.filePath(QStringLiteral("consent.FA1"));
        const QString otherName = _home.filePath(QStringLiteral("consent-link.FA1"));
        // Both rows of the table use these two names. They are removed first so that the file
        // starts out plain and link, which fails if the new name exists, can create the second
        // one.
        QFile::remove(path);
        QFile::remove(otherName);
        FileService::saveFile(path, {makeRecipe("Tea", 212)});
        if (hardLinked) {
            // Makes the second name point to the same file as the first, so writing into that file
            // in place would change what both names show.
            QVERIFY(::link(QFile::encodeName(path).constData(),
                           QFile::encodeName(otherName).constData()) == 0);
        } else {
            // Takes the owner's write permission away as well, which is what makes the file count
            // as read-only.
            QVERIFY(QFile::setPermissions(path,
                                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        }
        RecipeBook book;
        book.load(path);
        book.add(makeRecipe("Soup", 200));

        // The two cases throw different types, so that a caller can ask the question that fits and
        // then give consent for that alone.
        if (hardLinked) {
            QVERIFY_THROWS_EXCEPTION(HardLinkedFileError, book.save(path, listOf(book)));
        } else {
            QVERIFY_THROWS_EXCEPTION(ReadOnlyFileError, book.save(path, listOf(book)));
        }
        QCOMPARE(namesIn(path), QStringList{"Tea"});
        QVERIFY(BackupService::getBackups().isEmpty());
        QVERIFY(book.hasUnsavedChanges());

        // Consent is given just for the case at hand: the read-only row allows replacing but not
        // breaking links, the hard-linked row the reverse. A save that mixed up the two flags
        // would throw here.
        book.save(path, listOf(book), RecipeBook::IfChangedOnDisk::refuse,
                  {.replaceReadOnly = !hardLinked, .breakHardLinks = hardLinked});
        QCOMPARE(namesIn(path), (QStringList{"Tea", "Soup"}));
        QCOMPARE(BackupService::getBackups().size(), 1);
        QVERIFY(!book.hasUnsavedChanges());
        if (hardLinked) {
            // The new version took over one name as a separate file; the other name still leads to
            // the old one with Tea alone.
            QCOMPARE(namesIn(otherName), QStringList{"Tea"});
        }
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        BackupService::clearAllBackups();
    }

    // Two processes save the same file at the same moment, again and again, each past the
    // window's check before the other has written: one saves, the other is always asked, and the
    // first one's version is never replaced without a question.
    void twoProcessesSavingOneFileNeverBothSave() {
        const QString path = _home.filePath(QStringLiteral("shared-by-two.FA1"));
        // Each round starts from a file with Tea alone, so the result does not depend on the round
        // before. Repeating gives the two saves a chance to meet in different orders.
        for (int round = 0; round < 12; ++round) {
            FileService::saveFile(path, {makeRecipe("Tea", 212)});
            QProcess first;
            QProcess second;
            const QList<QProcess*> both{&first, &second};
            first.start(QStringLiteral(HOBWRIGHT_SAVE_HELPER_PATH),
                        {QStringLiteral("race"), path, QStringLiteral("First")});
            second.start(QStringLiteral(HOBWRIGHT_SAVE_HELPER_PATH),
                         {QStringLiteral("race"), path, QStringLiteral("Second")});
            // Keeps the two helpers in step. Both must report a stage before either is told to go
            // on, so neither starts its save until both have passed the early check and found the
            // file unchanged.
            for (const QByteArray& step : {QByteArray("ready"), QByteArray("checked")}) {
                for (QProcess* process : both) {
                    // Output from a process can arrive in pieces, so this waits until a whole line
                    // is there. The wait fails when the helper ends or stays silent for ten
                    // seconds.
                    while (!process->canReadLine()) {
                        QVERIFY2(process->waitForReadyRead(10000), "the helper stopped");
                    }
                    QCOMPARE(process->readLine().trimmed(), step);
                }
                for (QProcess* process : both) {
                    process->write("go\n");
                }
            }
            QStringList results;
            for (QProcess* process : both) {
                QVERIFY(process->waitForFinished(20000));
                results << QString::fromUtf8(process->readAllStandardOutput().trimmed());
            }
            // Either process may win, so the answers are sorted before they are compared: one
            // asked and one saved, in whichever order.
            results.sort();
            QCOMPARE(results, (QStringList{"asked", "saved"}));
            const QStringList written = namesIn(path);
            // Tea and the winner's own recipe. A third one would mean both versions had been
            // merged, and a single one that neither save had reached the file.
            QCOMPARE(written.size(), 2);
            QCOMPARE(written.front(), QStringLiteral("Tea"));
        }
        BackupService::clearAllBackups();
    }

    // A real drive: a tmpfs mounted in a mount namespace of the helper's own, taken out before
    // Save. Nothing is written into the folder it leaves, and the changes stay unsaved.
    void aDriveTakenOutIsNotWrittenBehind() {
        QTemporaryDir mountPoint;
        QProcess helper;
        helper.start(QStringLiteral(HOBWRIGHT_SAVE_HELPER_PATH),
                     {QStringLiteral("gone-drive"), mountPoint.path()});
        QVERIFY(helper.waitForFinished(20000));
        // The helper uses this exit code when it cannot mount a drive, so the test is skipped
        // there and not counted as failed.
        if (helper.exitCode() == 77) {
            QSKIP("mounting a drive needs a mount namespace of one's own (root)");
        }
        QCOMPARE(helper.exitCode(), 0);
        // The output ends with a line break, and splitting after it leaves an empty last entry,
        // which is why the expected list ends with one.
        QCOMPARE(QString::fromUtf8(helper.readAllStandardOutput()).split(QLatin1Char('\n')),
                 (QStringList{"gone", "drive gone", "unsaved", "left 0", ""}));
        // The drive existed only inside the helper's namespace. From here the plain folder beneath
        // it is visible, so a file written after the drive was gone would show up.
        QVERIFY(QDir(mountPoint.path()).isEmpty(QDir::Files | QDir::Hidden | QDir::System));
    }

    // Undo puts back the very recipes and selection that were there, redo the very ones the
    // command made, each with the row signal a view needs to update in place.
    void undoAndRedoEachCommand_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("stepName");
        QTest::addColumn<QStringList>("undoSignals");
        QTest::addColumn<QStringList>("redoSignals");
        const QStringList reset{"listReset()"};
        // The book starts with three rows, so a recipe added at the end is row 3. Add, create and
        // copy send the same signals and differ only in the name of the step.
        QTest::newRow("add") << "add"
                             << "Add \"Pancakes\"" << QStringList{"rowRemoved(3)"}
                             << QStringList{"rowsInserted(3,3)"};
        QTest::newRow("create") << "create"
                                << "Create \"Pancakes\"" << QStringList{"rowRemoved(3)"}
                                << QStringList{"rowsInserted(3,3)"};
        QTest::newRow("copy") << "copy"
                              << "Copy \"Egg\"" << QStringList{"rowRemoved(3)"}
                              << QStringList{"rowsInserted(3,3)"};
        QTest::newRow("edit") << "edit"
                              << "Edit \"Egg\"" << QStringList{"rowChanged(1)"}
                              << QStringList{"rowChanged(1)"};
        QTest::newRow("delete") << "delete"
                                << "Delete \"Egg\"" << QStringList{"rowsInserted(1,1)"}
                                << QStringList{"rowRemoved(1)"};
        // The signal names the row where the recipe ends up, not the gap given to move: the
        // command asked for 1 to 3, redo reports 1 to 2, and undo takes it from 2 back to 1.
        QTest::newRow("move") << "move"
                              << "Move \"Egg\"" << QStringList{"rowMoved(2,1)"}
                              << QStringList{"rowMoved(1,2)"};
        // Undoing two rows at once is sent as a reset, because the removal signal carries a single
        // row. With one imported recipe, in the next case, undo can use it.
        QTest::newRow("import") << "import"
                                << "Import 2 Recipes" << reset << QStringList{"rowsInserted(3,4)"};
        QTest::newRow("import one") << "import one"
                                    << "Import 1 Recipe" << QStringList{"rowRemoved(3)"}
                                    << QStringList{"rowsInserted(3,3)"};
        QTest::newRow("replace all") << "replace all"
                                     << "Replace List with 1 Recipe" << reset << reset;
        QTest::newRow("restore") << "restore"
                                 << "Restore Backup" << reset << reset;
    }

    void undoAndRedoEachCommand() {
        QFETCH(QString, command);
        QFETCH(QString, stepName);
        QFETCH(QStringList, undoSignals);
        QFETCH(QStringList, redoSignals);
        const QString backup = _home.filePath(QStringLiteral("backup.FA1"));
        FileService::saveFile(backup, {makeRecipe("Old Tea", 200)});
        RecipeBook book;
        book.setRecipes(refsNamed({"Tea", "Egg", "Soup"}), false);
        book.select(book.recipes().at(1));
        // Copies of the pointers, not of the recipes, so the comparisons below hold only if undo
        // and redo bring back the same objects.
        const RecipeRefs before = book.recipes();
        const RecipeRef selectedBefore = book.selected();

        perform(book, command, backup);
        const RecipeRefs after = book.recipes();
        const RecipeRef selectedAfter = book.selected();
        QVERIFY(after != before);
        QCOMPARE(book.undoText(), stepName);
        // The commands' English names are the step's with the command before it.
        QCOMPARE(book.undoCommandText(), QStringLiteral("Undo ") + stepName);
        QCOMPARE(book.redoCommandText(), QStringLiteral("Redo"));
        QVERIFY(!book.canRedo());

        // Made after the command has run, so they record the undo and the redo alone. They are
        // created on the heap because a QSignalSpy cannot be copied into a list.
        const QList<QSignalSpy*> spies{new QSignalSpy(&book, &RecipeBook::rowsInserted),
                                       new QSignalSpy(&book, &RecipeBook::rowRemoved),
                                       new QSignalSpy(&book, &RecipeBook::rowMoved),
                                       new QSignalSpy(&book, &RecipeBook::rowChanged),
                                       new QSignalSpy(&book, &RecipeBook::listReset)};
        QSignalSpy changed(&book, &RecipeBook::changed);
        book.undo();
        QCOMPARE(rowSignals(spies), undoSignals);
        QCOMPARE(book.recipes(), before);
        QCOMPARE(book.selected(), selectedBefore);
        // The list was set as saved at the start, so going back to it clears the mark, and with
        // one step in the history nothing is left to undo.
        QVERIFY(!book.hasUnsavedChanges());
        QVERIFY(!book.canUndo());
        QCOMPARE(book.redoText(), stepName);
        QCOMPARE(book.redoCommandText(), QStringLiteral("Redo ") + stepName);
        QCOMPARE(book.undoCommandText(), QStringLiteral("Undo"));

        book.redo();
        QCOMPARE(rowSignals(spies), redoSignals);
        QCOMPARE(book.recipes(), after);
        QCOMPARE(book.selected(), selectedAfter);
        QVERIFY(book.hasUnsavedChanges());
        // Undo and redo count as one change apiece, whichever row signals went with them.
        QCOMPARE(changed.size(), 2);
        qDeleteAll(spies);
    }

    // The unsaved mark is off exactly at the point that was saved; once a new step replaces the
    // steps after that point, no undo reaches it again.
    void theUnsavedMarkFollowsTheSavedPoint() {
        const QString opened = _home.filePath(QStringLiteral("clean.FA1"));
        FileService::saveFile(opened, {makeRecipe("Tea", 212)});
        RecipeBook book;
        // Gives the history a step before the file is opened, so that there is something for load
        // to forget.
        book.add(makeRecipe("Lost", 200));
        book.load(opened);
        QVERIFY(!book.canUndo()); // opening forgets the history

        book.add(makeRecipe("Egg", 180));
        book.save(opened, {makeRecipe("Tea", 212), makeRecipe("Egg", 180)});
        QVERIFY(!book.hasUnsavedChanges());
        // The saved point is Tea and Egg. Removing Tea leaves it, the first undo returns to it,
        // the second goes to the point before Egg was added, and redo comes back; the mark has to
        // follow in both directions.
        book.remove(book.recipes().front());
        QVERIFY(book.hasUnsavedChanges());
        book.undo();
        QVERIFY(!book.hasUnsavedChanges());
        book.undo();
        QVERIFY(book.hasUnsavedChanges());
        book.redo();
        QVERIFY(!book.hasUnsavedChanges());

        // Adding Soup from the point before Egg drops the step that led to the saved list. After
        // the undo the list is Tea alone, as first opened, but the file now holds Tea and Egg, so
        // it counts as unsaved.
        book.undo();
        book.add(makeRecipe("Soup", 200));
        book.undo();
        QCOMPARE(namesOf(book), QStringList{"Tea"});
        QVERIFY(book.hasUnsavedChanges());
        QVERIFY(!book.canUndo());
        BackupService::clearAllBackups();
    }

    // Replacing a large list again and again keeps only the lists the history can still undo to.
    void forgetsTheOldestStepsOfLargeLists() {
        RecipeBook book;
        book.setRecipes(refsNamed({"Tea"}), false);
        // Half the limit per list. A step that replaces one such list with another reaches the
        // limit by itself, so by the third import the older steps have to go.
        const RecipeList large(RecipeBookHistory::maxHeldRecipes / 2, makeRecipe("Egg", 180));
        // Weak pointers watch the lists without keeping them alive. The first recipe of each list
        // stands for the whole of it.
        std::vector<std::weak_ptr<Recipe>> lists;
        for (int import = 0; import < 3; ++import) {
            book.importRecipes(large, RecipeBook::ImportMode::replaceAll);
            lists.push_back(book.recipes().front());
        }
        // Let go of on a worker.
        QTRY_VERIFY(lists[0].expired());
        // The second list is what undoing the third import returns to, so it has to outlive the
        // first.
        QVERIFY(!lists[1].expired());
        book.undo();
        QCOMPARE(book.recipes().front(), lists[1].lock());
        QVERIFY(!book.canUndo());
        QVERIFY(book.hasUnsavedChanges()); // the opened list is out of reach
        book.redo();
        QCOMPARE(book.recipes().front(), lists[2].lock());
    }

    // The newest step stays to be undone however many recipes it holds alone.
    void keepsTheNewestStepWhateverItsSize() {
        RecipeBook book;
        book.setRecipes(refsNamed({"Tea"}), false);
        // One recipe over the limit, in a single step. Dropping steps by size alone would leave
        // nothing to undo.
        book.importRecipes(
            RecipeList(RecipeBookHistory::maxHeldRecipes + 1, makeRecipe("Egg", 180)),
            RecipeBook::ImportMode::replaceAll);
        QVERIFY(book.canUndo());
        book.undo();
        QCOMPARE(namesOf(book), QStringList{"Tea"});
    }

    // Replace All hands the new list over whole and keeps the old one: undo and redo bring back
    // the very recipes, the selection and the unsaved mark. Rows changed in between change
    // neither list the history holds, nor the shared list another thread reads meanwhile.
    void aReplacedListComesBackExactlyThroughUndoAndRedo() {
        const QString file = _home.filePath(QStringLiteral("replaced.FA1"));
        FileService::saveFile(file, {makeRecipe("Tea", 212), makeRecipe("Egg", 180)});
        RecipeBook book;
        book.load(file);
        const RecipeRefs opened = book.recipes();
        // Hands over pointers and not values, so the book's recipes can be compared by identity
        // with those it was given.
        book.importRecipes(refsNamed({"A", "B", "C"}), RecipeBook::ImportMode::replaceAll);
        const RecipeRefs imported = book.recipes();
        // The book's own list, shared and not copied. The book may not alter it from here on; its
        // next row change has to work on a list of its own.
        const std::shared_ptr<const RecipeRefs> shared = book.sharedRecipes();
        QVERIFY(shared && *shared == imported);

        QStringList readApart;
        // The thread holds the list by its own shared pointer, so it stays alive whatever the book
        // does. The names are written through a reference, so they may be read only after the
        // join.
        std::thread reader([shared, &readApart] {
            for (const RecipeRef& recipe : *shared) {
                readApart << recipe->name();
            }
        });
        book.replace(imported[1], makeRecipe("Soup", 200));
        book.remove(book.recipes().front());
        reader.join();
        QCOMPARE(readApart, (QStringList{"A", "B", "C"}));
        QVERIFY(*shared == imported);
        // After a change to single rows there is no shared list to hand out, and the result is
        // null until the book has a whole list again.
        QVERIFY(!book.sharedRecipes());
        QCOMPARE(namesOf(book), (QStringList{"Soup", "C"}));

        // Takes back the removal and then the edit, one step each; the third undo takes back the
        // import itself.
        book.undo();
        book.undo();
        QVERIFY(book.recipes() == imported);
        book.undo();
        QVERIFY(book.recipes() == opened);
        // Loading had selected the first recipe, and that selection returns together with the
        // list.
        QCOMPARE(book.selected(), opened.front());
        QVERIFY(!book.hasUnsavedChanges());
        book.redo();
        QVERIFY(book.recipes() == imported);
        QCOMPARE(book.selected(), imported.front());
        QVERIFY(book.hasUnsavedChanges());
        book.redo();
        book.redo();
        QCOMPARE(namesOf(book), (QStringList{"Soup", "C"}));
    }

    // A large import added to the list, and its undo, make a new list that a worker may read
    // (the list's index is built from it apart), with the same row signals and the very recipes
    // in order; a row changed afterwards changes neither that list nor the one before.
    void aLargeAdditionAndItsUndoGiveTheListWholeInOrder() {
        // With 60000 recipes the addition is large enough for the book to build a new list instead
        // of inserting into the old one.
        RecipeBook book;
        book.setRecipes(refsNamed({"A", "B"}), false);
        const RecipeRefs opened = book.recipes();
        RecipeRefs imported;
        for (int i = 0; i < 60000; ++i) {
            imported.push_back(std::make_shared<Recipe>(makeRecipe(QString::number(i), 200)));
        }
        QSignalSpy inserted(&book, &RecipeBook::rowsInserted);
        QSignalSpy reset(&book, &RecipeBook::listReset);
        book.importRecipes(imported, RecipeBook::ImportMode::addToExisting);
        RecipeRefs joined = opened;
        joined.insert(joined.end(), imported.begin(), imported.end());
        QVERIFY(book.recipes() == joined);
        QCOMPARE(inserted.size(), 1);
        // Two rows were there before, so the new ones run from 2 to 2 + 60000 - 1 = 60001.
        QCOMPARE(inserted.front(), (QVariantList{2, 60001}));
        QCOMPARE(book.selected(), imported.front());
        const std::shared_ptr<const RecipeRefs> added = book.sharedRecipes();
        // Compares addresses: the list shared out must be the one the book itself uses, not an
        // equal copy.
        QVERIFY(added && &*added == &book.recipes());

        book.undo();
        QVERIFY(book.recipes() == opened);
        QCOMPARE(reset.size(), 1);
        QVERIFY(*added == joined);
        book.redo();
        QVERIFY(book.recipes() == joined);
        QCOMPARE(inserted.size(), 2);
        const std::shared_ptr<const RecipeRefs> redone = book.sharedRecipes();
        // In the joined list A and B come first, so imported[1] is row 3. Once it is removed, row
        // 3 holds imported[2], while the list shared before the removal still has all its rows.
        book.remove(imported[1]);
        QCOMPARE(book.recipes().size(), joined.size() - 1);
        QCOMPARE(book.recipes()[3], imported[2]);
        QVERIFY(*redone == joined);
    }

    // The longer list made while the person chooses is the one added only while the book's
    // list is still the one it was made from.
    void aPreparedAdditionGivesTheListAsItIsThen_data() {
        QTest::addColumn<bool>("changedMeanwhile");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<bool>("shared"); // the import handed over as a shared list
        QTest::newRow("added") << false << false << false;
        QTest::newRow("a recipe added meanwhile") << true << false << false;
        QTest::newRow("replaced instead") << false << true << false;
        QTest::newRow("added, shared") << false << false << true;
        QTest::newRow("replaced, shared") << false << true << true;
    }

    void aPreparedAdditionGivesTheListAsItIsThen() {
        QFETCH(bool, changedMeanwhile);
        QFETCH(bool, replaced);
        QFETCH(bool, shared);
        RecipeBook book;
        book.setRecipes(refsNamed({"A", "B"}), false);
        RecipeRefs imported;
        for (int i = 0; i < 60000; ++i) {
            imported.push_back(std::make_shared<Recipe>(makeRecipe(QString::number(i), 200)));
        }
        // The import is moved into the book below, so the expected result is built from this copy
        // of its pointers.
        const RecipeRefs kept = imported;
        book.prepareAddition(imported);
        // Adding Z makes the prepared list outdated, since it was built from A and B. Using it
        // anyway would lose Z.
        if (changedMeanwhile) {
            book.add(makeRecipe(QStringLiteral("Z"), 200));
        }
        // Read after the change, so it is A, B and Z, or A and B, followed by the import; when
        // replacing, it is the import alone.
        RecipeRefs expected = replaced ? RecipeRefs{} : book.recipes();
        expected.insert(expected.end(), kept.begin(), kept.end());
        const auto mode =
            replaced ? RecipeBook::ImportMode::replaceAll : RecipeBook::ImportMode::addToExisting;
        if (shared) {
            const auto list = std::make_shared<const RecipeRefs>(std::move(imported));
            book.importRecipes(list, mode);
            // Replace All keeps the very list, which another thread may be reading.
            QCOMPARE(book.sharedRecipes() == list, replaced);
        } else {
            book.importRecipes(std::move(imported), mode);
        }
        QVERIFY(book.recipes() == expected);
        QCOMPARE(book.selected(), kept.front());
        book.undo();
        // One undo takes back just the import. Z was a step of its own and stays in the list.
        const QStringList before =
            changedMeanwhile ? QStringList{"A", "B", "Z"} : QStringList{"A", "B"};
        QCOMPARE(namesOf(book), before);
        book.redo();
        QVERIFY(book.recipes() == expected);
    }

    // A large list the history held is let go of on a worker once a file is opened, and one
    // undone and then replaced by a new step once that step is done.
    void largeListsLeftBehindAreLetGoOf() {
        const QString file = _home.filePath(QStringLiteral("small.FA1"));
        FileService::saveFile(file, {makeRecipe("Tea", 212)});
        const RecipeList large(60000, makeRecipe("Egg", 180));
        RecipeBook book;
        book.importRecipes(large, RecipeBook::ImportMode::replaceAll);
        // Watches the large list without holding it, so that it expires once the book and its
        // history have both let go.
        const std::weak_ptr<Recipe> undone = book.recipes().front();
        book.undo();
        // A new step after an undo drops the step that could have been redone, and with it the
        // last hold on the large list. The release happens on another thread, so the check keeps
        // trying for a while.
        book.importRecipes({makeRecipe("Soup", 200)}, RecipeBook::ImportMode::replaceAll);
        QTRY_VERIFY(undone.expired());

        book.importRecipes(large, RecipeBook::ImportMode::replaceAll);
        const std::weak_ptr<Recipe> replaced = book.recipes().front();
        // Here the large list is the current one, and opening a file replaces it and empties the
        // history as well.
        book.load(file);
        QTRY_VERIFY(replaced.expired());
        QCOMPARE(namesOf(book), QStringList{"Tea"});
    }

    // Forgetting the steps before the saved point leaves the saved point itself reachable; only
    // forgetting a step after it puts it out of reach.
    void theSavedPointOutlivesTheStepsForgottenBeforeIt_data() {
        QTest::addColumn<bool>("savedAfterAdding");
        QTest::addColumn<bool>("unsavedAtTheOldestPoint");
        // In the first case the saved list is Tea and Egg, which is also the oldest point left. In
        // the second it is Tea alone, as loaded, and the step leading back to it is forgotten.
        QTest::newRow("forgetting ends on the saved point") << true << false;
        QTest::newRow("forgetting passes the saved point") << false << true;
    }

    void theSavedPointOutlivesTheStepsForgottenBeforeIt() {
        QFETCH(bool, savedAfterAdding);
        QFETCH(bool, unsavedAtTheOldestPoint);
        const QString file = _home.filePath(QStringLiteral("saved.FA1"));
        FileService::saveFile(file, {makeRecipe("Tea", 212)});
        RecipeBook book;
        book.load(file);
        book.add(makeRecipe("Egg", 180));
        if (savedAfterAdding) {
            book.save(file, listOf(book));
        }
        // Together with the step before it, this one holds more than the history keeps.
        book.importRecipes(RecipeList(RecipeBookHistory::maxHeldRecipes, makeRecipe("Soup", 200)),
                           RecipeBook::ImportMode::replaceAll);
        QVERIFY(book.hasUnsavedChanges());

        // The import's step is kept as the newest, while the step that added Egg is gone, so this
        // one undo reaches the oldest point there is.
        book.undo();
        QVERIFY(!book.canUndo());
        QCOMPARE(namesOf(book), (QStringList{"Tea", "Egg"}));
        QCOMPARE(book.hasUnsavedChanges(), unsavedAtTheOldestPoint);
        book.redo();
        QVERIFY(book.hasUnsavedChanges());
        BackupService::clearAllBackups();
    }

    // Undoing a restore comes back to the open file; a save after the restore is where the
    // restored list belongs from then on.
    void undoingARestoreReturnsToTheFile() {
        const QString opened = _home.filePath(QStringLiteral("open.FA1"));
        const QString backup = _home.filePath(QStringLiteral("copy.FA1"));
        const QString savedAs = _home.filePath(QStringLiteral("savedAs.FA1"));
        FileService::saveFile(opened, {makeRecipe("Tea", 212)});
        FileService::saveFile(backup, {makeRecipe("Old Tea", 200)});
        RecipeBook book;
        book.load(opened);
        book.restore(backup);
        // The restore has cut the link to the opened file; the undo below must bring back the path
        // along with the list.
        QCOMPARE(book.filePath(), std::nullopt);

        book.undo();
        QCOMPARE(namesOf(book), QStringList{"Tea"});
        QCOMPARE(book.filePath(), std::optional<QString>(opened));
        QVERIFY(!book.hasUnsavedChanges());
        // After the undo the book again compares with what it had loaded from this file, so a
        // write from outside is noticed as before.
        FileService::saveFile(opened, {makeRecipe("Coffee", 200)});
        QVERIFY(book.openFileChangedOnDisk());

        book.redo();
        // Saves at the restored point, so that point now belongs to the new file and is the saved
        // one. Undoing leads back to the first file, but as unsaved.
        book.save(savedAs, {makeRecipe("Old Tea", 200)});
        book.undo();
        QCOMPARE(book.filePath(), std::optional<QString>(opened));
        QVERIFY(book.hasUnsavedChanges());
        book.redo();
        QCOMPARE(book.filePath(), std::optional<QString>(savedAs));
        QVERIFY(!book.hasUnsavedChanges());
        // Coffee was written to the first file, but the open one is now the second, which still
        // holds what the book saved there.
        QVERIFY(!book.openFileChangedOnDisk());
        BackupService::clearAllBackups();
    }

    void failedLoadsAndSavesChangeNothing() {
        const QString opened = _home.filePath(QStringLiteral("kept.FA1"));
        FileService::saveFile(opened, {makeRecipe("Tea", 212)});
        RecipeBook book;
        book.load(opened);
        book.add(makeRecipe("Soup", 200));
        // Set up after Soup was added, so any signal it counts would come from one of the two
        // failures below.
        QSignalSpy changed(&book, &RecipeBook::changed);

        QVERIFY_THROWS_EXCEPTION(FileSystemError,
                                 book.load(_home.filePath(QStringLiteral("missing.FA1"))));
        // The folder does not exist, so the write itself fails. The book must go on pointing to
        // the file it had open, with Soup still unsaved.
        QVERIFY_THROWS_EXCEPTION(
            FileSystemError,
            book.save(_home.filePath(QStringLiteral("no/such/x.FA1")), {makeRecipe("Soup", 200)}));

        QCOMPARE(changed.size(), 0);
        QCOMPARE(namesOf(book), (QStringList{"Tea", "Soup"}));
        QCOMPARE(book.filePath(), std::optional<QString>(opened));
        QVERIFY(book.hasUnsavedChanges());
        QVERIFY(BackupService::getBackups().isEmpty()); // the failed save's backup is gone again
    }
};

// Runs the tests with a core application and no window system. Its event loop is still there,
// which the waits on helper processes and on released lists can use. The class is defined in a
// source file, so its generated Qt code is included after it.
QTEST_GUILESS_MAIN(TestRecipeBook)
#include "test_recipe_book.moc"
