// What a screen reader hears and what the tool tips show, in each language: the whole home screen
// with a file open, its More Options menu and every dialog it opens are walked in English and then
// in the language, and every accessible name, description and value, tool tip and placeholder
// that is still the English one fails, unless the translation keeps it on purpose.
#include "models/recipe.h"
#include "platform/file_dialog.h"
#include "screens/home_screen.h"
#include "services/backup_service.h"
#include "services/file_service.h"
#include "services/ui_language.h"
#include "support/accessible_event_recorder.h"
#include "support/gui_test_environment.h"
#include "support/home_screen_test_access.h"
#include "support/home_screen_test_case.h"
#include "support/recipe_fixtures.h"
#include "widgets/dialogs/onboarding_dialog.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>
#include <chrono>

using namespace hobwright;
using namespace hobwright::testing;
using namespace std::chrono_literals;
using Access = HomeScreenTestAccess;

namespace {

// Walks the home screen, its menu and its dialogs twice, first in English and then in another
// language, and reports texts that came out the same both times. The helpers collect each text
// with the place it was heard; the class opens the scenes in a fixed order, where later ones rely
// on what earlier ones left, such as a deletion that makes the unsaved question appear. The
// English texts are gathered once and shared by all the rows. A repeated text is let through if it
// has no words of its own or if the translation file keeps it.
struct Heard {
    QString text;
    QString where;
};

// Data and names that are the same in every language: the recipes and the file of the fixture,
// what the test types into the search, the brand, and the donation service's name.
const QStringList sameEverywhere{QStringLiteral("Hobwright Recipe Manager"),
                                 QStringLiteral("RECIPE MANAGER"),
                                 QStringLiteral("Buy Me a Coffee"),
                                 QStringLiteral("kitchen.FA1"),
                                 QStringLiteral("HWD310.FA1"),
                                 QStringLiteral("Green Tea"),
                                 QStringLiteral("Steak"),
                                 QStringLiteral("Pancakes"),
                                 QStringLiteral("zzz")};

// A text needs words to be English: numbers, units and signs are the same everywhere.
bool hasWords(const QString& text) {
    // The shared names go first, then paths, and what is left is searched for words: "Steak, 400"
    // becomes ", 400", which has none.
    QString rest = text;
    for (const QString& name : sameEverywhere) {
        rest.remove(name);
    }
    // Covers the test's own directory: "/tmp/x/kitchen.FA1" loses the file name above and the rest
    // here. A match ends at the first space.
    static const QRegularExpression path(QStringLiteral("/\\S+"));
    rest.remove(path);
    // Two letters in a row make a word, so the F of "175 °F" does not count, but "min" does.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    return word.match(rest).hasMatch();
}

// A translation as the texts it gives: "%1 minutes" is "3 minutes" and "10 minutes".
QRegularExpression filledIn(const QString& translation) {
    // Matches %1, %L1 and %n, the places where Qt puts in a value.
    static const QRegularExpression argument(QStringLiteral("%L?(\\d|n)"));
    QStringList parts = translation.split(argument);
    for (QString& part : parts) {
        // Escaping comes after the split because escape() puts a backslash before the percent sign
        // too, and the split would leave that backslash behind. It makes brackets and full stops
        // in a translation match literally.
        part = QRegularExpression::escape(part);
    }
    // "%1 minutes" is split into an empty part and " minutes" and becomes ".+ minutes". The
    // pattern is anchored, so "Timer" does not excuse "Timer Start", and the option lets an
    // inserted value run over several lines.
    return QRegularExpression(QRegularExpression::anchoredPattern(parts.join(QStringLiteral(".+"))),
                              QRegularExpression::DotMatchesEverythingOption);
}

// The translations into `language` that are the same as the English text ("Timer" in German,
// "File %1" in Italian) and the plural forms, which the translator writes for each language
// ("%n minutes" in French), read from the language's translation file.
QList<QRegularExpression> keptOnPurpose(const QString& language) {
    QFile file(
        QStringLiteral(HOBWRIGHT_SOURCE_DIR "/../translations/hobwright_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly)) {
        // The function returns a value, so QVERIFY, which leaves with a bare return, cannot be
        // used here.
        qFatal("the translation file could not be read");
    }
    QList<QRegularExpression> kept;
    QXmlStreamReader xml(&file);
    // Both variables carry over from one element to the next: a message's start sets numerus, its
    // source comes next, and its translation is compared with that.
    QString source;
    bool numerus = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QLatin1String("message")) {
            // A message without the attribute gives an empty value and so false, which clears what
            // the message before it had set.
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("numerusform")) {
            // Every plural form is kept, whether or not it equals the source, so an
            // English-looking "%n minutes" in French is allowed.
            kept.append(filledIn(xml.readElementText()));
        } else if (xml.name() == QLatin1String("translation") && !numerus &&
                   xml.readElementText() == source) {
            // The numerus test has to come before the reading: readElementText() raises an error
            // on a translation that holds numerusform elements, and the reader would not get to
            // those forms.
            kept.append(filledIn(source));
        }
    }
    return kept;
}

// Gives the class and the object name, as in "QToolButton moreOptionsButton", so that a reported
// text can be traced to its widget.
QString describe(const QObject* object) {
    return QString::fromLatin1(object->metaObject()->className()) + QLatin1Char(' ') +
           object->objectName();
}

// Empty texts are dropped here, so callers can pass whatever a widget returns without checking it.
void hear(QList<Heard>& heard, const QString& text, const QString& where) {
    if (!text.isEmpty()) {
        heard.append({text, where});
    }
}

// Asks the accessibility interface, not the widget's properties. For a standard widget such as a
// button, Qt takes the name from the visible label when none was set, so labels are covered too.
void hearAccessible(QList<Heard>& heard, QAccessibleInterface* accessible, const QString& where) {
    hear(heard, accessible->text(QAccessible::Name), where + QStringLiteral(": name"));
    hear(heard, accessible->text(QAccessible::Description),
         where + QStringLiteral(": description"));
    hear(heard, accessible->text(QAccessible::Value), where + QStringLiteral(": value"));
}

// The entries a screen reader finds inside a view or a menu that are no widgets of their own:
// the list's recipes, the menu's commands.
void hearItems(QList<Heard>& heard, QAccessibleInterface* parent, const QString& where,
               int depth = 0) {
    // Depths 0 to 3 are read, four levels of nested items, which bounds the walk.
    if (depth > 3) {
        return;
    }
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* item = parent->child(i);
        // Items backed by a widget are left out because hearWindow comes to them through its own
        // widget list. An item without an object passes, since the cast of null gives null.
        if (!item || item->state().invisible || qobject_cast<QWidget*>(item->object())) {
            continue;
        }
        const QString place = where + QStringLiteral(" item %1").arg(i);
        hearAccessible(heard, item, place);
        hearItems(heard, item, place, depth + 1);
    }
}

// Everything a screen reader and a tool tip tell of `window` and the widgets shown in it.
void hearWindow(QList<Heard>& heard, QWidget* window, const QString& scene) {
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    // findChildren does not include the window itself, whose own name and description count as
    // well.
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        // A widget is visible only if its parents are, so a page not yet turned to is skipped here
        // and has to be read in a scene of its own.
        if (!widget->isVisible()) {
            continue;
        }
        const QString where = scene + QStringLiteral(", ") + describe(widget);
        hear(heard, widget->accessibleName(), where + QStringLiteral(": accessible name"));
        hear(heard, widget->accessibleDescription(),
             where + QStringLiteral(": accessible description"));
        hear(heard, widget->toolTip(), where + QStringLiteral(": tool tip"));
        if (auto* field = qobject_cast<QLineEdit*>(widget)) {
            hear(heard, field->placeholderText(), where + QStringLiteral(": placeholder"));
        }
        // The same text may be recorded twice, from the property and from the interface; each
        // entry says which one it came from.
        if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget)) {
            hearAccessible(heard, accessible, where);
            hearItems(heard, accessible, where);
        }
    }
}

void closeDialog(QWidget* dialog) {
    // The window has to be a QDialog, as the result of the cast is used unchecked. Rejecting is
    // the answer that cancels.
    qobject_cast<QDialog*>(dialog)->reject();
}

void click(QWidget* parent, const char* name) {
    auto* button = parent->findChild<QAbstractButton*>(QString::fromLatin1(name));
    if (!button) {
        // A QVERIFY here would leave just this helper and let the caller carry on with a dialog in
        // the wrong state; qFatal ends the run and names the button.
        qFatal("no button %s", name);
    }
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

class TestSpokenTranslations : public HomeScreenTestCase {
    Q_OBJECT

    QList<Heard> _heard;
    AccessibleEventRecorder _recorder;
    // Filled by the first row that runs and kept for the others, since Qt Test uses one object for
    // all rows. _heard, in contrast, is emptied at the start of every walk.
    QSet<QString> _english;

    // Searches the whole screen by object name and gives null if nothing of that type has it.
    template <class T> T* child(const char* name) { return _screen->findChild<T*>(name); }

    void backToTheScreen() {
        QTRY_VERIFY(!QApplication::activeModalWidget());
        _screen->activateWindow(); // offscreen, no window gets its activation back by itself
        QVERIFY(QTest::qWaitForWindowActive(_screen.get()));
    }

    // Runs `command` and reads the dialog it opens, after `act` (the dialog's own steps, each
    // read when done) has been done in it; then the dialog is closed.
    void hearDialog(const QString& scene, const std::function<void()>& command,
                    const std::function<void(QWidget*)>& act = {}) {
        // Set up before the command runs, because a modal dialog holds the command up until it is
        // closed, which happens in here. The dialog is read once as it opened, before act changes
        // anything.
        onNextDialog([this, scene, act](QWidget* dialog) {
            hearWindow(_heard, dialog, scene);
            if (act) {
                act(dialog);
            }
            // The steps in act may have closed the dialog already, as a confirmed delete does;
            // otherwise it is rejected here.
            if (dialog->isVisible()) {
                closeDialog(dialog);
            }
        });
        command();
        verifyArrangedWindowsOpened();
        backToTheScreen();
    }

    void trigger(const char* action) { child<QAction>(action)->trigger(); }

    // The wizard's pages one after the other, and its question before it drops what was entered.
    void hearWizard() {
        hearDialog(
            QStringLiteral("wizard"), [this] { trigger("wizardAction"); },
            [this](QWidget* wizard) {
                // Page 1 was read by hearDialog, so the loop starts with the step to page 2. The
                // switch is clicked before that page is read, so it is heard as the click leaves
                // it.
                for (int page = 2; page <= 3; ++page) {
                    click(wizard, "nextButton");
                    QTest::qWait(400);
                    if (page == 2) {
                        click(wizard, "timerSwitch");
                    }
                    hearWindow(_heard, wizard, QStringLiteral("wizard page %1").arg(page));
                }
                // Arranged before the wizard is closed, because closing it is what brings up the
                // question. The button is found by its label in the current language; without a
                // translator, translate() gives back "Discard".
                onNextDialog([this](QWidget* question) {
                    hearWindow(_heard, question, QStringLiteral("wizard's question"));
                    // Discard, so that the wizard closes for good.
                    QTest::mouseClick(
                        findButton(question, QCoreApplication::translate(
                                                 "hobwright::RecipeWizardDialog", "Discard")),
                        Qt::LeftButton);
                });
                closeDialog(wizard);
            });
    }

    // The backup history with a backup in it, its comparison and its question before a delete.
    void hearBackupHistory() {
        hearDialog(
            QStringLiteral("backup history"), [this] { trigger("backupHistoryAction"); },
            [this](QWidget* history) {
                // The rows may arrive after the dialog has opened and been read, so this waits for
                // one and then reads the window again.
                QTRY_VERIFY(history->findChild<QWidget*>(QStringLiteral("backupRow")));
                QTest::qWait(50);
                hearWindow(_heard, history, QStringLiteral("backup history's rows"));
                // The question is rejected, so the backup stays for the comparison below and for
                // later walks.
                onNextDialog([this](QWidget* question) {
                    hearWindow(_heard, question, QStringLiteral("backup delete question"));
                    closeDialog(question);
                });
                click(history, "deleteButton");
                // The history does not get its activation back by itself when the question closes.
                history->activateWindow();
                click(history, "compareButton");
                QTest::qWait(400);
                hearWindow(_heard, history, QStringLiteral("backup comparison"));
            });
    }

    void hearIntroduction() {
        hearDialog(
            QStringLiteral("introduction"), [this] { OnboardingDialog::show(_screen.get()); },
            [this](QWidget* introduction) {
                // The first page was read when the dialog opened, so pageCount - 1 clicks lead
                // through the rest.
                for (int page = 2; page <= OnboardingDialog::pageCount; ++page) {
                    click(introduction, "nextButton");
                    QTest::qWait(400);
                    hearWindow(_heard, introduction,
                               QStringLiteral("introduction page %1").arg(page));
                }
            });
    }

    void hearMoreOptions() {
        onNextPopup([this](QWidget* menu) {
            hearWindow(_heard, menu, QStringLiteral("More Options"));
            // Actions are no widgets, so hearWindow does not read their tool tips; their names
            // come through the menu's accessible items.
            for (const QAction* action : qobject_cast<QMenu*>(menu)->actions()) {
                hear(_heard, action->toolTip(),
                     QStringLiteral("More Options, ") + action->objectName() +
                         QStringLiteral(": tool tip"));
            }
            // Closed inside the handler, since the code below waits until no popup is active.
            menu->close();
        });
        QTest::mouseClick(child<QToolButton>("moreOptionsButton"), Qt::LeftButton);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        backToTheScreen();
    }

    // The home screen with a recipe with a timer and one without chosen, the More Options menu
    // and every dialog, as a person opens them.
    void hearEverything() {
        _heard.clear();
        const QString path = _env.path(QStringLiteral("kitchen.FA1"));
        // A recipe name used here has to be in sameEverywhere too, or it is reported as English.
        // The three cover a timer in whole minutes, no timer, and one of 90 seconds.
        FileService::saveFile(path,
                              {makeRecipe(QStringLiteral("Green Tea"), 175, 3min, Intensity::medLow,
                                          TimerStart::atTemp, TimerEnd::keepWarm),
                               makeRecipe(QStringLiteral("Steak"), 400),
                               makeRecipe(QStringLiteral("Pancakes"), 350, 90s)});
        // Made from the file just saved, and only if there is none yet, so the history dialog has
        // a row to show, delete and compare.
        if (BackupService::getBackups().isEmpty()) {
            QVERIFY(BackupService::createBackup(path).has_value());
        }
        // Has to come before the file is opened, while the screen still shows its empty state.
        hearWindow(_heard, _screen.get(), QStringLiteral("home screen without a file"));
        _recorder.clear();
        fileDialog()->setNextFileName(path);
        pressKey(Qt::Key_O, Qt::ControlModifier);
        QVERIFY(Access::waitForLoad(*_screen));
        QTRY_COMPARE(Access::filePath(*_screen).value_or(QString()), path);
        QTest::qWait(50);
        for (const QString& recipe : {QStringLiteral("with a timer"), QStringLiteral("without")}) {
            // Read before Down is pressed, so the first pass hears the selection as opening the
            // file left it.
            hearWindow(_heard, _screen.get(), QStringLiteral("home screen, recipe ") + recipe);
            pressKey(Qt::Key_Down);
            QTest::qWait(50);
        }
        hearMoreOptions();
        pressKey(Qt::Key_Down, Qt::AltModifier);
        QTest::qWait(50);
        hearWindow(_heard, _screen.get(), QStringLiteral("home screen after a move"));
        pressKey(Qt::Key_Z, Qt::ControlModifier);
        // Lets the first key press take full effect before the next one acts on the result.
        QCoreApplication::processEvents();
        pressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCoreApplication::processEvents();
        // Triggered again after the search, so the unit ends as it began and only the scene that
        // finds nothing is read in the other one.
        trigger("toggleUnitAction");
        QLineEdit* search = _screen->findChild<QLineEdit*>(QStringLiteral("searchField"));
        search->setFocus();
        // None of the three recipes contains this text, so the list comes up empty. It is in
        // sameEverywhere because the field's value is heard too.
        QTest::keyClicks(search, QStringLiteral("zzz"));
        QTest::qWait(100);
        hearWindow(_heard, _screen.get(), QStringLiteral("home screen finding nothing"));
        trigger("clearFiltersAction");
        QTest::qWait(50);
        trigger("toggleUnitAction");

        // These three dialogs are rejected after reading, so the list goes on unchanged to the
        // scenes that follow.
        hearDialog(QStringLiteral("edit"), [this] { trigger("editAction"); });
        hearDialog(QStringLiteral("copy"), [this] { trigger("copyAction"); });
        hearDialog(QStringLiteral("add"), [this] { trigger("addAction"); });
        hearWizard();
        // Here the deletion is confirmed, and that matters later: it leaves the unsaved change
        // without which opening a file would ask nothing.
        hearDialog(
            QStringLiteral("delete"), [this] { trigger("deleteAction"); },
            [](QWidget* confirmation) { click(confirmation, "deleteButton"); });
        hearWindow(_heard, _screen.get(), QStringLiteral("home screen after a delete"));
        // Read a second time because the deletion changed the history, and the undo entry's text
        // names what it would undo.
        hearMoreOptions();
        hearDialog(QStringLiteral("unsaved question"), [this, path] {
            fileDialog()->setNextFileName(path);
            trigger("openAction");
        });
        // The question was rejected before the file was asked for, so the name is still waiting
        // and has to be withdrawn.
        fileDialog()->clearNextFileName();
        hearDialog(QStringLiteral("import choice"), [this] {
            const QString csv = _env.path(QStringLiteral("two.csv"));
            // One valid row is enough to bring up the choice between adding and replacing; it is
            // rejected, so nothing is imported.
            QVERIFY(writeFile(csv, "Name,Temperature,Timer Hours,Timer Minutes,Timer Seconds,"
                                   "Intensity,Timer Start,Timer End\nSteak,400,0,5,0,High,"
                                   "Immediately,Off\n"));
            fileDialog()->setNextFileName(csv);
            trigger("importFromCSVAction");
        });
        hearDialog(QStringLiteral("save success"), [this] {
            // Saves under a new name, leaving kitchen.FA1 as it was written at the start.
            fileDialog()->setNextFileName(_env.path(QStringLiteral("saved.FA1")));
            trigger("saveAction");
        });
        hearBackupHistory();
        hearIntroduction();
        hearDialog(
            QStringLiteral("about"), [this] { trigger("aboutAction"); },
            [this](QWidget* about) {
                // The licences open on top of the about dialog, so their handler is set before the
                // click; hearDialog closes the about dialog afterwards.
                onNextDialog([this](QWidget* licences) {
                    hearWindow(_heard, licences, QStringLiteral("licences"));
                    closeDialog(licences);
                });
                click(about, "licencesButton");
            });
    }

private slots:
    void cleanup() {
        finish();
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            // The screen is finished with before the translators go, and removing them keeps one
            // row's language out of the next.
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    void everythingSpokenIsInTheLanguage_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : {"de", "fr", "es", "it", "nl"}) {
            QTest::newRow(language) << QString::fromLatin1(language);
        }
    }
    void everythingSpokenIsInTheLanguage() {
        QFETCH(QString, language);
        // The English walk runs in whichever row comes first, before any language is installed, so
        // a single row can also be run alone.
        if (_english.isEmpty()) {
            hearEverything();
            for (const Heard& heard : std::as_const(_heard)) {
                _english.insert(heard.text);
            }
            // Ends the English session and prepares a new one, so the second walk starts from the
            // same state as the first.
            finish();
            prepare();
        }
        // install returns the language it set; a mismatch stops the test here, before every text
        // is reported as English.
        QCOMPARE(UiLanguage::install(*qApp, language), language);
        // The screen is started after the language is installed, so texts set while it is built
        // are translated too.
        startScreen();
        hearEverything();

        const QList<QRegularExpression> kept = keptOnPurpose(language);
        const auto isKept = [&kept](const QString& text) {
            return std::any_of(kept.cbegin(), kept.cend(), [&text](const QRegularExpression& form) {
                return form.match(text).hasMatch();
            });
        };
        QStringList english;
        for (const Heard& heard : std::as_const(_heard)) {
            // The licences are legal texts, shown as their authors wrote them.
            if (heard.where.startsWith(QLatin1String("licences,")) &&
                heard.where.endsWith(QLatin1String(": value"))) {
                // Only the values are skipped: the names, descriptions and tool tips of the
                // licences window are still checked.
                continue;
            }
            // All three conditions have to hold. In German "Timer" was heard in English and has
            // words, but the translation keeps it, so it passes; "175" passes for want of words. A
            // text that differs from the English in any way is not looked at further.
            if (_english.contains(heard.text) && hasWords(heard.text) && !isKept(heard.text)) {
                english << heard.where + QStringLiteral(" — ") + heard.text;
            }
        }
        english.removeDuplicates();
        // Every leftover is printed before the test fails, so one run shows the whole list.
        for (const QString& line : std::as_const(english)) {
            qWarning().noquote() << line;
        }
        QVERIFY2(english.isEmpty(), "the texts above are still English");
    }

    // The keys a description or a tool tip names are called as the language's keyboards and Qt's
    // own menus call them: the header's Open, the recipe's Edit and Delete, the list's Clear.
    void keysAreNamedAsTheLanguageNamesThem_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("expected");
        // In each row the order is Open's tool tip, then the descriptions of Edit, Delete and
        // Clear. The key names change with the language: Return is Eingabe here, Entrée in French
        // and Intro in Spanish.
        QTest::newRow("de") << "de"
                            << QStringList{"Öffnen (Strg+O)", "Dieses Rezept bearbeiten (Eingabe)",
                                           "Dieses Rezept löschen (Entf)",
                                           "Setzt Suche, Kategorie und Sortierung zurück (Esc)"};
        QTest::newRow("fr") << "fr"
                            << QStringList{"Ouvrir (Ctrl+O)", "Modifier cette recette (Entrée)",
                                           "Supprimer cette recette (Suppr)",
                                           "Réinitialise la recherche, la catégorie et le tri "
                                           "(Échap)"};
        QTest::newRow("es") << "es"
                            << QStringList{"Abrir (Control+O)", "Editar esta receta (Intro)",
                                           "Eliminar esta receta (Supr)",
                                           "Restablece la búsqueda, la categoría y el orden (Esc)"};
        QTest::newRow("it") << "it"
                            << QStringList{"Apri (Ctrl+O)", "Modifica questa ricetta (Invio)",
                                           "Elimina questa ricetta (Canc)",
                                           "Azzera la ricerca, la categoria e l’ordinamento (Esc)"};
        QTest::newRow("nl") << "nl"
                            << QStringList{"Openen (Ctrl+O)", "Dit recept bewerken (Enter)",
                                           "Dit recept verwijderen (Delete)",
                                           "Wist de zoekopdracht, de categorie en de sortering "
                                           "(Esc)"};
        QTest::newRow("en") << "en"
                            << QStringList{"Open (Ctrl+O)", "Edit this recipe (Return)",
                                           "Delete this recipe (Delete)",
                                           "Clears the search, the category and the sort order "
                                           "(Escape)"};
    }
    void keysAreNamedAsTheLanguageNamesThem() {
        QFETCH(QString, language);
        QFETCH(QStringList, expected);
        UiLanguage::install(*qApp, language);
        startScreen();
        // One recipe is loaded so that the Edit and Delete buttons checked below have a recipe to
        // act on.
        const QString path = writeDeviceFile(_env.path(QStringLiteral("kitchen.FA1")), {"Steak"});
        fileDialog()->setNextFileName(path);
        pressKey(Qt::Key_O, Qt::ControlModifier);
        QVERIFY(Access::waitForLoad(*_screen));
        // Open is checked by its tool tip, the other three by the description a screen reader
        // speaks, so both ways of naming a key are covered.
        QCOMPARE(child<QWidget>("openButton")->toolTip(), expected.at(0));
        QCOMPARE(child<QWidget>("editButton")->accessibleDescription(), expected.at(1));
        QCOMPARE(child<QWidget>("deleteButton")->accessibleDescription(), expected.at(2));
        QCOMPARE(child<QWidget>("clearFilters")->accessibleDescription(), expected.at(3));
    }
};

QTEST_MAIN(TestSpokenTranslations)
#include "test_spoken_translations.moc"
