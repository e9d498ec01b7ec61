// The whole application in every language it speaks and in a made-up one whose texts are two
// fifths longer than the English: the home screen with a file open, the drive banner, a snack-bar
// message, the More Options menu, a question and every dialog over the screen, at 800 by 600 and
// at 1100 by 800 pixels. Nothing may be cut, elided, laid over something else or scroll sideways;
// and in a real language no text a person sees on the home screen may still be the English one.
#include "platform/file_dialog.h"
#include "platform/mounted_volumes.h"
#include "screens/home_screen.h"
#include "services/file_service.h"
#include "services/ui_language.h"
#include "support/dialog_catalogue.h"
#include "support/home_screen_test_access.h"
#include "support/home_screen_test_case.h"
#include "support/layout_faults.h"
#include "support/pseudo_translator.h"
#include "support/recipe_fixtures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>
#include <memory>

using namespace hobwright;
using namespace hobwright::testing;
using Access = HomeScreenTestAccess;
using namespace std::chrono_literals;

namespace {

const QString pseudoLanguage = QStringLiteral("pseudo");
const QString fileName = QStringLiteral("HWD310.FA1");
const QString longName = QStringLiteral("Slow Roasted Tomato Soup XL");

// Recipes with and without timers, with long and short names; the first is the one chosen.
RecipeList someRecipes() {
    return {makeRecipe(longName, 350, 5400s, Intensity::medHigh, TimerStart::atTemp,
                       TimerEnd::keepWarm),
            makeRecipe(QStringLiteral("Tea"), 212),
            makeRecipe(QStringLiteral("Boiled Eggs"), 212, 420s, Intensity::high),
            makeRecipe(QStringLiteral("Rice"), 250, 1200s)};
}

// Names that are data, the same in every language, and may shorten where there is no room.
QSet<QString> dataNames() {
    QSet<QString> names{fileName, QStringLiteral("USBNAME")};
    for (const Recipe& recipe : someRecipes()) {
        names.insert(recipe.name());
    }
    return names;
}

void removeTranslations() {
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void install(const QString& language) {
    if (language == pseudoLanguage) {
        QCoreApplication::installTranslator(new PseudoTranslator(qApp));
    } else {
        UiLanguage::install(*qApp, language);
    }
}

// What a person reads on a widget and all in it: labels, buttons, hints, the drop-downs' choices.
QStringList shownTexts(const QWidget& top) {
    QStringList texts;
    for (const QWidget* widget : top.findChildren<QWidget*>()) {
        if (!widget->isVisible()) {
            continue;
        }
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            texts << label->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            texts << button->text();
        } else if (const auto* field = qobject_cast<const QLineEdit*>(widget)) {
            texts << field->placeholderText();
        } else if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
            for (int i = 0; i < box->count(); ++i) {
                texts << box->itemText(i);
            }
        }
    }
    return texts;
}

QStringList menuTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        if (action->isVisible() && !action->isSeparator()) {
            texts << action->text();
            if (action->menu() != nullptr) {
                texts << menuTexts(*action->menu());
            }
        }
    }
    return texts;
}

// Numbers, units and signs are the same in every language; a text needs words to be English.
bool hasWords(const QString& text) {
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    return word.match(text).hasMatch();
}

// The texts a translation keeps as they are in English on purpose ("Timer" is German too).
QSet<QString> keptOnPurpose(const QString& language) {
    QFile file(
        QStringLiteral(HOBWRIGHT_SOURCE_DIR "/../translations/hobwright_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("the translation's source could not be read");
    }
    QSet<QString> kept;
    QXmlStreamReader reader(&file);
    QString source;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement()) {
            continue;
        }
        if (reader.name() == QLatin1String("source")) {
            source = reader.readElementText();
        } else if (reader.name() == QLatin1String("translation") &&
                   reader.readElementText(QXmlStreamReader::IncludeChildElements) == source) {
            kept.insert(source);
        }
    }
    return kept;
}

// The application's name beside its logo, and each language by its own name in the menu.
bool sameInEveryLanguage(const QString& text) {
    if (text == QLatin1String("RECIPE MANAGER")) {
        return true;
    }
    const QList<UiLanguage::Choice> languages = UiLanguage::available();
    return std::any_of(
        languages.begin(), languages.end(),
        [&text](const UiLanguage::Choice& choice) { return choice.nativeName == text; });
}

// The length of what a person reads of a text, without its markup.
qsizetype shownLength(const QString& text) {
    if (!Qt::mightBeRichText(text)) {
        return text.size();
    }
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText().size();
}

QRect onScreen(const QWidget& widget) {
    return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
}

} // namespace

class TestHomeScreenInEveryLanguage : public HomeScreenTestCase {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> _drive;
    // What the screen shows in English, against which each language is read.
    QSet<QString> _english;
    // What the screen shows in the language looked at, each text with the place it was seen.
    QList<std::pair<QString, QString>> _shown;
    QStringList _faults;

    template <class T> T* child(const char* name) { return _screen->findChild<T*>(name); }

    void note(const QString& where, const QStringList& texts) {
        for (const QString& text : texts) {
            _shown.append({text, where});
        }
    }

    void lookAt(const QWidget& widget, const QString& where) {
        note(where, shownTexts(widget));
        for (const QString& fault : layoutFaults(widget, dataNames())) {
            _faults << where + QStringLiteral(": ") + fault;
        }
    }

    void openFile() {
        const QString path = _env.path(fileName);
        FileService::saveFile(path, someRecipes());
        fileDialog()->setNextFileName(path);
        pressKey(Qt::Key_O, Qt::ControlModifier);
        QVERIFY(Access::waitForLoad(screen()));
        QTRY_COMPARE(Access::recipes(screen()).size(), someRecipes().size());
    }

    // The screen with the first and then the second recipe chosen (one with a timer and a long
    // name, one without either), the snack bar's message when the second moves up, the question
    // that move's unsaved change brings before another file is opened, a search that finds
    // nothing and the menu.
    void lookAtTheScreen(const QString& size) {
        screen().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(_screen.get()));
        pressKey(Qt::Key_Home, Qt::ControlModifier);
        QTRY_COMPARE(Access::selected(screen()), Access::recipes(screen()).front());
        QTest::qWait(20);
        lookAt(screen(), size + QStringLiteral(" home screen"));
        pressKey(Qt::Key_Down);
        QTRY_COMPARE(Access::selected(screen()), Access::recipes(screen()).at(1));
        QTest::qWait(20);
        lookAt(screen(), size + QStringLiteral(" home screen with the second recipe"));
        pressKey(Qt::Key_Up, Qt::AltModifier);
        QTRY_VERIFY(child<QWidget>("snackBar")->isVisible());
        QTest::qWait(20);
        lookAt(screen(), size + QStringLiteral(" home screen with a message"));

        onNextDialog([this, size](QWidget* question) {
            QTest::qWait(20);
            lookAt(*question, size + QStringLiteral(" unsaved changes question"));
            QTest::keyClick(question, Qt::Key_Escape);
        });
        pressKey(Qt::Key_O, Qt::ControlModifier);
        verifyArrangedWindowsOpened();

        // A search that finds nothing, with its way back to the whole list.
        QTest::keyClicks(child<QLineEdit>("searchField"), QStringLiteral("zzzz"));
        QTRY_VERIFY(child<QWidget>("clearFilters")->isVisible());
        QTest::qWait(20);
        lookAt(screen(), size + QStringLiteral(" home screen finding nothing"));
        QTest::mouseClick(child<QAbstractButton>("clearFilters"), Qt::LeftButton);
        QTRY_VERIFY(!child<QWidget>("clearFilters")->isVisible());

        onNextPopup([this, size](QWidget* popup) {
            auto* menu = qobject_cast<QMenu*>(popup);
            note(size + QStringLiteral(" More Options"), menuTexts(*menu));
            if (!onScreen(screen()).contains(onScreen(*menu))) {
                _faults << size + QStringLiteral(": the More Options menu leaves the window");
            }
            menu->close();
        });
        QTest::mouseClick(child<QToolButton>("moreOptionsButton"), Qt::LeftButton);
        verifyArrangedWindowsOpened();
    }

    void lookAtTheDialogs(const QString& size) {
        for (const DialogVisit& visit : everyDialog()) {
            walkThrough(visit, _screen.get(), [&](QDialog& dialog, const QString& step) {
                if (!onScreen(screen()).contains(onScreen(dialog))) {
                    _faults << QStringLiteral("%1 %2 %3: the dialog leaves the window")
                                   .arg(size, visit.name, step);
                }
                for (const QString& fault : layoutFaults(dialog, dataNames())) {
                    _faults << QStringLiteral("%1 %2 %3: %4").arg(size, visit.name, step, fault);
                }
            });
        }
    }

    // Everything, in the language installed, at both sizes.
    void lookAtEverything() {
        _shown.clear();
        _faults.clear();
        startScreen();
        screen().resize(800, 600);
        QTRY_COMPARE(screen().size(), QSize(800, 600));
        lookAt(screen(), QStringLiteral("800x600 home screen without a file"));
        openFile();
        // A drive plugged in while the screen is open: the watcher looks every two seconds.
        mountedVolumes()->setVolumesForTesting(
            QList<MountedVolume>{{_drive->path(), QStringLiteral("USBNAME")}});
        QTRY_VERIFY_WITH_TIMEOUT(child<QWidget>("driveBanner")->isVisible(), 6000);
        for (const QSize& size : {QSize(800, 600), QSize(1100, 800)}) {
            const QString name = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
            screen().resize(size);
            QTRY_COMPARE(screen().size(), size);
            lookAtTheScreen(name);
            lookAtTheDialogs(name);
        }
    }

    void learnTheEnglish() {
        lookAtEverything();
        for (const auto& [text, where] : _shown) {
            _english.insert(text);
        }
    }

private slots:
    void initTestCase() {
        _drive = std::make_unique<QTemporaryDir>();
        writeDeviceFile(_drive->filePath(fileName), {QStringLiteral("Tea")});
    }

    void init() { prepare(); }

    void cleanup() {
        finish();
        mountedVolumes()->setVolumesForTesting(QList<MountedVolume>{});
        removeTranslations();
    }

    // The made-up language keeps what texts carry besides their words, so that it breaks nothing
    // but layouts, and it is two fifths longer at least.
    void madeUpTextsKeepWhatTheyCarry_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        QTest::newRow("placeholders") << "%n recipes from %1 in %L2"
                                      << "%n|%1|%L2";
        QTest::newRow("mnemonic") << "&Save Changes"
                                  << "&S";
        QTest::newRow("markup") << "<b>Licences</b><br>for <a href=\"x\">Hobwright</a>"
                                << "<b>|</b><br>|<a href=\"x\">|</a>";
        QTest::newRow("lines") << "First line\nSecond line"
                               << "\n";
        QTest::newRow("short") << "OK"
                               << "";
    }

    void madeUpTextsKeepWhatTheyCarry() {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        const QString made = PseudoTranslator::lengthen(text);
        QVERIFY2(shownLength(made) >= shownLength(text) * 1.4, qPrintable(made));
        QCOMPARE(made.count(QLatin1Char('\n')), text.count(QLatin1Char('\n')));
        for (const QString& part : kept.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
            QVERIFY2(made.contains(part), qPrintable(made + QStringLiteral(" lost ") + part));
        }
        QVERIFY(made != text);
        QCOMPARE(QKeySequence::mnemonic(made), QKeySequence::mnemonic(text));
        QCOMPARE(Qt::mightBeRichText(made), Qt::mightBeRichText(text));
        PseudoTranslator translator;
        QCOMPARE(translator.translate("hobwright::EditRecipeDialog", "Save", nullptr, -1),
                 PseudoTranslator::lengthen(QStringLiteral("Save")));
        QVERIFY(translator.translate("QPlatformTheme", "Save", nullptr, -1).isNull());
    }

    void everythingHoldsTheLanguage_data() {
        QTest::addColumn<QString>("language");
        // English first: the texts it shows are the ones each language must have replaced.
        QTest::newRow("en") << UiLanguage::sourceLanguage;
        QTest::newRow(qPrintable(pseudoLanguage)) << pseudoLanguage;
        for (const UiLanguage::Choice& choice : UiLanguage::available()) {
            if (choice.code != UiLanguage::sourceLanguage) {
                QTest::newRow(qPrintable(choice.code)) << choice.code;
            }
        }
    }

    void everythingHoldsTheLanguage() {
        QFETCH(QString, language);
        if (language != UiLanguage::sourceLanguage && _english.isEmpty()) {
            learnTheEnglish();
            finish();
            mountedVolumes()->setVolumesForTesting(QList<MountedVolume>{});
            prepare();
        }
        install(language);
        if (language == UiLanguage::sourceLanguage) {
            learnTheEnglish();
        } else {
            lookAtEverything();
        }
        if (language != UiLanguage::sourceLanguage && language != pseudoLanguage) {
            const QSet<QString> kept = keptOnPurpose(language);
            for (const auto& [text, where] : _shown) {
                if (_english.contains(text) && hasWords(text) && !dataNames().contains(text) &&
                    !kept.contains(text) && !sameInEveryLanguage(text)) {
                    _faults << where + QStringLiteral(": still English: ") + text;
                }
            }
        }
        _faults.removeDuplicates();
        for (const QString& fault : _faults) {
            qInfo("%s", qPrintable(fault));
        }
        QVERIFY2(_faults.isEmpty(), qPrintable(_faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestHomeScreenInEveryLanguage)
#include "test_home_screen_in_every_language.moc"
