/*
 * Tests a ring-shaped timer display: its time text, its colour and progress for a duration, the
 * layout of its captions in each available language, and the ring as painted. Most checks call
 * static functions; the last three grab a widget and read pixels where the ring crosses the axes.
 * Progress is the whole seconds divided by 359999, which is 99:59:59, and is capped at 1. The
 * caption test installs translations into the application, so it must remove them before another
 * test relies on English text.
 */
#include "services/ui_language.h"
#include "widgets/views/timer_display.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>

#include <cmath>

using namespace hobwright;
using namespace std::chrono;

namespace {

// Within a circle around the ring's centre: 46 is the inner edge of the ring's 4-pixel stroke,
// whose centre line has radius 48; 50 its outer edge.
bool within(qreal radius, const QPointF& point) {
    // The centre is fixed at (50, 50), and a point exactly on the circle counts as inside.
    return std::hypot(point.x() - 50, point.y() - 50) <= radius;
}

// The outline of a rounded rectangle: the middles of its sides and the middles of its corners.
QList<QPointF> outline(const QRectF& box, qreal cornerRadius) {
    // A radius above half the height is cut down, so a box 12 high with radius 8 gets corners of
    // 6, which are full half circles at its ends.
    const qreal r = std::min(cornerRadius, box.height() / 2);
    // The middle of a corner's arc is inset by this much on both axes: about 2.34 for a radius of
    // 8. A radius of 0 gives no inset, so the points are the box's true corners.
    const qreal in = r - r * std::sqrt(0.5);
    return {QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()),
            box.topLeft() + QPointF(in, in),       box.topRight() + QPointF(-in, in),
            box.bottomLeft() + QPointF(in, -in),   box.bottomRight() + QPointF(-in, -in)};
}

// Finds translators that are children of the application object. The loop runs over a list taken
// beforehand, so deleting a child does not disturb it.
void removeTranslations() {
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace

// The slots share no members; the state that can pass from one to another is the application's set
// of installed translators.
class TestTimerDisplay : public QObject {
    Q_OBJECT

private slots:
    void formatTime_data() {
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        // Hours are left out when zero, and each part is padded to two digits. The 255-hour row
        // shows that longer hours are neither cut nor wrapped.
        QTest::newRow("minutes and seconds") << 0 << 5 << 30 << "05:30";
        QTest::newRow("zero") << 0 << 0 << 0 << "00:00";
        QTest::newRow("with hours") << 1 << 5 << 30 << "01:05:30";
        QTest::newRow("longest") << 99 << 59 << 59 << "99:59:59";
        QTest::newRow("three-digit hours") << 255 << 0 << 7 << "255:00:07";
    }
    void formatTime() {
        QFETCH(int, hours);
        QFETCH(int, minutes);
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(TimerDisplay::formatTime(hours, minutes, seconds), text);
    }

    void colourAndProgress_data() {
        QTest::addColumn<qint64>("totalSeconds");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<double>("progress");
        const QColor blue(0x4F, 0xC3, 0xF7), green(0x81, 0xC7, 0x84), amber(0xFF, 0xD5, 0x4F),
            orange(0xFF, 0x8A, 0x65);
        // Colours change at 300, 1800 and 7200 seconds, and the limit itself belongs to the longer
        // band. The explicit qint64 is needed because Qt Test requires the value's type to match
        // the column's.
        QTest::newRow("4:59") << qint64(299) << blue << 299 / 359999.0;
        QTest::newRow("5:00") << qint64(300) << green << 300 / 359999.0;
        QTest::newRow("5:30") << qint64(330) << green << 330 / 359999.0;
        QTest::newRow("29:59") << qint64(1799) << green << 1799 / 359999.0;
        QTest::newRow("30:00") << qint64(1800) << amber << 1800 / 359999.0;
        QTest::newRow("1:59:00") << qint64(7140) << amber << 7140 / 359999.0;
        QTest::newRow("2:00:00") << qint64(7200) << orange << 7200 / 359999.0;
        QTest::newRow("longest") << qint64(359999) << orange << 1.0;
        // 255 hours are 918000 seconds, more than the 359999 of a full ring, so progress stays at
        // 1.
        QTest::newRow("beyond longest") << qint64(255 * 3600) << orange << 1.0;
    }
    void colourAndProgress() {
        QFETCH(qint64, totalSeconds);
        QFETCH(QColor, color);
        QFETCH(double, progress);
        QCOMPARE(TimerDisplay::timerColor(seconds(totalSeconds)), color);
        QCOMPARE(TimerDisplay::progress(seconds(totalSeconds)), progress);
    }

    void partSecondsAreDropped() {
        // 330.999999 seconds count as 330. Below, 299.999999 count as 299 and stay blue; rounding
        // would give 300 and turn the colour green.
        QCOMPARE(TimerDisplay::progress(microseconds(330'999'999)), 330 / 359999.0);
        QCOMPARE(TimerDisplay::timerColor(microseconds(299'999'999)), QColor(0x4F, 0xC3, 0xF7));
    }

    void legendAndStartLabels() {
        // With zero hours the legend has no H, just as formatTime() leaves the hours out. These
        // texts are the source language's, so no translation may be installed here.
        QCOMPARE(TimerDisplay::legend(0), QStringLiteral("M    S"));
        QCOMPARE(TimerDisplay::legend(1), QStringLiteral("H    M    S"));
        QCOMPARE(TimerDisplay::startText(TimerStart::immediate), QStringLiteral("NOW"));
        QCOMPARE(TimerDisplay::startText(TimerStart::atTemp), QStringLiteral("@TEMP"));
        QCOMPARE(TimerDisplay::startText(TimerStart::manual), QStringLiteral("MANUAL"));
    }

    // Every painted caption is the language's own, whole and inside the ring, at 8 pixels
    // where it fits and never below 6.
    void captionsFitTheRingInEveryLanguage_data() {
        QTest::addColumn<QString>("language");
        for (const UiLanguage::Choice& choice : UiLanguage::available()) {
            QTest::newRow(qPrintable(choice.code)) << choice.code;
        }
    }
    void captionsFitTheRingInEveryLanguage() {
        QFETCH(QString, language);
        // The guard is set before the installation because a failed check returns from the
        // function at once; the translators are removed on that path too.
        const auto cleanup = qScopeGuard(removeTranslations);
        QCOMPARE(UiLanguage::install(*qApp, language), language);
        const bool english = language == UiLanguage::sourceLanguage;

        QStringList captions;
        for (const TimerStart start :
             {TimerStart::immediate, TimerStart::atTemp, TimerStart::manual}) {
            const QString text = TimerDisplay::startText(start);
            const TimerDisplay::StartLabel label = TimerDisplay::startLabel(start);
            captions << text;
            // The label may lie over the ring's stroke, as in English, but never past it.
            for (const QPointF& point : outline(label.pill, 8)) {
                QVERIFY2(within(50, point), qPrintable(text));
            }
            // The text is measured in the label's own font, which may have been shrunk to fit.
            QVERIFY2(QFontMetricsF(label.font).horizontalAdvance(text) <= label.text.width(),
                     qPrintable(text));
            // The text box is shrunk by 0.01 at top and bottom, so a rounding difference in height
            // does not fail the check. Its sides get no such slack.
            QVERIFY(label.pill.contains(label.text.adjusted(0, 0.01, 0, -0.01)));
            QVERIFY(label.font.pixelSize() >= 6);
            if (english) {
                QCOMPARE(label.font.pixelSize(), 8);
            }
        }
        for (const QString& digits : {QStringLiteral("01:05:30"), QStringLiteral("05:30")}) {
            // Eight characters, as in 01:05:30, mean that hours are shown; five, as in 05:30, mean
            // that they are not.
            const QString legend = TimerDisplay::legend(digits.size() > 5 ? 1 : 0);
            const TimerDisplay::Legend layout = TimerDisplay::legendLayout(digits, legend, 60);
            captions << layout.texts;
            // One caption belongs to each group of digits: two colons give three captions, one
            // colon gives two. The boxes and texts are matched by index below.
            QCOMPARE(layout.captions.size(), digits.count(QLatin1Char(':')) + 1);
            QVERIFY(layout.font.pixelSize() >= 6);
            for (qsizetype i = 0; i < layout.captions.size(); ++i) {
                const QRectF& caption = layout.captions[i];
                QVERIFY2(QFontMetricsF(layout.font).horizontalAdvance(layout.texts[i]) <=
                             caption.width() + 0.01,
                         qPrintable(layout.texts[i]));
                // The captions must stay within the inner edge of the stroke, unlike the start
                // label. Radius 0 tests the corners of the box.
                for (const QPointF& point : outline(caption, 0)) {
                    QVERIFY2(within(46, point), qPrintable(layout.texts[i]));
                }
                if (i > 0) {
                    // Neighbouring captions run from left to right with at least one pixel between
                    // them.
                    QVERIFY2(layout.captions[i - 1].right() + 1 <= caption.left(),
                             qPrintable(legend));
                }
            }
        }
        const QStringList inEnglish{QStringLiteral("NOW"),    QStringLiteral("@TEMP"),
                                    QStringLiteral("MANUAL"), QStringLiteral("H"),
                                    QStringLiteral("M"),      QStringLiteral("S")};
        if (!english) {
            QVERIFY2(
                captions.filter(QRegularExpression(QStringLiteral("^(NOW|@TEMP|H)$"))).isEmpty(),
                qPrintable(captions.join(QLatin1Char('|'))));
        } else {
            for (const QString& caption : captions) {
                QVERIFY(inEnglish.contains(caption));
            }
        }
    }

    void longestTimerDrawsTheWholeRing() {
        const QImage image = TimerDisplay(seconds(359999), TimerStart::immediate).grab().toImage();
        const QColor orange(0xFF, 0x8A, 0x65);
        // Centre line of the ring (radius 48) at twelve, three, six and nine o'clock.
        QCOMPARE(image.pixelColor(50, 2), orange);
        QCOMPARE(image.pixelColor(98, 50), orange);
        QCOMPARE(image.pixelColor(50, 98), orange);
        QCOMPARE(image.pixelColor(2, 50), orange);
    }

    void shortTimerLeavesMostOfTheTrackGrey() {
        // 25 hours are 90000 of 359999 seconds, about 0.25 of the ring or 90 degrees, so three
        // o'clock must be coloured.
        const QImage image = TimerDisplay(hours(25), TimerStart::immediate).grab().toImage();
        const QColor track(0x3D, 0x3D, 0x3D);
        QCOMPARE(image.pixelColor(50, 98), track); // a quarter of the way is past six o'clock
        QVERIFY(image.pixelColor(98, 50) != track);
    }

    void zeroDurationShowsOnlyTheTrack() {
        const QImage image = TimerDisplay(seconds(0), TimerStart::manual).grab().toImage();
        // Twelve o'clock is sampled as well, so a zero-length arc must not leave even the dot of a
        // round cap there.
        QCOMPARE(image.pixelColor(50, 2), QColor(0x3D, 0x3D, 0x3D));
        QCOMPARE(image.pixelColor(98, 50), QColor(0x3D, 0x3D, 0x3D));
    }
};

// The pixel and font checks need the application that this macro's main() creates before the test
// object.
QTEST_MAIN(TestTimerDisplay)
#include "test_timer_display.moc"
