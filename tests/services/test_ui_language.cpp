/*
 * Checks which languages the interface offers, how one is chosen from a preference and the
 * system's list, and which locale numbers and dates are then written in. The data-driven tests
 * hand the system's languages or locale over as arguments, so they need no particular machine. The
 * two tests that call install() work on the whole process: they change its translators and its
 * default QLocale, and what they set stays in force for the tests after them until
 * cleanupTestCase() clears it.
 */
#include "services/ui_language.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QTest>
#include <QTranslator>

using hobwright::UiLanguage;

class TestUiLanguage : public QObject {
    Q_OBJECT

private slots:
    // Every translation in translations/ is built in and offered by its own name.
    void offersEveryBuiltInLanguageByItsOwnName() {
        // Code and name are joined, as in "de=Deutsch", so that one comparison covers the codes,
        // the names and their order. A newly built-in translation fails here until it is added to
        // the expected list.
        QStringList names;
        for (const UiLanguage::Choice& choice : UiLanguage::available()) {
            names << choice.code + QLatin1Char('=') + choice.nativeName;
        }
        QCOMPARE(names, (QStringList{"de=Deutsch", "en=English", "es=Español", "fr=Français",
                                     "it=Italiano", "nl=Nederlands"}));
    }

    void choosesThePreferenceThenTheSystemsFirstKnownLanguage_data() {
        QTest::addColumn<QString>("preference");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("expected");
        QTest::newRow("preference first") << "de" << QStringList{"fr-FR"} << "de";
        QTest::newRow("English chosen on a German system") << "en" << QStringList{"de-DE"} << "en";
        QTest::newRow("system") << "" << QStringList{"fr-FR", "en-US"} << "fr";
        // "pl-PL" has no translation and is passed over. "nl-BE" then matches by its language
        // alone, and it wins over the exact "de" because it comes earlier.
        QTest::newRow("first the application knows")
            << "" << QStringList{"pl-PL", "nl-BE", "de"} << "nl";
        // The form with an underscore and an encoding has to be understood too: "it_IT.UTF-8"
        // comes down to "it".
        QTest::newRow("locale names of the environment")
            << "" << QStringList{"it_IT.UTF-8"} << "it";
        QTest::newRow("English before another") << "" << QStringList{"en-GB", "de"} << "en";
        // With no match in the whole list the result is English, never an empty code.
        QTest::newRow("none known") << "" << QStringList{"pl-PL", "C"} << "en";
        QTest::newRow("unknown preference follows the system")
            << "xx" << QStringList{"es-MX"} << "es";
    }
    void choosesThePreferenceThenTheSystemsFirstKnownLanguage() {
        QFETCH(QString, preference);
        QFETCH(QStringList, system);
        QFETCH(QString, expected);
        QCOMPARE(UiLanguage::resolve(preference, system), expected);
    }

    // The application's own texts and Qt's (the file dialogs' and standard buttons') change
    // together.
    void installsTheApplicationsAndQtsTranslations() {
        QCOMPARE(UiLanguage::install(*QCoreApplication::instance(), QStringLiteral("de")),
                 QStringLiteral("de"));
        QCOMPARE(QCoreApplication::translate("hobwright::LanguageChoices", "Language"),
                 QStringLiteral("Sprache"));
        // This text belongs to a context of Qt's own, so it turns German only when Qt's catalogue
        // is installed beside the application's.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 QStringLiteral("Abbrechen"));
        // A QLocale made without arguments copies the default locale, which shows that install()
        // set that as well.
        QCOMPARE(QLocale().language(), QLocale::German);
        QCOMPARE(QLocale().toString(1234.5, 'f', 1), QStringLiteral("1.234,5"));
    }

    // Numbers and dates follow the window's language; a system locale of that language keeps its
    // own forms, and English keeps the American ones ("1/15/2024") whatever the system.
    void showsNumbersInTheLocaleOfTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("date");
        QTest::newRow("German on an English system") << "de"
                                                     << "en_US"
                                                     << "1.500,5"
                                                     << "15.01.24";
        QTest::newRow("German on the C locale") << "de"
                                                << "C"
                                                << "1.500,5"
                                                << "15.01.24";
        // The system's language is the window's here, so the region's forms win: 1’500.5 where the
        // plain German rows expect 1.500,5.
        QTest::newRow("Swiss German") << "de"
                                      << "de_CH"
                                      << "1’500.5"
                                      << "15.01.24";
        QTest::newRow("Belgian Dutch") << "nl"
                                       << "nl_BE"
                                       << "1.500,5"
                                       << "15/01/2024";
        // French is not the window's language, so nothing of the system's locale is used and the
        // date gets hyphens, unlike the Belgian row's slashes.
        QTest::newRow("Dutch on a French system") << "nl"
                                                  << "fr_FR"
                                                  << "1.500,5"
                                                  << "15-01-2024";
        QTest::newRow("English on a British system") << "en"
                                                     << "en_GB"
                                                     << "1,500.5"
                                                     << "1/15/24";
        QTest::newRow("English on a German system") << "en"
                                                    << "de_DE"
                                                    << "1,500.5"
                                                    << "1/15/24";
    }
    void showsNumbersInTheLocaleOfTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, system);
        const QLocale shown = UiLanguage::shownLocale(language, system);
        // 1500.5 shows both the grouping and the decimal sign. In the date below, 15 cannot be a
        // month, so the order of day and month can be read from the result.
        QTEST(shown.toString(1500.5, 'f', 1), "number");
        QTEST(shown.toString(QDate(2024, 1, 15), QLocale::ShortFormat), "date");
    }

    // Run with LANGUAGE=de on an English system (test_ui_language_german_window): the system
    // locale is then named German but writes English numbers, and the window writes German ones.
    void germanWindowOnAnEnglishSystemWritesGermanNumbers() {
        // value(0) gives an empty string when the list is empty, so such a system skips the test
        // as well.
        if (!QLocale::system().uiLanguages().value(0).startsWith(QLatin1String("de"))) {
            QSKIP("needs LANGUAGE=de");
        }
        // The empty preference makes install() follow the system, which is the path under test;
        // passing "de" would bypass it.
        QCOMPARE(UiLanguage::install(*QCoreApplication::instance(), QString()),
                 QStringLiteral("de"));
        QCOMPARE(QLocale().toString(1500.5, 'f', 1), QStringLiteral("1.500,5"));
    }

    // The translators are found as children of the application object, so one with another parent
    // would stay installed. The default locale becomes C, whatever it was before the tests.
    void cleanupTestCase() {
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
        }
        QLocale::setDefault(QLocale::c());
    }
};

// The guiless main creates a QCoreApplication, which is all install() is given here, so the tests
// run without a display.
QTEST_GUILESS_MAIN(TestUiLanguage)
#include "test_ui_language.moc"
