#include "support/recipe_fixtures.h"
#include "utils/recipe_list_filter.h"
#include "utils/recipe_list_index.h"

#include <QTest>

using namespace hobwright;
using hobwright::testing::makeRecipe;

namespace {

const QStringList words{"Poached egg", "Eggnog",      "Steak", "tea",  "Crème brûlée",
                        "Seared Cod",  "EGG custard", "Rice",  "steak"};

// Names that repeat, in both cases, so that ties in each sort order are many.
RecipeRef recipeNumber(int i) {
    const QString name =
        words.at(i % words.size()) + (i % 3 == 0 ? QString() : QString::number(i % 7));
    return std::make_shared<Recipe>(makeRecipe(name, 75 + (i * 37) % 436));
}

// The list after every kind of change the book reports, made to the index and to a plain copy
// that the plain filter then looks through.
RecipeRefs changeBoth(RecipeListIndex& index, RecipeRefs list) {
    list.insert(list.begin(), recipeNumber(1001));
    index.insert(0, list, 0);
    list.insert(list.end(), {recipeNumber(1002), recipeNumber(1003)});
    index.insert(int(list.size()) - 2, list, int(list.size()) - 1);
    list.erase(list.begin() + int(list.size()) / 2);
    index.remove(int(list.size()) / 2);
    for (const auto& [from, to] :
         {std::pair{1, int(list.size()) - 1}, std::pair{int(list.size()) - 2, 0}}) {
        RecipeRef moved = list[std::size_t(from)];
        list.erase(list.begin() + from);
        list.insert(list.begin() + to, moved);
        index.move(from, to);
    }
    list[3] = recipeNumber(1004);
    index.change(3, list[3]);
    return list;
}

} // namespace

class TestRecipeListIndex : public QObject {
    Q_OBJECT

private slots:
    // The index's filters and kept sort orders show exactly what the plain filter shows, after
    // the list has changed row by row; a large list is looked through in parts, in parallel.
    void filtersMatchThePlainFilterAfterChanges_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("small list") << 40;
        QTest::newRow("list looked through in parts") << 60000;
    }
    void filtersMatchThePlainFilterAfterChanges() {
        QFETCH(int, size);
        RecipeRefs list;
        for (int i = 0; i < size; ++i) {
            list.push_back(recipeNumber(i));
        }
        RecipeListIndex index;
        index.reset(list);
        list = changeBoth(index, list);
        QVERIFY(index.holds(list));
        for (const QString& query : {QString(), QStringLiteral("e"), QStringLiteral("EGG"),
                                     QStringLiteral("crème"), QStringLiteral("zz")}) {
            for (const QString& category :
                 {RecipeListFilter::allCategories, QStringLiteral("Eggs")}) {
                const std::optional<RecipeCategory> wanted =
                    RecipeListFilter::categoryNamed(category);
                for (const SortOrder order :
                     {SortOrder::custom, SortOrder::name, SortOrder::temperature}) {
                    const RecipeRefs shown = index.recipesAt(
                        index.filter(query.toLower(), wanted ? &*wanted : nullptr, order));
                    QVERIFY2(
                        shown == RecipeListFilter::filteredRecipes(list, query, category, order),
                        qPrintable(query + " " + category + " " + QString::number(int(order))));
                }
            }
        }
        const RecipeListIndex::Positions byName =
            index.filter(QStringLiteral("e"), nullptr, SortOrder::name);
        QCOMPARE(index.recipesAt(index.filter(byName, QStringLiteral("egg"))),
                 RecipeListFilter::filteredRecipes(list, QStringLiteral("egg"),
                                                   RecipeListFilter::allCategories,
                                                   SortOrder::name));
    }

    void positionOfFindsTheVeryRecipe() {
        RecipeRefs list;
        for (int i = 0; i < 30; ++i) {
            list.push_back(recipeNumber(i % 5)); // namesakes, each its own object
        }
        RecipeListIndex index;
        index.reset(list);
        list = changeBoth(index, list);
        for (std::size_t row = 0; row < list.size(); ++row) {
            QCOMPARE(index.positionOf(list[row]), int(row));
        }
        QCOMPARE(index.positionOf(recipeNumber(1)), -1);
        QCOMPARE(index.positionOf(nullptr), -1);
    }
};

QTEST_MAIN(TestRecipeListIndex)
#include "test_recipe_list_index.moc"
