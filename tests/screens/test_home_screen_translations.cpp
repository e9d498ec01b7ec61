// The whole home screen in each language as a person and a screen reader meet it: the window's
// title, the header's names, the More Options menu's Undo and Redo after a delete, what is said
// when they are used, and the count a search leaves; counts in the thousands as each language
// writes them.
#include "platform/file_dialog.h"
#include "screens/home_screen.h"
#include "services/file_service.h"
#include "services/ui_language.h"
#include "support/accessible_event_recorder.h"
#include "support/gui_test_environment.h"
#include "support/home_screen_test_access.h"
#include "support/home_screen_test_case.h"
#include "support/recipe_fixtures.h"
#include "widgets/dialogs/question_dialog.h"
#include "widgets/list/recipe_list_panel.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <memory>

using namespace hobwright;
using namespace hobwright::testing;
using Access = HomeScreenTestAccess;

namespace {

void press(int key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

// What a screen reader reads as the name of `widget`.
QString spokenName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

} // namespace

class TestHomeScreenTranslations : public HomeScreenTestCase {
    Q_OBJECT

    std::unique_ptr<AccessibleEventRecorder> _recorder;

    template <class T> T* child(const char* name) { return _screen->findChild<T*>(name); }

    void openFile(const QString& name, const QStringList& recipes) {
        const QString path = writeDeviceFile(_env.path(name), recipes);
        fileDialog()->setNextFileName(path);
        press(Qt::Key_O, Qt::ControlModifier);
        QVERIFY(Access::waitForLoad(*_screen));
        QTRY_COMPARE(Access::filePath(*_screen).value_or(QString()), path);
    }

    void deleteSelected(const QString& deleteButton) {
        onNextDialog([deleteButton](QWidget* confirmation) {
            QTest::mouseClick(findButton(confirmation, deleteButton), Qt::LeftButton);
        });
        press(Qt::Key_Delete);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        _screen->activateWindow(); // offscreen, no window gets its activation back by itself
        QVERIFY(QTest::qWaitForWindowActive(_screen.get()));
    }

    // The More Options menu's entries as it shows them when opened with a click.
    void readMoreOptions(QStringList& entries) {
        onNextPopup([&entries](QWidget* popup) {
            auto* menu = qobject_cast<QMenu*>(popup);
            QVERIFY(menu);
            for (const QAction* action : menu->actions()) {
                entries << action->text();
            }
            menu->close();
        });
        QTest::mouseClick(child<QToolButton>("moreOptionsButton"), Qt::LeftButton);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        _screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(_screen.get()));
    }

private slots:
    void initTestCase() { _recorder = std::make_unique<AccessibleEventRecorder>(); }

    void cleanup() {
        finish();
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    void homeScreenSpeaksTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("expected");
        // The title of an unsaved list without a file; the header's file name, unit and count as
        // read aloud and its unsaved mark; the confirmation's Delete button; the Undo entry after
        // the delete and what Ctrl+Z and Ctrl+Shift+Z say; the count a search leaves.
        QTest::newRow("German") << "de"
                                << QStringList{"Unbenannt[*] — Hobwright Recipe Manager",
                                               "Datei three.FA1",
                                               "Temperatureinheit °F",
                                               "3 von 224 Rezepten",
                                               "UNGESPEICHERT",
                                               "Löschen",
                                               "Rückgängig: „Steak“ löschen",
                                               "Wiederholen: „Steak“ löschen",
                                               "1 von 2 Rezepten angezeigt"};
        QTest::newRow("French") << "fr"
                                << QStringList{"Sans titre[*] — Hobwright Recipe Manager",
                                               "Fichier three.FA1",
                                               "Unité de température °F",
                                               "3 sur 224 recettes",
                                               "NON ENREGISTRÉ",
                                               "Supprimer",
                                               "Annuler la suppression de «\u00A0Steak\u00A0»",
                                               "Rétablir la suppression de «\u00A0Steak\u00A0»",
                                               "Recettes affichées\u00A0: 1 sur 2"};
        QTest::newRow("Spanish") << "es"
                                 << QStringList{"Sin título[*] — Hobwright Recipe Manager",
                                                "Archivo three.FA1",
                                                "Unidad de temperatura °F",
                                                "3 de 224 recetas",
                                                "SIN GUARDAR",
                                                "Eliminar",
                                                "Deshacer: eliminar «Steak»",
                                                "Rehacer: eliminar «Steak»",
                                                "Mostrando 1 de 2 recetas"};
        QTest::newRow("Italian") << "it"
                                 << QStringList{"Senza titolo[*] — Hobwright Recipe Manager",
                                                "File three.FA1",
                                                "Unità di temperatura °F",
                                                "3 di 224 ricette",
                                                "NON SALVATO",
                                                "Elimina",
                                                "Annulla: elimina «Steak»",
                                                "Ripeti: elimina «Steak»",
                                                "Ricette mostrate: 1 di 2"};
        QTest::newRow("Dutch") << "nl"
                               << QStringList{"Naamloos[*] — Hobwright Recipe Manager",
                                              "Bestand three.FA1",
                                              "Temperatuureenheid °F",
                                              "3 van 224 recepten",
                                              "NIET OPGESLAGEN",
                                              "Verwijderen",
                                              "Ongedaan maken: ‘Steak’ verwijderen",
                                              "Opnieuw: ‘Steak’ verwijderen",
                                              "1 van 2 recepten getoond"};
        QTest::newRow("English") << "en"
                                 << QStringList{"Untitled[*] — Hobwright Recipe Manager",
                                                "File three.FA1",
                                                "Temperature unit °F",
                                                "3 of 224 recipes",
                                                "UNSAVED",
                                                "Delete",
                                                "Undo Delete \"Steak\"",
                                                "Redo Delete \"Steak\"",
                                                "Showing 1 of 2 recipes"};
    }
    void homeScreenSpeaksTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QStringList, expected);
        UiLanguage::install(*qApp, language);
        startScreen();

        Access::setRecipes(*_screen, refsNamed({"Draft"}), true);
        QCOMPARE(_screen->windowTitle(), expected.at(0));
        Access::setRecipes(*_screen, {}, false);
        openFile(QStringLiteral("three.FA1"), {"Steak", "Egg", "Tea"});
        // The file's name and the brand are the same in every language.
        QCOMPARE(_screen->windowTitle(), QStringLiteral("three.FA1[*] — Hobwright Recipe Manager"));
        QCOMPARE(spokenName(child<QWidget>("fileNameLabel")), expected.at(1));
        QCOMPARE(spokenName(child<QWidget>("unitButton")), expected.at(2));
        QCOMPARE(spokenName(child<QWidget>("capacityLabel")), expected.at(3));

        deleteSelected(expected.at(5));
        QCOMPARE(namesOf(Access::recipes(*_screen)), (QStringList{"Egg", "Tea"}));
        QVERIFY(child<QWidget>("unsavedBadge")->isVisible());
        QCOMPARE(child<QLabel>("unsavedBadge")->text(), expected.at(4));
        QStringList entries;
        readMoreOptions(entries);
        QVERIFY2(entries.contains(expected.at(6)), qPrintable(entries.join(QLatin1Char('|'))));

        _recorder->clear();
        press(Qt::Key_Z, Qt::ControlModifier);
        QCoreApplication::processEvents(); // keys a person presses come apart
        press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(_recorder->names(QAccessible::Alert), expected.mid(6, 2));

        QLineEdit* search = _screen->findChild<RecipeListPanel*>()->searchField();
        search->setFocus();
        QTest::keyClicks(search, QStringLiteral("tea"));
        QTRY_COMPARE(spokenName(child<QWidget>("countLine")), expected.at(8));
    }

    // 12 503 lines too short to read, then 12 500 recipes, imported from CSV and added to the
    // list; "Tea 1" then finds 3 612 of them. English writes its numbers plainly, as its texts
    // stand; the other languages group the digits as their locale does (Spanish only from five
    // digits on).
    void countsAreWrittenAsTheLanguageWritesThem_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("addButton");
        QTest::addColumn<QStringList>("expected");
        // The import note's start and end, the snack bar, the header's count as shown and as
        // read aloud, the count line as painted and as read aloud, the question before saving.
        QTest::newRow("German") << "de"
                                << "Hinzufügen"
                                << QStringList{"12.503 Zeilen übersprungen: Zeile 2, nur 1 von 8 "
                                               "Feldern; ",
                                               "; … und 12.500 weitere",
                                               "12.500 Rezepte hinzugefügt",
                                               "12.500 / 224",
                                               "12.500 von 224 Rezepten, zu viele",
                                               "3.612 VON 12.500 REZEPTEN",
                                               "3.612 von 12.500 Rezepten angezeigt",
                                               "Nur die ersten 224 Ihrer 12.500 Rezepte werden in "
                                               "der Datei gespeichert; die übrigen bleiben in der "
                                               "Liste."};
        QTest::newRow("French")
            << "fr"
            << "Ajouter"
            << QStringList{
                   "12\u202F503 lignes ignorées\u00A0: ligne 2, "
                   "seulement 1 champs sur 8\u00A0; ",
                   "\u00A0; … et 12\u202F500 autres",
                   "12\u202F500 recettes ajoutées",
                   "12\u202F500 / 224",
                   "12\u202F500 sur 224 recettes, trop nombreuses",
                   "3\u202F612 SUR 12\u202F500 RECETTES",
                   "Recettes affichées\u00A0: 3\u202F612 sur 12\u202F500",
                   "Seules les 224 premières de vos 12\u202F500 recettes seront enregistrées dans "
                   "le fichier\u00A0; les autres restent dans la "
                   "liste."};
        QTest::newRow("Spanish")
            << "es"
            << "Añadir"
            << QStringList{"12.503 líneas omitidas: línea 2, solo 1 de 8 "
                           "campos; ",
                           "; … y 12.500 más",
                           "12.500 recetas añadidas",
                           "12.500 / 224",
                           "12.500 de 224 recetas, demasiadas",
                           "3612 DE 12.500 RECETAS",
                           "Mostrando 3612 de 12.500 recetas",
                           "Solo las primeras 224 de sus 12.500 recetas se guardarán en el "
                           "archivo; el resto se queda en la lista."};
        QTest::newRow("Italian")
            << "it"
            << "Aggiungi"
            << QStringList{"12.503 righe saltate: riga 2, solo 1 campi su 8; ",
                           "; … e altre 12.500",
                           "12.500 ricette aggiunte",
                           "12.500 / 224",
                           "12.500 di 224 ricette, troppe",
                           "3.612 DI 12.500 RICETTE",
                           "Ricette mostrate: 3.612 di 12.500",
                           "Solo le prime 224 delle tue 12.500 ricette verranno salvate nel "
                           "file; le altre restano nell'elenco."};
        QTest::newRow("Dutch") << "nl"
                               << "Toevoegen"
                               << QStringList{
                                      "12.503 regels overgeslagen: regel 2, slechts 1 van "
                                      "8 velden; ",
                                      "; … en nog 12.500",
                                      "12.500 recepten toegevoegd",
                                      "12.500 / 224",
                                      "12.500 van 224 recepten, te veel",
                                      "3.612 VAN 12.500 RECEPTEN",
                                      "3.612 van 12.500 recepten getoond",
                                      "Alleen de eerste 224 van uw 12.500 recepten worden in het "
                                      "bestand opgeslagen; de rest blijft in de lijst."};
        QTest::newRow("English") << "en"
                                 << "Add to Existing"
                                 << QStringList{"12503 lines skipped: line 2, only 1 of 8 fields; ",
                                                "; … and 12500 more",
                                                "Added 12500 recipes",
                                                "12500 / 224",
                                                "12500 of 224 recipes, too many",
                                                "SHOWING 3612 OF 12500",
                                                "Showing 3612 of 12500 recipes",
                                                "Only the first 224 of your 12500 recipes will be "
                                                "saved in the file; the rest stay in the list."};
    }
    void countsAreWrittenAsTheLanguageWritesThem() {
        QFETCH(QString, language);
        QFETCH(QString, addButton);
        QFETCH(QStringList, expected);
        UiLanguage::install(*qApp, language);
        startScreen();

        QByteArray csv = "Name,Temperature,Timer Hours,Timer Minutes,Timer Seconds,Intensity,"
                         "Timer Start,Timer End\n";
        for (int i = 0; i < 12503; ++i) {
            csv += "Short\n";
        }
        for (int i = 1; i <= 12500; ++i) {
            csv += "Tea " + QByteArray::number(i) + ",212,0,3,0,Low,At Temp,Off\n";
        }
        QFile file(_env.path(QStringLiteral("many.csv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(csv);
        file.close();

        QString notes;
        fileDialog()->setNextFileName(file.fileName());
        onNextDialog([&notes, addButton](QWidget* choice) {
            notes = choice->findChild<QLabel*>(QStringLiteral("importNotes"))->text();
            QTest::mouseClick(findButton(choice, addButton), Qt::LeftButton);
        });
        child<QAction>("importFromCSVAction")->trigger();
        QTRY_COMPARE(Access::recipes(*_screen).size(), std::size_t(12500));
        _screen->activateWindow(); // offscreen, no window gets its activation back by itself
        QVERIFY(QTest::qWaitForWindowActive(_screen.get()));
        QVERIFY2(notes.startsWith(expected.at(0)), qPrintable(notes));
        QVERIFY2(notes.endsWith(expected.at(1)), qPrintable(notes));
        QTRY_COMPARE(Access::snackMessage(*_screen), expected.at(2));
        QCOMPARE(child<QLabel>("capacityLabel")->text(), expected.at(3));
        QCOMPARE(spokenName(child<QWidget>("capacityLabel")), expected.at(4));

        QLineEdit* search = _screen->findChild<RecipeListPanel*>()->searchField();
        search->setFocus();
        QTest::keyClicks(search, QStringLiteral("tea 1"));
        QTRY_COMPARE(child<QLabel>("countLine")->text(), expected.at(5));
        QCOMPARE(spokenName(child<QWidget>("countLine")), expected.at(6));

        QString question;
        onNextDialog([&question](QWidget* dialog) {
            auto* asked = qobject_cast<QuestionDialog*>(dialog);
            QVERIFY(asked);
            question = asked->details();
            asked->reject();
        });
        fileDialog()->setNextFileName(_env.path(QStringLiteral("many.FA1")));
        press(Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(question, expected.at(7));
    }
};

QTEST_MAIN(TestHomeScreenTranslations)
#include "test_home_screen_translations.moc"
