/*
 * Checks the 36-byte record behind a Recipe, from bytes to fields and back, and the texts made
 * from those fields. A record is 28 name bytes followed by eight settings bytes: two that these
 * tests leave at 0, then temperature, control byte, hours, minutes, seconds and checksum. The
 * setters change single settings bytes, and several tests look at the raw bytes as well as the
 * getters, so that two matching mistakes in writing and reading cannot hide each other. Refused
 * values must throw and leave the settings as they were.
 */
#include "models/recipe.h"
#include "support/recipe_fixtures.h"

#include <QTest>

#include <stdexcept>

using namespace hobwright;
using namespace std::chrono_literals;
using hobwright::testing::makeRecipe;

namespace {

// Pads the name with zeros, or cuts it, to 28 bytes. The result has the length of a record only
// when the caller passes eight settings bytes.
QByteArray record(const QByteArray& nameBytes, const QByteArray& settings) {
    QByteArray bytes = nameBytes.leftJustified(Recipe::nameSize, '\0', true) + settings;
    return bytes;
}

} // namespace

class TestRecipe : public QObject {
    Q_OBJECT

private slots:
    void decodesAndReencodesARecord() {
        const QByteArray bytes =
            record("Tea", QByteArray::fromHex("0000D409000500") + QByteArray(1, '\x77'));
        const Recipe tea = Recipe::fromBytes(bytes);
        QCOMPARE(tea.name(), QStringLiteral("Tea"));
        QCOMPARE(tea.temperature(), 212);
        QCOMPARE(tea.controlInfo().intensity, Intensity::medHigh);
        QCOMPARE(tea.controlInfo().timerStart, TimerStart::atTemp);
        QCOMPARE(tea.timer(), 5min);
        // The wrong stored checksum is accepted and rewritten.
        QCOMPARE(tea.settings().back(), 0x77);
        QByteArray expected = bytes;
        // The last byte is the low byte of the sum of the 35 before it: 84 + 101 + 97 for "Tea",
        // then 212 + 9 + 5, make 508, and 508 - 256 = 252 = 0xFC.
        expected[35] = char(0xFC);
        QCOMPARE(tea.toBytes(), expected);
    }

    void decodesNames_data() {
        QTest::addColumn<QByteArray>("nameBytes");
        QTest::addColumn<QString>("name");
        // A name that fills the field has no zero after it, so decoding must stop at 28 bytes by
        // itself and not run on into the settings.
        QTest::newRow("28 bytes, no terminator") << QByteArray(28, 'x') << QString(28, 'x');
        QTest::newRow("empty") << QByteArray("\0AB", 3) << QString();
        QTest::newRow("bytes after the first zero are ignored")
            << QByteArray("AB\0CD", 5) << QStringLiteral("AB");
        QTest::newRow("spaces stay") << QByteArray(" a ") << QStringLiteral(" a ");
        QTest::newRow("ISO 8859-1")
            << QByteArray("Cr\xE8me br\xFBl\xE9\xE9") << QStringLiteral("Crème brûléé");
    }

    void decodesNames() {
        QFETCH(QByteArray, nameBytes);
        const Recipe recipe = Recipe::fromBytes(record(nameBytes, QByteArray(8, '\0')));
        QTEST(recipe.name(), "name");
        // Re-encoding writes zeros wherever the name does not reach.
        QCOMPARE(recipe.toBytes().left(28), recipe.name().toLatin1().leftJustified(28, '\0', true));
    }

    void refusesRecordsOfAnotherLength() {
        // QFAIL() leaves the function, so an accepted record ends the test at once. An exception
        // of another type is not caught here.
        for (int length : {0, 35, 37}) {
            try {
                Recipe::fromBytes(QByteArray(length, 'a'));
                QFAIL("accepted a record of the wrong length");
            } catch (const std::invalid_argument& error) {
                QCOMPARE(QString(error.what()), QStringLiteral("Recipe data must be 36 bytes"));
            }
        }
    }

    void cutsLongNamesToTwentyEight() {
        const Recipe recipe(QString(30, 'n'));
        QCOMPARE(Recipe::fromBytes(recipe.toBytes()).name(), QString(28, 'n'));
    }

    void storesTemperatures_data() {
        QTest::addColumn<int>("fahrenheit");
        QTest::addColumn<int>("storedByte");
        QTest::addColumn<bool>("rollover");
        QTest::newRow("75") << 75 << 75 << false;
        QTest::newRow("255") << 255 << 255 << false;
        // The rollover flag adds 255, not 256: 256 is stored as 1 and 510 as 255. The value 255
        // still fits without the flag.
        QTest::newRow("256") << 256 << 1 << true;
        QTest::newRow("510") << 510 << 255 << true;
    }

    void storesTemperatures() {
        QFETCH(int, fahrenheit);
        // Control byte 0x29 has a nonzero timer end, intensity and timer start, so a setter that
        // overwrote the whole byte instead of its top bit would be noticed.
        Recipe recipe(QStringLiteral("r"), SettingsBytes{0, 0, 0, 0x29, 0, 0, 0, 0});
        recipe.setTemperature(fahrenheit);
        QTEST(int(recipe.settings()[2]), "storedByte");
        QTEST(recipe.controlInfo().rollover, "rollover");
        QCOMPARE(recipe.temperature(), fahrenheit);
        // The other control fields stay.
        QCOMPARE(recipe.controlInfo().copyWith(false), ControlInfo::fromByte(0x29));
    }

    // Every dialog and preset builds its recipes this way; the bytes are the record's own.
    void createsRecipesWithTheRecordsBytes() {
        QFETCH(int, fahrenheit);
        const Recipe recipe =
            Recipe::create(QStringLiteral("r"), fahrenheit, std::chrono::minutes(95),
                           Intensity::medHigh, TimerStart::atTemp, TimerEnd::keepWarm);
        const bool rollover = fahrenheit > 255;
        const ControlInfo info{.rollover = rollover,
                               .timerEnd = TimerEnd::keepWarm,
                               .intensity = Intensity::medHigh,
                               .timerStart = TimerStart::atTemp};
        QTEST(int(recipe.settings()[2]), "storedByte");
        // 95 minutes are split into 1 hour and 35 minutes. Byte 2 is taken from the recipe itself
        // because the line above has already checked it, and the checksum is still 0 in a new
        // recipe.
        QCOMPARE(recipe.settings(),
                 (SettingsBytes{0, 0, recipe.settings()[2], info.encode(), 1, 35, 0, 0}));
        QCOMPARE(recipe.temperature(), fahrenheit);
    }
    // QTest finds rows by the test's name plus _data, so sharing the temperature table takes a
    // function of this name.
    void createsRecipesWithTheRecordsBytes_data() { storesTemperatures_data(); }

    void refusesTemperaturesOutOfRange() {
        Recipe recipe = makeRecipe(QStringLiteral("r"), 300);
        const SettingsBytes before = recipe.settings();
        for (int fahrenheit : {74, 511, -1}) {
            try {
                recipe.setTemperature(fahrenheit);
                QFAIL("accepted an out-of-range temperature");
            } catch (const std::range_error& error) {
                QCOMPARE(QString::fromUtf8(error.what()),
                         QStringLiteral("Temperature must be 75-510°F"));
            }
        }
        // setTemperature() must check the value before it touches a byte; a half-done change from
        // any of the three refused calls would show here.
        QCOMPARE(recipe.settings(), before);
    }

    void rolloverFollowsTheTemperature() {
        Recipe cool = makeRecipe(QStringLiteral("cool"), 200);
        // The caller's rollover is ignored, since the flag belongs to the temperature: 200 fits in
        // one byte, so the top bit stays clear.
        cool.setControlInfo(ControlInfo{.rollover = true});
        QVERIFY(!(cool.settings()[3] & 0x80));
        Recipe hot = makeRecipe(QStringLiteral("hot"), 400);
        // 400 is stored as 145 plus the flag. Taking false from the caller would turn this into a
        // recipe for 145°F; keeping the flag gives 0x80 + 0x0C = 0x8C.
        hot.setControlInfo(ControlInfo{.rollover = false, .intensity = Intensity::high});
        QCOMPARE(int(hot.settings()[3]), 0x8C);
        QCOMPARE(hot.temperature(), 400);
    }

    void timers_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("display");
        QTest::newRow("1h 30m") << qint64(5400) << QByteArray::fromHex("011e00") << "1h 30m";
        // 3725 s is 1 h 2 min 5 s. The 5 is stored, but the text drops seconds once there are
        // hours.
        QTest::newRow("1h 2m") << qint64(3725) << QByteArray::fromHex("010205") << "1h 2m";
        QTest::newRow("2h 0m") << qint64(7200) << QByteArray::fromHex("020000") << "2h 0m";
        QTest::newRow("1m30s") << qint64(90) << QByteArray::fromHex("00011e") << "1m30s";
        QTest::newRow("1m") << qint64(60) << QByteArray::fromHex("000100") << "1m";
        QTest::newRow("45s") << qint64(45) << QByteArray::fromHex("00002d") << "45s";
        QTest::newRow("none") << qint64(0) << QByteArray::fromHex("000000") << "";
        // The longest timer accepted, one second below 256 hours: 255 h 59 min 59 s.
        QTest::newRow("255h") << qint64(255 * 3600 + 3599) << QByteArray::fromHex("ff3b3b")
                              << "255h 59m";
    }

    void timers() {
        QFETCH(qint64, seconds);
        Recipe recipe = makeRecipe(QStringLiteral("r"), 212);
        recipe.setTimer(std::chrono::seconds(seconds));
        const SettingsBytes& s = recipe.settings();
        QTEST(QByteArray(reinterpret_cast<const char*>(s.data()) + 4, 3), "bytes");
        QTEST(recipe.timerDisplay(), "display");
        QCOMPARE(recipe.timer().count(), seconds);
        QCOMPARE(recipe.hasTimer(), seconds > 0);
    }

    void refusesTimersItCannotStore() {
        Recipe recipe = makeRecipe(QStringLiteral("r"), 212, 10min);
        const SettingsBytes before = recipe.settings();
        // 256 does not fit in the single hours byte, and a negative time has no stored form.
        for (qint64 seconds : {qint64(256 * 3600), qint64(-1)}) {
            QVERIFY_THROWS_EXCEPTION(std::range_error,
                                     recipe.setTimer(std::chrono::seconds(seconds)));
        }
        // Only the message is checked here. A call that did not throw would pass unnoticed, but
        // the loop above has already shown that the same 256 hours are refused.
        try {
            recipe.setTimer(256h);
        } catch (const std::range_error& error) {
            QCOMPARE(QString(error.what()), QStringLiteral("Timer hours cannot exceed 255"));
        }
        QCOMPARE(recipe.settings(), before);
    }

    void readsMinutesAboveFiftyNine() {
        // setTimer() splits off whole hours, but a record from elsewhere may hold 75 in its
        // minutes byte. It is read as it stands, and the text carries the surplus into hours.
        const Recipe recipe(QStringLiteral("r"), SettingsBytes{0, 0, 200, 0, 0, 75, 0, 0});
        QCOMPARE(recipe.timer(), 75min);
        QCOMPARE(recipe.timerDisplay(), QStringLiteral("1h 15m"));
    }

    void describes_data() {
        QTest::addColumn<Recipe>("recipe");
        QTest::addColumn<QString>("description");
        QTest::newRow("full") << makeRecipe("Roast", 350, 90min, Intensity::medHigh,
                                            TimerStart::atTemp, TimerEnd::keepWarm)
                              << "350°F 1h 30m [Med-High] (At Temp) →Keep Warm";
        QTest::newRow("timer end off") << makeRecipe("Roast", 350, 90min, Intensity::medHigh,
                                                     TimerStart::atTemp, TimerEnd::off)
                                       << "350°F 1h 30m [Med-High] (At Temp)";
        // Start and end describe a timer, so without one the text leaves them out even when both
        // are given.
        QTest::newRow("no timer hides start and end")
            << makeRecipe("Tea", 212, 0s, Intensity::low, TimerStart::manual, TimerEnd::repeat)
            << "212°F [Low]";
    }

    void describes() {
        QFETCH(Recipe, recipe);
        QTEST(recipe.fullDescription(), "description");
    }

    void textForms() {
        const Recipe tea = makeRecipe(QStringLiteral("Tea"), 212);
        QCOMPARE(tea.toString(), QStringLiteral("Tea: 212°F [Low]"));
        QCOMPARE(tea.temperatureDisplay(), QStringLiteral("212°F"));
        const Recipe hex(QStringLiteral("h"), SettingsBytes{0, 0, 0x5E, 0x09, 0, 0x1E, 0, 0xA3});
        QCOMPARE(hex.settingsHex(), QStringLiteral("00005e09001e00a3"));
    }

    void shortSettingsAreTolerated() {
        // The byte at index 2 holds 3, yet the temperature reads 0: settings that are too short
        // give defaults instead of being read in part, and toBytes() still produces a full record.
        const Recipe recipe(QStringLiteral("short"), SettingsBytes{1, 2, 3});
        QCOMPARE(recipe.temperature(), 0);
        QCOMPARE(recipe.timer(), 0s);
        QCOMPARE(recipe.controlInfo(), ControlInfo{});
        QCOMPARE(recipe.toBytes().size(), 36);
    }

    void copiesAreIndependent() {
        const Recipe original = makeRecipe(QStringLiteral("a"), 200);
        Recipe copy = original.copyWith(QStringLiteral("b"));
        // Changed only after copying, since settings bytes shared between the two would alter the
        // original as well.
        copy.setTemperature(400);
        QCOMPARE(original.temperature(), 200);
        QCOMPARE(copy.name(), QStringLiteral("b"));
    }
};

QTEST_APPLESS_MAIN(TestRecipe)
#include "test_recipe.moc"
