// The whole home screen in each language as a person and a screen reader meet it: the window's
// title, the header's names, the More Options menu's Undo and Redo after a delete, what is said
// when they are used, and the count a search leaves.
#include "platform/file_dialog.h"
#include "screens/home_screen.h"
#include "services/file_service.h"
#include "services/ui_language.h"
#include "support/accessible_event_recorder.h"
#include "support/gui_test_environment.h"
#include "support/home_screen_test_access.h"
#include "support/home_screen_test_case.h"
#include "support/recipe_fixtures.h"
#include "widgets/list/recipe_list_panel.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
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

// The key goes to whichever widget has the focus, so the window must be active when this is
// called. The helpers below that open a dialog or menu therefore end by activating the window
// again.
void press(int key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

// What a screen reader reads as the name of `widget`.
QString spokenName(QWidget* widget) {
    // A widget without an accessible interface gives an empty name, so the comparison fails with a
    // readable message instead of a crash.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

} // namespace

// Runs one long scenario per language on a single screen: an unsaved draft, a file opened over it,
// a delete, an undo, a redo and a search. Each step depends on the state the previous one left, so
// the order cannot be changed freely.
class TestHomeScreenTranslations : public HomeScreenTestCase {
    Q_OBJECT

    std::unique_ptr<AccessibleEventRecorder> _recorder;

    // Null when no descendant has both this object name and this type.
    template <class T> T* child(const char* name) { return _screen->findChild<T*>(name); }

    // The file dialog is told its answer before Ctrl+O is pressed, because the request comes with
    // the key. The path is checked last, which confirms that the screen has taken over this file.
    void openFile(const QString& name, const QStringList& recipes) {
        const QString path = writeDeviceFile(_env.path(name), recipes);
        fileDialog()->setNextFileName(path);
        press(Qt::Key_O, Qt::ControlModifier);
        QVERIFY(Access::waitForLoad(*_screen));
        QTRY_COMPARE(Access::filePath(*_screen).value_or(QString()), path);
    }

    // Finds the button by its translated text, so the delete goes through only if the confirmation
    // speaks the language under test. The text is captured by value because the handler runs
    // later, once the dialog is open.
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
        // The entries come back through a reference parameter because QVERIFY contains a plain
        // return and does not compile in a function that returns a value. The handler closes the
        // menu itself, which the wait below relies on.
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
    // One recorder serves all the languages; a row clears it before the keys whose announcements
    // it checks.
    void initTestCase() { _recorder = std::make_unique<AccessibleEventRecorder>(); }

    // Takes the language away again after each row. The translators are children of the
    // application and outlive the screen, so without this the English row, which runs last, would
    // start with the Dutch texts still installed.
    void cleanup() {
        finish();
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            // findChildren() returned a list of its own, so deleting the children while going
            // through it does not disturb the loop.
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    void homeScreenSpeaksTheLanguage_data() {
        QTest::addColumn<QString>("language");
        // Nine texts read by position: 0 is the title, 1 to 3 the header's spoken names, 4 the
        // unsaved mark, 5 the Delete button, 6 and 7 undo and redo, 8 the search count. A new
        // language must keep this order.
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
        // The comparison is exact, so the no-break spaces inside the quotation marks and before
        // the colon count: an ordinary space there would fail.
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
        // The language is installed before the screen is started, so the widgets pick up the
        // translated texts while they are built.
        UiLanguage::install(*qApp, language);
        startScreen();

        Access::setRecipes(*_screen, refsNamed({"Draft"}), true);
        // Qt replaces "[*]" with the modified mark when it shows the title, but windowTitle()
        // returns the placeholder as it was set, so the expected text contains it.
        QCOMPARE(_screen->windowTitle(), expected.at(0));
        // Takes the draft and its unsaved state away, so that the file is opened over an empty
        // list.
        Access::setRecipes(*_screen, {}, false);
        openFile(QStringLiteral("three.FA1"), {"Steak", "Egg", "Tea"});
        // The file's name and the brand are the same in every language.
        QCOMPARE(_screen->windowTitle(), QStringLiteral("three.FA1[*] — Hobwright Recipe Manager"));
        QCOMPARE(spokenName(child<QWidget>("fileNameLabel")), expected.at(1));
        QCOMPARE(spokenName(child<QWidget>("unitButton")), expected.at(2));
        // The file holds three recipes, hence "3 of 224 recipes" in the English row.
        QCOMPARE(spokenName(child<QWidget>("capacityLabel")), expected.at(3));

        // Nothing is selected by hand after the file is opened. The check below shows that Delete
        // acted on Steak, the first recipe.
        deleteSelected(expected.at(5));
        QCOMPARE(namesOf(Access::recipes(*_screen)), (QStringList{"Egg", "Tea"}));
        // The unsaved mark can be read only now, since the delete is the first change made to the
        // opened file.
        QVERIFY(child<QWidget>("unsavedBadge")->isVisible());
        QCOMPARE(child<QLabel>("unsavedBadge")->text(), expected.at(4));
        QStringList entries;
        readMoreOptions(entries);
        // The menu has other entries too, so the undo text only has to be among them. On failure
        // all the entries are printed, joined by bars.
        QVERIFY2(entries.contains(expected.at(6)), qPrintable(entries.join(QLatin1Char('|'))));

        // Drops what was announced during the delete, so that only the two key presses below are
        // counted.
        _recorder->clear();
        press(Qt::Key_Z, Qt::ControlModifier);
        QCoreApplication::processEvents(); // keys a person presses come apart
        press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        // mid(6, 2) yields the undo and the redo text. Comparing whole lists also rules out
        // further alerts and a wrong order.
        QCOMPARE(_recorder->names(QAccessible::Alert), expected.mid(6, 2));

        QLineEdit* search = _screen->findChild<RecipeListPanel*>()->searchField();
        search->setFocus();
        QTest::keyClicks(search, QStringLiteral("tea"));
        // The redo removed Steak again, leaving Egg and Tea, and "tea" matches one of them: "1 of
        // 2". Had the redo not worked, the total would be 3.
        QTRY_COMPARE(spokenName(child<QWidget>("countLine")), expected.at(8));
    }
};

// QTEST_MAIN creates the application object before the test object, so `qApp` is valid in all the
// slots.
QTEST_MAIN(TestHomeScreenTranslations)
#include "test_home_screen_translations.moc"
