/*
 * Checks that texts shown to the user come out in each supported language while exported data
 * keeps its English words. The tests are data-driven: a slot ending in _data fills a table of
 * languages and expected texts, and the slot it is paired with runs once per row. A row either
 * installs its language in this process through UiLanguage or hands it to runCliInLanguage and
 * reads what the command line tool prints. Installed translators and the default locale belong to
 * the whole process, so cleanup() resets them after each row.
 */
#include "models/backup_info.h"
#include "models/presets.h"
#include "models/recipe.h"
#include "services/export_service.h"
#include "services/file_service.h"
#include "services/import_report.h"
#include "services/recipe_book.h"
#include "services/ui_language.h"
#include "support/cli_runner.h"
#include "support/recipe_fixtures.h"
#include "utils/errors.h"
#include "utils/recipe_category.h"
#include "utils/recipe_name_rules.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

using namespace hobwright;
using namespace std::chrono_literals;
using hobwright::testing::CliRun;
using hobwright::testing::runCliInLanguage;

namespace {

// An empty result means that nothing was thrown, so a load that succeeds fails the comparison with
// the expected text. Exceptions of other types pass through to the test.
QString loadFailure(const QString& path) {
    try {
        FileService::loadFile(path);
    } catch (const HobwrightError& error) {
        return error.message();
    }
    return QString();
}

// The export's own time aside, which differs from one export to the next.
QByteArray recipesJson(const RecipeList& recipes) {
    QList<QByteArray> lines = ExportService::toJSONBytes(recipes).split('\n');
    // Drops the whole line that holds the field, which relies on the JSON being written with one
    // field per line. In a single-line document this would remove everything.
    lines.removeIf([](const QByteArray& line) { return line.contains("\"exported\""); });
    return lines.join('\n');
}

// 8192 bytes are 8 × 1024, a whole number of kilobytes, so the rows differ only in the decimal
// sign and the unit: "8.0 KB" in English, "8,0 Ko" in French.
BackupInfo eightKilobytes() {
    BackupInfo backup;
    backup.size = 8192;
    return backup;
}

// What an import tells of CSV text whose lines 2 to 1 + `shortLines` lack fields, after one
// recipe that reads.
QString csvImportSummary(int shortLines) {
    QByteArray csv = "Name,Temperature,Timer Hours,Timer Minutes,Timer Seconds,Intensity,Timer "
                     "Start,Timer End\nTea,160,0,5,0,High,At Temp,Off\n";
    for (int line = 0; line < shortLines; ++line) {
        csv += "Egg,160\n";
    }
    ImportReport report;
    // The recipes returned are dropped, as only what the call wrote into the report matters here.
    ExportService::fromCSVBytes(csv, nullptr, &report);
    return report.summary();
}

// Works as loadFailure() does, for JSON handed over as bytes: the message of the refusal, or an
// empty string if the bytes are accepted.
QString jsonFailure(const QByteArray& json) {
    try {
        ExportService::importBytes(json, ExportService::Format::json, QStringLiteral("a.json"),
                                   nullptr, nullptr);
    } catch (const HobwrightError& error) {
        return error.message();
    }
    return QString();
}

// Reaches the translators through their QObject parent, so one that is not owned by the
// application would stay installed. findChildren() returns a list of its own, which is why
// deleting a child inside the loop does not disturb the iteration.
void removeTranslations() {
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    // Removing translators leaves QLocale's default untouched. Without this reset, number formats
    // such as the comma in "8,0 KB" could carry over into the next row.
    QLocale::setDefault(QLocale::c());
}

// Each language and what it shows.
void addLanguages() {
    // The column names and types must match the QFETCH calls of the tests that use this table. The
    // order of the expected texts is fixed too: 0 to 6 are the core's texts, 7 and 8 the tool's
    // usage error and its hint, 9 its failure to read a file. A text inserted in between shifts
    // the indexes in both tests that read them.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("expected");
    // Intensity, timer end, category, timer, a failure, a copy's name, a size in the
    // language's numbers, and the tool's usage error, its hint and a failure to read a file.
    QTest::newRow("German") << "de"
                            << QStringList{"Mittel-niedrig",
                                           "Warmhalten",
                                           "Eier",
                                           "1 h 30 min",
                                           "Datei nicht gefunden",
                                           "Tee Kopie",
                                           "8,0 KB",
                                           "hobwright-cli: unbekannter Befehl „bake“",
                                           "„hobwright-cli --help“ gibt weitere Informationen.",
                                           "Datei nicht gefunden"};
    QTest::newRow("French") << "fr"
                            << QStringList{"Moyen-faible",
                                           "Maintien au chaud",
                                           "Œufs",
                                           "1 h 30 min",
                                           "Fichier introuvable",
                                           "Tee copie",
                                           "8,0 Ko",
                                           "hobwright-cli: commande «\u00A0bake\u00A0» inconnue",
                                           "Essayez «\u00A0hobwright-cli --help\u00A0» pour plus "
                                           "d'informations.",
                                           "Fichier introuvable"};
    QTest::newRow("Spanish") << "es"
                             << QStringList{"Media-baja",
                                            "Mantener caliente",
                                            "Huevos",
                                            "1 h 30 min",
                                            "Archivo no encontrado",
                                            "Tee copia",
                                            "8,0 KB",
                                            "hobwright-cli: comando «bake» desconocido",
                                            "Pruebe «hobwright-cli --help» para más "
                                            "información.",
                                            "Archivo no encontrado"};
    QTest::newRow("Italian") << "it"
                             << QStringList{"Medio-bassa",
                                            "Mantenimento in caldo",
                                            "Uova",
                                            "1 h 30 min",
                                            "File non trovato",
                                            "Tee copia",
                                            "8,0 KB",
                                            "hobwright-cli: comando «bake» sconosciuto",
                                            "Prova «hobwright-cli --help» per maggiori "
                                            "informazioni.",
                                            "File non trovato"};
    // The hour is abbreviated "u" here, so this row also shows that the timer's units are
    // translated and not just its spacing.
    QTest::newRow("Dutch") << "nl"
                           << QStringList{"Middel-laag",
                                          "Warmhouden",
                                          "Eieren",
                                          "1 u 30 min",
                                          "Bestand niet gevonden",
                                          "Tee kopie",
                                          "8,0 KB",
                                          "hobwright-cli: onbekende opdracht 'bake'",
                                          "Probeer 'hobwright-cli --help' voor meer informatie.",
                                          "Bestand niet gevonden"};
    // English is tested as a language that is installed like the others. It differs from them in
    // the form of the timer, "1h 30m", and in the decimal point of "8.0 KB".
    QTest::newRow("English") << "en"
                             << QStringList{"Med-Low",
                                            "Keep Warm",
                                            "Eggs",
                                            "1h 30m",
                                            "File not found",
                                            "Tee Copy",
                                            "8.0 KB",
                                            "hobwright-cli: unknown command 'bake'",
                                            "Try 'hobwright-cli --help' for more information.",
                                            "File not found"};
}

} // namespace

// Qt Test finds the slots by name and pairs each test with the slot of the same name plus _data,
// so the two must be renamed together. A QFETCH in a test fails if its table has no column of that
// name.
class TestCoreTranslations : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each row, even when a QCOMPARE has failed and left the test early,
    // so a failing row does not pass its language on to the next one.
    void cleanup() { removeTranslations(); }

    void coreTextsSpeakTheLanguageInstalled_data() { addLanguages(); }
    // The core's texts, installed as the window installs a chosen language.
    void coreTextsSpeakTheLanguageInstalled() {
        QFETCH(QString, language);
        QFETCH(QStringList, expected);
        // install() returns a language code. Comparing it with the one asked for makes the row
        // stop here if another language was chosen, before the texts themselves are compared.
        QCOMPARE(UiLanguage::install(*QCoreApplication::instance(), language), language);
        // The texts are fetched after the language is installed, in the order of the expected
        // list. The timer of 5400 seconds is 90 minutes, which gives "1 h 30 min" in German.
        const QStringList shown{translatedLabel(Intensity::medLow),
                                translatedLabel(TimerEnd::keepWarm),
                                RecipeCategoryUtils::translatedName(RecipeCategory::eggs),
                                Recipe::formatTimer(5400s),
                                loadFailure(QStringLiteral("/nonexistent/recipes.FA1")),
                                recipe_name_rules::copyName(QStringLiteral("Tee")),
                                eightKilobytes().formattedSize()};
        // The table holds ten texts per language. The last three belong to the command line tool
        // and are cut off here, since QCOMPARE also compares the lengths of the lists.
        QCOMPARE(shown, expected.mid(0, 7));
    }

    void dataKeepsItsEnglishWordsInEveryLanguage_data() { addLanguages(); }
    // What is written to files and compared as keys stays as it is in every language.
    void dataKeepsItsEnglishWordsInEveryLanguage() {
        QFETCH(QString, language);
        // Medium-low and keep warm both have translated labels, such as "Mittel-niedrig" and
        // "Warmhalten", so a translated word slipping into an export would change its bytes.
        const RecipeList recipes{testing::makeRecipe(QStringLiteral("Eggs"), 160, 5400s,
                                                     Intensity::medLow, TimerStart::atTemp,
                                                     TimerEnd::keepWarm)};
        // The reference exports have to be made before the language is installed. Made afterwards,
        // they would be compared with exports in the same language and could not show a
        // difference.
        const QByteArray englishCsv = ExportService::toCSVBytes(recipes);
        const QByteArray englishJson = recipesJson(recipes);
        UiLanguage::install(*QCoreApplication::instance(), language);
        QCOMPARE(ExportService::toCSVBytes(recipes), englishCsv);
        QCOMPARE(recipesJson(recipes), englishJson);
        // The comparisons above show only that the exports are equal before and after. These two
        // checks pin the words themselves, and would also fail if recipesJson() had filtered
        // everything away.
        QVERIFY(englishJson.contains("\"Med-Low\""));
        QVERIFY(englishCsv.contains("Med-Low,At Temp,Keep Warm"));
        // The translator is still installed at this point: label() and displayName() must return
        // English where translatedLabel() and translatedName() return the language's words.
        QCOMPARE(label(Intensity::medLow), QStringLiteral("Med-Low"));
        QCOMPARE(RecipeCategoryUtils::displayName(RecipeCategory::eggs), QStringLiteral("Eggs"));
        QCOMPARE(RecipeCategoryUtils::categoryNames().first(), QStringLiteral("All"));
    }

    // The notes of an import count in the language, one line as well as several, and name the
    // lines in its words; a refused exchange file says why in them.
    void importNotesSpeakTheLanguage_data() {
        // The four expected texts are the summary for one short line, the summary for three, the
        // message for JSON that does not parse, with %1 where its detail goes, and the message for
        // JSON whose top level is not an object.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("German")
            << "de"
            << QStringList{
                   "1 Rezept importiert; 1 Zeile übersprungen: Zeile 3, nur 2 von 8 Feldern",
                   "1 Rezept importiert; 3 Zeilen übersprungen: Zeile 3, nur 2 von 8 "
                   "Feldern; Zeile 4, nur 2 von 8 Feldern; Zeile 5, nur 2 von 8 Feldern",
                   "Ungültiges JSON: %1", "Das JSON-Dokument muss ein Objekt sein"};
        // French separates the notes with a no-break space before each semicolon and colon. The
        // string literals are joined by the compiler, so where they break has no effect on the
        // text.
        QTest::newRow("French")
            << "fr"
            << QStringList{
                   "1 recette importée\u00A0; 1 ligne ignorée\u00A0: ligne 3, seulement 2 champs "
                   "sur 8",
                   "1 recette importée\u00A0; 3 lignes ignorées\u00A0: ligne 3, seulement 2 champs "
                   "sur 8\u00A0; ligne 4, seulement 2 champs sur 8\u00A0; ligne 5, seulement 2 "
                   "champs "
                   "sur 8",
                   "JSON non valide\u00A0: %1", "Le document JSON doit être un objet"};
        QTest::newRow("Spanish")
            << "es"
            << QStringList{"1 receta importada; 1 línea omitida: línea 3, solo 2 de 8 campos",
                           "1 receta importada; 3 líneas omitidas: línea 3, solo 2 de 8 campos; "
                           "línea 4, solo 2 de 8 campos; línea 5, solo 2 de 8 campos",
                           "JSON no válido: %1", "El documento JSON debe ser un objeto"};
        QTest::newRow("Italian")
            << "it"
            << QStringList{"1 ricetta importata; 1 riga saltata: riga 3, solo 2 campi su 8",
                           "1 ricetta importata; 3 righe saltate: riga 3, solo 2 campi su 8; riga "
                           "4, solo 2 campi su 8; riga 5, solo 2 campi su 8",
                           "JSON non valido: %1", "Il documento JSON deve essere un oggetto"};
        QTest::newRow("Dutch")
            << "nl"
            << QStringList{"1 recept geïmporteerd; 1 regel overgeslagen: regel 3, slechts 2 van 8 "
                           "velden",
                           "1 recept geïmporteerd; 3 regels overgeslagen: regel 3, slechts 2 van 8 "
                           "velden; regel 4, slechts 2 van 8 velden; regel 5, slechts 2 van 8 "
                           "velden",
                           "Ongeldige JSON: %1", "Het JSON-document moet een object zijn"};
        // The count decides between "1 line skipped" and "3 lines skipped", so English needs its
        // plural forms looked up as the other languages do.
        QTest::newRow("English")
            << "en"
            << QStringList{"Imported 1 recipes; 1 line skipped: line 3, only 2 of 8 fields",
                           "Imported 1 recipes; 3 lines skipped: line 3, only 2 of 8 fields; line "
                           "4, only 2 of 8 fields; line 5, only 2 of 8 fields",
                           "Invalid JSON: %1", "The JSON document must be an object"};
    }
    void importNotesSpeakTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QStringList, expected);
        UiLanguage::install(*QCoreApplication::instance(), language);
        // One short line and three give the singular and the plural of the skipped lines, and the
        // second call also shows how several notes are joined.
        QCOMPARE(csvImportSummary(1), expected.at(0));
        QCOMPARE(csvImportSummary(3), expected.at(1));
        // The text ends inside the array, so it cannot be parsed. Only the part before %1 is
        // compared, "Ungültiges JSON: " in German, because the detail after it is not in the
        // table.
        const QString notJson = jsonFailure("{\"recipes\": [");
        const QString prefix = expected.at(2).section(QStringLiteral("%1"), 0, 0);
        QVERIFY2(notJson.startsWith(prefix), qPrintable(notJson));
        // An empty array is valid JSON, so it gets past the parser and is refused for its top
        // level instead.
        QCOMPARE(jsonFailure("[]"), expected.at(3));
    }

    // The table of a test that stands further down. It is the same one the core's texts use, of
    // which that test reads entries 7 to 9.
    void commandLineToolSpeaksTheSystemsLanguage_data() { addLanguages(); }
    // The expected texts are the name, the description and the category of the first tea preset,
    // in that order.
    void presetsAreShownInTheLanguageAndKeptAsWritten_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("German") << "de" << QStringList{"Grüner Tee", "Grünen Tee aufgießen", "Tee"};
        QTest::newRow("French") << "fr" << QStringList{"Thé vert", "Infusion de thé vert", "Thé"};
        QTest::newRow("Spanish") << "es" << QStringList{"Té verde", "Infusión de té verde", "Té"};
        QTest::newRow("Italian") << "it" << QStringList{"Tè verde", "Infusione di tè verde", "Tè"};
        QTest::newRow("Dutch") << "nl" << QStringList{"Groene thee", "Groene thee zetten", "Thee"};
        QTest::newRow("English") << "en" << QStringList{"Green Tea", "Green tea brewing", "Tea"};
    }
    // A preset's name becomes the new recipe's, so each translation must be one a name field
    // takes and the device file stores.
    void presetsAreShownInTheLanguageAndKeptAsWritten() {
        QFETCH(QString, language);
        QFETCH(QStringList, expected);
        UiLanguage::install(*QCoreApplication::instance(), language);
        // The category is looked up by its English word although another language is installed, so
        // it works as a key and not as a shown text.
        const std::vector<Preset> teas = Presets::byCategory(QStringLiteral("Tea"));
        // front() on an empty vector is undefined behaviour. QVERIFY returns from the test when it
        // fails, so the line after it is reached only with at least one preset.
        QVERIFY(!teas.empty());
        const Preset& greenTea = teas.front();
        // The preset's own name must still be English under the installed language. Only the
        // translated... functions of Presets may give another text.
        QCOMPARE(greenTea.name(), QStringLiteral("Green Tea"));
        QCOMPARE((QStringList{Presets::translatedName(greenTea),
                              Presets::translatedDescription(greenTea),
                              Presets::translatedCategory(greenTea.category())}),
                 expected);
        // Goes through the presets of every category, not only the teas, and prints the translated
        // name that breaks a rule.
        for (const Preset& preset : Presets::all()) {
            const QString name = Presets::translatedName(preset);
            QVERIFY2(recipe_name_rules::isStorable(name) && !recipe_name_rules::lengthError(name),
                     qPrintable(name));
        }
    }

    // The tool follows the system's language: a usage error, its hint and a failure.
    void commandLineToolSpeaksTheSystemsLanguage() {
        QFETCH(QString, language);
        QFETCH(QStringList, expected);
        // The language goes to the helper and is not installed here with UiLanguage. "bake" is not
        // a command, so the tool must refuse it with exit code 2 and exactly two lines on the
        // error output: the error, then the hint.
        const CliRun refused = runCliInLanguage(language, {QStringLiteral("bake")});
        QCOMPARE(refused.exitCode, 2);
        QCOMPARE(refused.err, expected.at(7) + '\n' + expected.at(8) + '\n');
        // Here the command is known and its file is missing. The path stands untranslated between
        // the tool's name and the message, as in "hobwright-cli: /nonexistent/a.FA1: Datei nicht
        // gefunden".
        const CliRun failed = runCliInLanguage(
            language, {QStringLiteral("show"), QStringLiteral("/nonexistent/a.FA1")});
        QCOMPARE(failed.exitCode, 2);
        QCOMPARE(failed.err,
                 QStringLiteral("hobwright-cli: /nonexistent/a.FA1: %1\n").arg(expected.at(9)));
    }

    // The help keeps the commands and options as they are typed, and translates the rest.
    void helpIsTranslatedAroundTheCommands_data() {
        // One heading per language is enough to show that the help is translated. The test
        // compares it with the first line of the output and looks for the untranslated parts
        // separately.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("German") << "de"
                                << "Aufruf:";
        QTest::newRow("French") << "fr"
                                << "Utilisation\u00A0:";
        QTest::newRow("Spanish") << "es"
                                 << "Uso:";
        QTest::newRow("Italian") << "it"
                                 << "Uso:";
        QTest::newRow("Dutch") << "nl"
                               << "Gebruik:";
        // The C locale stands for English in this table and must leave the heading as "Usage:".
        QTest::newRow("C") << "C"
                           << "Usage:";
    }
    void helpIsTranslatedAroundTheCommands() {
        QFETCH(QString, language);
        QFETCH(QString, firstLine);
        const CliRun help = runCliInLanguage(language, {QStringLiteral("--help")});
        QCOMPARE(help.exitCode, 0);
        QCOMPARE(help.out.section('\n', 0, 0), firstLine);
        // The trailing spaces are part of the check. The first three texts are each padded to 46
        // characters, so a translation that changed the width of the command column would fail as
        // well.
        for (const char* synopsis :
             {"  hobwright-cli show FILE [--from FORMAT]     ",
              "  hobwright-cli convert IN OUT [--truncate]   ",
              "                [--from FORMAT] [--to FORMAT] ", "  hobwright-cli -h | --help   "}) {
            QVERIFY2(help.out.contains(QLatin1String(synopsis)), synopsis);
        }
    }

    // Without a language the application knows, the tool speaks exactly the English it always
    // has.
    void commandLineToolStaysEnglishOtherwise_data() {
        // There is no column for the expected text, because each row must give the same English
        // output. "pl" is a language that none of the tables above lists.
        QTest::addColumn<QString>("language");
        QTest::newRow("C") << "C";
        QTest::newRow("unknown") << "pl";
        QTest::newRow("none") << "";
    }
    void commandLineToolStaysEnglishOtherwise() {
        QFETCH(QString, language);
        // "convert" gets one argument where it needs two, which leads to a usage error before any
        // file matters to the result.
        const CliRun refused =
            runCliInLanguage(language, {QStringLiteral("convert"), QStringLiteral("a")});
        QCOMPARE(refused.err, QStringLiteral("hobwright-cli: convert needs IN and OUT\n"
                                             "Try 'hobwright-cli --help' for more information.\n"));
        // The start of the help is compared across the line break, so nothing may be printed ahead
        // of the heading or between it and the first command.
        QVERIFY(runCliInLanguage(language, {QStringLiteral("--help")})
                    .out.startsWith(QLatin1String("Usage:\n  hobwright-cli show FILE")));
    }

    // Each command's Undo and Redo is one sentence of the language, with the recipe's name or
    // the number of recipes in it.
    void historyStepsAreWholeSentences_data() {
        // The command column is a key that selects the branch taken in the test. It is not shown
        // to the user and stays the same in each language.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("undo");
        QTest::addColumn<QString>("redo");
        // Keeps the four values in the order of the columns. addRow() builds the row's name from
        // the language and the command, such as "de import one", which tells the rows apart in the
        // test's output.
        const auto row = [](const char* language, const char* command, const char* undo,
                            const char* redo) {
            QTest::addRow("%s %s", language, command) << language << command << undo << redo;
        };
        // German goes through all nine commands. The other languages take only some of them,
        // chosen across the different sentences.
        row("de", "add", "Rückgängig: „Pancakes“ hinzufügen", "Wiederholen: „Pancakes“ hinzufügen");
        row("de", "create", "Rückgängig: „Pancakes“ erstellen",
            "Wiederholen: „Pancakes“ erstellen");
        row("de", "copy", "Rückgängig: „Egg“ kopieren", "Wiederholen: „Egg“ kopieren");
        row("de", "edit", "Rückgängig: „Egg“ bearbeiten", "Wiederholen: „Egg“ bearbeiten");
        row("de", "delete", "Rückgängig: „Egg“ löschen", "Wiederholen: „Egg“ löschen");
        row("de", "move", "Rückgängig: „Egg“ verschieben", "Wiederholen: „Egg“ verschieben");
        // Importing one recipe and importing two are separate rows because the noun changes with
        // the number: "1 Rezept", "2 Rezepte".
        row("de", "import one", "Rückgängig: 1 Rezept importieren",
            "Wiederholen: 1 Rezept importieren");
        row("de", "import", "Rückgängig: 2 Rezepte importieren",
            "Wiederholen: 2 Rezepte importieren");
        row("de", "replace all", "Rückgängig: Liste durch 2 Rezepte ersetzen",
            "Wiederholen: Liste durch 2 Rezepte ersetzen");
        // The French sentence uses a noun, "la copie de", where the German ends in a verb. A fixed
        // "Undo" text put in front of a command's name could not give both.
        row("fr", "copy", "Annuler la copie de «\u00A0Egg\u00A0»",
            "Rétablir la copie de «\u00A0Egg\u00A0»");
        row("fr", "import one", "Annuler l'importation de 1 recette",
            "Rétablir l'importation de 1 recette");
        row("es", "replace all", "Deshacer: reemplazar la lista por 2 recetas",
            "Rehacer: reemplazar la lista por 2 recetas");
        row("it", "edit", "Annulla: modifica «Egg»", "Ripeti: modifica «Egg»");
        row("nl", "import", "Ongedaan maken: 2 recepten importeren",
            "Opnieuw: 2 recepten importeren");
        row("en", "import one", "Undo Import 1 Recipe", "Redo Import 1 Recipe");
        row("en", "replace all", "Undo Replace List with 2 Recipes",
            "Redo Replace List with 2 Recipes");
    }
    void historyStepsAreWholeSentences() {
        QFETCH(QString, language);
        QFETCH(QString, command);
        QFETCH(QString, undo);
        QFETCH(QString, redo);
        UiLanguage::install(*QCoreApplication::instance(), language);
        RecipeBook book;
        // Each row starts from a new book with Tea, Egg and Soup at positions 0, 1 and 2, so Egg
        // is the recipe at position 1.
        book.setRecipes(testing::refsNamed({"Tea", "Egg", "Soup"}), false);
        const RecipeRef egg = book.recipes().at(1);
        book.select(egg);
        const RecipeList two{testing::makeRecipe("A", 200), testing::makeRecipe("B", 200)};
        // Each branch makes the one step whose texts are compared below. A command without a
        // branch would make none, so a new row in the table with a new command needs a branch
        // here.
        if (command == QLatin1String("add")) {
            book.add(testing::makeRecipe("Pancakes", 350));
        } else if (command == QLatin1String("create")) {
            // The recipe is the same as in the branch above. Only the command passed along makes
            // the sentence say "erstellen" instead of "hinzufügen".
            book.add(testing::makeRecipe("Pancakes", 350), RecipeBookStep::Command::create);
        } else if (command == QLatin1String("copy")) {
            // The new recipe is called "Egg 2", but the sentence names the one it was copied from.
            // That name is passed as the third argument.
            book.add(egg->copyWith(QStringLiteral("Egg 2")), RecipeBookStep::Command::copy,
                     egg->name());
        } else if (command == QLatin1String("edit")) {
            // The edit also renames the recipe, and the expected sentence keeps the old name,
            // "Egg", for Redo as well as Undo.
            book.replace(egg, testing::makeRecipe("Boiled Egg", 210));
        } else if (command == QLatin1String("delete")) {
            book.remove(egg);
        } else if (command == QLatin1String("move")) {
            // Moves Egg from position 1. The target 3 equals the size of the list, one past its
            // last position.
            book.move(1, 3);
        } else if (command == QLatin1String("import one")) {
            book.importRecipes(RecipeList{two.front()}, RecipeBook::ImportMode::addToExisting);
        } else if (command == QLatin1String("import")) {
            book.importRecipes(two, RecipeBook::ImportMode::addToExisting);
        } else if (command == QLatin1String("replace all")) {
            // The number in the sentence counts the two recipes coming in, not the three they
            // replace.
            book.importRecipes(two, RecipeBook::ImportMode::replaceAll);
        }
        // The order matters: the Undo text is read while the step is the latest one done, and the
        // Redo text only after undo() has made that step one that can be redone.
        QCOMPARE(book.undoCommandText(), undo);
        book.undo();
        QCOMPARE(book.redoCommandText(), redo);
    }
};

// Creates a QCoreApplication, which install() and removeTranslations() reach through instance(),
// and needs no display. The moc file is included below it because the class with Q_OBJECT is
// defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCoreTranslations)
#include "test_core_translations.moc"
