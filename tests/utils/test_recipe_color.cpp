/*
 * Checks that a recipe's colour is chosen by its name first, and by its temperature when no name
 * rule applies. Rows with several matching words fix the order of the rules, and rows on either
 * side of a boundary fix the temperature bands.
 */
#include "utils/recipe_color.h"

#include <QTest>

using namespace hobwright;

class TestRecipeColor : public QObject {
    Q_OBJECT

private slots:
    void colours_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("temperature");
        QTest::addColumn<uint>("expected");
        QTest::newRow("chocolate") << "Dark Chocolate Temper" << 90 << 0x8B4513u;
        QTest::newRow("temper at any heat") << "Tempering" << 450 << 0x8B4513u;
        QTest::newRow("upper case") << "TEMPERING" << 90 << 0x8B4513u;
        // Both egg and fried appear in the name; the egg colour shows which rule is tried first.
        QTest::newRow("egg before fried") << "Egg Fried Rice" << 350 << 0xFFD700u;
        QTest::newRow("pastry cream") << "Pastry Cream" << 170 << 0xFFD700u;
        QTest::newRow("salmon, any heat") << "Poached Salmon" << 300 << 0x26A69Au;
        QTest::newRow("poach below 160") << "Poached Pears" << 120 << 0x26A69Au;
        QTest::newRow("poach at 159") << "Poached Pears" << 159 << 0x26A69Au;
        // The poach rule stops below 160: at 159 the name still decides, while at 160 the pears
        // get the colour that "Plain" has from 150 to 249.
        QTest::newRow("poach at 160 goes on") << "Poached Pears" << 160 << 0xFFB347u;
        QTest::newRow("poach at 180") << "Poached Pears" << 180 << 0xFFB347u;
        // Too hot for the poach rule, the name is still tried against later ones and gets the same
        // colour as "Beurre Blanc".
        QTest::newRow("hot poach reaches later rule") << "Poached Butter" << 200 << 0xFFC107u;
        QTest::newRow("beurre") << "Beurre Blanc" << 122 << 0xFFC107u;
        // "Steak" contains "tea" (s-tea-k), and that match decides the colour even at 425.
        QTest::newRow("tea inside steak") << "Ribeye Steak" << 425 << 0x7CB342u;
        QTest::newRow("consomm") << "Consommé" << 180 << 0xFF8F00u;
        QTest::newRow("confit") << "Confit (Duck/Pork)" << 190 << 0x66BB6Au;
        QTest::newRow("candy") << "Candy: Hard Crack" << 300 << 0xEC407Au;
        QTest::newRow("stir fry") << "Stir Fry" << 375 << 0xC62828u;
        QTest::newRow("burger") << "Burger Medium" << 385 << 0xE53935u;
        QTest::newRow("deep fry") << "Deep Fry" << 350 << 0xFF6B00u;
        QTest::newRow("french toast") << "French Toast" << 350 << 0xFF6B00u;
        QTest::newRow("cinnamon toast") << "Cinnamon Toast" << 350 << 0xFF8F00u;
        // Each pair of rows from here holds the last degree of one band and the first of the next:
        // the colour changes at 150, 250 and 400.
        QTest::newRow("149") << "Plain" << 149 << 0x00A8E8u;
        QTest::newRow("150") << "Plain" << 150 << 0xFFB347u;
        QTest::newRow("249") << "Plain" << 249 << 0xFFB347u;
        QTest::newRow("250") << "Plain" << 250 << 0xFF6B00u;
        QTest::newRow("399") << "Plain" << 399 << 0xFF6B00u;
        QTest::newRow("400") << "Plain" << 400 << 0xFF3D00u;
        QTest::newRow("empty name") << "" << 75 << 0x00A8E8u;
        QTest::newRow("empty name hot") << "" << 510 << 0xFF3D00u;
    }

    void colours() {
        QFETCH(QString, name);
        QFETCH(int, temperature);
        QTEST(uint(getRecipeColor(name, temperature)), "expected");
    }
};

QTEST_GUILESS_MAIN(TestRecipeColor)
#include "test_recipe_color.moc"
