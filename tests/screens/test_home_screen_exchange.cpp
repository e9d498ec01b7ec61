/*
 * Drives the home screen through its "More Options" menu and checks import, export, backup restore
 * and the high contrast choice from the user's side. A test puts files in the test environment,
 * tells the file dialog which name to hand back, arms a poll for the modal dialog it expects, and
 * only then triggers the menu entry. The poll answers the dialog from inside the event loop, after
 * which the test reads the outcome through Access: the list, the selection, the unsaved flag, the
 * file path and the snack message. The polls hang on one owner object that is made anew before a
 * test and dropped after it. The tests with very long lists also check that the window stays
 * usable and shows no wrong state while work is still going on.
 */
#include "platform/file_dialog.h"
#include "screens/home_screen.h"
#include "screens/window_placement.h"
#include "services/backup_service.h"
#include "services/export_service.h"
#include "services/file_service.h"
#include "services/onboarding_flag.h"
#include "services/settings_service.h"
#include "support/gui_test_environment.h"
#include "support/home_screen_test_access.h"
#include "support/home_screen_test_case.h"
#include "support/recipe_fixtures.h"
#include "utils/recipe_list_filter.h"
#include "widgets/dialogs/backup_history_dialog.h"
#include "widgets/dialogs/question_dialog.h"
#include "widgets/list/recipe_list_model.h"
#include "widgets/list/recipe_list_panel.h"
#include "widgets/views/loading_spinner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <csignal>
#include <functional>
#include <memory>
#include <sys/resource.h>

using namespace hobwright;
using namespace hobwright::testing;
using Access = HomeScreenTestAccess;

namespace {

// Numbering starts at 1 and the temperature follows it, so "Own " with a count of 2 gives "Own 1"
// at 201 and "Own 2" at 202. Tests call this again with the same arguments to get the names they
// expect.
RecipeList namedRecipes(const QString& prefix, int count) {
    RecipeList recipes;
    for (int i = 1; i <= count; ++i) {
        recipes.push_back(makeRecipe(prefix + QString::number(i), 200 + i));
    }
    return recipes;
}

// Enough recipes that reading them takes the window several frames: "Imported 0" and on.
RecipeList manyImported() {
    RecipeList recipes;
    for (int i = 0; i < 300000; ++i) {
        // The remainder keeps temperatures between 200 and 499 however long the list grows: recipe
        // 299 gets 499 and recipe 300 is back at 200.
        recipes.push_back(makeRecipe(QStringLiteral("Imported %1").arg(i), 200 + i % 300));
    }
    return recipes;
}

// Named `prefix` and a number, the file's order the names' reversed.
RecipeList reversedNumbered(const QString& prefix, int count) {
    RecipeList recipes;
    for (int i = count - 1; i >= 0; --i) {
        // Padding to five digits makes text order agree with number order, which holds for counts
        // up to 100000. With a count of 60000 the first stored name ends in 59999 and the last in
        // 00000, so a view that shows the stored order by mistake is told apart from a sorted one
        // at its first card.
        recipes.push_back(
            makeRecipe(prefix + QStringLiteral("%1").arg(i, 5, 10, QChar('0')), 200 + i % 300));
    }
    return recipes;
}

// Takes the list by value and moves the recipes out of it, so a temporary such as the result of
// reversedNumbered is handed over without copying its recipes.
RecipeRefs toRefs(RecipeList recipes) {
    RecipeRefs refs;
    for (Recipe& recipe : recipes) {
        refs.push_back(std::make_shared<Recipe>(std::move(recipe)));
    }
    return refs;
}

// Keeps the stored order, so comparing two results checks the order of the recipes as well as
// their names. The overload below does the same for lists held by value, which lets a screen's
// list be compared with one read from a file.
QStringList names(const RecipeRefs& recipes) {
    QStringList list;
    for (const RecipeRef& recipe : recipes) {
        list << recipe->name();
    }
    return list;
}

QStringList names(const RecipeList& recipes) {
    QStringList list;
    for (const Recipe& recipe : recipes) {
        list << recipe.name();
    }
    return list;
}

// Runs `action` once the active modal widget is named `name` or is of class `name`; `*seen` tells
// whether it came. The wait ends with `owner`.
void whenModal(QObject* owner, const QString& name, const std::function<void(QWidget*)>& action,
               bool* seen) {
    *seen = false;
    // The clock is shared because the lambda below captures by value and outlives this call. For
    // the same reason whatever `seen` points to, and whatever `action` refers to, has to live
    // until the poll ends.
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    // Polling from a timer is what makes it possible to answer a dialog that blocks its caller:
    // the dialog's own event loop keeps firing the timer. This function therefore returns at once
    // and has to be called before the step that opens the dialog.
    auto* poll = new QTimer(owner);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        const bool found =
            modal && (modal->objectName() == name || modal->inherits(qPrintable(name)));
        // Without a match the poll gives up at the first tick after five seconds and leaves
        // `*seen` false, so a dialog that does not come shows up as a failed check in the test.
        if (!found && clock->elapsed() < 5000) {
            return;
        }
        // The timer is stopped before the action runs. An action may spin the event loop itself,
        // by waiting or by opening a further dialog, and a running timer would then enter the
        // action a second time.
        poll->stop();
        poll->deleteLater();
        if (found) {
            *seen = true;
            // `*seen` is set before this call, because the action usually closes the dialog and
            // may let the test go on.
            action(modal);
        }
    });
    poll->start();
}

// Counts the paint events of the widget it watches.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        // Passing the event on keeps the watched widget painting as usual; returning true here
        // would swallow the paint events being counted.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class TestHomeScreenExchange : public HomeScreenTestCase {
    Q_OBJECT

public:
    TestHomeScreenExchange() : HomeScreenTestCase(Wait::untilExposed) {}

private:
    // Parent of the poll timers and context object of the signal connections made in tests.
    // Destroying it ends both, whatever state they are in.
    std::unique_ptr<QObject> _polls;
    // Set by whenModal, which clears it when a poll is armed, so a value left by an earlier step
    // does not count. `_confirmationSeen` works the same way for the second dialog of a restore.
    bool _dialogSeen = false;
    bool _confirmationSeen = false;

    QString message() { return Access::snackMessage(screen()); }

    // Gives null when the button is not found, which choose turns into a test failure.
    QMenu* moreOptionsMenu() {
        auto* button = _screen->findChild<QToolButton*>(QStringLiteral("moreOptionsButton"));
        return button ? button->menu() : nullptr;
    }

    // Picks an entry of the "More Options" menu and waits until its command has run.
    void choose(const QString& entry) {
        QMenu* menu = moreOptionsMenu();
        QVERIFY(menu);
        for (QAction* action : menu->actions()) {
            // The whole text is compared, so an entry whose text carries a shortcut after a tab is
            // not found by its bare label.
            if (action->text() == entry) {
                action->trigger();
                // Triggering runs the connected command directly; these 20 ms of event loop let
                // work it has queued begin. Longer work may still be running on return, so tests
                // of such work wait with QTRY checks.
                QTest::qWait(20);
                return;
            }
        }
        // The failure ends this helper but not the test function that called it, so callers still
        // check the outcome for themselves.
        QFAIL(qPrintable(QStringLiteral("no entry ") + entry));
    }

    // Opens a device file holding `recipes`, as the user would.
    QString openDeviceFile(const QString& name, const RecipeList& recipes) {
        const QString path = _env.path(name);
        FileService::saveFile(path, recipes);
        fileDialog()->setNextFileName(path);
        findButton(&screen(), QStringLiteral("Open .FA1 file"))->click();
        // QVERIFY returns without a value when it fails, which does not compile in a function that
        // returns a QString. The lambda, called on the spot, gives it a void function to return
        // from.
        [this] { QVERIFY(Access::waitForLoad(screen())); }();
        return path;
    }

    // Writes the text and gives back the full path, ready to be set as the file dialog's next
    // answer.
    QString writeText(const QString& name, const QString& text) {
        const QString path = _env.path(name);
        ExportService::writeFile(path, text);
        return path;
    }

    // Makes `recipes` the list and sorts it by name as a person does; the list's panel.
    RecipeListPanel* showSortedByName(const RecipeRefs& recipes) {
        Access::setRecipes(screen(), recipes, false);
        auto* panel = _screen->findChild<RecipeListPanel*>();
        // Waits for the panel to finish indexing the new list before sorting it. A null result
        // stands for a missing panel or an index that did not get done in time, so callers verify
        // the pointer first.
        if (!panel || !QTest::qWaitFor([panel] { return !panel->isIndexing(); })) {
            return nullptr;
        }
        auto* sort = panel->findChild<QComboBox*>(QStringLiteral("sortSelector"));
        sort->setFocus();
        // Typing a letter in a combo box picks the entry that starts with it, so this goes through
        // the same signals as a person's choice, which setting the sort order on the model would
        // bypass.
        QTest::keyClick(sort, Qt::Key_N);
        return panel;
    }

    // Imports `path` through the menu entry and answers the choice dialog with `choice`.
    void importAnswering(const QString& entry, const QString& path, const QString& choice) {
        // The file name and the poll are both in place before the menu entry is chosen, because
        // the command asks for the name and may open the dialog before choose returns.
        fileDialog()->setNextFileName(path);
        whenModal(
            _polls.get(), QStringLiteral("importChoiceDialog"),
            [choice](QWidget* dialog) {
                QAbstractButton* button = findButton(dialog, choice);
                QVERIFY(button);
                QTest::mouseClick(button, Qt::LeftButton);
            },
            &_dialogSeen);
        choose(entry);
    }

    // Opens the history, runs `beforeRestore`, and restores the newest copy.
    void restoreNewestBackup(const std::function<void()>& beforeRestore) {
        whenModal(
            _polls.get(), QStringLiteral("hobwright::BackupHistoryDialog"),
            [this, beforeRestore](QWidget* history) {
                // Runs while the history is open and before its restore button is pressed, which
                // lets a test change the backup folder at exactly that point.
                beforeRestore();
                // The poll for the confirmation is armed from within the history's own action,
                // before the click that brings the confirmation up, since that click may not
                // return until the confirmation is answered.
                whenModal(
                    _polls.get(), QStringLiteral("confirmation"),
                    [](QWidget* confirmation) {
                        QTest::mouseClick(findButton(confirmation, QStringLiteral("Restore")),
                                          Qt::LeftButton);
                    },
                    &_confirmationSeen);
                // The rows come once the folder is read, as a person sees them appear.
                QWidget* row = nullptr;
                // The assignment inside the condition is intended: the search is repeated until a
                // row exists, and the row found is kept for the click below.
                QTRY_VERIFY((row = history->findChild<QWidget*>(QStringLiteral("backupRow"))));
                QTest::mouseClick(row->findChild<QToolButton*>(QStringLiteral("restoreButton")),
                                  Qt::LeftButton);
            },
            &_dialogSeen);
        choose(QStringLiteral("Backup History"));
        // These checks follow choose without further waiting, so both dialogs must have been
        // answered by then. What the restore did to the list may come later and is left to the
        // caller to wait for.
        QVERIFY(_dialogSeen);
        QVERIFY(_confirmationSeen);
    }

private slots:
    void init() {
        prepare();
        _polls = std::make_unique<QObject>();
        // Backups are cleared before the screen starts, so the newest copy in the history is the
        // one the test itself has made.
        BackupService::clearAllBackups();
        startScreen();
    }

    void cleanup() {
        // The polls go before the screen is taken down. A poll still waiting, or a connection
        // whose lambda refers to a finished test's local variables, would otherwise still be there
        // during finish.
        _polls.reset();
        finish();
    }

    // The look is chosen in the menu, remembered, and shown from the next start, as it says.
    void highContrastIsChosenInTheMenuAndRemembered() {
        QAction* highContrast = nullptr;
        for (QAction* action : moreOptionsMenu()->actions()) {
            if (action->text() == QStringLiteral("High contrast")) {
                highContrast = action;
            }
        }
        QVERIFY(highContrast);
        // Triggering a checkable action flips its mark, so choosing the same entry twice below
        // goes to high contrast and back again, with the setting and the message checked after
        // both steps.
        QVERIFY(highContrast->isCheckable());
        QVERIFY(!highContrast->isChecked());

        choose(QStringLiteral("High contrast"));
        QVERIFY(highContrast->isChecked());
        QVERIFY(settingsService().getHighContrast());
        QCOMPARE(message(), QStringLiteral("High contrast is shown from the next start"));

        choose(QStringLiteral("High contrast"));
        QVERIFY(!highContrast->isChecked());
        QVERIFY(!settingsService().getHighContrast());
        QCOMPARE(message(), QStringLiteral("The standard look is shown from the next start"));
    }

    void menuRunsEachEntryWithoutFile() {
        auto* button = _screen->findChild<QToolButton*>(QStringLiteral("moreOptionsButton"));
        QCOMPARE(button->toolTip(), QStringLiteral("More Options"));
        QStringList entries;
        for (QAction* action : moreOptionsMenu()->actions()) {
            // A menu text may carry its shortcut after a tab, and the part before it is what
            // counts here: "Undo\tCtrl+Z" would become "Undo".
            const QString text = action->text().section('\t', 0, 0);
            entries << (action->isSeparator() ? QStringLiteral("-") : text);
            // With nothing done yet, there is nothing to undo or redo.
            QCOMPARE(action->isEnabled(), !text.startsWith("Undo") && !text.startsWith("Redo"));
        }
        QCOMPARE(entries, QStringList({"Undo", "Redo", "-", "Backup History", "-", "Export to CSV",
                                       "Export to JSON", "-", "Import from CSV", "Import from JSON",
                                       "-", "High contrast", "Language"}));

        choose(QStringLiteral("Export to CSV"));
        QCOMPARE(message(), QStringLiteral("No recipes to export"));
        // The count is taken after the export attempt. The two imports after it are expected to
        // ask for a path once each, and since no file name was set for them, the list must still
        // be empty at the end.
        const int requests = fileDialog()->requestCount();
        choose(QStringLiteral("Import from CSV"));
        choose(QStringLiteral("Import from JSON"));
        QCOMPARE(fileDialog()->requestCount(), requests + 2);
        whenModal(
            _polls.get(), QStringLiteral("hobwright::BackupHistoryDialog"),
            [](QWidget* history) { history->close(); }, &_dialogSeen);
        choose(QStringLiteral("Backup History"));
        QVERIFY(_dialogSeen);
        QVERIFY(Access::recipes(screen()).empty());
        QVERIFY(!Access::unsaved(screen()));
    }

    // An empty expected message also tells importsByChoice that nothing was changed, so the row
    // for Cancel expects the unsaved flag to stay off.
    void importsByChoice_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("fileText");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QStringList>("expectedNames");
        QTest::addColumn<int>("selectedIndex");
        QTest::addColumn<QString>("expectedMessage");

        const QStringList five = names(namedRecipes(QStringLiteral("Own "), 5));
        // The five own recipes hold indexes 0 to 4, so index 5 is "New 1": after adding, the first
        // added recipe is the selected one.
        QTest::newRow("json, add")
            << "Import from JSON" << ExportService::toJSON(namedRecipes(QStringLiteral("New "), 3))
            << "Add to Existing" << (five + QStringList{"New 1", "New 2", "New 3"}) << 5
            << "Added 3 recipes";
        QTest::newRow("csv, replace")
            << "Import from CSV" << ExportService::toCSV(namedRecipes(QStringLiteral("New "), 1))
            << "Replace All" << QStringList{"New 1"} << 0 << "Replaced with 1 recipes";
        QTest::newRow("cancel") << "Import from JSON"
                                << ExportService::toJSON(namedRecipes(QStringLiteral("New "), 2))
                                << "Cancel" << five << 0 << "";
    }

    void importsByChoice() {
        QFETCH(QString, entry);
        QFETCH(QString, fileText);
        QFETCH(QString, choice);
        QFETCH(QStringList, expectedNames);
        QFETCH(int, selectedIndex);
        QFETCH(QString, expectedMessage);
        const QString device =
            openDeviceFile(QStringLiteral("HWD310.FA1"), namedRecipes(QStringLiteral("Own "), 5));
        // JSON and CSV rows are written under the same .txt name, so the format has to follow from
        // the menu entry chosen and not from the file's suffix.
        const QString path = writeText(QStringLiteral("import.txt"), fileText);

        importAnswering(entry, path, choice);

        QVERIFY(_dialogSeen);
        QCOMPARE(names(Access::recipes(screen())), expectedNames);
        QCOMPARE(Access::selected(screen()), Access::recipes(screen()).at(selectedIndex));
        QCOMPARE(Access::unsaved(screen()), !expectedMessage.isEmpty());
        // An import changes the list but not the file it belongs to: the path stays that of the
        // opened device file, even after Replace All.
        QCOMPARE(Access::filePath(screen()), std::optional<QString>(device));
        QCOMPARE(message(), expectedMessage);
    }

    void replacingUnsavedChangesAsksFirst() {
        openDeviceFile(QStringLiteral("HWD310.FA1"), namedRecipes(QStringLiteral("Own "), 2));
        // Adding one recipe first is what makes the list unsaved. The list then holds "Own 1",
        // "Own 2" and "Add 1", and these must survive the cancelled replacement.
        importAnswering(QStringLiteral("Import from JSON"),
                        writeText(QStringLiteral("one.json"),
                                  ExportService::toJSON(namedRecipes(QStringLiteral("Add "), 1))),
                        QStringLiteral("Add to Existing"));
        QVERIFY(Access::unsaved(screen()));
        const QStringList before = names(Access::recipes(screen()));

        bool asked = false;
        QString question;
        fileDialog()->setNextFileName(
            writeText(QStringLiteral("new.json"),
                      ExportService::toJSON(namedRecipes(QStringLiteral("New "), 1))));
        whenModal(
            _polls.get(), QStringLiteral("importChoiceDialog"),
            [&](QWidget* dialog) {
                // The second poll is armed before Replace All is clicked, because the question
                // about unsaved changes follows from that click. Both lambdas write to local
                // variables of this test, which are still alive as it waits for `asked` below.
                whenModal(
                    _polls.get(), QStringLiteral("hobwright::QuestionDialog"),
                    [&question](QWidget* box) {
                        question = qobject_cast<QuestionDialog*>(box)->details();
                        QTest::mouseClick(findButton(box, QStringLiteral("Cancel")),
                                          Qt::LeftButton);
                    },
                    &asked);
                QTest::mouseClick(findButton(dialog, QStringLiteral("Replace All")),
                                  Qt::LeftButton);
            },
            &_dialogSeen);
        choose(QStringLiteral("Import from JSON"));

        // The question may come up after the choice dialog has closed and choose has returned,
        // hence the wait.
        QTRY_VERIFY(asked);
        QCOMPARE(question, QStringLiteral("Save them to a file before replacing the list?"));
        QCOMPARE(names(Access::recipes(screen())), before);
        QVERIFY(Access::unsaved(screen()));
    }

    void failedOrEmptyImportChangesNothing_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("fileText");
        QTest::addColumn<QString>("expectedMessage");
        // The trailing blank marks this expectation as a beginning only: what follows it is the
        // JSON parser's own wording, which the test does not pin down.
        QTest::newRow("invalid json") << "Import from JSON"
                                      << "{\"recipes\": ["
                                      << "Error importing: Invalid JSON: ";
        QTest::newRow("unusable csv")
            << "Import from CSV"
            << "Name,Temperature\nSteak,300\n\nToast,1,2\n"
            << "No recipes found in file; 2 lines skipped: line 2, only 2 of 8 fields; line 4, "
               "only 3 of 8 fields";
        QTest::newRow("csv of only a header") << "Import from CSV"
                                              << "Name,Temperature\n"
                                              << "No recipes found in file";
        // An empty file text tells the test to write no file and to pass a path where none exists.
        QTest::newRow("missing file") << "Import from CSV"
                                      << ""
                                      << "Error importing: File not found";
    }

    void failedOrEmptyImportChangesNothing() {
        QFETCH(QString, entry);
        QFETCH(QString, fileText);
        QFETCH(QString, expectedMessage);
        openDeviceFile(QStringLiteral("HWD310.FA1"), namedRecipes(QStringLiteral("Own "), 2));
        const RecipeRefs before = Access::recipes(screen());
        const QString path = fileText.isEmpty() ? _env.path(QStringLiteral("gone.csv"))
                                                : writeText(QStringLiteral("import.txt"), fileText);

        importAnswering(entry, path, QStringLiteral("Replace All"));

        // The choice must not be offered when there is nothing to import. The poll armed by
        // importAnswering finds no dialog and is still waiting here; cleanup ends it.
        QVERIFY(!_dialogSeen);
        QVERIFY2(expectedMessage.endsWith(' ') ? message().startsWith(expectedMessage)
                                               : message() == expectedMessage,
                 qPrintable(message()));
        QCOMPARE(Access::recipes(screen()), before);
        QCOMPARE(Access::selected(screen()), before.front());
        QVERIFY(!Access::unsaved(screen()));
    }

    // A file saved by a spreadsheet of a semicolon locale: its recipes are offered, and the
    // lines that could not be read are named before the person chooses.
    void importsSemicolonCsvTellingSkippedLines() {
        openDeviceFile(QStringLiteral("HWD310.FA1"), namedRecipes(QStringLiteral("Own "), 2));
        const QString path = _env.path(QStringLiteral("Rezepte.csv"));
        QVERIFY(writeFile(path, "\xEF\xBB\xBFName;Temperature;Timer Hours;Timer Minutes;"
                                "Timer Seconds;Intensity;Timer Start;Timer End\r\n"
                                "Tee, gr\xC3\xBCn;80;0;3;0;Low;At Temp;Off\r\n"
                                "Suppe;hei\xC3\x9F;1;0;0;High;Manual;Keep Warm\r\n"
                                "Braten;400;0\r\n"
                                "Eintopf;300;300;0;0;Med-Low;At Temp;Off\r\n"
                                "\"Br\xC3\xB6tchen\r\naufbacken\";350;0;8;0;High;At Temp;Off\r\n"));
        QString notes;
        fileDialog()->setNextFileName(path);
        whenModal(
            _polls.get(), QStringLiteral("importChoiceDialog"),
            [&notes](QWidget* dialog) {
                auto* label = dialog->findChild<QLabel*>(QStringLiteral("importNotes"));
                // A label that exists but is hidden counts as no notes, since the person choosing
                // would not see it.
                notes = label != nullptr && label->isVisible() ? label->text() : QString();
                QTest::mouseClick(findButton(dialog, QStringLiteral("Add to Existing")),
                                  Qt::LeftButton);
            },
            &_dialogSeen);
        choose(QStringLiteral("Import from CSV"));

        QVERIFY(_dialogSeen);
        QCOMPARE(notes, QStringLiteral("2 lines skipped: line 4, only 3 of 8 fields; line 5, timer "
                                       "hours cannot exceed 255; 1 line read with defaults: "
                                       "line 3, temperature 'heiß' is not a number (read as 350)"));
        QCOMPARE(names(Access::recipes(screen())),
                 QStringList({"Own 1", "Own 2", QStringLiteral("Tee, grün"), "Suppe",
                              QStringLiteral("Brötchen\r\naufbacken")}));
        // Index 2 is the first imported recipe, after the two own ones. Its timer of 0 hours, 3
        // minutes and 0 seconds makes 180 seconds.
        QCOMPARE(Access::recipes(screen()).at(2)->timer(), std::chrono::seconds(180));
        QCOMPARE(message(), QStringLiteral("Added 3 recipes"));
    }

    // Names holding line breaks of either kind, or starting with a blank, leave through Export to
    // CSV and come back through Import from CSV as they were.
    void namesWithLineBreaksSurviveExportAndImport() {
        // These names test the quoting from several sides: the three kinds of line break, a name
        // that is nothing but a line break, a leading blank that trimming would lose, and quotes
        // together with a comma.
        const QStringList odd{QStringLiteral("Two\nlines"),   QStringLiteral("Old\r\nMac"),
                              QStringLiteral("Lone\rreturn"), QStringLiteral("\n"),
                              QStringLiteral(" Blank first"), QStringLiteral("\"Quoted\", too")};
        RecipeRefs recipes;
        for (const QString& name : odd) {
            recipes.push_back(std::make_shared<Recipe>(makeRecipe(name, 300)));
        }
        Access::setRecipes(screen(), recipes, false);
        const QString path = _env.path(QStringLiteral("odd names.csv"));
        fileDialog()->setNextFileName(path);
        choose(QStringLiteral("Export to CSV"));
        QCOMPARE(message(), QStringLiteral("Exported 6 recipes to CSV"));

        importAnswering(QStringLiteral("Import from CSV"), path, QStringLiteral("Replace All"));

        QVERIFY(_dialogSeen);
        QCOMPARE(message(), QStringLiteral("Replaced with 6 recipes"));
        QCOMPARE(names(Access::recipes(screen())), odd);
    }

    // A large file is read while the window keeps painting its spinner; Cancel stops it before
    // anything is offered or applied.
    void largeImportKeepsPaintingAndCanBeCancelled() {
        openDeviceFile(QStringLiteral("HWD310.FA1"), namedRecipes(QStringLiteral("Own "), 2));
        const RecipeRefs before = Access::recipes(screen());
        const QString path = _env.path(QStringLiteral("large.json"));
        const RecipeList large = manyImported();
        ExportService::exportFile(path, ExportService::Format::json, large);
        // The choice should not appear after Cancel. Should it come all the same, closing it keeps
        // its event loop from holding up the test, and the checks below can still report.
        whenModal(
            _polls.get(), QStringLiteral("importChoiceDialog"),
            [](QWidget* dialog) { dialog->close(); }, &_dialogSeen);
        fileDialog()->setNextFileName(path);
        choose(QStringLiteral("Import from JSON"));

        // The search starts at the loading page, so the spinner found is the one on that page.
        auto* spinner = _screen->findChild<QWidget*>(QStringLiteral("loadingPage"))
                            ->findChild<LoadingSpinner*>();
        QVERIFY(spinner);
        QVERIFY(screen().isLoading());
        PaintCounter counter;
        spinner->installEventFilter(&counter);
        // Several paints can arrive only if the event loop keeps turning during the read; a read
        // that blocked the window would leave the counter where it was.
        QTRY_VERIFY(counter.paints >= 3);
        auto* cancel = _screen->findChild<QPushButton*>(QStringLiteral("cancelImportButton"));
        QVERIFY(cancel && cancel->isVisible());
        QTest::mouseClick(cancel, Qt::LeftButton);

        QTRY_VERIFY(!screen().isLoading());
        QCOMPARE(message(), QStringLiteral("Import cancelled"));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(Access::recipes(screen()), before);
        QVERIFY(!Access::unsaved(screen()));
    }

    // With the list sorted by name, neither Replace All with a large import nor its undo shows a
    // card out of that order while the new list's index is built apart, and what is typed into
    // the search meanwhile is applied once it arrives.
    void aSortedListStaysSortedWhileALargeListIsIndexed() {
        const RecipeRefs kept = toRefs(reversedNumbered(QStringLiteral("Kept "), 60000));
        RecipeListPanel* panel = showSortedByName(kept);
        QVERIFY(panel);
        QCOMPARE(panel->model()->recipeAt(0)->name(), QStringLiteral("Kept 00000"));
        const QString path = _env.path(QStringLiteral("large.json"));
        ExportService::exportFile(path, ExportService::Format::json,
                                  reversedNumbered(QStringLiteral("Imported "), 60000));

        QStringList wrongCards;
        // Looks at what the model shows at the moment of a change, so an order that is wrong for
        // just an instant is caught too. The cards must be sorted by name and contain the text now
        // in the search field; one unmatched name is noted per change, which keeps the failure
        // text short.
        const auto checkShown = [&] {
            const QStringList shown = names(panel->model()->recipes());
            const QString query = panel->searchField()->text();
            if (!std::is_sorted(shown.begin(), shown.end())) {
                wrongCards << QStringLiteral("out of order: ") + shown.value(0);
            }
            for (const QString& name : shown) {
                if (!name.contains(query, Qt::CaseInsensitive)) {
                    wrongCards << QStringLiteral("not found by %1: %2").arg(query, name);
                    break;
                }
            }
        };
        // Listening to resets, insertions and layout changes covers these three ways for the model
        // to show different cards. With `_polls` as the context, the connections end in cleanup,
        // which matters because checkShown refers to local variables.
        connect(panel->model(), &QAbstractItemModel::modelReset, _polls.get(), checkShown);
        connect(panel->model(), &QAbstractItemModel::rowsInserted, _polls.get(), checkShown);
        connect(panel->model(), &QAbstractItemModel::layoutChanged, _polls.get(), checkShown);
        importAnswering(QStringLiteral("Import from JSON"), path, QStringLiteral("Replace All"));
        // Looks at the stored list, whose first recipe is "Imported 59999", and then waits for the
        // index. The panel's own first card, checked next, is "Imported 00000".
        QTRY_VERIFY(Access::recipes(screen()).front()->name().startsWith("Imported") &&
                    !panel->isIndexing());
        QCOMPARE(panel->model()->recipeAt(0)->name(), QStringLiteral("Imported 00000"));
        QCOMPARE(panel->model()->rowCount(), 60000);

        // The focus moves to the list so that Ctrl+Z is pressed there and undoes the replacement,
        // not an edit in a text field.
        panel->listView()->setFocus();
        pressKey(Qt::Key_Z, Qt::ControlModifier);
        // The search text has to be typed while the index for the restored list is still being
        // built. This check makes sure the test really gets into that state; the 60000 recipes are
        // there to make the build last long enough.
        QVERIFY(panel->isIndexing());
        panel->searchField()->setFocus();
        QTest::keyClicks(panel->searchField(), QStringLiteral("0001"));
        QTRY_VERIFY(!panel->isIndexing());
        QCOMPARE(names(panel->model()->recipes()),
                 names(RecipeListFilter::filteredRecipes(kept, QStringLiteral("0001"),
                                                         RecipeListFilter::allCategories,
                                                         SortOrder::name)));
        // Among 00000 to 59999, "0001" is found in 00010 to 00019, which are ten names, and in
        // 00001, 10001, 20001, 30001, 40001 and 50001, which are six, so 16 in all.
        QCOMPARE(panel->findChild<QLabel*>(QStringLiteral("countLine"))->text(),
                 QStringLiteral("SHOWING 16 OF 60000"));
        QVERIFY2(wrongCards.isEmpty(), qPrintable(wrongCards.join(QStringLiteral("; "))));
    }

    // A person who takes a moment to choose finds a large import sorted at once after Replace
    // All: its index is made while the choice is shown.
    void aLargeImportIsShownSortedAtOnceAfterTheChoice() {
        RecipeListPanel* panel =
            showSortedByName(toRefs(reversedNumbered(QStringLiteral("Own "), 60000)));
        QVERIFY(panel);
        const QString path = _env.path(QStringLiteral("large.json"));
        ExportService::exportFile(path, ExportService::Format::json,
                                  reversedNumbered(QStringLiteral("Imported "), 60000));
        fileDialog()->setNextFileName(path);
        whenModal(
            _polls.get(), QStringLiteral("importChoiceDialog"),
            [](QWidget* dialog) {
                // Stands for the person's moment of thought. The wait keeps the event loop running
                // inside the dialog, so the index can be finished and handed over before the
                // click.
                QTest::qWait(1500);
                QTest::mouseClick(findButton(dialog, QStringLiteral("Replace All")),
                                  Qt::LeftButton);
            },
            &_dialogSeen);
        choose(QStringLiteral("Import from JSON"));
        QTRY_VERIFY(Access::recipes(screen()).front()->name().startsWith("Imported"));
        // Checked without waiting, unlike in the test before this one: an index begun only after
        // the click would still be under way here.
        QVERIFY(!panel->isIndexing());
        QCOMPARE(panel->model()->rowCount(), 60000);
        QCOMPARE(panel->model()->recipeAt(0)->name(), QStringLiteral("Imported 00000"));
        QCOMPARE(panel->findChild<QLabel*>(QStringLiteral("countLine"))->text(),
                 QStringLiteral("SHOWING 60000 OF 60000"));
    }

    // A large file read into an empty window has its list and detail made while it is read: a
    // cancelled read leaves the invitation, a list taken shows with its first recipe chosen.
    void largeImportIntoAnEmptyWindow_data() {
        QTest::addColumn<bool>("taken");
        QTest::newRow("cancelled") << false;
        QTest::newRow("replacing the empty list") << true;
    }

    void largeImportIntoAnEmptyWindow() {
        QFETCH(bool, taken);
        const QString path = _env.path(QStringLiteral("large.json"));
        const RecipeList large = manyImported();
        ExportService::exportFile(path, ExportService::Format::json, large);
        whenModal(
            _polls.get(), QStringLiteral("importChoiceDialog"),
            [](QWidget* dialog) {
                QTest::mouseClick(findButton(dialog, QStringLiteral("Replace All")),
                                  Qt::LeftButton);
            },
            &_dialogSeen);
        fileDialog()->setNextFileName(path);
        choose(QStringLiteral("Import from JSON"));
        // Loading must already be under way when choose returns. The list is long so that the read
        // outlasts this check and, in the first row, leaves time to press Cancel.
        QVERIFY(screen().isLoading());
        if (!taken) {
            auto* cancel = _screen->findChild<QPushButton*>(QStringLiteral("cancelImportButton"));
            QTRY_VERIFY(cancel && cancel->isVisible());
            QTest::mouseClick(cancel, Qt::LeftButton);
        }

        QTRY_VERIFY(!screen().isLoading());
        // In the cancelled row this also checks that no choice was offered; in the other it waits
        // for the dialog to have been answered.
        QTRY_COMPARE(_dialogSeen, taken);
        const auto* invitation = _screen->findChild<QWidget*>(QStringLiteral("invitationPage"));
        const auto* list = _screen->findChild<QWidget*>(QStringLiteral("recipeList"));
        QCOMPARE(invitation->isVisible(), !taken);
        // The list widget may not exist after a cancelled read, so a missing one counts the same
        // as a hidden one.
        QCOMPARE(list && list->isVisible(), taken);
        QCOMPARE(Access::recipes(screen()).size(), taken ? large.size() : 0);
        if (taken) {
            QCOMPARE(Access::selected(screen())->name(), QStringLiteral("Imported 0"));
            const auto* name = _screen->findChild<QLabel*>(QStringLiteral("recipeName"));
            QVERIFY(name && name->isVisible());
            QCOMPARE(name->text(), QStringLiteral("Imported 0"));
        }
    }

    void exportWritesEveryRecipeInStoredOrder_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("proposedName");
        QTest::addColumn<QString>("expectedMessage");
        QTest::newRow("json") << "Export to JSON"
                              << "recipes.json"
                              << "Exported 5 recipes to JSON";
        QTest::newRow("csv") << "Export to CSV"
                             << "recipes.csv"
                             << "Exported 5 recipes to CSV";
    }

    void exportWritesEveryRecipeInStoredOrder() {
        QFETCH(QString, entry);
        QFETCH(QString, proposedName);
        QFETCH(QString, expectedMessage);
        const QString device =
            openDeviceFile(QStringLiteral("HWD310.FA1"), namedRecipes(QStringLiteral("Dish "), 5));
        auto* search = _screen->findChild<QLineEdit*>(QStringLiteral("searchField"));
        // Narrows the view to one of five recipes before exporting. The file must still hold all
        // five, so the export has to take the stored list and not the cards on show.
        QTest::keyClicks(search, QStringLiteral("dish 3"));
        QCOMPARE(_screen->findChild<QLabel*>(QStringLiteral("countLine"))->text(),
                 QStringLiteral("SHOWING 1 OF 5"));
        QVERIFY(QDir().mkpath(_env.path(QStringLiteral("exchange"))));
        // The chosen name has no suffix, and the file is read back under exactly that name, so the
        // export must write to the path as given.
        const QString path = _env.path(QStringLiteral("exchange/out"));
        // With nothing at the path beforehand, what is read back below can only come from this
        // export.
        QFile::remove(path);

        fileDialog()->setNextFileName(path);
        choose(entry);

        QCOMPARE(message(), expectedMessage);
        // The first exchange starts in the home folder, not the folder the program started in.
        QCOMPARE(fileDialog()->lastProposedName(), QDir::home().filePath(proposedName));
        const QString written = ExportService::readFile(path);
        // Reading the file with the parser of the same format shows that the export can be
        // imported again, not merely that something was written.
        const RecipeList read = entry.endsWith(QLatin1String("JSON"))
                                    ? ExportService::fromJSON(written)
                                    : ExportService::fromCSV(written);
        QCOMPARE(names(read), names(namedRecipes(QStringLiteral("Dish "), 5)));
        // An export is a copy on the side: it neither marks the list as unsaved nor makes the
        // exported file the list's own.
        QVERIFY(!Access::unsaved(screen()));
        QCOMPARE(Access::filePath(screen()), std::optional<QString>(device));

        // The next one starts where this one went.
        fileDialog()->setNextFileName(QString());
        choose(QStringLiteral("Import from CSV"));
        QCOMPARE(fileDialog()->lastProposedName(), _env.path(QStringLiteral("exchange")));
    }

    // A long list is written on a worker from a copy taken when the user asked: what the file gets
    // is the list as it was then.
    void largeExportWritesTheListAsItWasAsked() {
        RecipeRefs large;
        for (int i = 0; i < 6000; ++i) {
            large.push_back(std::make_shared<Recipe>(
                makeRecipe(QStringLiteral("Dish %1").arg(i), 200 + i % 300)));
        }
        Access::setRecipes(screen(), large, false);
        const QString path = _env.path(QStringLiteral("large.csv"));
        fileDialog()->setNextFileName(path);
        choose(QStringLiteral("Export to CSV"));
        // Cuts the list down to one recipe soon after the export was asked for. An export that
        // read the screen's list late would write one recipe, or a mix, in place of 6000.
        Access::setRecipes(screen(), {large.front()}, false);

        // The message comes once the worker is done, so it is waited for, and the file is read
        // only after it.
        QTRY_COMPARE(message(), QStringLiteral("Exported 6000 recipes to CSV"));
        const RecipeList read = ExportService::fromCSV(ExportService::readFile(path));
        QCOMPARE(read.size(), large.size());
        // Together with the size, the last name, "Dish 5999", shows that the file was written
        // through to its end.
        QCOMPARE(read.back().name(), large.back()->name());
    }

    void exportWithEmptyListAsksForNoPath() {
        fileDialog()->setNextFileName(_env.path(QStringLiteral("never.json")));
        // The count before the attempt is compared with the one after it, so an export that asked
        // for a path and then gave up would fail the test as well.
        const int requests = fileDialog()->requestCount();
        choose(QStringLiteral("Export to JSON"));
        QCOMPARE(message(), QStringLiteral("No recipes to export"));
        QCOMPARE(fileDialog()->requestCount(), requests);
        QVERIFY(!QFile::exists(_env.path(QStringLiteral("never.json"))));
    }

    // A write that fails half-way (here: the file size limit, as on a full drive) is reported and
    // leaves the earlier export whole.
    void failedExportKeepsEarlierFile() {
        openDeviceFile(QStringLiteral("HWD310.FA1"), namedRecipes(QStringLiteral("Dish "), 5));
        const QString path = writeText(QStringLiteral("recipes.json"), QStringLiteral("{}"));

        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        {
            // By default this signal ends the process when a write goes past the file size limit.
            // Ignored, the write fails with an error instead, which is what the export has to
            // handle.
            const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit tiny = saved;
            // Five recipes as JSON take more than 64 bytes, so the write fails part of the way
            // through. Only the soft limit is lowered; a process may raise that again up to its
            // hard limit, which makes the restoring below possible.
            tiny.rlim_cur = 64;
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &tiny), 0);
            // The limit holds for the whole process, so it is lifted as soon as this block ends,
            // also when a check inside it returns early. Otherwise later tests, and test output
            // sent to a file, would run into it.
            const auto restore = qScopeGuard([&] {
                setrlimit(RLIMIT_FSIZE, &saved);
                std::signal(SIGXFSZ, oldHandler);
            });
            fileDialog()->setNextFileName(path);
            // The target already exists, so the export asks before it replaces it. The answer is
            // armed ahead of the menu entry, as with the other dialogs.
            onNextModal(
                [](QWidget* modal) { findButton(modal, QStringLiteral("Overwrite"))->click(); });
            choose(QStringLiteral("Export to JSON"));
        }

        QVERIFY2(message().startsWith(QStringLiteral("Error exporting: ")), qPrintable(message()));
        // The two characters written at the start must still be there: the failed export may
        // neither empty the file nor leave half a list in it.
        QCOMPARE(ExportService::readFile(path), QStringLiteral("{}"));
    }

    void restoresBackupAsUnsavedList() {
        const QString backedUp = _env.path(QStringLiteral("HWD310.FA1"));
        FileService::saveFile(backedUp, namedRecipes(QStringLiteral("Old "), 3));
        QVERIFY(BackupService::createBackup(backedUp));
        // The open list comes from another file than the backup, with other names and another
        // length, so a restore that did nothing could not pass the checks below.
        openDeviceFile(QStringLiteral("Other.FA1"), namedRecipes(QStringLiteral("New "), 2));

        restoreNewestBackup([] {});

        QTRY_COMPARE(message(), QStringLiteral("Backup restored. Save to keep changes."));
        QCOMPARE(names(Access::recipes(screen())), names(namedRecipes(QStringLiteral("Old "), 3)));
        QCOMPARE(Access::selected(screen()), Access::recipes(screen()).front());
        // The restored list belongs to no file: it counts as unsaved and has no path, so the label
        // must not go on showing the file that was open before.
        QCOMPARE(Access::filePath(screen()), std::nullopt);
        QVERIFY(Access::unsaved(screen()));
        QCOMPARE(_screen->findChild<QLabel*>(QStringLiteral("fileNameLabel"))->text(),
                 QStringLiteral("No file loaded"));
    }

    void restoringDeletedBackupChangesNothing() {
        const QString device =
            openDeviceFile(QStringLiteral("HWD310.FA1"), namedRecipes(QStringLiteral("Own "), 3));
        const std::optional<QString> copy = BackupService::createBackup(device);
        QVERIFY(copy);
        const RecipeRefs before = Access::recipes(screen());

        // The copy is deleted once the history is open but before its row is pressed, so the
        // restore meets a file that has gone. The path is captured by value, as the lambda is
        // stored and run later.
        restoreNewestBackup([copy] { QFile::remove(*copy); });

        QTRY_VERIFY2(message().startsWith(QStringLiteral("Error loading backup: ")),
                     qPrintable(message()));
        // The failed restore must leave the open list, its path and its saved state as they were,
        // so the backup has to be read before anything of the old list is given up.
        QCOMPARE(Access::recipes(screen()), before);
        QCOMPARE(Access::filePath(screen()), std::optional<QString>(device));
        QVERIFY(!Access::unsaved(screen()));
    }
};

// Supplies main with a QApplication and runs the private slots as tests, with init and cleanup
// around each of them and once per data row. The class with Q_OBJECT is defined in this source
// file, so its moc output has to be included below, after the class.
QTEST_MAIN(TestHomeScreenExchange)
#include "test_home_screen_exchange.moc"
