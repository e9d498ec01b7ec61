/*
 * Drives the main window as a user would, by buttons, menu entries, shortcuts and closing, and
 * then checks the files, settings, messages and window state that result. No real file dialog is
 * answered by hand: a test queues the next name with `setNextFileName` and then triggers the
 * action. Questions hold up the action that raised them, so their answer is registered with
 * `onNextModal` beforehand. Files load in the background, so a test must pass `waitForLoad` before
 * it looks at the recipes. `Access` reads and sets the screen's inner state where no widget shows
 * it.
 */
#include "platform/file_dialog.h"
#include "platform/url_opener.h"
#include "screens/home_screen.h"
#include "screens/window_placement.h"
#include "services/backup_service.h"
#include "services/file_service.h"
#include "services/onboarding_flag.h"
#include "services/settings_service.h"
#include "support/gui_test_environment.h"
#include "support/home_screen_test_access.h"
#include "support/home_screen_test_case.h"
#include "support/recipe_fixtures.h"
#include "widgets/dialogs/about_dialog.h"
#include "widgets/dialogs/onboarding_dialog.h"
#include "widgets/dialogs/question_dialog.h"
#include "widgets/dialogs/save_success_dialog.h"
#include "widgets/views/loading_spinner.h"
#include "widgets/views/temperature_dial.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace hobwright;
using namespace hobwright::testing;
using Access = HomeScreenTestAccess;

namespace {

// The first and third recipe have the same name and temperature, so only their identity tells them
// apart: a screen that selected the last one instead of the first would look right by its text but
// fail a comparison of pointers.
RecipeList threeRecipes() {
    return {makeRecipe(QStringLiteral("Seared Steak"), 450),
            makeRecipe(QStringLiteral("Poached Egg"), 180),
            makeRecipe(QStringLiteral("Seared Steak"), 450)};
}

// A file that cannot be opened gives an empty array, the same as an empty file, so callers compare
// the result with a known size or content.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The names run R0, R1, R2 and so on, so a test can tell from the count or a name which recipes
// reached a file.
RecipeRefs refs(int count) {
    RecipeRefs list;
    for (int i = 0; i < count; ++i) {
        list.push_back(std::make_shared<Recipe>(makeRecipe(QStringLiteral("R%1").arg(i), 100)));
    }
    return list;
}

} // namespace

class TestHomeScreen : public HomeScreenTestCase {
    Q_OBJECT

public:
    TestHomeScreen() : HomeScreenTestCase(Wait::untilExposed) {}

private:
    // Searches the current screen at the time of the call. A pointer kept from before
    // `_screen.reset()` or `startScreen()` belongs to the earlier screen, so look the widget up
    // again. The object names are a contract with the screen: a renamed widget gives null, which
    // most callers dereference.
    template <class T> T* child(const char* name) { return _screen->findChild<T*>(name); }
    QString headerFileName() { return child<QLabel>("fileNameLabel")->text(); }
    // `isVisible()` also needs the window itself to be shown, so this says false for a hidden
    // screen whatever the state of its changes.
    bool badgeShown() { return child<QLabel>("unsavedBadge")->isVisible(); }

    // Writes through the service and not through the screen, which therefore learns nothing of it.
    // A subfolder in `name` has to exist already.
    QString writeDeviceFile(const QString& name, const RecipeList& recipes) {
        const QString path = _env.path(name);
        FileService::saveFile(path, recipes);
        return path;
    }

    // Opens `path` by whichever way the button offers: without recent files a click leads straight
    // to the dialog, with them the dialog is behind the menu's first entry. An empty path stands
    // for a cancelled dialog. The QVERIFY at the end leaves only this helper, so a caller still
    // runs on after a failure.
    void openThroughDialog(const QString& path) {
        fileDialog()->setNextFileName(path);
        QToolButton* open = child<QToolButton>("openButton");
        if (open->menu()) {
            open->menu()->actions().constFirst()->trigger();
            // The menu entry does its work once control is back in the event loop, so one turn is
            // needed before waiting for the load.
            QTest::qWait(0);
        } else {
            open->click();
        }
        QVERIFY(Access::waitForLoad(screen()));
    }

    // Entries are matched by the full path in their data, since their text is only the file name
    // and would be the same for two folders. Null means either no such entry or no menu at all,
    // which is the case when there are no recent files.
    QAction* recentEntry(const QString& path) {
        QMenu* menu = child<QToolButton>("openButton")->menu();
        if (!menu) {
            return nullptr;
        }
        for (QAction* action : menu->actions()) {
            if (action->data().toString() == path) {
                return action;
            }
        }
        return nullptr;
    }

private slots:
    void startsEmpty() {
        QCOMPARE(headerFileName(), QStringLiteral("No file loaded"));
        QVERIFY(!badgeShown());
        QVERIFY(!child<QToolButton>("saveButton")->isEnabled());
        QCOMPARE(child<QToolButton>("unitButton")->text(), QStringLiteral("°F"));
        auto* listPane = child<QStackedWidget>("listPane");
        QCOMPARE(listPane->width(), 350);
        QCOMPARE(listPane->currentWidget()->objectName(), QStringLiteral("invitationPage"));
        QVERIFY(findButton(listPane, QStringLiteral("Open .FA1 file")));
        // Nothing stored: the default size as far as the screen holds it, in the middle of the
        // screen and wholly on it (this test screen is 800 pixels high).
        const QRect available = screen().screen()->availableGeometry();
        // On a screen 800 pixels wide, `min(1100, 800)` asks for 800; the full 1100 is reached
        // only where there is room.
        QCOMPARE(screen().width(), std::min(1100, available.width()));
        QVERIFY(screen().frameGeometry().top() >= available.top());
        QVERIFY(screen().geometry().bottom() <= available.bottom() + 4); // a frame may add some
        const QPoint offCentre = screen().geometry().center() - available.center();
        // The 4 pixels allow for the window's frame. Only the horizontal centre is compared; the
        // height is covered by the checks of the top and bottom edge.
        QVERIFY(std::abs(offCentre.x()) <= 4);
    }

    void opensFileAndSelectsFirstRecipe() {
        const QString path = writeDeviceFile(QStringLiteral("HWD310.FA1"), threeRecipes());
        fileDialog()->setNextFileName(path);
        // This goes through the button of the empty list's page, while `openThroughDialog` uses
        // the one in the header; both must lead to the same load.
        findButton(&screen(), QStringLiteral("Open .FA1 file"))->click();
        QVERIFY(Access::waitForLoad(screen()));

        QCOMPARE(headerFileName(), QStringLiteral("HWD310.FA1"));
        QCOMPARE(Access::recipes(screen()).size(), size_t(3));
        // Compares pointers, so it has to be the first recipe itself and not the equal third one.
        QCOMPARE(Access::selected(screen()), Access::recipes(screen()).front());
        QVERIFY(!badgeShown());
        QVERIFY(child<QToolButton>("saveButton")->isEnabled());
        QCOMPARE(settingsService().getRecentFiles(), QStringList{path});
        QVERIFY(recentEntry(path));
    }

    // The file is read away from the window: the spinner turns until the list replaces it.
    void theSpinnerTurnsWhileAFileIsRead() {
        const QString path = writeDeviceFile(QStringLiteral("HWD310.FA1"), threeRecipes());
        fileDialog()->setNextFileName(path);
        child<QToolButton>("openButton")->click();
        auto* spinner = screen().findChild<LoadingSpinner*>();
        // Must be checked before `waitForLoad`, which lets the load finish and hides the spinner.
        QVERIFY(spinner && spinner->isVisible() && spinner->isTurning());
        QVERIFY(Access::waitForLoad(screen()));
        QVERIFY(!spinner->isVisible());
        QCOMPARE(Access::recipes(screen()).size(), size_t(3));
    }

    void cancellingTheOpenDialogChangesNothing() {
        const QString path = writeDeviceFile(QStringLiteral("a.FA1"), threeRecipes());
        openThroughDialog(path);
        // The first open left a recent file, so this second one goes through the menu's first
        // entry, and the empty name cancels the dialog.
        openThroughDialog(QString());
        QCOMPARE(Access::filePath(screen()), std::optional<QString>(path));
        QCOMPARE(Access::snackMessage(screen()), QString());
    }

    void failingOpenKeepsPreviousList_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("message");
        QTest::newRow("wrong size") << 8000
                                    << "Error loading file: Invalid file size: expected 8192, "
                                       "got 8000";
        // A size of -1 means that no file is written at all.
        QTest::newRow("missing") << -1 << "Error loading file: File not found";
    }

    void failingOpenKeepsPreviousList() {
        QFETCH(int, size);
        QFETCH(QString, message);
        const QString good = writeDeviceFile(QStringLiteral("good.FA1"), threeRecipes());
        openThroughDialog(good);
        const RecipeRefs before = Access::recipes(screen());
        const QStringList recentBefore = settingsService().getRecentFiles();

        // The file is named after the row, so "missing" looks for a name that no other row has
        // written.
        const QString bad = _env.path(QString::fromLatin1(QTest::currentDataTag()) + ".FA1");
        if (size >= 0) {
            QVERIFY(writeFile(bad, QByteArray(size, '\0')));
        }
        openThroughDialog(bad);

        QCOMPARE(Access::snackMessage(screen()), message);
        // Comparing the pointers proves that the list was left alone; a list read again from
        // good.FA1 would hold equal recipes but other objects.
        QCOMPARE(Access::recipes(screen()), before);
        QCOMPARE(Access::selected(screen()), before.front());
        QCOMPARE(headerFileName(), QStringLiteral("good.FA1"));
        QCOMPARE(settingsService().getRecentFiles(), recentBefore);
        QCOMPARE(child<QStackedWidget>("listPane")->currentWidget()->objectName(),
                 QStringLiteral("recipeList"));
    }

    void fileWithoutRecipesSelectsNothing() {
        const QString path = _env.path(QStringLiteral("empty.FA1"));
        // The file has the right size, so it loads without an error, but filled with 0xFF it holds
        // no recipe. The header therefore names it, unlike after a failed load, while there is
        // nothing to select or save.
        QVERIFY(writeFile(path, QByteArray(FileService::fileSize, '\xFF')));
        openThroughDialog(path);
        QCOMPARE(headerFileName(), QStringLiteral("empty.FA1"));
        QVERIFY(!Access::selected(screen()));
        QVERIFY(!child<QToolButton>("saveButton")->isEnabled());
    }

    void vanishedRecentFileIsRemoved() {
        const QString path = writeDeviceFile(QStringLiteral("gone.FA1"), threeRecipes());
        openThroughDialog(path);
        QVERIFY(QFile::remove(path));

        // The menu still holds the entry although the file is gone, because the missing file is
        // noticed only when the entry is used.
        recentEntry(path)->trigger();
        QTRY_COMPARE(Access::snackMessage(screen()),
                     QStringLiteral("File not found - removed from recent files"));
        QVERIFY(settingsService().getRecentFiles().isEmpty());
        // It was the only one: the button opens the dialog directly again.
        QVERIFY(!child<QToolButton>("openButton")->menu());
    }

    void clearRecentEmptiesTheMenu() {
        openThroughDialog(writeDeviceFile(QStringLiteral("a.FA1"), threeRecipes()));
        openThroughDialog(writeDeviceFile(QStringLiteral("b.FA1"), threeRecipes()));
        QMenu* menu = child<QToolButton>("openButton")->menu();
        QVERIFY(menu);
        QStringList texts;
        for (QAction* action : menu->actions()) {
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        }
        // The newest file comes first. Other tests count on this layout: "Browse..." at position 0
        // and the newest file at position 2, after the separator.
        QCOMPARE(texts, (QStringList{"Browse...", "-", "b.FA1", "a.FA1", "-", "Clear Recent"}));

        menu->actions().constLast()->trigger();
        // The menu goes away some time after its own entry was triggered, so its absence is waited
        // for.
        QTRY_VERIFY(!child<QToolButton>("openButton")->menu());
        QVERIFY(settingsService().getRecentFiles().isEmpty());
        QCOMPARE(Access::snackMessage(screen()), QString());
    }

    void saveWithoutOpenFileProposesDefaultName() {
        // The last argument marks the recipes as unsaved changes. No file belongs to them, so the
        // save has no earlier name to propose.
        Access::setRecipes(screen(), refs(2), true);
        QVERIFY(badgeShown());
        const QString target = _env.path(QStringLiteral("new.FA1"));
        fileDialog()->setNextFileName(target);
        child<QToolButton>("saveButton")->click();

        // With nothing opened yet, in the home folder.
        QCOMPARE(fileDialog()->lastProposedName(), _env.path(QStringLiteral("Recipes.FA1")));
        QCOMPARE(fileDialog()->lastDefaultSuffix(), QStringLiteral("FA1"));
        // Two recipes still give a file of the full fixed size, which is also the only size that
        // loading accepts.
        QCOMPARE(readAll(target).size(), FileService::fileSize);
        QVERIFY(!badgeShown());
        QCOMPARE(headerFileName(), QStringLiteral("new.FA1"));
        // The dialog is still open after the click has returned, so it does not hold up the save
        // as a question does. Tests that go on to something else call `closeModals` first.
        QVERIFY(qobject_cast<SaveSuccessDialog*>(QApplication::activeModalWidget()));
        // A backup is a copy of the opened file, and here none was opened.
        QVERIFY(BackupService::getBackups().isEmpty());
    }

    void saveBacksUpTheOpenedFileFirst() {
        const QString opened = writeDeviceFile(QStringLiteral("HWD310.FA1"), threeRecipes());
        // Kept to prove two things: saving under another name leaves the opened file as it was,
        // and the backup made later has exactly these bytes.
        const QByteArray original = readAll(opened);
        openThroughDialog(opened);
        Access::setRecipes(screen(), refs(1), true);

        const QString target = _env.path(QStringLiteral("copy.FA1"));
        fileDialog()->setNextFileName(target);
        child<QToolButton>("saveButton")->click();

        QCOMPARE(fileDialog()->lastProposedName(), opened);
        QCOMPARE(FileService::loadFile(target).size(), size_t(1));
        QCOMPARE(readAll(opened), original);
        QVERIFY(!badgeShown());
        closeModals();

        // The next save proposes the file just written and backs that one up.
        fileDialog()->setNextFileName(target);
        child<QToolButton>("saveButton")->click();
        QCOMPARE(fileDialog()->lastProposedName(), target);

        closeModals();
        // Drops the backups of the first two saves, so the count below belongs to the third save
        // alone.
        BackupService::clearAllBackups();
        openThroughDialog(opened);
        Access::setRecipes(screen(), refs(1), true);
        fileDialog()->setNextFileName(target);
        // Another file is there under that name: the application asks, once.
        onNextModal(
            [](QWidget* modal) { findButton(modal, QStringLiteral("Overwrite"))->click(); });
        child<QToolButton>("saveButton")->click();
        const QList<BackupInfo> backups = BackupService::getBackups();
        QCOMPARE(backups.size(), 1);
        // The save overwrote copy.FA1, yet the backup is of HWD310.FA1: what gets backed up is the
        // file that was opened, not the one that is replaced.
        QCOMPARE(backups.front().originalName, QStringLiteral("HWD310.FA1"));
        QCOMPARE(readAll(backups.front().path), original);
    }

    void savingOverAFileChangedElsewhereAsksFirst_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("overwritten");
        QTest::addColumn<bool>("savedElsewhere");
        QTest::newRow("cancel") << "Cancel" << false << false;
        QTest::newRow("overwrite") << "Overwrite" << true << false;
        QTest::newRow("save elsewhere") << "Save Elsewhere\u2026" << false << true;
    }

    // Another computer wrote the file after it was opened here: saving over it asks first.
    void savingOverAFileChangedElsewhereAsksFirst() {
        QFETCH(QString, answer);
        QFETCH(bool, overwritten);
        QFETCH(bool, savedElsewhere);
        const QString path = writeDeviceFile(QStringLiteral("HWD310.FA1"), threeRecipes());
        openThroughDialog(path);
        Access::setRecipes(screen(), refs(1), true);
        // Written past the screen, this plays the other computer. The recipe differs from both the
        // loaded ones and the one about to be saved, so the bytes show whose version is on disk.
        FileService::saveFile(path, {makeRecipe(QStringLiteral("Written elsewhere"), 300)});
        const QByteArray theirs = readAll(path);
        const QString elsewhere = _env.path(QStringLiteral("Elsewhere.FA1"));
        QFile::remove(elsewhere);

        QString question;
        onNextModal([&](QWidget* modal) {
            question = qobject_cast<QuestionDialog*>(modal)->text();
            // The first dialog has already used up `path` when the question appears. Only "Save
            // Elsewhere…" asks for a name again, and it then gets this one.
            fileDialog()->setNextFileName(elsewhere);
            findButton(modal, answer)->click();
        });
        fileDialog()->setNextFileName(path);
        // The shortcut goes to the widget with the focus and has to reach the window from there,
        // which a click on the button would not test.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);

        QCOMPARE(question, QStringLiteral("HWD310.FA1 changed on disk since you opened it"));
        QCOMPARE(readAll(path) != theirs, overwritten);
        QCOMPARE(QFile::exists(elsewhere), savedElsewhere);
        // Either way of writing the recipes clears the badge; after a cancel the changes are still
        // unsaved.
        QCOMPARE(badgeShown(), !overwritten && !savedElsewhere);
    }

    // A file saved here, or unchanged since it was opened, is written without a question.
    void savingOverAnUnchangedFileDoesNotAsk() {
        const QString path = writeDeviceFile(QStringLiteral("HWD310.FA1"), threeRecipes());
        openThroughDialog(path);
        // The second round is the harder one: the file no longer matches what was opened, but the
        // screen wrote it itself and must not take that for a foreign change. The recipe count, 1
        // and then 2, proves that each round really wrote.
        for (int save = 0; save < 2; ++save) {
            Access::setRecipes(screen(), refs(save + 1), true);
            fileDialog()->setNextFileName(path);
            child<QToolButton>("saveButton")->click();
            QVERIFY(!qobject_cast<QuestionDialog*>(QApplication::activeModalWidget()));
            QCOMPARE(FileService::loadFile(path).size(), size_t(save + 1));
            closeModals();
        }
    }

    void failedSaveKeepsChangesAndReportsTheReason() {
        Access::setRecipes(screen(), refs(2), true);
        // The parent folders do not exist, so writing the file fails.
        fileDialog()->setNextFileName(_env.path(QStringLiteral("no/such/folder/x.FA1")));
        child<QToolButton>("saveButton")->click();

        QVERIFY(Access::snackMessage(screen()).startsWith(QStringLiteral("Error saving file: ")));
        QVERIFY(badgeShown());
        QCOMPARE(headerFileName(), QStringLiteral("No file loaded"));
        QVERIFY(!QApplication::activeModalWidget());
    }

    void failedSavesLeaveTheBackupHistoryAlone() {
        BackupService::clearAllBackups();
        const QString opened = writeDeviceFile(QStringLiteral("HWD310.FA1"), threeRecipes());
        openThroughDialog(opened);
        Access::setRecipes(screen(), refs(1), true);
        // Three saves fail before one succeeds. Only the last may leave a backup, so the count
        // goes from 0 to 1 and not to 4.
        for (int attempt = 0; attempt < 3; ++attempt) {
            fileDialog()->setNextFileName(_env.path(QStringLiteral("no/such/folder/x.FA1")));
            child<QToolButton>("saveButton")->click();
        }
        QVERIFY(BackupService::getBackups().isEmpty());

        fileDialog()->setNextFileName(opened);
        child<QToolButton>("saveButton")->click();
        QCOMPARE(BackupService::getBackups().size(), 1);
        BackupService::clearAllBackups();
    }

    void aBackupThatCouldNotBeMadeIsMentioned() {
        const QString opened = writeDeviceFile(QStringLiteral("HWD310.FA1"), threeRecipes());
        openThroughDialog(opened);
        Access::setRecipes(screen(), refs(1), true);
        // A file where the backup folder should be: no backup can be made.
        const QString blocker = _env.path(QStringLiteral(".hobwright"));
        // Backups of earlier saves may have made this folder, and a file cannot be written where a
        // folder stands.
        QDir(blocker).removeRecursively();
        writeFile(blocker, "not a folder");

        fileDialog()->setNextFileName(opened);
        child<QToolButton>("saveButton")->click();
        // Removed as soon as the save is over, so that backups can be made again. The dialog
        // already has its text by then.
        QFile::remove(blocker);

        auto* dialog = qobject_cast<SaveSuccessDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto* problem = dialog->findChild<QLabel*>("backupProblem");
        QVERIFY(problem && problem->isVisible());
        QVERIFY2(problem->text().startsWith(QStringLiteral("No backup was made: Cannot create")),
                 qPrintable(problem->text()));
        // A failed backup is reported but does not stop the save, so the changes count as saved.
        QVERIFY(!badgeShown());
    }

    void namesTheFileCannotHoldAreNamedBeforeSaving_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("saved");
        QTest::newRow("go back") << "Go Back" << false;
        QTest::newRow("save without them") << "Save Without Them" << true;
    }

    void namesTheFileCannotHoldAreNamedBeforeSaving() {
        QFETCH(QString, answer);
        QFETCH(bool, saved);
        RecipeRefs recipes = refs(1);
        // Of the three recipes only R0 has a name the file can hold: this one has none, and the
        // next uses letters the cooktop cannot store. Hence the "2 recipes" in the question.
        recipes.push_back(std::make_shared<Recipe>(makeRecipe(QString(), 200)));
        recipes.push_back(std::make_shared<Recipe>(makeRecipe(QStringLiteral("Борщ"), 200)));
        Access::setRecipes(screen(), recipes, true);
        const QString target = _env.path(QStringLiteral("names.FA1"));
        QFile::remove(target);
        fileDialog()->setNextFileName(target);
        QString shown;
        onNextModal([answer, &shown](QWidget* modal) {
            auto* box = qobject_cast<QuestionDialog*>(modal);
            QVERIFY(box);
            // The summary and the reasons for each name are separate texts of the dialog; joined,
            // they can be checked together after it has closed.
            shown = box->text() + '\n' + box->details();
            findButton(modal, answer)->click();
        });
        child<QToolButton>("saveButton")->click();

        QVERIFY2(shown.startsWith(QStringLiteral("2 recipes have names")), qPrintable(shown));
        QVERIFY(shown.contains(QStringLiteral("\u201C\u201D: A recipe without a name")));
        QVERIFY(shown.contains(QStringLiteral("\u201CБорщ\u201D: The cooktop cannot store")));
        QCOMPARE(QFile::exists(target), saved);
        if (saved) {
            const RecipeList written = FileService::loadFile(target);
            QCOMPARE(written.size(), size_t(1));
            QCOMPARE(written.front().name(), QStringLiteral("R0"));
            // Leaving recipes out of the file does not take them out of the list: the file holds
            // 1, the list still 3.
            QCOMPARE(Access::recipes(screen()).size(), size_t(3));
        }
        // Saved or not, the list holds recipes the file does not.
        QVERIFY(badgeShown());
    }

    void markupInNamesAndFileNamesIsShownAsTyped() {
        // Read as rich text, this would be an image 9999 pixels wide and would push the window's
        // size up. It contains no slash, so it can serve as a file name too.
        const QString markup = QStringLiteral("<img width=9999 src=x>");
        const QString path =
            writeDeviceFile(markup + QStringLiteral(".FA1"), {makeRecipe(markup, 200)});
        screen().resize(1100, 800);
        const QSize before = screen().size();
        openThroughDialog(path);
        // Gives the layout a turn of the event loop, so a label that wants more room would have
        // changed the window's size by now.
        QTest::qWait(0);

        QCOMPARE(screen().size(), before);
        QCOMPARE(headerFileName(), markup + QStringLiteral(".FA1"));
        int shown = 0;
        for (QLabel* label : screen().findChildren<QLabel*>()) {
            if (label->isVisible() && label->text().contains(markup)) {
                // A label left to detect the format by itself would treat this text as markup, so
                // each visible one that shows it must be set to plain text.
                QCOMPARE(label->textFormat(), Qt::PlainText);
                ++shown;
            }
        }
        QVERIFY(shown >= 2); // the header's file name and the detail's title
        // Tooltips detect rich text by themselves and have no format to set, so the text must
        // either not look like markup or have its brackets escaped.
        QVERIFY(!Qt::mightBeRichText(child<QLabel>("fileNameLabel")->toolTip()) ||
                child<QLabel>("fileNameLabel")->toolTip().contains(QStringLiteral("&lt;img")));
        QAction* entry = recentEntry(path);
        QVERIFY(entry);
        QCOMPARE(entry->text(), markup + QStringLiteral(".FA1"));
    }

    // The proposal is the opened file itself, on its drive; Open starts in the folder used last.
    void saveAndOpenStayInTheFolderOfTheOpenedFile() {
        QDir(_env.homePath()).mkpath(QStringLiteral("usb"));
        const QString opened = writeDeviceFile(QStringLiteral("usb/HWD310.FA1"), threeRecipes());
        openThroughDialog(opened);
        // The empty name cancels the save; only the name the dialog was given to propose matters.
        fileDialog()->setNextFileName(QString());
        child<QToolButton>("saveButton")->click();
        QCOMPARE(fileDialog()->lastProposedName(), opened);

        _screen.reset();
        startScreen(); // a new run: the folder comes from the recent files
        fileDialog()->setNextFileName(QString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
        // The new screen has no file open, so the folder can come only from the stored recent file
        // usb/HWD310.FA1, whose name is left off.
        QCOMPARE(fileDialog()->lastProposedName(), _env.path(QStringLiteral("usb")));
    }

    void unsavedChangesAreNotDroppedByOpening_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("opened");
        QTest::newRow("cancel") << "Cancel" << false;
        QTest::newRow("discard") << "Discard" << true;
    }

    void unsavedChangesAreNotDroppedByOpening() {
        QFETCH(QString, answer);
        QFETCH(bool, opened);
        const QString file = writeDeviceFile(QStringLiteral("other.FA1"), threeRecipes());
        // Both ways of opening must ask: the shortcut with its dialog, and the entry of a recent
        // file, which needs no dialog.
        for (const bool fromRecent : {false, true}) {
            settingsService().addRecentFile(file);
            // The file was added to the settings directly, so a new screen is started to have it
            // in its menu.
            _screen.reset();
            startScreen();
            Access::setRecipes(screen(), refs(1), true);
            const int requests = fileDialog()->requestCount();
            QString question;
            onNextModal([answer, &question](QWidget* modal) {
                question = qobject_cast<QuestionDialog*>(modal)->details();
                findButton(modal, answer)->click();
            });
            fileDialog()->setNextFileName(file);
            if (fromRecent) {
                // Position 0 is "Browse...", 1 the separator and 2 the newest recent file, which
                // is the one just added.
                child<QToolButton>("openButton")->menu()->actions().at(2)->trigger();
                QTest::qWait(0);
            } else {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
            }
            QVERIFY(Access::waitForLoad(screen()));
            // The queued name is left over when the answer was "Cancel" or the file came from the
            // menu, and must not answer a later dialog.
            fileDialog()->clearNextFileName();
            QCOMPARE(question, QStringLiteral("Save them to a file before opening another?"));
            // The file has three recipes and the unsaved list one, so the count tells which of
            // them is shown.
            QCOMPARE(Access::recipes(screen()).size(), opened ? size_t(3) : size_t(1));
            QCOMPARE(badgeShown(), !opened);
            // The question comes before the file dialog, so only a discard by the shortcut adds a
            // request. A cancel never gets to the dialog, and a recent file does not need it.
            QCOMPARE(fileDialog()->requestCount(), requests + (opened && !fromRecent ? 1 : 0));
        }
    }

    void theWindowTitleNamesTheFileAndItsState() {
        QCOMPARE(screen().windowTitle(), QStringLiteral("Hobwright Recipe Manager"));
        Access::setRecipes(screen(), refs(1), true);
        // `windowTitle()` returns the text with its "[*]" placeholder; Qt replaces it on display,
        // by a mark only while the window is flagged as modified. Both the text and the flag
        // therefore have to be right.
        QCOMPARE(screen().windowTitle(),
                 QStringLiteral("Untitled[*] \u2014 Hobwright Recipe Manager"));
        QVERIFY(screen().isWindowModified());
        // Takes the unsaved mark away again, or opening the file would first raise the question
        // about changes.
        Access::setRecipes(screen(), {}, false);
        openThroughDialog(writeDeviceFile(QStringLiteral("HWD310.FA1"), threeRecipes()));
        QCOMPARE(screen().windowTitle(),
                 QStringLiteral("HWD310.FA1[*] \u2014 Hobwright Recipe Manager"));
        QVERIFY(!screen().isWindowModified());
        Access::setRecipes(screen(), refs(1), true);
        QVERIFY(screen().isWindowModified());
        QCOMPARE(screen().windowFilePath(), _env.path(QStringLiteral("HWD310.FA1")));
    }

    void cancellingTheSaveDialogChangesNothing() {
        Access::setRecipes(screen(), refs(2), true);
        fileDialog()->setNextFileName(QString());
        child<QToolButton>("saveButton")->click();
        QVERIFY(badgeShown());
        // Cancelling is neither a success nor a failure, so there must be no success dialog and no
        // message.
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(Access::snackMessage(screen()), QString());
    }

    void savingMoreThanTheFileHoldsAsksFirst_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("saved");
        QTest::newRow("go back") << "Go Back" << false;
        QTest::newRow("save") << "Save First 224" << true;
    }

    void savingMoreThanTheFileHoldsAsksFirst() {
        QFETCH(QString, answer);
        QFETCH(bool, saved);
        // The file holds 224 recipes, as the button's text says, so this list of 225 is one too
        // long.
        Access::setRecipes(screen(), refs(FileService::maxRecipes + 1), true);
        const QString target = _env.path(QStringLiteral("big.FA1"));
        fileDialog()->setNextFileName(target);
        const int requests = fileDialog()->requestCount();
        onNextModal([answer](QWidget* modal) {
            QVERIFY(qobject_cast<QuestionDialog*>(modal));
            findButton(modal, answer)->click();
        });
        child<QToolButton>("saveButton")->click();

        // The question comes before the file dialog, so going back adds no request; otherwise a
        // name would be asked for without any use.
        QCOMPARE(fileDialog()->requestCount(), requests + (saved ? 1 : 0));
        QCOMPARE(QFile::exists(target), saved);
        if (saved) {
            QCOMPARE(FileService::loadFile(target).size(), size_t(FileService::maxRecipes));
        }
        // Saved or not, the list holds recipes the file does not.
        QVERIFY(badgeShown());
    }

    void closingWithUnsavedChangesAsks_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("writes");
        QTest::newRow("cancel") << "Cancel" << false << false;
        QTest::newRow("discard") << "Discard" << true << false;
        QTest::newRow("save") << "Save…" << true << true;
    }

    void closingWithUnsavedChangesAsks() {
        QFETCH(QString, answer);
        QFETCH(bool, closes);
        QFETCH(bool, writes);
        Access::setRecipes(screen(), refs(2), true);
        const QString target = _env.path(QStringLiteral("closing.FA1"));
        QFile::remove(target);
        fileDialog()->setNextFileName(target);
        // "Save…" goes on to the file dialog, which takes the name queued above. The other two
        // answers never ask for it.
        onNextModal([answer](QWidget* modal) { findButton(modal, answer)->click(); });

        // `close()` returns false when the window refuses the close event, which is how a cancel
        // keeps the window open.
        QCOMPARE(screen().close(), closes);
        QCOMPARE(screen().isVisible(), !closes);
        QCOMPARE(QFile::exists(target), writes);
    }

    void closingWithoutChangesDoesNotAsk() { QVERIFY(screen().close()); }

    void unitToggleShowsAndStoresTheUnit() {
        QToolButton* unit = child<QToolButton>("unitButton");
        QCOMPARE(unit->toolTip(), QStringLiteral("Toggle °F/°C"));
        unit->click();
        QCOMPARE(unit->text(), QStringLiteral("°C"));
        QCOMPARE(settingsService().getTemperatureUnit(), TemperatureUnit::celsius);

        // A new screen starts with the stored unit.
        startScreen();
        // `unit` belongs to the screen before, so the button is looked up again.
        QCOMPARE(child<QToolButton>("unitButton")->text(), QStringLiteral("°C"));
        // Besides testing the way back, this leaves Fahrenheit stored again.
        child<QToolButton>("unitButton")->click();
        QCOMPARE(child<QToolButton>("unitButton")->text(), QStringLiteral("°F"));
        QCOMPARE(settingsService().getTemperatureUnit(), TemperatureUnit::fahrenheit);
    }

    // Every view shows the unit the button shows, right after the click and after the next one.
    void theDialShowsTheUnitOfTheToggle() {
        Access::setRecipes(screen(), {std::make_shared<Recipe>(makeRecipe("Steak", 450))}, false);
        QToolButton* unit = child<QToolButton>("unitButton");
        // Finds the dial anew on each call and puts its text together from the dial's own
        // temperature and unit, so a dial that missed the change shows up even if the button is
        // right.
        const auto dialShows = [this] {
            auto* dial = child<QWidget>("detailPane")->findChild<TemperatureDial*>();
            return TemperatureDial::centreNumber(dial->temperature(), dial->unit()) +
                   TemperatureDial::unitLetter(dial->unit());
        };
        QCOMPARE(dialShows(), QStringLiteral("450°F"));
        QTest::mouseClick(unit, Qt::LeftButton);
        // (450 - 32) * 5 / 9 is 232.2, shown as 232. The second click gives 450 again and not the
        // 449.6 that 232 would convert back to, so the stored value is not rounded by the display.
        QCOMPARE(dialShows(), QStringLiteral("232°C"));
        QTest::mouseClick(unit, Qt::LeftButton);
        QCOMPARE(dialShows(), QStringLiteral("450°F"));
    }

    void windowBoundsAreRestoredOnTheNextRun() {
        // Bounds that fit this 800 by 800 test screen (whose windows have a 2-pixel frame at the
        // left) come back as they were.
        screen().setGeometry(2, 60, 800, 700);
        // The bounds are stored some time after the window has moved, so this waits for them
        // before the screen is destroyed.
        QTRY_COMPARE(settingsService().getWindowBounds(),
                     std::optional<QRectF>(QRectF(2, 60, 800, 700)));
        _screen.reset();

        startScreen();
        QCOMPARE(screen().geometry(), QRect(2, 60, 800, 700));
    }

    void snackBarSitsAtTheBottomAndHidesItself() {
        auto* snackBar = screen().findChild<SnackBar*>();
        snackBar->showMessage(QStringLiteral("Hello"), 50);
        QVERIFY(snackBar->isVisible());
        // `bottom()` is the last row inside the bar, so height - 17 leaves 16 rows free: in a
        // window 700 high the bar ends at row 683, and rows 684 to 699 are below it.
        QCOMPARE(snackBar->geometry().bottom(), screen().height() - 17);
        // The right side is the space to the right of the bar, so equality means centred: a bar
        // 300 wide in a window of 800 sits at 250, and 800 - 250 - 300 is 250 too.
        QCOMPARE(snackBar->x(), screen().width() - snackBar->x() - snackBar->width());
        QTRY_VERIFY(!snackBar->isVisible());
    }

    void logoOpensTheAboutDialog() {
        child<QToolButton>("logoButton")->click();
        auto* about = qobject_cast<AboutDialog*>(QApplication::activeModalWidget());
        QVERIFY(about);
        QVERIFY(about->isVisible());
    }

    void introductionOpensOnceOverTheScreen() {
        _screen.reset();
        // A fresh environment has no record that the introduction was seen. The screen goes first,
        // so that it does not outlive the settings it uses.
        _env.reset();
        bool shown = false;
        // Registered before the screen starts, because the start itself brings up the dialog.
        onNextModal([&shown](QWidget* modal) {
            shown = qobject_cast<OnboardingDialog*>(modal) != nullptr;
            findButton(modal, QStringLiteral("Skip"))->click();
        });
        startScreen();
        QTRY_VERIFY(shown);
        QTRY_VERIFY(!QApplication::activeModalWidget());

        startScreen();
        // An absence cannot be waited for, so a dialog opened by mistake gets 50 ms to appear
        // before the check.
        QTest::qWait(50);
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(TestHomeScreen)
#include "test_home_screen.moc"
