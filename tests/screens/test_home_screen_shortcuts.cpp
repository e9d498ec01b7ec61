/*
 * Drives the home screen with key presses and clicks, then checks which dialogs opened, which
 * recipe is selected, where the focus went and whether the recipes stayed the same. A test loads
 * named recipes, presses keys and reads the outcome through the two access classes or through
 * widgets found by type or object name. Slots ending in `_data` supply the rows that Qt Test feeds
 * to the slot of the same name. A dialog opened by a key is closed from within its own event loop,
 * by a polling watcher or by a handler set up before the key is pressed.
 */
#include "platform/file_dialog.h"
#include "screens/home_screen.h"
#include "screens/window_placement.h"
#include "services/onboarding_flag.h"
#include "support/gui_test_environment.h"
#include "support/home_screen_test_access.h"
#include "support/home_screen_test_case.h"
#include "support/recipe_commands_test_access.h"
#include "support/recipe_fixtures.h"
#include "widgets/list/recipe_list_panel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace hobwright;
using namespace hobwright::testing;
using Access = HomeScreenTestAccess;
using Commands = RecipeCommandsTestAccess;

namespace {

// The order matters: the two egg recipes stand at 0 and 2 with the soup between them, so stepping
// through a list filtered to them has to jump over index 1.
const QStringList threeNames{"Beta Egg", "Alpha Soup", "Gamma Egg"};

// Closes every modal dialog other than `kept` as soon as it opens and records its class, so that
// a binding that opens a dialog cannot block the test.
class ModalWatcher {
public:
    // The timer also fires in the event loop that a modal dialog runs, so a dialog can be closed
    // while the key press that opened it has not yet returned.
    explicit ModalWatcher(QWidget* kept = nullptr) {
        _timer.setInterval(10);
        QObject::connect(&_timer, &QTimer::timeout, [this, kept] {
            QWidget* modal = QApplication::activeModalWidget();
            // With the default null `kept`, whatever modal is active gets noted and closed.
            // Passing a dialog spares that one, so a test can look for others opened on top of it.
            if (modal && modal != kept) {
                opened << QString::fromLatin1(modal->metaObject()->className());
                modal->close();
            }
        });
        _timer.start();
    }

    QStringList opened;

private:
    // Declared after `opened` and therefore destroyed before it, so the callback cannot write to a
    // list that is already gone.
    QTimer _timer;
};

// Picks an entry as a person does, by opening the list and clicking the row. `text` must match the
// entry exactly, case included, because that is how findText() compares by default.
void chooseFromCombo(QComboBox* combo, const QString& text) {
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    // The popup is a window of its own; until it is exposed, its rows may not have their final
    // places for the click.
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    const QRect rect = view->visualRect(view->model()->index(combo->findText(text), 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    QTRY_VERIFY(!view->window()->isVisible());
}

} // namespace

class TestHomeScreenShortcuts : public HomeScreenTestCase {
    Q_OBJECT

    const RecipeRefs& recipes() { return Access::recipes(screen()); }
    QLineEdit* searchField() { return _screen->findChild<RecipeListPanel*>()->searchField(); }

    // Counts in the screen's full recipe list, not in the rows a filter leaves visible. The result
    // is -1 when nothing is selected or the selected recipe is not in the list.
    int selectedIndex() {
        const auto found =
            std::find(recipes().begin(), recipes().end(), Access::selected(screen()));
        return found == recipes().end() ? -1 : int(found - recipes().begin());
    }

    // Replaces the recipes without marking them unsaved, then selects by index. A negative
    // `selected` clears the selection; otherwise it must be below the number of names.
    void load(const QStringList& names, int selected = 0) {
        Access::setRecipes(screen(), refsNamed(names), false);
        Commands::select(screen(), selected < 0 ? nullptr : recipes().at(size_t(selected)));
    }

    // `row` counts in the list view's own model, whereas selectedIndex() counts in the screen's
    // recipes. The click also takes the focus away from the search field.
    void clickRow(int row) {
        QListView* list = _screen->findChild<RecipeListPanel*>()->listView();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(row, 0)).center());
    }

private slots:
    void bindingsOpenTheirDialogs_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QStringList>("opened");
        // The values streamed into a row must have exactly the column's type. That is why keys are
        // cast to int and a single modifier is wrapped in Qt::KeyboardModifiers.
        const Qt::KeyboardModifiers none;
        const Qt::KeyboardModifiers cmd = Qt::ControlModifier;
        const QStringList nothing;
        const QStringList edit{"hobwright::EditRecipeDialog"};
        const QStringList remove{"hobwright::DeleteRecipeConfirmation"};
        const QStringList copy{"hobwright::CopyRecipePrompt"};
        QTest::newRow("Return edits") << int(Qt::Key_Return) << none << true << edit;
        // The keypad's Enter arrives with KeypadModifier set, so a binding that insisted on no
        // modifiers at all would miss it.
        QTest::newRow("keypad Enter edits")
            << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << true << edit;
        QTest::newRow("Delete asks") << int(Qt::Key_Delete) << none << true << remove;
        QTest::newRow("Backspace asks") << int(Qt::Key_Backspace) << none << true << remove;
        QTest::newRow("Cmd+D copies") << int(Qt::Key_D) << cmd << true << copy;
        QTest::newRow("Cmd+N adds")
            << int(Qt::Key_N) << cmd << false << QStringList{"hobwright::AddRecipeDialog"};
        QTest::newRow("Cmd+Shift+N opens the wizard")
            << int(Qt::Key_N) << (cmd | Qt::ShiftModifier) << false
            << QStringList{"hobwright::RecipeWizardDialog"};
        // From here on nothing may open: first the keys that need a selected recipe and have none,
        // then known keys with one modifier too many, pressed with a recipe selected so that a
        // loose match would show.
        QTest::newRow("Return, none selected") << int(Qt::Key_Return) << none << false << nothing;
        QTest::newRow("Delete, none selected") << int(Qt::Key_Delete) << none << false << nothing;
        QTest::newRow("Backspace, none selected")
            << int(Qt::Key_Backspace) << none << false << nothing;
        QTest::newRow("Cmd+D, none selected") << int(Qt::Key_D) << cmd << false << nothing;
        QTest::newRow("Cmd+Alt+N") << int(Qt::Key_N) << (cmd | Qt::AltModifier) << true << nothing;
        QTest::newRow("Cmd+Shift+D")
            << int(Qt::Key_D) << (cmd | Qt::ShiftModifier) << true << nothing;
        QTest::newRow("Shift+Delete")
            << int(Qt::Key_Delete) << Qt::KeyboardModifiers(Qt::ShiftModifier) << true << nothing;
    }

    void bindingsOpenTheirDialogs() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, selected);
        QFETCH(QStringList, opened);
        // The middle recipe is selected, so a wrong step up or down would both show in the final
        // check.
        load(threeNames, selected ? 1 : -1);
        const RecipeRefs before = recipes();

        ModalWatcher watcher;
        pressKey(key, modifiers);
        // Compared without waiting, so the dialog must have been opened, noted and closed by the
        // time pressKey() returns. Closing it must leave the recipes and the selection as they
        // were.
        QCOMPARE(watcher.opened, opened);
        QCOMPARE(recipes(), before);
        QCOMPARE(selectedIndex(), selected ? 1 : -1);
    }

    void fileBindings_data() {
        QTest::addColumn<bool>("withRecipes");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("fileDialogs");
        const Qt::KeyboardModifiers cmd = Qt::ControlModifier;
        QTest::newRow("Cmd+S without a file") << false << int(Qt::Key_S) << cmd << 0;
        // The loaded recipes have no file yet, so saving has to ask for a name. With no recipes
        // loaded the same key asks nothing.
        QTest::newRow("Cmd+S with recipes") << true << int(Qt::Key_S) << cmd << 1;
        QTest::newRow("Cmd+O without a file") << false << int(Qt::Key_O) << cmd << 1;
        QTest::newRow("Cmd+Shift+S") << true << int(Qt::Key_S) << (cmd | Qt::ShiftModifier) << 0;
    }

    void fileBindings() {
        QFETCH(bool, withRecipes);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, fileDialogs);
        if (withRecipes) {
            load(threeNames);
        }
        // The check uses the difference, so requests made before this point do not count.
        const int before = fileDialog()->requestCount();
        pressKey(key, modifiers); // the file dialog's test mode answers "cancelled"
        QCOMPARE(fileDialog()->requestCount() - before, fileDialogs);
    }

    void arrowsStepOnlyWithoutModifiers() {
        load(threeNames, 0);
        clickRow(0);
        // Starts at the first recipe and presses Down, because a step would show there as 0 to 1,
        // while Up could not move any further.
        pressKey(Qt::Key_Down, Qt::ShiftModifier);
        pressKey(Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(selectedIndex(), 0);
        pressKey(Qt::Key_Down);
        QCOMPARE(selectedIndex(), 1);
        pressKey(Qt::Key_Up);
        QCOMPARE(selectedIndex(), 0);
        // Moving the selection is not an edit and must not mark the list as unsaved.
        QVERIFY(!Access::unsaved(screen()));
    }

    // The detail pane's name for the recipe shown there.
    QString shownName() {
        // Looks the label up afresh on each call, because the pane is rebuilt for every selection
        // and an old pointer would dangle. Although it stands among the private slots it is not
        // run as a test, since Qt Test skips slots that return a value.
        return _screen->findChild<QWidget*>(QStringLiteral("detailPane"))
            ->findChild<QLabel*>(QStringLiteral("recipeName"))
            ->text();
    }

    // A long list is laid out in parts between frames: End goes to its last card all the same,
    // and the list shows it once it is laid out.
    void listKeysMoveTheSelectionAndTheDetailPane_data() {
        QTest::addColumn<int>("count");
        QTest::newRow("40 recipes") << 40;
        QTest::newRow("60 000 recipes") << 60000;
    }

    void listKeysMoveTheSelectionAndTheDetailPane() {
        QFETCH(int, count);
        QStringList names;
        for (int i = 0; i < count; ++i) {
            // Every name is different, so the name in the detail pane identifies the row.
            names << QStringLiteral("Recipe %1").arg(i);
        }
        load(names);
        QListView* list = _screen->findChild<RecipeListPanel*>()->listView();
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        // A key has worked when the screen's selection, the detail pane and the view's current row
        // all agree. Rows and recipe indexes are interchangeable here because the list is neither
        // filtered nor sorted.
        const auto shows = [&](int row) {
            return selectedIndex() == row && shownName() == names.at(row) &&
                   list->currentIndex().row() == row;
        };

        pressKey(Qt::Key_End);
        QVERIFY(shows(count - 1));
        QTRY_VERIFY(list->viewport()->rect().contains(
            list->visualRect(list->model()->index(count - 1, 0)).center()));
        pressKey(Qt::Key_PageUp);
        const int pagedUp = selectedIndex();
        // How far a page reaches depends on the viewport's height, so the check asks for a row
        // strictly between the ends. With 40 recipes that means 1 to 38, which needs a list longer
        // than one page.
        QVERIFY(pagedUp > 0 && pagedUp < count - 1);
        QVERIFY(shows(pagedUp));
        pressKey(Qt::Key_Home);
        QVERIFY(shows(0));
        pressKey(Qt::Key_PageDown);
        const int pagedDown = selectedIndex();
        QVERIFY(pagedDown > 0 && pagedDown < count - 1);
        QVERIFY(shows(pagedDown));
        QVERIFY(!Access::unsaved(screen()));
    }

    void escapeClearsEveryFilterTogether() {
        load(threeNames);
        QTest::mouseClick(searchField(), Qt::LeftButton);
        QTest::keyClicks(searchField(), QStringLiteral("egg"));
        chooseFromCombo(_screen->findChild<QComboBox*>(QStringLiteral("sortSelector")),
                        QStringLiteral("Name"));
        chooseFromCombo(_screen->findChild<QComboBox*>(QStringLiteral("categorySelector")),
                        QStringLiteral("Eggs"));
        // The filters come as search text, category and sort order. The extra parentheses keep the
        // macro from splitting the braced list at its commas.
        QCOMPARE(Commands::filters(screen()), (QStringList{"egg", "Eggs", "Name"}));

        // The drop-downs were used last, so the focus is put back in the search field before
        // Escape.
        searchField()->setFocus();
        pressKey(Qt::Key_Escape);
        QCOMPARE(Commands::filters(screen()), (QStringList{"", "All", "Custom"}));
        QCOMPARE(searchField()->text(), QString());

        // Unfiltered, Escape leaves everything as it is.
        pressKey(Qt::Key_Escape);
        QCOMPARE(Commands::filters(screen()), (QStringList{"", "All", "Custom"}));
        QCOMPARE(selectedIndex(), 0);
    }

    void findSelectsTheSearchTextForReplacing() {
        load(threeNames);
        QTest::mouseClick(searchField(), Qt::LeftButton);
        QTest::keyClicks(searchField(), QStringLiteral("egg"));
        clickRow(0);
        QVERIFY(QApplication::focusWidget() != searchField());

        // The shortcut has to select the old text as well as focus the field: if it only moved the
        // focus, typing would give "eggsoup" instead of "soup".
        pressKey(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), searchField());
        QCOMPARE(searchField()->selectedText(), QStringLiteral("egg"));
        QTest::keyClicks(searchField(), QStringLiteral("soup"));
        QCOMPARE(Commands::filters(screen()).front(), QStringLiteral("soup"));
    }

    void searchFieldKeepsItsEditingKeys() {
        // A recipe is selected so that Backspace, Delete and Return would have something to act on
        // and would open a dialog if the field did not keep them.
        load(threeNames, 1);
        const RecipeRefs before = recipes();
        QTest::mouseClick(searchField(), Qt::LeftButton);
        ModalWatcher watcher;
        QTest::keyClicks(searchField(), QStringLiteral("eggs"));
        pressKey(Qt::Key_Backspace); // "egg"
        // Left puts the cursor between the two letters g. Backspace then removes the one before it
        // and Delete the one after it, leaving "e".
        pressKey(Qt::Key_Left);
        pressKey(Qt::Key_Backspace); // "eg"
        pressKey(Qt::Key_Delete);    // "e"
        pressKey(Qt::Key_Right);
        pressKey(Qt::Key_Return);
        pressKey(Qt::Key_Enter, Qt::KeypadModifier);

        QCOMPARE(searchField()->text(), QStringLiteral("e"));
        QCOMPARE(QApplication::focusWidget(), searchField());
        QCOMPARE(watcher.opened, QStringList());
        QCOMPARE(recipes(), before);

        // Up and Down still step through the list shown.
        pressKey(Qt::Key_Down);
        // The filter "e" leaves Beta Egg and Gamma Egg, so the selected Alpha Soup is hidden. Down
        // goes to index 0, the next Down skips 1 and reaches 2, and Up returns to 0.
        QCOMPARE(selectedIndex(), 0);
        pressKey(Qt::Key_Down);
        QCOMPARE(selectedIndex(), 2);
        pressKey(Qt::Key_Up);
        QCOMPARE(selectedIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), searchField());
    }

    void dropDownsKeepTheirArrowKeys() {
        // With the middle recipe selected, an arrow key that leaked through to the list would
        // change the index in either direction.
        load(threeNames, 1);
        auto* sort = _screen->findChild<QComboBox*>(QStringLiteral("sortSelector"));
        sort->setFocus();
        pressKey(Qt::Key_Down);
        QCOMPARE(sort->currentIndex(), 1);
        QCOMPARE(selectedIndex(), 1);
        pressKey(Qt::Key_Up);
        QCOMPARE(sort->currentIndex(), 0);
        QCOMPARE(selectedIndex(), 1);
    }

    // The detail pane is rebuilt for every selection; with the focus in it the keys must still
    // act after the rebuild. The focus gets there by a click, or back there after a dialog.
    void keysActWhileTheFocusIsInTheDetailPane_data() {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QString>("dialogButton");
        QTest::newRow("raw data text") << "rawData" << QString();
        QTest::newRow("Edit, then cancelled") << "editButton"
                                              << "Cancel";
        QTest::newRow("Copy, then cancelled") << "copyButton"
                                              << "Cancel";
        QTest::newRow("Delete, then cancelled") << "deleteButton"
                                                << "Cancel";
    }

    void keysActWhileTheFocusIsInTheDetailPane() {
        QFETCH(QString, clicked);
        QFETCH(QString, dialogButton);
        load(threeNames, 1);
        // The raw data text has to be unfolded first. The buttons open a dialog instead, so its
        // handler must be in place before the click.
        if (clicked == QLatin1String("rawData")) {
            auto* toggle = _screen->findChild<QWidget*>("rawDataToggle");
            QTRY_VERIFY(toggle->isVisible());
            QTest::mouseClick(toggle, Qt::LeftButton);
        } else {
            onNextDialog(
                [dialogButton](QWidget* dialog) { findButton(dialog, dialogButton)->click(); });
        }
        auto* target = _screen->findChild<QWidget*>(clicked);
        QVERIFY(target);
        QTRY_VERIFY(target->isVisible());
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, target->height() / 2));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        // The window system gives the window back its activation when a dialog has gone.
        _screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(_screen.get()));
        // Makes sure the focus really is in the detail pane; otherwise the key presses below would
        // prove nothing about it.
        QCOMPARE(QApplication::focusWidget()->objectName(), clicked);

        // Up changes the selection and so rebuilds the pane that had the focus. The Down after it
        // shows that keys still arrive.
        pressKey(Qt::Key_Up);
        QCOMPARE(selectedIndex(), 0);
        pressKey(Qt::Key_Down);
        QCOMPARE(selectedIndex(), 1);
        pressKey(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), searchField());
    }

    void noBindingWhileADialogIsOpen() {
        load(threeNames, 1);
        const RecipeRefs before = recipes();
        const int fileDialogsBefore = fileDialog()->requestCount();
        QStringList openedInside;
        // selectedIndex() never returns -2, so this value would remain if the handler had not run.
        // The empty `openedInside` alone could not tell, as empty is also what is expected.
        int selectedInside = -2;
        onNextDialog([&](QWidget* dialog) {
            ModalWatcher watcher(dialog);
            pressKey(Qt::Key_Down);
            pressKey(Qt::Key_N, Qt::ControlModifier);
            pressKey(Qt::Key_D, Qt::ControlModifier);
            pressKey(Qt::Key_O, Qt::ControlModifier);
            // Gives the watcher's 10 ms timer several chances to notice a dialog that opens late.
            QTest::qWait(50);
            openedInside = watcher.opened;
            selectedInside = selectedIndex();
            // Ends the wizard from inside, so that the pressKey() which opened it can return.
            closeModals();
        });
        pressKey(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);

        QCOMPARE(openedInside, QStringList());
        QCOMPARE(selectedInside, 1);
        QCOMPARE(fileDialog()->requestCount(), fileDialogsBefore);
        QCOMPARE(recipes(), before);
    }
};

// The class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// below it.
QTEST_MAIN(TestHomeScreenShortcuts)
#include "test_home_screen_shortcuts.moc"
