#include "services/backup_service.h"
#include "services/file_service.h"
#include "services/recipe_book.h"
#include "support/recipe_fixtures.h"
#include "utils/errors.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace hobwright;
using hobwright::testing::makeRecipe;

namespace {

RecipeRefs refsNamed(const QStringList& names) {
    RecipeRefs refs;
    for (const QString& name : names) {
        refs.push_back(std::make_shared<Recipe>(makeRecipe(name, 200)));
    }
    return refs;
}

QStringList namesOf(const RecipeBook& book) {
    QStringList names;
    for (const RecipeRef& recipe : book.recipes()) {
        names << recipe->name();
    }
    return names;
}

} // namespace

class TestRecipeBook : public QObject {
    Q_OBJECT

    QTemporaryDir home_;

private slots:
    void initTestCase() { qputenv("HOME", home_.path().toLocal8Bit()); }

    void removeReselectsOnlyWhenTheSelectionGoes_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<int>("selectedAfter");
        const QStringList three{"Beta Egg", "Alpha Soup", "Gamma Egg"};
        QTest::newRow("selected goes, first is selected")
            << three << 2 << 2 << QStringList{"Beta Egg", "Alpha Soup"} << 0;
        QTest::newRow("unselected goes, selection stays")
            << three << 2 << 0 << QStringList{"Alpha Soup", "Gamma Egg"} << 1;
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
        const RecipeRef keep = book.recipes().at(size_t(selected));
        book.select(keep);
        QSignalSpy rows(&book, &RecipeBook::rowRemoved);
        QSignalSpy changed(&book, &RecipeBook::changed);

        book.remove(book.recipes().at(size_t(removed)));

        QCOMPARE(namesOf(book), left);
        QCOMPARE(book.indexOf(book.selected()), selectedAfter);
        if (selected != removed) {
            QCOMPARE(book.selected(), keep);
        }
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.front().front().toInt(), removed);
        QCOMPARE(changed.size(), 1);
        QVERIFY(book.hasUnsavedChanges());
    }

    void moveLandsBeforeTheRecipeThatWasThere_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("down") << 0 << 2 << QStringList{"B", "A", "C"};
        QTest::newRow("to the end") << 0 << 3 << QStringList{"B", "C", "A"};
        QTest::newRow("up") << 2 << 0 << QStringList{"C", "A", "B"};
        QTest::newRow("onto itself") << 1 << 1 << QStringList{"A", "B", "C"};
        QTest::newRow("just below itself") << 1 << 2 << QStringList{"A", "B", "C"};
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

        const RecipeRef tea = book.add(makeRecipe(QStringLiteral("Tea"), 212));
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(book.selected(), tea);
        QCOMPARE(selection.size(), 1);
        QCOMPARE(unsaved.size(), 1);
        QCOMPARE(changed.size(), 1);

        book.replace(tea, makeRecipe(QStringLiteral("Green Tea"), 175));
        QCOMPARE(changedRows.size(), 1);
        QCOMPARE(book.selected()->name(), QStringLiteral("Green Tea"));
        QCOMPARE(changed.size(), 2);
        QCOMPARE(unsaved.size(), 1); // still unsaved: no second report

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
        QCOMPARE(inserted.front(), (QVariantList{2, 3}));
        QCOMPARE(book.selected()->name(), QStringLiteral("C"));

        QSignalSpy reset(&book, &RecipeBook::listReset);
        book.importRecipes({makeRecipe("E", 200)}, RecipeBook::ImportMode::replaceAll);
        QCOMPARE(namesOf(book), QStringList{"E"});
        QCOMPARE(reset.size(), 1);
        QCOMPARE(book.selected(), book.recipes().front());
        QVERIFY(book.hasUnsavedChanges());
    }

    void loadSaveAndRestoreMoveTheFileAndTheUnsavedMark() {
        const QString opened = home_.filePath(QStringLiteral("HWD310.FA1"));
        FileService::saveFile(opened, {makeRecipe("Tea", 212), makeRecipe("Egg", 180)});
        RecipeBook book;
        book.load(opened);
        QCOMPARE(namesOf(book), (QStringList{"Tea", "Egg"}));
        QCOMPARE(book.filePath(), std::optional<QString>(opened));
        QVERIFY(!book.hasUnsavedChanges());

        book.add(makeRecipe("Soup", 200));
        const QString target = home_.filePath(QStringLiteral("new.FA1"));
        const RecipeBook::SaveOutcome outcome = book.save(target, {makeRecipe("Soup", 200)});
        QVERIFY(outcome.backupProblem.isEmpty());
        QCOMPARE(book.filePath(), std::optional<QString>(target));
        QVERIFY(!book.hasUnsavedChanges());
        const QList<BackupInfo> backups = BackupService::getBackups();
        QCOMPARE(backups.size(), 1);
        QCOMPARE(backups.front().originalName, QStringLiteral("HWD310.FA1"));

        book.restore(backups.front().path);
        QCOMPARE(namesOf(book), (QStringList{"Tea", "Egg"}));
        QCOMPARE(book.filePath(), std::nullopt);
        QVERIFY(book.hasUnsavedChanges());
        BackupService::clearAllBackups();
    }

    // Other bytes written to the open file by something else are noticed; the book's own saves,
    // the same bytes written again and a file that is gone are not.
    void anOpenFileWrittenElsewhereIsNoticed() {
        const QString opened = home_.filePath(QStringLiteral("shared.FA1"));
        FileService::saveFile(opened, {makeRecipe("Tea", 212)});
        RecipeBook book;
        QVERIFY(!book.openFileChangedOnDisk());
        book.load(opened);
        FileService::saveFile(opened, {makeRecipe("Tea", 212)});
        QVERIFY(!book.openFileChangedOnDisk());
        FileService::saveFile(opened, {makeRecipe("Coffee", 200)});
        QVERIFY(book.openFileChangedOnDisk());

        book.save(opened, {makeRecipe("Soup", 200)});
        QVERIFY(!book.openFileChangedOnDisk());
        QFile::remove(opened);
        QVERIFY(!book.openFileChangedOnDisk());
        BackupService::clearAllBackups();
    }

    void failedLoadsAndSavesChangeNothing() {
        const QString opened = home_.filePath(QStringLiteral("kept.FA1"));
        FileService::saveFile(opened, {makeRecipe("Tea", 212)});
        RecipeBook book;
        book.load(opened);
        book.add(makeRecipe("Soup", 200));
        QSignalSpy changed(&book, &RecipeBook::changed);

        QVERIFY_THROWS_EXCEPTION(FileSystemError,
                                 book.load(home_.filePath(QStringLiteral("missing.FA1"))));
        QVERIFY_THROWS_EXCEPTION(
            FileSystemError,
            book.save(home_.filePath(QStringLiteral("no/such/x.FA1")), {makeRecipe("Soup", 200)}));

        QCOMPARE(changed.size(), 0);
        QCOMPARE(namesOf(book), (QStringList{"Tea", "Soup"}));
        QCOMPARE(book.filePath(), std::optional<QString>(opened));
        QVERIFY(book.hasUnsavedChanges());
        QVERIFY(BackupService::getBackups().isEmpty()); // the failed save's backup is gone again
    }
};

QTEST_GUILESS_MAIN(TestRecipeBook)
#include "test_recipe_book.moc"
