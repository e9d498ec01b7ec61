/*
 * Drives a recipe-editing dialog with key presses and mouse clicks, then checks what it shows and
 * which recipe it hands back. A test supplies a recipe, as raw settings bytes or through
 * makeRecipe, and OpenDialog opens a fresh dialog on it, finds controls by object name and types
 * into them. Saving either closes the dialog with a result, whose settings bytes are compared as
 * hex text, or leaves it open with a message for the name or the timer. The dialog lives only as
 * long as its test function, so rows do not influence one another.
 */
#include "support/recipe_fixtures.h"
#include "widgets/dialogs/edit_recipe_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace hobwright;
using namespace std::chrono_literals;
using hobwright::testing::makeRecipe;

namespace {

// Copies the recipes into new shared objects, keeping order and duplicates, so the list holds
// equal recipes but not the very objects the test created.
RecipeRefs refsOf(const RecipeList& recipes) {
    RecipeRefs refs;
    for (const Recipe& recipe : recipes) {
        refs.push_back(std::make_shared<Recipe>(recipe));
    }
    return refs;
}

// Two digits make one byte, so the 16 digits of a test row give an 8-byte settings record.
SettingsBytes bytesFromHex(const char* hex) {
    const QByteArray raw = QByteArray::fromHex(hex);
    return SettingsBytes(raw.begin(), raw.end());
}

// Pairs are separated by one space, so byte n starts at character 3 * n. readsTheTimerField relies
// on that to cut out the timer.
QString hexOf(const SettingsBytes& bytes) {
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                          static_cast<qsizetype>(bytes.size()))
                                   .toHex(' ')
                                   .toUpper());
}

// Types any text, one character per key event (QTest::keyClicks takes Latin-1 only).
void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        // Key_unknown says nothing about the character, so the field can only take it from the
        // text of the event.
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// One open dialog with handles on the controls a user touches.
struct OpenDialog {
    // Without a list, the recipe is its own only entry, so the duplicate-name check still meets
    // the name being edited. The unit is fixed because the expected figures are in Fahrenheit.
    explicit OpenDialog(const Recipe& recipe, const RecipeList& existing = {})
        : dialog(recipe, refsOf(existing.empty() ? RecipeList{recipe} : existing),
                 TemperatureUnit::fahrenheit) {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }

    // A missing widget ends the whole run through qFatal, so callers can use the pointer without a
    // null check. W may be a base class of the real widget, as closesWithoutResult uses it.
    template <typename W> W* find(const QString& name) {
        W* widget = dialog.findChild<W*>(name);
        if (!widget) {
            qFatal("no widget %s", qPrintable(name));
        }
        return widget;
    }
    QLineEdit* name() { return find<QLineEdit>(QStringLiteral("nameField")); }
    QLineEdit* timer() { return find<QLineEdit>(QStringLiteral("timerField")); }
    QSlider* slider() { return find<QSlider>(QStringLiteral("temperatureSlider")); }
    QLabel* figure() { return find<QLabel>(QStringLiteral("temperatureFigure")); }
    QString figureColor() { return figure()->palette().color(QPalette::WindowText).name(); }
    QLabel* nameMessage() { return find<QLabel>(QStringLiteral("nameMessage")); }
    QLabel* timerMessage() { return find<QLabel>(QStringLiteral("timerMessage")); }

    // Goes through key events because setText would bypass the handling of typed input. With
    // everything selected, one Backspace clears the field, and an empty text leaves it that way.
    void retype(QLineEdit* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        typeText(field, text);
    }
    void save() {
        QTest::mouseClick(find<QPushButton>(QStringLiteral("saveButton")), Qt::LeftButton);
    }
    // Call this only after an accepted save; before that there is no recipe to take the value
    // from.
    QString savedHex() { return hexOf(dialog.editedRecipe().value().settings()); }

    EditRecipeDialog dialog;
};

} // namespace

class TestEditRecipeDialog : public QObject {
    Q_OBJECT

private slots:
    // In these records byte 2 holds the temperature, byte 3 flags, bytes 4 and 5 the hours and
    // minutes of the timer, and byte 6 its seconds. Bytes 0, 1, 6 and 7 are expected to be zero
    // after saving.
    void showsAndSavesTheRecipeUnchanged_data() {
        // The rows wrap this value in QByteArray because QTest stores a bare string literal as a
        // QString, which would not match the column type.
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("timerText");
        QTest::addColumn<QString>("saved");
        // 300 does not fit in one byte. The top bit of byte 3 adds 255, not 256: 2D is 45, and 45
        // + 255 = 300.
        QTest::newRow("300 °F rolls over") << QByteArray("00002D8C00000000") << "300°F"
                                           << "#ff6b00"
                                           << "0"
                                           << "00 00 2D 8C 00 00 00 00";
        // 01 1E 14 is 1 h 30 min 20 s. The field shows 60 + 30 = 90, and the 14 is saved as 00.
        QTest::newRow("seconds of a timer are dropped")
            << QByteArray("0000D42901 1E1400") << "212°F"
            << "#ffb347"
            << "90"
            << "00 00 D4 29 01 1E 00 00";
        QTest::newRow("a 30-second timer opens as 0 and is saved as no timer")
            << QByteArray("00007800 00001E00") << "120°F"
            << "#00a8e8"
            << "0"
            << "00 00 78 00 00 00 00 00";
        // 1D is 0001 1101 in binary; clearing bit 4 leaves 0000 1101, which is 0D. The other bits
        // of that byte must survive.
        QTest::newRow("uninterpreted bytes and bit 4 are cleared")
            << QByteArray("ABCD64 1D 000A 3377") << "100°F"
            << "#00a8e8"
            << "10"
            << "00 00 64 0D 00 0A 00 00";
        // FF with the top flag bit gives 255 + 255 = 510, while the slider ends at 482. An
        // untouched slider must therefore not overwrite the temperature of the recipe.
        QTest::newRow("510 °F above the slider is kept")
            << QByteArray("0000FF8000000000") << "510°F"
            << "#ff3d00"
            << "0"
            << "00 00 FF 80 00 00 00 00";
        // The same rule at the other end: 0 lies below the slider's minimum of 75 and must not be
        // raised to it.
        QTest::newRow("an empty record's 0 °F is kept") << QByteArray("0000000000000000") << "0°F"
                                                        << "#00a8e8"
                                                        << "0"
                                                        << "00 00 00 00 00 00 00 00";
    }

    void showsAndSavesTheRecipeUnchanged() {
        QFETCH(QByteArray, settings);
        QFETCH(QString, figure);
        QFETCH(QString, color);
        QFETCH(QString, timerText);
        QFETCH(QString, saved);
        const Recipe recipe(QStringLiteral("Soup"), bytesFromHex(settings.replace(' ', "")));
        OpenDialog open(recipe);
        QCOMPARE(open.figure()->text(), figure);
        QCOMPARE(open.figureColor(), color);
        QCOMPARE(open.timer()->text(), timerText);
        open.save();
        // A QDialog that was never finished reports Rejected, so this value shows that the save
        // was accepted.
        QCOMPARE(open.dialog.result(), int(QDialog::Accepted));
        QCOMPARE(open.dialog.editedRecipe()->name(), QStringLiteral("Soup"));
        QCOMPARE(open.savedHex(), saved);
    }

    // The middle rows start one degree below a colour limit, so a single step proves that the new
    // colour begins exactly at 150, 250 and 400.
    void sliderMovesFigureAndColour_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("color");
        QTest::newRow("lower end") << 300 << int(Qt::Key_Home) << "75°F"
                                   << "#00a8e8";
        QTest::newRow("upper end") << 300 << int(Qt::Key_End) << "482°F"
                                   << "#ff3d00";
        QTest::newRow("150") << 149 << int(Qt::Key_Right) << "150°F"
                             << "#ffb347";
        QTest::newRow("250") << 249 << int(Qt::Key_Right) << "250°F"
                             << "#ff6b00";
        QTest::newRow("400") << 399 << int(Qt::Key_Right) << "400°F"
                             << "#ff3d00";
        // The slider cannot stand at 510 and rests at its end, 482. One step left gives 481, not
        // 509.
        QTest::newRow("out-of-range value moves onto the slider")
            << 510 << int(Qt::Key_Left) << "481°F"
            << "#ff3d00";
    }

    void sliderMovesFigureAndColour() {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(QString, figure);
        QFETCH(QString, color);
        OpenDialog open(makeRecipe(QStringLiteral("Soup"), start));
        open.slider()->setFocus();
        QTest::keyClick(open.slider(), Qt::Key(key));
        QCOMPARE(open.figure()->text(), figure);
        QCOMPARE(open.figureColor(), color);
    }

    // Ten steps take the temperature from 250 to 260, past the 255 one byte can hold, so the saved
    // record has to switch to the rollover form.
    void savesWhatTheUserChose() {
        OpenDialog open(makeRecipe(QStringLiteral("Soup"), 250, 0s, Intensity::low));
        open.retype(open.name(), QStringLiteral("Clear Soup"));
        open.slider()->setFocus();
        for (int i = 0; i < 10; ++i) {
            QTest::keyClick(open.slider(), Qt::Key_Right);
        }
        auto* intensity = open.find<QComboBox>(QStringLiteral("Intensity"));
        intensity->setFocus();
        QTest::keyClick(intensity, Qt::Key_Down);
        QTest::keyClick(intensity, Qt::Key_Down);
        // Confirms that two steps down from low reach the intended entry before the packed flag
        // byte is compared.
        QCOMPARE(intensity->currentText(), QStringLiteral("Med-High"));
        auto* start = open.find<QComboBox>(QStringLiteral("Timer Start"));
        start->setFocus();
        QTest::keyClick(start, Qt::Key_Down);
        QTest::keyClick(start, Qt::Key_Down);
        auto* end = open.find<QComboBox>(QStringLiteral("Timer End"));
        end->setFocus();
        QTest::keyClick(end, Qt::Key_Down);
        open.retype(open.timer(), QStringLiteral("125"));
        open.save();
        QCOMPARE(open.dialog.editedRecipe()->name(), QStringLiteral("Clear Soup"));
        // 260 °F: 5 with rollover; keep warm, med-high, manual; 2 h 5 min.
        QCOMPARE(open.savedHex(), QStringLiteral("00 00 05 AA 02 05 00 00"));
    }

    void readsTheTimerField_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("timerBytes");
        QTest::newRow("empty") << ""
                               << "00 00";
        // 75 minutes are 1 h 15 min, hence 01 0F.
        QTest::newRow("signed") << "+75"
                                << "01 0F";
        // Hours and minutes take one byte apiece, so the limit is 255 * 60 + 59 = 15359.
        QTest::newRow("largest the record holds") << "15359"
                                                  << "FF 3B";
    }

    void readsTheTimerField() {
        QFETCH(QString, text);
        QFETCH(QString, timerBytes);
        // Starting from 10 minutes, stored as 00 0A, lets the empty row show that clearing the
        // field really removes the timer.
        OpenDialog open(makeRecipe(QStringLiteral("Soup"), 200, 600s));
        open.retype(open.timer(), text);
        open.save();
        // Byte 4 starts at character 12, and five characters cover two hex pairs and the space
        // between them.
        QCOMPARE(open.savedHex().mid(12, 5), timerBytes);
    }

    // A whole number outside the range gets the range message, even one too long for an integer
    // type. Text that is no whole number gets the other message.
    void refusesInvalidInputAndStaysOpen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("timer");
        QTest::addColumn<QString>("nameMessage");
        QTest::addColumn<QString>("timerMessage");
        const QString none;
        const QString timerRange = QStringLiteral("Timer must be 0 to 15359 minutes");
        const QString wholeMinutes = QStringLiteral("Timer must be whole minutes, 0 to 15359");
        QTest::newRow("empty name") << ""
                                    << "5"
                                    << "Please enter a recipe name" << none;
        QTest::newRow("another recipe's name in other case")
            << "fried eggs"
            << "5"
            << "A recipe with this name already exists" << none;
        QTest::newRow("a name the file cannot store")
            << "5€ Soup"
            << "5"
            << "The cooktop cannot store € in a name" << none;
        QTest::newRow("negative timer") << "Pancakes"
                                        << "-1" << none << timerRange;
        // 15360 minutes are exactly 256 hours, one more than the hour byte holds.
        QTest::newRow("timer past 255 h 59 min") << "Pancakes"
                                                 << "15360" << none << timerRange;
        QTest::newRow("timer beyond any integer") << "Pancakes"
                                                  << "99999999999999999999" << none << timerRange;
        // Text that is not a number is refused, not saved as no timer.
        for (const char* text : {"abc", "1.5", "1:30", "99:99:99"}) {
            QTest::addRow("timer \"%s\"", text) << "Pancakes" << text << none << wholeMinutes;
        }
        // Both messages must appear after one save, so a bad name may not cut the timer check
        // short.
        QTest::newRow("both") << ""
                              << "20000"
                              << "Please enter a recipe name" << timerRange;
    }

    void refusesInvalidInputAndStaysOpen() {
        QFETCH(QString, name);
        QFETCH(QString, timer);
        QFETCH(QString, nameMessage);
        QFETCH(QString, timerMessage);
        const Recipe pancakes = makeRecipe(QStringLiteral("Pancakes"), 375, 300s);
        // The list holds the edited recipe and one other. Keeping "Pancakes" must pass the name
        // check, so the timer rows fail for the timer alone, while "fried eggs" clashes with the
        // other entry.
        OpenDialog open(pancakes, {makeRecipe(QStringLiteral("Fried Eggs"), 300), pancakes});
        open.retype(open.name(), name);
        open.retype(open.timer(), timer);
        // Typing bad input raises no message yet; these checks wait for the save.
        QVERIFY(open.nameMessage()->text().isEmpty() && open.timerMessage()->text().isEmpty());
        open.save();
        QVERIFY(open.dialog.isVisible());
        QVERIFY(!open.dialog.editedRecipe());
        // Only a visible label counts as a message, so text left in a hidden one is read as none.
        QCOMPARE(open.nameMessage()->isVisible() ? open.nameMessage()->text() : QString(),
                 nameMessage);
        QCOMPARE(open.timerMessage()->isVisible() ? open.timerMessage()->text() : QString(),
                 timerMessage);
        // Refused input stays in the fields as typed, so the user can correct it.
        QCOMPARE(open.name()->text(), name);
        QCOMPARE(open.timer()->text(), timer);
    }

    void acceptsOwnNameInAnyCase_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("unchanged") << "Pancakes";
        QTest::newRow("upper case") << "PANCAKES";
    }

    // "PANCAKES" equals the old name apart from case, so it counts as keeping that name, and the
    // second entry "pancakes" is no clash either.
    void acceptsOwnNameInAnyCase() {
        QFETCH(QString, name);
        const Recipe pancakes = makeRecipe(QStringLiteral("Pancakes"), 375);
        // A second recipe sharing the old name does not block keeping it.
        OpenDialog open(pancakes, {pancakes, makeRecipe(QStringLiteral("pancakes"), 350)});
        open.retype(open.name(), name);
        open.save();
        QCOMPARE(open.dialog.editedRecipe()->name(), name);
    }

    // QLineEdit cuts its text to the maximum length, so a fixed limit of 27 would shorten this
    // name on opening. The field has to show all 28 characters, refuse a 29th, and fall back to 27
    // once the name is shorter.
    void keepsALongStoredNameWhole() {
        const QString longName(28, QLatin1Char('x'));
        OpenDialog open(makeRecipe(longName, 200));
        auto* counter = open.find<QLabel>(QStringLiteral("nameCounter"));
        QCOMPARE(open.name()->text(), longName);
        QCOMPARE(counter->text(), QStringLiteral("28/27"));
        open.name()->setFocus();
        // Moves the cursor to the end without selecting; typing over a selection would replace it.
        open.name()->end(false);
        QTest::keyClicks(open.name(), QStringLiteral("y"));
        QCOMPARE(open.name()->text(), longName);
        // Once shortened, typing cannot bring it past 27 again.
        QTest::keyClick(open.name(), Qt::Key_Backspace);
        QTest::keyClicks(open.name(), QStringLiteral("yz"));
        QCOMPARE(open.name()->text(), QString(27, QLatin1Char('x')));
        QCOMPARE(counter->text(), QStringLiteral("27/27"));
    }

    // A counter in red never saves: the name would not be what the cooktop shows. Once shortened
    // to what the counter allows, it saves.
    void refusesANameLongerThanTheCounterAllows_data() {
        QTest::addColumn<int>("length");
        QTest::newRow("28 characters, as a device file holds") << 28;
        QTest::newRow("40 characters, as an import may bring") << 40;
    }

    void refusesANameLongerThanTheCounterAllows() {
        QFETCH(int, length);
        const QString longName(length, QLatin1Char('x'));
        OpenDialog open(makeRecipe(longName, 200));
        open.save();
        QVERIFY(open.dialog.isVisible());
        QVERIFY(!open.dialog.editedRecipe());
        QCOMPARE(open.nameMessage()->text(),
                 QStringLiteral("A name holds at most 27 characters; this one has %1").arg(length));
        open.name()->setFocus();
        open.name()->end(false);
        // Removes the excess only: one Backspace for 28 characters, 13 for 40.
        for (int i = 27; i < length; ++i) {
            QTest::keyClick(open.name(), Qt::Key_Backspace);
        }
        // The message must go as soon as the name fits, before the next save.
        QVERIFY(open.nameMessage()->isHidden());
        open.save();
        QCOMPARE(open.dialog.editedRecipe()->name(), QString(27, QLatin1Char('x')));
    }

    void closesWithoutResult_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("cancel") << "cancelButton";
        QTest::newRow("close") << "closeButton";
    }

    void closesWithoutResult() {
        QFETCH(QString, button);
        OpenDialog open(makeRecipe(QStringLiteral("Soup"), 200));
        // Makes a change first, so there is an edit that closing has to discard.
        open.retype(open.name(), QStringLiteral("Changed"));
        QTest::mouseClick(open.find<QAbstractButton>(button), Qt::LeftButton);
        // Rejected is also the result of a dialog still open, so the visibility check below is
        // what proves it closed.
        QCOMPARE(open.dialog.result(), int(QDialog::Rejected));
        QVERIFY(!open.dialog.isVisible());
        QVERIFY(!open.dialog.editedRecipe());
    }
};

// Supplies main() with a QApplication. The moc include after it is needed because a Q_OBJECT class
// is defined in a .cpp file.
QTEST_MAIN(TestEditRecipeDialog)
#include "test_edit_recipe_dialog.moc"
