/*
 * Tests a round temperature dial in two ways: static functions are called directly for angles,
 * colours, texts and label boxes, and dials grabbed as images are sampled at points on the track.
 * Dial angles are degrees clockwise from three o'clock, so the track starts at 135 (lower left),
 * passes the top at 270 and ends at 405 (lower right). A further test builds three recipe dialogs
 * and reads the unit from the accessible names of the dials and chips inside them.
 */
#include "widgets/views/temperature_dial.h"

#include "services/settings_service.h"
#include "support/gui_test_environment.h"
#include "support/recipe_fixtures.h"
#include "widgets/dialogs/add_recipe_dialog.h"
#include "widgets/dialogs/edit_recipe_dialog.h"
#include "widgets/dialogs/recipe_wizard_dialog.h"
#include "widgets/views/temperature_chip.h"

#include <QTest>

#include <memory>

using namespace hobwright;
using namespace hobwright::testing;

namespace {

// The dial is grabbed without being shown. arcPixel() uses dial coordinates as pixel indices,
// which holds while the grab has a device pixel ratio of 1.
QImage render(int temperature, qreal size = 140) {
    TemperatureDial dial(temperature, size, TemperatureUnit::fahrenheit);
    return dial.grab().toImage();
}

// The colour on the centre line of the arcs at an angle of the dial.
QColor arcPixel(const QImage& image, double angle, qreal size = 140) {
    // The size must be the one the image was rendered with. At size 140, angle 135 gives about
    // (23.3, 116.7), so pixel (23, 116) is read.
    const QPointF p = TemperatureDial::pointAt(angle, TemperatureDial::trackRadius(size), size);
    return image.pixelColor(int(p.x()), int(p.y())); // the pixel that holds the point
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the table for its
// namesake, which then runs once per row. The environment is a member, so it exists before the
// first slot and lasts until after the last.
class TestTemperatureDial : public QObject {
    Q_OBJECT

    GuiTestEnvironment _environment;

private slots:
    void temperatureToAngle_data() {
        QTest::addColumn<int>("temperature");
        QTest::addColumn<double>("angle");
        QTest::newRow("below range") << 40 << 0.0;
        QTest::newRow("lowest") << 75 << 0.0;
        // The angle is a sweep from the start of the track, not a dial angle: 150 is 75 above the
        // lowest 75, out of a span of 435, so it sweeps 75 / 435 of 270, about 46.6 degrees.
        // Temperatures outside 75 to 510 are held at the ends.
        QTest::newRow("150") << 150 << 75.0 / 435 * 270;
        QTest::newRow("300") << 300 << 225.0 / 435 * 270;
        QTest::newRow("400") << 400 << 325.0 / 435 * 270;
        QTest::newRow("highest") << 510 << 270.0;
        QTest::newRow("above range") << 600 << 270.0;
    }
    void temperatureToAngle() {
        QFETCH(int, temperature);
        QFETCH(double, angle);
        QCOMPARE(TemperatureDial::temperatureToAngle(temperature), angle);
    }

    void bandColoursWithoutAName_data() {
        QTest::addColumn<int>("temperature");
        QTest::addColumn<QColor>("color");
        // The rows sit in pairs on both sides of each limit: 150, 250 and 400 already belong to
        // the hotter band.
        QTest::newRow("149") << 149 << QColor(0x00, 0xA8, 0xE8);
        QTest::newRow("150") << 150 << QColor(0xFF, 0xB3, 0x47);
        QTest::newRow("249") << 249 << QColor(0xFF, 0xB3, 0x47);
        QTest::newRow("250") << 250 << QColor(0xFF, 0x6B, 0x00);
        QTest::newRow("399") << 399 << QColor(0xFF, 0x6B, 0x00);
        QTest::newRow("400") << 400 << QColor(0xFF, 0x3D, 0x00);
    }
    void bandColoursWithoutAName() {
        QFETCH(int, temperature);
        QFETCH(QColor, color);
        QCOMPARE(TemperatureDial::dialColor(temperature, std::nullopt), color);
    }

    void geometryOfTicksAndDot() {
        // Eleven ticks, 0 to 10, divide the 270 degrees into steps of 27, so tick 5 is at 135 + 5
        // * 27 = 270. The track's centre line runs 4 pixels inside the edge: 140 / 2 - 4 = 66.
        QCOMPARE(TemperatureDial::tickAngle(0), 135.0);
        QCOMPARE(TemperatureDial::tickAngle(5), 270.0);
        QCOMPARE(TemperatureDial::tickAngle(10), 405.0);
        QCOMPARE(TemperatureDial::trackRadius(140), 66.0);
        const QPointF top = TemperatureDial::pointAt(270, 66, 140);
        // The cosine of 270 degrees is not exactly zero in floating point, hence the tolerance.
        QVERIFY(qAbs(top.x() - 70) < 1e-9);
        QVERIFY(qAbs(top.y() - 4) < 1e-9);
    }

    void centreTextAndRangeLabels() {
        QCOMPARE(TemperatureDial::centreNumber(212, TemperatureUnit::fahrenheit),
                 QStringLiteral("212°"));
        // The expected text uses the same conversion function, so this checks that the number is
        // converted and formatted, not the conversion itself.
        QCOMPARE(TemperatureDial::centreNumber(212, TemperatureUnit::celsius),
                 QString::number(fahrenheitToCelsius(212)) + "°");
        QCOMPARE(TemperatureDial::unitLetter(TemperatureUnit::celsius), QStringLiteral("C"));
        // Size 140 is the smallest that shows the range labels; one pixel less hides them.
        QVERIFY(!TemperatureDial(300, 139, TemperatureUnit::fahrenheit).showsRangeLabels());
        QVERIFY(TemperatureDial(300, 140, TemperatureUnit::fahrenheit).showsRangeLabels());
    }

    // The ends of the range stand whole under the ends of the track, clear of the arc's round
    // cap and the indicator dot, inside the dial, in the unit the dial is given.
    void rangeLabelsStandClearOfTheArcsEnds_data() {
        QTest::addColumn<qreal>("size");
        QTest::addColumn<TemperatureUnit>("unit");
        QTest::addColumn<QString>("lowest");
        QTest::addColumn<QString>("highest");
        // The sizes begin at 140, the threshold for range labels, where there is the least room
        // for them.
        for (const qreal size : {140.0, 150.0, 220.0}) {
            QTest::addRow("%g, °F", size) << size << TemperatureUnit::fahrenheit << "75°"
                                          << "510°";
            QTest::addRow("%g, °C", size) << size << TemperatureUnit::celsius
                                          << QString::number(fahrenheitToCelsius(75)) + "°"
                                          << QString::number(fahrenheitToCelsius(510)) + "°";
        }
    }
    void rangeLabelsStandClearOfTheArcsEnds() {
        QFETCH(qreal, size);
        QFETCH(TemperatureUnit, unit);
        QFETCH(QString, lowest);
        QFETCH(QString, highest);
        using End = TemperatureDial::RangeEnd;
        QCOMPARE(TemperatureDial::rangeLabel(End::lowest, unit), lowest);
        QCOMPARE(TemperatureDial::rangeLabel(End::highest, unit), highest);
        // At 510 the value arc reaches the lower right end, so the dot lies beside the label for
        // the highest temperature.
        const TemperatureDial dial(510, size, unit, std::nullopt, true);
        const QRectF square(0, 0, size, size);
        for (const End end : {End::lowest, End::highest}) {
            const QRectF label = dial.rangeLabelBounds(end, unit);
            QVERIFY(square.contains(label));
            // Each label is held against both caps, since a label that is too wide could reach the
            // opposite end.
            for (const End cap : {End::lowest, End::highest}) {
                QVERIFY(!label.intersects(TemperatureDial::capBounds(cap, size)));
            }
        }
        // The caps take at least the round end of the value arc and the dot drawn there.
        const QRectF cap = TemperatureDial::capBounds(End::highest, size);
        QVERIFY(
            cap.contains(TemperatureDial::pointAt(405, TemperatureDial::trackRadius(size), size)));
        // An empty or tiny cap box would let the intersection checks above pass without proving
        // anything.
        QVERIFY(cap.width() >= 12);
    }

    void lowestTemperatureDrawsTheTrackOnly() {
        const QImage image = render(75);
        const QColor track(0x3D, 0x3D, 0x3D);
        // The first and last samples lie 5 degrees inside the ends of the track, about 5.8 pixels
        // along the arc at radius 66.
        QCOMPARE(arcPixel(image, 140), track);
        QCOMPARE(arcPixel(image, 270), track);
        QCOMPARE(arcPixel(image, 400), track);
    }

    void highestTemperatureFillsTheTrackFromBlueToRed() {
        const QImage image = render(510);
        // The samples at 145 and 395 keep 10 degrees from the ends, so the last one is about 11.5
        // pixels from the centre of the dot at 405. Colours vary along the arc, so channel ranges
        // are tested instead of exact values.
        const QColor start = arcPixel(image, 145);
        const QColor middle = arcPixel(image, 270);
        const QColor end = arcPixel(image, 395);
        QVERIFY2(start.blue() > 200 && start.red() < 150, qPrintable(start.name()));
        QVERIFY2(middle.red() > 230 && middle.green() > 150 && middle.blue() < 100,
                 qPrintable(middle.name()));
        QVERIFY2(end.red() > 200 && end.green() < 100, qPrintable(end.name()));
        // The dot's white centre sits at the track's lower right end.
        const QColor dot = arcPixel(image, 405);
        // The smallest channel being above 240 means that red, green and blue are all nearly full.
        QVERIFY2(qMin(dot.red(), qMin(dot.green(), dot.blue())) > 240, qPrintable(dot.name()));
    }

    // Every dial and chip of a dialog shows the unit the dialog was given; the unit the store
    // holds is the home screen's to hand down, so a dialog never disagrees with the window.
    void dialogsShowTheUnitTheyAreGiven_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("celsius");
        for (const char* dialog : {"add", "edit", "wizard"}) {
            // The dialog name is a C string, but Qt Test stores it as a QString, which matches the
            // column type.
            QTest::newRow(qPrintable(QStringLiteral("%1 in °C").arg(dialog))) << dialog << true;
            QTest::newRow(qPrintable(QStringLiteral("%1 in °F").arg(dialog))) << dialog << false;
        }
    }

    void dialogsShowTheUnitTheyAreGiven() {
        QFETCH(QString, dialog);
        QFETCH(bool, celsius);
        const TemperatureUnit given =
            celsius ? TemperatureUnit::celsius : TemperatureUnit::fahrenheit;
        // The store gets the opposite unit, so a view that read it instead of the dialog's
        // argument would show the wrong suffix. Each row sets it anew and does not depend on what
        // the previous row left.
        settingsService().setTemperatureUnit(celsius ? TemperatureUnit::fahrenheit
                                                     : TemperatureUnit::celsius);
        const RecipeRefs recipes{std::make_shared<Recipe>(makeRecipe(QStringLiteral("Soup"), 212))};
        std::unique_ptr<QWidget> shown;
        if (dialog == QLatin1String("add")) {
            shown = std::make_unique<AddRecipeDialog>(recipes, given);
        } else if (dialog == QLatin1String("edit")) {
            shown = std::make_unique<EditRecipeDialog>(*recipes.front(), recipes, given);
        } else {
            shown = std::make_unique<RecipeWizardDialog>(given);
        }
        QList<QWidget*> views;
        // The search is recursive, so views nested in pages or layout containers are found too.
        // The dialog owns them; the list only borrows the pointers while the dialog is alive.
        for (QWidget* view : shown->findChildren<QWidget*>()) {
            if (qobject_cast<TemperatureDial*>(view) || qobject_cast<TemperatureChip*>(view)) {
                views << view;
            }
        }
        // Without this, a dialog with no dial or chip would pass, because the loop below would
        // have nothing to check.
        QVERIFY(!views.isEmpty());
        const QString unit = celsius ? QStringLiteral(" °C") : QStringLiteral(" °F");
        for (QWidget* view : views) {
            QVERIFY2(view->accessibleName().endsWith(unit), qPrintable(view->accessibleName()));
        }
    }

    void valueArcStopsAtTheTemperature() {
        const QImage image = render(300); // about 139.66 degrees of arc
        // The arc for 300 ends near dial angle 135 + 139.66 = 274.66, so 235 lies on it and 315
        // lies well beyond it.
        QVERIFY(arcPixel(image, 135 + 100) != QColor(0x3D, 0x3D, 0x3D));
        QCOMPARE(arcPixel(image, 135 + 180), QColor(0x3D, 0x3D, 0x3D));
    }
};

// The macro's main() creates the application before the test object, which the widgets need. The
// moc output is included below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestTemperatureDial)
#include "test_temperature_dial.moc"
