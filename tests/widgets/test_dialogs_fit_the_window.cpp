// Every dialog on a small screen with large text: in a window of 1366 by 768 device pixels at
// the scale the test runs under (see the test list for the runs at 1.5 and 2), the card stays
// inside the window and its buttons are whole and in view, however much of the body scrolls.
#include "support/gui_test_environment.h"
#include "support/recipe_fixtures.h"
#include "widgets/dialogs/about_dialog.h"
#include "widgets/dialogs/add_recipe_dialog.h"
#include "widgets/dialogs/backup_history_dialog.h"
#include "widgets/dialogs/copy_recipe_prompt.h"
#include "widgets/dialogs/edit_recipe_dialog.h"
#include "widgets/dialogs/import_choice_dialog.h"
#include "widgets/dialogs/licences_dialog.h"
#include "widgets/dialogs/onboarding_dialog.h"
#include "widgets/dialogs/question_dialog.h"
#include "widgets/dialogs/recipe_wizard_dialog.h"
#include "widgets/dialogs/save_success_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <memory>

using namespace hobwright;
using namespace hobwright::testing;

using DialogMaker = std::function<QDialog*(QWidget* window)>;
// Registers the maker with Qt's meta-type system, since addColumn and QFETCH carry a row's values
// as meta-types. It stands outside the namespaces, as the macro requires.
Q_DECLARE_METATYPE(DialogMaker)

namespace {

RecipeRefs someRecipes() {
    return refsNamed(
        {QStringLiteral("Green Tea"), QStringLiteral("Beef Stock"), QStringLiteral("Pancakes")});
}

// A body text long enough to need room: the loop runs over 4, 7, 10 up to 37, which makes twelve
// entries and agrees with the count written in the opening words. Change the bounds and that count
// has to change with them.
QString longNotes() {
    QStringList lines;
    for (int line = 4; line < 40; line += 3) {
        lines << QStringLiteral("line %1, timer hours cannot exceed 255").arg(line);
    }
    return QStringLiteral("12 lines skipped: ") + lines.join(QStringLiteral("; "));
}

} // namespace

// A plain window stands in for the small screen. For each data row Qt Test calls init, which
// builds the window, then the test, which measures one dialog on it, then cleanup, so rows share
// no widgets.
class TestDialogsFitTheWindow : public QObject {
    Q_OBJECT

    GuiTestEnvironment _environment;
    std::unique_ptr<QWidget> _window;

private slots:
    void init() {
        // The screen's 1366 by 768 pixels in the logical pixels the scale leaves.
        const qreal scale = QGuiApplication::primaryScreen()->devicePixelRatio();
        _window = std::make_unique<QWidget>();
        // Rounded down, so that the window does not exceed the pixels it stands for: at 1.5 it is
        // 910 by 512, at 2 it is 683 by 384.
        _window->resize(qFloor(1366 / scale), qFloor(768 / scale));
        _window->show();
        QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
    }

    void cleanup() {
        // Qt Test calls cleanup after a failed row too. Closing comes first, so that the window is
        // still there while it happens.
        closeModals();
        _window.reset();
    }

    // A row gives a way to make one dialog and the labels of the buttons that must be in view. It
    // holds a function and not a dialog, because this runs before init has built the window.
    void buttonsStayWholeInsideTheWindow_data() {
        QTest::addColumn<DialogMaker>("make");
        QTest::addColumn<QStringList>("buttons");
        const Recipe tea = makeRecipe(QStringLiteral("Green Tea"), 175, std::chrono::minutes(3));
        // The recipe is captured by value: the maker is called after this function has returned
        // and its local is gone.
        QTest::newRow("edit") << DialogMaker([tea](QWidget* window) -> QDialog* {
            return new EditRecipeDialog(tea, someRecipes(), TemperatureUnit::fahrenheit, window);
        }) << QStringList{"Cancel", "Save Changes"};
        QTest::newRow("add") << DialogMaker([](QWidget* window) -> QDialog* {
            return new AddRecipeDialog(someRecipes(), TemperatureUnit::celsius, window);
        }) << QStringList{"Cancel", "Add Recipe"};
        QTest::newRow("wizard") << DialogMaker([](QWidget* window) -> QDialog* {
            return new RecipeWizardDialog(TemperatureUnit::fahrenheit, window);
        }) << QStringList{"Next"};
        QTest::newRow("backup history") << DialogMaker([](QWidget* window) -> QDialog* {
            return new BackupHistoryDialog(window);
        }) << QStringList{"Close"};
        QTest::newRow("introduction")
            << DialogMaker([](QWidget* window) -> QDialog* { return new OnboardingDialog(window); })
            << QStringList{"Skip", "Next"};
        QTest::newRow("about") << DialogMaker([](QWidget* window) -> QDialog* {
            return new AboutDialog(window);
        }) << QStringList{"Licences", "Close"};
        QTest::newRow("licences") << DialogMaker([](QWidget* window) -> QDialog* {
            return new LicencesDialog(window);
        }) << QStringList{"Close"};
        QTest::newRow("import choice") << DialogMaker([](QWidget* window) -> QDialog* {
            return new ImportChoiceDialog(40, longNotes(), window);
        }) << QStringList{"Cancel", "Add to Existing", "Replace All"};
        QTest::newRow("question") << DialogMaker([](QWidget* window) -> QDialog* {
            auto* question = new QuestionDialog(
                window, QStringLiteral("Unsaved Changes"),
                QStringLiteral("The list has changes that are not saved. Save them first?"),
                longNotes());
            question->addAnswer(QStringLiteral("Cancel"), QuestionDialog::Look::quiet);
            question->addAnswer(QStringLiteral("Discard"), QuestionDialog::Look::destructive);
            question->addAnswer(QStringLiteral("Save"), QuestionDialog::Look::prominent);
            return question;
        }) << QStringList{"Cancel", "Discard", "Save"};
        QTest::newRow("copy") << DialogMaker([](QWidget* window) -> QDialog* {
            return new CopyRecipePrompt(QStringLiteral("Green Tea"), window);
        }) << QStringList{"Cancel", "Copy"};
        QTest::newRow("saved") << DialogMaker([](QWidget* window) -> QDialog* {
            return new SaveSuccessDialog(window, QStringLiteral("The backup could not be made."));
        }) << QStringList{"Close"};
    }

    void buttonsStayWholeInsideTheWindow() {
        QFETCH(DialogMaker, make);
        QFETCH(QStringList, buttons);
        std::unique_ptr<QDialog> dialog(make(_window.get()));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QTest::qWait(50);

        // Card, buttons and window are compared in global coordinates, because the dialog may be a
        // window of its own with another origin.
        const QRect window(_window->mapToGlobal(QPoint(0, 0)), _window->size());
        auto* card = dialog->findChild<QFrame*>(QStringLiteral("dialogCard"));
        QVERIFY(card);
        const QRect cardArea(card->mapToGlobal(QPoint(0, 0)), card->size());
        // Touching the edge is allowed, since contains accepts a rectangle that shares a border.
        // The message gives the card's position relative to the window, so a negative number means
        // it sticks out at the left or top.
        QVERIFY2(window.contains(cardArea),
                 qPrintable(QStringLiteral("card %1x%2 at %3,%4 in a window of %5x%6")
                                .arg(cardArea.width())
                                .arg(cardArea.height())
                                .arg(cardArea.x() - window.x())
                                .arg(cardArea.y() - window.y())
                                .arg(window.width())
                                .arg(window.height())));
        // At the screen's own scale, every dialog fits without scrolling.
        auto* body = dialog->findChild<QScrollArea*>(QStringLiteral("dialogBody"));
        QVERIFY(body);
        // At 1.5 or 2 this check is passed over and the body may scroll; the checks on card and
        // buttons hold at every scale.
        if (QGuiApplication::primaryScreen()->devicePixelRatio() == 1) {
            QVERIFY(!body->verticalScrollBar()->isVisible());
        }
        for (const QString& text : buttons) {
            QAbstractButton* button = nullptr;
            // A button without text is known by its accessible name. Hidden ones are skipped, so a
            // button that is not on show cannot satisfy the row; with several matches the last one
            // found is measured.
            for (QAbstractButton* candidate : dialog->findChildren<QAbstractButton*>()) {
                const QString shown =
                    candidate->text().isEmpty() ? candidate->accessibleName() : candidate->text();
                if (shown == text && candidate->isVisible()) {
                    button = candidate;
                }
            }
            QVERIFY2(button, qPrintable(text));
            const QRect area(button->mapToGlobal(QPoint(0, 0)), button->size());
            QVERIFY2(window.contains(area), qPrintable(text + QStringLiteral(" outside")));
            // Nothing of it hidden behind the edge of a scrolled body or of the card.
            QCOMPARE(button->visibleRegion().boundingRect(), button->rect());
            // The bounding rectangle alone would still equal the whole button if something covered
            // a corner or the middle. A single rectangle in the region rules that out.
            QVERIFY2(button->visibleRegion().rectCount() == 1, qPrintable(text));
        }
        // Tabbing brings every control into view, scrolling the body where it must.
        for (int press = 0; press < 30; ++press) {
            // Asked again in each round, since Tab moves the focus. The check comes before the key
            // press, so the control focused when the dialog opens is covered too.
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused);
            // At least 12 pixels of height must show, or the whole of a lower control: an 8 pixel
            // one needs all 8, while a tall editor passes with a part in view.
            QVERIFY2(focused->visibleRegion().boundingRect().height() >=
                         std::min(focused->height(), 12),
                     qPrintable(focused->objectName() + QLatin1Char(' ') +
                                QString::fromLatin1(focused->metaObject()->className())));
            QTest::keyClick(focused, Qt::Key_Tab);
        }
    }
};

QTEST_MAIN(TestDialogsFitTheWindow)
#include "test_dialogs_fit_the_window.moc"
