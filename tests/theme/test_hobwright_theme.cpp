#include "theme/hobwright_theme.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>

using namespace hobwright;

class TestHobwrightTheme : public QObject {
    Q_OBJECT

private slots:
    void styleSheetNamesOnlyPaletteColours() {
        const QString sheet = HobwrightTheme::styleSheet();
        QVERIFY(!sheet.contains(QRegularExpression(QStringLiteral("\\{[a-zA-Z]+\\}"))));
        QVERIFY(sheet.contains(palette::primary.name(), Qt::CaseInsensitive));
        QVERIFY(sheet.contains(palette::raised.name(), Qt::CaseInsensitive));
        // The slider's halo is the accent at 16 % opacity.
        QVERIFY(sheet.contains(QStringLiteral("rgba(255, 107, 0, 41)")));
    }

    void applySetsTheDarkLook() {
        HobwrightTheme::apply(*qApp);
        QCOMPARE(qApp->palette().color(QPalette::Window), palette::surface);
        QCOMPARE(qApp->palette().color(QPalette::Highlight), palette::primary);
    }

    void textStyles_data() {
        QTest::addColumn<TextStyle>("style");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("weight");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<bool>("mono");
        QTest::newRow("display large")
            << TextStyle::displayLarge << 48 << int(QFont::Bold) << palette::textPrimary << true;
        QTest::newRow("headline large") << TextStyle::headlineLarge << 20 << int(QFont::DemiBold)
                                        << palette::textPrimary << false;
        QTest::newRow("title small")
            << TextStyle::titleSmall << 12 << int(QFont::Medium) << palette::textSecondary << false;
        QTest::newRow("body medium")
            << TextStyle::bodyMedium << 13 << int(QFont::Normal) << palette::textSecondary << false;
        QTest::newRow("label small")
            << TextStyle::labelSmall << 10 << int(QFont::Medium) << palette::textTertiary << false;
    }

    void textStyles() {
        QFETCH(TextStyle, style);
        QFETCH(int, size);
        QFETCH(int, weight);
        QFETCH(QColor, color);
        QFETCH(bool, mono);
        const QFont font = HobwrightTheme::font(style);
        QCOMPARE(font.pixelSize(), size);
        QCOMPARE(int(font.weight()), weight);
        QCOMPARE(HobwrightTheme::textColor(style), color);
        QCOMPARE(font.family() == HobwrightTheme::monoFamily(), mono);
    }

    void embeddedMonospaceFontIsUsedWhenPresent() {
        const QString family = HobwrightTheme::monoFamily();
        QVERIFY(!family.isEmpty());
        if (!QFile::exists(QStringLiteral(":/fonts/RobotoMono_400Regular.ttf"))) {
            QSKIP("RobotoMono not embedded in this build");
        }
        QCOMPARE(family, QStringLiteral("Roboto Mono"));
    }
};

QTEST_MAIN(TestHobwrightTheme)
#include "test_hobwright_theme.moc"
