// The dialogs in every language the application speaks: each dialog is opened in English and
// then in the language, and no text a person sees may still be the English one unless the
// translation deliberately keeps it ("Timer" is German too); every single-line label shows its
// whole text.
#include "services/backup_service.h"
#include "services/ui_language.h"
#include "support/gui_test_environment.h"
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

using DialogMaker = std::function<QDialog*(QWidget* window)>;
Q_DECLARE_METATYPE(DialogMaker)
// What a person does in the dialog before it is read: the texts that only show after it.
using DialogAction = std::function<void(QDialog& dialog)>;
Q_DECLARE_METATYPE(DialogAction)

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

RecipeRefs someRecipes() {
    return refsNamed(
        {QStringLiteral("Green Tea"), QStringLiteral("Beef Stock"), QStringLiteral("Pancakes")});
}

void removeTranslations() {
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

struct ShownText {
    QString text;
    QString where;
};

// What a person reads in the dialog: its title, the visible labels, buttons and placeholders.
QList<ShownText> shownTexts(QDialog& dialog) {
    QList<ShownText> texts{{dialog.windowTitle(), QStringLiteral("window title")}};
    for (auto* label : dialog.findChildren<QLabel*>()) {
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
            texts.append({field->placeholderText(),
                          QStringLiteral("placeholder of ") + field->objectName()});
        }
    }
    return texts;
}

std::unique_ptr<QDialog> open(const DialogMaker& make, const DialogAction& act, QWidget* window) {
    std::unique_ptr<QDialog> dialog(make(window));
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog.get())) {
        qFatal("the dialog did not open");
    }
    if (act) {
        act(*dialog);
    }
    QTest::qWait(20);
    return dialog;
}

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

// A saved file and the backup its save left, in the test's home folder.
void saveWithBackup() {
    if (!BackupService::getBackups().isEmpty()) {
        return;
    }
    const QString path = qEnvironmentVariable("HOME") + QStringLiteral("/HWD310.FA1");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(8192, '\0')) != 8192) {
        qFatal("the file could not be written");
    }
    file.close();
    if (!BackupService::createBackup(path).has_value()) {
        qFatal("the backup could not be made");
    }
}

void click(QDialog& dialog, const char* button) {
    QTest::mouseClick(dialog.findChild<QAbstractButton*>(QString::fromLatin1(button)),
                      Qt::LeftButton);
}

// Turns the introduction's pages with Next until `page` (counted from 1) is in view.
DialogAction turnTo(int page) {
    return [page](QDialog& dialog) {
        for (int i = 1; i < page; ++i) {
            click(dialog, "nextButton");
            QTest::qWait(400);
        }
    };
}

// Numbers, units and signs are the same in every language; a text needs words to be English.
bool hasWords(const QString& text) {
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    return word.match(text).hasMatch();
}

// The text as a translation with one number in it is written: "Version 1.0.2" is "Version %1".
QString withPlaceholder(const QString& text) {
    static const QRegularExpression number(QStringLiteral("\\d+(\\.\\d+)*"));
    return QString(text).replace(number, QStringLiteral("%1"));
}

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

class TestDialogTranslations : public QObject {
    Q_OBJECT

    GuiTestEnvironment _environment;
    std::unique_ptr<QWidget> _window;

private slots:
    void init() {
        _window = std::make_unique<QWidget>();
        _window->resize(800, 600);
        _window->show();
        QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
    }

    void cleanup() {
        removeTranslations();
        closeModals();
        _window.reset();
    }

    void everyTextIsTranslatedAndWhole_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<DialogMaker>("make");
        QTest::addColumn<DialogAction>("act");
        const Recipe tea = makeRecipe(QStringLiteral("Green Tea"), 175, std::chrono::minutes(3));
        const DialogMaker edit = [tea](QWidget* window) -> QDialog* {
            return new EditRecipeDialog(tea, someRecipes(), TemperatureUnit::fahrenheit, window);
        };
        const DialogMaker copy = [](QWidget* window) -> QDialog* {
            return new CopyRecipePrompt(QStringLiteral("Green Tea"), window);
        };
        const DialogMaker add = [](QWidget* window) -> QDialog* {
            return new AddRecipeDialog(someRecipes(), TemperatureUnit::celsius, window);
        };
        const DialogMaker wizard = [](QWidget* window) -> QDialog* {
            return new RecipeWizardDialog(TemperatureUnit::fahrenheit, window);
        };
        const DialogMaker introduction = [](QWidget* window) -> QDialog* {
            return new OnboardingDialog(window);
        };
        const DialogMaker history = [](QWidget* window) -> QDialog* {
            return new BackupHistoryDialog(window);
        };
        const QList<std::tuple<const char*, DialogMaker, DialogAction>> dialogs{
            {"edit", edit, {}},
            {"edit refusing", edit,
             [](QDialog& dialog) {
                 retype(dialog, "nameField", QString());
                 retype(dialog, "timerField", QStringLiteral("1:30"));
                 click(dialog, "saveButton");
             }},
            {"delete",
             [](QWidget* window) -> QDialog* {
                 return new DeleteRecipeConfirmation(QStringLiteral("Green Tea"), window);
             },
             {}},
            {"copy", copy, {}},
            {"copy refusing", copy,
             [](QDialog& dialog) {
                 retype(dialog, "copyNameField", QStringLiteral("Green Tea \u2605"));
                 click(dialog, "copyButton");
             }},
            {"saved",
             [](QWidget* window) -> QDialog* { return new SaveSuccessDialog(window, QString()); },
             {}},
            {"saved without a backup",
             [](QWidget* window) -> QDialog* {
                 return new SaveSuccessDialog(window, QStringLiteral("/backups: disk full"));
             },
             {}},
            {"import",
             [](QWidget* window) -> QDialog* {
                 return new ImportChoiceDialog(40, QString(), window);
             },
             {}},
            {"import one",
             [](QWidget* window) -> QDialog* {
                 return new ImportChoiceDialog(1, QString(), window);
             },
             {}},
            {"add", add, {}},
            {"add from a category", add,
             [](QDialog& dialog) {
                 auto* categories =
                     dialog.findChild<QComboBox*>(QStringLiteral("categoryDropdown"));
                 categories->setFocus();
                 QTest::keyClick(categories, Qt::Key_Down);
                 click(dialog, "addButton");
             }},
            {"add from a copy", add,
             [](QDialog& dialog) {
                 QTest::keyClick(dialog.findChild<QTabBar*>(QStringLiteral("tabs")), Qt::Key_Right);
                 click(dialog, "addButton");
             }},
            {"wizard", wizard, {}},
            {"backup history", history, {}},
            {"introduction", introduction, {}},
            {"introduction's files", introduction, turnTo(2)},
            {"introduction's new recipes", introduction, turnTo(3)},
            {"introduction's order", introduction, turnTo(4)},
            {"introduction's keys", introduction, turnTo(5)},
            {"introduction's end", introduction, turnTo(6)},
            {"about", [](QWidget* window) -> QDialog* { return new AboutDialog(window); }, {}},
            {"licences",
             [](QWidget* window) -> QDialog* { return new LicencesDialog(window); },
             {}},
            {"backup history listing",
             [](QWidget* window) -> QDialog* {
                 saveWithBackup();
                 return new BackupHistoryDialog(window);
             },
             [](QDialog& dialog) {
                 QTRY_VERIFY(dialog.findChild<QWidget*>(QStringLiteral("backupRow")) != nullptr);
             }},
            {"wizard's timer", wizard,
             [](QDialog& dialog) {
                 click(dialog, "nextButton");
                 QTest::qWait(400);
                 click(dialog, "timerSwitch");
             }},
            {"wizard holding", wizard,
             [](QDialog& dialog) {
                 click(dialog, "nextButton");
                 QTest::qWait(400);
             }},
            {"wizard's summary", wizard, [](QDialog& dialog) {
                 click(dialog, "nextButton");
                 QTest::qWait(400);
                 click(dialog, "timerSwitch");
                 click(dialog, "nextButton");
                 QTest::qWait(400);
             }}};
        for (const UiLanguage::Choice& choice : UiLanguage::available()) {
            if (choice.code == UiLanguage::sourceLanguage) {
                continue;
            }
            for (const auto& [name, make, act] : dialogs) {
                QTest::addRow("%s %s", name, qPrintable(choice.code)) << choice.code << make << act;
            }
        }
    }

    void everyTextIsTranslatedAndWhole() {
        QFETCH(QString, language);
        QFETCH(DialogMaker, make);
        QFETCH(DialogAction, act);
        QSet<QString> english;
        {
            const std::unique_ptr<QDialog> dialog = open(make, act, _window.get());
            for (const ShownText& shown : shownTexts(*dialog)) {
                english.insert(shown.text);
            }
        }
        QTranslator translation;
        QVERIFY(
            translation.load(QStringLiteral("hobwright_") + language, QStringLiteral(":/i18n")));
        QCOMPARE(UiLanguage::install(*qApp, language), language);

        const std::unique_ptr<QDialog> dialog = open(make, act, _window.get());
        for (const ShownText& shown : shownTexts(*dialog)) {
            const bool stillEnglish = english.contains(shown.text) && hasWords(shown.text) &&
                                      !recipeNames.contains(shown.text) &&
                                      !keptOnPurpose(translation, shown.text);
            QVERIFY2(!stillEnglish, qPrintable(shown.where + QStringLiteral(": ") + shown.text));
        }
        // The card keeps its width: nothing pushes the body or a list into scrolling sideways.
        const QList<QScrollArea*> areas = dialog->findChildren<QScrollArea*>();
        QVERIFY(!areas.isEmpty());
        for (auto* area : areas) {
            QVERIFY2(!area->isVisible() || !area->horizontalScrollBar()->isVisible(),
                     qPrintable(area->objectName()));
        }
        // Every button as wide as its text and icon ask.
        for (auto* button : dialog->findChildren<QPushButton*>()) {
            if (button->isVisible() && !button->text().isEmpty()) {
                QVERIFY2(button->width() >= button->sizeHint().width(),
                         qPrintable(QStringLiteral("%1 needs %2 pixels, has %3")
                                        .arg(button->text())
                                        .arg(button->sizeHint().width())
                                        .arg(button->width())));
            }
        }
        for (auto* label : dialog->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->wordWrap() ||
                label->inherits("hobwright::ElidedLabel") || label->text().isEmpty() ||
                label->textFormat() == Qt::RichText || label->text().contains(QLatin1Char('\n'))) {
                continue;
            }
            const int needed = label->fontMetrics().horizontalAdvance(label->text());
            QVERIFY2(needed <= label->contentsRect().width(),
                     qPrintable(QStringLiteral("%1 needs %2 pixels, has %3")
                                    .arg(label->text())
                                    .arg(needed)
                                    .arg(label->contentsRect().width())));
        }
    }

    // The recipe shown beside the list, as wide as an 800 pixel window leaves it: its captions,
    // values and buttons are in the language, and nothing pushes it into scrolling sideways.
    void recipeDetailIsTranslatedAndHolds() {
        using namespace std::chrono_literals;
        const Recipe steak = makeRecipe(QStringLiteral("Beef Stock"), 400, 330s, Intensity::medHigh,
                                        TimerStart::atTemp);
        QStringList english;
        {
            RecipeDetail detail(steak);
            detail.show();
            QVERIFY(QTest::qWaitForWindowExposed(&detail));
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
            RecipeDetail detail(steak);
            detail.resize(450, 550);
            detail.show();
            QVERIFY(QTest::qWaitForWindowExposed(&detail));
            QTest::qWait(20);
            // Wider than its place, the home screen would scroll the whole pane sideways.
            QVERIFY2(detail.minimumSizeHint().width() <= 450,
                     qPrintable(QStringLiteral("%1 needs %2 pixels")
                                    .arg(choice.code)
                                    .arg(detail.minimumSizeHint().width())));
            for (auto* area : detail.findChildren<QScrollArea*>()) {
                QVERIFY2(!area->horizontalScrollBar()->isVisible(), qPrintable(choice.code));
            }
            for (auto* button : detail.findChildren<QPushButton*>()) {
                QVERIFY2(!english.contains(button->text()) || !hasWords(button->text()),
                         qPrintable(choice.code + QLatin1Char(' ') + button->text()));
                QVERIFY(button->width() >= button->sizeHint().width());
            }
            for (auto* label : detail.findChildren<QLabel*>()) {
                const QString& text = label->text();
                const bool kept =
                    recipeNames.contains(text) || text == QLatin1String("Timer") || !hasWords(text);
                QVERIFY2(!english.contains(text) || kept,
                         qPrintable(choice.code + QLatin1Char(' ') + text));
            }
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
            click(wizard, "nextButton");
            QTest::qWait(400);
            click(wizard, "timerSwitch");
            QStringList texts;
            onNextModal([&texts](QWidget* question) {
                for (const ShownText& shown : shownTexts(*qobject_cast<QDialog*>(question))) {
                    texts << shown.text;
                }
                QTest::keyClick(question, Qt::Key_Escape);
            });
            QTest::keyClick(&wizard, Qt::Key_Escape);
            verifyArrangedWindowsOpened();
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
        for (int kind = 0; kind < 2; ++kind) {
            QStringList answers;
            onNextModal([&answers](QWidget* dialog) {
                for (auto* button : dialog->findChildren<QAbstractButton*>()) {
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
            QVERIFY2(answers.contains(cancel), qPrintable(answers.join(QLatin1Char(','))));
        }
    }
};

QTEST_MAIN(TestDialogTranslations)
#include "test_dialog_translations.moc"
