/*
 * Checks RecipeListFilter: which recipes a search text, a category name and a sort order let
 * through, whether a view counts as filtered, and how a row is moved. The helpers build recipes
 * from bare names, and most results are compared as lists of names, so order counts as well as
 * membership. Qt Test runs a slot once for each row of the slot named like it with _data at the
 * end. The refusal test loads translators into the application object and takes them out again
 * after each language.
 */
#include "services/ui_language.h"
#include "support/recipe_fixtures.h"
#include "utils/recipe_list_filter.h"

#include <QScopeGuard>
#include <QTest>
#include <QTranslator>

using namespace hobwright;
using hobwright::testing::makeRecipe;
using hobwright::testing::namesOf;

namespace {

// Each call makes a new object, so two recipes of one name still differ when their pointers are
// compared.
RecipeRef ref(const QString& name, int fahrenheit = 212) {
    return std::make_shared<Recipe>(makeRecipe(name, fahrenheit));
}

RecipeRefs refs(const QStringList& names) {
    RecipeRefs result;
    for (const QString& name : names) {
        result.push_back(ref(name));
    }
    return result;
}

} // namespace

class TestRecipeListFilter : public QObject {
    Q_OBJECT

private slots:
    void searchKeepsNamesContainingTheQuery_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("expected");
        const QString all = QStringLiteral("All");
        QTest::newRow("upper-case query")
            << "EGG" << QStringList{"Poached egg", "Eggnog", "Egg custard"};
        // "Poached egg" and "Eggnog" have no space right after "egg", so only "Egg custard"
        // matches. In the row below, the space must come before "egg", which leaves only "Poached
        // egg".
        QTest::newRow("trailing space not trimmed") << "egg " << QStringList{"Egg custard"};
        QTest::newRow("leading space not trimmed") << " egg" << QStringList{"Poached egg"};
        QTest::newRow("match inside a word") << "gno" << QStringList{"Eggnog"};
        // Lower-casing has to reach beyond ASCII: È must become è before the names are compared.
        QTest::newRow("accented letters lower-cased") << "CRÈME" << QStringList{"Crème brûlée"};
        QTest::newRow("no match") << "steak" << QStringList{};
        QTest::newRow("empty query keeps all")
            << "" << QStringList{"Poached egg", "Eggnog", "Egg custard", "Crème brûlée", "Tea"};
    }
    void searchKeepsNamesContainingTheQuery() {
        QFETCH(QString, query);
        QFETCH(QStringList, expected);
        const RecipeRefs recipes =
            refs({"Poached egg", "Eggnog", "Egg custard", "Crème brûlée", "Tea"});
        // The custom order leaves the recipes as they stand in the source, so the expected names
        // follow the order of the list above.
        const RecipeRefs shown =
            RecipeListFilter::filteredRecipes(recipes, query, "All", SortOrder::custom);
        QCOMPARE(namesOf(shown), expected);
    }

    void categoryFilterKeepsOnlyThatCategory() {
        // The recipes differ in nothing but their names, so the category comes from the name:
        // "Tea" lands in Beverages and "Mystery", which fits no other, in Other.
        const RecipeRefs recipes = refs({"Tea", "Mystery", "Poached egg"});
        QCOMPARE(
            namesOf(RecipeListFilter::filteredRecipes(recipes, "", "Other", SortOrder::custom)),
            QStringList{"Mystery"});
        QCOMPARE(
            namesOf(RecipeListFilter::filteredRecipes(recipes, "", "Beverages", SortOrder::custom)),
            QStringList{"Tea"});
        QCOMPARE(RecipeListFilter::filteredRecipes(recipes, "", "All", SortOrder::custom).size(),
                 3u);
        // A name that is no category keeps nothing rather than everything.
        QVERIFY(
            RecipeListFilter::filteredRecipes(recipes, "", "Nonsense", SortOrder::custom).empty());
    }

    void sortsByNameIgnoringCaseAndByTemperatureHottestFirst() {
        // Every sort order gives a different sequence here. Comparing by character code would put
        // "Banana bread" and "Zest" before "apple pie", and the temperatures 450, 350, 212, 100
        // run against the names.
        const RecipeRefs recipes{ref("Banana bread", 212), ref("tea", 450), ref("apple pie", 350),
                                 ref("Zest", 100)};
        QCOMPARE(namesOf(RecipeListFilter::filteredRecipes(recipes, "", "All", SortOrder::name)),
                 (QStringList{"apple pie", "Banana bread", "tea", "Zest"}));
        QCOMPARE(
            namesOf(RecipeListFilter::filteredRecipes(recipes, "", "All", SortOrder::temperature)),
            (QStringList{"tea", "apple pie", "Banana bread", "Zest"}));
        QCOMPARE(namesOf(RecipeListFilter::filteredRecipes(recipes, "", "All", SortOrder::custom)),
                 (QStringList{"Banana bread", "tea", "apple pie", "Zest"}));
    }

    void filteringNeverChangesTheSourceAndKeepsTheObjects() {
        const RecipeRefs recipes{ref("b", 300), ref("a", 400)};
        const RecipeRefs shown =
            RecipeListFilter::filteredRecipes(recipes, "", "All", SortOrder::name);
        QCOMPARE(namesOf(recipes), (QStringList{"b", "a"}));
        // Compares the shared pointers, not the names: "a" comes first in the result and is the
        // same object that stands last in the source, not a copy.
        QCOMPARE(shown.front(), recipes.back());
    }

    void isFiltered_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("category");
        QTest::addColumn<SortOrder>("sortOrder");
        QTest::addColumn<bool>("filtered");
        QTest::newRow("defaults") << ""
                                  << "All" << SortOrder::custom << false;
        // A single blank already counts as a search, in line with the matching above, which trims
        // nothing.
        QTest::newRow("search") << " "
                                << "All" << SortOrder::custom << true;
        QTest::newRow("category") << ""
                                  << "Other" << SortOrder::custom << true;
        QTest::newRow("sort alone") << ""
                                    << "All" << SortOrder::name << true;
    }
    void isFiltered() {
        QFETCH(QString, query);
        QFETCH(QString, category);
        QFETCH(SortOrder, sortOrder);
        QFETCH(bool, filtered);
        QCOMPARE(RecipeListFilter::isFiltered(query, category, sortOrder), filtered);
    }

    void reorderRecipe_data() {
        QTest::addColumn<int>("oldIndex");
        QTest::addColumn<int>("newIndex");
        QTest::addColumn<QStringList>("expected");
        // newIndex is a gap between rows, counted before the row is taken out. Moving 0 to gap 3
        // puts "a" in front of "d", so it ends at index 2.
        QTest::newRow("first below third") << 0 << 3 << QStringList{"b", "c", "a", "d"};
        QTest::newRow("last to top") << 3 << 0 << QStringList{"d", "a", "b", "c"};
        // With four recipes, gap 4 lies after the last one and is a valid target.
        QTest::newRow("to the end") << 1 << 4 << QStringList{"a", "c", "d", "b"};
        // Gaps 2 and 3 are the two sides of row 2, so both this row and the next leave the list
        // unchanged.
        QTest::newRow("own place") << 2 << 2 << QStringList{"a", "b", "c", "d"};
        QTest::newRow("just below itself") << 2 << 3 << QStringList{"a", "b", "c", "d"};
        // The last valid row is 3, so an old index of 4 names no recipe and the list must stay
        // untouched.
        QTest::newRow("out of range ignored") << 4 << 0 << QStringList{"a", "b", "c", "d"};
    }
    void reorderRecipe() {
        QFETCH(int, oldIndex);
        QFETCH(int, newIndex);
        QFETCH(QStringList, expected);
        RecipeRefs recipes = refs({"a", "b", "c", "d"});
        RecipeListFilter::reorderRecipe(recipes, oldIndex, newIndex);
        QCOMPARE(namesOf(recipes), expected);
    }

    // The snack bar shows the refusal in the user's language.
    void reorderRefusalsSpeakEveryLanguage() {
        // Called again for each language, because the texts are looked up at the moment of the
        // call. Each entry has just one reason to refuse: a search, a category, or a sort order.
        const auto refusals = [] {
            return QStringList{RecipeListFilter::reorderRefusal(
                                   QStringLiteral("tea"), QStringLiteral("All"), SortOrder::custom),
                               RecipeListFilter::reorderRefusal(QString(), QStringLiteral("Eggs"),
                                                                SortOrder::custom),
                               RecipeListFilter::reorderRefusal(QString(), QStringLiteral("All"),
                                                                SortOrder::name)};
        };
        const QStringList english = refusals();
        QCOMPARE(english.first(), QStringLiteral("Clear the search to reorder"));
        for (const UiLanguage::Choice& choice : UiLanguage::available()) {
            // In the source language the texts equal the English ones, so the inequality below
            // would fail.
            if (choice.code == UiLanguage::sourceLanguage) {
                continue;
            }
            // Runs at the end of each pass, also when a check returns early, so a leftover
            // translator cannot answer for a text that the next language lacks.
            const auto cleanup = qScopeGuard([] {
                for (QTranslator* translator :
                     QCoreApplication::instance()->findChildren<QTranslator*>()) {
                    QCoreApplication::removeTranslator(translator);
                    delete translator;
                }
            });
            QCOMPARE(UiLanguage::install(*QCoreApplication::instance(), choice.code), choice.code);
            const QStringList shown = refusals();
            for (qsizetype i = 0; i < shown.size(); ++i) {
                // Qt falls back to the source text when a translation is absent, so a text equal
                // to the English one counts as untranslated.
                QVERIFY2(!shown[i].isEmpty() && shown[i] != english[i],
                         qPrintable(choice.code + QLatin1Char(' ') + english[i]));
            }
        }
    }

    void reorderMovesThePressedRecipeAmongNamesakes() {
        RecipeRefs recipes = refs({"Tea", "Tea", "Soup"});
        const RecipeRef second = recipes[1];
        // Gap 3 is the end of the list. The names alone could not tell which "Tea" was moved, so
        // the check below compares the object.
        RecipeListFilter::reorderRecipe(recipes, 1, 3);
        QCOMPARE(recipes.back(), second);
    }
};

// Creates a QCoreApplication without a display; the language test needs that object to install
// translators on.
QTEST_GUILESS_MAIN(TestRecipeListFilter)
#include "test_recipe_list_filter.moc"
