/*
 * Tests the dialog that creates a recipe either from a preset or as a copy of an existing one. The
 * helpers find widgets by object name and send real mouse clicks, so a test reads as a series of
 * user steps: choose a category or tab, click an entry, press the add button. The outcome is then
 * read from createdRecipe, or from the notification when nothing was chosen. Most tests show the
 * dialog without blocking, but the closing test goes through showModal, which returns the recipe
 * or nothing.
 */
#include "support/recipe_fixtures.h"
#include "widgets/dialogs/add_recipe_dialog.h"
#include "widgets/dialogs/add_recipe_entry.h"
#include "widgets/views/temperature_chip.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

using namespace hobwright;
using namespace std::chrono_literals;
using hobwright::testing::makeRecipe;

namespace {

// Copies each recipe into an object of its own, so the list given to a dialog shares nothing with
// the values a test keeps for comparison.
RecipeRefs refs(const RecipeList& recipes) {
    RecipeRefs list;
    for (const Recipe& recipe : recipes) {
        list.push_back(std::make_shared<Recipe>(recipe));
    }
    return list;
}

// Writes the settings as spaced hex digits, so that a failed comparison prints bytes that can be
// read and not raw binary.
QString settingsHex(const Recipe& recipe) {
    QByteArray bytes;
    for (std::uint8_t byte : recipe.settings()) {
        bytes.append(char(byte));
    }
    return QString::fromLatin1(bytes.toHex(' ')).toUpper();
}

// Opens the drop-down and clicks the category in its list, as the user does.
void chooseCategory(QDialog& dialog, const QString& category) {
    auto* dropdown = dialog.findChild<QComboBox*>(QStringLiteral("categoryDropdown"));
    QVERIFY(dropdown != nullptr);
    // findText gives -1 for an unknown category, which would otherwise lead to an invalid model
    // index and a click in the wrong place.
    const int index = dropdown->findText(category);
    QVERIFY(index >= 0);
    dropdown->showPopup();
    QAbstractItemView* view = dropdown->view();
    // The list opens in a window of its own, and the click is sent only once that window is on
    // screen and its rows have their places.
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    // The row's rectangle is in viewport coordinates, so the click has to go to the viewport and
    // not to the view around it.
    const QRect rect = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    // The popup may close a little after the click, so this polls until it is hidden. Later clicks
    // then reach the dialog and not the popup.
    QTRY_VERIFY(!view->window()->isVisible());
    QCOMPARE(dropdown->currentText(), category);
}

void chooseTab(QDialog& dialog, int index) {
    auto* tabs = dialog.findChild<QTabBar*>(QStringLiteral("tabs"));
    QVERIFY(tabs != nullptr);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    QCOMPARE(tabs->currentIndex(), index);
}

// The entries of the active tab's list, in order.
QList<AddRecipeEntry*> entries(const QDialog& dialog, const QString& listName) {
    auto* list = dialog.findChild<QWidget*>(listName);
    // A list that is not found counts as having no entries, so a test fails on its comparison and
    // not on a null pointer.
    return list != nullptr ? list->findChildren<AddRecipeEntry*>() : QList<AddRecipeEntry*>();
}

QString entryText(const AddRecipeEntry* entry, const QString& part) {
    return entry->findChild<QLabel*>(part)->text();
}

QStringList titles(const QList<AddRecipeEntry*>& list) {
    QStringList texts;
    for (const auto* entry : list) {
        texts << entryText(entry, QStringLiteral("entryTitle"));
    }
    return texts;
}

// Collects all highlighted entries and not just the first, so a test can show that nothing else is
// highlighted, or that namesakes are highlighted together.
QStringList highlighted(const QList<AddRecipeEntry*>& list) {
    QStringList texts;
    for (const auto* entry : list) {
        if (entry->isHighlighted()) {
            texts << entryText(entry, QStringLiteral("entryTitle"));
        }
    }
    return texts;
}

// Clicks the first entry with this title and stops. With two recipes named "Pancakes" the upper
// one is clicked. A title that is not in the list fails the test.
void clickEntry(const QList<AddRecipeEntry*>& list, const QString& title) {
    for (auto* entry : list) {
        if (entryText(entry, QStringLiteral("entryTitle")) == title) {
            QTest::mouseClick(entry, Qt::LeftButton);
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no entry %1").arg(title)));
}

void pressAdd(QDialog& dialog) {
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("addButton")), Qt::LeftButton);
}

// The notification's text while it is shown, else nothing.
QString notification(const QDialog& dialog) {
    const auto* label = dialog.findChild<QLabel*>(QStringLiteral("notification"));
    // A label counts as visible only while its window is shown too, so the dialog must be open
    // when this is called.
    return label != nullptr && label->isVisible() ? label->text() : QString();
}

QList<AddRecipeEntry*> presets(const QDialog& dialog) {
    return entries(dialog, QStringLiteral("presetList"));
}

QList<AddRecipeEntry*> recipes(const QDialog& dialog) {
    return entries(dialog, QStringLiteral("recipeList"));
}

} // namespace

class TestAddRecipeDialog : public QObject {
    Q_OBJECT

private slots:
    void opensOnPresetTabAskingForACategory();
    void categoriesAreThePresetCategories();
    void categoryListsItsPresetsInOrder();
    void addsTheChosenPreset();
    void anotherCategoryClearsThePresetChoice();
    void copyTabWithoutChoiceAsksForARecipe_data();
    void copyTabWithoutChoiceAsksForARecipe();
    void copiesTheChosenRecipeUnderANewName();
    void onlyTheActiveTabsChoiceCounts();
    void closingAddsNothing_data();
    void closingAddsNothing();
};

void TestAddRecipeDialog::opensOnPresetTabAskingForACategory() {
    AddRecipeDialog dialog(refs({makeRecipe(QStringLiteral("Pancakes"), 375)}),
                           TemperatureUnit::fahrenheit);
    dialog.show();
    auto* tabs = dialog.findChild<QTabBar*>(QStringLiteral("tabs"));
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QStringLiteral("FROM PRESET"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("COPY EXISTING"));
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("categoryDropdown"))->currentText(),
             QString());
    auto* hint = dialog.findChild<QLabel*>(QStringLiteral("selectCategoryHint"));
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->text(), QStringLiteral("Select a category"));

    // No category has been chosen yet, so the press must ask for a preset, keep the dialog open
    // and create nothing.
    pressAdd(dialog);
    QCOMPARE(notification(dialog), QStringLiteral("Please select a preset"));
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.createdRecipe());
}

void TestAddRecipeDialog::categoriesAreThePresetCategories() {
    AddRecipeDialog dialog({}, TemperatureUnit::fahrenheit);
    auto* dropdown = dialog.findChild<QComboBox*>(QStringLiteral("categoryDropdown"));
    QStringList shown;
    for (int i = 0; i < dropdown->count(); ++i) {
        shown << dropdown->itemText(i);
    }
    QCOMPARE(shown,
             (QStringList{"Butter", "Candy", "Chocolate", "Eggs", "Frying", "Griddle", "Japanese",
                          "Misc", "Proteins", "Sauces", "Searing", "Stocks", "Tea", "Vegetables"}));
}

void TestAddRecipeDialog::categoryListsItsPresetsInOrder() {
    AddRecipeDialog dialog({}, TemperatureUnit::fahrenheit);
    dialog.show();
    chooseCategory(dialog, QStringLiteral("Tea"));

    QVERIFY(!dialog.findChild<QLabel*>(QStringLiteral("selectCategoryHint"))->isVisible());
    // The entries are fetched after the category was chosen, because the list's contents depend on
    // it. Pointers from before a change of category should not be used again.
    const auto list = presets(dialog);
    QCOMPARE(titles(list),
             (QStringList{"Green Tea", "White Tea", "Oolong Tea", "Herbal Tea", "Black Tea"}));
    QCOMPARE(entryText(list[0], QStringLiteral("entryDescription")),
             QStringLiteral("Green tea brewing"));
    auto* chip = list[0]->findChild<TemperatureChip*>(QStringLiteral("temperatureChip"));
    QVERIFY(chip != nullptr);
    QCOMPARE(chip->temperature(), 176);
    // Choosing a category only lists its presets and selects none of them.
    QVERIFY(highlighted(list).isEmpty());
}

void TestAddRecipeDialog::addsTheChosenPreset() {
    AddRecipeDialog dialog({}, TemperatureUnit::fahrenheit);
    dialog.show();
    chooseCategory(dialog, QStringLiteral("Eggs"));
    clickEntry(presets(dialog), QStringLiteral("Eggs Pasteurized"));
    // The entries are fetched again here, so the check holds whether or not the click rebuilt the
    // list.
    QCOMPARE(highlighted(presets(dialog)), QStringList{QStringLiteral("Eggs Pasteurized")});

    pressAdd(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(dialog.createdRecipe());
    QCOMPARE(dialog.createdRecipe()->name(), QStringLiteral("Eggs Pasteurized"));
    // Compares the complete settings, so a change to any byte of this preset shows up here, not
    // just a change of temperature.
    QCOMPARE(settingsHex(*dialog.createdRecipe()), QStringLiteral("00 00 83 29 02 00 00 00"));
}

void TestAddRecipeDialog::anotherCategoryClearsThePresetChoice() {
    AddRecipeDialog dialog({}, TemperatureUnit::fahrenheit);
    dialog.show();
    chooseCategory(dialog, QStringLiteral("Tea"));
    clickEntry(presets(dialog), QStringLiteral("Green Tea"));
    chooseCategory(dialog, QStringLiteral("Eggs"));
    QCOMPARE(titles(presets(dialog)).first(), QStringLiteral("Eggs Pasteurized"));
    // Going back to Tea shows "Green Tea" again, but no longer highlighted: the choice was dropped
    // on leaving the category, not merely hidden.
    chooseCategory(dialog, QStringLiteral("Tea"));
    QVERIFY(highlighted(presets(dialog)).isEmpty());

    pressAdd(dialog);
    QCOMPARE(notification(dialog), QStringLiteral("Please select a preset"));
    QVERIFY(!dialog.createdRecipe());
}

void TestAddRecipeDialog::copyTabWithoutChoiceAsksForARecipe_data() {
    QTest::addColumn<RecipeList>("existing");
    QTest::addColumn<bool>("presetChosen");
    QTest::newRow("empty list") << RecipeList{} << false;
    // A preset chosen on the first tab must not be added from the copy tab, so the message asks
    // for a recipe even though a choice exists.
    QTest::newRow("preset chosen on the other tab")
        << RecipeList{makeRecipe(QStringLiteral("Pancakes"), 375)} << true;
}

void TestAddRecipeDialog::copyTabWithoutChoiceAsksForARecipe() {
    QFETCH(RecipeList, existing);
    QFETCH(bool, presetChosen);
    AddRecipeDialog dialog(refs(existing), TemperatureUnit::fahrenheit);
    dialog.show();
    if (presetChosen) {
        chooseCategory(dialog, QStringLiteral("Tea"));
        clickEntry(presets(dialog), QStringLiteral("Green Tea"));
    }
    chooseTab(dialog, 1);
    QCOMPARE(recipes(dialog).size(), int(existing.size()));

    pressAdd(dialog);
    QCOMPARE(notification(dialog), QStringLiteral("Please select a recipe to copy"));
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.createdRecipe());
}

void TestAddRecipeDialog::copiesTheChosenRecipeUnderANewName() {
    const Recipe pancakes = makeRecipe(QStringLiteral("Pancakes"), 375, 120s, Intensity::medHigh,
                                       TimerStart::manual, TimerEnd::repeat);
    // Two recipes share a name but differ in temperature, 375 and 350, so the settings of the copy
    // reveal which one was taken.
    const RecipeRefs existing = refs({pancakes, makeRecipe(QStringLiteral("Poached Egg"), 183),
                                      makeRecipe(QStringLiteral("Pancakes"), 350)});
    // Copying twice from the same list gives two copies of the same name.
    for (int round = 0; round < 2; ++round) {
        // Each round opens a new dialog on the same list. The second copy is called "Pancakes
        // Copy" again, as the first was never put into that list.
        AddRecipeDialog dialog(existing, TemperatureUnit::fahrenheit);
        dialog.show();
        chooseTab(dialog, 1);
        const auto list = recipes(dialog);
        QCOMPARE(titles(list), (QStringList{"Pancakes", "Poached Egg", "Pancakes"}));
        QCOMPARE(entryText(list[0], QStringLiteral("entryDescription")),
                 pancakes.fullDescription());

        clickEntry(list, QStringLiteral("Pancakes"));
        // Highlighting goes by name, so one click lights up both namesakes, although only one of
        // them is copied.
        QCOMPARE(highlighted(list), (QStringList{"Pancakes", "Pancakes"}));
        pressAdd(dialog);
        QVERIFY(dialog.createdRecipe());
        QCOMPARE(dialog.createdRecipe()->name(), QStringLiteral("Pancakes Copy"));
        // The settings are those of the first "Pancakes" at 375, the entry that was clicked, and
        // not those of the one at 350.
        QCOMPARE(dialog.createdRecipe()->settings(), pancakes.settings());
    }
    // Copying leaves the source alone: the original keeps its name and the list still has its
    // three recipes.
    QCOMPARE(existing[0]->name(), QStringLiteral("Pancakes"));
    QCOMPARE(existing.size(), std::size_t(3));
}

void TestAddRecipeDialog::onlyTheActiveTabsChoiceCounts() {
    AddRecipeDialog dialog(refs({makeRecipe(QStringLiteral("Pancakes"), 375)}),
                           TemperatureUnit::fahrenheit);
    dialog.show();
    chooseCategory(dialog, QStringLiteral("Tea"));
    clickEntry(presets(dialog), QStringLiteral("Black Tea"));
    chooseTab(dialog, 1);
    clickEntry(recipes(dialog), QStringLiteral("Pancakes"));
    // Both tabs now hold a choice. Going back must bring up the preset still highlighted, and that
    // one is added, not "Pancakes", which was clicked last.
    chooseTab(dialog, 0);
    QCOMPARE(highlighted(presets(dialog)), QStringList{QStringLiteral("Black Tea")});

    pressAdd(dialog);
    QVERIFY(dialog.createdRecipe());
    QCOMPARE(dialog.createdRecipe()->name(), QStringLiteral("Black Tea"));
}

void TestAddRecipeDialog::closingAddsNothing_data() {
    QTest::addColumn<QString>("how");
    // The value is more than a label: it is a button's text for "Cancel" and "Add Recipe", an
    // object name for "closeButton", and a key for "Escape".
    QTest::newRow("Cancel") << "Cancel";
    QTest::newRow("close button") << "closeButton";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("Add Recipe") << "Add Recipe";
}

void TestAddRecipeDialog::closingAddsNothing() {
    QFETCH(QString, how);
    // showModal blocks until the dialog closes, so the user's steps are queued beforehand and run
    // from the dialog's own event loop.
    QTimer::singleShot(0, [how] {
        auto* dialog = qobject_cast<AddRecipeDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        chooseCategory(*dialog, QStringLiteral("Tea"));
        // A preset is chosen in each row, so an empty result proves that closing discarded a valid
        // choice and not that there was nothing to add.
        clickEntry(presets(*dialog), QStringLiteral("Green Tea"));
        if (how == QLatin1String("closeButton")) {
            QTest::mouseClick(dialog->findChild<QToolButton*>(how), Qt::LeftButton);
        } else if (how == QLatin1String("Escape")) {
            QTest::keyClick(dialog, Qt::Key_Escape);
        } else {
            for (auto* button : dialog->findChildren<QPushButton*>()) {
                if (button->text() == how) {
                    QTest::mouseClick(button, Qt::LeftButton);
                }
            }
        }
        // Rejecting comes before QFAIL, which returns from this lambda at once. With the dialog
        // still open, showModal would go on waiting and the test would hang without reporting
        // anything.
        if (dialog->isVisible()) {
            dialog->reject();
            QFAIL("The dialog stayed open");
        }
    });
    const std::optional<Recipe> added =
        AddRecipeDialog::showModal({}, TemperatureUnit::fahrenheit, nullptr);
    // This row is the counterpart to the others: the same steps do yield a recipe when the dialog
    // is confirmed, so the empty results come from the way of closing.
    if (how == QLatin1String("Add Recipe")) {
        QVERIFY(added);
        QCOMPARE(added->name(), QStringLiteral("Green Tea"));
    } else {
        QVERIFY(!added);
    }
}

QTEST_MAIN(TestAddRecipeDialog)
#include "test_add_recipe_dialog.moc"
