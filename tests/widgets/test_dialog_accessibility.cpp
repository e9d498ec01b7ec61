/*
 * Drives the home screen with keys and clicks and checks what its dialogs offer to a screen reader
 * and a keyboard: names, roles, tab order and spoken messages. A test first arranges a callback
 * for the next dialog and only then triggers the opening; the callback acts inside the dialog,
 * stores what it finds in captured locals and gets the dialog closed. setUp brings the screen to
 * the needed state, openDialog performs the opening action and prepare changes the dialog's
 * inside, each choosing its steps by the dialog's name string. The event recorder is shared by the
 * whole run, while the screen and the backups are thrown away after each test.
 */
#include "models/presets.h"
#include "models/temperature_unit.h"
#include "platform/file_dialog.h"
#include "screens/home_screen.h"
#include "services/backup_service.h"
#include "services/export_service.h"
#include "services/file_service.h"
#include "services/onboarding_flag.h"
#include "support/accessibility_walker.h"
#include "support/accessible_event_recorder.h"
#include "support/gui_test_environment.h"
#include "support/recipe_fixtures.h"
#include "widgets/dialogs/add_recipe_entry.h"

#include <QAbstractButton>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTest>

#include <functional>
#include <memory>

using namespace hobwright;
using namespace hobwright::testing;
using std::chrono::seconds;

namespace {

// Expected texts rest on these values: 450 °F appears in the list of existing recipes, one step on
// the edit slider makes it 451, and one step up from high intensity is spoken as "Med-High".
const Recipe steak = makeRecipe(QStringLiteral("Seared Steak"), 450, seconds(180), Intensity::high,
                                TimerStart::atTemp);

// What a screen reader and the Tab key find in one dialog.
struct DialogReport {
    // Holds "(no dialog opened)" when the inspection did not finish, so the title comparison
    // reports that case.
    QString title;
    // Controls without an accessible name; a dialog passes only when this is empty.
    QStringList unnamed;
    // One round of the Tab key, beginning at the stop the caller names.
    QStringList tabStops;
};

// A key pressed where the focus is; on the screen when it has just got its window back.
void press(int key, Qt::KeyboardModifiers modifiers = {}, QWidget* screen = nullptr) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : screen;
    // A failing QVERIFY normally returns only from the function it stands in: the test is marked
    // as failed, but the caller carries on with its next line.
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

// The button is looked up by its text, and the same text is the failure message, so a failed run
// names the button it missed.
void clickButton(QWidget* parent, const QString& text) {
    QAbstractButton* button = findButton(parent, text);
    QVERIFY2(button, qPrintable(text));
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

// Every dialog as a screen reader and a keyboard reach it: named, with every control named and
// the Tab key going through the controls in reading order.
class TestDialogAccessibility : public QObject {
    Q_OBJECT

    GuiTestEnvironment _env;
    // Created once in initTestCase and kept for all tests, so it still holds earlier events; a
    // test clears it just before the action it wants to hear.
    std::unique_ptr<AccessibleEventRecorder> _recorder;
    // Empty until startScreen runs, and destroyed in cleanup. For the introduction, that is only
    // in openDialog, since showing the screen is what opens it.
    std::unique_ptr<HomeScreen> _screen;

    // The wait matters for the keys that follow: Qt reports no focus widget while no window of the
    // application is active, and press would have no target.
    void startScreen() {
        _screen = showHomeScreen();
        QVERIFY(QTest::qWaitForWindowActive(_screen.get()));
    }

    // Goes through the real open command: the file is written first, its path is set as the file
    // dialog's next answer, and then Ctrl+O is pressed. Returning only after loading ends lets
    // callers use the recipes at once.
    QString openFile(const QString& name, const RecipeList& recipes) {
        const QString path = _env.path(name);
        FileService::saveFile(path, recipes);
        fileDialog()->setNextFileName(path);
        press(Qt::Key_O, Qt::ControlModifier);
        // QVERIFY contains a plain return, which doesn't compile in a function returning QString,
        // so it sits in a void lambda that is called on the spot.
        [this] { QVERIFY(QTest::qWaitFor([this] { return !_screen->isLoading(); })); }();
        return path;
    }

    // Opens a dialog as a person does (`open`), lets `prepare` act inside it, reads what a screen
    // reader and the Tab key find there, and closes it.
    DialogReport inspect(const std::function<void()>& open,
                         const std::function<void(QWidget*)>& prepare, const QString& firstStop) {
        DialogReport report;
        // Set as the callback's last step. It stays false if no dialog opened, and also if a check
        // inside the callback failed and left it early.
        bool inspected = false;
        onNextModal([&](QWidget* dialog) {
            // Focus and Tab work only in the active window, so neither prepare nor tabCycle may
            // start earlier.
            QVERIFY(QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }));
            prepare(dialog);
            report.title = accessibleName(dialog);
            report.unnamed = unnamedAccessibles(dialog);
            report.tabStops = tabCycle(dialog, firstStop);
            closeModals();
            inspected = true;
        });
        open();
        // The introduction can appear after open() has returned, so the result is waited for. The
        // locals captured by reference must also stay alive until the callback has run.
        if (!QTest::qWaitFor([&inspected] { return inspected; })) {
            report.title = QStringLiteral("(no dialog opened)");
        }
        return report;
    }

    // Brings the screen to where the dialog can be opened: a file open, and for some dialogs more.
    void setUp(const QString& dialog) {
        // The screen is not started here: the introduction would open with it, before the test has
        // arranged the callback that reads it.
        if (dialog.startsWith(QLatin1String("onboarding"))) {
            _env.reset(); // the introduction is due again
            return;
        }
        startScreen();
        openFile(QStringLiteral("steak.FA1"), {steak});
        // Gives the history exactly one row, for steak.FA1. The row "backup history, empty"
        // matches no branch here and so keeps an empty history.
        if (dialog == QLatin1String("backup history, one backup")) {
            BackupService::createBackup(_env.path(QStringLiteral("steak.FA1")));
        } else if (dialog == QLatin1String("unsaved changes")) {
            // The delete confirmation is a dialog too, so its answer must be arranged before the
            // Delete key brings it up.
            onNextModal(
                [](QWidget* confirmation) { clickButton(confirmation, QStringLiteral("Delete")); });
            press(Qt::Key_Delete);
            // Deleting the file's only recipe leaves the book changed, and that state makes the
            // later Ctrl+O ask about unsaved changes.
            QTRY_VERIFY(_screen->book().hasUnsavedChanges());
            // The offscreen platform gives no window back its activation when a dialog closes.
            _screen->activateWindow();
            QTRY_VERIFY(_screen->isActiveWindow());
        }
    }

    // What a person does to open the dialog.
    void openDialog(const QString& dialog) {
        if (dialog.startsWith(QLatin1String("onboarding"))) {
            startScreen();
        } else if (dialog == QLatin1String("about")) {
            QTest::mouseClick(_screen->findChild<QAbstractButton*>("logoButton"), Qt::LeftButton);
        } else if (dialog.startsWith(QLatin1String("add recipe"))) {
            // Matching by prefix lets variants such as "add recipe, presets" share one opening
            // key, while prepare tells them apart. A name that matches no branch opens nothing.
            press(Qt::Key_N, Qt::ControlModifier);
        } else if (dialog.startsWith(QLatin1String("wizard"))) {
            press(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        } else if (dialog == QLatin1String("edit")) {
            // Edit, copy and delete act on the recipe in the list, so setUp must have loaded the
            // file first.
            press(Qt::Key_Return);
        } else if (dialog == QLatin1String("copy")) {
            press(Qt::Key_D, Qt::ControlModifier);
        } else if (dialog == QLatin1String("delete")) {
            press(Qt::Key_Delete);
        } else if (dialog.startsWith(QLatin1String("backup history"))) {
            press(Qt::Key_B, Qt::ControlModifier);
        } else if (dialog == QLatin1String("import choice")) {
            importJsonFromTheMenu();
        } else if (dialog == QLatin1String("file saved")) {
            // The path must be set before Ctrl+S, since the save command takes its file name from
            // the file dialog.
            fileDialog()->setNextFileName(_env.path(QStringLiteral("saved.FA1")));
            press(Qt::Key_S, Qt::ControlModifier);
        } else if (dialog == QLatin1String("unsaved changes")) {
            // The screen is passed as a fallback target, because closing the delete confirmation
            // may leave no widget with the focus.
            press(Qt::Key_O, Qt::ControlModifier, _screen.get());
        }
    }

    // The JSON file holds one recipe, which gives the import dialog the title "Import 1 Recipes".
    // Both the file dialog's answer and the menu callback have to be in place before the key that
    // opens the menu.
    void importJsonFromTheMenu() {
        const QString path = _env.path(QStringLiteral("import.json"));
        ExportService::writeFile(path, ExportService::toJSON({steak}));
        fileDialog()->setNextFileName(path);
        QVERIFY(tabTo(_screen.get(), QStringLiteral("More Options")));
        onNextPopup([](QWidget* menu) {
            // The entry is reached by position, not by text: adding or removing a menu entry above
            // it means changing this count.
            for (int i = 0; i < 5; ++i) {
                QTest::keyClick(menu, Qt::Key_Down); // to "Import from JSON"
            }
            QTest::keyClick(menu, Qt::Key_Return);
        });
        // Presses the "More Options" button that tabTo has just focused; the menu it opens is
        // handled by the callback above.
        press(Qt::Key_Space);
    }

    // What happens inside the dialog before it is read: the states that show more controls.
    void prepare(const QString& dialog, QWidget* window) {
        // Names without a branch, such as "about" or plain "wizard", leave the dialog as it
        // opened.
        if (dialog == QLatin1String("add recipe, presets")) {
            QVERIFY(tabTo(window, QStringLiteral("Category")));
            press(Qt::Key_Down); // the first category
        } else if (dialog == QLatin1String("add recipe, copy existing")) {
            auto* tabs = window->findChild<QTabBar*>("tabs");
            // Tab indexes start at 0, so 1 is the second tab. tabRect is in the tab bar's own
            // coordinates, as the click position has to be.
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        } else if (dialog == QLatin1String("onboarding, last page")) {
            // The introduction has six pages and opens on the first, so five clicks on "Next" lead
            // to page 6.
            for (int page = 1; page < 6; ++page) {
                clickButton(window, QStringLiteral("Next"));
            }
            // The button's new text shows that the last page has arrived; reading earlier could
            // still find "Next".
            QTRY_VERIFY(findButton(window, QStringLiteral("Get Started")));
        } else if (dialog.startsWith(QLatin1String("wizard, "))) {
            // Both the timer and the name variant pass through the first step. The comma and space
            // in the prefix keep plain "wizard" on the temperature step.
            clickButton(window, QStringLiteral("Next"));
            // The steps stay children of the window when hidden, so the check is for visibility,
            // not existence. The timer switch can be clicked only once its step is in view.
            QTRY_VERIFY(!window->findChild<QWidget*>("temperatureStep")->isVisible());
            // Switching the timer on brings the time and start/end controls that the "wizard,
            // timer" row expects, and gives the summary its timer values.
            QTest::mouseClick(window->findChild<QAbstractButton*>("timerSwitch"), Qt::LeftButton);
            if (dialog == QLatin1String("wizard, name")) {
                clickButton(window, QStringLiteral("Next"));
                QTRY_VERIFY(!window->findChild<QWidget*>("timerSwitch")->isVisible());
                QTest::keyClicks(window->findChild<QLineEdit*>("nameField"), QStringLiteral("Tea"));
            }
        }
    }

    // Needs at least one backup, as constFirst must not be called on an empty list. setUp creates
    // it for the row that asks for this time.
    static QString onlyBackupTime() {
        return BackupService::getBackups().constFirst().formattedTimestamp();
    }

private slots:
    void initTestCase() { _recorder = std::make_unique<AccessibleEventRecorder>(); }

    void init() {
        // The order counts: reset makes the introduction due again, so the flag must be set after
        // it, or the introduction would open over the screen in every test.
        _env.reset();
        OnboardingFlag::markCompleted();
    }

    void cleanup() {
        // Qt Test runs this after a failed test as well, so a file name that was never used can't
        // answer the next test's file dialog.
        fileDialog()->clearNextFileName();
        verifyArrangedWindowsOpened();
        // Dialogs left open by a failed test are closed while the screen they were opened from
        // still exists.
        closeModals();
        _screen.reset();
        // The history rows expect exactly none or one backup, so nothing may remain from an
        // earlier test.
        BackupService::clearAllBackups();
    }

    // The dialog column is both the row's key and the switch for setUp, openDialog and prepare.
    // The stops must list the complete tab cycle, and the first of them is where the walk begins.
    void everyDialogIsNamedAndTabsInReadingOrder_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("stops");
        const QString firstCategory = Presets::categories().constFirst();
        // The tab bar is read as the tab it shows; the list of presets is one stop, its first
        // entry while none is chosen.
        const Preset first = Presets::byCategory(firstCategory).front();
        // The preset's texts come from the preset data, so editing a preset doesn't break the row.
        // The first arg call fills %1 and %2 together, the second puts the temperature into %3.
        const QStringList presets{"Close", "FROM PRESET", "Category",
                                  QStringLiteral("%1, %2, Temperature %3 °F")
                                      .arg(first.name(), first.description())
                                      .arg(first.temperature())};
        QTest::newRow("about") << "about"
                               << "About Recipe Manager"
                               << QStringList{"Buy Me a Coffee", "Licences", "Close"};
        QTest::newRow("add recipe, presets")
            << "add recipe, presets"
            << "Add Recipe" << presets + QStringList{"Cancel", "Add Recipe"};
        QTest::newRow("add recipe, copy existing")
            << "add recipe, copy existing"
            << "Add Recipe"
            << QStringList{"Close", "COPY EXISTING",
                           "Seared Steak, " + steak.fullDescription() + ", Temperature 450 °F",
                           "Cancel", "Add Recipe"};
        QTest::newRow("wizard, temperature")
            << "wizard"
            << "Recipe Wizard"
            << QStringList{"Close",   "Temperature 350 °F", "Temperature", "Low",
                           "Med-Low", "Med-High",           "High",        "Next"};
        QTest::newRow("wizard, timer")
            << "wizard, timer"
            << "Recipe Wizard" << QStringList{"Close",     "Use Timer", "Less time", "More time",
                                              "Immediate", "Off",       "Back",      "Next"};
        QTest::newRow("wizard, name")
            << "wizard, name"
            << "Recipe Wizard" << QStringList{"Close", "Recipe Name", "Back", "Create Recipe"};
        QTest::newRow("edit") << "edit"
                              << "Edit Recipe"
                              << QStringList{"Close",     "Recipe Name", "Temperature",
                                             "Intensity", "Timer",       "Timer Start",
                                             "Timer End", "Cancel",      "Save Changes"};
        QTest::newRow("copy") << "copy"
                              << "Copy Recipe" << QStringList{"New recipe name", "Cancel", "Copy"};
        QTest::newRow("delete") << "delete"
                                << "Delete Recipe" << QStringList{"Cancel", "Delete"};
        // With no backup there is nothing to clear, restore, compare or delete, so "Close" is the
        // only stop.
        QTest::newRow("backup history, empty") << "backup history, empty"
                                               << "Backup History" << QStringList{"Close"};
        // "{when}" stands for the backup's time, which is unknown while the rows are built because
        // the backup is made later in setUp. The test fills it in before comparing.
        QTest::newRow("backup history, one backup")
            << "backup history, one backup"
            << "Backup History"
            << QStringList{"Close", "Clear All", "Restore steak.FA1 from {when}",
                           "Compare steak.FA1 from {when}", "Delete steak.FA1 from {when}"};
        QTest::newRow("onboarding") << "onboarding"
                                    << "Welcome to Recipe Manager" << QStringList{"Skip", "Next"};
        // The skip button shows no text on the last page, so it is no stop there.
        QTest::newRow("onboarding, last page")
            << "onboarding, last page"
            << "Welcome to Recipe Manager" << QStringList{"Get Started"};
        QTest::newRow("import choice")
            << "import choice"
            << "Import 1 Recipes" << QStringList{"Cancel", "Add to Existing", "Replace All"};
        QTest::newRow("file saved") << "file saved"
                                    << "File Saved" << QStringList{"Buy Me a Coffee", "Close"};
        QTest::newRow("unsaved changes")
            << "unsaved changes"
            << "Unsaved Changes" << QStringList{"Save…", "Cancel", "Discard"};
    }
    void everyDialogIsNamedAndTabsInReadingOrder() {
        QFETCH(QString, dialog);
        QFETCH(QString, title);
        QFETCH(QStringList, stops);
        setUp(dialog);
        const DialogReport report =
            inspect([&] { openDialog(dialog); }, [&](QWidget* window) { prepare(dialog, window); },
                    stops.first());
        // Done after the inspection, while the backup still exists: cleanup deletes it only when
        // the test has ended.
        if (dialog == QLatin1String("backup history, one backup")) {
            stops.replaceInStrings(QStringLiteral("{when}"), onlyBackupTime());
        }
        // Compared first, so that a dialog that never opened is reported as such and not as a
        // wrong tab order.
        QCOMPARE(report.title, title);
        QVERIFY2(report.unnamed.isEmpty(), qPrintable(report.unnamed.join(QStringLiteral("; "))));
        QCOMPARE(report.tabStops, stops);
    }

    // The dialogs' own messages are read out when they appear, wherever the focus is.
    void dialogMessagesAreAnnounced_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("message");
        QTest::newRow("add recipe, nothing chosen") << "add recipe"
                                                    << "Please select a preset";
        QTest::newRow("edit, name cleared") << "edit"
                                            << "Please enter a recipe name";
    }
    void dialogMessagesAreAnnounced() {
        QFETCH(QString, dialog);
        QFETCH(QString, message);
        setUp(dialog);
        // Cleared after setUp, so messages spoken while the file was opened don't count.
        _recorder->clear();
        onNextModal([&dialog](QWidget* window) {
            if (dialog == QLatin1String("edit")) {
                auto* name = window->findChild<QLineEdit*>("nameField");
                // Selecting everything and pressing Backspace empties the name through real key
                // input, so saving meets an empty name.
                name->selectAll();
                QTest::keyClick(name, Qt::Key_Backspace);
                clickButton(window, QStringLiteral("Save Changes"));
            } else {
                clickButton(window, QStringLiteral("Add Recipe"));
            }
            // The refused input leaves the dialog open, so the callback has to close it.
            closeModals();
        });
        openDialog(dialog);
        // The whole list is compared, so a message read out twice fails as well as one that is
        // missing.
        QCOMPARE(_recorder->names(QAccessible::Alert), QStringList{message});
    }

    // What changes under a key that keeps the focus where it is is read out: the wizard's
    // temperature and step, the introduction's page, the edit dialog's choice.
    void changesUnderTheFocusAreSpoken_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("spoken");
        // The wizard starts at 350 °F: Up adds 10 and gives 360, then Left takes off 1 and gives
        // 359.
        QTest::newRow("wizard, temperature")
            << "wizard" << QStringList{"Temperature 360 °F", "Temperature 359 °F"};
        QTest::newRow("wizard, step")
            << "wizard, next step" << QStringList{"Step 2 of 3: Timer Settings"};
        QTest::newRow("introduction")
            << "onboarding"
            << QStringList{"Page 2 of 6: Open .FA1 Files. Load recipe files from your Hobwright. "
                           "The file is named HWD310.FA1 on the USB drive."};
        // The recipe's intensity is high, the last choice, so one press of Up lands on "Med-High".
        QTest::newRow("edit, drop-down") << "edit" << QStringList{"Med-High"};
    }
    void changesUnderTheFocusAreSpoken() {
        QFETCH(QString, dialog);
        QFETCH(QStringList, spoken);
        setUp(dialog);
        QStringList heard;
        onNextModal([this, &dialog, &heard](QWidget* window) {
            QVERIFY(QTest::qWaitFor([window] { return window->isActiveWindow(); }));
            // Cleared only once the dialog is active, so what is spoken while it opens stays out
            // of the result.
            _recorder->clear();
            if (dialog == QLatin1String("wizard")) {
                press(Qt::Key_Up);
                QCoreApplication::processEvents(); // keys a person presses come apart
                press(Qt::Key_Left);
            } else if (dialog == QLatin1String("wizard, next step")) {
                clickButton(window, QStringLiteral("Next"));
            } else if (dialog == QLatin1String("onboarding")) {
                QVERIFY(tabTo(window, QStringLiteral("Next")));
                press(Qt::Key_Space);
                // The page is announced some time after the key press, so the alert is waited for
                // before the list is copied.
                QTRY_COMPARE(_recorder->names(QAccessible::Alert).size(), 1);
            } else {
                window->findChild<QComboBox*>("Intensity")->setFocus();
                press(Qt::Key_Up);
            }
            // Copied before the dialogs close, so anything announced by the closing is left out.
            heard = _recorder->names(QAccessible::Alert);
            closeModals();
        });
        openDialog(dialog);
        QTRY_COMPARE(heard, spoken); // the introduction opens once the screen is drawn
    }

    // Only the introduction's page in view is there to be read, its title with its text.
    void introductionIsReadOnePageAtATime() {
        setUp(QStringLiteral("onboarding"));
        QStringList shownTitles;
        onNextModal([&shownTitles](QWidget* window) {
            // The labels of all pages exist in the window together, so only visibility tells which
            // page is in view. More than one title in the result means two pages can be read at
            // once.
            const auto titlesShown = [window] {
                QStringList titles;
                for (QLabel* title : window->findChildren<QLabel*>("pageTitle")) {
                    if (title->isVisible()) {
                        titles << accessibleName(title);
                    }
                }
                return titles;
            };
            shownTitles << titlesShown();
            clickButton(window, QStringLiteral("Next"));
            // Waits until the second title stands alone, because the page may not have changed yet
            // when the click returns.
            QTRY_COMPARE(titlesShown(), QStringList{"Open .FA1 Files"});
            shownTitles << titlesShown();
            closeModals();
        });
        openDialog(QStringLiteral("onboarding"));
        // The extra parentheses keep the macro from splitting the list at its comma.
        QTRY_COMPARE(shownTitles, (QStringList{"Welcome!", "Open .FA1 Files"}));
    }

    // The wizard's single choices are radio buttons, checked as chosen; the edit dialog's
    // drop-downs are labelled by their captions; its slider speaks the unit the screen shows.
    void choicesReadAsWhatTheyAre_data() {
        QTest::addColumn<bool>("celsius");
        QTest::newRow("°F") << false;
        QTest::newRow("°C") << true;
    }
    void choicesReadAsWhatTheyAre() {
        QFETCH(bool, celsius);
        setUp(QStringLiteral("wizard"));
        // The unit is switched on the screen before either dialog opens, so the edit dialog starts
        // in the unit under test.
        if (celsius) {
            QTest::mouseClick(_screen->findChild<QAbstractButton*>("unitButton"), Qt::LeftButton);
        }
        onNextDialog([](QWidget* wizard) {
            findButton(wizard, QStringLiteral("Low"))->setFocus();
            press(Qt::Key_Space);
            // Compares what is reported with the real state for chosen and unchosen chips alike.
            for (QAbstractButton* chip : wizard->findChildren<QAbstractButton*>("chip")) {
                QAccessibleInterface* face = QAccessible::queryAccessibleInterface(chip);
                QCOMPARE(face->role(), QAccessible::RadioButton);
                QCOMPARE(bool(face->state().checked), chip->isChecked());
            }
            // Checked separately, because the loop above would also pass if no chip were checked
            // at all.
            QVERIFY(QAccessible::queryAccessibleInterface(findButton(wizard, QStringLiteral("Low")))
                        ->state()
                        .checked);
            closeModals();
        });
        openDialog(QStringLiteral("wizard"));
        // The offscreen platform gives no window back its activation when a dialog closes.
        _screen->activateWindow();
        QTRY_VERIFY(_screen->isActiveWindow());

        QStringList labels;
        int sliderValue = 0;
        onNextModal([&labels, &sliderValue](QWidget* edit) {
            for (auto* list : edit->findChildren<QComboBox*>()) {
                QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
                // The Label relation leads from a drop-down to the widget that names it, so this
                // reads the caption a screen reader would use, not one that merely stands nearby.
                for (const auto& [label, relation] : face->relations(QAccessible::Label)) {
                    labels << label->text(QAccessible::Name);
                }
                QCOMPARE(face->text(QAccessible::Description), list->currentText());
            }
            auto* slider = edit->findChild<QWidget*>("temperatureSlider");
            slider->setFocus();
            // The dialog may take the keyboard a moment after it shows.
            QTRY_VERIFY(slider->hasFocus());
            // One step changes the slider by a single degree of the shown unit.
            press(Qt::Key_Right);
            sliderValue = QAccessible::queryAccessibleInterface(slider)
                              ->valueInterface()
                              ->currentValue()
                              .toInt();
            closeModals();
        });
        openDialog(QStringLiteral("edit"));
        QCOMPARE(labels, (QStringList{"Intensity", "Timer Start", "Timer End"}));
        // In Fahrenheit, 450 and one step make 451. In Celsius the slider must report the
        // converted number, as 451 °F is about 233 °C; a value still in Fahrenheit would fail.
        QCOMPARE(sliderValue, celsius ? fahrenheitToCelsius(451) : 451);
    }

    // The summary's values are named by their captions and say their values, so that a value
    // alone never has to be placed by where it sits.
    void wizardSummaryIsReadWithItsCaptions() {
        setUp(QStringLiteral("wizard"));
        QStringList summary;
        onNextModal([this, &summary](QWidget* wizard) {
            // The dialog is opened as plain "wizard", and prepare is then called under another
            // name to walk it to the last step, where the summary is shown.
            prepare(QStringLiteral("wizard, name"), wizard);
            for (QLabel* value : wizard->findChildren<QLabel*>("summaryValue")) {
                summary << accessibleName(value) + QStringLiteral(": ") +
                               accessibleDescription(value);
            }
            closeModals();
        });
        openDialog(QStringLiteral("wizard"));
        // 350°F and Med-High are the wizard's starting values, which prepare does not touch; the
        // timer values are there because it switched the timer on.
        QCOMPARE(summary,
                 (QStringList{"Temperature: 350°F", "Intensity: Med-High", "Timer: 10 minutes",
                              "Timer Start: At Temp", "Timer End: Off"}));
    }

    // The history's confirmations are dialogs of their own, opened from a row's button.
    void backupConfirmationIsNamed() {
        setUp(QStringLiteral("backup history, one backup"));
        DialogReport report;
        onNextModal([&report](QWidget* history) {
            // Arranged inside the outer callback and before the click, since the click on
            // "Restore" is what opens the second dialog.
            onNextModal([&report](QWidget* confirmation) {
                QVERIFY(QTest::qWaitFor([confirmation] { return confirmation->isActiveWindow(); }));
                report.title = accessibleName(confirmation);
                report.unnamed = unnamedAccessibles(confirmation);
                report.tabStops = tabCycle(confirmation, QStringLiteral("Cancel"));
                // Closes the confirmation without choosing "Restore"; the outer callback then
                // closes the history itself.
                confirmation->close();
            });
            // The rows come once the folder is read, as a person sees them appear.
            QAbstractButton* restore = nullptr;
            // The assignment is repeated at each retry, so the pointer holds the button as soon as
            // the wait succeeds. Its own parentheses mark it as intended, not a mistyped
            // comparison.
            QTRY_VERIFY((restore = history->findChild<QAbstractButton*>("restoreButton")));
            QTest::mouseClick(restore, Qt::LeftButton);
            history->close();
        });
        press(Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(report.title, QStringLiteral("Restore Backup"));
        QVERIFY2(report.unnamed.isEmpty(), qPrintable(report.unnamed.join(QStringLiteral("; "))));
        QCOMPARE(report.tabStops, (QStringList{"Cancel", "Restore"}));
    }

    // A preset is found, chosen and added without the mouse.
    void presetIsAddedFromTheKeyboard() {
        setUp(QStringLiteral("add recipe, presets"));
        const Preset first = Presets::byCategory(Presets::categories().constFirst()).front();
        onNextModal([](QWidget* dialog) {
            QVERIFY(QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }));
            QVERIFY(tabTo(dialog, QStringLiteral("Category")));
            // Down chooses the first category, and Tab then moves to the first entry of its
            // presets, which is why the test expects the first preset of that category.
            press(Qt::Key_Down);
            press(Qt::Key_Tab);
            auto* entry = qobject_cast<AddRecipeEntry*>(QApplication::focusWidget());
            // The cast gives null if Tab landed on anything but a preset entry, so this also
            // checks the order of the stops.
            QVERIFY(entry);
            press(Qt::Key_Space);
            QVERIFY(QAccessible::queryAccessibleInterface(entry)->state().checked);
            QVERIFY(tabTo(dialog, QStringLiteral("Add Recipe")));
            // Adding the preset ends the dialog, so this callback has no closing call.
            press(Qt::Key_Space);
        });
        press(Qt::Key_N, Qt::ControlModifier);
        // Two recipes are the one from the opened file and the new preset. The new one is expected
        // at the end of the list.
        QTRY_COMPARE(_screen->book().recipes().size(), std::size_t(2));
        QCOMPARE(_screen->book().recipes().back()->name(), first.name());
    }
};

QTEST_MAIN(TestDialogAccessibility)
#include "test_dialog_accessibility.moc"
