// The dialogs in every language the application speaks: each dialog is opened in English and
// then in the language, and no text a person sees may still be the English one unless the
// translation deliberately keeps it ("Timer" is German too); and no text is cut, overlaps another
// or pushes the dialog into scrolling sideways.
#include "services/backup_service.h"
#include "services/ui_language.h"
#include "support/dialog_catalogue.h"
#include "support/gui_test_environment.h"
#include "support/layout_faults.h"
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
#include "widgets/dialogs/warning_question.h"
#include "widgets/views/recipe_detail.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <memory>
#include <tuple>

using namespace hobwright;
using namespace hobwright::testing;

namespace {

// The contexts whose texts the dialogs show, their own and the core's.
const QStringList contexts{QStringLiteral("hobwright::EditRecipeDialog"),
                           QStringLiteral("hobwright::DeleteRecipeConfirmation"),
                           QStringLiteral("hobwright::CopyRecipePrompt"),
                           QStringLiteral("hobwright::QuestionDialog"),
                           QStringLiteral("hobwright::WarningQuestion"),
                           QStringLiteral("hobwright::SaveSuccessDialog"),
                           QStringLiteral("hobwright::ImportChoiceDialog"),
                           QStringLiteral("hobwright::AddRecipeDialog"),
                           QStringLiteral("hobwright::AddRecipeEntry"),
                           QStringLiteral("hobwright::RecipeWizardDialog"),
                           QStringLiteral("hobwright::RecipeWizardPager"),
                           QStringLiteral("hobwright::RecipeWizardSwitch"),
                           QStringLiteral("hobwright::Intensity"),
                           QStringLiteral("hobwright::TimerStart"),
                           QStringLiteral("hobwright::TimerEnd"),
                           QStringLiteral("hobwright::Recipe"),
                           QStringLiteral("hobwright::RecipeCategory"),
                           QStringLiteral("hobwright::Preset"),
                           QStringLiteral("hobwright::PresetName"),
                           QStringLiteral("hobwright::recipe_name_rules"),
                           QStringLiteral("hobwright::OverlayDialog"),
                           QStringLiteral("hobwright::BackupHistoryDialog"),
                           QStringLiteral("hobwright::BackupRow"),
                           QStringLiteral("hobwright::BackupDifferenceView"),
                           QStringLiteral("hobwright::BackupInfo"),
                           QStringLiteral("hobwright::OnboardingDialog"),
                           QStringLiteral("hobwright::AboutDialog"),
                           QStringLiteral("hobwright::LicencesDialog"),
                           QStringLiteral("hobwright::DonationButton")};

// Names the fixtures give, which are data and stay as they are, and the donation service's.
const QSet<QString> recipeNames{QStringLiteral("Buy Me a Coffee"), QStringLiteral("HWD310.FA1"),
                                QStringLiteral("Green Tea"), QStringLiteral("Beef Stock"),
                                QStringLiteral("Pancakes")};

// Takes out what UiLanguage::install put into the application, so the next English or translated
// pass starts from the source texts. It finds translators that are children of the application;
// the one everyTextIsTranslatedAndWhole holds on its stack has no parent and is left alone.
void removeTranslations() {
    // findChildren returns a list of its own, so deleting a translator inside the loop does not
    // disturb the iteration.
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    // The default locale is shared by the whole process and would outlast the test, so it goes
    // back to a fixed value and not to whatever the machine uses.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// One text with the place it was found. The comparison uses the text alone; the place goes into
// the fault message, so that a failure names the widget.
struct ShownText {
    QString text;
    QString where;
};

// What a person reads in the dialog: its title, the visible labels, buttons and placeholders.
QList<ShownText> shownTexts(QDialog& dialog) {
    // The title goes in even when it is empty: an empty text has no words, so the check for
    // English lets it pass.
    QList<ShownText> texts{{dialog.windowTitle(), QStringLiteral("window title")}};
    for (auto* label : dialog.findChildren<QLabel*>()) {
        // isVisible is false for a widget on a hidden page, so one call reads the page shown at
        // that moment. The other pages of a dialog are read at the steps that show them.
        if (label->isVisible()) {
            texts.append({label->text(), QStringLiteral("label ") + label->objectName()});
        }
    }
    for (auto* button : dialog.findChildren<QAbstractButton*>()) {
        if (button->isVisible()) {
            texts.append({button->text(), QStringLiteral("button ") + button->objectName()});
        }
    }
    for (auto* field : dialog.findChildren<QLineEdit*>()) {
        if (field->isVisible()) {
            // The placeholder is read and not the field's content, which is data and the same in
            // each language.
            texts.append({field->placeholderText(),
                          QStringLiteral("placeholder of ") + field->objectName()});
        }
    }
    return texts;
}

// Finds the button by its object name, which stays the same when the language changes, unlike its
// text.
void click(QDialog& dialog, const char* button) {
    QTest::mouseClick(dialog.findChild<QAbstractButton*>(QString::fromLatin1(button)),
                      Qt::LeftButton);
}

// Numbers, units and signs are the same in every language; a text needs words to be English.
bool hasWords(const QString& text) {
    // Two ASCII letters in a row make a word: "5 min" has one, while "200 F" and "2:30" have none
    // and may look the same in both languages.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    return word.match(text).hasMatch();
}

// The text as a translation with one number in it is written: "Version 1.0.2" is "Version %1".
QString withPlaceholder(const QString& text) {
    // A dotted number counts as one, so "1.0.2" becomes a single %1 and not three. The replacement
    // works on a copy because QString::replace changes the string it is called on.
    static const QRegularExpression number(QStringLiteral("\\d+(\\.\\d+)*"));
    return QString(text).replace(number, QStringLiteral("%1"));
}

// Asked about a text that looks the same in both languages. QTranslator::translate returns an
// empty string when it has no entry, so an entry in one of the contexts is enough, under the text
// itself or under its form with %1.
bool keptOnPurpose(const QTranslator& translation, const QString& text) {
    for (const QString& context : contexts) {
        if (!translation.translate(qPrintable(context), qPrintable(text)).isEmpty() ||
            !translation.translate(qPrintable(context), qPrintable(withPlaceholder(text)))
                 .isEmpty()) {
            return true;
        }
    }
    return false;
}

} // namespace

// Each test installs the language it needs, builds its dialog afterwards so that the texts come
// out in that language, and compares them with the English ones or with expected words. The
// installed language is state of the whole application, so it has to be gone before the next
// language or test begins.
class TestDialogTranslations : public QObject {
    Q_OBJECT

    GuiTestEnvironment _environment;
    // The window the dialogs open over, made anew for each test. It has to outlive them, so
    // cleanup closes what is still open before letting it go.
    std::unique_ptr<QWidget> _window;

private slots:
    // A failed check in init makes Qt Test skip the test function, so no dialog is opened over a
    // window that did not appear.
    void init() {
        _window = std::make_unique<QWidget>();
        _window->resize(800, 600);
        _window->show();
        QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
    }

    // Runs after a test that stopped early at a failed check too. That matters for the tests that
    // loop over languages: their own removeTranslations at the end of a round is not reached then.
    void cleanup() {
        removeTranslations();
        closeModals();
        _window.reset();
    }

    // Makes one row for each pair of language and dialog: two languages and ten dialogs would give
    // twenty. A row carries the index of the dialog, which the test looks up in a new
    // everyDialog() list, so that list must keep its order from call to call.
    void everyTextIsTranslatedAndWhole_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("visit");
        const QList<DialogVisit> dialogs = everyDialog();
        for (const UiLanguage::Choice& choice : UiLanguage::available()) {
            // In the source language each text equals the English one, and the test would report
            // them as faults.
            if (choice.code == UiLanguage::sourceLanguage) {
                continue;
            }
            for (qsizetype visit = 0; visit < dialogs.size(); ++visit) {
                QTest::addRow("%s %s", qPrintable(dialogs.at(visit).name), qPrintable(choice.code))
                    << choice.code << static_cast<int>(visit);
            }
        }
    }

    // Walks through the same dialog twice. The first pass, before a language is installed,
    // collects the English texts step by step; the second compares each step with its English
    // counterpart and checks the layout.
    void everyTextIsTranslatedAndWhole() {
        QFETCH(QString, language);
        QFETCH(int, visit);
        // at() refers into a temporary list that is gone after this line, so the visit is kept as
        // a copy.
        const DialogVisit dialogs = everyDialog().at(visit);
        // One set for each step of the walk, in the order of the steps; the second pass finds its
        // counterpart by position.
        QList<QSet<QString>> english;
        walkThrough(dialogs, _window.get(), [&english](QDialog& dialog, const QString&) {
            QSet<QString>& texts = english.emplace_back();
            for (const ShownText& shown : shownTexts(dialog)) {
                texts.insert(shown.text);
            }
        });
        // A second copy of the translation that is not installed. It answers keptOnPurpose
        // directly and has no effect on the texts the dialogs show.
        QTranslator translation;
        QVERIFY(
            translation.load(QStringLiteral("hobwright_") + language, QStringLiteral(":/i18n")));
        // Must come after the English walk. The comparison also fails if another language than the
        // one asked for was put in.
        QCOMPARE(UiLanguage::install(*qApp, language), language);

        QStringList faults;
        qsizetype index = 0;
        walkThrough(dialogs, _window.get(), [&](QDialog& dialog, const QString& step) {
            // Both walks must take the same steps in the same order, or a page would be compared
            // with the English texts of another.
            const QSet<QString>& before = english.at(index++);
            const QString where = step.isEmpty() ? QString() : step + QStringLiteral(": ");
            for (const ShownText& shown : shownTexts(dialog)) {
                // A text is a fault when it also stood on the English page, has words, is not a
                // fixture's name and has no entry in the translation. "200 F" already passes at
                // the second condition, "Green Tea" at the third.
                if (before.contains(shown.text) && hasWords(shown.text) &&
                    !recipeNames.contains(shown.text) && !keptOnPurpose(translation, shown.text)) {
                    faults << where + shown.where + QStringLiteral(" is English: ") + shown.text;
                }
            }
            for (const QString& fault : layoutFaults(dialog, recipeNames)) {
                faults << where + fault;
            }
        });
        // The faults are gathered first and reported together, so one run shows what is wrong at
        // each step of the dialog and not just the first find.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The recipe shown beside the list, as wide as an 800 pixel window leaves it: its captions,
    // values and buttons are in the language, and nothing pushes it into scrolling sideways.
    void recipeDetailIsTranslatedAndHolds() {
        using namespace std::chrono_literals;
        const Recipe steak = makeRecipe(QStringLiteral("Beef Stock"), 400, 330s, Intensity::medHigh,
                                        TimerStart::atTemp);
        QStringList english;
        {
            // The English view lives in a scope of its own and is gone before the first language
            // is installed.
            RecipeDetail detail(steak);
            detail.show();
            QVERIFY(QTest::qWaitForWindowExposed(&detail));
            // Hidden labels are collected as well, since the loops below do not ask for visibility
            // either.
            for (auto* label : detail.findChildren<QLabel*>()) {
                english << label->text();
            }
            for (auto* button : detail.findChildren<QPushButton*>()) {
                english << button->text();
            }
        }
        for (const UiLanguage::Choice& choice : UiLanguage::available()) {
            if (choice.code == UiLanguage::sourceLanguage) {
                continue;
            }
            QCOMPARE(UiLanguage::install(*qApp, choice.code), choice.code);
            // Built anew after each install, so its texts are made in the language under test.
            RecipeDetail detail(steak);
            detail.resize(450, 550);
            detail.show();
            QVERIFY(QTest::qWaitForWindowExposed(&detail));
            // Gives pending layout and paint events time to run before sizes are measured.
            QTest::qWait(20);
            // Wider than its place, the home screen would scroll the whole pane sideways.
            QVERIFY2(detail.minimumSizeHint().width() <= 450,
                     qPrintable(QStringLiteral("%1 needs %2 pixels")
                                    .arg(choice.code)
                                    .arg(detail.minimumSizeHint().width())));
            // The width check above covers the view as a whole. Content inside a scroll area can
            // be too wide without showing there, and then its horizontal bar appears.
            for (auto* area : detail.findChildren<QScrollArea*>()) {
                QVERIFY2(!area->horizontalScrollBar()->isVisible(), qPrintable(choice.code));
            }
            for (auto* button : detail.findChildren<QPushButton*>()) {
                QVERIFY2(!english.contains(button->text()) || !hasWords(button->text()),
                         qPrintable(choice.code + QLatin1Char(' ') + button->text()));
                // A button narrower than its size hint would cut its text.
                QVERIFY(button->width() >= button->sizeHint().width());
            }
            for (auto* label : detail.findChildren<QLabel*>()) {
                const QString& text = label->text();
                // The exceptions are written out here and the translation is not asked, so "Timer"
                // passes in each language.
                const bool kept =
                    recipeNames.contains(text) || text == QLatin1String("Timer") || !hasWords(text);
                QVERIFY2(!english.contains(text) || kept,
                         qPrintable(choice.code + QLatin1Char(' ') + text));
            }
            // cleanup runs once, after the last language, so each round clears up for the next;
            // otherwise the translators would pile up.
            removeTranslations();
        }
    }

    // The wizard's own question before it drops what was entered.
    void wizardAsksBeforeDiscardingInTheLanguage() {
        for (const UiLanguage::Choice& choice : UiLanguage::available()) {
            if (choice.code == UiLanguage::sourceLanguage) {
                continue;
            }
            QCOMPARE(UiLanguage::install(*qApp, choice.code), choice.code);
            RecipeWizardDialog wizard(TemperatureUnit::fahrenheit, _window.get());
            wizard.show();
            QVERIFY(QTest::qWaitForWindowExposed(&wizard));
            // The wizard asks only when there is something to lose, so the test goes one page on,
            // gives the page time to settle and turns a switch there.
            click(wizard, "nextButton");
            QTest::qWait(400);
            click(wizard, "timerSwitch");
            QStringList texts;
            // Has to be arranged before Escape is sent to the wizard: that key opens the question,
            // and the call does not return until the question is answered. The handler answers it
            // with Escape once it has read the texts.
            onNextModal([&texts](QWidget* question) {
                for (const ShownText& shown : shownTexts(*qobject_cast<QDialog*>(question))) {
                    texts << shown.text;
                }
                QTest::keyClick(question, Qt::Key_Escape);
            });
            QTest::keyClick(&wizard, Qt::Key_Escape);
            verifyArrangedWindowsOpened();
            // The checks below look for texts that must be absent, and an empty list would pass
            // them all.
            QVERIFY(!texts.isEmpty());
            for (const char* english :
                 {"Discard this recipe?", "What you entered in the wizard will be lost.",
                  "Keep Editing", "Discard"}) {
                QVERIFY2(!texts.contains(QLatin1String(english)),
                         qPrintable(choice.code + QLatin1Char(' ') + QLatin1String(english)));
            }
            removeTranslations();
        }
    }

    // The questions the screens ask bring their own texts; the way out is the dialog's.
    void warningQuestionsDeclineInTheLanguage_data() {
        // The expected word is written out for each language because the question's other texts
        // come from the test and stay as given. A language added to the application needs a row
        // here to be covered.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("Abbrechen");
        QTest::newRow("fr") << QStringLiteral("fr") << QStringLiteral("Annuler");
        QTest::newRow("es") << QStringLiteral("es") << QStringLiteral("Cancelar");
        QTest::newRow("it") << QStringLiteral("it") << QStringLiteral("Annulla");
        QTest::newRow("nl") << QStringLiteral("nl") << QStringLiteral("Annuleren");
    }

    void warningQuestionsDeclineInTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, cancel);
        QCOMPARE(UiLanguage::install(*qApp, language), language);
        // The first round goes through ask, with a risky answer, the second through offer, without
        // one; both must show the same way out.
        for (int kind = 0; kind < 2; ++kind) {
            QStringList answers;
            onNextModal([&answers](QWidget* dialog) {
                for (auto* button : dialog->findChildren<QAbstractButton*>()) {
                    // Buttons without a text, such as one showing just an icon, are left out.
                    if (button->isVisible() && !button->text().isEmpty()) {
                        answers << button->text();
                    }
                }
                QTest::keyClick(dialog, Qt::Key_Escape);
            });
            if (kind == 0) {
                WarningQuestion::ask(_window.get(), QStringLiteral("T"), QStringLiteral("Q"),
                                     QString(), QStringLiteral("Main"), QStringLiteral("Risky"));
            } else {
                WarningQuestion::offer(_window.get(), QStringLiteral("T"), QStringLiteral("Q"),
                                       QString(), QStringLiteral("Main"));
            }
            verifyArrangedWindowsOpened();
            // Looks for the word among the answers, since the test's own "Main" stands there too.
            // On failure the message lists what was shown.
            QVERIFY2(answers.contains(cancel), qPrintable(answers.join(QLatin1Char(','))));
        }
    }
};

// Supplies main() with a QApplication and runs the private slots as tests. The class is declared
// in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestDialogTranslations)
#include "test_dialog_translations.moc"
