#include "platform/file_dialog.h"
#include "screens/home_screen.h"
#include "services/settings_service.h"
#include "support/gui_test_environment.h"
#include "support/home_screen_test_access.h"
#include "support/home_screen_test_case.h"
#include "support/recipe_commands_test_access.h"
#include "support/recipe_fixtures.h"
#include "widgets/common/elided_label.h"
#include "widgets/dialogs/question_dialog.h"
#include "widgets/list/recipe_list_model.h"
#include "widgets/list/recipe_list_panel.h"
#include "widgets/views/temperature_dial.h"
#include "widgets/views/timer_display.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace hobwright;
using namespace hobwright::testing;
using namespace std::chrono_literals;
using Access = HomeScreenTestAccess;

namespace {

QStringList numberedNames(int count) {
    QStringList names;
    for (int i = 1; i <= count; ++i) {
        names << QStringLiteral("Recipe %1").arg(i, 2, 10, QLatin1Char('0'));
    }
    return names;
}

} // namespace

// The home screen at its edges: a long list, the smallest window, reordering by keyboard and
// a drag where the list cannot be reordered, quitting from the keyboard.
class TestHomeScreenEdges : public HomeScreenTestCase {
    Q_OBJECT

    RecipeListPanel* panel() { return _screen->findChild<RecipeListPanel*>(); }
    QListView* list() { return panel()->listView(); }
    const RecipeRefs& recipes() { return Access::recipes(screen()); }

    void load(const QStringList& names) {
        Access::setRecipes(screen(), refsNamed(names, 200, 5), false);
        RecipeCommandsTestAccess::select(screen(), recipes().front());
        list()->setFocus();
        QTRY_VERIFY(list()->hasFocus());
    }

    // Whether the whole of the selected card lies inside the list's viewport.
    bool selectedCardInView() {
        const int row = panel()->model()->rowOf(Access::selected(screen()));
        const QRect card = list()->visualRect(list()->model()->index(row, 0));
        return row >= 0 && list()->viewport()->rect().contains(card);
    }

    // Whether the whole of `widget` shows inside the window, not cut by a scrolling pane.
    bool wholeInWindow(QWidget* widget) {
        if (!widget->isVisible()) {
            return false;
        }
        const QRect inWindow(widget->mapTo(_screen.get(), QPoint(0, 0)), widget->size());
        QRect visible = inWindow;
        for (QWidget* ancestor = widget->parentWidget(); ancestor != _screen.get();
             ancestor = ancestor->parentWidget()) {
            visible &= QRect(ancestor->mapTo(_screen.get(), QPoint(0, 0)), ancestor->size());
        }
        return visible == inWindow && _screen->rect().contains(inWindow);
    }

    void pressOnFocus(int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }

private slots:
    // However the selection moves, the selected card is in sight: by keys, by a search that
    // changes the cards around it, and by undoing a delete that had moved it to the top.
    void theSelectedCardStaysInView() {
        screen().resize(800, 600);
        load(numberedNames(30));
        for (int i = 0; i < 24; ++i) {
            pressOnFocus(Qt::Key_Down);
        }
        QCOMPARE(Access::selected(screen())->name(), QStringLiteral("Recipe 25"));
        QTRY_VERIFY(selectedCardInView());

        list()->verticalScrollBar()->setValue(0);
        QVERIFY(!selectedCardInView());
        QTest::keyClicks(panel()->searchField(), QStringLiteral("2"));
        QTRY_VERIFY(selectedCardInView());
        QTest::keyClick(panel()->searchField(), Qt::Key_Escape);
        QTRY_VERIFY(selectedCardInView());

        list()->setFocus();
        for (int i = 0; i < 5; ++i) {
            pressOnFocus(Qt::Key_Down);
        }
        QCOMPARE(Access::selected(screen())->name(), QStringLiteral("Recipe 30"));
        onNextModal([](QWidget* modal) { findButton(modal, QStringLiteral("Delete"))->click(); });
        pressOnFocus(Qt::Key_Delete);
        QTRY_COMPARE(recipes().size(), std::size_t(29));
        QTRY_VERIFY(selectedCardInView());
        pressKey(Qt::Key_Z, Qt::ControlModifier);
        QTRY_COMPARE(Access::selected(screen())->name(), QStringLiteral("Recipe 30"));
        QTRY_VERIFY(selectedCardInView());
    }

    // At 800 × 600, with the longest texts the header shows beside a file name, the window keeps
    // its size, the usual file name stays whole, and the detail pane shows the name, the dial,
    // the timer and its three buttons without scrolling; a wide window goes back to 800.
    void theSmallestWindowShowsWhatMatters() {
        screen().resize(1366, 768);
        QTest::qWait(0);
        const QString file = writeDeviceFile(_env.path(QStringLiteral("HWD310.FA1")), {"Tea"});
        fileDialog()->setNextFileName(file);
        pressKey(Qt::Key_O, Qt::ControlModifier);
        QVERIFY(Access::waitForLoad(screen()));
        RecipeRefs many{std::make_shared<Recipe>(
            makeRecipe(QStringLiteral("Slow Braised Short Ribs"), 300, 5400s, Intensity::medHigh,
                       TimerStart::atTemp, TimerEnd::keepWarm))};
        for (int i = 0; i < 891; ++i) {
            many.push_back(
                std::make_shared<Recipe>(makeRecipe(QStringLiteral("Soup %1").arg(i), 200)));
        }
        Access::setRecipes(screen(), many, true);
        RecipeCommandsTestAccess::select(screen(), recipes().front());
        QVERIFY(_screen->findChild<QLabel*>(QStringLiteral("unsavedBadge"))->isVisible());

        screen().resize(800, 600);
        QTest::qWait(0);
        QCOMPARE(screen().size(), QSize(800, 600));
        QTest::qWait(50);
        QCOMPARE(screen().size(), QSize(800, 600));
        QCOMPARE(_screen->findChild<ElidedLabel*>(QStringLiteral("fileNameLabel"))->shownText(),
                 QStringLiteral("HWD310.FA1"));
        QCOMPARE(_screen->findChild<QLabel*>(QStringLiteral("capacityLabel"))->text(),
                 QStringLiteral("892 / 224"));
        QWidget* detail = _screen->findChild<QWidget*>(QStringLiteral("detailPane"));
        for (QWidget* shown :
             {static_cast<QWidget*>(detail->findChild<ElidedLabel*>(QStringLiteral("recipeName"))),
              static_cast<QWidget*>(detail->findChild<TemperatureDial*>()),
              static_cast<QWidget*>(detail->findChild<TimerDisplay*>()),
              detail->findChild<QWidget*>(QStringLiteral("editButton")),
              detail->findChild<QWidget*>(QStringLiteral("copyButton")),
              detail->findChild<QWidget*>(QStringLiteral("deleteButton"))}) {
            QVERIFY2(wholeInWindow(shown), qPrintable(shown->objectName()));
        }
        for (QWidget* button : _screen->findChild<QWidget*>(QStringLiteral("header"))
                                   ->findChildren<QAbstractButton*>()) {
            QVERIFY2(wholeInWindow(button), qPrintable(button->objectName()));
        }
    }

    // Alt with the arrows, Home and End moves the selected recipe in the file's order, one undo
    // step each, and says where it went.
    void altKeysMoveTheSelectedRecipe_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QString>("told");
        QTest::newRow("Alt+Up") << int(Qt::Key_Up) << QStringList{"A", "C", "B", "D", "E"}
                                << "Moved to 2 of 5";
        QTest::newRow("Alt+Down") << int(Qt::Key_Down) << QStringList{"A", "B", "D", "C", "E"}
                                  << "Moved to 4 of 5";
        QTest::newRow("Alt+Home") << int(Qt::Key_Home) << QStringList{"C", "A", "B", "D", "E"}
                                  << "Moved to 1 of 5";
        QTest::newRow("Alt+End") << int(Qt::Key_End) << QStringList{"A", "B", "D", "E", "C"}
                                 << "Moved to 5 of 5";
    }

    void altKeysMoveTheSelectedRecipe() {
        QFETCH(int, key);
        QFETCH(QStringList, order);
        QFETCH(QString, told);
        load({"A", "B", "C", "D", "E"});
        pressOnFocus(Qt::Key_Down);
        pressOnFocus(Qt::Key_Down);
        QCOMPARE(Access::selected(screen())->name(), QStringLiteral("C"));

        pressOnFocus(key, Qt::AltModifier);
        QCOMPARE(namesOf(recipes()), order);
        QCOMPARE(namesOf(panel()->model()->recipes()), order);
        QCOMPARE(Access::selected(screen())->name(), QStringLiteral("C"));
        QCOMPARE(Access::snackMessage(screen()), told);
        QVERIFY(Access::unsaved(screen()));
        QVERIFY(selectedCardInView());

        pressOnFocus(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(namesOf(recipes()), (QStringList{"A", "B", "C", "D", "E"}));
        QVERIFY(!Access::unsaved(screen()));
    }

    // Where the list shows another order than the file's, neither the keys nor a drag move a
    // recipe, and the person is told why; a drag shows the "no" cursor while it lasts.
    void reorderingAFilteredListSaysWhy_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("sort");
        QTest::addColumn<QString>("reason");
        QTest::newRow("searched") << "e"
                                  << "Custom"
                                  << "Clear the search to reorder";
        QTest::newRow("sorted by name") << ""
                                        << "Name"
                                        << "Sort by Custom to reorder";
    }

    void reorderingAFilteredListSaysWhy() {
        QFETCH(QString, search);
        QFETCH(QString, sort);
        QFETCH(QString, reason);
        load({"Tea", "Eggs", "Beef", "Stew"});
        if (!search.isEmpty()) {
            QTest::keyClicks(panel()->searchField(), search);
        }
        auto* sortSelector = _screen->findChild<QComboBox*>(QStringLiteral("sortSelector"));
        sortSelector->setFocus();
        QTest::keyClick(sortSelector, sort == QLatin1String("Name") ? Qt::Key_Down : Qt::Key_Up);
        list()->setFocus();
        QTRY_VERIFY(list()->hasFocus());
        const QStringList before = namesOf(recipes());

        QWidget* viewport = list()->viewport();
        const QPoint from = list()->visualRect(list()->model()->index(0, 0)).center();
        const QPoint to = from + QPoint(0, QApplication::startDragDistance() + 8);
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        QTest::mouseMove(viewport, to);
        QCOMPARE(viewport->cursor().shape(), Qt::ForbiddenCursor);
        QCOMPARE(Access::snackMessage(screen()), reason);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
        QVERIFY(viewport->cursor().shape() != Qt::ForbiddenCursor);
        QCOMPARE(namesOf(recipes()), before);

        list()->setFocus();
        pressOnFocus(Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(namesOf(recipes()), before);
        QCOMPARE(Access::snackMessage(screen()), reason);
    }

    // Files of one name in different folders are told apart where a person picks or sees one:
    // the Open menu (the whole path in the tool tip), the title bar and the backup history.
    void filesOfOneNameAreToldApart() {
        QStringList paths;
        for (const char* folder : {"Documents/old", "Desktop", "Documents"}) {
            QVERIFY(QDir().mkpath(_env.path(QString::fromLatin1(folder))));
            paths << writeDeviceFile(
                _env.path(QStringLiteral("%1/HWD310.FA1").arg(QString::fromLatin1(folder))),
                {"Tea"});
        }
        writeDeviceFile(_env.path(QStringLiteral("Other.FA1")), {"Soup"});
        for (const QString& path : paths + QStringList{_env.path(QStringLiteral("Other.FA1"))}) {
            fileDialog()->setNextFileName(path);
            pressKey(Qt::Key_O, Qt::ControlModifier);
            QVERIFY(Access::waitForLoad(screen()));
        }
        fileDialog()->setNextFileName(paths.last());
        pressKey(Qt::Key_O, Qt::ControlModifier);
        QVERIFY(Access::waitForLoad(screen()));
        QCOMPARE(screen().windowTitle(),
                 QStringLiteral("HWD310.FA1 \u2014 Documents[*] \u2014 Hobwright Recipe Manager"));

        QStringList entries;
        QStringList tips;
        onNextPopup([&](QWidget* menu) {
            for (QAction* action : menu->actions()) {
                if (!action->data().toString().isEmpty()) {
                    entries << action->text();
                    tips << action->toolTip();
                }
            }
            menu->close();
        });
        auto* open = _screen->findChild<QWidget*>(QStringLiteral("openButton"));
        open->setFocus();
        QTest::keyClick(open, Qt::Key_Space);
        verifyArrangedWindowsOpened();
        QTRY_VERIFY(!QApplication::activePopupWidget());
        // The offscreen platform may leave no window active once a menu has closed; a desktop
        // gives the window its activation back.
        _screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(_screen.get()));
        QCOMPARE(entries,
                 (QStringList{"HWD310.FA1 \u2014 Documents", "Other.FA1",
                              "HWD310.FA1 \u2014 Desktop", "HWD310.FA1 \u2014 Documents/old"}));
        QCOMPARE(tips, (QStringList{paths[2], _env.path(QStringLiteral("Other.FA1")), paths[1],
                                    paths[0]}));

        // Each save backs up the file it replaces; the backup's row names its folder.
        list()->setFocus();
        pressOnFocus(Qt::Key_Down, Qt::AltModifier);
        fileDialog()->setNextFileName(paths.last());
        onNextDialog([](QWidget* saved) { qobject_cast<QDialog*>(saved)->accept(); });
        pressKey(Qt::Key_S, Qt::ControlModifier);
        verifyArrangedWindowsOpened();
        QTRY_VERIFY(!Access::unsaved(screen()));
        QStringList subtitles;
        onNextDialog([&subtitles](QWidget* dialog) {
            QTRY_VERIFY(!dialog->findChildren<QLabel*>(QStringLiteral("backupSubtitle")).isEmpty());
            for (QLabel* label : dialog->findChildren<QLabel*>(QStringLiteral("backupSubtitle"))) {
                subtitles << label->text();
            }
            qobject_cast<QDialog*>(dialog)->reject();
        });
        pressKey(Qt::Key_B, Qt::ControlModifier);
        verifyArrangedWindowsOpened();
        QCOMPARE(subtitles.size(), 1);
        QVERIFY2(subtitles.front().endsWith(QStringLiteral(" \u2022 Documents")),
                 qPrintable(subtitles.front()));
    }

    // The platform's Quit key closes the window, through the question about unsaved changes.
    void quitKeyClosesThroughTheUnsavedQuestion() {
        load({"Tea", "Eggs"});
        pressOnFocus(Qt::Key_Down, Qt::AltModifier);
        QVERIFY(Access::unsaved(screen()));
        QString asked;
        onNextModal([&asked](QWidget* modal) {
            asked = modal->windowTitle();
            findButton(modal, QStringLiteral("Cancel"))->click();
        });
        pressOnFocus(Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(asked, QStringLiteral("Unsaved Changes"));
        QVERIFY(_screen->isVisible());

        onNextModal([](QWidget* modal) { findButton(modal, QStringLiteral("Discard"))->click(); });
        pressKey(Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!_screen->isVisible());
    }
};

QTEST_MAIN(TestHomeScreenEdges)
#include "test_home_screen_edges.moc"
