/*
 * Pins down the preset table: its order, ids and categories, and the recipe settings that presets
 * produce. The tests read the table through Presets::all() and Presets::byCategory(), and turn
 * presets into Recipe objects with toRecipe() to compare their fields or raw bytes. Positions,
 * counts and hex strings are written out, so adding, moving or retuning a preset can mean changing
 * the expected values here too.
 */
#include "models/presets.h"

#include <QSet>
#include <QTest>

#include <algorithm>

using namespace hobwright;

namespace {

// The reference points into the table returned by Presets::all(), so it is good only as long as
// that table lives. qFatal() ends the program, so the end iterator is not dereferenced.
const Preset& presetNamed(const QString& name) {
    const auto& all = Presets::all();
    const auto found = std::find_if(
        all.begin(), all.end(), [&name](const Preset& preset) { return preset.name() == name; });
    if (found == all.end()) {
        qFatal("no preset named %s", qPrintable(name));
    }
    return *found;
}

QStringList idsOf(const std::vector<Preset>& presets) {
    QStringList ids;
    for (const Preset& preset : presets) {
        ids.append(preset.id());
    }
    return ids;
}

} // namespace

class TestPresets : public QObject {
    Q_OBJECT

private slots:
    void tableOrder() {
        const auto& all = Presets::all();
        // 66 is also the sum of the counts in byCategory_data(); the two must change together.
        QCOMPARE(all.size(), std::size_t(66));
        QCOMPARE(all.front().id(), QStringLiteral("chocolate_white_temper"));
        QCOMPARE(all.at(6).name(), QStringLiteral("Eggs Pasteurized"));
        QCOMPARE(all.at(18).name(), QStringLiteral("Beurre Monté"));
        QCOMPARE(all.at(34).name(), QStringLiteral("Deep Fry 350°F"));
        QCOMPARE(all.at(50).id(), QStringLiteral("sear_500"));
        QCOMPARE(all.back().id(), QStringLiteral("spices_toasted"));
        QCOMPARE(all.at(19).description(), QStringLiteral("Custard sauce / ice cream base"));
    }

    void everyPresetFitsARecord() {
        QSet<QString> ids;
        for (const Preset& preset : Presets::all()) {
            // Checked before the insert, so that the message names an id seen twice.
            QVERIFY2(!ids.contains(preset.id()), qPrintable(preset.id()));
            ids.insert(preset.id());
            // A record has room for 28 name bytes, one for each ISO 8859-1 character, so 22 leaves
            // some over. The temperature bounds are likewise narrower than the 75 to 510°F a
            // recipe accepts.
            QVERIFY(preset.name().size() <= 22);
            QVERIFY(preset.temperature() >= 86 && preset.temperature() <= 450);
            const Recipe recipe = preset.toRecipe(preset.name());
            QCOMPARE(recipe.temperature(), preset.temperature());
            QCOMPARE(recipe.timer(), preset.timer());
            QCOMPARE(recipe.controlInfo().intensity, preset.intensity());
            QCOMPARE(recipe.controlInfo().timerStart, preset.timerStart());
            QCOMPARE(recipe.controlInfo().timerEnd, preset.timerEnd());
        }
    }

    void categories() {
        // Sorted by name, unlike the table, which begins with a Chocolate preset.
        const QStringList expected{"Butter",  "Candy",    "Chocolate", "Eggs",      "Frying",
                                   "Griddle", "Japanese", "Misc",      "Proteins",  "Sauces",
                                   "Searing", "Stocks",   "Tea",       "Vegetables"};
        QCOMPARE(Presets::categories(), expected);
    }

    void byCategory_data() {
        QTest::addColumn<QString>("category");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("firstId");
        const auto row = [](const char* category, int count, const char* firstId) {
            QTest::newRow(category)
                << QString::fromLatin1(category) << count << QString::fromLatin1(firstId);
        };
        row("Butter", 2, "butter_clarified");
        row("Candy", 8, "candy_thread");
        row("Chocolate", 6, "chocolate_white_temper");
        row("Eggs", 5, "eggs_pasteurized");
        row("Frying", 5, "deep_fry_350");
        row("Griddle", 3, "grilled_cheese");
        row("Japanese", 2, "dashi_kombu");
        row("Misc", 2, "nuts_toasted");
        row("Proteins", 5, "lobster_poach");
        row("Sauces", 7, "beurre_blanc");
        row("Searing", 9, "stir_fry");
        row("Stocks", 2, "consomme");
        row("Tea", 5, "tea_green");
        row("Vegetables", 5, "garlic_sweated");
        // Matching is exact, including case, and "All" gets no special treatment: it finds
        // nothing, so it cannot be used to ask for the whole table.
        QTest::newRow("All is no category") << QStringLiteral("All") << 0 << QString();
        QTest::newRow("chocolate") << QStringLiteral("chocolate") << 0 << QString();
    }

    void byCategory() {
        QFETCH(QString, category);
        QFETCH(int, count);
        const std::vector<Preset> presets = Presets::byCategory(category);
        QCOMPARE(int(presets.size()), count);
        // front() on an empty vector is undefined, so rows that expect nothing must not reach it.
        if (count > 0) {
            QTEST(presets.front().id(), "firstId");
        }
        for (const Preset& preset : presets) {
            QCOMPARE(preset.category(), category);
        }
    }

    void searingKeepsTableOrder() {
        const QStringList expected{"stir_fry",           "steak_cook",  "burger_cook_medrare",
                                   "burger_cook_medium", "burger_sear", "steak_sear",
                                   "scallops",           "sear_450",    "sear_500"};
        QCOMPARE(idsOf(Presets::byCategory(QStringLiteral("Searing"))), expected);
    }

    void toRecipeBytes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("settings");
        const auto row = [](const QString& name, const char* hex) {
            QTest::newRow(qPrintable(name)) << name << QByteArray::fromHex(hex);
        };
        // The eight bytes are two zeros, temperature, control byte, hours, minutes, seconds and
        // the checksum, which toRecipe() leaves at 0. Here 0x83 is 131°F, 0x29 is at-temp start,
        // medium-high and keep warm, and the timer is 2 hours.
        row(QStringLiteral("Eggs Pasteurized"), "0000832902000000");
        // 0x78 is 120, and the top bit of 0xCA adds 255, giving 375°F. The rest of 0xCA is repeat,
        // medium-high and manual start; 0x1E is 30 seconds.
        row(QStringLiteral("Steak Cook"), "000078CA00001E00");
        row(QStringLiteral("Burger Med-Rare"), "000082C600023700");
        row(QStringLiteral("Scallops"), "0000C38C00000000");
        row(QStringLiteral("White Chocolate Temper"), "0000560000000000");
        row(QStringLiteral("Poached Egg"), "0000B72600050000");
        row(QStringLiteral("Clarified Butter"), "0000F00100140000");
        // 35 + 255 = 290°F, with the rollover flag as the only bit set in the control byte.
        row(QStringLiteral("Browned Butter"), "0000238000000000");
    }

    void toRecipeBytes() {
        QFETCH(QString, name);
        QFETCH(QByteArray, settings);
        const Recipe recipe = presetNamed(name).toRecipe(name);
        const SettingsBytes& bytes = recipe.settings();
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())),
                 settings);
    }

    void toRecipeTakesTheNameUnchanged() {
        const Preset& preset = presetNamed(QStringLiteral("Beurre Monté"));
        QCOMPARE(preset.toRecipe(QStringLiteral("My own butter")).name(),
                 QStringLiteral("My own butter"));
        const QByteArray record = preset.toRecipe(preset.name()).toBytes();
        // The explicit length keeps the last zero in the comparison: 11 plain characters, é as the
        // single byte 0xE9, then the first padding byte.
        QCOMPARE(record.left(13), QByteArray("Beurre Mont\xE9\0", 13));
    }

    void presetsSharingSettingsDifferById() {
        const Preset& deepFry = presetNamed(QStringLiteral("Deep Fry 350°F"));
        const Preset& fries = presetNamed(QStringLiteral("French Fries"));
        QCOMPARE(deepFry.category(), fries.category());
        QCOMPARE(deepFry.temperature(), fries.temperature());
        // With equal settings, a recipe's bytes cannot tell which of the two presets it came from;
        // the id can.
        QCOMPARE(deepFry.toRecipe(QString()).settings(), fries.toRecipe(QString()).settings());
        QVERIFY(deepFry.id() != fries.id());
        QVERIFY(!(deepFry == fries));
    }
};

QTEST_GUILESS_MAIN(TestPresets)
#include "test_presets.moc"
