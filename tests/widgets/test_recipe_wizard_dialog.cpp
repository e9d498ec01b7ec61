/*
 * Walks RecipeWizardDialog through its temperature, timer and name steps with mouse and keys, and
 * checks what each step shows and which recipe comes out. The Wizard helper owns an open dialog
 * and finds widgets by object name, text or accessible name; tests open their own, so nothing
 * carries over. Next moves one step on and, on the last step, creates the recipe and closes the
 * dialog. The created settings are then compared as hex bytes. Widgets of hidden steps can be read
 * too, because findChildren ignores visibility.
 */
#include "widgets/dialogs/recipe_wizard_dialog.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>

using namespace hobwright;

// Registers the type with Qt's meta-type system, so that key lists can be a column of test data.
Q_DECLARE_METATYPE(QList<int>)

namespace {

// Writes each byte as two upper-case digits with spaces between, so 0x5F and 0x8A read "5F 8A".
QString hexOf(const SettingsBytes& bytes) {
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                          static_cast<qsizetype>(bytes.size()))
                                   .toHex(' ')
                                   .toUpper());
}

// An open wizard driven the way a user drives it.
struct Wizard {
    // Clicks and grabbed pixels need a shown window, so the wait comes first. The dialog member is
    // already built when this body runs, although it is declared last.
    Wizard() {
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog)) {
            qFatal("wizard not shown");
        }
    }

    // Ends the whole test program if nothing matches, so callers can use the pointer without a
    // null check.
    template <typename W> W* find(const QString& name) {
        W* widget = dialog.findChild<W*>(name);
        if (!widget) {
            qFatal("no widget %s", qPrintable(name));
        }
        return widget;
    }
    QPushButton* next() { return find<QPushButton>(QStringLiteral("nextButton")); }
    QPushButton* back() { return find<QPushButton>(QStringLiteral("backButton")); }
    QLineEdit* name() { return find<QLineEdit>(QStringLiteral("nameField")); }
    QString title() { return find<QLabel>(QStringLiteral("title"))->text(); }
    int temperature() { return find<QSlider>(QStringLiteral("temperatureSlider"))->value(); }
    QString duration() { return find<QLabel>(QStringLiteral("duration"))->text(); }

    // The chips share one object name, so the text decides. The match is exact: "High" does not
    // find "Med-High". No return is needed after the loop because qFatal does not come back.
    QPushButton* chip(const QString& text) {
        for (QPushButton* button : dialog.findChildren<QPushButton*>(QStringLiteral("chip"))) {
            if (button->text() == text) {
                return button;
            }
        }
        qFatal("no chip %s", qPrintable(text));
    }
    // The accessible name of a value is the label of its row. Hidden rows are found as well, which
    // the test with the timer turned off relies on.
    QLabel* summary(const QString& label) {
        for (QLabel* value : dialog.findChildren<QLabel*>(QStringLiteral("summaryValue"))) {
            if (value->accessibleName() == label) {
                return value;
            }
        }
        qFatal("no summary row %s", qPrintable(label));
    }
    // Reads the middle pixel of a progress bar, with steps counted from 0. The colour name is
    // lower-case: #ff6b00 for the current step, #4caf50 for a finished one, #3d3d3d for a later
    // one.
    QString barColor(int step) {
        QWidget* bar = find<QFrame>(QStringLiteral("progress%1").arg(step));
        const QImage image = bar->grab().toImage();
        return image.pixelColor(image.width() / 2, image.height() / 2).name();
    }

    void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void clickNext() { click(next()); }
    void toggleTimer() { click(find<QAbstractButton>(QStringLiteral("timerSwitch"))); }
    // The timer buttons share one object name, so the accessible name, "Less time" or "More time",
    // tells them apart.
    void pressTimerButton(const QString& which, int times) {
        auto* button = find<QToolButton>(QString());
        for (QToolButton* candidate :
             dialog.findChildren<QToolButton*>(QStringLiteral("timerButton"))) {
            if (candidate->accessibleName() == which) {
                button = candidate;
            }
        }
        for (int i = 0; i < times; ++i) {
            click(button);
        }
    }
    // Call this only after the wizard has created a recipe; before that there is no value to read
    // settings from.
    QString createdHex() { return hexOf(dialog.createdRecipe().value().settings()); }

    RecipeWizardDialog dialog{TemperatureUnit::fahrenheit};
};

} // namespace

class TestRecipeWizardDialog : public QObject {
    Q_OBJECT

private slots:
    void opensOnTheTemperatureStep() {
        Wizard wizard;
        QCOMPARE(wizard.title(), QStringLiteral("Set Temperature"));
        QCOMPARE(wizard.find<QLabel>(QStringLiteral("subtitle"))->text(),
                 QStringLiteral("Choose the cooking temperature"));
        QCOMPARE(wizard.barColor(0), QStringLiteral("#ff6b00"));
        QCOMPARE(wizard.barColor(1), QStringLiteral("#3d3d3d"));
        QCOMPARE(wizard.barColor(2), QStringLiteral("#3d3d3d"));
        QCOMPARE(wizard.temperature(), 350);
        QVERIFY(wizard.chip(QStringLiteral("Med-High"))->isChecked());
        QVERIFY(!wizard.back()->isVisible());
        QCOMPARE(wizard.next()->text(), QStringLiteral("Next"));
        QVERIFY(wizard.next()->isEnabled());
    }

    void arrowKeysChangeTheTemperature_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("onSlider");
        QTest::addColumn<int>("temperature");
        QTest::newRow("up") << QList<int>{Qt::Key_Up} << false << 360;
        QTest::newRow("down") << QList<int>{Qt::Key_Down} << false << 340;
        QTest::newRow("right") << QList<int>{Qt::Key_Right} << false << 351;
        QTest::newRow("left") << QList<int>{Qt::Key_Left} << false << 349;
        // Up and Down step by 10 from the starting 350. 350 + 14 × 10 would be 490, so the last
        // press stops at 482; 350 − 28 × 10 would be 70, so the next row stops at 75. The
        // parentheses make 14 copies of the key, where braces would make a list of two numbers.
        QTest::newRow("up stops at 482") << QList<int>(14, Qt::Key_Up) << false << 482;
        QTest::newRow("down stops at 75") << QList<int>(28, Qt::Key_Down) << false << 75;
        // QSlider has its own handling of arrow keys, so this row makes sure a step is still 10
        // when the slider has the focus.
        QTest::newRow("also with the slider focused") << QList<int>{Qt::Key_Up} << true << 360;
    }

    void arrowKeysChangeTheTemperature() {
        QFETCH(QList<int>, keys);
        QFETCH(bool, onSlider);
        QFETCH(int, temperature);
        Wizard wizard;
        if (onSlider) {
            wizard.find<QSlider>(QStringLiteral("temperatureSlider"))->setFocus();
        }
        for (int key : keys) {
            // The focus widget is looked up for each key, as a real key press goes to whatever has
            // the focus at that moment.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        }
        QCOMPARE(wizard.temperature(), temperature);
    }

    void heldArrowKeyRepeats() {
        Wizard wizard;
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        for (int i = 0; i < 3; ++i) {
            // The first event is a plain press and the next two are marked as auto-repeat, with
            // one release at the end, as a held key gives. Each press counts: 350 + 3 = 353.
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), i > 0);
            QApplication::sendEvent(focus, &repeat);
        }
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(focus, &release);
        QCOMPARE(wizard.temperature(), 353);
    }

    void timerStepLimitsTheDuration() {
        Wizard wizard;
        wizard.clickNext();
        QCOMPARE(wizard.title(), QStringLiteral("Timer Settings"));
        QCOMPARE(wizard.barColor(0), QStringLiteral("#4caf50"));
        QCOMPARE(wizard.barColor(1), QStringLiteral("#ff6b00"));
        QVERIFY(wizard.back()->isVisible());
        // The label has its text even while the timer is off, so text and visibility are checked
        // separately.
        QVERIFY(!wizard.duration().isEmpty());
        QVERIFY(!wizard.find<QLabel>(QStringLiteral("duration"))->isVisible());

        wizard.toggleTimer();
        QCOMPARE(wizard.duration(), QStringLiteral("10m"));
        QVERIFY(wizard.find<QLabel>(QStringLiteral("duration"))->isVisible());
        QVERIFY(wizard.chip(QStringLiteral("At Temp"))->isChecked());
        QVERIFY(wizard.chip(QStringLiteral("Off"))->isChecked());
        // A press moves the time by 10 minutes, kept between 1 minute and 24 hours. 10 − 10 is
        // raised to 1m, 1 + 10 gives 11m, and 11 + 143 × 10 = 1441 minutes is cut to 1440, shown
        // as 24h 0m.
        wizard.pressTimerButton(QStringLiteral("Less time"), 1);
        QCOMPARE(wizard.duration(), QStringLiteral("1m"));
        wizard.pressTimerButton(QStringLiteral("More time"), 1);
        QCOMPARE(wizard.duration(), QStringLiteral("11m"));
        wizard.pressTimerButton(QStringLiteral("More time"), 143);
        QCOMPARE(wizard.duration(), QStringLiteral("24h 0m"));
    }

    void createsTheStartingRecipe() {
        Wizard wizard;
        wizard.clickNext();
        wizard.clickNext();
        QCOMPARE(wizard.next()->text(), QStringLiteral("Create Recipe"));
        // The outer spaces must be gone from the name of the created recipe.
        QTest::keyClicks(wizard.name(), QStringLiteral("  Pancakes  "));
        QCOMPARE(wizard.summary(QStringLiteral("Temperature"))->text(), QStringLiteral("350°F"));
        QCOMPARE(wizard.summary(QStringLiteral("Timer"))->text(),
                 QStringLiteral("Off (hold temp)"));
        wizard.clickNext();
        QCOMPARE(wizard.dialog.result(), int(QDialog::Accepted));
        QCOMPARE(wizard.dialog.createdRecipe()->name(), QStringLiteral("Pancakes"));
        // 350 °F is stored as 350 − 255 = 95, which is 5F. Without a timer the time bytes stay 00.
        QCOMPARE(wizard.createdHex(), QStringLiteral("00 00 5F 8A 00 00 00 00"));
    }

    void createsWhatTheUserChose() {
        Wizard wizard;
        // Two steps of 10 and one of 1 take the temperature from 350 to 371.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        wizard.click(wizard.chip(QStringLiteral("High")));
        wizard.clickNext();
        wizard.toggleTimer();
        // Eight presses add 80 minutes to the starting 10, which makes 1 h 30 min.
        wizard.pressTimerButton(QStringLiteral("More time"), 8);
        wizard.click(wizard.chip(QStringLiteral("Immediate")));
        wizard.click(wizard.chip(QStringLiteral("Repeat")));
        wizard.clickNext();
        QTest::keyClicks(wizard.name(), QStringLiteral("Seared Steak"));
        QCOMPARE(wizard.summary(QStringLiteral("Timer"))->text(), QStringLiteral("1h 30m"));
        QCOMPARE(wizard.summary(QStringLiteral("Timer Start"))->text(),
                 QStringLiteral("Immediate"));
        QCOMPARE(wizard.summary(QStringLiteral("Timer End"))->text(), QStringLiteral("Repeat"));
        QCOMPARE(wizard.summary(QStringLiteral("Intensity"))->text(), QStringLiteral("High"));
        wizard.clickNext();
        // 371 °F is 116 with rollover; repeat, high, immediate; 1 h 30 min.
        QCOMPARE(wizard.createdHex(), QStringLiteral("00 00 74 CC 01 1E 00 00"));
    }

    void createsTheListedTimedRecipe() {
        Wizard wizard;
        wizard.clickNext();
        wizard.toggleTimer();
        wizard.pressTimerButton(QStringLiteral("More time"), 8);
        wizard.click(wizard.chip(QStringLiteral("Keep Warm")));
        wizard.clickNext();
        QTest::keyClicks(wizard.name(), QStringLiteral("Stock"));
        wizard.clickNext();
        // The temperature is still the starting 350, so 5F, and 01 1E is again 1 h 30 min. The
        // fourth byte changes with the chips chosen.
        QCOMPARE(wizard.createdHex(), QStringLiteral("00 00 5F A9 01 1E 00 00"));
    }

    void timerTurnedOffAgainHoldsTheTemperature() {
        Wizard wizard;
        wizard.clickNext();
        wizard.toggleTimer();
        wizard.pressTimerButton(QStringLiteral("More time"), 2);
        wizard.click(wizard.chip(QStringLiteral("Repeat")));
        // Turning the timer off must keep the 30 minutes and Repeat out of the recipe: the bytes
        // below equal those of the starting recipe.
        wizard.toggleTimer();
        QVERIFY(!wizard.find<QLabel>(QStringLiteral("duration"))->isVisible());
        wizard.clickNext();
        QTest::keyClicks(wizard.name(), QStringLiteral("Hold"));
        QCOMPARE(wizard.summary(QStringLiteral("Timer"))->text(),
                 QStringLiteral("Off (hold temp)"));
        QVERIFY(!wizard.summary(QStringLiteral("Timer Start"))->isVisible());
        QVERIFY(!wizard.summary(QStringLiteral("Timer End"))->isVisible());
        wizard.clickNext();
        QCOMPARE(wizard.createdHex(), QStringLiteral("00 00 5F 8A 00 00 00 00"));
        // Turning the timer on again would have brought back the choices.
        Wizard again;
        again.clickNext();
        again.toggleTimer();
        again.click(again.chip(QStringLiteral("Repeat")));
        again.toggleTimer();
        again.toggleTimer();
        QVERIFY(again.chip(QStringLiteral("Repeat"))->isChecked());
        QCOMPARE(again.duration(), QStringLiteral("10m"));
    }

    void nameDecidesWhetherToCreate_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("only spaces") << "   " << false << "";
        QTest::newRow("one visible character") << " a" << true << "";
        // This name has visible characters, yet the € alone blocks it, and the message names that
        // character.
        QTest::newRow("a character the file cannot store")
            << "5€ Soup" << false << "The cooktop cannot store € in a name";
    }

    void nameDecidesWhetherToCreate() {
        QFETCH(QString, name);
        QFETCH(bool, enabled);
        QFETCH(QString, message);
        Wizard wizard;
        wizard.clickNext();
        wizard.clickNext();
        QCOMPARE(QApplication::focusWidget(), wizard.name());
        for (const QChar c : name) {
            // Sends the character as the event's text with Key_unknown, because keyClicks works
            // from Latin-1 characters and € is not one of them.
            QTest::sendKeyEvent(QTest::Click, wizard.name(), Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
        }
        QCOMPARE(wizard.next()->isEnabled(), enabled);
        QCOMPARE(wizard.find<QLabel>(QStringLiteral("nameMessage"))->text(), message);
        // A click on a disabled button does nothing, so the dialog closes only for an allowed
        // name.
        wizard.clickNext();
        QCOMPARE(wizard.dialog.isVisible(), !enabled);
    }

    void goingBackKeepsEveryValue() {
        Wizard wizard;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        wizard.clickNext();
        wizard.toggleTimer();
        wizard.clickNext();
        QTest::keyClicks(wizard.name(), QStringLiteral("Tea"));
        // Goes back from the name step to the first one and then forward again. The temperature of
        // 350 − 10 = 340, the timer and the name must survive both ways.
        wizard.click(wizard.back());
        wizard.click(wizard.back());
        QCOMPARE(wizard.title(), QStringLiteral("Set Temperature"));
        QVERIFY(!wizard.back()->isVisible());
        QCOMPARE(wizard.temperature(), 340);
        wizard.clickNext();
        QCOMPARE(wizard.duration(), QStringLiteral("10m"));
        wizard.clickNext();
        QCOMPARE(wizard.name()->text(), QStringLiteral("Tea"));
        QVERIFY(wizard.next()->isEnabled());
    }

    void closeButtonReturnsNothing() {
        Wizard wizard;
        wizard.clickNext();
        wizard.click(wizard.find<QToolButton>(QStringLiteral("closeButton")));
        // An open dialog that was never accepted also has the result Rejected, so it takes the
        // visibility check below to show that the button closed it.
        QCOMPARE(wizard.dialog.result(), int(QDialog::Rejected));
        QVERIFY(!wizard.dialog.isVisible());
        QVERIFY(!wizard.dialog.createdRecipe());
    }
};

QTEST_MAIN(TestRecipeWizardDialog)
#include "test_recipe_wizard_dialog.moc"
