// The contrast of every pair of colours the looks put side by side, measured as accessibility
// guidelines do. The high-contrast look must reach 4.5:1 for text and 3:1 for controls, focus
// rings and the chosen card; the standard look keeps its own colours, and its figures are
// printed beside the others.
#include "models/recipe.h"
#include "models/temperature_unit.h"
#include "support/recipe_fixtures.h"
#include "theme/contrast.h"
#include "theme/hobwright_theme.h"
#include "theme/theme_look.h"
#include "widgets/list/recipe_card_delegate.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>

using namespace hobwright;

Q_DECLARE_METATYPE(hobwright::Look)

namespace {

constexpr double textMinimum = 4.5;
constexpr double controlMinimum = 3.0;

QString lookName(Look look) {
    return look == Look::highContrast ? QStringLiteral("high contrast")
                                      : QStringLiteral("standard");
}

// One recipe for each rule and temperature band that gives a recipe its colour.
const std::vector<std::pair<QString, int>>& colouredRecipes() {
    static const std::vector<std::pair<QString, int>> recipes{
        {QStringLiteral("Dark Chocolate"), 120}, {QStringLiteral("Egg Custard"), 180},
        {QStringLiteral("Salmon"), 120},         {QStringLiteral("Ghee"), 250},
        {QStringLiteral("Green Tea"), 175},      {QStringLiteral("Beef Stock"), 200},
        {QStringLiteral("Blanch"), 212},         {QStringLiteral("Caramel"), 340},
        {QStringLiteral("Wok Sear"), 450},       {QStringLiteral("Pork Chop"), 375},
        {QStringLiteral("Pancakes"), 375},       {QStringLiteral("Spice Bloom"), 300},
        {QStringLiteral("Plain"), 100},          {QStringLiteral("Plain"), 200},
        {QStringLiteral("Plain"), 300},          {QStringLiteral("Plain"), 450},
    };
    return recipes;
}

void addPair(Look look, const QString& pair, const QColor& front, const QColor& back,
             double minimum) {
    QTest::newRow(qPrintable(lookName(look) + QStringLiteral(": ") + pair))
        << look << front << back << minimum;
}

void addPairsOf(Look look) {
    ThemeLook::use(look);
    const ThemeLook t = ThemeLook::of(look);
    const std::pair<const char*, QColor> grounds[] = {
        {"window", t.surface}, {"cards and dialogs", t.raised}, {"the chosen card", t.cardChosen}};
    for (const auto& [ground, colour] : grounds) {
        const QString on = QStringLiteral(" on ") + QLatin1String(ground);
        addPair(look, QStringLiteral("text") + on, t.textPrimary, colour, textMinimum);
        addPair(look, QStringLiteral("secondary text") + on, t.textSecondary, colour, textMinimum);
        addPair(look, QStringLiteral("tertiary text") + on, t.textTertiary, colour, textMinimum);
        addPair(look, QStringLiteral("accent text") + on, t.primary, colour, textMinimum);
        addPair(look, QStringLiteral("error text") + on, t.error, colour, textMinimum);
    }
    addPair(look, QStringLiteral("field text"), t.textPrimary, t.raised, textMinimum);
    addPair(look, QStringLiteral("field hint"), t.textTertiary, t.raised, textMinimum);
    addPair(look, QStringLiteral("text on accent buttons"), t.onPrimary, t.primary, textMinimum);
    addPair(look, QStringLiteral("text on pressed accent buttons"), t.onPrimary, t.primaryPressed,
            textMinimum);
    addPair(look, QStringLiteral("text on error buttons"), t.onError, t.error, textMinimum);
    addPair(look, QStringLiteral("chosen menu entry"), t.onSelectedFill, t.selectedFill,
            textMinimum);
    // Text that cannot be used now needs no contrast, but it must not pass for usable text.
    addPair(look, QStringLiteral("unavailable menu entry on menus"), t.disabledText, t.raised,
            controlMinimum);
    addPair(look, QStringLiteral("unavailable text against available"), t.textPrimary,
            t.disabledText, 2.0);

    QSet<QRgb> seen;
    for (const auto& [name, temperature] : colouredRecipes()) {
        const QColor recipe = HobwrightTheme::recipeColor(name, temperature);
        if (seen.contains(recipe.rgb())) {
            continue;
        }
        seen.insert(recipe.rgb());
        const ChipColors chip = HobwrightTheme::chipColors(recipe);
        const QString pair = QStringLiteral("chip text %1").arg(recipe.name());
        addPair(look, pair + QStringLiteral(" on a card"), chip.text,
                contrast::over(chip.fill, t.raised), textMinimum);
        addPair(look, pair + QStringLiteral(" on the chosen card"), chip.text,
                contrast::over(chip.fill, t.cardChosen), textMinimum);
    }

    addPair(look, QStringLiteral("field and button outline on window"), t.border, t.surface,
            controlMinimum);
    addPair(look, QStringLiteral("field and button outline on dialogs"), t.border, t.raised,
            controlMinimum);
    addPair(look, QStringLiteral("focused field outline"), t.primary, t.raised, controlMinimum);
    addPair(look, QStringLiteral("accent button and slider on window"), t.primary, t.surface,
            controlMinimum);
    addPair(look, QStringLiteral("accent button and slider on dialogs"), t.primary, t.raised,
            controlMinimum);
    addPair(look, QStringLiteral("focus ring on window"), t.focusRing, t.surface, controlMinimum);
    addPair(look, QStringLiteral("focus ring on cards and dialogs"), t.focusRing, t.raised,
            controlMinimum);
    // The ring lies inside the control with a dark line within it: on a filled button, that
    // line stands against the accent, and the ring against the line.
    addPair(look, QStringLiteral("focus ring's inner line on accent buttons"), t.surface, t.primary,
            controlMinimum);
    addPair(look, QStringLiteral("lit intensity bar against unlit"), t.primary, t.unlit,
            controlMinimum);
    addPair(look, QStringLiteral("dialog edge on the dimmed window"), t.dialogEdge,
            contrast::over(t.barrier, t.surface), controlMinimum);
    // Marked by an outline where the look has one, else by the fill alone.
    if (t.selectionMarkWidth > 0) {
        addPair(look, QStringLiteral("chosen card's outline against the others'"), t.selectionMark,
                t.border, controlMinimum);
        addPair(look, QStringLiteral("chosen card's outline on window"), t.selectionMark, t.surface,
                controlMinimum);
    } else {
        addPair(look, QStringLiteral("chosen card against the others"), t.cardChosen, t.raised,
                controlMinimum);
    }
    ThemeLook::use(Look::standard);
}

} // namespace

class TestThemeContrast : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { ThemeLook::use(Look::standard); }

    // Figures published for colours of the standard look, and the best-known grey on white.
    void ratioMatchesPublishedFigures_data() {
        QTest::addColumn<QColor>("front");
        QTest::addColumn<QColor>("back");
        QTest::addColumn<double>("expected");
        QTest::newRow("grey 767676 on white")
            << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::newRow("white on FF6B00") << QColor(Qt::white) << QColor(0xFF, 0x6B, 0x00) << 2.86;
        QTest::newRow("707070 on 1A1A1A")
            << QColor(0x70, 0x70, 0x70) << QColor(0x1A, 0x1A, 0x1A) << 3.51;
        QTest::newRow("707070 on 2D2D2D")
            << QColor(0x70, 0x70, 0x70) << QColor(0x2D, 0x2D, 0x2D) << 2.78;
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("half-transparent white over black, against black")
            << contrast::over(QColor(255, 255, 255, 128), QColor(Qt::black)) << QColor(Qt::black)
            << 5.32;
    }
    void ratioMatchesPublishedFigures() {
        QFETCH(QColor, front);
        QFETCH(QColor, back);
        QFETCH(double, expected);
        QVERIFY2(std::abs(contrast::ratio(front, back) - expected) < 0.01,
                 qPrintable(QString::number(contrast::ratio(front, back), 'f', 3)));
    }

    void pairsMeetTheirThresholds_data() {
        QTest::addColumn<Look>("look");
        QTest::addColumn<QColor>("front");
        QTest::addColumn<QColor>("back");
        QTest::addColumn<double>("minimum");
        addPairsOf(Look::standard);
        addPairsOf(Look::highContrast);
    }
    void pairsMeetTheirThresholds() {
        QFETCH(Look, look);
        QFETCH(QColor, front);
        QFETCH(QColor, back);
        QFETCH(double, minimum);
        const double ratio = contrast::ratio(front, back);
        const QString figure = QStringLiteral("%1 on %2: %3:1 (at least %4:1)")
                                   .arg(front.name(), back.name())
                                   .arg(ratio, 0, 'f', 2)
                                   .arg(minimum, 0, 'f', 1);
        qInfo("%s | %s", QTest::currentDataTag(), qPrintable(figure));
        if (look == Look::highContrast) {
            QVERIFY2(ratio >= minimum, qPrintable(figure));
        }
    }

    // In high contrast the chosen card stands out by a thick outline and a check mark, not by
    // its colour alone: the card is painted as the list paints it, chosen and not.
    void highContrastMarksTheChosenCardByOutlineAndCheck() {
        ThemeLook::use(Look::highContrast);
        const Recipe recipe = testing::makeRecipe(QStringLiteral("Tea"), 175);
        const QRect row(0, 0, 360, RecipeCardDelegate::cardHeight + 2 * 4);
        const auto painted = [&](bool chosen) {
            QImage image(row.size(), QImage::Format_RGB32);
            image.fill(palette::surface);
            QPainter painter(&image);
            RecipeCardDelegate::paintCard(painter, row, recipe, chosen,
                                          TemperatureUnit::fahrenheit);
            return image;
        };
        const QImage chosen = painted(true);
        const QImage other = painted(false);
        const int middle = row.height() / 2;
        const int left = RecipeCardDelegate::cardMarginX;
        // Three pixels of outline at the card's left edge.
        for (int x = left; x < left + 3; ++x) {
            QCOMPARE(chosen.pixelColor(x, middle), palette::selectionMark);
            QVERIFY(other.pixelColor(x, middle) != palette::selectionMark);
        }
        // The check mark: pixels of the mark's colour inside the card, where the other has none.
        const auto markPixels = [&](const QImage& image) {
            int count = 0;
            for (int y = 12; y < row.height() - 12; ++y) {
                for (int x = left + 12; x < row.width() - left - 12; ++x) {
                    count += image.pixelColor(x, y) == palette::selectionMark ? 1 : 0;
                }
            }
            return count;
        };
        QVERIFY2(
            markPixels(chosen) > markPixels(other) + 40,
            qPrintable(
                QStringLiteral("%1 against %2").arg(markPixels(chosen)).arg(markPixels(other))));
    }
};

QTEST_MAIN(TestThemeContrast)
#include "test_theme_contrast.moc"
