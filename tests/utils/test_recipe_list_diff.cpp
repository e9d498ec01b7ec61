/*
 * Checks the comparison of two recipe lists, which sorts differences into recipes found only in
 * the first list, recipes found only in the second, and recipes of the same name whose settings
 * differ. The table writes recipes as short text; listOf turns that into recipes for the
 * comparison, and entriesOf turns the results back into text. A separate test alters one settings
 * byte at a time to show which bytes count.
 */
#include "support/recipe_fixtures.h"
#include "utils/recipe_list_diff.h"

#include <QTest>

using namespace hobwright;
using hobwright::testing::makeRecipe;

namespace {

// "Name@temperature" for each recipe: a list written as text in the table.
RecipeList listOf(const QStringList& entries) {
    RecipeList recipes;
    for (const QString& entry : entries) {
        // Splits at the first "@": "Tea@212" becomes the name "Tea" and the temperature 212.
        recipes.push_back(makeRecipe(entry.section('@', 0, 0), entry.section('@', 1).toInt()));
    }
    return recipes;
}

QStringList entriesOf(const RecipeList& recipes) {
    QStringList entries;
    for (const Recipe& recipe : recipes) {
        entries << QStringLiteral("%1@%2").arg(recipe.name()).arg(recipe.temperature());
    }
    return entries;
}

} // namespace

class TestRecipeListDiff : public QObject {
    Q_OBJECT

private slots:
    void comparesRecipeByRecipe_data() {
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<QStringList>("onlyInFirst");
        QTest::addColumn<QStringList>("onlyInSecond");
        QTest::addColumn<QStringList>("changed"); // first's entry > second's entry
        const QStringList none;
        QTest::newRow("same in another order")
            << QStringList{"Tea@212", "Egg@180"} << QStringList{"Egg@180", "Tea@212"} << none
            << none << none;
        // Tea is equal in both lists and goes unreported although it moved; Egg changes from 180
        // to 210, and Old and New have no namesake on the other side.
        QTest::newRow("each kind once")
            << QStringList{"Tea@212", "Egg@180", "Old@300"}
            << QStringList{"Egg@210", "Tea@212", "New@350"} << QStringList{"Old@300"}
            << QStringList{"New@350"} << QStringList{"Egg@180>Egg@210"};
        // The first two pair off with equals, which leaves the third, at 450, only in the first
        // list.
        QTest::newRow("a third namesake")
            << QStringList{"Steak@400", "Steak@400", "Steak@450"}
            << QStringList{"Steak@400", "Steak@400"} << QStringList{"Steak@450"} << none << none;
        // Namesakes pair by position, not by best fit: 400 meets 450 and 450 meets 400, giving two
        // changes although both lists hold the same recipes.
        QTest::newRow("namesakes paired in order")
            << QStringList{"Steak@400", "Steak@450"} << QStringList{"Steak@450", "Steak@400"}
            << none << none << QStringList{"Steak@400>Steak@450", "Steak@450>Steak@400"};
        QTest::newRow("names differ in case")
            << QStringList{"tea@212"} << QStringList{"Tea@212"} << QStringList{"tea@212"}
            << QStringList{"Tea@212"} << none;
        QTest::newRow("both empty") << none << none << none << none << none;
    }

    void comparesRecipeByRecipe() {
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(QStringList, onlyInFirst);
        QFETCH(QStringList, onlyInSecond);
        QFETCH(QStringList, changed);
        const RecipeListDiff diff = RecipeListDiff::compare(listOf(first), listOf(second));
        QCOMPARE(entriesOf(diff.onlyInFirst()), onlyInFirst);
        QCOMPARE(entriesOf(diff.onlyInSecond()), onlyInSecond);
        QStringList changes;
        for (const RecipeListDiff::Change& change : diff.changed()) {
            // Each side of a change is wrapped in a list of one, so front always has an entry to
            // return.
            changes << entriesOf({change.first}).front() + '>' + entriesOf({change.second}).front();
        }
        QCOMPARE(changes, changed);
        // The diff may call itself empty exactly when all three expected lists are empty.
        QCOMPARE(diff.isEmpty(),
                 onlyInFirst.isEmpty() && onlyInSecond.isEmpty() && changed.isEmpty());
    }

    // Bytes the cooktop keeps but does not show count; the checksum, which follows from the
    // others, does not.
    void everySettingsByteButTheChecksumCounts() {
        for (std::size_t byte = 0; byte < std::size_t(Recipe::settingsSize); ++byte) {
            Recipe other = makeRecipe("Tea", 212);
            SettingsBytes bytes = other.settings();
            // Flipping the lowest bit changes the byte whatever its value was, which writing a
            // fixed number could not guarantee.
            bytes[byte] ^= 0x01;
            other.setSettings(bytes);
            const RecipeListDiff diff = RecipeListDiff::compare({makeRecipe("Tea", 212)}, {other});
            // Works in both directions: a change in byte 7, the checksum, must leave the diff
            // empty, and a change in another byte must not.
            QCOMPARE(diff.isEmpty(), byte == 7);
        }
    }
};

QTEST_GUILESS_MAIN(TestRecipeListDiff)
#include "test_recipe_list_diff.moc"
