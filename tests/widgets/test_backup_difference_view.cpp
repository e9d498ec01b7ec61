/*
 * Drives a real BackupHistoryDialog through its Compare button and checks what the
 * BackupDifferenceView inside it then shows: the differences, a note that nothing differs, or the
 * read error. A test writes one backup with backUp(), builds the dialog with the recipes that
 * count as being on screen, and gets the opened view from compareFirstRow(). HOME points at one
 * temporary folder for the whole run and the backups are cleared after each test, so the first row
 * is the backup the test just wrote.
 */
#include "services/backup_service.h"
#include "services/file_service.h"
#include "support/recipe_fixtures.h"
#include "widgets/dialogs/backup_difference_view.h"
#include "widgets/dialogs/backup_history_dialog.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>

using namespace hobwright;
using hobwright::testing::makeRecipe;

namespace {

// Expected line for a recipe found on one side only. The description comes from the recipe itself,
// so the tests check which recipes are listed and not how fullDescription() words them.
QString line(const Recipe& recipe) {
    return QStringLiteral("   %1 — %2").arg(recipe.name(), recipe.fullDescription());
}

} // namespace

// The backup history compares the backup whose Compare button was clicked with the list on
// screen.
class TestBackupDifferenceView : public QObject {
    Q_OBJECT

    QTemporaryDir _home;

    // Saves the recipes first, because createBackup() is given the path of a saved file. Returns
    // the path of the copy, or an empty string when no backup was made.
    QString backUp(const QString& name, const RecipeList& recipes) {
        const QString path = _home.filePath(name);
        FileService::saveFile(path, recipes);
        const std::optional<QString> copy = BackupService::createBackup(path);
        return copy.value_or(QString());
    }

    // Opens the history over nothing, clicks the row's Compare button and reads the view.
    // `beforeClick` runs once the list is on screen.
    static BackupDifferenceView* compareFirstRow(BackupHistoryDialog& dialog,
                                                 const std::function<void()>& beforeClick = {}) {
        dialog.show();
        auto* view = dialog.findChild<BackupDifferenceView*>();
        // The view has to exist but be hidden before the click, or finding it visible afterwards
        // would prove nothing. Failures come back as null for the caller's QVERIFY to report.
        if (view == nullptr || view->isVisible()) {
            return nullptr;
        }
        QWidget* row = nullptr;
        // The rows may appear some time after show(), so the lookup is repeated until one is
        // visible; `row` keeps the last result for the click.
        if (!QTest::qWaitFor([&] {
                row = dialog.findChild<QWidget*>(QStringLiteral("backupRow"));
                return row != nullptr && row->isVisible();
            })) {
            return nullptr;
        }
        if (beforeClick) {
            beforeClick();
        }
        QTest::mouseClick(row->findChild<QToolButton*>(QStringLiteral("compareButton")),
                          Qt::LeftButton);
        // Visibility is read straight after the click, so the view has to open within the click
        // itself. The view is a child of the dialog and must not be used after it.
        return view->isVisible() ? view : nullptr;
    }

private slots:
    // Has to run before any backup call: the backups live under HOME, and cleanup() would
    // otherwise clear those of the person running the tests.
    void initTestCase() { qputenv("HOME", _home.path().toLocal8Bit()); }
    void cleanup() { BackupService::clearAllBackups(); }

    void showsEachKindOfDifference() {
        // Tea is equal on both sides and must not be listed, though it is first in one list and
        // last in the other. Egg keeps its name but goes from 180 to 210, so it counts as one
        // change and not as a removal plus an addition.
        const Recipe tea = makeRecipe("Tea", 212);
        const Recipe oldEgg = makeRecipe("Egg", 180);
        const Recipe newEgg = makeRecipe("Egg", 210);
        const Recipe gone = makeRecipe("Pancakes", 350);
        const Recipe added = makeRecipe("Soup", 200);
        backUp(QStringLiteral("HWD310.FA1"), {tea, oldEgg, gone});
        BackupHistoryDialog dialog(nullptr, {added, newEgg, tea});

        BackupDifferenceView* view = compareFirstRow(dialog);
        QVERIFY(view);
        QCOMPARE(view->text(),
                 QStringList({"Only in the backup (1)", line(gone), "Only on screen (1)",
                              line(added), "Changed (1)",
                              QStringLiteral("   Egg — backup %1, on screen %2")
                                  .arg(oldEgg.fullDescription(), newEgg.fullDescription())})
                     .join('\n'));
        QVERIFY(view->findChild<QLabel*>(QStringLiteral("differenceTitle"))
                    ->text()
                    .startsWith(QStringLiteral("HWD310.FA1 from ")));
        QCOMPARE(view->findChild<QLabel*>(QStringLiteral("differenceSummary"))->text(),
                 QStringLiteral("1 only in the backup, 1 only on screen, 1 changed"));

        // The comparison takes the list's place and most of the card; its long lines wrap.
        const auto* card = dialog.findChild<QWidget*>(QStringLiteral("dialogCard"));
        // Retried because the layout may give the view its final height only after events have
        // run.
        QTRY_VERIFY(view->height() > card->height() / 2);
        QVERIFY(!dialog.findChild<QWidget*>(QStringLiteral("backupList"))->isVisible());
        const auto* body = view->findChild<QLabel*>(QStringLiteral("differenceText"));
        const auto* scroll = view->findChild<QScrollArea*>();
        QVERIFY(body->width() <= scroll->viewport()->width());
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());

        // Back to the list, with the focus on the Compare button that was clicked.
        QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("differenceBack")),
                          Qt::LeftButton);
        QVERIFY(!view->isVisible());
        QVERIFY(dialog.findChild<QWidget*>(QStringLiteral("backupList"))->isVisible());
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("compareButton"));
    }

    void saysWhenTheBackupHoldsTheSame() {
        const RecipeList recipes{makeRecipe("Tea", 212), makeRecipe("Egg", 180)};
        backUp(QStringLiteral("HWD310.FA1"), recipes);
        // The same two recipes in reverse order: order alone is not a difference.
        BackupHistoryDialog dialog(nullptr, {recipes[1], recipes[0]});
        BackupDifferenceView* view = compareFirstRow(dialog);
        QVERIFY(view);
        QCOMPARE(view->text(),
                 QStringLiteral("The backup holds the same recipes as the list on screen."));
    }

    // A backup that went away after the list was shown is named, not shown as empty.
    void saysWhenTheBackupCannotBeRead() {
        const QString copy = backUp(QStringLiteral("HWD310.FA1"), {makeRecipe("Tea", 212)});
        BackupHistoryDialog dialog(nullptr, {makeRecipe("Tea", 212)});
        // The copy is removed between listing and click, so the row is still there but reading its
        // file fails.
        BackupDifferenceView* view = compareFirstRow(dialog, [&copy] { QFile::remove(copy); });
        QVERIFY(view);
        QVERIFY(view->findChild<QLabel*>(QStringLiteral("differenceTitle"))
                    ->text()
                    .endsWith(QStringLiteral("could not be read")));
        QCOMPARE(view->text(), QStringLiteral("File not found"));
    }
};

QTEST_MAIN(TestBackupDifferenceView)
#include "test_backup_difference_view.moc"
