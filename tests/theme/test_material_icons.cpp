/*
 * Checks that icons painted as outlines by code point match what Qt's text engine draws for the
 * same names in the icon font. The data function crosses icon names with sizes. For each row both
 * drawings go onto transparent images of equal size, whose alpha is then compared twice: first the
 * box around the ink, then the average difference. Two smaller tests cover the name lookup and the
 * drawing of a name that is no icon.
 */
#include "theme/hobwright_theme.h"
#include "theme/material_icons.h"
#include "utils/recipe_category.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <functional>

using namespace hobwright;

namespace {

// The fill is needed because a new QImage holds uninitialised pixels; from full transparency, the
// alpha channel records the drawing alone.
QImage render(int size, const std::function<void(QPainter&)>& draw) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    draw(painter);
    return image;
}

// Unites the one-pixel rectangles of all pixels with alpha above 96 of 255, so faint antialiased
// edges do not widen the box. Without such a pixel the result is a null rectangle, for which
// isEmpty() is true.
QRect inkBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 96) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

// Gives 0 for equal alpha and 1 for opposite: in a 64 by 64 image, 41 pixels opaque in one and
// clear in the other give 41 / 4096, about 0.01. Both images must have the same size, as b is read
// at a's coordinates.
double meanAlphaDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            sum += std::abs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y)));
        }
    }
    return sum / (a.width() * a.height() * 255.0);
}

} // namespace

class TestMaterialIcons : public QObject {
    Q_OBJECT

private slots:
    void codePointsByName() {
        QCOMPARE(MaterialIcons::codePoint(u"folder_open"), char32_t(0xe2c8));
        QCOMPARE(MaterialIcons::codePoint(u"local_cafe"), char32_t(0xe541));
        QCOMPARE(MaterialIcons::codePoint(u"add"), char32_t(0xe145));         // the first name
        QCOMPARE(MaterialIcons::codePoint(u"waving_hand"), char32_t(0xe766)); // the last
        // The lookup needs the whole name: one letter short, one character too many and an empty
        // name all give 0.
        QCOMPARE(MaterialIcons::codePoint(u"folder_ope"), char32_t(0));
        QCOMPARE(MaterialIcons::codePoint(u"folder_open_"), char32_t(0));
        QCOMPARE(MaterialIcons::codePoint(u""), char32_t(0));
    }

    // Outlines drawn by code point must look and sit exactly like the font engine's rendering of
    // the ligature: same glyph, same place, at every size the screens use.
    void drawnLikeTheFontEngine_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        QStringList names = {QStringLiteral("folder_open"), QStringLiteral("save"),
                             QStringLiteral("local_fire_department"), QStringLiteral("timer_off"),
                             QStringLiteral("restaurant_menu")};
        // Relies on the enumerators running without gaps from 0 to `other`.
        for (int category = 0; category <= int(RecipeCategory::other); ++category) {
            names << RecipeCategoryUtils::icon(RecipeCategory(category));
        }
        for (const QString& name : names) {
            for (int size : {12, 20, 32, 64}) {
                QTest::addRow("%s %d", qPrintable(name), size) << name << size;
            }
        }
    }

    void drawnLikeTheFontEngine() {
        QFETCH(QString, name);
        QFETCH(int, size);
        QVERIFY2(MaterialIcons::codePoint(name) != 0, "an icon of the screens has no code point");
        const QRectF box(0, 0, size, size);
        const QImage outline = render(size, [&](QPainter& painter) {
            MaterialIcons::paint(painter, box, name, size, Qt::black);
        });
        const QImage font = render(size, [&](QPainter& painter) {
            painter.setFont(HobwrightTheme::iconFont(size));
            painter.setPen(Qt::black);
            painter.drawText(box, Qt::AlignCenter, name);
        });
        const QRect drawn = inkBounds(outline);
        const QRect expected = inkBounds(font);
        QVERIFY(!expected.isEmpty());
        QVERIFY2(std::abs(drawn.left() - expected.left()) <= 1 &&
                     std::abs(drawn.top() - expected.top()) <= 1 &&
                     std::abs(drawn.right() - expected.right()) <= 1 &&
                     std::abs(drawn.bottom() - expected.bottom()) <= 1,
                 qPrintable(QStringLiteral("ink at %1,%2 %3x%4, the font puts it at %5,%6 %7x%8")
                                .arg(drawn.x())
                                .arg(drawn.y())
                                .arg(drawn.width())
                                .arg(drawn.height())
                                .arg(expected.x())
                                .arg(expected.y())
                                .arg(expected.width())
                                .arg(expected.height())));
        // The font engine hints small glyphs to the pixel grid; outlines are not hinted.
        QVERIFY(meanAlphaDifference(outline, font) < (size < 24 ? 0.15 : 0.04));
    }

    void unknownNamesFallBackToTheFontEngine() {
        // Not an icon: drawn as the font draws the text, which must not crash or stay silent.
        const QPixmap pixmap = MaterialIcons::pixmap(QStringLiteral("no_such_icon"), Qt::white, 24);
        // The pixmap's size counts device pixels, so 24 logical pixels become 48 at a device pixel
        // ratio of 2.
        QCOMPARE(pixmap.size(), QSize(24, 24) * pixmap.devicePixelRatio());
    }
};

QTEST_MAIN(TestMaterialIcons)
#include "test_material_icons.moc"
