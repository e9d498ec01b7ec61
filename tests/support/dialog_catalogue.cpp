/*
 * Lists the application's dialogs with the steps that bring each into its states, and plays one
 * such visit. everyDialog() creates no dialog: it returns makers and actions, which walkThrough()
 * calls later. The steps of a visit share one dialog, so each starts from the state the one before
 * it left. Actions find controls by object name and work them with key and mouse events; where an
 * awaited state does not come, qFatal() ends the whole test program.
 */
#include "support/dialog_catalogue.h"

#include "services/backup_service.h"
#include "support/recipe_fixtures.h"
#include "widgets/dialogs/about_dialog.h"
#include "widgets/dialogs/add_recipe_dialog.h"
#include "widgets/dialogs/backup_history_dialog.h"
#include "widgets/dialogs/copy_recipe_prompt.h"
#include "widgets/dialogs/delete_recipe_confirmation.h"
#include "widgets/dialogs/edit_recipe_dialog.h"
#include "widgets/dialogs/import_choice_dialog.h"
#include "widgets/dialogs/licences_dialog.h"
#include "widgets/dialogs/onboarding_dialog.h"
#include "widgets/dialogs/recipe_wizard_dialog.h"
#include "widgets/dialogs/save_success_dialog.h"

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

namespace hobwright::testing {

namespace {

RecipeRefs someRecipes() {
    return refsNamed(
        {QStringLiteral("Green Tea"), QStringLiteral("Beef Stock"), QStringLiteral("Pancakes")});
}

// `field` must be the object name of a QLineEdit in the dialog. The old text is selected and
// deleted first, so an empty `text` leaves the field empty.
void retype(QDialog& dialog, const char* field, const QString& text) {
    auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(field));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    // One key event a character: QTest::keyClicks takes Latin-1 only.
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Takes any widget, not just a dialog, so that the search can be narrowed to one part, such as a
// single row of the backup history.
void click(QWidget& dialog, const char* button) {
    QTest::mouseClick(dialog.findChild<QAbstractButton*>(QString::fromLatin1(button)),
                      Qt::LeftButton);
}

// The introduction's page in view once it has come to rest: the one page of its view shown.
const QWidget* restingPage(const QDialog& dialog) {
    const auto* view = dialog.findChild<QWidget*>(QStringLiteral("pageView"));
    const QWidget* shown = nullptr;
    for (const QObject* child : view->children()) {
        const auto* page = qobject_cast<const QWidget*>(child);
        if (page != nullptr && page->isVisible()) {
            // A second visible page, or one not at x = 0, means that the pages are still sliding,
            // and no page counts as resting.
            if (shown != nullptr || page->x() != 0) {
                return nullptr;
            }
            shown = page;
        }
    }
    return shown;
}

void turnPage(QDialog& dialog) {
    // Remembered before the click, because the old page may still be at rest just after it.
    // Without the comparison the wait could end at once on the page being left.
    const QWidget* before = restingPage(dialog);
    click(dialog, "nextButton");
    if (!QTest::qWaitFor([&] {
            const QWidget* now = restingPage(dialog);
            return now != nullptr && now != before;
        })) {
        qFatal("the introduction did not turn its page");
    }
}

// Waits for the wizard's step to slide into place.
void settle(QDialog& dialog) {
    const auto sliding = [&dialog] {
        for (const QAbstractAnimation* animation : dialog.findChildren<QAbstractAnimation*>()) {
            // An animation that repeats forever has a loop count of -1. It is left out, as waiting
            // for it would never end.
            if (animation->state() == QAbstractAnimation::Running && animation->loopCount() > 0) {
                return true;
            }
        }
        return false;
    };
    if (!QTest::qWaitFor([&] { return !sliding(); })) {
        qFatal("the wizard's step did not come to rest");
    }
}

void nextStep(QDialog& dialog) {
    click(dialog, "nextButton");
    settle(dialog);
}

// A saved file and the backup its save left, in the test's home folder.
void saveWithBackup() {
    // One backup serves every later visit in the same program, so repeated walks do not pile up
    // more.
    if (!BackupService::getBackups().isEmpty()) {
        return;
    }
    // HOME must already point to a test folder, as GuiTestEnvironment sets it; otherwise the file
    // would land in the real home folder.
    const QString path = qEnvironmentVariable("HOME") + QStringLiteral("/HWD310.FA1");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(8192, '\0')) != 8192) {
        qFatal("the file could not be written");
    }
    // Closing writes out what is still buffered, so the file is complete before createBackup()
    // gets its path.
    file.close();
    if (!BackupService::createBackup(path).has_value()) {
        qFatal("the backup could not be made");
    }
}

// The state right after opening: with no action, walkThrough() goes straight to `look`.
const DialogStep opened{QString(), {}};

} // namespace

QList<DialogVisit> everyDialog() {
    const Recipe tea = makeRecipe(QStringLiteral("Green Tea"), 175, std::chrono::minutes(3));
    const DialogMaker add = [](QWidget* window) -> QDialog* {
        return new AddRecipeDialog(someRecipes(), TemperatureUnit::celsius, window);
    };
    const auto onlyOpened = [](const QString& name, const DialogMaker& make) {
        return DialogVisit{name, make, {opened}};
    };
    // The name is only a label. turnPage goes one page forward whatever it says, so the names
    // below have to follow the order of the introduction's pages.
    const auto page = [](const char* name) {
        return DialogStep{QString::fromLatin1(name), turnPage};
    };
    return {
        {QStringLiteral("edit"),
         [tea](QWidget* window) -> QDialog* {
             // The maker holds its own copy of `tea`, because it is called after everyDialog() has
             // returned.
             return new EditRecipeDialog(tea, someRecipes(), TemperatureUnit::fahrenheit, window);
         },
         {opened,
          {QStringLiteral("refusing"),
           [](QDialog& dialog) {
               retype(dialog, "nameField", QString());
               retype(dialog, "timerField", QStringLiteral("1:30"));
               click(dialog, "saveButton");
           }}}},
        onlyOpened(QStringLiteral("delete"),
                   [](QWidget* window) -> QDialog* {
                       return new DeleteRecipeConfirmation(QStringLiteral("Green Tea"), window);
                   }),
        {QStringLiteral("copy"),
         [](QWidget* window) -> QDialog* {
             return new CopyRecipePrompt(QStringLiteral("Green Tea"), window);
         },
         {opened,
          {QStringLiteral("refusing"),
           [](QDialog& dialog) {
               retype(dialog, "copyNameField", QStringLiteral("Green Tea \u2605"));
               click(dialog, "copyButton");
           }}}},
        onlyOpened(
            QStringLiteral("saved"),
            [](QWidget* window) -> QDialog* { return new SaveSuccessDialog(window, QString()); }),
        onlyOpened(QStringLiteral("saved without a backup"),
                   [](QWidget* window) -> QDialog* {
                       return new SaveSuccessDialog(window, QStringLiteral("/backups: disk full"));
                   }),
        onlyOpened(QStringLiteral("import"),
                   [](QWidget* window) -> QDialog* {
                       return new ImportChoiceDialog(40, QString(), window);
                   }),
        onlyOpened(QStringLiteral("import one"),
                   [](QWidget* window) -> QDialog* {
                       return new ImportChoiceDialog(1, QString(), window);
                   }),
        onlyOpened(QStringLiteral("add"), add),
        {QStringLiteral("add from a category"),
         add,
         {{QString(),
           [](QDialog& dialog) {
               // The visit's only step already acts, so the dialog is not looked at as it opens;
               // the plain "add" visit does that. Down moves the closed drop-down to its next
               // entry.
               auto* categories = dialog.findChild<QComboBox*>(QStringLiteral("categoryDropdown"));
               categories->setFocus();
               QTest::keyClick(categories, Qt::Key_Down);
               click(dialog, "addButton");
           }}}},
        {QStringLiteral("add from a copy"),
         add,
         {{QString(),
           [](QDialog& dialog) {
               // The Right key moves the tab bar on to its next tab, and the add button is then
               // clicked from there.
               QTest::keyClick(dialog.findChild<QTabBar*>(QStringLiteral("tabs")), Qt::Key_Right);
               click(dialog, "addButton");
           }}}},
        {QStringLiteral("wizard"),
         [](QWidget* window) -> QDialog* {
             // The order of the steps matters: the timer switch is clicked on the page that
             // "holding" reached, and "summary" goes on from there with the timer switched.
             return new RecipeWizardDialog(TemperatureUnit::fahrenheit, window);
         },
         {opened,
          {QStringLiteral("holding"), nextStep},
          {QStringLiteral("timer"), [](QDialog& dialog) { click(dialog, "timerSwitch"); }},
          {QStringLiteral("summary"), nextStep}}},
        onlyOpened(QStringLiteral("backup history"),
                   [](QWidget* window) -> QDialog* { return new BackupHistoryDialog(window); }),
        {QStringLiteral("backup history listing"),
         [](QWidget* window) -> QDialog* {
             // The backup is made before the dialog, so that there is one for it to list.
             saveWithBackup();
             return new BackupHistoryDialog(window, {makeRecipe(QStringLiteral("Green Tea"), 175)});
         },
         {{QString(),
           [](QDialog& dialog) {
               // The row may appear only after the dialog is shown, so the step waits for it;
               // "comparing" relies on it being there.
               if (!QTest::qWaitFor([&dialog] {
                       return dialog.findChild<QWidget*>(QStringLiteral("backupRow")) != nullptr;
                   })) {
                   qFatal("the backup history listed no backup");
               }
           }},
          {QStringLiteral("comparing"),
           [](QDialog& dialog) {
               // Uses the first row found and searches for the button inside it, so that the click
               // stays within one backup.
               click(*dialog.findChild<QWidget*>(QStringLiteral("backupRow")), "compareButton");
               if (!QTest::qWaitFor([&dialog] {
                       return dialog.findChild<QWidget*>(QStringLiteral("backupDifference"))
                           ->isVisible();
                   })) {
                   qFatal("the backup was not compared");
               }
           }}}},
        {QStringLiteral("introduction"),
         [](QWidget* window) -> QDialog* { return new OnboardingDialog(window); },
         {opened, page("files"), page("new recipes"), page("order"), page("keys"), page("end")}},
        onlyOpened(QStringLiteral("about"),
                   [](QWidget* window) -> QDialog* { return new AboutDialog(window); }),
        onlyOpened(QStringLiteral("licences"),
                   [](QWidget* window) -> QDialog* { return new LicencesDialog(window); }),
    };
}

void walkThrough(const DialogVisit& visit, QWidget* window,
                 const std::function<void(QDialog& dialog, const QString& step)>& look) {
    // The unique_ptr deletes the dialog at the end although `window` is its parent: a deleted
    // child leaves its parent's list, so it is not deleted twice.
    const std::unique_ptr<QDialog> dialog(visit.make(window));
    // show() returns at once, where exec() would block here until the dialog closed and no step
    // could run.
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog.get())) {
        qFatal("the dialog did not open");
    }
    for (const DialogStep& step : visit.steps) {
        // Calling an empty std::function throws, so steps without an action have to be skipped.
        if (step.act) {
            step.act(*dialog);
        }
        // The layout settles on the next turn of the event loop.
        QTest::qWait(20);
        look(*dialog, step.name);
    }
}

} // namespace hobwright::testing
