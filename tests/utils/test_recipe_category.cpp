/*
 * Checks how a recipe name is sorted into a category by the keywords it contains. Fixed names pin
 * down which category wins and how letters are compared. A seeded random run then compares the
 * lookup with a slow search, written out in the test over the utility's own keyword lists. That
 * search relies on matchesAny, which has its own check for case-sensitive substring matching. The
 * remaining tests hold the category names, colours and icons in place.
 */
#include "utils/recipe_category.h"

#include <QRandomGenerator>
#include <QTest>

using namespace hobwright;

class TestRecipeCategory : public QObject {
    Q_OBJECT

private slots:
    void categorises_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<RecipeCategory>("expected");
        // Values have to be streamed in the order and with the types of the columns above; the
        // typed parameters see to that for each row.
        const auto row = [](const char* tag, const QString& name, RecipeCategory category) {
            QTest::newRow(tag) << name << category;
        };
        row("empty", QString(), RecipeCategory::other);
        row("no keyword", QStringLiteral("Mystery Dish"), RecipeCategory::other);
        row("upper case", QStringLiteral("BEEF RIBS"), RecipeCategory::proteins);
        row("inside a word", QStringLiteral("Smashburger Beefy"), RecipeCategory::proteins);
        // When a name fits several categories, the one tried first wins: "Seared" already makes
        // this a protein, so the scallops no longer matter.
        row("sear before seafood", QStringLiteral("Seared scallops"), RecipeCategory::proteins);
        row("proteins before stocks", QStringLiteral("Chicken stock"), RecipeCategory::proteins);
        row("seafood before eggs and dairy", QStringLiteral("Butter poached lobster"),
            RecipeCategory::seafood);
        row("poach is eggs", QStringLiteral("Poached pears"), RecipeCategory::eggs);
        // Keywords also match at the start of a longer word, so "Eggplant" counts as "egg"
        // whatever the dish really is.
        row("eggplant falls to eggs", QStringLiteral("Eggplant"), RecipeCategory::eggs);
        row("poaching liquid falls to eggs", QStringLiteral("Poaching liquid"),
            RecipeCategory::eggs);
        row("cream is dairy", QStringLiteral("Pastry Cream"), RecipeCategory::dairy);
        row("temper inside temperature", QStringLiteral("Temperature test"),
            RecipeCategory::chocolate);
        row("hot chocolate falls to chocolate", QStringLiteral("Hot chocolate"),
            RecipeCategory::chocolate);
        row("vegetables", QStringLiteral("Garlic Sweated"), RecipeCategory::vegetables);
        row("stocks", QStringLiteral("Clear Stock"), RecipeCategory::stocks);
        // Accents are not stripped: "é" and "e" are different characters, so a keyword spelled
        // without the accent is not found and the name falls through to other.
        row("accented consommé misses consomme", QStringLiteral("Consommé"), RecipeCategory::other);
        // "Steamed" contains "tea" (s-tea-med), which is enough to make the rice a beverage.
        row("tea inside steamed", QStringLiteral("Steamed rice"), RecipeCategory::beverages);
        row("candy", QStringLiteral("Candy: Soft Ball"), RecipeCategory::candy);
        row("deep fry", QStringLiteral("Deep fry 350"), RecipeCategory::frying);
        row("stir fry", QStringLiteral("Stir fry"), RecipeCategory::frying);
        row("grains", QStringLiteral("Risotto"), RecipeCategory::grains);
        row("crepe is grains", QStringLiteral("Crepes"), RecipeCategory::grains);
        row("accents stay accented", QStringLiteral("CRÈME BRÛLÉE"), RecipeCategory::other);
        // The Kelvin sign lower-cases to a plain "k": only full Unicode lower-casing finds kale.
        row("unicode lower-casing", QStringLiteral("\u212AALE CHIPS"), RecipeCategory::vegetables);
    }

    void categorises() {
        QFETCH(QString, name);
        // QTEST compares with the named column of the current row, so the expected value needs no
        // QFETCH.
        QTEST(RecipeCategoryUtils::getCategory(name), "expected");
    }

    // The quick lookup must agree with trying the categories in order, keyword by keyword, also
    // for names that hold keywords of several categories, overlapping or inside other words.
    void agreesWithTryingTheCategoriesInOrder() {
        QStringList allKeywords;
        // Counts through the enumeration by value, which requires other to stay last and the
        // values before it to run from zero without gaps. A category placed after other would not
        // be tried here.
        for (int c = 0; c < int(RecipeCategory::other); ++c) {
            allKeywords << RecipeCategoryUtils::keywords(RecipeCategory(c));
        }
        // With no keywords there would be nothing to draw from below, and the comparison would
        // prove nothing.
        QVERIFY(!allKeywords.isEmpty());
        // The fixed seed gives the same names on every run, so a failure can be repeated.
        QRandomGenerator random(7);
        const QString filler = QStringLiteral("xyz ÉéK");
        for (int round = 0; round < 5000; ++round) {
            QString name;
            // bounded excludes its upper limit, so a name has one to four parts, each a whole or
            // shortened keyword followed by one filler character.
            const int parts = 1 + random.bounded(4);
            for (int p = 0; p < parts; ++p) {
                const QString keyword = allKeywords.at(random.bounded(allKeywords.size()));
                // Cut keywords now and then, so near-misses are tried too.
                name += random.bounded(3) == 0 ? keyword.left(keyword.size() - 1) : keyword;
                name += filler.at(random.bounded(filler.size()));
            }
            // About half the names are upper-cased, so the lookup has to ignore case by itself.
            if (random.bounded(2) == 0) {
                name = name.toUpper();
            }
            // Stays in force when no category matches, as other is not among those searched.
            RecipeCategory expected = RecipeCategory::other;
            for (int c = 0; c < int(RecipeCategory::other); ++c) {
                // matchesAny compares case as it stands, so the name is lower-cased first.
                if (RecipeCategoryUtils::matchesAny(
                        name.toLower(), RecipeCategoryUtils::keywords(RecipeCategory(c)))) {
                    expected = RecipeCategory(c);
                    // Stopping at the first match gives earlier categories priority. Without it
                    // the last match would win, and "Chicken stock" would be expected under stocks
                    // instead of proteins.
                    break;
                }
            }
            QCOMPARE(RecipeCategoryUtils::getCategory(name), expected);
        }
    }

    // A keyword may sit inside a word ("tea" in "steamed"), but its space counts, so "deep fry" is
    // not found in "deepfry". Folding case is left to the caller, and an empty keyword list
    // matches nothing.
    void matchesAnyIsPlainSubstring() {
        const QStringList keywords{QStringLiteral("deep fry"), QStringLiteral("tea")};
        QVERIFY(RecipeCategoryUtils::matchesAny(QStringLiteral("steamed"), keywords));
        QVERIFY(RecipeCategoryUtils::matchesAny(QStringLiteral("a deep fry"), keywords));
        QVERIFY(!RecipeCategoryUtils::matchesAny(QStringLiteral("deepfry"), keywords));
        QVERIFY(!RecipeCategoryUtils::matchesAny(QStringLiteral("TEA"), keywords));
        QVERIFY(!RecipeCategoryUtils::matchesAny(QStringLiteral("tea"), QStringList()));
    }

    // The whole list is compared, so a renamed, added or moved entry fails here, as does a list
    // that no longer begins with "All".
    void categoryNamesStartWithAll() {
        const QStringList expected{"All",       "Proteins",   "Seafood", "Eggs",      "Dairy",
                                   "Chocolate", "Vegetables", "Stocks",  "Beverages", "Candy",
                                   "Frying",    "Grains",     "Other"};
        QCOMPARE(RecipeCategoryUtils::categoryNames(), expected);
    }

    void eachCategoryHasItsLook_data() {
        QTest::addColumn<RecipeCategory>("category");
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<uint>("color");
        QTest::newRow("proteins") << RecipeCategory::proteins << "Proteins" << 0xE57373u;
        QTest::newRow("dairy") << RecipeCategory::dairy << "Dairy" << 0xF5F5F5u;
        QTest::newRow("frying") << RecipeCategory::frying << "Frying" << 0xFF8A65u;
        QTest::newRow("other") << RecipeCategory::other << "Other" << 0x90A4AEu;
    }

    void eachCategoryHasItsLook() {
        QFETCH(RecipeCategory, category);
        QTEST(RecipeCategoryUtils::displayName(category), "displayName");
        // The cast gives the value the same type as the uint column, which QTEST needs in order to
        // compare the two.
        QTEST(uint(RecipeCategoryUtils::color(category)), "color");
        QVERIFY(!RecipeCategoryUtils::icon(category).isEmpty());
    }
};

// No window is needed, so a core application is enough. The moc output is included below because
// the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestRecipeCategory)
#include "test_recipe_category.moc"
