/*
 * Drives the add, wizard, edit, copy and delete commands and the arrow keys of the home screen
 * with simulated clicks and keys, then checks the recipe list, the selection and the unsaved flag.
 * A test that opens a dialog first hands a script to onNextDialog and only then clicks the opening
 * button, since the checks after that click need the dialog to be finished. Scripts leave what
 * they saw in locals of the test, which are compared once the click has returned. Recipes are told
 * apart by reference where names could coincide.
 */
#include "screens/home_screen.h"
#include "screens/window_placement.h"
#include "services/onboarding_flag.h"
#include "support/gui_test_environment.h"
#include "support/home_screen_test_access.h"
#include "support/home_screen_test_case.h"
#include "support/recipe_commands_test_access.h"
#include "support/recipe_fixtures.h"
#include "utils/recipe_name_rules.h"
#include "widgets/dialogs/add_recipe_entry.h"
#include "widgets/dialogs/delete_recipe_confirmation.h"
#include "widgets/list/recipe_list_panel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>

#include <functional>
#include <memory>

using namespace hobwright;
using namespace hobwright::testing;
using namespace std::chrono_literals;
using Access = HomeScreenTestAccess;
using Commands = RecipeCommandsTestAccess;

namespace {

// The ways a data row can end a prompt; closePrompt turns each into real input.
enum class Close { confirm, cancel, returnKey, outsideClick };

// Taking the pointer unchecked lets callers pass findChild straight in: a missing widget fails the
// test here instead of crashing in mouseClick. QVERIFY only leaves this helper, so the caller
// carries on.
void click(QWidget* widget) {
    QVERIFY(widget != nullptr);
    QTest::mouseClick(widget, Qt::LeftButton);
}

// Finds the button by its label; a label that matches nothing fails with that text as the message,
// which shows which button was missing.
void clickButton(QWidget* parent, const QString& text) {
    QAbstractButton* button = findButton(parent, text);
    QVERIFY2(button != nullptr, qPrintable(text));
    QTest::mouseClick(button, Qt::LeftButton);
}

// Ends a prompt the way the row asks: its confirming button, Cancel, Return or the barrier.
void closePrompt(QWidget* prompt, Close how, const QString& confirmText) {
    // Return goes to the widget that has the focus, as it would for a person, so the outcome
    // depends on where the prompt put the focus. The outside click lands on the prompt widget
    // itself, 4 pixels in from its top left corner, which has to lie outside the card for the row
    // to mean anything.
    switch (how) {
    case Close::confirm:
        clickButton(prompt, confirmText);
        break;
    case Close::cancel:
        clickButton(prompt, QStringLiteral("Cancel"));
        break;
    case Close::returnKey:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        break;
    case Close::outsideClick:
        QTest::mouseClick(prompt, Qt::LeftButton, {}, QPoint(4, 4));
        break;
    }
}

} // namespace

// Lets Close travel through QVariant, which QTest's addColumn and QFETCH use for data columns. The
// macro specializes a Qt template, so it has to stand at global scope, after the unnamed namespace
// that holds the enum.
Q_DECLARE_METATYPE(Close)

class TestHomeScreenRecipeCommands : public HomeScreenTestCase {
    Q_OBJECT

    const RecipeRefs& recipes() { return Access::recipes(screen()); }

    // Names in the order of the screen's own list, which a search in the panel does not shorten.
    QStringList names() {
        QStringList list;
        for (const RecipeRef& recipe : recipes()) {
            list << recipe->name();
        }
        return list;
    }

    // Looks the selection up by reference, not by name, so in Steak, Steak, Egg a selected second
    // Steak gives 1 and not 0. The result is -1 when nothing is selected or the selected recipe is
    // not in the list.
    int selectedIndex() {
        const auto found =
            std::find(recipes().begin(), recipes().end(), Access::selected(screen()));
        return found == recipes().end() ? -1 : int(found - recipes().begin());
    }

    // Starts a test from a list without unsaved changes, so that a later unsaved flag can only
    // come from the command under test. A negative index selects nothing; another index must be
    // within the list, as at() throws otherwise.
    void load(const QStringList& names, int selected = 0) {
        Access::setRecipes(screen(), refsNamed(names, 150, 40), false);
        Commands::select(screen(), selected < 0 ? nullptr : recipes().at(size_t(selected)));
    }

    // Clicks the card at `row` of the list as it is shown.
    void clickRow(int row) {
        // visualRect gives viewport coordinates, so the click has to go to the viewport and not to
        // the list widget. The row counts shown cards and equals the recipe's index only while no
        // search or sorting is in effect.
        QListView* list = _screen->findChild<RecipeListPanel*>()->listView();
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // Searches inside the detail pane alone, so a widget of the same name elsewhere on the screen
    // cannot be picked. The pane itself must exist, as its pointer is used unchecked.
    QWidget* detailButton(const char* name) {
        return _screen->findChild<QWidget*>(QStringLiteral("detailPane"))
            ->findChild<QWidget*>(name);
    }

private slots:
    // Adds a recipe whose name is already in the list: the new one goes to the end as "Poached Egg
    // Copy", is selected and marks the file as changed.
    void headerAddsFromTheAddDialog() {
        load({QStringLiteral("Seared Steak"), QStringLiteral("Poached Egg")});
        onNextDialog([](QWidget* dialog) {
            // The entries to pick from are on the second tab, so that tab is clicked before an
            // entry is looked up by its key.
            auto* tabs = dialog->findChild<QTabBar*>(QStringLiteral("tabs"));
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
            auto* list = dialog->findChild<QWidget*>(QStringLiteral("recipeList"));
            for (AddRecipeEntry* entry : list->findChildren<AddRecipeEntry*>()) {
                if (entry->key() == QStringLiteral("Poached Egg")) {
                    click(entry);
                }
            }
            click(dialog->findChild<QWidget*>(QStringLiteral("addButton")));
        });
        click(_screen->findChild<QWidget*>(QStringLiteral("addRecipeButton")));

        QCOMPARE(names(), (QStringList{"Seared Steak", "Poached Egg", "Poached Egg Copy"}));
        QCOMPARE(selectedIndex(), 2);
        QVERIFY(Access::unsaved(screen()));
    }

    void headerCreatesWithTheWizard() {
        load({QStringLiteral("Seared Steak")});
        onNextDialog([](QWidget* wizard) {
            // Two clicks on Next accept the wizard's defaults; the third, after the name is typed,
            // finishes it. The settings checked below are therefore the defaults.
            auto* next = wizard->findChild<QWidget*>(QStringLiteral("nextButton"));
            click(next);
            click(next);
            QTest::keyClicks(wizard->findChild<QLineEdit*>(QStringLiteral("nameField")),
                             QStringLiteral("Stock"));
            click(next);
        });
        click(_screen->findChild<QWidget*>(QStringLiteral("wizardButton")));

        QCOMPARE(names(), (QStringList{"Seared Steak", "Stock"}));
        QCOMPARE(selectedIndex(), 1);
        // The expected recipe is called "x" and the new one "Stock", so this comparison relies on
        // settingsHex leaving the name out.
        QCOMPARE(recipes().back()->settingsHex(),
                 makeRecipe("x", 350, 0s, Intensity::medHigh, TimerStart::manual, TimerEnd::off)
                     .settingsHex());
        QVERIFY(Access::unsaved(screen()));
    }

    void dialogClosedWithoutResultChangesNothing_data() {
        // The opener is a button on the home screen, the closer a widget inside the dialog it
        // opens.
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("closer");
        QTest::newRow("add, close button") << "addRecipeButton"
                                           << "closeButton";
        QTest::newRow("wizard, close button") << "wizardButton"
                                              << "closeButton";
        QTest::newRow("edit, cancel") << "editButton"
                                      << "cancelButton";
        QTest::newRow("edit, close button") << "editButton"
                                            << "closeButton";
        // An empty closer: a click outside the dialog's card, on the dimmed window.
        QTest::newRow("add, click outside") << "addRecipeButton"
                                            << "";
        QTest::newRow("edit, click outside") << "editButton"
                                             << "";
    }

    void dialogClosedWithoutResultChangesNothing() {
        QFETCH(QString, opener);
        QFETCH(QString, closer);
        load({QStringLiteral("Seared Steak"), QStringLiteral("Poached Egg")}, 1);
        // A copy of the references, not of the names: the comparison below also fails if a recipe
        // was swapped for an equal one.
        const RecipeRefs before = recipes();
        onNextDialog([closer](QWidget* dialog) {
            // The point 2 pixels in from the dialog's corner counts as outside because the dialog
            // widget also covers the dimmed area around its card.
            if (closer.isEmpty()) {
                QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(2, 2));
            } else {
                click(dialog->findChild<QWidget*>(closer));
            }
        });
        click(_screen->findChild<QWidget*>(opener));

        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(recipes(), before);
        QCOMPARE(selectedIndex(), 1);
        QVERIFY(!Access::unsaved(screen()));
    }

    void editReplacesTheEditedRecipeInPlace_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("renamed in the middle")
            << QStringList{"Beta Egg", "Alpha Soup", "Gamma Egg"} << 1
            << QStringList{"Beta Egg", "Tomato Soup", "Gamma Egg"};
        // Two recipes share the name; the one that was edited is the one replaced.
        QTest::newRow("second of two namesakes") << QStringList{"Steak", "Steak", "Egg"} << 1
                                                 << QStringList{"Steak", "Tomato Soup", "Egg"};
    }

    // Selects a card by clicking it, renames it in the edit dialog and expects the new recipe at
    // the same index, still selected. In the namesake row, a replacement looked up by name would
    // give Tomato Soup, Steak, Egg instead of Steak, Tomato Soup, Egg.
    void editReplacesTheEditedRecipeInPlace() {
        QFETCH(QStringList, names);
        QFETCH(int, row);
        QFETCH(QStringList, expected);
        load(names);
        const RecipeRef untouched = recipes().front();
        clickRow(row);
        QCOMPARE(selectedIndex(), row);
        onNextDialog([](QWidget* dialog) {
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("nameField"));
            name->selectAll();
            QTest::keyClicks(name, QStringLiteral("Tomato Soup"));
            clickButton(dialog, QStringLiteral("Save Changes"));
        });
        click(detailButton("editButton"));

        // The fetched column hides the method of the same name, hence this->.
        QCOMPARE(this->names(), expected);
        QCOMPARE(selectedIndex(), row);
        // The first recipe must still be the same object, not merely one with the same name.
        QCOMPARE(recipes().front(), untouched);
        QVERIFY(Access::unsaved(screen()));
    }

    void copyAppendsAnIdenticalRecipeUnderTheNewName() {
        Access::setRecipes(
            screen(),
            {std::make_shared<Recipe>(makeRecipe(QStringLiteral("Seared Steak"), 450)),
             std::make_shared<Recipe>(makeRecipe(QStringLiteral("Poached Egg"), 300, 330s,
                                                 Intensity::medHigh, TimerStart::atTemp,
                                                 TimerEnd::keepWarm))},
            false);
        clickRow(1);
        QString prefilled;
        bool focused = false;
        onNextDialog([&](QWidget* prompt) {
            auto* field = prompt->findChild<QLineEdit*>(QStringLiteral("copyNameField"));
            prefilled = field->text();
            // Read while the prompt is open, since the focus moves on once it closes.
            focused = QApplication::focusWidget() == field;
            clickButton(prompt, QStringLiteral("Copy"));
        });
        click(detailButton("copyButton"));

        QCOMPARE(prefilled, QStringLiteral("Poached Egg Copy"));
        QVERIFY(focused);
        QCOMPARE(names(), (QStringList{"Seared Steak", "Poached Egg", "Poached Egg Copy"}));
        QCOMPARE(selectedIndex(), 2);
        // The copy has equal settings but is a recipe of its own, so the two entries of the list
        // are distinct objects.
        QCOMPARE(recipes().back()->settings(), recipes().at(1)->settings());
        QVERIFY(recipes().back() != recipes().at(1));
        QVERIFY(Access::unsaved(screen()));
    }

    // The proposed name fits the field, so Return on the prompt's Copy makes a copy the device
    // file keeps under the name shown.
    void copyOfALongNameIsProposedShortEnough() {
        // The name has 30 characters. The proposal keeps the first 22, "Slow Roasted Pork Bell",
        // and adds " Copy", which makes 27; the original in the list keeps its full name.
        load({QStringLiteral("Slow Roasted Pork Belly Deluxe")});
        QString prefilled;
        onNextDialog([&](QWidget* prompt) {
            prefilled = prompt->findChild<QLineEdit*>(QStringLiteral("copyNameField"))->text();
            clickButton(prompt, QStringLiteral("Copy"));
        });
        click(detailButton("copyButton"));

        QCOMPARE(prefilled, QStringLiteral("Slow Roasted Pork Bell Copy"));
        QCOMPARE(names(),
                 (QStringList{"Slow Roasted Pork Belly Deluxe", "Slow Roasted Pork Bell Copy"}));
    }

    void copyPromptOutcomes_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Close>("how");
        // Tells whether the prompt is still open after the action. An empty name closes it without
        // a copy, a lone space is accepted as a name, and a character the device cannot store
        // keeps it open with a message.
        QTest::addColumn<bool>("stays");
        QTest::addColumn<QStringList>("expected");
        const QStringList unchanged{"Poached Egg"};
        QTest::newRow("empty name") << "" << Close::confirm << false << unchanged;
        QTest::newRow("lone space")
            << " " << Close::confirm << false << QStringList{"Poached Egg", " "};
        QTest::newRow("cancel") << "Other" << Close::cancel << false << unchanged;
        QTest::newRow("outside click") << "Other" << Close::outsideClick << false << unchanged;
        QTest::newRow("return does nothing") << "Other" << Close::returnKey << true << unchanged;
        QTest::newRow("unstorable character")
            << "Egg \u03A9" << Close::confirm << true << unchanged;
    }

    void copyPromptOutcomes() {
        QFETCH(QString, typed);
        QFETCH(Close, how);
        QFETCH(bool, stays);
        QFETCH(QStringList, expected);
        load({QStringLiteral("Poached Egg")});
        bool stayed = false;
        QString message;
        onNextDialog([&](QWidget* prompt) {
            auto* field = prompt->findChild<QLineEdit*>(QStringLiteral("copyNameField"));
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Backspace);
            // Inserted in one step instead of key by key, so the omega arrives in the field like
            // any other character.
            field->insert(typed);
            closePrompt(prompt, how, QStringLiteral("Copy"));
            // Both the visibility and the message have to be read before Cancel: a label inside a
            // closed prompt is no longer visible, so its text would be taken as empty.
            stayed = prompt->isVisible();
            auto* shown = prompt->findChild<QLabel*>(QStringLiteral("copyNameMessage"));
            message = shown->isVisible() ? shown->text() : QString();
            // A prompt that stayed open has to be closed here, or the click that opened it would
            // not come back to the checks.
            if (stayed) {
                clickButton(prompt, QStringLiteral("Cancel"));
            }
        });
        click(detailButton("copyButton"));

        QCOMPARE(stayed, stays);
        // The expected message comes from the naming rules themselves, so a row without a
        // character error expects no message at all.
        QCOMPARE(message, recipe_name_rules::characterError(typed).value_or(QString()));
        QCOMPARE(names(), expected);
        // These rows start with one recipe, so a second one in the expected list means a copy was
        // made; only then may the file count as changed.
        QCOMPARE(Access::unsaved(screen()), expected.size() > 1);
    }

    void deleteAsksAndReselects_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("deleted");
        QTest::addColumn<Close>("how");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("expectedSelected");
        const QStringList three{"Beta Egg", "Alpha Soup", "Gamma Egg"};
        // Deleting index 2 of three selects index 0, the first recipe, and not the neighbour at
        // index 1. Deleting the only recipe leaves no selection, written as -1.
        QTest::newRow("selected goes, first is selected")
            << three << 2 << 2 << Close::confirm << QStringList{"Beta Egg", "Alpha Soup"} << 0;
        QTest::newRow("last recipe goes")
            << QStringList{"Egg"} << 0 << 0 << Close::confirm << QStringList{} << -1;
        QTest::newRow("cancel") << three << 1 << 1 << Close::cancel << three << 1;
        QTest::newRow("outside click") << three << 1 << 1 << Close::outsideClick << three << 1;
    }

    void deleteAsksAndReselects() {
        QFETCH(QStringList, names);
        QFETCH(int, selected);
        QFETCH(int, deleted);
        QFETCH(Close, how);
        QFETCH(QStringList, expected);
        QFETCH(int, expectedSelected);
        load(names, selected);
        const RecipeRef victim = recipes().at(size_t(deleted));
        const RecipeRef keptSelection = Access::selected(screen());
        QString question;
        onNextDialog([&](QWidget* confirmation) {
            question = qobject_cast<QuestionDialog*>(confirmation)->text();
            closePrompt(confirmation, how, QStringLiteral("Delete"));
        });
        // The detail pane's button deletes the selected recipe, so a row is valid only if its
        // deleted index points at the selection.
        QVERIFY(victim == keptSelection);
        click(detailButton("deleteButton"));

        QCOMPARE(question,
                 QStringLiteral("Are you sure you want to delete \"%1\"?").arg(names.at(deleted)));
        QCOMPARE(this->names(), expected);
        QCOMPARE(selectedIndex(), expectedSelected);
        if (selected != deleted && expectedSelected >= 0) {
            QCOMPARE(Access::selected(screen()), keptSelection);
        }
        QCOMPARE(Access::unsaved(screen()), how == Close::confirm);
        // An empty list swaps the list pane to its invitation page; with a recipe left, another
        // page must be current.
        const bool emptyShown = _screen->findChild<QStackedWidget*>(QStringLiteral("listPane"))
                                    ->currentWidget()
                                    ->objectName() == QStringLiteral("invitationPage");
        QCOMPARE(emptyShown, expected.isEmpty());
    }

    // Checks the colour that is really painted by grabbing the button into an image. The sample is
    // taken near the left edge at half height, to hit the button's face and not its label.
    void deleteButtonIsRed() {
        DeleteRecipeConfirmation confirmation(QStringLiteral("Egg"), &screen());
        confirmation.show();
        QAbstractButton* remove = findButton(&confirmation, QStringLiteral("Delete"));
        const QImage face = remove->grab().toImage();
        QCOMPARE(face.pixelColor(6, face.height() / 2), QColor(0xF4, 0x43, 0x36));
        QVERIFY(findButton(&confirmation, QStringLiteral("Cancel")) != nullptr);
    }

    void steppingThroughTheList_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");
        // The search "egg" shows indexes 0 and 2 and hides 1. From 0, Down therefore goes to 2.
        // From the hidden 1, Down goes to the first shown recipe, while Up leaves the selection
        // alone; with nothing selected, Up goes to the last one instead.
        const QStringList three{"Beta Egg", "Alpha Soup", "Gamma Egg"};
        const int down = Qt::Key_Down;
        const int up = Qt::Key_Up;
        QTest::newRow("next") << three << "" << 0 << down << 1;
        QTest::newRow("previous") << three << "" << 2 << up << 1;
        QTest::newRow("next at the end") << three << "" << 2 << down << 2;
        QTest::newRow("previous at the start") << three << "" << 0 << up << 0;
        QTest::newRow("next with none") << three << "" << -1 << down << 0;
        QTest::newRow("previous with none") << three << "" << -1 << up << 2;
        QTest::newRow("next skips hidden") << three << "egg" << 0 << down << 2;
        QTest::newRow("next from hidden") << three << "egg" << 1 << down << 0;
        QTest::newRow("previous from hidden") << three << "egg" << 1 << up << 1;
        QTest::newRow("nothing shown") << three << "xyz" << 1 << down << 1;
        QTest::newRow("past a namesake")
            << QStringList{"Steak", "Steak", "Egg"} << "" << 1 << down << 2;
        QTest::newRow("back to a namesake")
            << QStringList{"Steak", "Steak", "Egg"} << "" << 1 << up << 0;
    }

    void steppingThroughTheList() {
        QFETCH(QStringList, names);
        QFETCH(QString, search);
        QFETCH(int, selected);
        QFETCH(int, key);
        QFETCH(int, expected);
        load(names);
        auto* field = _screen->findChild<RecipeListPanel*>()->searchField();
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClicks(field, search);
        // Selected after the click and the typing, so that neither can shift the starting point;
        // this also allows a start on a recipe the search hides.
        Commands::select(screen(), selected < 0 ? nullptr : recipes().at(size_t(selected)));

        // The key goes to the search field, which got the focus from the click: stepping has to
        // work while a person is typing a search.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(selectedIndex(), expected);
        QVERIFY(!Access::unsaved(screen()));
    }
};

QTEST_MAIN(TestHomeScreenRecipeCommands)
#include "test_home_screen_recipe_commands.moc"
