// The home screen's own texts in every language the application speaks: the messages of the
// file and exchange controllers and the questions they ask, counted in the language's words.
#include "platform/file_dialog.h"
#include "screens/exchange_controller.h"
#include "screens/file_controller.h"
#include "screens/file_workers.h"
#include "screens/home_screen.h"
#include "screens/screen_commands.h"
#include "services/recipe_book.h"
#include "services/ui_language.h"
#include "support/gui_test_environment.h"
#include "support/recipe_fixtures.h"
#include "support/screen_controllers_test_case.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTranslator>
#include <QWidget>

#include <memory>

using namespace hobwright;
using namespace hobwright::testing;

// Compares texts from the controllers, the commands and the home screen with a fixed list for each
// language. Each row starts with new controllers, installs its language, exports zero, one and two
// recipes, answers the unsaved changes question, and then builds commands and a home screen to
// read their texts. The expected strings are matched by position, and the unsaved state set up for
// the exports is what makes the question appear later.
class TestScreenTranslations : public ScreenControllersTestCase {
    Q_OBJECT

private slots:
    void init() { startControllers(); }

    void cleanup() {
        stopControllers();
        // findChildren returns a list of its own, so deleting translators while walking it is
        // fine. One left installed would still be asked for any text that the next row's language
        // lacks.
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    // The test reads each list by index: 0 to 2 are the messages, 3 the title, 4 the button, 5 the
    // command, 6 the tool tip and 7 the label. A string put in the middle shifts all those after
    // it, in every row.
    void messagesAndQuestionsSpeakTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("expected");
        // No recipes to export, one and two exported, the unsaved changes question's title and
        // its button that drops them, a command, a tool tip and the
        // empty home screen's invitation.
        QTest::newRow("German") << "de"
                                << QStringList{"Keine Rezepte zum Exportieren",
                                               "1 Rezept nach CSV exportiert",
                                               "2 Rezepte nach CSV exportiert",
                                               "Ungespeicherte Änderungen",
                                               "Verwerfen",
                                               "Aus JSON importieren",
                                               "Speichern unter (Strg+S)",
                                               "Keine Rezepte geladen"};
        QTest::newRow("French") << "fr"
                                << QStringList{"Aucune recette à exporter",
                                               "1 recette exportée en CSV",
                                               "2 recettes exportées en CSV",
                                               "Modifications non enregistrées",
                                               "Abandonner",
                                               "Importer depuis JSON",
                                               "Enregistrer sous (Ctrl+S)",
                                               "Aucune recette chargée"};
        // The key's name inside the tool tip belongs to the translation as well: Control here,
        // Strg in German, Ctrl in the other rows.
        QTest::newRow("Spanish") << "es"
                                 << QStringList{"No hay recetas para exportar",
                                                "1 receta exportada a CSV",
                                                "2 recetas exportadas a CSV",
                                                "Cambios sin guardar",
                                                "Descartar",
                                                "Importar desde JSON",
                                                "Guardar como (Control+S)",
                                                "No hay recetas cargadas"};
        QTest::newRow("Italian") << "it"
                                 << QStringList{"Nessuna ricetta da esportare",
                                                "1 ricetta esportata in CSV",
                                                "2 ricette esportate in CSV",
                                                "Modifiche non salvate",
                                                "Scarta",
                                                "Importa da JSON",
                                                "Salva come (Ctrl+S)",
                                                "Nessuna ricetta caricata"};
        QTest::newRow("Dutch") << "nl"
                               << QStringList{"Geen recepten om te exporteren",
                                              "1 recept naar CSV geëxporteerd",
                                              "2 recepten naar CSV geëxporteerd",
                                              "Niet-opgeslagen wijzigingen",
                                              "Verwerpen",
                                              "Importeren uit JSON",
                                              "Opslaan als (Ctrl+S)",
                                              "Geen recepten geladen"};
        // English is expected to use one form for both counts, where the other rows change the
        // noun between one and two.
        QTest::newRow("English") << "en"
                                 << QStringList{"No recipes to export",
                                                "Exported 1 recipes to CSV",
                                                "Exported 2 recipes to CSV",
                                                "Unsaved Changes",
                                                "Discard",
                                                "Import from JSON",
                                                "Save As (Ctrl+S)",
                                                "No recipes loaded"};
    }
    void messagesAndQuestionsSpeakTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QStringList, expected);
        // The controllers were started in init, before this call, so a text they had fixed when
        // they were built would still be English here.
        UiLanguage::install(*qApp, language);
        // The book is still empty, which gives the first message; no file name is set for this
        // call.
        _exchange->exportTo(ExportService::Format::csv);
        // One and two recipes pick the singular and the plural form. The language and the count go
        // into the file name, "de-1.csv" and then "de-2.csv", so the second export does not meet
        // the first one's file.
        for (const QStringList& names : {QStringList{"Tea"}, QStringList{"Tea", "Egg"}}) {
            // The true marks the list as having unsaved changes. An export does not clear that,
            // and the question further down depends on it.
            _book->setRecipes(refsNamed(names), true);
            fileDialog()->setNextFileName(
                _env.path(QStringLiteral("%1-%2.csv").arg(language).arg(names.size())));
            _exchange->exportTo(ExportService::Format::csv);
        }
        // The whole message list is compared, so an extra message fails the test as much as a
        // wrong one.
        QCOMPARE(_messages, expected.mid(0, 3));

        QString title;
        // The answer is arranged before the question is asked, because the call below returns only
        // once it has been answered. The button is looked up by its translated label, and the
        // title is kept in a variable that outlives the call.
        onNextDialog([&title, discard = expected.at(4)](QWidget* question) {
            title = question->windowTitle();
            QTest::mouseClick(findButton(question, discard), Qt::LeftButton);
        });
        // Discarding lets the caller go on, hence true. If no question appeared, the title would
        // stay empty and the next comparison would fail.
        QVERIFY(_files->confirmLeavingUnsavedChanges(QStringLiteral("?")));
        QCOMPARE(title, expected.at(3));

        // A second set of commands, built after the language was installed, since the fixture's
        // objects date from before it. It is a local, so it is gone before cleanup stops the
        // controllers.
        const ScreenCommands commands(*_book, *_workers, _screen.get());
        QCOMPARE(commands.importFromJSON->text(), expected.at(5));
        QCOMPARE(commands.save->toolTip(), expected.at(6));

        const HomeScreen home;
        QStringList labels;
        // The home screen is not shown; its labels exist once it is built. One label with the
        // expected text is enough, and a failure prints all of them, separated by bars.
        for (const QLabel* label : home.findChildren<QLabel*>()) {
            labels << label->text();
        }
        QVERIFY2(labels.contains(expected.at(7)), qPrintable(labels.join(QLatin1Char('|'))));
    }
};

QTEST_MAIN(TestScreenTranslations)
#include "test_screen_translations.moc"
