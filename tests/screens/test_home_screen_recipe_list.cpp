#include "screens/home_screen.h"
#include "services/onboarding_flag.h"
#include "support/gui_test_environment.h"
#include "support/home_screen_test_access.h"
#include "support/home_screen_test_case.h"
#include "support/recipe_commands_test_access.h"
#include "support/recipe_fixtures.h"
#include "utils/recipe_list_filter.h"
#include "widgets/list/recipe_list_model.h"
#include "widgets/list/recipe_list_panel.h"

#include <QApplication>
#include <QComboBox>
#include <QDataStream>
#include <QDrag>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace hobwright;
using namespace hobwright::testing;
using Access = HomeScreenTestAccess;

// The recipe list inside the real home screen: what the user does in the list reaches the
// screen's state.
class TestHomeScreenRecipeList : public HomeScreenTestCase {
    Q_OBJECT

public:
    TestHomeScreenRecipeList() : HomeScreenTestCase(Wait::untilExposed) {}

private:
    RecipeListPanel* panel() { return _screen->findChild<RecipeListPanel*>(); }

    void clickRow(int row) {
        QListView* list = panel()->listView();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(row, 0)).center());
    }

private slots:
    void draggingTheFirstCardBelowTheThirdMovesItAndMarksTheFile() {
        Access::setRecipes(screen(), refsNamed({"Tea", "Eggs", "Steak", "Soup"}, 160, 10), false);
        // QListView turns a drop below the third card into this move of the first row.
        QVERIFY(panel()->model()->moveRows({}, 0, 1, {}, 3));
        QCOMPARE(namesOf(Access::recipes(screen())), (QStringList{"Eggs", "Steak", "Tea", "Soup"}));
        QVERIFY(Access::unsaved(screen()));
        // The model and the screen must agree after the move, or the cards would show another
        // order than the one to be saved.
        QCOMPARE(namesOf(panel()->model()->recipes()), namesOf(Access::recipes(screen())));
    }

    // A person presses a card and moves the mouse: the list starts dragging that card at once,
    // whether it was selected or not. (Without a window system the drag ends as soon as it
    // starts; where it lands is the list's own move, tested above.)
    void pressingAndMovingStartsDraggingThatCard_data() {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("pressed");
        QTest::newRow("the selected card") << 1 << 1;
        QTest::newRow("an unselected card") << 0 << 2;
    }

    void pressingAndMovingStartsDraggingThatCard() {
        QFETCH(int, selected);
        QFETCH(int, pressed);
        Access::setRecipes(screen(), refsNamed({"Tea", "Eggs", "Steak", "Soup"}, 160, 10), false);
        // The selection is set directly, so the press below is the first mouse input the list
        // gets.
        RecipeCommandsTestAccess::select(screen(), Access::recipes(screen()).at(size_t(selected)));
        QListView* list = panel()->listView();
        QWidget* viewport = list->viewport();
        const QPoint from = list->visualRect(list->model()->index(pressed, 0)).center();

        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        // Two moves are needed: the first, 2 pixels long, puts an item view into its dragging
        // state, and the second, 4 pixels beyond the start distance, is far enough to start the
        // drag.
        QTest::mouseMove(viewport, from + QPoint(0, 2));
        QTest::mouseMove(viewport, from + QPoint(0, QApplication::startDragDistance() + 4));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, from);

        auto* drag = list->findChild<QDrag*>();
        QVERIFY2(drag, "no drag started");
        int draggedRow = -1;
        // The dragged card is identified from the drag's own data, whose first format begins with
        // the row number as a streamed int. The -1 set before stays only if nothing could be read.
        QDataStream(drag->mimeData()->data(list->model()->mimeTypes().front())) >> draggedRow;
        QCOMPARE(draggedRow, pressed);
    }

    void selectionSurvivesFilters() {
        Access::setRecipes(screen(),
                           refsNamed({"Poached Egg", "Green Tea", "Egg Custard"}, 160, 10), false);
        clickRow(1);
        const RecipeRef tea = Access::recipes(screen()).at(1);
        QCOMPARE(Access::selected(screen()), tea);

        QLineEdit* search = panel()->searchField();
        QTest::mouseClick(search, Qt::LeftButton);
        QTest::keyClicks(search, QStringLiteral("egg"));
        // "egg" matches Poached Egg and Egg Custard whatever the case, so the selected Green Tea
        // has no card, yet it stays selected.
        QCOMPARE(panel()->model()->rowCount(), 2);
        QCOMPARE(Access::selected(screen()), tea);

        search->selectAll();
        QTest::keyClick(search, Qt::Key_Backspace);
        QCOMPARE(panel()->model()->rowCount(), 3);
        QCOMPARE(Access::selected(screen()), tea);
        // Searching changes the view alone and must not mark the file as changed.
        QVERIFY(!Access::unsaved(screen()));
    }

    // Each command of the book changes the cards it concerns, in the unfiltered view row by row,
    // and a filtered, sorted view shows what the filter gives for the changed list.
    void bookCommandsChangeTheirCardsAlone_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("sortByName");
        QTest::newRow("unfiltered") << "" << false;
        QTest::newRow("searched and sorted") << "ea" << true;
    }
    void bookCommandsChangeTheirCardsAlone() {
        QFETCH(QString, query);
        QFETCH(bool, sortByName);
        Access::setRecipes(screen(),
                           refsNamed({"Tea", "Poached Egg", "Steak", "Green Tea"}, 160, 10), false);
        QLineEdit* search = panel()->searchField();
        QTest::keyClicks(search, query);
        if (sortByName) {
            auto* sort = panel()->findChild<QComboBox*>(QStringLiteral("sortSelector"));
            sort->setFocus();
            QTest::keyClick(sort, Qt::Key_N);
        }
        RecipeListModel* model = panel()->model();
        QSignalSpy resets(model, &QAbstractItemModel::modelReset);
        QSignalSpy moves(model, &QAbstractItemModel::rowsMoved);
        RecipeBook& book = screen().book();
        const auto shownMatchesTheBook = [&] {
            return namesOf(model->recipes()) ==
                   namesOf(RecipeListFilter::filteredRecipes(
                       book.recipes(), query, QStringLiteral("All"),
                       sortByName ? SortOrder::name : SortOrder::custom));
        };

        QCOMPARE(search->text(), query);
        QCOMPARE(model->rowCount(), query.isEmpty() ? 4 : 3);
        QVERIFY(shownMatchesTheBook());

        book.add(makeRecipe(QStringLiteral("Beef Stew"), 300));
        QVERIFY(shownMatchesTheBook());
        book.replace(book.recipes().at(0), makeRecipe(QStringLiteral("Herbal Tea"), 200));
        QVERIFY(shownMatchesTheBook());
        book.move(3, 0);
        QVERIFY(shownMatchesTheBook());
        // The view hears of the move, so that its cards and selection move with the row.
        QCOMPARE(moves.count(), query.isEmpty() ? 1 : 0);
        book.remove(book.recipes().at(1));
        QVERIFY(shownMatchesTheBook());
        QCOMPARE(model->rowOf(book.selected()) >= 0, true);
        if (query.isEmpty()) {
            QCOMPARE(resets.count(), 0);
        }
    }

    void recipesThatShareANameStayApart() {
        Access::setRecipes(screen(), refsNamed({"Tea", "Tea", "Soup"}, 160, 10), false);
        const RecipeRef second = Access::recipes(screen()).at(1);
        clickRow(1);
        QCOMPARE(Access::selected(screen()), second);

        // Dragging the pressed namesake moves that very recipe.
        QVERIFY(panel()->model()->moveRows({}, 1, 1, {}, 3));
        QCOMPARE(Access::recipes(screen()).at(2), second);
        QCOMPARE(Access::selected(screen()), second);
    }
};

// Builds a main with a QApplication, which the widgets need before the first test creates a
// screen.
QTEST_MAIN(TestHomeScreenRecipeList)
#include "test_home_screen_recipe_list.moc"
