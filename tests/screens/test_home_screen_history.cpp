/*
 * Drives a home screen with key presses and mouse clicks, then checks that deletions can be undone
 * and redone, that this history ends when a file is opened, and that the header label reports how
 * full the list is. Test slots fill the list through the access helpers, act on it through the
 * keyboard or the menu, and read the result back from the recipes, the actions and the painted
 * widgets. Answers to dialogs and popups are queued before the input that opens them. The window
 * is activated again after a dialog or menu closes, because the next shortcut depends on it.
 */
#include "platform/file_dialog.h"
#include "screens/home_screen.h"
#include "services/file_service.h"
#include "services/onboarding_flag.h"
#include "support/gui_test_environment.h"
#include "support/home_screen_test_access.h"
#include "support/home_screen_test_case.h"
#include "support/recipe_commands_test_access.h"
#include "support/recipe_fixtures.h"
#include "theme/hobwright_theme.h"
#include "widgets/list/recipe_list_panel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace hobwright;
using namespace hobwright::testing;
using Access = HomeScreenTestAccess;
using Commands = RecipeCommandsTestAccess;

namespace {

// True when some pixel of `widget` as drawn is close to `colour`.
bool drawsIn(QWidget* widget, const QColor& colour) {
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // The three channel differences are summed, so small shifts from antialiasing still
            // match: 10 off in each channel gives 30 and counts, 15 off in each gives 45 and does
            // not.
            if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                    std::abs(pixel.blue() - colour.blue()) <
                40) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

class TestHomeScreenHistory : public HomeScreenTestCase {
    Q_OBJECT

    QStringList names() {
        // Reads the screen's own recipes in order, not the view, so tests compare the list view's
        // row count separately.
        QStringList list;
        for (const RecipeRef& recipe : Access::recipes(screen())) {
            list << recipe->name();
        }
        return list;
    }

    QListView* listView() { return _screen->findChild<RecipeListPanel*>()->listView(); }
    QWidget* unsavedBadge() { return _screen->findChild<QWidget*>(QStringLiteral("unsavedBadge")); }
    QAction* entry(const char* name) { return _screen->findChild<QAction*>(QLatin1String(name)); }

    // Deletes the selected recipe with the Delete key, answering the confirmation.
    void deleteSelected() {
        // Must be queued before the key press, since the confirmation is modal and has to be
        // answered while it is open.
        onNextDialog([](QWidget* confirmation) {
            QTest::mouseClick(findButton(confirmation, QStringLiteral("Delete")), Qt::LeftButton);
        });
        pressKey(Qt::Key_Delete);
        // A failed check in this helper returns from the helper only; the calling test slot
        // carries on.
        QTRY_VERIFY(!QApplication::activeModalWidget());
        _screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(_screen.get()));
    }

    // Opens the More Options menu with a click and picks `action` in it with a click.
    void chooseFromMenu(QAction* action) {
        // The action is captured by value because the handler runs later, once the click below has
        // opened the menu.
        onNextPopup([action](QWidget* popup) {
            auto* menu = qobject_cast<QMenu*>(popup);
            QVERIFY(menu);
            // actionGeometry() is in the menu's own coordinates, which is what mouseClick expects
            // for a position inside that widget.
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        });
        QTest::mouseClick(_screen->findChild<QToolButton*>(QStringLiteral("moreOptionsButton")),
                          Qt::LeftButton);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        // The offscreen platform may leave no window active once a menu has closed; a desktop
        // gives the window its activation back.
        _screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(_screen.get()));
    }

private slots:
    // Keys and menu entries take a delete back and do it again; the list view follows, and the
    // unsaved mark goes when the list is back where it was opened.
    void keysAndMenuWalkTheHistory() {
        Access::setRecipes(screen(), refsNamed({"Tea", "Pancakes", "Egg"}), false);
        // Pancakes sits in the middle, so undo has to restore its position too: putting it back at
        // the end would give Tea, Egg, Pancakes and fail the comparison.
        Commands::select(screen(), Access::recipes(screen()).at(1));
        QCOMPARE(entry("undoAction")->isEnabled(), false);
        // The menu shows the key beside the entry.
        QCOMPARE(entry("undoAction")->text(), QStringLiteral("Undo"));
        QCOMPARE(entry("undoAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));

        deleteSelected();
        QCOMPARE(names(), (QStringList{"Tea", "Egg"}));
        QVERIFY(unsavedBadge()->isVisible());
        QVERIFY(entry("undoAction")->isEnabled());
        QCOMPARE(entry("undoAction")->text(), QStringLiteral("Undo Delete \"Pancakes\""));

        pressKey(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(names(), (QStringList{"Tea", "Pancakes", "Egg"}));
        QCOMPARE(listView()->model()->rowCount(), 3);
        // Undo brings the selection back along with the recipe.
        QCOMPARE(Access::selected(screen())->name(), QStringLiteral("Pancakes"));
        QVERIFY(!unsavedBadge()->isVisible());
        QCOMPARE(entry("redoAction")->text(), QStringLiteral("Redo Delete \"Pancakes\""));

        pressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(names(), (QStringList{"Tea", "Egg"}));
        QCOMPARE(listView()->model()->rowCount(), 2);
        QVERIFY(unsavedBadge()->isVisible());

        chooseFromMenu(entry("undoAction"));
        // Retries because the menu's action may take effect only after the popup has closed.
        QTRY_COMPARE(names(), (QStringList{"Tea", "Pancakes", "Egg"}));
        chooseFromMenu(entry("redoAction"));
        QTRY_COMPARE(names(), (QStringList{"Tea", "Egg"}));
#ifndef Q_OS_MACOS
        pressKey(Qt::Key_Z, Qt::ControlModifier);
        // The undo just before restores Pancakes, so if this key did not redo the delete, three
        // names would remain.
        pressKey(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(names(), (QStringList{"Tea", "Egg"}));
#endif
    }

    void noStepWhileADialogIsOpen() {
        Access::setRecipes(screen(), refsNamed({"Tea", "Pancakes"}), false);
        Commands::select(screen(), Access::recipes(screen()).at(1));
        deleteSelected();
        onNextDialog([](QWidget* dialog) {
            pressKey(Qt::Key_Z, Qt::ControlModifier);
            pressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            dialog->close();
        });
        // The queued handler sends both key combinations while the dialog is open, then closes it
        // so that the wait below can end.
        pressKey(Qt::Key_N, Qt::ControlModifier);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(names(), QStringList{"Tea"});
    }

    void openingAFileForgetsTheHistory() {
        const QString path = _env.path(QStringLiteral("HWD310.FA1"));
        FileService::saveFile(path, {makeRecipe("Soup", 200)});
        Access::setRecipes(screen(), refsNamed({"Tea", "Pancakes"}), false);
        // No recipe is selected explicitly here; the delete relies on the selection left after
        // setting the list, and the next check confirms that a step was recorded.
        deleteSelected();
        QVERIFY(entry("undoAction")->isEnabled());
        // The file name and the Discard answer are both set up before Ctrl+O, because the changed
        // list brings up a question as part of opening.
        fileDialog()->setNextFileName(path);
        onNextModal([](QWidget* box) { findButton(box, QStringLiteral("Discard"))->click(); });
        pressKey(Qt::Key_O, Qt::ControlModifier);
        QVERIFY(Access::waitForLoad(screen()));
        QTRY_COMPARE(names(), QStringList{"Soup"});
        QVERIFY(!entry("undoAction")->isEnabled());
        _screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(_screen.get()));
        // The shortcut is tried as well as the disabled entry: a surviving step would change the
        // list from Soup.
        pressKey(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(names(), QStringList{"Soup"});
    }

    // The header shows how full the device file would be, in the warning colour past what the
    // cooktop holds.
    void capacityInTheHeader_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("warning");
        // An empty expected text means that the label must be hidden.
        QTest::newRow("empty list") << 0 << QString() << false;
        QTest::newRow("some") << 48 << "48 / 224" << false;
        // The limit itself is still fine: 224 gives no warning, 225 is the first count that does.
        QTest::newRow("full") << 224 << "224 / 224" << false;
        QTest::newRow("one too many") << 225 << "225 / 224" << true;
    }

    void capacityInTheHeader() {
        QFETCH(int, count);
        QFETCH(QString, shown);
        QFETCH(bool, warning);
        QStringList recipeNames;
        for (int i = 0; i < count; ++i) {
            recipeNames << QStringLiteral("Recipe %1").arg(i);
        }
        Access::setRecipes(screen(), refsNamed(recipeNames), false);
        auto* capacity = _screen->findChild<QLabel*>(QStringLiteral("capacityLabel"));
        QCOMPARE(capacity->isVisible(), !shown.isEmpty());
        if (shown.isEmpty()) {
            return;
        }
        QCOMPARE(capacity->text(), shown);
        // For 225 this reads "225 of 224 recipes, too many"; for 48 it is "48 of 224 recipes" with
        // nothing after it.
        QCOMPARE(capacity->accessibleName(),
                 QStringLiteral("%1 of 224 recipes%2").arg(count).arg(warning ? ", too many" : ""));
        // Compares painted pixels, and in both directions: the error colour must also be absent up
        // to 224.
        QCOMPARE(drawsIn(capacity, palette::error), warning);
    }
};

// Supplies main() with an application object and runs the private slots; the moc include after it
// is needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestHomeScreenHistory)
#include "test_home_screen_history.moc"
