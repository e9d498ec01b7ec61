/*
 * Checks the language menu from the click to the stored setting and on to the next start. The test
 * picks a language through the real menus, reads the setting and the message shown, then starts
 * the screen again to see the choice checked, and finally goes back to "System".
 */
#include "screens/home_screen.h"
#include "services/settings_service.h"
#include "support/home_screen_test_access.h"
#include "support/home_screen_test_case.h"

#include <QAction>
#include <QMenu>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>

using namespace hobwright;
using namespace hobwright::testing;

using Access = HomeScreenTestAccess;

class TestLanguageChoices : public HomeScreenTestCase {
    Q_OBJECT

    // Opens More Options, then its Language submenu, and clicks `choice` there.
    void chooseLanguage(const QString& choice) {
        // The handler is registered before the button is clicked, because it has to act while the
        // menu is open.
        onNextPopup([choice](QWidget* popup) {
            // A failed check leaves no menu open to hold up the next test.
            const auto closeMenus = qScopeGuard([] {
                // A loop, because the submenu and the menu below it may both be open and each
                // close() ends only the active one.
                while (QWidget* open = QApplication::activePopupWidget()) {
                    open->close();
                }
            });
            auto* menu = qobject_cast<QMenu*>(popup);
            QVERIFY(menu);
            QAction* languages = nullptr;
            for (QAction* action : menu->actions()) {
                if (action->menu() &&
                    action->menu()->objectName() == QLatin1String("languageMenu")) {
                    languages = action;
                }
            }
            QVERIFY(languages);
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(languages).center());
            QMenu* submenu = languages->menu();
            // The submenu opens some time after the click, and its entries can be clicked only
            // once it is the active popup.
            QTRY_COMPARE(QApplication::activePopupWidget(), submenu);
            for (QAction* action : submenu->actions()) {
                if (action->text() == choice) {
                    QTest::mouseClick(submenu, Qt::LeftButton, {},
                                      submenu->actionGeometry(action).center());
                    // Choosing an entry closes the menus, which the wait after the button click
                    // relies on.
                    return;
                }
            }
            QFAIL(qPrintable(QStringLiteral("No choice named ") + choice));
        });
        QTest::mouseClick(_screen->findChild<QToolButton*>(QStringLiteral("moreOptionsButton")),
                          Qt::LeftButton);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    QStringList choices() const {
        QStringList texts;
        const auto* menu = _screen->findChild<QMenu*>(QStringLiteral("languageMenu"));
        for (const QAction* action : menu->actions()) {
            // A checked entry gets the prefix "* ", so one list comparison covers texts, order and
            // check marks.
            texts << (action->isChecked() ? QStringLiteral("* ") : QString()) + action->text();
        }
        return texts;
    }

private slots:
    // The choice is remembered and applies from the next start, which the person is told; the
    // menu shows it checked then. "System" forgets it again.
    void aChoiceIsRememberedForTheNextStart() {
        QCOMPARE(choices(), (QStringList{"* System", "Deutsch", "English", "Español", "Français",
                                         "Italiano", "Nederlands"}));
        chooseLanguage(QStringLiteral("Français"));
        QCOMPARE(settingsService().getLanguage(), QStringLiteral("fr"));
        QCOMPARE(Access::snackMessage(screen()),
                 QStringLiteral("The language changes when Hobwright Recipe Manager starts again"));

        // A second screen stands in for the next start of the program. Index 4 is Français, after
        // System, Deutsch, English and Español.
        startScreen();
        QCOMPARE(choices().at(4), QStringLiteral("* Français"));
        chooseLanguage(QStringLiteral("System"));
        // An empty string means that no language is stored.
        QCOMPARE(settingsService().getLanguage(), QString());
    }
};

QTEST_MAIN(TestLanguageChoices)
#include "test_language_choices.moc"
