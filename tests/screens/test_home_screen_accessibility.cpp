/*
 * Drives the recipe home screen with simulated keys and clicks, then checks what Qt's
 * accessibility layer reports and where the focus lands. Qt Test calls initTestCase() once and
 * init() before each test row, so every row starts the screen again while a single event recorder
 * serves them all. The recorder accumulates, so a test that compares exact announcements depends
 * on a clear() before the action it judges. Answers to dialogs and popups are registered before
 * the key that opens them, and results that arrive through the event loop are polled with the QTRY
 * macros.
 */
#include "platform/file_dialog.h"
#include "platform/url_opener.h"
#include "screens/home_screen.h"
#include "services/file_service.h"
#include "services/onboarding_flag.h"
#include "support/accessibility_walker.h"
#include "support/accessible_event_recorder.h"
#include "support/gui_test_environment.h"
#include "support/home_screen_test_case.h"
#include "support/recipe_fixtures.h"
#include "utils/recipe_list_filter.h"
#include "utils/recipe_spoken_text.h"
#include "widgets/common/app_info.h"
#include "widgets/common/keyboard_focus_ring.h"
#include "widgets/list/recipe_list_panel.h"
#include "widgets/views/temperature_dial.h"
#include "widgets/views/timer_display.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace hobwright;
using namespace hobwright::testing;
using std::chrono::seconds;

namespace {

// Several expected strings are built on these values: 450 °F is 232 °C when rounded, and 180
// seconds reads as "3 minutes". The names matter too: all three recipes contain "e" but only
// "Poached Egg" contains "eg", which fixes the counts the search tests expect. Changing a recipe
// means changing those strings.
const Recipe steak = makeRecipe(QStringLiteral("Seared Steak"), 450, seconds(180), Intensity::high,
                                TimerStart::atTemp);
// Intensity and timer are left to makeRecipe()'s defaults, which the selection test expects to
// hear as "Intensity Low, No timer".
const Recipe egg = makeRecipe(QStringLiteral("Poached Egg"), 180);
const Recipe tea = makeRecipe(QStringLiteral("Green Tea"), 175, seconds(90), Intensity::medLow,
                              TimerStart::immediate);

// Sends every key to the given widget, whatever has the focus. Popup handlers use it because the
// menu is handed to them directly.
void pressKeys(QWidget* target, int key, int times) {
    for (int i = 0; i < times; ++i) {
        QTest::keyClick(target, Qt::Key(key));
    }
}

// Looks up the focus widget at each call, so a key follows the focus wherever the previous one
// moved it. Something must have the focus when this is called.
void press(int key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

} // namespace

// The home screen as a screen reader and a keyboard reach it: every control and every painted
// view named, in the unit shown; selections and messages announced; every command reachable
// with the keys, in reading order.
class TestHomeScreenAccessibility : public HomeScreenTestCase {
    Q_OBJECT

    std::unique_ptr<AccessibleEventRecorder> _recorder;

    // Finds the first descendant with this object name and type, at any depth; the result is null
    // if there is none, and callers use it unchecked. The names are therefore a contract with the
    // screen: renaming a widget there breaks the tests here.
    template <class T> T* child(const char* name) { return _screen->findChild<T*>(name); }
    RecipeListPanel* listPanel() { return _screen->findChild<RecipeListPanel*>(); }

    // Opens a device file through the file picker, from the keyboard.
    void openFile(const QString& name, const RecipeList& recipes) {
        // The file has to exist and the picker's answer has to be set before Ctrl+O, because the
        // shortcut is what makes the screen ask for a name.
        const QString path = _env.path(name);
        FileService::saveFile(path, recipes);
        fileDialog()->setNextFileName(path);
        press(Qt::Key_O, Qt::ControlModifier);
        QVERIFY(QTest::qWaitFor([this] { return !_screen->isLoading(); })); // read on a worker
        // An idle screen is not enough when a test opens two files in a row: the path tells the
        // new file from the one already shown.
        QTRY_COMPARE(_screen->book().filePath().value_or(QString()), path);
        // The detail pane shows its new content once the event loop has run, as on screen.
        QTRY_VERIFY(_screen->findChild<TemperatureDial*>() &&
                    _screen->findChild<TemperatureDial*>()->isVisible());
    }

    void clickUnitButton() {
        QTest::mouseClick(child<QAbstractButton>("unitButton"), Qt::LeftButton);
    }

    void reach(const QString& state) {
        // The empty state is the screen as init() leaves it, with no file open.
        if (state == QLatin1String("empty")) {
            return;
        }
        // Every other state starts from the same three recipes; "loaded" needs nothing beyond
        // this.
        openFile(QStringLiteral("three.FA1"), {steak, egg, tea});
        if (state == QLatin1String("another recipe selected, in °C")) {
            press(Qt::Key_Down);
            clickUnitButton();
        } else if (state == QLatin1String("raw data open")) {
            QTest::mouseClick(child<QAbstractButton>("rawDataToggle"), Qt::LeftButton);
        } else if (state == QLatin1String("filtered to nothing")) {
            // No recipe name contains "zzz", so the list ends up with no rows while the book still
            // holds three recipes.
            QTest::keyClicks(listPanel()->searchField(), QStringLiteral("zzz"));
        }
    }

private slots:
    // One recorder lasts for the whole run. It can be created here because QTEST_MAIN has already
    // constructed the application by the time this slot is called.
    void initTestCase() { _recorder = std::make_unique<AccessibleEventRecorder>(); }

    void init() {
        prepare();
        startScreen();
        // Starting the screen can raise accessibility events of its own; dropping them leaves each
        // test with only what happens after init().
        _recorder->clear();
    }

    void everyControlAndViewIsNamed_data() {
        QTest::addColumn<QString>("state");
        for (const char* state : {"empty", "loaded", "another recipe selected, in °C",
                                  "raw data open", "filtered to nothing"}) {
            QTest::newRow(state) << QString::fromUtf8(state);
        }
    }
    void everyControlAndViewIsNamed() {
        QFETCH(QString, state);
        reach(state);
        // The walker returns the offenders themselves, so a failure message lists each unnamed
        // element instead of only saying that one exists.
        const QStringList unnamed = unnamedAccessibles(_screen.get());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("; "))));
    }

    // Both rows load the same 450 °F recipe; only the unit differs. For Celsius, (450 - 32) × 5 /
    // 9 is 232.2, spoken as 232.
    void paintedViewsSpeakInTheUnitShown_data() {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QString>("dial");
        QTest::addColumn<QString>("entry");
        QTest::newRow("°F") << false << "Temperature 450 °F"
                            << "Seared Steak, 450 °F, Intensity High, Timer 3 minutes, starts at "
                               "temperature";
        QTest::newRow("°C") << true << "Temperature 232 °C"
                            << "Seared Steak, 232 °C, Intensity High, Timer 3 minutes, starts at "
                               "temperature";
    }
    void paintedViewsSpeakInTheUnitShown() {
        QFETCH(bool, celsius);
        QFETCH(QString, dial);
        QFETCH(QString, entry);
        openFile(QStringLiteral("steak.FA1"), {steak});
        if (celsius) {
            clickUnitButton();
        }
        auto* shownDial = _screen->findChild<TemperatureDial*>();
        // The name is read after the unit click, so a dial that kept the name from its first
        // display would fail the Celsius row.
        QCOMPARE(accessibleName(shownDial), dial);
        QCOMPARE(QAccessible::queryAccessibleInterface(shownDial)->role(), QAccessible::Graphic);
        // The spoken number is the painted one.
        QVERIFY(dial.contains(TemperatureDial::centreNumber(450, shownDial->unit()).chopped(1)));
        QCOMPARE(accessibleName(_screen->findChild<TimerDisplay*>()),
                 QStringLiteral("Timer 3 minutes, starts at temperature"));
        QCOMPARE(accessibleName(child<QWidget>("intensityIndicator")),
                 QStringLiteral("Intensity High"));
        // The label shows the abbreviation "3m", which a screen reader would read as a letter
        // after a number; its accessible name has to spell the unit out.
        for (QLabel* value : _screen->findChildren<QLabel*>("settingValue")) {
            if (value->text() == QLatin1String("3m")) {
                QCOMPARE(accessibleName(value), QStringLiteral("3 minutes"));
            }
        }
        // The list entry is one item in a model, not a widget, so its name is asked for by row.
        // Row 0 is the only recipe in this file.
        QCOMPARE(accessibleItemName(listPanel()->listView(), 0), entry);
    }

    void countLineAndUnsavedBadgeAreReadable() {
        openFile(QStringLiteral("three.FA1"), {steak, egg, tea});
        QCOMPARE(accessibleName(child<QLabel>("countLine")), QStringLiteral("3 recipes"));
        QCOMPARE(accessibleName(child<QLabel>("fileNameLabel")), QStringLiteral("File three.FA1"));
        QTest::keyClicks(listPanel()->searchField(), QStringLiteral("egg"));
        QCOMPARE(accessibleName(child<QLabel>("countLine")),
                 QStringLiteral("Showing 1 of 3 recipes"));

        QLabel* badge = child<QLabel>("unsavedBadge");
        QVERIFY(!badge->isVisible());
        // The prompt is answered by this handler, so it must be in place before Ctrl+D opens it.
        // Confirming the copy changes the book, which is what brings up the badge.
        onNextModal([](QWidget* prompt) {
            QTest::mouseClick(findButton(prompt, QStringLiteral("Copy")), Qt::LeftButton);
        });
        press(Qt::Key_D, Qt::ControlModifier);
        QTRY_VERIFY(badge->isVisible());
        QCOMPARE(accessibleName(badge), QStringLiteral("Unsaved changes"));
    }

    // The arrow keys move the selection without moving the focus; screen readers hear of the new
    // selection from the list, and follow it when the list has the focus.
    void selectionChangesAreAnnounced() {
        openFile(QStringLiteral("three.FA1"), {steak, egg, tea});
        const QString eggEntry = QStringLiteral("Poached Egg, 180 °F, Intensity Low, No timer");
        // Opening the file selects the first recipe and may be recorded as well; clearing here
        // leaves only the move from steak to egg.
        _recorder->clear();
        press(Qt::Key_Down);
        QCOMPARE(_recorder->names(QAccessible::Selection), QStringList{eggEntry});

        QListView* list = listPanel()->listView();
        // This click does two jobs: it gives the list the focus and puts the selection back on row
        // 0, so the next Down selects the egg again. visualRect() is in viewport coordinates,
        // hence the viewport as the target.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(0, 0)).center());
        QVERIFY(list->hasFocus());
        _recorder->clear();
        press(Qt::Key_Down);
        QCOMPARE(_recorder->names(QAccessible::Selection), QStringList{eggEntry});
        QCOMPARE(_recorder->names(QAccessible::Focus), QStringList{eggEntry});

        _recorder->clear();
        // The unit change rewrites the text of the entries, yet the selected row stays the same,
        // so a Selection event here would make a screen reader repeat itself.
        clickUnitButton(); // not a new selection
        QCOMPARE(_recorder->names(QAccessible::Selection), QStringList());
    }

    // A screen reader reads the focus only inside the active window: the screen is the one
    // window, and no part of it (a frame such as the header) is taken for another.
    void screenIsOneWindowToScreenReaders() {
        QCOMPARE(QAccessible::queryAccessibleInterface(_screen.get())->role(), QAccessible::Window);
        QStringList windowsInside;
        for (QWidget* part : _screen->findChildren<QWidget*>()) {
            const QAccessible::Role role = QAccessible::queryAccessibleInterface(part)->role();
            // Menus and dialogs owned by the screen are windows in their own right and are passed
            // over. Border is counted along with Window because it is the role Qt gives a plain
            // frame.
            if (!part->isWindow() && (role == QAccessible::Window || role == QAccessible::Border)) {
                windowsInside << part->objectName() + QLatin1Char(' ') +
                                     QString::fromLatin1(part->metaObject()->className());
            }
        }
        QCOMPARE(windowsInside, QStringList());
    }

    // The list has the keys once there is one; from the search field, what the typing found and
    // the recipe the arrows select are read out.
    void listAndSearchAreHeard() {
        openFile(QStringLiteral("three.FA1"), {steak, egg, tea});
        QCOMPARE(QApplication::focusWidget(), listPanel()->listView());
        // Only containment is checked, since the recorder has not been cleared since init() and
        // may hold other focus changes from loading the file.
        QTRY_VERIFY(_recorder->names(QAccessible::Focus)
                        .contains(RecipeSpokenText::summary(steak, TemperatureUnit::fahrenheit)));
        press(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), listPanel()->searchField());
        _recorder->clear();
        for (const char letter : {'e', 'g', 'g'}) { // keys a person presses come apart
            QTest::keyClick(QApplication::focusWidget(), letter);
            QCoreApplication::processEvents();
        }
        press(Qt::Key_Down);
        // Three letters give only two counts: "e" matches all three recipes, "eg" matches one, and
        // "egg" still matches one, so the line does not change and nothing is said. Down then adds
        // the selected recipe as the third alert, although the focus stays in the search field.
        QTRY_COMPARE(_recorder->names(QAccessible::Alert),
                     (QStringList{QStringLiteral("Showing 3 of 3 recipes"), // "e"
                                  QStringLiteral("Showing 1 of 3 recipes"), // "eg"
                                  RecipeSpokenText::summary(egg, TemperatureUnit::fahrenheit)}));
    }

    // While a large list's index is built, a search typed is not said to be under way: what it
    // found is said once the index is there, and nothing else meanwhile.
    void aSearchTypedWhileALargeListIsIndexedIsSaidOnceFound() {
        openFile(QStringLiteral("three.FA1"), {steak, egg, tea});
        RecipeRefs large;
        for (int i = 0; i < 60000; ++i) {
            large.push_back(
                std::make_shared<Recipe>(makeRecipe(QStringLiteral("Dish %1").arg(i), 200)));
        }
        // The large list replaces the three recipes directly in the book, with no file involved,
        // so the index starts building on a screen that is already loaded.
        _screen->book().setRecipes(large, false);
        press(Qt::Key_F, Qt::ControlModifier);
        _recorder->clear();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
        // Makes sure the test covers its case: the typing must be finished while the index is
        // still being built. If indexing became quick enough to end first, this check would fail
        // instead of the test passing for the wrong reason.
        QVERIFY(listPanel()->isIndexing());
        QTRY_VERIFY(!listPanel()->isIndexing());
        // The expected count comes from running the filter directly over the same recipes, so it
        // holds whichever recipe fields the filter searches.
        const auto found = RecipeListFilter::filteredRecipes(
            large, QStringLiteral("12"), RecipeListFilter::allCategories, SortOrder::custom);
        const QString foundSaid = QStringLiteral("Showing %1 of 60000 recipes").arg(found.size());
        // The list must hold exactly one entry. As the recorder was cleared before the typing, an
        // interim message for "1", or one about a search in progress, would fail the comparison.
        QTRY_COMPARE(_recorder->names(QAccessible::Alert), QStringList{foundSaid});
        QCOMPARE(accessibleName(listPanel()->findChild<QLabel*>(QStringLiteral("countLine"))),
                 foundSaid);
    }

    // Undo and redo may change what the filter hides: each is said.
    void undoAndRedoAreSaid() {
        openFile(QStringLiteral("three.FA1"), {steak, egg, tea});
        onNextModal([](QWidget* confirmation) {
            for (auto* button : confirmation->findChildren<QAbstractButton*>()) {
                if (button->text() == QLatin1String("Delete")) {
                    button->click();
                }
            }
        });
        // The first recipe is selected after loading, so this deletes the steak, and its name is
        // the one looked for in the undo message.
        press(Qt::Key_Delete);
        QTRY_COMPARE(_screen->book().recipes().size(), std::size_t(2));
        _screen->activateWindow(); // offscreen, no window gets its activation back by itself
        QTRY_VERIFY(_screen->isActiveWindow());
        // Drops whatever the deletion and its confirmation announced, so that the two alerts
        // counted below belong to undo and redo.
        _recorder->clear();
        press(Qt::Key_Z, Qt::ControlModifier);
        QCoreApplication::processEvents(); // keys a person presses come apart
        press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        const QStringList said = _recorder->names(QAccessible::Alert);
        // Checked before the indexing below: on a mismatch QCOMPARE leaves the test, so said[0]
        // and said[1] are read only when both exist.
        QCOMPARE(said.size(), 2);
        QVERIFY2(said[0].startsWith(QLatin1String("Undo ")) && said[0].contains(steak.name()),
                 qPrintable(said[0]));
        // mid(4) removes the four letters of "Undo" and keeps the rest, space included, so both
        // messages must name the same change: "Undo X" has to be followed by "Redo X".
        QCOMPARE(said[1], QStringLiteral("Redo") + said[0].mid(4));
    }

    // Runs on the empty screen on purpose: with no recipes, the CSV export has nothing to write
    // and answers with a message instead of asking for a file.
    void snackBarMessagesAreAnnounced() {
        QVERIFY(tabTo(_screen.get(), QStringLiteral("More Options")));
        onNextPopup([](QWidget* menu) {
            pressKeys(menu, Qt::Key_Down, 2); // Export to CSV
            QTest::keyClick(menu, Qt::Key_Return);
        });
        press(Qt::Key_Space);
        QTRY_COMPARE(_recorder->names(QAccessible::Alert),
                     QStringList{QStringLiteral("No recipes to export")});
        auto* snackBar = _screen->findChild<QWidget*>("snackBar");
        QCOMPARE(QAccessible::queryAccessibleInterface(snackBar)->role(),
                 QAccessible::Notification);
        QCOMPARE(accessibleName(snackBar), QStringLiteral("No recipes to export"));
    }

    void tabOrderFollowsReadingOrder_data() {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QStringList>("stops");
        const QStringList header{"Open",   "Temperature unit °F", "Add",
                                 "Wizard", "More Options",        "About Recipe Manager"};
        // The screen itself is the last stop: the arrows, Return and Delete act on the list there.
        QTest::newRow("empty") << false
                               << header +
                                      QStringList{"Open .FA1 file", "Hobwright Recipe Manager"};
        // Save As is a stop only once a file is open, right after Open. That gives 16 stops
        // against 8 on the empty screen, and the last one changes as well, because the window
        // title then carries the file name.
        QStringList loaded = header;
        loaded.insert(1, QStringLiteral("Save As"));
        QTest::newRow("loaded")
            << true
            << loaded + QStringList{
                            "Search recipes", "Category", "Sort order",
                            "Recipes",        "Raw data", "Edit",
                            "Copy",           "Delete",   "three.FA1 — Hobwright Recipe Manager"};
    }
    void tabOrderFollowsReadingOrder() {
        QFETCH(bool, loaded);
        QFETCH(QStringList, stops);
        if (loaded) {
            openFile(QStringLiteral("three.FA1"), {steak, egg, tea});
        }
        // Compares the whole cycle, so an extra, missing or misplaced stop fails, and so does a
        // control whose accessible name changed.
        QCOMPARE(tabCycle(_screen.get(), stops.first()), stops);
    }

    // Every entry of the "More Options" menu runs from the keyboard: Tab to the button, Space
    // opens the menu, the arrows choose and Return runs.
    void moreOptionsEntriesRunFromTheKeyboard_data() {
        QTest::addColumn<int>("downs");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("opensDialog");
        // The number is how many times Down is pressed after the menu opens: one press lands on
        // the first entry. Adding or moving a menu entry shifts these numbers.
        QTest::newRow("backup history") << 1 << "Backup History" << true;
        QTest::newRow("export CSV") << 2 << "Export to CSV" << false;
        QTest::newRow("export JSON") << 3 << "Export to JSON" << false;
        QTest::newRow("import CSV") << 4 << "Import from CSV" << false;
        QTest::newRow("import JSON") << 5 << "Import from JSON" << false;
    }
    void moreOptionsEntriesRunFromTheKeyboard() {
        QFETCH(int, downs);
        QFETCH(QString, entry);
        QFETCH(bool, opensDialog);
        openFile(QStringLiteral("steak.FA1"), {steak});
        QSignalSpy triggered(child<QMenu>("moreOptionsMenu"), &QMenu::triggered);
        // openFile() has already used the picker once, so the count is taken afterwards and the
        // entry must add exactly one request.
        const int asked = fileDialog()->requestCount();
        QString dialogTitle;
        if (opensDialog) {
            // The title is copied before the dialog closes. The handler writes to a local by
            // reference, which holds because the test waits for that title before it returns.
            onNextModal([&dialogTitle](QWidget* dialog) {
                dialogTitle = dialog->windowTitle();
                dialog->close();
            });
        }
        QVERIFY(tabTo(_screen.get(), QStringLiteral("More Options")));
        onNextPopup([downs](QWidget* menu) {
            pressKeys(menu, Qt::Key_Down, downs);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        press(Qt::Key_Space);
        QCOMPARE(triggered.count(), 1);
        QCOMPARE(triggered.first().first().value<QAction*>()->text(), entry);
        if (opensDialog) {
            QTRY_COMPARE(dialogTitle, QStringLiteral("Backup History"));
        } else {
            QTRY_COMPARE(fileDialog()->requestCount(), asked + 1);
        }
    }

    void recentFileOpensFromTheKeyboard() {
        openFile(QStringLiteral("first.FA1"), {steak});
        openFile(QStringLiteral("second.FA1"), {egg});
        QVERIFY(tabTo(_screen.get(), QStringLiteral("Open")));
        onNextPopup([](QWidget* menu) {
            // The newest file comes first, so the file currently open sits between Browse... and
            // the one wanted; three presses reach first.FA1.
            pressKeys(menu, Qt::Key_Down, 3); // Browse..., second.FA1, first.FA1
            QTest::keyClick(menu, Qt::Key_Return);
        });
        press(Qt::Key_Space);
        QTRY_COMPARE(_screen->book().filePath().value_or(QString()),
                     _env.path(QStringLiteral("first.FA1")));
    }

    // Tab and Shift+Tab go round the same controls: the header, the list's filters, the list and
    // the detail's buttons, whichever way a person goes.
    void tabGoesRoundEveryControlBothWays() {
        openFile(QStringLiteral("three.FA1"), {steak, egg, tea});
        QTRY_COMPARE(QApplication::focusWidget(), listPanel()->listView());
        // Collects the stops passed before the focus is back where it began, leaving the start
        // itself out. The limit of 60 ends the loop if the focus never returns there.
        const auto round = [](Qt::Key key) {
            QList<QWidget*> stops;
            QWidget* start = QApplication::focusWidget();
            for (int i = 0; i < 60; ++i) {
                press(key);
                QTest::qWait(1); // what the window does with the focus between two keys
                QWidget* now = QApplication::focusWidget();
                if (now == start) {
                    break;
                }
                stops << now;
            }
            return stops;
        };
        const QList<QWidget*> forward = round(Qt::Key_Tab);
        // The forward round ended on its starting widget, so both rounds share one start. From A,
        // Tab gives B, C, D and Shift+Tab gives D, C, B; reversed, the second list must equal the
        // first.
        QList<QWidget*> backward = round(Qt::Key_Backtab);
        std::reverse(backward.begin(), backward.end());
        QVERIFY(forward.contains(child<QWidget>("openButton")));
        QVERIFY(forward.contains(child<QWidget>("deleteButton")));
        QCOMPARE(forward, backward);
    }

    // Tab shows where it went; a click puts the ring away; text fields show their own focus.
    void focusRingFollowsTheKeyboardOnly() {
        // The ring has to exist before the first Tab in order to see it, and lasts for this test
        // only.
        const KeyboardFocusRing ring;
        QVERIFY(tabTo(_screen.get(), QStringLiteral("Wizard")));
        QCOMPARE(ring.ringedWidget(), QApplication::focusWidget());
        QTest::mouseClick(child<QAbstractButton>("unitButton"), Qt::LeftButton);
        QCOMPARE(ring.ringedWidget(), nullptr);
        // The click hid the ring without switching it off: the next Tab brings it back, on
        // whichever control then has the focus.
        press(Qt::Key_Tab);
        QCOMPARE(ring.ringedWidget(), QApplication::focusWidget());

        openFile(QStringLiteral("steak.FA1"), {steak});
        QVERIFY(tabTo(_screen.get(), QStringLiteral("Search recipes")));
        QCOMPARE(ring.ringedWidget(), nullptr);
    }

    void aboutDialogAndItsLinkOpenFromTheKeyboard() {
        QVERIFY(tabTo(_screen.get(), QStringLiteral("About Recipe Manager")));
        press(Qt::Key_Space);
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        // Closing the dialog may also destroy it. QPointer turns null in that case, so the last
        // check accepts a dialog that is either gone or hidden.
        const QPointer<QWidget> about = QApplication::activeModalWidget();
        // Keys go to the focus widget, so the dialog must be the active window before Tab can move
        // through its controls.
        QTRY_VERIFY(about->isActiveWindow());
        QVERIFY(tabTo(about, QStringLiteral("Buy Me a Coffee")));
        press(Qt::Key_Space);
        QCOMPARE(urlOpener()->openedUrls(), QList<QUrl>{QUrl(appinfo::donationUrl)});
        press(Qt::Key_Escape);
        QTRY_VERIFY(!about || !about->isVisible());
    }
};

// Supplies main() with a QApplication, which widgets require. The generated .moc file is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestHomeScreenAccessibility)
#include "test_home_screen_accessibility.moc"
