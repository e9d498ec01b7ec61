/*
 * Checks the sentences RecipeSpokenText builds for durations, timers, temperatures, whole recipes
 * and the count line, first in the English source text and then in other languages. Each test
 * reads its inputs and the expected sentence from its _data slot and compares the whole text, so
 * word order, commas and plurals all count. The language tests install a translator on the
 * application object before they ask for a text, and cleanup() takes it out again, so the tests do
 * not depend on the order they run in.
 */
#include "services/ui_language.h"
#include "support/recipe_fixtures.h"
#include "utils/recipe_spoken_text.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

using namespace hobwright;
using hobwright::testing::makeRecipe;
using std::chrono::seconds;

// Makes the type known to Qt's meta-type system, through which addColumn and QFETCH store and read
// a column. It has to stand outside any namespace.
Q_DECLARE_METATYPE(TemperatureUnit)
Q_DECLARE_METATYPE(TimerStart)

// What screen readers say for the views that exist only as painted pixels.
class TestRecipeSpokenText : public QObject {
    Q_OBJECT

private slots:
    void durationsAreSpokenInWords_data() {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("seconds only") << qint64(45) << "45 seconds";
        // 3661 is 3600 + 60 + 1, so each unit occurs exactly once and all three nouns must be
        // singular.
        QTest::newRow("one of each, singular") << qint64(3661) << "1 hour 1 minute 1 second";
        // 7230 seconds have no whole minutes left after the hours, and the text must skip them
        // rather than say "0 minutes".
        QTest::newRow("zero parts left out") << qint64(2 * 3600 + 30) << "2 hours 30 seconds";
        QTest::newRow("whole minutes") << qint64(180) << "3 minutes";
        // 921599 seconds: hours keep counting past 24 and are not turned into days.
        QTest::newRow("longest record")
            << qint64(255 * 3600 + 59 * 60 + 59) << "255 hours 59 minutes 59 seconds";
    }
    void durationsAreSpokenInWords() {
        QFETCH(qint64, total);
        QFETCH(QString, spoken);
        QCOMPARE(RecipeSpokenText::duration(seconds(total)), spoken);
    }

    void timerSaysWhenItStarts_data() {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<TimerStart>("start");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("at temperature")
            << qint64(180) << TimerStart::atTemp << "Timer 3 minutes, starts at temperature";
        QTest::newRow("immediately")
            << qint64(60) << TimerStart::immediate << "Timer 1 minute, starts immediately";
        // 5400 seconds are 90 minutes, which must be split into an hour and 30 minutes.
        QTest::newRow("manually") << qint64(5400) << TimerStart::manual
                                  << "Timer 1 hour 30 minutes, starts manually";
        // A duration of zero outweighs the start: although a start is given, no start phrase
        // follows.
        QTest::newRow("no timer") << qint64(0) << TimerStart::atTemp << "No timer";
    }
    void timerSaysWhenItStarts() {
        QFETCH(qint64, total);
        QFETCH(TimerStart, start);
        QFETCH(QString, spoken);
        QCOMPARE(RecipeSpokenText::timer(seconds(total), start), spoken);
    }

    // The number is the one the views paint: Celsius is converted as the dial converts it.
    void entriesSpeakTheTemperatureInTheUnitShown_data() {
        QTest::addColumn<TemperatureUnit>("unit");
        QTest::addColumn<QString>("dial");
        QTest::addColumn<QString>("summary");
        QTest::newRow("fahrenheit")
            << TemperatureUnit::fahrenheit << "Temperature 450 °F"
            << "Seared Steak, 450 °F, Intensity High, Timer 3 minutes, starts at temperature";
        // (450 - 32) * 5 / 9 is 232.2, spoken as the whole number 232.
        QTest::newRow("celsius")
            << TemperatureUnit::celsius << "Temperature 232 °C"
            << "Seared Steak, 232 °C, Intensity High, Timer 3 minutes, starts at temperature";
    }
    void entriesSpeakTheTemperatureInTheUnitShown() {
        QFETCH(TemperatureUnit, unit);
        QFETCH(QString, dial);
        QFETCH(QString, summary);
        // One recipe serves both rows; only the unit handed over with it changes, so the stored
        // temperature stays 450 in each.
        const Recipe steak = makeRecipe(QStringLiteral("Seared Steak"), 450, seconds(180),
                                        Intensity::high, TimerStart::atTemp);
        QCOMPARE(RecipeSpokenText::dial(steak.temperature(), unit), dial);
        QCOMPARE(RecipeSpokenText::summary(steak, unit), summary);
    }

    // The noun agrees with the recipes in all, in each language.
    void countLineReadsAsASentence_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("filtered");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("all shown") << "en" << false << 12 << 12 << "12 recipes";
        QTest::newRow("one recipe") << "en" << false << 1 << 1 << "1 recipe";
        QTest::newRow("filtered") << "en" << true << 3 << 12 << "Showing 3 of 12 recipes";
        // The noun follows the total, not the number shown: 0 shown would take the plural in
        // English, but "of 1" needs "recipe".
        QTest::newRow("filtered to none") << "en" << true << 0 << 1 << "Showing 0 of 1 recipe";
        QTest::newRow("de filtered") << "de" << true << 3 << 12 << "3 von 12 Rezepten angezeigt";
        QTest::newRow("de of one") << "de" << true << 0 << 1 << "0 von 1 Rezept angezeigt";
        // The space before the colon is a no-break space, as French typography has it; an ordinary
        // space would not compare equal.
        QTest::newRow("fr filtered")
            << "fr" << true << 3 << 12 << "Recettes affichées\u00A0: 3 sur 12";
        QTest::newRow("es of one") << "es" << true << 0 << 1 << "Mostrando 0 de 1 receta";
        QTest::newRow("nl filtered") << "nl" << true << 3 << 12 << "3 van 12 recepten getoond";
    }
    void countLineReadsAsASentence() {
        QFETCH(QString, language);
        QFETCH(bool, filtered);
        QFETCH(int, shown);
        QFETCH(int, total);
        QFETCH(QString, spoken);
        // The language must be in place before the text is built. Comparing the returned code
        // stops the row here if another language took effect.
        QCOMPARE(UiLanguage::install(*QCoreApplication::instance(), language), language);
        QCOMPARE(RecipeSpokenText::count(filtered, shown, total), spoken);
    }

    // A screen reader in another language hears whole sentences with the right plural.
    void timerIsSpokenInTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("duration");
        QTest::addColumn<TimerStart>("start");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("de one minute")
            << "de" << 60 << TimerStart::atTemp << "Timer 1 Minute, startet bei Temperatur";
        // 3930 is 3600 + 5 * 60 + 30, so all three units appear, with a singular hour beside
        // plural minutes and seconds.
        QTest::newRow("de hours, minutes and seconds")
            << "de" << 3930 << TimerStart::immediate
            << "Timer 1 Stunde 5 Minuten 30 Sekunden, startet sofort";
        QTest::newRow("fr two minutes")
            << "fr" << 120 << TimerStart::manual << "Minuterie 2 minutes, démarre manuellement";
        // The sentence for no timer is a text of its own and needs its own translation; the start
        // is left out here too.
        QTest::newRow("fr none") << "fr" << 0 << TimerStart::manual << "Pas de minuterie";
        QTest::newRow("nl one second")
            << "nl" << 1 << TimerStart::immediate << "Timer 1 seconde, start meteen";
    }

    void timerIsSpokenInTheLanguage() {
        QFETCH(QString, language);
        QFETCH(int, duration);
        QFETCH(TimerStart, start);
        QFETCH(QString, spoken);
        QCOMPARE(UiLanguage::install(*QCoreApplication::instance(), language), language);
        QCOMPARE(RecipeSpokenText::timer(seconds(duration), start), spoken);
    }

    // Qt Test calls this after every test and every data row, so a translator never lasts into the
    // next row. It finds those that are children of the application object.
    void cleanup() {
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
};

// Text is all that is tested, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(TestRecipeSpokenText)
#include "test_recipe_spoken_text.moc"
