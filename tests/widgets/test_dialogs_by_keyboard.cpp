// The dialogs as a person uses them: typed into, tabbed through, answered with Return and Escape,
// and clicked beside. Everything runs under the application's theme, with the keyboard focus ring
// the application installs.
#include "models/presets.h"
#include "services/backup_service.h"
#include "services/file_service.h"
#include "support/gui_test_environment.h"
#include "support/recipe_fixtures.h"
#include "theme/contrast.h"
#include "theme/hobwright_theme.h"
#include "widgets/common/keyboard_focus_ring.h"
#include "widgets/dialogs/about_dialog.h"
#include "widgets/dialogs/add_recipe_dialog.h"
#include "widgets/dialogs/add_recipe_entry.h"
#include "widgets/dialogs/backup_history_dialog.h"
#include "widgets/dialogs/copy_recipe_prompt.h"
#include "widgets/dialogs/delete_recipe_confirmation.h"
#include "widgets/dialogs/edit_recipe_dialog.h"
#include "widgets/dialogs/licences_dialog.h"
#include "widgets/dialogs/onboarding_dialog.h"
#include "widgets/dialogs/question_dialog.h"
#include "widgets/dialogs/recipe_wizard_dialog.h"
#include "widgets/dialogs/save_success_dialog.h"
#include "widgets/dialogs/warning_question.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSlider>
#include <QStyleOptionFrame>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

using namespace hobwright;
using namespace hobwright::testing;
using namespace std::chrono_literals;

namespace {

// The tests' own copy of the theme's orange, which isAccent compares with. If the theme's accent
// changes, this value has to follow.
const QColor accent(0xFF, 0x6B, 0x00);

// Copies each recipe into a shared pointer of its own, so the dialog's references stay valid after
// the list passed in, a temporary in these tests, is gone.
RecipeRefs refsOf(const RecipeList& recipes) {
    RecipeRefs refs;
    for (const Recipe& recipe : recipes) {
        refs.push_back(std::make_shared<Recipe>(recipe));
    }
    return refs;
}

// Types any text, one character per key event (QTest::keyClicks takes Latin-1 only).
void typeText(QWidget* widget, const QString& text) {
    // Splits by code point and not by QString's 16-bit units: a pancake emoji takes two units but
    // arrives as one key event, as from a real input method.
    for (const char32_t c : text.toUcs4()) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString::fromUcs4(&c, 1),
                            Qt::NoModifier);
    }
}

// Replaces a field's content the way a person does: click, select everything, delete, type. Key
// events make the field emit textEdited, which setText would not. With an empty text it just
// clears the field.
void retype(QLineEdit* field, const QString& text) {
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    typeText(field, text);
}

// Null while no window of the application is active, which is why the tests wait for their window
// before they send keys.
QWidget* focused() {
    return QApplication::focusWidget();
}

// Presses Tab until `reached` holds for the focused control; false when a whole round missed it.
bool tabUntil(const std::function<bool(QWidget*)>& reached) {
    // The control focused at the start is tested before a key is pressed, so no Tab is sent if it
    // already fits. Sixty presses are the limit, so a control that Tab does not reach ends in
    // false and not in an endless loop. On success the focus stays on the control found.
    for (int i = 0; i < 60; ++i) {
        if (focused() && reached(focused())) {
            return true;
        }
        QTest::keyClick(focused(), Qt::Key_Tab);
    }
    return false;
}

// Stops at the first control of that name in Tab order; several can share one, as the wizard's
// chips do.
bool tabToName(const QString& objectName) {
    return tabUntil([&](QWidget* w) { return w->objectName() == objectName; });
}

// Allows each channel to be up to 23 off, for blending at edges. With the accent at (255, 107, 0),
// the colour (240, 120, 10) passes, while (255, 140, 0) is 33 off in green and does not.
bool isAccent(const QColor& color) {
    return qAbs(color.red() - accent.red()) < 24 && qAbs(color.green() - accent.green()) < 24 &&
           qAbs(color.blue() - accent.blue()) < 24;
}

// The ring around the focused control as the window shows it. Around a button it runs outside the
// button, two pixels apart from it, in a colour that stands out 3:1 on what lies around it and as
// far as any colour can from the button's fill; around anything else it runs just inside the
// control's edges in the accent colour. A pixel in the middle of each side is checked.
bool showsFocusRing(QWidget* widget) {
    QWidget* window = widget->window();
    // The whole window is grabbed, because a button's ring lies outside the button and a picture
    // of the button alone would not contain it.
    const QImage image = window->grab().toImage();
    const QRect r(widget->mapTo(window, QPoint(0, 0)), widget->size());
    const QPoint middle = r.center();
    if (!qobject_cast<QAbstractButton*>(widget)) {
        return isAccent(image.pixelColor(middle.x(), r.top())) &&
               isAccent(image.pixelColor(middle.x(), r.bottom())) &&
               isAccent(image.pixelColor(r.left(), middle.y())) &&
               isAccent(image.pixelColor(r.right(), middle.y()));
    }
    // Counted outwards from the button's edge, the second pixel is the gap and the fourth the
    // ring. For a button from 100 to 149, the ring is read at 96 and 153 and the gap at 98;
    // QRect::right() is the last pixel inside, so both sides are measured alike.
    const QColor ring = image.pixelColor(r.left() - 4, middle.y());
    const QColor gap = image.pixelColor(r.left() - 2, middle.y());
    // Read near the top edge, above the text, so that a letter is not taken for the fill.
    const QColor fill = widget->grab().toImage().pixelColor(widget->width() / 2, 2);
    const bool allSides = image.pixelColor(r.right() + 4, middle.y()) == ring &&
                          image.pixelColor(middle.x(), r.top() - 4) == ring &&
                          image.pixelColor(middle.x(), r.bottom() + 4) == ring;
    // A button that is see-through, or nearly the colour of what lies around it, has no fill to
    // stand out from. For such a button the ring is measured against the gap alone.
    const bool filled = fill.alpha() == 255 && contrast::ratio(fill, gap) > 1.5;
    // On the accent's orange no colour stands out more than white, at 2.85:1.
    return allSides && contrast::ratio(ring, gap) >= 3 &&
           (!filled || contrast::ratio(ring, fill) >= 2.5);
}

// A window for the dialogs to sit on, filled with one colour so the backdrop can be read.
std::unique_ptr<QWidget> makeHostWindow(const QColor& fill) {
    // The window is returned shown but perhaps not yet on screen; a test that needs it exposed
    // waits for that itself.
    auto window = std::make_unique<QWidget>();
    window->setAutoFillBackground(true);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, fill);
    window->setPalette(palette);
    window->resize(900, 700);
    window->show();
    return window;
}

// Each of the application's dialogs, over `host`.
std::unique_ptr<OverlayDialog> makeOverlay(const QString& dialog, QWidget* host) {
    // Picks the dialog by the name used in the data rows. The dialogs that take recipes get the
    // same small one, since the tests using this look at the overlay and not at its content.
    const Recipe soup = makeRecipe(QStringLiteral("Soup"), 200);
    if (dialog == QLatin1String("wizard")) {
        return std::make_unique<RecipeWizardDialog>(TemperatureUnit::fahrenheit, host);
    }
    if (dialog == QLatin1String("about")) {
        return std::make_unique<AboutDialog>(host);
    }
    if (dialog == QLatin1String("add")) {
        return std::make_unique<AddRecipeDialog>(refsOf({soup}), TemperatureUnit::fahrenheit, host);
    }
    if (dialog == QLatin1String("edit")) {
        return std::make_unique<EditRecipeDialog>(soup, RecipeRefs{}, TemperatureUnit::fahrenheit,
                                                  host);
    }
    if (dialog == QLatin1String("copy")) {
        return std::make_unique<CopyRecipePrompt>(QStringLiteral("Soup"), host);
    }
    if (dialog == QLatin1String("introduction")) {
        return std::make_unique<OnboardingDialog>(host);
    }
    if (dialog == QLatin1String("history")) {
        return std::make_unique<BackupHistoryDialog>(host);
    }
    if (dialog == QLatin1String("licences")) {
        return std::make_unique<LicencesDialog>(host);
    }
    if (dialog == QLatin1String("saved")) {
        return std::make_unique<SaveSuccessDialog>(host);
    }
    // Reached by a name none of the branches above takes. "question" in
    // backdropFollowsTheWindow_data is such a name, and so would be a misspelt one.
    return std::make_unique<DeleteRecipeConfirmation>(QStringLiteral("Soup"), host);
}

// Escape for a dialog's question, or the question itself when one is open above `dialog`.
QuestionDialog* openQuestion(QWidget* dialog) {
    // The active modal widget can be the dialog under test, which is not a question above itself,
    // so it is ruled out. With no modal window open the cast gives null, and so does the function.
    auto* question = qobject_cast<QuestionDialog*>(QApplication::activeModalWidget());
    return question && question != dialog ? question : nullptr;
}

} // namespace

// The tests open their dialogs with show(), which returns at once, and then send keys and clicks
// to them. A question that such a key brings up does block until it is answered, so its answer is
// arranged beforehand with onNextModal. Keys go to the focused control, which exists only once the
// window is active.
class TestDialogsByKeyboard : public QObject {
    Q_OBJECT

private slots:
    void init() { closeModals(); }
    void cleanup() {
        // Checked here after each test, so the tests that arrange a window with onNextModal need
        // not do it themselves.
        verifyArrangedWindowsOpened();
        closeModals();
    }

    // The timer field shows the largest timers whole, with the suffix beside them.
    void timerFieldShowsFiveDigitsAndItsSuffix_data() {
        // 1440 is 24 times 60 minutes and 15359 the highest value the dialog's messages allow.
        // 20000 is over that limit, but a person must still be able to read what they typed.
        QTest::addColumn<QString>("minutes");
        QTest::newRow("a day") << "1440";
        QTest::newRow("the longest") << "15359";
        QTest::newRow("too long") << "20000";
    }

    void timerFieldShowsFiveDigitsAndItsSuffix() {
        QFETCH(QString, minutes);
        EditRecipeDialog dialog(makeRecipe(QStringLiteral("Soup"), 200, 60s), {},
                                TemperatureUnit::fahrenheit);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("timerField"));
        retype(field, minutes);

        // Asks the style for the room the text really gets, inside frame and text margins; the
        // field's own width would count the part under the suffix as well.
        QStyleOptionFrame option;
        option.initFrom(field);
        // initFrom does not fill in the frame's width, so it is asked of the style here.
        option.lineWidth =
            field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
        const QMargins margins = field->textMargins();
        const QRect textRoom =
            field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field) - margins;
        // The digits have to fit with four pixels to spare: in a room of 44 pixels they may be 40
        // wide.
        QVERIFY2(field->fontMetrics().horizontalAdvance(minutes) <= textRoom.width() - 4,
                 qPrintable(QStringLiteral("%1 px for the digits").arg(textRoom.width())));
        auto* suffix = field->findChild<QLabel*>(QStringLiteral("timerSuffix"));
        QVERIFY(suffix->isVisible());
        // The suffix is a child of the field, so its geometry is in the field's coordinates and
        // can be compared with the text room directly. It must lie inside the field and begin
        // where the text's room ends.
        QVERIFY(field->rect().contains(suffix->geometry()));
        QVERIFY(suffix->geometry().left() >= textRoom.right());
    }

    // The edit dialog opens on the name, so Space right away types instead of closing it.
    void editDialogStartsOnTheName() {
        EditRecipeDialog dialog(makeRecipe(QStringLiteral("Soup"), 200), {},
                                TemperatureUnit::fahrenheit);
        dialog.show();
        // Waits for the window to be active and not just exposed, since before that there is no
        // focused control to ask for.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(focused(), dialog.findChild<QLineEdit*>(QStringLiteral("nameField")));
        // Sent to whatever has the focus. Had the dialog opened on its close or cancel button,
        // this key would press it.
        QTest::keyClick(focused(), Qt::Key_Space);
        QVERIFY(dialog.isVisible());
    }

    // The add dialog's entries are one list: one Tab stop (the chosen entry, else the first), the
    // arrow keys choose, Return adds the chosen entry.
    void addDialogEntriesAreOneListOfTheKeyboard() {
        AddRecipeDialog dialog(
            refsOf({makeRecipe(QStringLiteral("Soup"), 200), makeRecipe(QStringLiteral("Tea"), 180),
                    makeRecipe(QStringLiteral("Stew"), 190)}),
            TemperatureUnit::fahrenheit);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // The Right key moves the tab bar on to the tab that lists the existing recipes.
        QTest::keyClick(dialog.findChild<QWidget*>(QStringLiteral("tabs")), Qt::Key_Right);
        QVERIFY(tabUntil([](QWidget* w) { return qobject_cast<AddRecipeEntry*>(w); }));
        // Looks up the focus afresh at each call, because the arrow keys move it from entry to
        // entry.
        const auto entry = [] { return qobject_cast<AddRecipeEntry*>(focused()); };
        QCOMPARE(entry()->key(), QStringLiteral("Soup"));
        // From Soup two presses go over Tea to Stew, the last entry. A third stays there and does
        // not wrap round to Soup, and Up then goes back to Tea.
        QTest::keyClick(focused(), Qt::Key_Down);
        QTest::keyClick(focused(), Qt::Key_Down);
        QCOMPARE(entry()->key(), QStringLiteral("Stew"));
        QVERIFY(entry()->isHighlighted());
        QTest::keyClick(focused(), Qt::Key_Down);
        QCOMPARE(entry()->key(), QStringLiteral("Stew"));
        QTest::keyClick(focused(), Qt::Key_Up);
        QCOMPARE(entry()->key(), QStringLiteral("Tea"));
        QVERIFY(entry()->isHighlighted());

        // Tea is chosen and Stew comes after it, so reaching Cancel with a single Tab shows that
        // the list is one stop. Going back must land on Tea, the chosen entry, and not on the
        // first or the last.
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(qobject_cast<QPushButton*>(focused())->text(), QStringLiteral("Cancel"));
        QTest::keyClick(focused(), Qt::Key_Backtab);
        QCOMPARE(entry()->key(), QStringLiteral("Tea"));
        QTest::keyClick(focused(), Qt::Key_Return);
        // A dialog's result starts as Rejected, so reading Accepted shows that Return was taken.
        QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.createdRecipe()->name(), QStringLiteral("Tea Copy"));
    }

    // The mouse's counterpart to choosing an entry and pressing Return: one double click on an
    // entry adds a copy of that recipe.
    void doubleClickAddsTheEntry() {
        AddRecipeDialog dialog(refsOf({makeRecipe(QStringLiteral("Soup"), 200),
                                       makeRecipe(QStringLiteral("Tea"), 180)}),
                               TemperatureUnit::fahrenheit);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(dialog.findChild<QWidget*>(QStringLiteral("tabs")), Qt::Key_Right);
        AddRecipeEntry* tea = nullptr;
        for (AddRecipeEntry* entry : dialog.findChildren<AddRecipeEntry*>()) {
            // Keeps the entry whose key is "Tea" and passes over the others, whatever order
            // findChildren returns them in.
            tea = entry->key() == QLatin1String("Tea") ? entry : tea;
        }
        // The entry exists before its tab is shown, and a click needs it on screen, so the test
        // waits for the tab to change.
        QTRY_VERIFY(tea->isVisible());
        QTest::mouseDClick(tea, Qt::LeftButton, {}, tea->rect().center());
        QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.createdRecipe()->name(), QStringLiteral("Tea Copy"));
    }

    // Return or Space right after a dialog opens gives the answer a person expects: the
    // introduction goes on to its next page rather than going away for good, About closes.
    void dialogsStartOnTheExpectedAnswer_data() {
        // The second column is the text of the button that must have the focus when the dialog
        // opens.
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("first");
        QTest::newRow("introduction") << "introduction"
                                      << "Next";
        QTest::newRow("about") << "about"
                               << "Close";
    }

    void dialogsStartOnTheExpectedAnswer() {
        QFETCH(QString, dialog);
        QFETCH(QString, first);
        std::unique_ptr<OverlayDialog> shown;
        if (dialog == QLatin1String("introduction")) {
            shown = std::make_unique<OnboardingDialog>(nullptr);
        } else {
            shown = std::make_unique<AboutDialog>(nullptr);
        }
        shown->show();
        QVERIFY(QTest::qWaitForWindowActive(shown.get()));
        auto* button = qobject_cast<QPushButton*>(focused());
        // When something else has the focus, the message names its class, which tells a wrong
        // focus from none at all.
        QVERIFY2(button, focused() ? focused()->metaObject()->className() : "no focus");
        QCOMPARE(button->text(), first);
    }

    // A question's answers are never cut, however long their texts: the card makes room.
    void questionAnswersShowWhole() {
        const auto host = makeHostWindow(QColor(0x20, 0x20, 0x20));
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
        // Three answers, one of them long, are more than a card of fixed width could be counted on
        // to hold, so this shows that the card grows with them.
        QuestionDialog question(host.get(), QStringLiteral("File Already Exists"),
                                QStringLiteral("HWD310.FA1 already exists in Desktop"),
                                QStringLiteral("Overwriting replaces what it holds with the list."),
                                true);
        question.addAnswer(QStringLiteral("Cancel"), QuestionDialog::Look::quiet);
        question.addAnswer(QStringLiteral("Overwrite"), QuestionDialog::Look::destructive);
        question.addAnswer(QStringLiteral("Save Elsewhere\u2026"), QuestionDialog::Look::prominent);
        question.show();
        QVERIFY(QTest::qWaitForWindowActive(&question));
        // Three answers make a round of three stops, so three presses visit each of them wherever
        // the focus starts. A stop that is not a push button fails the check.
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(focused(), Qt::Key_Tab);
            auto* button = qobject_cast<QPushButton*>(focused());
            QVERIFY(button);
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
            // The button's geometry is in its parent's coordinates and the card's in the
            // question's. The offset from mapTo brings both together before they are compared.
            QVERIFY(question.card()->geometry().contains(
                button->geometry().translated(button->parentWidget()->mapTo(&question, QPoint()))));
        }
    }

    // The licences read down the card, never across it, under tabs in the application's look.
    void licencesWrapUnderTheApplicationsTabs() {
        const auto host = makeHostWindow(QColor(0x20, 0x20, 0x20));
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
        LicencesDialog licences(host.get());
        licences.show();
        QVERIFY(QTest::qWaitForWindowExposed(&licences));
        // The texts of the other tabs are checked as well. They are hidden at first, so each is
        // shown before it is measured.
        for (QPlainTextEdit* text : licences.findChildren<QPlainTextEdit*>()) {
            text->show();
            // A maximum of 0 means there is nothing to scroll to sideways, so the lines wrap
            // inside the field.
            QCOMPARE(text->horizontalScrollBar()->maximum(), 0);
        }
        auto* tabs = licences.findChild<QTabBar*>();
        // The accent must be on the bottom row of the chosen tab and absent from its middle: a
        // line under the tab, not a tab filled with the colour.
        const QRect chosen = tabs->tabRect(tabs->currentIndex());
        const QImage image = tabs->grab().toImage();
        QVERIFY(isAccent(image.pixelColor(chosen.center().x(), chosen.bottom())));
        QVERIFY(!isAccent(image.pixelColor(chosen.center().x(), chosen.center().y())));
    }

    // Every control Tab reaches shows the accent ring: the close buttons, the history's row
    // buttons, sliders and buttons.
    void focusedControlsShowTheAccentRing_data() {
        // The second column is an object name. Where several controls share it, like the chips,
        // the first one Tab reaches stands for them.
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("control");
        QTest::newRow("edit, close") << "edit"
                                     << "closeButton";
        QTest::newRow("edit, slider") << "edit"
                                      << "temperatureSlider";
        QTest::newRow("edit, save") << "edit"
                                    << "saveButton";
        QTest::newRow("history, restore") << "history"
                                          << "restoreButton";
        QTest::newRow("history, delete") << "history"
                                         << "deleteButton";
        QTest::newRow("wizard, close") << "wizard"
                                       << "closeButton";
        QTest::newRow("wizard, chip") << "wizard"
                                      << "chip";
        QTest::newRow("wizard, next") << "wizard"
                                      << "nextButton";
    }

    void focusedControlsShowTheAccentRing() {
        QFETCH(QString, dialog);
        QFETCH(QString, control);
        // Declared before the dialog, so it is destroyed after it and is there for as long as the
        // dialog's controls take and lose the focus.
        KeyboardFocusRing ring;
        std::unique_ptr<QDialog> shown;
        if (dialog == QLatin1String("edit")) {
            shown = std::make_unique<EditRecipeDialog>(makeRecipe(QStringLiteral("Soup"), 200),
                                                       RecipeRefs{}, TemperatureUnit::fahrenheit);
        } else if (dialog == QLatin1String("history")) {
            // Backups left by another test would add rows to the list. Clearing them first leaves
            // the one made here, whose file has to be saved before it can be backed up.
            BackupService::clearAllBackups();
            const QString file = _environment.path(QStringLiteral("HWD310.FA1"));
            FileService::saveFile(file, {makeRecipe(QStringLiteral("Soup"), 200)});
            BackupService::createBackup(file);
            shown = std::make_unique<BackupHistoryDialog>();
        } else {
            // The rows name three dialogs, and what is neither "edit" nor "history" opens the
            // wizard.
            shown = std::make_unique<RecipeWizardDialog>(TemperatureUnit::fahrenheit);
        }
        shown->show();
        QVERIFY(QTest::qWaitForWindowActive(shown.get()));
        if (dialog == QLatin1String("history")) {
            // The backups are listed on a worker; their rows take the first focus once they come.
            QTRY_COMPARE(focused()->objectName(), QStringLiteral("restoreButton"));
        }
        // The focus has to come by keyboard for the ring to be tested. The history opens with the
        // focus already on restoreButton, where tabToName would stop without a key press; this Tab
        // leaves it first, so the control is reached again by Tab.
        QTest::keyClick(focused(), Qt::Key_Tab);
        QVERIFY(tabToName(control));
        // Waits for the ring to arrive on the control before a picture is taken; a grab straight
        // after the key could still miss it.
        QTRY_COMPARE(ring.ringedWidget(), focused());
        QVERIFY(showsFocusRing(focused()));
        shown->hide();
    }

    // The focus on a chip is told apart from the choice: the ring stands outside the chip, which
    // itself looks the same focused or not, and a chosen chip looks different.
    void focusedChipLooksUnchosen() {
        KeyboardFocusRing ring;
        RecipeWizardDialog wizard(TemperatureUnit::fahrenheit);
        wizard.show();
        QVERIFY(QTest::qWaitForWindowActive(&wizard));
        QAbstractButton* unchosen = nullptr;
        QAbstractButton* chosen = nullptr;
        // Hidden chips belong to other pages and are skipped. Of the visible ones the last chosen
        // and the last unchosen are kept.
        for (auto* chip : wizard.findChildren<QAbstractButton*>(QStringLiteral("chip"))) {
            if (chip->isVisible()) {
                (chip->isChecked() ? chosen : unchosen) = chip;
            }
        }
        QVERIFY(unchosen && chosen);
        // Taken before the chip gets the focus, as the picture it has to match afterwards.
        const QImage resting = unchosen->grab().toImage();
        QTest::keyClick(focused(), Qt::Key_Tab);
        QVERIFY(tabUntil([&](QWidget* w) { return w == unchosen; }));
        QTRY_COMPARE(ring.ringedWidget(), unchosen);
        // The ring lies outside the chip and so is not part of this grab. The two pictures must be
        // equal pixel for pixel, which shows that the chip does not change its own look on focus.
        QCOMPARE(unchosen->grab().toImage(), resting);
        // Compares the fills near the top edge, above the texts, which differ from chip to chip
        // anyway.
        QVERIFY(resting.pixelColor(resting.width() / 2, 2) !=
                chosen->grab().toImage().pixelColor(chosen->width() / 2, 2));
        QVERIFY(showsFocusRing(unchosen));
    }

    // A round button gets a round ring: the ring passes through the point at 45 degrees on the
    // circle around the button, where a ring with the buttons' small corners would not.
    void roundButtonsGetARoundRing() {
        KeyboardFocusRing ring;
        QWidget host;
        // A radius of 24 on a button 48 wide makes a full circle. The names in braces are theme
        // colours that styled() fills in.
        host.setStyleSheet(HobwrightTheme::styled(
            QStringLiteral("QWidget { background: {raised}; }"
                           " QToolButton { border: none; border-radius: 24px;"
                           " background: {primary}; }")));
        auto* layout = new QHBoxLayout(&host);
        // The ring runs a few pixels outside the button, so the margin keeps it inside the window,
        // where it can be read.
        layout->setContentsMargins(24, 24, 24, 24);
        auto* first = new QToolButton(&host);
        auto* round = new QToolButton(&host);
        // The style sheet draws both buttons alike; the second one alone carries this property.
        round->setProperty("round", true);
        for (QToolButton* button : {first, round}) {
            button->setFixedSize(48, 48);
            button->setFocusPolicy(Qt::StrongFocus);
            layout->addWidget(button);
        }
        host.show();
        QVERIFY(QTest::qWaitForWindowActive(&host));
        // The focus starts on the first button and Tab moves it on, so the round button gets it by
        // keyboard.
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Tab);
        QTRY_COMPARE(ring.ringedWidget(), round);
        QVERIFY(showsFocusRing(round));
        const QImage image = host.grab().toImage();
        const QPointF centre = QRectF(round->geometry()).center();
        const qreal radius = 24 + 3; // the ring's middle line, 2 px apart from the button
        // With a radius of 27, the point at 45 degrees lies 27 / 1.414, about 19, pixels right of
        // and above the centre. Inside the 48 pixel button, whose centre is at (24, 24), that is
        // (43, 5).
        const QPoint onCircle = (centre + QPointF(radius, -radius) / std::sqrt(2.0)).toPoint();
        // The corner of the square around the same circle, at (51, -3) in the button's
        // coordinates. A ring with small corners would pass close by; a round one leaves the
        // background to be seen there.
        const QPoint boxCorner = (centre + QPointF(radius, -radius)).toPoint();
        // Read at the middle of the left side, where showsFocusRing has just found the ring, and
        // used as the reference for the two points.
        const QColor ringColor = image.pixelColor(round->geometry().left() - 4, round->y() + 24);
        // A ratio of 1 means the same brightness. The limit of 1.5 leaves room for the smoothed
        // edge of a thin curve.
        QVERIFY(contrast::ratio(image.pixelColor(onCircle), ringColor) < 1.5);
        QVERIFY(contrast::ratio(image.pixelColor(boxCorner), ringColor) >= 3);
        // A button taken away (a pane rebuilt) takes its ring along.
        delete round;
        // Both outcomes pass, a ring widget that is gone and one that is hidden: none_of is true
        // for an empty list.
        const auto rings = host.findChildren<QWidget*>(QStringLiteral("keyboardFocusRing"));
        QVERIFY(
            std::none_of(rings.begin(), rings.end(), [](QWidget* w) { return w->isVisible(); }));
    }

    // Return, and Enter on the keypad, press the focused button as in any desktop dialog, except
    // where an answer must be chosen deliberately (Delete); in a text field they press the
    // dialog's main button, and in the copy prompt's field nothing.
    void returnPressesTheFocusedButton_data() {
        // "result" counts for the rows whose dialog closes. In the rows with "open" set it is a
        // filler, and the test checks there that the dialog stays.
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("control");
        QTest::addColumn<Qt::KeyboardModifiers>("keypad");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("open");
        // Qt Test compares the type of each value with that of its column. The dialog codes are an
        // enum and the column is int, so they go through int variables.
        const int rejected = QDialog::Rejected;
        const int accepted = QDialog::Accepted;
        const Qt::KeyboardModifiers main = Qt::NoModifier;
        const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
        QTest::newRow("edit, Cancel") << "edit"
                                      << "cancelButton" << main << rejected << false;
        QTest::newRow("edit, Save Changes") << "edit"
                                            << "saveButton" << main << accepted << false;
        QTest::newRow("edit, Save Changes, keypad") << "edit"
                                                    << "saveButton" << keypad << accepted << false;
        QTest::newRow("edit, close") << "edit"
                                     << "closeButton" << main << rejected << false;
        QTest::newRow("copy, Copy") << "copy"
                                    << "copyButton" << main << accepted << false;
        QTest::newRow("copy, Cancel, keypad") << "copy"
                                              << "cancelButton" << keypad << rejected << false;
        QTest::newRow("copy, in the name field") << "copy"
                                                 << "copyNameField" << main << rejected << true;
        QTest::newRow("copy, in the name field, keypad")
            << "copy"
            << "copyNameField" << keypad << rejected << true;
        QTest::newRow("edit, in the name field") << "edit"
                                                 << "nameField" << main << accepted << false;
        QTest::newRow("edit, in the name field, keypad")
            << "edit"
            << "nameField" << keypad << accepted << false;
        QTest::newRow("edit, in the timer field") << "edit-timer"
                                                  << "timerField" << main << accepted << false;
        QTest::newRow("delete, Cancel") << "delete"
                                        << "cancelButton" << main << rejected << false;
        QTest::newRow("delete, Cancel, keypad") << "delete"
                                                << "cancelButton" << keypad << rejected << false;
        QTest::newRow("delete, Delete") << "delete"
                                        << "deleteButton" << main << rejected << true;
        QTest::newRow("delete, Delete, keypad") << "delete"
                                                << "deleteButton" << keypad << rejected << true;
    }

    // Opens the dialog, reaches the control by Tab, presses one key there and looks at what became
    // of the dialog.
    void returnPressesTheFocusedButton() {
        QFETCH(QString, dialog);
        QFETCH(QString, control);
        QFETCH(Qt::KeyboardModifiers, keypad);
        QFETCH(int, result);
        QFETCH(bool, open);
        std::unique_ptr<QDialog> shown;
        if (dialog == QLatin1String("edit")) {
            shown = std::make_unique<EditRecipeDialog>(makeRecipe(QStringLiteral("Soup"), 200),
                                                       RecipeRefs{}, TemperatureUnit::fahrenheit);
        } else if (dialog == QLatin1String("edit-timer")) {
            // Differs from the plain "edit" row in that the recipe has a timer, 300 seconds, which
            // is five minutes.
            shown =
                std::make_unique<EditRecipeDialog>(makeRecipe(QStringLiteral("Soup"), 200, 300s),
                                                   RecipeRefs{}, TemperatureUnit::fahrenheit);
        } else if (dialog == QLatin1String("copy")) {
            shown = std::make_unique<CopyRecipePrompt>(QStringLiteral("Soup"), nullptr);
        } else {
            shown = std::make_unique<DeleteRecipeConfirmation>(QStringLiteral("Soup"), nullptr);
        }
        shown->show();
        QVERIFY(QTest::qWaitForWindowActive(shown.get()));
        QVERIFY(tabToName(control));
        // Qt reports the two keys as different codes, Key_Return on the main block and Key_Enter
        // on the keypad, and a dialog that handled one could miss the other. The empty modifier is
        // false, so it selects Return.
        QTest::keyClick(focused(), keypad ? Qt::Key_Enter : Qt::Key_Return, keypad);
        // For a dialog that must stay open this holds at once, before a late click could have
        // closed it. That is why the branch below waits and looks again.
        QTRY_COMPARE_WITH_TIMEOUT(shown->isVisible(), open, 1000);
        if (!open) {
            QCOMPARE(shown->result(), result);
        } else {
            QTest::qWait(300); // an animated click would have landed by now
            QVERIFY(shown->isVisible());
        }
    }

    // The wizard and the backup history sit over the window like every other dialog: the window
    // dimmed behind, the card centred with round corners, no frame of the window manager's.
    void wizardAndHistoryAreOverlays_data() {
        QTest::addColumn<QString>("dialog");
        // The wizard holds what a person has entered, so a click beside it must leave it open; the
        // history closes on one.
        QTest::addColumn<bool>("closesOnOutsideClick");
        QTest::newRow("wizard") << "wizard" << false;
        QTest::newRow("backup history") << "history" << true;
    }

    void wizardAndHistoryAreOverlays() {
        QFETCH(QString, dialog);
        QFETCH(bool, closesOnOutsideClick);
        // Blue is the strongest channel of this colour, 192, so dimming shows most clearly there.
        const QColor hostFill(0x40, 0x80, 0xC0);
        const auto host = makeHostWindow(hostFill);
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
        std::unique_ptr<OverlayDialog> shown;
        if (dialog == QLatin1String("wizard")) {
            shown = std::make_unique<RecipeWizardDialog>(TemperatureUnit::fahrenheit, host.get());
        } else {
            shown = std::make_unique<BackupHistoryDialog>(host.get());
        }
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));

        QVERIFY(shown->windowFlags() & Qt::FramelessWindowHint);
        // The overlay covers the window exactly. The dimmed area is part of the dialog itself,
        // which is how it gets the clicks beside the card.
        QCOMPARE(shown->geometry(), host->geometry());
        QCOMPARE(shown->card()->geometry().center(), shown->rect().center());
        const QImage picture = shown->grab().toImage();
        // The card is centred in a window of 900 by 700, so a point five pixels from the corner
        // lies well beside it.
        const QColor outside = picture.pixelColor(5, 5);
        // Darker than the window's 192 but above 0: dimmed, with the window still showing through
        // and not painted over in black.
        QVERIFY2(outside.blue() < hostFill.blue() && outside.blue() > 0,
                 qPrintable(outside.name()));
        // The corner of the card lets the dimmed window show through.
        QCOMPARE(picture.pixelColor(shown->card()->geometry().topLeft() + QPoint(1, 1)), outside);

        // Clicks the same spot whose colour was read above, beside the card.
        QTest::mouseClick(shown.get(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(shown->isVisible(), !closesOnOutsideClick);
    }

    // Escape and the close button ask before a filled-in wizard is thrown away.
    void wizardAsksBeforeDiscardingInput() {
        RecipeWizardDialog wizard(TemperatureUnit::fahrenheit);
        wizard.show();
        QVERIFY(QTest::qWaitForWindowActive(&wizard));
        // One key on the first control and a step to the next page count as input: after that the
        // wizard asks. untouchedWizardClosesWithoutAsking is the same without them.
        QTest::keyClick(focused(), Qt::Key_Up);
        QTest::keyClick(wizard.findChild<QWidget*>(QStringLiteral("nextButton")), Qt::Key_Space);

        QString asked;
        // Runs while the Escape below is still being handled, since the wizard waits there for the
        // answer. So it has to be arranged first, and what it stores can be checked as soon as
        // that key press returns.
        onNextModal([&asked](QWidget* modal) {
            auto* question = qobject_cast<QuestionDialog*>(modal);
            // A failed QVERIFY returns from this lambda only, and the question would stay open
            // with the wizard waiting behind it. The guard ends it on the way out.
            const auto endAnyway = qScopeGuard([question] { question->done(QDialog::Rejected); });
            // The key below goes to the focused control, so the focus must have moved from the
            // wizard into the question first.
            QVERIFY(QTest::qWaitFor(
                [question] { return question->isAncestorOf(QApplication::focusWidget()); }));
            asked = question->title();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // "Keep Editing"
            QTRY_VERIFY(!question->isVisible());
        });
        QTest::keyClick(focused(), Qt::Key_Escape);
        QCOMPARE(asked, QStringLiteral("Discard this recipe?"));
        QVERIFY(wizard.isVisible());

        // The second round comes through the close button and gives the other answer. The wizard
        // must then close and leave no recipe behind.
        onNextModal([](QWidget* modal) { findButton(modal, QStringLiteral("Discard"))->click(); });
        QTest::mouseClick(wizard.findChild<QAbstractButton*>(QStringLiteral("closeButton")),
                          Qt::LeftButton);
        QTRY_VERIFY(!wizard.isVisible());
        QVERIFY(!wizard.createdRecipe());
    }

    // No answer is arranged with onNextModal, because no question may come up: Escape alone has to
    // close the wizard.
    void untouchedWizardClosesWithoutAsking() {
        RecipeWizardDialog wizard(TemperatureUnit::fahrenheit);
        wizard.show();
        QVERIFY(QTest::qWaitForWindowActive(&wizard));
        QTest::keyClick(focused(), Qt::Key_Escape);
        QVERIFY(!openQuestion(&wizard));
        QVERIFY(!wizard.isVisible());
    }

    // What a dialog's backdrop shows follows the window: a pane filled in after the dialog
    // opened shows in it, and the dialog keeps covering the window when it is resized. The
    // wizard watches keys of its own and must still pass the window's events on.
    void backdropFollowsTheWindow_data() {
        QTest::addColumn<QString>("dialog");
        // Each name is both the row's title and the key makeOverlay picks the dialog by.
        for (const char* dialog : {"question", "wizard", "about", "add", "edit", "copy",
                                   "introduction", "history", "licences", "saved"}) {
            QTest::newRow(dialog) << QString::fromLatin1(dialog);
        }
    }

    void backdropFollowsTheWindow() {
        QFETCH(QString, dialog);
        const auto host = makeHostWindow(QColor(0x20, 0x20, 0x20));
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
        const std::unique_ptr<OverlayDialog> shown = makeOverlay(dialog, host.get());
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        // Taken beside the card, where the dimmed window shows. It is the reference for the change
        // of colour that follows.
        const QColor before = shown->grab().toImage().pixelColor(5, 5);

        QPalette palette = host->palette();
        palette.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
        host->setPalette(palette);
        // The window goes from 32 to 240 in red. Were the dimming one half, the backdrop would go
        // from 16 to 120; a picture kept from the time of opening would not change. The step of 40
        // leaves room for other degrees of dimming.
        QTRY_VERIFY(shown->grab().toImage().pixelColor(5, 5).red() > before.red() + 40);

        host->resize(1000, 760);
        // The dialog learns of the window's new size through an event, so the test waits for it to
        // follow. The card has to be in the middle again afterwards.
        QTRY_COMPARE(shown->size(), QSize(1000, 760));
        QCOMPARE(shown->card()->geometry().center(), shown->rect().center());
    }

    // The thumb stays round under the pointer, with its halo around it.
    void sliderThumbStaysRoundOnHover() {
        QWidget window;
        window.setStyleSheet(QStringLiteral("background: #1A1A1A;"));
        auto* slider = new QSlider(Qt::Horizontal, &window);
        slider->setRange(0, 100);
        slider->setValue(50);
        slider->setGeometry(10, 10, 300, 40);
        window.resize(320, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // An open modal window would block the input to this one and keep the hover from taking
        // effect.
        QVERIFY(!QApplication::activeModalWidget());
        // Filled in by hand, because QSlider keeps its own initStyleOption protected. The values
        // must match the slider above, range 0 to 100 at 50, or the rectangle would belong to a
        // thumb somewhere else.
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.orientation = Qt::Horizontal;
        option.maximum = 100;
        option.sliderPosition = option.sliderValue = 50;
        // Where the thumb lies without the pointer. Both the hover position and the measurements
        // below are taken from it.
        const QRect resting = slider->style()->subControlRect(QStyle::CC_Slider, &option,
                                                              QStyle::SC_SliderHandle, slider);
        // The pointer comes to rest on the thumb (sent to the slider directly: the offscreen
        // platform moves its cursor only over the first window a program shows).
        slider->setAttribute(Qt::WA_UnderMouse);
        // The pointer enters in the slider's corner, away from the thumb, and then moves on to its
        // centre, so the style sees it cross on to the thumb as a real one would.
        const QPointF outside(2, 2);
        QHoverEvent enter(QEvent::HoverEnter, outside, outside, QPointF(-1, -1));
        QApplication::sendEvent(slider, &enter);
        QHoverEvent move(QEvent::HoverMove, resting.center(), resting.center(), outside);
        QApplication::sendEvent(slider, &move);
        // The thumb with its halo, measured above the track.
        const QColor background(0x1A, 0x1A, 0x1A);
        // The picture and the shape found in it live outside the lambda, so the checks after the
        // wait look at the picture that passed.
        QImage image;
        QRect shape;
        // Takes a new picture and puts a box around whatever differs from the background, in the
        // rows above the track. The thumb alone reaches up half its height; with a handle 20 high
        // the box must be more than 13 rows tall, which takes a halo.
        const auto measure = [&] {
            image = slider->grab().toImage();
            shape = QRect();
            // Stops short of the thumb's centre line, because the track runs along it across the
            // slider and would stretch the box to its full width.
            for (int y = 0; y < resting.center().y() - 2; ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (image.pixelColor(x, y) != background) {
                        shape |= QRect(x, y, 1, 1);
                    }
                }
            }
            return shape.height() > resting.height() / 2 + 3;
        };
        // Measures again until the halo has grown, since it need not be there in the first picture
        // after the pointer arrives.
        QTRY_VERIFY2(measure(), "no halo around the thumb");
        QVERIFY(isAccent(image.pixelColor(resting.center())));
        // Round: the corners of the square around it show the background.
        QCOMPARE(image.pixelColor(shape.topLeft() + QPoint(3, 3)), background);
        // Just the two upper corners are looked at, as the box ends above the track and has no
        // lower edge of the thumb in it.
        QCOMPARE(image.pixelColor(shape.topRight() + QPoint(-3, 3)), background);
    }

    // The introduction's texts have a line height of 1.5 at 14: 21 pixels.
    void onboardingTextLinesAre21PixelsApart() {
        OnboardingDialog dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* text = dialog.findChild<QLabel*>(QStringLiteral("pageText"));
        // QLabel does not give access to the lines it has laid out. The same text and font go into
        // a document of the test's own, where they can be measured.
        QTextDocument document;
        document.setDefaultFont(text->font());
        document.setHtml(text->text());
        // Narrow enough to break the first paragraph into lines; with a single line there would be
        // no distance to measure.
        document.setTextWidth(200);
        document.size(); // lays the text out
        QTextLayout* layout = document.begin().layout();
        QVERIFY(layout->lineCount() >= 2);
        // Both lines are in one paragraph, so space between paragraphs does not enter into the
        // distance.
        QCOMPARE(qRound(layout->lineAt(1).y() - layout->lineAt(0).y()), 21);
    }

    // Messages follow the input once shown; text that is not minutes is refused with a message.
    void editDialogMessagesFollowTheInput() {
        EditRecipeDialog dialog(makeRecipe(QStringLiteral("Soup"), 200), {},
                                TemperatureUnit::fahrenheit);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("nameField"));
        auto* timer = dialog.findChild<QLineEdit*>(QStringLiteral("timerField"));
        auto* nameMessage = dialog.findChild<QLabel*>(QStringLiteral("nameMessage"));
        auto* timerMessage = dialog.findChild<QLabel*>(QStringLiteral("timerMessage"));
        auto* save = dialog.findChild<QPushButton*>(QStringLiteral("saveButton"));
        // Two faults at once: no name, and a time with a colon where whole minutes are wanted.
        // Save must leave the dialog open and show a message for each.
        retype(name, QString());
        retype(timer, QStringLiteral("1:30"));
        QTest::mouseClick(save, Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QVERIFY(nameMessage->isVisible());
        QCOMPARE(timerMessage->text(), QStringLiteral("Timer must be whole minutes, 0 to 15359"));

        // From here on Save is not pressed again; typing alone has to clear the message. typeText
        // sends to the field itself, wherever the click on Save has left the focus.
        typeText(name, QStringLiteral("S"));
        QVERIFY(!nameMessage->isVisible());
        // Goes from "1:30" to "1:3", which is still not a number of minutes, so the message stays.
        QTest::keyClick(timer, Qt::Key_Backspace);
        QVERIFY(timerMessage->isVisible());
        // Two more presses leave "1:" and then "1", a valid time, and the message goes.
        QTest::keyClick(timer, Qt::Key_Backspace);
        QTest::keyClick(timer, Qt::Key_Backspace);
        QCOMPARE(timer->text(), QStringLiteral("1"));
        QVERIFY(!timerMessage->isVisible());

        // 99999 is a whole number but above 15359, so it gets the message about the range and not
        // the one about the form.
        retype(timer, QStringLiteral("99999"));
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(timerMessage->text(), QStringLiteral("Timer must be 0 to 15359 minutes"));
        // Makes it "99999:", which is no number any more. The message already on show changes to
        // the other one without another Save.
        typeText(timer, QStringLiteral(":"));
        QCOMPARE(timerMessage->text(), QStringLiteral("Timer must be whole minutes, 0 to 15359"));
    }

    // The name counters count characters as a person does.
    void nameCountersCountCharacters() {
        EditRecipeDialog dialog(makeRecipe(QStringLiteral("Soup"), 200), {},
                                TemperatureUnit::fahrenheit);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Two Chinese characters, a space and an emoji are four characters to a person.
        // QString::size() would say 5, as the emoji takes two units, and UTF-8 needs 11 bytes.
        retype(dialog.findChild<QLineEdit*>(QStringLiteral("nameField")),
               QStringLiteral("煎饼 🥞"));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("nameCounter"))->text(),
                 QStringLiteral("4/27"));

        RecipeWizardDialog wizard(TemperatureUnit::fahrenheit);
        wizard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));
        // Two emoji are four units in a QString, so a counter going by its size would show 4 here
        // and not 2.
        typeText(wizard.findChild<QLineEdit*>(), QStringLiteral("🥞🥞"));
        const QList<QLabel*> labels = wizard.findChildren<QLabel*>();
        QVERIFY(std::any_of(labels.begin(), labels.end(),
                            [](QLabel* label) { return label->text() == QLatin1String("2/27"); }));
    }

    // Questions show the safe answer filled and focused, a destructive one in red, and their
    // whole title.
    void questionsShowWhichAnswerIsSafe_data() {
        // The first column chooses the function under test: ask with its three answers, or
        // confirmRisk with two.
        QTest::addColumn<bool>("threeAnswers");
        QTest::addColumn<QString>("safe");
        QTest::addColumn<QString>("destructive");
        QTest::newRow("unsaved changes") << true << "Save…"
                                         << "Discard";
        QTest::newRow("too many recipes") << false << "Go Back"
                                          << "Save First 224";
    }

    void questionsShowWhichAnswerIsSafe() {
        QFETCH(bool, threeAnswers);
        QFETCH(QString, safe);
        QFETCH(QString, destructive);
        const auto host = makeHostWindow(QColor(0x1A, 0x1A, 0x1A));
        QString seen;
        // The handler refers to the test's local variables. That holds because it runs inside the
        // ask or confirmRisk call below, while they still exist.
        onNextModal([&](QWidget* modal) {
            auto* question = qobject_cast<QuestionDialog*>(modal);
            QVERIFY(question);
            // A failed check must not leave the question waiting for an answer.
            const auto endAnyway = qScopeGuard([question] { question->done(QDialog::Rejected); });
            QVERIFY(QTest::qWaitForWindowActive(question));
            QAbstractButton* safeButton = findButton(modal, safe);
            QAbstractButton* riskyButton = findButton(modal, destructive);
            // The safe answer must have the focus without a key being pressed, so that Return
            // right away cannot do damage.
            QCOMPARE(focused(), safeButton);
            const QImage safeFace = safeButton->grab().toImage();
            const QImage riskyFace = riskyButton->grab().toImage();
            // Six pixels in from the left at half height is the button's fill, beside the text.
            QVERIFY(isAccent(safeFace.pixelColor(6, safeFace.height() / 2)));
            // The top row in the middle is the button's edge, which must be the red exactly, with
            // no tolerance as for the accent.
            QCOMPARE(riskyFace.pixelColor(riskyFace.width() / 2, 0), QColor(0xF4, 0x43, 0x36));
            auto* title = modal->findChild<QLabel*>(QStringLiteral("questionTitle"));
            // A label narrower than its text would cut the title.
            QVERIFY(title->width() >= title->fontMetrics().horizontalAdvance(title->text()));
            seen = title->text();
            // Escape ends the question and lets the blocked call return. It must count as
            // declining: cancel from ask, false from confirmRisk.
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        if (threeAnswers) {
            // ask takes the safe answer before the destructive one and confirmRisk the other way
            // round, so the last two arguments change places between the two calls.
            QCOMPARE(WarningQuestion::ask(host.get(), QStringLiteral("Unsaved Changes"),
                                          QStringLiteral("You have unsaved changes."),
                                          QStringLiteral("Save them before opening another?"), safe,
                                          destructive),
                     WarningQuestion::Answer::cancel);
        } else {
            QVERIFY(!WarningQuestion::confirmRisk(
                host.get(), QStringLiteral("Too Many Recipes"),
                QStringLiteral("The cooktop's file holds at most 224 recipes."),
                QStringLiteral("Only the first 224 of your 230 recipes will be saved."),
                destructive, safe));
        }
        // The title is stored after the checks on focus and colours, so an empty one means that
        // the handler did not run or stopped early.
        QVERIFY(!seen.isEmpty());
    }

private:
    // Shared by the tests of this class. The rows for the backup history take from it the path of
    // the file they save and back up.
    GuiTestEnvironment _environment;
};

QTEST_MAIN(TestDialogsByKeyboard)
#include "test_dialogs_by_keyboard.moc"
