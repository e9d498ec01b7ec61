/*
 * Shows the recipe detail view with different recipes and reads back what a person would see: the
 * visible setting texts, the gap between dial and timer ring, the lit intensity bars and the
 * signals of the buttons. Each test builds its own view, so nothing is shared between them. Most
 * wait until the view is exposed, because the helpers and checks rest on visibility and on
 * positions the layout has set. The view for no selection is read without being shown.
 */
#include "support/recipe_fixtures.h"
#include "widgets/views/empty_recipe_detail.h"
#include "widgets/views/recipe_detail.h"
#include "widgets/views/temperature_dial.h"
#include "widgets/views/timer_display.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace hobwright;
using namespace std::chrono_literals;
using hobwright::testing::makeRecipe;

namespace {

// The texts of the labels a person sees.
QStringList shownTexts(const QWidget& parent, const QString& objectName) {
    QStringList result;
    for (const QLabel* label : parent.findChildren<QLabel*>(objectName)) {
        // A label counts as visible only once its window is shown, so a test calls show before it
        // reads texts. Labels of hidden rows are left out, which is how a test tells that a row is
        // gone.
        if (label->isVisible()) {
            result << label->text();
        }
    }
    return result;
}

// Counts the orange bars along the middle row of the intensity indicator.
int litBars(QWidget* indicator) {
    const QImage image = indicator->grab().toImage();
    const int y = image.height() / 2;
    int bars = 0;
    bool inBar = false;
    for (int x = 0; x < image.width(); ++x) {
        // Only the exact colour counts. A bar is added where orange follows something else, so its
        // width does not matter: orange, orange, grey, orange gives two bars. Without inBar each
        // orange pixel would count.
        const bool orange = image.pixelColor(x, y) == QColor(0xFF, 0x6B, 0x00);
        bars += orange && !inBar;
        inBar = orange;
    }
    return bars;
}

} // namespace

// The tests find child widgets by type or object name, so those names are part of what they rely
// on: a renamed child is not found and its pointer is null.
class TestRecipeDetail : public QObject {
    Q_OBJECT

private slots:
    void recipeWithoutTimerShowsTheDialAloneAndHoldTemp() {
        RecipeDetail detail(makeRecipe("Tea", 212));
        detail.resize(700, 800);
        detail.show();
        QVERIFY(QTest::qWaitForWindowExposed(&detail));
        QCOMPARE(detail.findChildren<TemperatureDial*>().size(), 1);
        for (const TimerDisplay* ring : detail.findChildren<TimerDisplay*>()) {
            QVERIFY(!ring->isVisible());
        }
        // Two labels face a single value text, because the intensity is shown by bars and not by a
        // label.
        QCOMPARE(shownTexts(detail, "settingLabel"), (QStringList{"Intensity", "Timer"}));
        QCOMPARE(shownTexts(detail, "settingValue"), QStringList{"None (hold temp)"});
    }

    void recipeWithTimerShowsTheRingAndFourRows() {
        RecipeDetail detail(makeRecipe("Steak", 400, 330s, Intensity::high, TimerStart::atTemp,
                                       TimerEnd::keepWarm));
        detail.resize(700, 800);
        detail.show();
        QVERIFY(QTest::qWaitForWindowExposed(&detail));
        auto* dial = detail.findChild<TemperatureDial*>();
        auto* ring = detail.findChild<TimerDisplay*>();
        QVERIFY(ring && ring->isVisible());
        QCOMPARE(ring->x() - (dial->x() + dial->width()), 32);
        QCOMPARE(shownTexts(detail, "settingLabel"),
                 (QStringList{"Intensity", "Timer", "Timer Start", "Timer End"}));
        // 330 seconds are 5 times 60 plus 30, hence 5m30s.
        QCOMPARE(shownTexts(detail, "settingValue"),
                 (QStringList{"5m30s", "At Temp", "Keep Warm"}));
    }

    // Moving between recipes with and without a timer changes the views in place: the rows and
    // the ring follow the recipe, and the focus stays on the button that had it.
    void movingBetweenRecipesWithAndWithoutTimerShowsEachOnesRows() {
        const Recipe tea = makeRecipe("Tea", 212);
        const Recipe steak =
            makeRecipe("Steak", 400, 330s, Intensity::high, TimerStart::atTemp, TimerEnd::keepWarm);
        RecipeDetail detail(tea);
        detail.resize(700, 800);
        detail.show();
        QVERIFY(QTest::qWaitForWindowExposed(&detail));
        // Fetched once and compared at the end of each round, so the test fails if setRecipe
        // replaces the button instead of changing the view in place.
        auto* copy = detail.findChild<QPushButton*>("copyButton");
        copy->setFocus();
        // The second round goes back to the timer after its rows and ring have been hidden once,
        // which a single pass would not reach.
        for (int round = 0; round < 2; ++round) {
            detail.setRecipe(steak);
            QCOMPARE(shownTexts(detail, "settingLabel"),
                     (QStringList{"Intensity", "Timer", "Timer Start", "Timer End"}));
            QCOMPARE(shownTexts(detail, "settingValue"),
                     (QStringList{"5m30s", "At Temp", "Keep Warm"}));
            auto* dial = detail.findChild<TemperatureDial*>();
            auto* ring = detail.findChild<TimerDisplay*>();
            QVERIFY(ring->isVisible());
            // The new layout may take effect only when events are processed, so the position is
            // retried, while texts and visibility have to be right as soon as setRecipe returns.
            QTRY_COMPARE(ring->x() - (dial->x() + dial->width()), 32);
            detail.setRecipe(tea);
            QCOMPARE(shownTexts(detail, "settingLabel"), (QStringList{"Intensity", "Timer"}));
            QCOMPARE(shownTexts(detail, "settingValue"), QStringList{"None (hold temp)"});
            QVERIFY(!ring->isVisible());
            QCOMPARE(shownTexts(detail, "recipeName"), QStringList{"Tea"});
            // Without the ring, the dial stands in the middle again.
            QTRY_VERIFY(qAbs(dial->geometry().center().x() - dial->parentWidget()->width() / 2) <=
                        1);
            QCOMPARE(detail.focusWidget(), copy);
        }
    }

    void intensityIndicatorLightsBarsUpToTheLevel_data() {
        QTest::addColumn<Intensity>("intensity");
        QTest::addColumn<int>("lit");
        QTest::newRow("low") << Intensity::low << 1;
        QTest::newRow("medLow") << Intensity::medLow << 2;
        QTest::newRow("medHigh") << Intensity::medHigh << 3;
        QTest::newRow("high") << Intensity::high << 4;
    }
    void intensityIndicatorLightsBarsUpToTheLevel() {
        QFETCH(Intensity, intensity);
        QFETCH(int, lit);
        RecipeDetail detail(makeRecipe("Soup", 300, 60s, intensity));
        detail.resize(700, 800);
        detail.show();
        QVERIFY(QTest::qWaitForWindowExposed(&detail));
        QCOMPARE(litBars(detail.findChild<QWidget*>("intensityIndicator")), lit);
    }

    void rawDataIsHiddenUntilOpenedAndUpperCase() {
        RecipeDetail detail(makeRecipe("Tea", 212));
        detail.show();
        QVERIFY(QTest::qWaitForWindowExposed(&detail));
        auto* hex = detail.findChild<QLabel*>("rawData");
        QVERIFY(!hex->isVisible());
        QTest::mouseClick(detail.findChild<QToolButton*>("rawDataToggle"), Qt::LeftButton);
        QVERIFY(hex->isVisible());
        // The temperature 212 is D4 in hexadecimal; its letter is what lets the test see that the
        // text is upper case.
        QCOMPARE(hex->text(), QStringLiteral("0000D40000000000"));
        QVERIFY(hex->textInteractionFlags() & Qt::TextSelectableByMouse);
    }

    void buttonsReportTheirAction_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("edit") << "editButton"
                              << "Edit";
        QTest::newRow("copy") << "copyButton"
                              << "Copy";
        QTest::newRow("delete") << "deleteButton"
                                << "Delete";
    }
    void buttonsReportTheirAction() {
        QFETCH(QString, button);
        QFETCH(QString, text);
        RecipeDetail detail(makeRecipe("Tea", 212));
        detail.show();
        QSignalSpy edit(&detail, &RecipeDetail::editRequested);
        QSignalSpy copy(&detail, &RecipeDetail::copyRequested);
        QSignalSpy remove(&detail, &RecipeDetail::deleteRequested);
        auto* pressed = detail.findChild<QPushButton*>(button);
        QCOMPARE(pressed->text(), text);
        QTest::mouseClick(pressed, Qt::LeftButton);
        // The comparisons turn into 0 or 1, so for Copy the expected counts are 0, 1, 0: the
        // pressed button's signal comes exactly once and the other two stay silent.
        QCOMPARE((QList<int>{int(edit.count()), int(copy.count()), int(remove.count())}),
                 (QList<int>{text == "Edit", text == "Copy", text == "Delete"}));
    }

    void emptyDetailInvitesToSelect() {
        EmptyRecipeDetail empty;
        QStringList shown;
        // The widget is not shown here, so the labels are read whatever their visibility;
        // shownTexts would return nothing.
        for (const QLabel* label : empty.findChildren<QLabel*>()) {
            shown << label->text();
        }
        QVERIFY(shown.contains("Select a recipe"));
        QVERIFY(shown.contains("Choose a recipe from the list to view details"));
        QVERIFY(empty.findChildren<QPushButton*>().isEmpty());
    }
};

QTEST_MAIN(TestRecipeDetail)
#include "test_recipe_detail.moc"
