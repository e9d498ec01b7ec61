/*
 * Checks the arithmetic that fits a window into the usable part of a screen, from stored bounds
 * or, without them, a default size of 1100x800, with 24 pixels kept free at the top for the title
 * bar.
 */
#include "screens/window_placement.h"

#include <QTest>

using namespace hobwright;

class TestWindowPlacement : public QObject {
    Q_OBJECT

private slots:
    void fitsTheWindowIntoTheScreen_data() {
        QTest::addColumn<std::optional<QRect>>("stored");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("placed");
        const QRect laptop(0, 0, 1366, 740); // 1366×768 less a 28-pixel panel
        const QRect desktop(0, 0, 1920, 1050);
        // Centred below the title bar: x = (1920 - 1100) / 2 = 410, y = 24 + (1050 - 24 - 800) / 2
        // = 137.
        QTest::newRow("default, centred on a large screen")
            << std::optional<QRect>() << desktop << QRect(410, 137, 1100, 800);
        QTest::newRow("default on a 1366x768 screen is shrunk to fit below the title bar")
            << std::optional<QRect>() << laptop << QRect(133, 24, 1100, 716);
        QTest::newRow("stored bounds that fit stay as they are")
            << std::optional<QRect>(QRect(100, 80, 900, 650)) << laptop << QRect(100, 80, 900, 650);
        // The bottom edge would be at 300 + 650 = 950, so y becomes 740 - 650 = 90.
        QTest::newRow("stored bounds hanging off the bottom move up")
            << std::optional<QRect>(QRect(300, 300, 900, 650)) << laptop
            << QRect(300, 90, 900, 650);
        QTest::newRow("stored bounds larger than the screen shrink, not below 800x600")
            << std::optional<QRect>(QRect(0, 0, 1600, 1000)) << laptop << QRect(0, 24, 1366, 716);
        QTest::newRow("a screen smaller than 800x600 gets all of itself")
            << std::optional<QRect>(QRect(0, 0, 800, 600)) << QRect(0, 0, 640, 480)
            << QRect(0, 24, 640, 456);
        // The right edge of this screen is 1920 + 1280 = 3200, so x becomes 3200 - 900 = 2300; y
        // goes from 10 to 24.
        QTest::newRow("a second screen to the right")
            << std::optional<QRect>(QRect(3000, 10, 900, 650)) << QRect(1920, 0, 1280, 1024)
            << QRect(2300, 24, 900, 650);
    }

    void fitsTheWindowIntoTheScreen() {
        QFETCH(std::optional<QRect>, stored);
        QFETCH(QRect, available);
        QFETCH(QRect, placed);
        QCOMPARE(fittedWindowBounds(stored, available, 24), placed);
    }
};

// No application object is made: the calculation works on plain rectangles.
QTEST_APPLESS_MAIN(TestWindowPlacement)
#include "test_window_placement.moc"
