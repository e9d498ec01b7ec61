#include "support/recipe_fixtures.h"
#include "widgets/list/recipe_card_list_view.h"
#include "widgets/list/recipe_list_model.h"
#include "widgets/list/recipe_list_panel.h"

#include <QAccessible>
#include <QTest>

using namespace hobwright;
using hobwright::testing::makeRecipe;

namespace {

RecipeRef ref(const QString& name, int fahrenheit = 212) {
    return std::make_shared<Recipe>(makeRecipe(name, fahrenheit));
}

RecipeRefs numbered(const QString& stem, int count) {
    RecipeRefs recipes;
    recipes.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        recipes.push_back(ref(QStringLiteral("%1 %2").arg(stem).arg(i), 100 + i % 300));
    }
    return recipes;
}

QString spokenCard(QAbstractItemModel* model, int row) {
    return model->index(row, 0).data(Qt::AccessibleTextRole).toString();
}

} // namespace

class TestRecipeListAccessibility : public QObject {
    Q_OBJECT

private slots:
    // Screen readers count a list's entries one by one over the bus whenever it takes the focus,
    // which a long list holds up for minutes; a table they measure at once. The focused card is
    // read with its place in the list, without touching the others.
    void aLongListIsMeasuredAtOnceAndItsFocusedCardRead() {
        const RecipeRefs recipes = numbered(QStringLiteral("Soup"), 100000);
        RecipeListPanel panel;
        panel.resize(350, 600);
        panel.show();
        panel.setState({.recipes = recipes, .selectedRecipe = recipes[41]});
        QTRY_VERIFY(!panel.isIndexing());
        QListView* list = panel.listView();
        list->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        // Down is the window's command: the next card is chosen and the panel shown with it.
        panel.setState({.recipes = recipes, .selectedRecipe = recipes[42], .listUnchanged = true});
        QCOMPARE(list->currentIndex().row(), 42);

        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
        QCOMPARE(face->role(), QAccessible::Table);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Recipes"));
        QAccessibleTableInterface* table = face->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 100000);
        QCOMPARE(table->columnCount(), 1);

        QAccessibleInterface* focused = face->focusChild();
        QVERIFY(focused);
        QCOMPARE(focused->text(QAccessible::Name), spokenCard(list->model(), 42));
        QCOMPARE(focused->text(QAccessible::Description), QStringLiteral("43 of 100000"));
        QVERIFY(focused->state().focused);
        QVERIFY(!focused->state().invisible);
        QCOMPARE(focused->tableCellInterface()->rowIndex(), 42);
        QCOMPARE(focused->parent(), face);
        QCOMPARE(face->indexOfChild(focused), 42);
        QCOMPARE(face->child(42), focused); // the same card is the same object
        QCOMPARE(table->cellAt(42, 0), focused);
        QCOMPARE(table->selectedRows(), QList<int>{42});
        QCOMPARE(table->selectedCells(), QList<QAccessibleInterface*>{focused});
        QCOMPARE(face->child(99999)->text(QAccessible::Name), spokenCard(list->model(), 99999));
        QVERIFY(face->child(99999)->state().invisible);
        QCOMPARE(face->child(100000), nullptr);
    }

    // A card's object stays with the card while cards are added or taken out before it, and
    // goes with it. After a new list the objects stand for the cards now at their rows: the card
    // a screen reader was just told of is still there to be read while the list changes under it.
    void aCardsObjectFollowsTheRows() {
        RecipeListModel model;
        model.setRecipes({ref("Tea"), ref("Rice"), ref("Eggs"), ref("Soup")}, true);
        RecipeCardListView view;
        view.setModel(&model);
        view.resize(300, 400);
        view.show();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&view);
        QAccessibleInterface* eggs = face->child(2);
        const QAccessible::Id eggsId = QAccessible::uniqueId(eggs);
        const QString eggsSpoken = spokenCard(&model, 2);

        model.removeRecipe(0);
        QCOMPARE(QAccessible::accessibleInterface(eggsId), eggs);
        QCOMPARE(eggs->text(QAccessible::Name), eggsSpoken);
        QCOMPARE(face->indexOfChild(eggs), 1);
        QCOMPARE(face->child(1), eggs);

        model.insertRecipes(0, {ref("Jam"), ref("Tart")});
        QCOMPARE(eggs->tableCellInterface()->rowIndex(), 3);
        QCOMPARE(eggs->text(QAccessible::Name), eggsSpoken);
        QCOMPARE(face->child(3), eggs);

        model.removeRecipe(3);
        QCOMPARE(QAccessible::accessibleInterface(eggsId), nullptr);
        QCOMPARE(face->child(3)->text(QAccessible::Name), spokenCard(&model, 3));

        QAccessibleInterface* first = face->child(0);
        const QAccessible::Id firstId = QAccessible::uniqueId(first);
        const QAccessible::Id lastId = QAccessible::uniqueId(face->child(3));
        model.setRecipes({ref("Pancakes"), ref("Steak")}, true);
        QCOMPARE(QAccessible::accessibleInterface(firstId), first);
        QCOMPARE(first->text(QAccessible::Name), spokenCard(&model, 0));
        QCOMPARE(QAccessible::accessibleInterface(lastId), nullptr);
        QCOMPARE(face->childCount(), 2);
    }
};

QTEST_MAIN(TestRecipeListAccessibility)
#include "test_recipe_list_accessibility.moc"
