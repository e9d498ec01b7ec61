/*
 * Pins down which recipe names can be stored, which message explains a refusal, and how the name
 * of a copy is made. The character check and the device file check share their messages for bad
 * characters, but differ on the empty name: the first accepts it, the second refuses it. A missing
 * message is turned into an empty string, so an empty column means no problem.
 */
#include "utils/recipe_name_rules.h"

#include <QTest>

using namespace hobwright;

class TestRecipeNameRules : public QObject {
    Q_OBJECT

private slots:
    void tellsStorableNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("storable");
        QTest::addColumn<QString>("error");
        QTest::newRow("plain") << QStringLiteral("Poached Egg") << true << QString();
        QTest::newRow("empty") << QString() << true << QString();
        QTest::newRow("Latin-1 letters up to U+00FF")
            << QStringLiteral("Crème brûlée ÿ") << true << QString();
        QTest::newRow("euro sign") << QStringLiteral("5€ Soup") << false
                                   << QStringLiteral("The cooktop cannot store € in a name");
        // The emoji takes two QString units, so the check must read the pair as one character to
        // print it whole. It occurs twice in the name but once in the message.
        QTest::newRow("character outside the basic plane, named once")
            << QStringLiteral("Egg 🍳 🍳") << false
            << QStringLiteral("The cooktop cannot store 🍳 in a name");
        // The "ó" is within Latin-1 and so is missing from the message, which lists the other four
        // in the order they occur.
        QTest::newRow("several characters in order")
            << QStringLiteral("Łódź “Tea”") << false
            << QStringLiteral("The cooktop cannot store Ł ź “ ” in a name");
        QTest::newRow("zero character would end the name")
            << QStringLiteral("Tea") + QChar(0) + QStringLiteral("x") << false
            << QStringLiteral("The cooktop cannot store U+0000 in a name");
        QTest::newRow("invisible character")
            << QStringLiteral("Tea\u200B") << false
            << QStringLiteral("The cooktop cannot store U+200B in a name");
    }

    void tellsStorableNames() {
        QFETCH(QString, name);
        QFETCH(bool, storable);
        QFETCH(QString, error);
        QCOMPARE(recipe_name_rules::isStorable(name), storable);
        QCOMPARE(recipe_name_rules::characterError(name).value_or(QString()), error);
    }

    void tellsNamesTheDeviceFileCannotHold_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("problem");
        QTest::newRow("plain") << QStringLiteral("Tea") << QString();
        QTest::newRow("longer than the record is cut, not refused")
            << QString(40, 'a') << QString();
        QTest::newRow("empty would be an empty slot")
            << QString()
            << QStringLiteral("A recipe without a name is not kept in the cooktop's file");
        // The name is not empty as a QString, so it gets the message about the character, not the
        // one about a missing name.
        QTest::newRow("leading zero would be an empty slot")
            << QChar(0) + QStringLiteral("Tea")
            << QStringLiteral("The cooktop cannot store U+0000 in a name");
        QTest::newRow("Cyrillic would be changed")
            << QStringLiteral("Борщ")
            << QStringLiteral("The cooktop cannot store Б о р щ in a name");
    }

    void tellsNamesTheDeviceFileCannotHold() {
        QFETCH(QString, name);
        QFETCH(QString, problem);
        QCOMPARE(recipe_name_rules::deviceFileProblem(name).value_or(QString()), problem);
    }

    // The copy's name always fits the name field, so the copy prompt never opens in red.
    void proposesACopyNameThatFits_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("copy");
        QTest::newRow("short") << QStringLiteral("Tea") << QStringLiteral("Tea Copy");
        // 22 letters and the five characters of " Copy" make 27, and one letter more is already
        // cut.
        QTest::newRow("exactly fits") << QString(22, 'a') << QString(22, 'a') + " Copy";
        QTest::newRow("one too long") << QString(23, 'a') << QString(22, 'a') + " Copy";
        QTest::newRow("record-long") << QString(28, 'a') << QString(22, 'a') + " Copy";
        // The first 22 characters end with the space after "Masalas". Adding " Copy" to them
        // unchanged would leave two spaces.
        QTest::newRow("cut at a space keeps one space")
            << QStringLiteral("Chicken Tikka Masalas Rice")
            << QStringLiteral("Chicken Tikka Masalas Copy");
        // The emoji fills QString units 22 and 23, so a cut after 22 units would leave half of it.
        // Counted in whole characters it is the 22nd and stays, and only the "b" goes.
        QTest::newRow("cut between the halves of an emoji")
            << QString(21, 'a') + QStringLiteral("🍳b") << QString(21, 'a') + "🍳 Copy";
    }

    void proposesACopyNameThatFits() {
        QFETCH(QString, name);
        QFETCH(QString, copy);
        QCOMPARE(recipe_name_rules::copyName(name), copy);
        QVERIFY(!recipe_name_rules::lengthError(recipe_name_rules::copyName(name)));
    }
};

QTEST_APPLESS_MAIN(TestRecipeNameRules)
#include "test_recipe_name_rules.moc"
