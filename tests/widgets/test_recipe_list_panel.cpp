/*
 * Drives the recipe list panel the way its owner would: a test hands it a state with setState,
 * acts on the list, the search field or the clear button, and checks the model, the count line and
 * the signals. The panel reports a wish by signal, and the next setState stands for the owner's
 * answer. Small lists are ready when setState returns; for tens of thousands of recipes an index
 * is built apart, and tests wait for isIndexing to end or the count line to change. The last tests
 * look at the model's signals, the focus ring and the chip text.
 */
#include "support/recipe_fixtures.h"
#include "theme/hobwright_theme.h"
#include "utils/recipe_list_filter.h"
#include "widgets/common/keyboard_focus_ring.h"
#include "widgets/list/recipe_card_delegate.h"
#include "widgets/list/recipe_list_model.h"
#include "widgets/list/recipe_list_panel.h"
#include "widgets/views/temperature_chip.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace hobwright;
using hobwright::testing::makeRecipe;
using hobwright::testing::namesOf;

namespace {

// Each call makes a new object, so two recipes with the same name and temperature are still two
// different pointers. Tests that compare RecipeRef values rely on this.
RecipeRef ref(const QString& name, int fahrenheit = 212) {
    return std::make_shared<Recipe>(makeRecipe(name, fahrenheit));
}

// Two of the three names contain egg, in different case, and the temperatures 180, 160 and 212 all
// differ. Each call builds new objects, so lists from two calls match by name but not by pointer.
RecipeRefs threeRecipes() {
    return {ref("Poached egg", 180), ref("Eggnog", 160), ref("Tea")};
}

// A panel shown at a fixed size from its construction on, since checks with isVisible would fail
// on a hidden one. The accessors look the children up by object name and give null if a name has
// changed.
struct Panel {
    RecipeListPanel widget;
    Panel() {
        widget.resize(350, 600);
        widget.show();
    }
    QLabel* count() { return widget.findChild<QLabel*>("countLine"); }
    QPushButton* clear() { return widget.findChild<QPushButton*>("clearFilters"); }
    QLineEdit* search() { return widget.findChild<QLineEdit*>("searchField"); }
    // The point is in the coordinates of the list's viewport, so clicks have to be sent to the
    // viewport and not to the list.
    QPoint rowCentre(int row) {
        QListView* list = widget.listView();
        return list->visualRect(list->model()->index(row, 0)).center();
    }
};

} // namespace

// No test leaves anything behind for another: panels, models and spies are locals.
class TestRecipeListPanel : public QObject {
    Q_OBJECT

private slots:
    // The columns after the sort order are the expected outcome. A query, a category or another
    // sort order brings the clear button and turns dragging off, even where all three recipes
    // remain: name order alone reads SHOWING 3 OF 3. EGG finds two in spite of its case.
    void countLineAndClearFollowTheFilters_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("category");
        QTest::addColumn<SortOrder>("sortOrder");
        QTest::addColumn<QString>("countLine");
        QTest::addColumn<bool>("clearShown");
        QTest::addColumn<bool>("draggable");
        QTest::newRow("unfiltered") << ""
                                    << "All" << SortOrder::custom << "RECIPES (3)" << false << true;
        QTest::newRow("search") << "EGG"
                                << "All" << SortOrder::custom << "SHOWING 2 OF 3" << true << false;
        QTest::newRow("nothing matches")
            << "x"
            << "All" << SortOrder::custom << "SHOWING 0 OF 3" << true << false;
        QTest::newRow("name order alone")
            << ""
            << "All" << SortOrder::name << "SHOWING 3 OF 3" << true << false;
        QTest::newRow("category") << ""
                                  << "Eggs" << SortOrder::custom << "SHOWING 2 OF 3" << true
                                  << false;
        QTest::newRow("empty category")
            << ""
            << "Other" << SortOrder::custom << "SHOWING 0 OF 3" << true << false;
    }
    void countLineAndClearFollowTheFilters() {
        QFETCH(QString, query);
        QFETCH(QString, category);
        QFETCH(SortOrder, sortOrder);
        QFETCH(QString, countLine);
        QFETCH(bool, clearShown);
        QFETCH(bool, draggable);
        Panel panel;
        panel.widget.setState({.recipes = threeRecipes(),
                               .searchQuery = query,
                               .selectedCategory = category,
                               .sortOrder = sortOrder});
        QCOMPARE(panel.count()->text(), countLine);
        QCOMPARE(panel.clear()->isVisible(), clearShown);
        QCOMPARE(panel.search()->text(), query);
        // Dragging depends on both sides: the view offers the internal move and the model permits
        // it, so the two must agree.
        QCOMPARE(panel.widget.listView()->dragDropMode() == QAbstractItemView::InternalMove,
                 draggable);
        QCOMPARE(panel.widget.model()->isReorderable(), draggable);
    }

    void typingReportsTheWholeUntrimmedText() {
        Panel panel;
        panel.widget.setState({.recipes = threeRecipes()});
        QSignalSpy spy(&panel.widget, &RecipeListPanel::searchChanged);
        QTest::keyClicks(panel.search(), "egg ");
        QCOMPARE(spy.last().at(0).toString(), QStringLiteral("egg "));
    }

    void clearEmptiesTheSearchAndAsksForAReset() {
        Panel panel;
        panel.widget.setState(
            {.recipes = threeRecipes(), .searchQuery = "egg", .sortOrder = SortOrder::temperature});
        QSignalSpy spy(&panel.widget, &RecipeListPanel::clearRequested);
        // The click empties the field at once, but the rest is just asked for by signal. The state
        // set below plays the owner's answer and brings back the plain count.
        QTest::mouseClick(panel.clear(), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QVERIFY(panel.search()->text().isEmpty());
        panel.widget.setState({.recipes = threeRecipes()});
        QCOMPARE(panel.count()->text(), QStringLiteral("RECIPES (3)"));
        QVERIFY(!panel.clear()->isVisible());
    }

    void clickSelectsThePressedObjectAndHighlightsNamesakes() {
        // Two separate Teas: the click must report the second object itself, not its equal in row
        // 0, while the highlight covers both Teas and leaves Soup alone.
        const RecipeRefs recipes{ref("Tea"), ref("Tea"), ref("Soup")};
        Panel panel;
        panel.widget.setState({.recipes = recipes});
        QSignalSpy spy(&panel.widget, &RecipeListPanel::recipeSelected);
        QTest::mouseClick(panel.widget.listView()->viewport(), Qt::LeftButton, {},
                          panel.rowCentre(1));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<RecipeRef>(), recipes[1]);

        panel.widget.setState({.recipes = recipes, .selectedRecipe = recipes[1]});
        const RecipeListModel* model = panel.widget.model();
        QVERIFY(model->index(0).data(RecipeListModel::SelectedRole).toBool());
        QVERIFY(model->index(1).data(RecipeListModel::SelectedRole).toBool());
        QVERIFY(!model->index(2).data(RecipeListModel::SelectedRole).toBool());
    }

    void selectedCardIsPaintedWithTheSelectedBackground() {
        const RecipeRefs recipes{ref("Tea"), ref("Soup")};
        Panel panel;
        panel.widget.setState({.recipes = recipes, .selectedRecipe = recipes[0]});
        QListView* list = panel.widget.listView();
        QVERIFY(QTest::qWaitForWindowExposed(&panel.widget));
        list->doItemsLayout();
        const QImage image = list->viewport()->grab().toImage();
        // Just inside the card's left border, level with the card's middle.
        auto cardPixel = [&](int row) {
            // The point lies 4 pixels inside the card's top left corner, past the margins around
            // the card. Logical coordinates are used as picture coordinates, which agrees at a
            // device pixel ratio of 1.
            const QRect rect = list->visualRect(list->model()->index(row, 0));
            return image.pixelColor(rect.left() + RecipeCardDelegate::cardMarginX + 4,
                                    rect.top() + RecipeCardDelegate::cardMarginY + 4);
        };
        QCOMPARE(cardPixel(0), QColor(0x3D, 0x3D, 0x3D));
        QCOMPARE(cardPixel(1), QColor(0x2D, 0x2D, 0x2D));
    }

    // A new selection changes no rows: the view keeps its place and only the cards are repainted.
    void selectingKeepsTheRowsAndTheScrollPosition() {
        RecipeRefs recipes;
        // 200 cards are far more than a panel 600 pixels high can hold, so there is something to
        // scroll; the range appears with the layout, hence the retry below.
        for (int i = 0; i < 200; ++i) {
            recipes.push_back(ref(QStringLiteral("Dish %1").arg(i)));
        }
        Panel panel;
        panel.widget.setState({.recipes = recipes});
        QListView* list = panel.widget.listView();
        QScrollBar* scroll = list->verticalScrollBar();
        QTRY_VERIFY(scroll->maximum() > 0);
        scroll->setValue(scroll->maximum() / 2);
        const int scrolled = scroll->value();
        QVERIFY(scrolled > 0);
        // The spies start after the list is loaded, so they count just what the selection causes.
        // The selected role has to answer differently afterwards although no dataChanged is sent.
        QSignalSpy resets(panel.widget.model(), &QAbstractItemModel::modelReset);
        QSignalSpy changes(panel.widget.model(), &QAbstractItemModel::dataChanged);
        QSignalSpy clicks(&panel.widget, &RecipeListPanel::recipeSelected);
        // Kept across the second setState and read again at the end; a plain index like this stays
        // usable because the model is not reset and its rows do not move.
        const QModelIndex pressed = list->indexAt(list->viewport()->rect().center());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(pressed).center());
        QCOMPARE(clicks.count(), 1);

        panel.widget.setState({.recipes = recipes,
                               .selectedRecipe = clicks.at(0).at(0).value<RecipeRef>(),
                               .listUnchanged = true});
        QCOMPARE(resets.count(), 0);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(scroll->value(), scrolled);
        QVERIFY(pressed.data(RecipeListModel::SelectedRole).toBool());
    }

    // However the search grows and shrinks, the list shows what the filter gives for it.
    void successiveSearchesShowWhatTheFilterGives_data() {
        QTest::addColumn<QString>("category");
        QTest::addColumn<SortOrder>("sortOrder");
        QTest::newRow("all, custom order") << "All" << SortOrder::custom;
        QTest::newRow("eggs by name") << "Eggs" << SortOrder::name;
        QTest::newRow("all by temperature") << "All" << SortOrder::temperature;
    }
    void successiveSearchesShowWhatTheFilterGives() {
        QFETCH(QString, category);
        QFETCH(SortOrder, sortOrder);
        const RecipeRefs recipes{
            ref("Poached egg", 180), ref("Eggnog", 160),       ref("Tea"),
            ref("Egg custard", 170), ref("Seared steak", 450), ref("Scrambled EGGS", 190),
            ref("Green tea", 175)};
        Panel panel;
        // The queries grow, shrink and then change to another letter, so a result derived from the
        // one before would show if it kept too few or too many recipes. The expected list is
        // worked out afresh for each query.
        for (const char* query : {"", "e", "eg", "egg", "eggs", "eg", "e", "t", "te", ""}) {
            panel.widget.setState({.recipes = recipes,
                                   .searchQuery = QString::fromLatin1(query),
                                   .selectedCategory = category,
                                   .sortOrder = sortOrder,
                                   .listUnchanged = true});
            QCOMPARE(
                namesOf(panel.widget.model()->recipes()),
                namesOf(RecipeListFilter::filteredRecipes(recipes, query, category, sortOrder)));
        }
    }

    void dragOfTheFirstCardBelowTheThirdIsReportedAsTheListGivesIt() {
        Panel panel;
        panel.widget.setState({.recipes = threeRecipes()});
        QSignalSpy spy(&panel.widget, &RecipeListPanel::reorderRequested);
        // QListView turns an internal move into moveRows with the position before removal.
        RecipeListModel* model = panel.widget.model();
        // The destination 3 is counted with the card still in place: Poached egg goes in front of
        // row 3 and ends up in row 2. The signal passes on 0 and 3, so its receiver has to allow
        // for the removal itself.
        QVERIFY(model->moveRows({}, 0, 1, {}, 3));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 0);
        QCOMPARE(spy.at(0).at(1).toInt(), 3);
        QCOMPARE(namesOf(model->recipes()), (QStringList{"Eggnog", "Tea", "Poached egg"}));
    }

    void dropsThatMoveNothingAreIgnored() {
        Panel panel;
        panel.widget.setState({.recipes = threeRecipes()});
        QSignalSpy spy(&panel.widget, &RecipeListPanel::reorderRequested);
        RecipeListModel* model = panel.widget.model();
        // Row 1 dropped in front of itself or in front of row 2 stays where it is. Both calls
        // report success, yet no signal follows. In name order, further down, the model refuses
        // the move outright and returns false.
        QVERIFY(model->moveRows({}, 1, 1, {}, 1));
        QVERIFY(model->moveRows({}, 1, 1, {}, 2));
        panel.widget.setState({.recipes = threeRecipes(), .sortOrder = SortOrder::name});
        QVERIFY(!model->moveRows({}, 0, 1, {}, 3));
        QCOMPARE(spy.count(), 0);
    }

    // A list too large to work out within a frame is shown at once as it is; the search typed
    // meanwhile applies when its index arrives, to the list that was asked for last.
    void aLargeListIsShownAtOnceAndFilteredWhenItsIndexArrives() {
        Panel panel;
        const auto largeList = [](const QString& name, int count) {
            RecipeRefs list;
            for (int i = 0; i < count; ++i) {
                // Even rows carry the given name and odd rows are numbered Teas, so half of a list
                // matches its name.
                list.push_back(ref(i % 2 == 0 ? name : QStringLiteral("Tea %1").arg(i)));
            }
            return list;
        };
        // The lengths differ by two, so the row count tells which list is shown. The second comes
        // while the first one's index may still be in the making, and that index must not be
        // applied to it.
        const RecipeRefs first = largeList(QStringLiteral("Poached egg"), 60000);
        const RecipeRefs second = largeList(QStringLiteral("Eggnog"), 60002);
        panel.widget.setState({.recipes = first});
        QCOMPARE(panel.widget.model()->rowCount(), 60000);
        panel.widget.setState({.recipes = second, .selectedRecipe = second[2]});
        QCOMPARE(panel.widget.model()->rowCount(), 60002);
        QCOMPARE(panel.widget.model()->rowOf(second[2]), 2);
        QTest::keyClicks(panel.search(), QStringLiteral("nog"));
        panel.widget.setState({.recipes = second,
                               .selectedRecipe = second[2],
                               .searchQuery = "nog",
                               .listUnchanged = true});
        // Of 60002 rows, the even ones from 0 to 60000 are Eggnog, which makes 30001. The recipe
        // from row 2 is the second of them and moves to row 1, taking the current index along.
        QTRY_COMPARE(panel.count()->text(), QStringLiteral("SHOWING 30001 OF 60002"));
        QCOMPARE(panel.widget.model()->recipeAt(1), second[2]);
        QCOMPARE(panel.widget.listView()->currentIndex().row(), 1);
    }

    // While a large list's index is built, the list is at hand only in file order: a sorted or
    // filtered view shows a note in place of cards, and the cards it asks for once the index
    // arrives; the view in file order shows the list at once.
    void aSortedOrFilteredViewWaitsForTheIndexOfALargeList_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("category");
        QTest::addColumn<SortOrder>("sortOrder");
        QTest::addColumn<QString>("countLine");
        QTest::addColumn<QString>("spokenCount");
        QTest::addColumn<QString>("note");
        // Sorting drops no recipe, so the number is known before the index arrives and the line
        // can state it. A search or category leaves it open, and the line shows an ellipsis until
        // then.
        QTest::newRow("by name") << ""
                                 << "All" << SortOrder::name << "SHOWING 60002 OF 60002"
                                 << "Showing 60002 of 60002 recipes"
                                 << "Sorting 60002 recipes…";
        QTest::newRow("search") << "nog"
                                << "All" << SortOrder::custom << "SHOWING … OF 60002"
                                << "Searching 60002 recipes"
                                << "Searching 60002 recipes…";
        QTest::newRow("category by temperature")
            << ""
            << "Eggs" << SortOrder::temperature << "SHOWING … OF 60002"
            << "Searching 60002 recipes"
            << "Searching 60002 recipes…";
    }
    void aSortedOrFilteredViewWaitsForTheIndexOfALargeList() {
        QFETCH(QString, query);
        QFETCH(QString, category);
        QFETCH(SortOrder, sortOrder);
        QFETCH(QString, countLine);
        QFETCH(QString, spokenCount);
        QFETCH(QString, note);
        RecipeRefs recipes;
        // Numbers run downwards, so file order differs from name order. Index 7 holds number
        // 59994, an even one and so an Eggnog, which stays in the list under each of the three
        // views. Names are unique, so the name is enough to identify it at the end.
        for (int i = 60001; i >= 0; --i) {
            recipes.push_back(i % 2 == 0 ? ref(QStringLiteral("Eggnog %1").arg(i), 100 + i % 300)
                                         : ref(QStringLiteral("Tea %1").arg(i)));
        }
        Panel panel;
        panel.widget.setState({.recipes = threeRecipes(), .selectedRecipe = threeRecipes()[0]});
        auto* noteText = panel.widget.findChild<QLabel*>("indexingText");
        const RecipeListPanel::State asked{.recipes = recipes,
                                           .selectedRecipe = recipes[7],
                                           .searchQuery = query,
                                           .selectedCategory = category,
                                           .sortOrder = sortOrder};
        panel.widget.setState(asked);
        QVERIFY(panel.widget.isIndexing());
        // The three cards of the list before must be gone as well: the model is empty while the
        // note stands in their place.
        QCOMPARE(panel.widget.model()->rowCount(), 0);
        QVERIFY(noteText->isVisible());
        QCOMPARE(noteText->text(), note);
        QCOMPARE(panel.count()->text(), countLine);
        QCOMPARE(panel.count()->accessibleName(), spokenCount);
        QVERIFY(panel.clear()->isVisible());

        // Back to the file's order and again to the view asked for, before the index arrives.
        RecipeListPanel::State plain = asked;
        plain.searchQuery.clear();
        plain.selectedCategory = QStringLiteral("All");
        plain.sortOrder = SortOrder::custom;
        plain.listUnchanged = true;
        panel.widget.setState(plain);
        QCOMPARE(panel.widget.model()->rowOf(recipes[7]), 7);
        QVERIFY(!noteText->isVisible());
        QCOMPARE(panel.count()->text(), QStringLiteral("RECIPES (60002)"));
        RecipeListPanel::State again = asked;
        again.listUnchanged = true;
        panel.widget.setState(again);
        QVERIFY(panel.widget.isIndexing());
        QCOMPARE(panel.widget.model()->rowCount(), 0);

        QTRY_VERIFY(!panel.widget.isIndexing());
        QVERIFY(!noteText->isVisible());
        // The filter's direct result is the measure: the index must lead to the same names in the
        // same order and to the same count.
        const RecipeRefs expected =
            RecipeListFilter::filteredRecipes(recipes, query, category, sortOrder);
        QCOMPARE(namesOf(panel.widget.model()->recipes()), namesOf(expected));
        QCOMPARE(panel.count()->text(),
                 RecipeListPanel::countText(true, int(expected.size()), int(recipes.size())));
        QCOMPARE(panel.widget.listView()->currentIndex().data().toString(), recipes[7]->name());
    }

    // An index prepared for a list that may come next serves that very list alone, and only
    // until it is forgotten; any other list is indexed as it comes.
    void aPreparedIndexServesItsOwnListAlone_data() {
        QTest::addColumn<bool>("theListPrepared");
        QTest::addColumn<bool>("forgottenFirst");
        QTest::addColumn<bool>("shownAtOnce");
        QTest::newRow("its list") << true << false << true;
        QTest::newRow("another list") << false << false << false;
        QTest::newRow("forgotten first") << true << true << false;
    }
    void aPreparedIndexServesItsOwnListAlone() {
        QFETCH(bool, theListPrepared);
        QFETCH(bool, forgottenFirst);
        QFETCH(bool, shownAtOnce);
        const auto largeList = [](const QString& name) {
            auto list = std::make_shared<RecipeRefs>();
            // The numbers run from 159999 down to 100000, all of six digits, so sorting by text
            // equals sorting by number. The last entry is therefore first by name, which the check
            // of row 0 against back() uses.
            for (int i = 59999; i >= 0; --i) {
                list->push_back(ref(name + QString::number(100000 + i)));
            }
            return std::shared_ptr<const RecipeRefs>(std::move(list));
        };
        const auto prepared = largeList(QStringLiteral("Eggnog "));
        // For the first and third data row this is the very pointer given to prepareIndex, not a
        // copy; for the second it is a different list of the same length.
        const auto shown = theListPrepared ? prepared : largeList(QStringLiteral("Tea "));
        Panel panel;
        const RecipeListPanel::State small{.recipes = threeRecipes(), .sortOrder = SortOrder::name};
        panel.widget.setState(small);
        panel.widget.prepareIndex(prepared);
        QVERIFY(!panel.widget.isIndexing());
        RecipeListPanel::State unchanged = small;
        unchanged.listUnchanged = true;
        panel.widget.setState(unchanged); // the list shown stays as it is meanwhile
        QCOMPARE(panel.widget.model()->rowCount(), 3);
        // The wait also gives the index time to be built, which the data row that expects the list
        // at once needs.
        QTest::qWait(700); // the person takes a moment to choose
        if (forgottenFirst) {
            panel.widget.forgetPreparedIndex();
        }
        panel.widget.setState(
            {.recipes = *shown, .sortOrder = SortOrder::name, .sharedRecipes = shown});
        QCOMPARE(panel.widget.isIndexing(), !shownAtOnce);
        QTRY_VERIFY(!panel.widget.isIndexing());
        QCOMPARE(panel.widget.model()->recipeAt(0), shown->back());
        QCOMPARE(panel.widget.model()->rowCount(), 60000);
    }

    // Many rows added to a large list, an import added to it, are shown at once and searched
    // once the longer list's index, built apart, arrives: putting them into the sort orders one
    // by one would hold the window for as long as the list is long, per row.
    void aLargeAdditionIsShownAtOnceAndIndexedApart() {
        Panel panel;
        RecipeRefs list;
        for (int i = 0; i < 60000; ++i) {
            list.push_back(ref(QStringLiteral("Tea %1").arg(i)));
        }
        panel.widget.setState({.recipes = list});
        QTRY_VERIFY(!panel.widget.isIndexing());
        for (int i = 0; i < 60000; ++i) {
            list.push_back(ref(i % 2 == 0 ? QStringLiteral("Eggnog") : QStringLiteral("Tea")));
        }
        const auto shared = std::make_shared<const RecipeRefs>(list);
        const RecipeRef firstAdded = list[60000];
        using Change = RecipeListPanel::RowChange;
        // Both ends of the row change are included: 60000 to 119999 are the 60000 recipes added at
        // the end.
        panel.widget.setState({.recipes = *shared,
                               .selectedRecipe = firstAdded,
                               .rowChange = Change{Change::Kind::inserted, 60000, 119999},
                               .sharedRecipes = shared});
        QVERIFY(panel.widget.isIndexing());
        QCOMPARE(panel.widget.model()->rowCount(), 120000);
        QCOMPARE(panel.widget.model()->rowOf(firstAdded), 60000);
        QTest::keyClicks(panel.search(), QStringLiteral("nog"));
        panel.widget.setState({.recipes = *shared,
                               .selectedRecipe = firstAdded,
                               .searchQuery = "nog",
                               .listUnchanged = true,
                               .sharedRecipes = shared});
        // Half of the 60000 additions are Eggnog, beginning with the first, and none of the
        // earlier Teas match nog, so firstAdded moves from row 60000 to row 0.
        QTRY_COMPARE(panel.count()->text(), QStringLiteral("SHOWING 30000 OF 120000"));
        QCOMPARE(panel.widget.model()->recipeAt(0), firstAdded);
    }

    // The model keeps Qt's rules for its signals through every change the screen makes.
    void theModelKeepsTheItemModelRules() {
        RecipeListModel model;
        // The tester listens to the model from here on and reports a broken rule as a failure of
        // this test, so it is made before the first change.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        RecipeRefs recipes = threeRecipes();
        model.setRecipes(recipes, true);
        model.setSelectedRecipe(recipes[1]);
        QVERIFY(model.moveRows({}, 0, 1, {}, 3));
        model.setTemperatureUnit(TemperatureUnit::celsius);
        // The selected Eggnog is not in the new list of one, so the selection has no row until it
        // is cleared. The move above changed the model's order, not the local list, so recipes[2]
        // is still Tea.
        model.setRecipes({recipes[2]}, false);
        model.setSelectedRecipe(nullptr);
        model.setRecipes({}, true);
        QCOMPARE(model.rowCount(), 0);
    }

    // The ring of the keyboard's focus runs round the whole list, its right side over the scroll
    // bar, which the list lays out above its other children.
    void focusRingRunsRoundTheWholeList() {
        const KeyboardFocusRing ring;
        Panel panel;
        panel.widget.setState({.recipes = threeRecipes()});
        QVERIFY(QTest::qWaitForWindowActive(&panel.widget));
        QListView* list = panel.widget.listView();
        panel.search()->setFocus();
        // The focus goes to the list by Tab and not by setFocus, so it counts as keyboard focus.
        // Ten presses are the limit, so a list that cannot be reached fails below instead of
        // looping forever.
        for (int i = 0; i < 10 && QApplication::focusWidget() != list; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QTRY_COMPARE(ring.ringedWidget(), list);
        // A longer file comes in while the list has the focus: the scroll bar appears.
        RecipeRefs recipes;
        for (int i = 0; i < 30; ++i) {
            recipes.push_back(ref(QStringLiteral("Soup %1").arg(i)));
        }
        panel.widget.setState({.recipes = recipes});
        QTRY_VERIFY(list->verticalScrollBar()->isVisible());
        const QImage image = list->grab().toImage();
        const int middle = image.height() / 2;
        // Half way up, the first and the last column of the picture must have the ring's colour;
        // the last one lies over the scroll bar.
        QCOMPARE(image.pixelColor(0, middle), palette::focusRing);
        QCOMPARE(image.pixelColor(image.width() - 1, middle), palette::focusRing);
    }

    void chipTextFollowsTheUnit() {
        QCOMPARE(TemperatureChip::text(212, TemperatureUnit::fahrenheit), QStringLiteral("212°F"));
        // The expected number comes from the same conversion function, so this checks the unit and
        // the form of the text, not the conversion.
        QCOMPARE(TemperatureChip::text(212, TemperatureUnit::celsius),
                 QString::number(fahrenheitToCelsius(212)) + "°C");
    }
};

QTEST_MAIN(TestRecipeListPanel)
#include "test_recipe_list_panel.moc"
