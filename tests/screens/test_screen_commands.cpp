// The screen's commands, each one action: its keys, and whether it can be used, the same in its
// button, its menu entry and its key.
#include "screens/file_workers.h"
#include "screens/screen_commands.h"
#include "services/recipe_book.h"
#include "support/gui_test_environment.h"
#include "support/recipe_fixtures.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <memory>

using namespace hobwright;
using namespace hobwright::testing;

// Drives one set of commands through enabled states, button clicks and key presses, and checks
// that the ways in agree. A fresh window, book, workers and commands are built before each test
// and each data row, so no list, selection or history carries over. The tests change the book or
// the workers directly and then look at the QAction objects, which are found by object name among
// the direct children of the commands object.
class TestScreenCommands : public QObject {
    Q_OBJECT

    GuiTestEnvironment _env;
    // The objects behind the three pointers below are created with this window as their parent, so
    // resetting it ends them too; the pointers are stale from then until init assigns them again.
    std::unique_ptr<QWidget> _screen;
    RecipeBook* _book = nullptr;
    FileWorkers* _workers = nullptr;
    ScreenCommands* _commands = nullptr;

    // Takes the full object name, ending included, such as "saveAction", and gives null when no
    // direct child has it.
    QAction* action(const QString& name) {
        return _commands->findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
    }

    static QStringList sorted(QStringList names) {
        names.sort();
        return names;
    }

    // The commands that are available, by name.
    QStringList available() {
        QStringList names;
        for (QAction* command : _commands->findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
            if (command->isEnabled()) {
                // The ending is cut from a returned copy, so the action keeps its own name:
                // "undoAction" is listed as "undo".
                names << command->objectName().remove(QStringLiteral("Action"));
            }
        }
        // findChildren gives no alphabetical order, so both sides of a comparison are sorted, the
        // expected names by sorted().
        names.sort();
        return names;
    }

private slots:
    void init() {
        _screen = std::make_unique<QWidget>();
        _book = new RecipeBook(_screen.get());
        _workers = new FileWorkers(_screen.get());
        // The commands take references to the book and the workers, so both have to exist first.
        _commands = new ScreenCommands(*_book, *_workers, _screen.get());
        _screen->resize(400, 300);
        _screen->show();
        _screen->activateWindow();
        // Qt delivers shortcuts to the active window; a key sent before activation would run
        // nothing.
        QVERIFY(QTest::qWaitForWindowActive(_screen.get()));
        _screen->setFocus();
    }

    void cleanup() { _screen.reset(); }

    // What can be done follows the list, the selection, the history and a read under way; while
    // a file is read, nothing that changes or replaces the list can be done, by any way in.
    void availabilityFollowsTheBookAndTheRead() {
        const QStringList always{"about",          "clearFilters", "exportToCSV", "exportToJSON",
                                 "find",           "highContrast", "quit",        "selectNext",
                                 "selectPrevious", "toggleUnit"};
        const QStringList listCommands{"add",  "backupHistory", "importFromCSV", "importFromJSON",
                                       "open", "wizard"};
        // The button and the menu are made before any state changes, so the later checks show that
        // a change reaches ways in that already exist.
        auto* addButton = new QPushButton(QStringLiteral("Add"), _screen.get());
        ScreenCommands::attach(addButton, _commands->add);
        QMenu* menu = _commands->buildMoreOptionsMenu(_screen.get());

        QCOMPARE(available(), sorted(always + listCommands));

        _book->setRecipes(refsNamed({"Tea", "Egg"}), false);
        _book->select(_book->recipes().front());
        // Removing Tea leaves a step to undo, and Egg, now at the front, is selected explicitly so
        // that the commands for one recipe apply. The moves count as available although Egg is the
        // only recipe left.
        _book->remove(_book->recipes().front());
        _book->select(_book->recipes().front());
        QCOMPARE(available(),
                 sorted(always + listCommands +
                        QStringList{"copy", "delete", "edit", "moveDown", "moveToBottom",
                                    "moveToTop", "moveUp", "save", "undo"}));

        // Of the nine commands gained above, save alone stays, since it writes the list without
        // changing it: ten names and save make eleven.
        _workers->beginReading();
        QCOMPARE(available(), sorted(always + QStringList{"save"}));
        QVERIFY(!addButton->isEnabled());
        for (QAction* entry : menu->actions()) {
            if (entry->objectName().startsWith(QLatin1String("import")) ||
                entry->objectName() == QLatin1String("undoAction")) {
                QVERIFY2(!entry->isEnabled(), qPrintable(entry->objectName()));
            }
        }
        // A disabled button ignores click() and a disabled action ignores its shortcut, so neither
        // attempt may reach the signal.
        QSignalSpy added(_commands->add, &QAction::triggered);
        addButton->click();
        QTest::keyClick(_screen.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(added.count(), 0);

        _workers->endReading();
        QVERIFY(addButton->isEnabled());
        QVERIFY(_commands->undo->isEnabled());
        // The text still names the deleted recipe, so the read disabled undo without losing the
        // history.
        QCOMPARE(_commands->undo->text(), QStringLiteral("Undo Delete \"Tea\""));
    }

    // Two commands on one key would both go silent: Qt runs neither of an ambiguous pair.
    void everyKeyBelongsToOneCommand() {
        QHash<QKeySequence, QString> owners;
        for (QAction* command : _commands->findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
            // shortcuts() gives the alternative keys as well as the main one, so a clash on a
            // second key is found too.
            for (const QKeySequence& key : command->shortcuts()) {
                QVERIFY2(!owners.contains(key),
                         qPrintable(key.toString() + " is " + owners.value(key) + " and " +
                                    command->objectName()));
                owners.insert(key, command->objectName());
            }
        }
    }

    void keysRunTheirCommand_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("command");
        QTest::newRow("open") << int(Qt::Key_O) << int(Qt::ControlModifier) << "openAction";
        QTest::newRow("save") << int(Qt::Key_S) << int(Qt::ControlModifier) << "saveAction";
        QTest::newRow("backups") << int(Qt::Key_B) << int(Qt::ControlModifier)
                                 << "backupHistoryAction";
        QTest::newRow("find") << int(Qt::Key_F) << int(Qt::ControlModifier) << "findAction";
        QTest::newRow("next") << int(Qt::Key_Down) << 0 << "selectNextAction";
        QTest::newRow("previous") << int(Qt::Key_Up) << 0 << "selectPreviousAction";
        QTest::newRow("clear") << int(Qt::Key_Escape) << 0 << "clearFiltersAction";
    }

    // A key pressed anywhere inside the screen runs its command, once.
    void keysRunTheirCommand() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, command);
        // Save is not available for an empty list, and a disabled command would not trigger, so
        // the "save" row needs a recipe.
        _book->setRecipes(refsNamed({"Tea"}), false);
        // The focus sits on a child, not on the window, to show that the shortcuts reach into the
        // screen's widgets.
        auto* inside = new QPushButton(QStringLiteral("Inside"), _screen.get());
        inside->show();
        inside->setFocus();
        QSignalSpy triggered(action(command), &QAction::triggered);
        QTest::keyClick(inside, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(triggered.count(), 1);
    }
};

QTEST_MAIN(TestScreenCommands)
#include "test_screen_commands.moc"
