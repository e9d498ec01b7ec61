/*
 * Checks the theme in its sources, its values and on the screen. One test reads the source tree
 * for colours written by hand, others compare the style sheet, the application's palette and the
 * text styles with expected values, and one opens a real drop-down to look at its shape.
 * QTEST_MAIN supplies the application object they share and runs the private slots. The build must
 * define HOBWRIGHT_SOURCE_DIR as the folder to scan.
 */
#include "theme/hobwright_theme.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>

using namespace hobwright;

// There is no init() or cleanup(), so a look applied to the application stays for the tests after
// it. A test that depends on the look calls apply() itself.
class TestHobwrightTheme : public QObject {
    Q_OBJECT

private slots:
    // Colours are named in the theme and used by name everywhere else, so that the look is
    // changed in one place. The recipes' own colours are the catalogue's data, defined once
    // beside the rules that choose them. Every way of writing a colour counts: QColor built or
    // declared from numbers or a name, "#rgb" and its longer forms, style sheet functions, bare
    // 0xRRGGBB values and Qt's named colours; transparent and black are left to clear a picture
    // and paint a mask, which shows no colour of its own.
    void noColourIsWrittenOutsideTheTheme() {
        // The raw strings join into one pattern, in which \x22 stands for a double quote. The word
        // boundary after the hex digits keeps "#define" out: "def" would pass as three digits, but
        // the "i" that follows is no boundary.
        const QRegularExpression literal(
            QStringLiteral(R"(#(?:[0-9A-Fa-f]{8}|[0-9A-Fa-f]{6}|[0-9A-Fa-f]{3})\b)"
                           R"(|\bQColor\s*[({]\s*[\x22\d])"
                           R"(|\bQColor\s+\w+\s*[({]\s*[\x22\d])"
                           R"(|\bQColor::from\w+\(\s*[\x22\d])"
                           R"(|\bset(?:Rgb|Hsv|Hsl|Cmyk|NamedColor)\w*\(\s*[\x22\d])"
                           R"(|\bqRgba?\(\s*\d)"
                           R"(|\b(?:rgb|hsl|hsv)a?\(\s*\d)"
                           R"(|\b0x[0-9A-Fa-f]{6}\b)"
                           R"(|\bQt::(?:white|gray|lightGray|red|green|blue|cyan|magenta|yellow)\b)"
                           R"(|\bQt::dark(?:Gray|Red|Green|Blue|Cyan|Magenta|Yellow)\b)"));
        // The pattern is tried on samples first. If it stopped matching one of these spellings,
        // the scan below would find nothing and pass for the wrong reason.
        for (const char* written :
             {"color: #3D3D3D;", "color: #fff;", "QColor(\"#80ff6b00\")",
              "QColor(0x4C, 0xAF, 0x50)", "QColor(255, 0, 0)", "QColor{0x3D, 0x3D, 0x3D}",
              "QColor { 61, 61, 61 }", "inline const QColor shade{0x3D, 0x3D, 0x3D};",
              "QColor glow(255, 107, 0);", "QColor named(\"white\");", "QColor::fromRgb(255, 0, 0)",
              "setRgbF(1.0, 0, 0)", "qRgba(255, 107, 0, 38)", "rgba(255, 107, 0, 38)",
              "hsl(24, 100%, 50%)", "return 0xFF6B00;", "painter.setPen(Qt::white);",
              "QColor(Qt::darkGray)"}) {
            QVERIFY2(QString::fromLatin1(written).contains(literal), written);
        }
        // The opposite samples: code that names a colour, or only looks like one, must not be
        // reported.
        for (const char* named :
             {"#include <QColor>", "#define HOBWRIGHT", "QColor(QRgb(bandColor(t)))",
              "const QColor selected = palette::border;", "QColor dimmed(palette::surface);",
              "pixmap.fill(Qt::transparent);", "maskPainter.fillPath(corners, Qt::black);",
              "setRgba(qRound(r * keep), 0, 0)", "Qt::AlignRight"}) {
            QVERIFY2(!QString::fromLatin1(named).contains(literal), named);
        }
        // These are relative to the source folder and must match what relativeFilePath() returns;
        // a file moved elsewhere is scanned like the rest.
        const QStringList catalogue{QStringLiteral("utils/recipe_color.cpp"),
                                    QStringLiteral("utils/recipe_category.cpp")};
        const QDir sources(QStringLiteral(HOBWRIGHT_SOURCE_DIR));
        QStringList found;
        int read = 0;
        QDirIterator files(sources.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = sources.relativeFilePath(files.next());
            if (path.startsWith(QLatin1String("theme/")) || catalogue.contains(path)) {
                continue;
            }
            QFile file(sources.filePath(path));
            QVERIFY(file.open(QIODevice::ReadOnly));
            ++read;
            // The whole file at once, so that a colour written over two lines is found too.
            const QString text = QString::fromUtf8(file.readAll());
            for (const QRegularExpressionMatch& match : literal.globalMatch(text)) {
                // Cuts out the line where the match starts. With line breaks at 19 and 40 around a
                // match at 25, mid(20, 20) is taken. On the first line `start` is -1 and the cut
                // begins at 0; on a last line without a break `end` is -1 and it runs to the end
                // of the text.
                const qsizetype start = text.lastIndexOf(QLatin1Char('\n'), match.capturedStart());
                const qsizetype end = text.indexOf(QLatin1Char('\n'), match.capturedStart());
                found << QStringLiteral("%1:%2: %3")
                             .arg(path)
                             .arg(text.left(match.capturedStart()).count(QLatin1Char('\n')) + 1)
                             .arg(text.mid(start + 1, end < 0 ? -1 : end - start - 1).trimmed());
            }
        }
        // Guards against a wrong folder: with no files read, `found` would be empty and the next
        // check would pass.
        QVERIFY(read > 100);
        // The matches are collected and shown together, so one run lists every place to change.
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // The halo's last number is an alpha out of 255: 16 % of 255 is 40.8, rounded to 41.
    void styleSheetNamesOnlyPaletteColours() {
        const QString sheet = HobwrightTheme::styleSheet();
        // Letters alone in braces would be a name that no colour was put in place of. A rule's own
        // braces do not match as long as they hold a colon or a space.
        QVERIFY(!sheet.contains(QRegularExpression(QStringLiteral("\\{[a-zA-Z]+\\}"))));
        // QColor::name() writes its hex digits in lower case, and the sheet may use either.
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

    // A drop-down's list opens with the rounded corners of the field it drops from.
    void dropDownListsOpenRounded() {
        HobwrightTheme::apply(*qApp);
        QWidget window;
        auto* field = new QComboBox(&window);
        field->addItems({QStringLiteral("All"), QStringLiteral("Eggs"), QStringLiteral("Other")});
        field->setGeometry(20, 20, 200, 36);
        window.resize(300, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        field->showPopup();
        QWidget* popup = field->view()->window();
        // The popup may take a moment to appear, so this keeps trying; the mask is read only once
        // it is up.
        QTRY_VERIFY(popup->isVisible());
        const QRegion shape = popup->mask();
        // A widget without a mask returns an empty region. That contains no point at all, so the
        // corner checks alone would pass for a plain square popup.
        QVERIFY(!shape.isEmpty());
        const QRect box = popup->rect();
        for (const QPoint corner :
             {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
            QVERIFY(!shape.contains(corner));
        }
        QVERIFY(shape.contains(box.center()));
        // The middle of the top edge must still belong to the shape: the rounding takes away the
        // corners, not a whole row.
        QVERIFY(shape.contains(QPoint(box.center().x(), box.top())));
        field->hidePopup();
    }

    void textStyles_data() {
        // Each row below must give its values in this order and with exactly these types, hence
        // the int() around the font weights. textStyles() fetches them by the column names.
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
        // The size must be set in pixels: pixelSize() returns -1 for a font whose size was given
        // in points.
        QCOMPARE(font.pixelSize(), size);
        QCOMPARE(int(font.weight()), weight);
        QCOMPARE(HobwrightTheme::textColor(style), color);
        // Compares two booleans, so it also fails when a style that should not be monospaced uses
        // that family.
        QCOMPARE(font.family() == HobwrightTheme::monoFamily(), mono);
    }

    void embeddedMonospaceFontIsUsedWhenPresent() {
        const QString family = HobwrightTheme::monoFamily();
        QVERIFY(!family.isEmpty());
        // Without the embedded font only the check for a non-empty family applies, and the test is
        // reported as skipped rather than passed.
        if (!QFile::exists(QStringLiteral(":/fonts/RobotoMono_400Regular.ttf"))) {
            QSKIP("RobotoMono not embedded in this build");
        }
        QCOMPARE(family, QStringLiteral("Roboto Mono"));
    }
};

QTEST_MAIN(TestHobwrightTheme)
#include "test_hobwright_theme.moc"
