/*
 * Gives the application its look. apply() installs the Fusion style, a palette, a base font and
 * one style sheet; the other methods hand out matching fonts, colours, icons and escaped texts.
 * Colours start in palette::* and reach a sheet through styled(), which swaps {role} names for
 * them. Fonts come from compiled-in resources that are registered and loaded at first need, so an
 * application object must exist by then. The loaded monospaced family and some once-only flags are
 * the state kept here between calls.
 */
#include "theme/hobwright_theme.h"

#include <QTextDocument>

#include "theme/contrast.h"
#include "theme/hint_color_keeper.h"
#include "theme/material_icons.h"
#include "theme/rounded_popups.h"
#include "utils/recipe_color.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QStyleFactory>
#include <QWidget>

#include <array>
#include <utility>

// Resources compiled into a static library are registered by hand.
static void registerResources() {
    // This has to stay outside the namespace: Q_INIT_RESOURCE declares the function it calls in
    // the scope around it, and inside hobwright the linker would look for a name that does not
    // exist.
    Q_INIT_RESOURCE(resources);
    Q_INIT_RESOURCE(fonts);
}

namespace hobwright {

namespace {

// Size and letter spacing are in pixels; a spacing of 0 leaves the font's own, and `monospaced`
// takes monoFamily() in place of the application's font.
struct StyleValues {
    int pixelSize;
    QFont::Weight weight;
    QColor color;
    qreal letterSpacing;
    bool monospaced;
};

StyleValues styleValues(TextStyle style) {
    using W = QFont::Weight;
    switch (style) {
    case TextStyle::displayLarge:
        return {48, W::Bold, palette::textPrimary, 0, true};
    case TextStyle::displayMedium:
        return {36, W::Bold, palette::textPrimary, 0, true};
    case TextStyle::displaySmall:
        return {24, W::Bold, palette::textPrimary, 0, true};
    case TextStyle::headlineLarge:
        return {20, W::DemiBold, palette::textPrimary, 0.5, false};
    case TextStyle::headlineMedium:
        return {18, W::DemiBold, palette::textPrimary, 0, false};
    case TextStyle::headlineSmall:
        return {16, W::DemiBold, palette::textPrimary, 0, false};
    case TextStyle::titleLarge:
        return {16, W::Medium, palette::textPrimary, 0, false};
    case TextStyle::titleMedium:
        return {14, W::Medium, palette::textPrimary, 0, false};
    case TextStyle::titleSmall:
        return {12, W::Medium, palette::textSecondary, 0, false};
    case TextStyle::bodyLarge:
        return {14, W::Normal, palette::textPrimary, 0, false};
    case TextStyle::bodyMedium:
        return {13, W::Normal, palette::textSecondary, 0, false};
    case TextStyle::bodySmall:
        return {12, W::Normal, palette::textTertiary, 0, false};
    case TextStyle::labelLarge:
        return {14, W::Medium, palette::textPrimary, 0.5, false};
    case TextStyle::labelMedium:
        return {12, W::Medium, palette::textSecondary, 0, false};
    case TextStyle::labelSmall:
        return {10, W::Medium, palette::textTertiary, 1.0, false};
    }
    // Without a default label above, compilers can warn of a style that has no row. A value that
    // matches no case looks like bodyLarge.
    return {14, W::Normal, palette::textPrimary, 0, false};
}

// The style sheet names the palette's colours as {role}; they are filled in below, so every
// colour of the look is defined once, in palette::*.
const char* const styleTemplate = R"(
QWidget { color: {text}; }
QMainWindow { background: {surface}; }
QDialog { background: {raised}; }
QToolTip { background: {raised}; color: {text}; border: 1px solid {border}; padding: 4px; }

QPushButton {
    background: {primary}; color: {onPrimary}; border: none; border-radius: 6px;
    padding: 12px 24px; font-weight: 500;
}
QPushButton:hover { background: {primaryHover}; }
QPushButton:disabled { background: {disabledFill}; color: {disabledText}; }
QPushButton[kind="outlined"] {
    background: transparent; color: {text}; border: 1px solid {border};
}
QPushButton[kind="outlined"]:hover { background: {raised}; }
QPushButton[kind="text"] { background: transparent; color: {primary}; padding: 8px 12px; }
QPushButton[kind="text"]:hover { background: {raised}; }

QToolButton {
    background: transparent; color: {text}; border: none; border-radius: 6px; padding: 6px;
}
QToolButton:hover { background: {raised}; }
QToolButton:disabled { color: {disabledText}; }
QToolButton::menu-indicator { image: none; width: 0px; }
QPushButton:focus, QToolButton:focus { outline: none; }

QLineEdit, QComboBox, QSpinBox, QTextEdit, QPlainTextEdit {
    background: {raised}; color: {text}; border: 1px solid {border}; border-radius: 6px;
    padding: 8px 12px; selection-background-color: {primary};
}
QLineEdit:focus, QComboBox:focus, QSpinBox:focus, QTextEdit:focus, QPlainTextEdit:focus {
    border: 2px solid {primary};
}
QComboBox::drop-down {
    subcontrol-origin: padding; subcontrol-position: center right; width: 24px; border: none;
    background: transparent;
}
QComboBox::down-arrow { image: url(:/arrow_drop_down.png); width: 10px; height: 6px; }
QComboBox QAbstractItemView {
    background: {raised}; border: 1px solid {border}; border-radius: 6px;
    selection-background-color: {selectedFill};
    selection-color: {onSelectedFill};
}

QMenu { background: {raised}; border: 1px solid {border}; border-radius: 6px; padding: 4px 0px; }
QMenu::item { padding: 8px 24px 8px 12px; color: {text}; }
QMenu::item:selected { background: {selectedFill}; color: {onSelectedFill}; }
QMenu::separator { height: 1px; background: {border}; margin: 4px 0px; }

QFrame[role="divider"] { background: {border}; border: none; }
QFrame[role="card"] { background: {raised}; border: 1px solid {border}; border-radius: 8px; }
QFrame[role="chip"] { background: {raised}; border: 1px solid {border}; border-radius: 6px; }

QListView, QListWidget {
    background: transparent; border: none; outline: none; color: {text};
}
QListView::item { padding: 4px 16px; background: transparent; }
QListView::item:selected { background: {selectedFill}; color: {onSelectedFill}; }

/* Room above and below the thumb, so that the focus ring drawn inside the slider clears it. */
QSlider:horizontal { min-height: 32px; }
QSlider::groove:horizontal { height: 4px; background: {border}; border-radius: 2px; }
QSlider::sub-page:horizontal { background: {primary}; border-radius: 2px; }
QSlider::handle:horizontal {
    background: {primary}; width: 16px; height: 16px; margin: -6px 0px; border-radius: 8px;
}
QSlider::handle:horizontal:hover {
    border: 6px solid {primaryHalo}; margin: -12px -6px; border-radius: 14px;
}

QProgressBar { background: {border}; border: none; border-radius: 2px; max-height: 4px; }
QProgressBar::chunk { background: {primary}; border-radius: 2px; }

QScrollBar:vertical { background: transparent; width: 10px; margin: 0px; }
QScrollBar::handle:vertical { background: {border}; border-radius: 5px; min-height: 24px; }
QScrollBar:horizontal { background: transparent; height: 10px; margin: 0px; }
QScrollBar::handle:horizontal { background: {border}; border-radius: 5px; min-width: 24px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; }
QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }
)";

// The #rrggbb form would drop the alpha, so it serves opaque colours only. Alpha is written on the
// scale of 0 to 255: an opacity of 0.15 comes out as 38.
QString cssColor(const QColor& color) {
    if (color.alpha() == 255) {
        return color.name(QColor::HexRgb);
    }
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

// The opacity, from 0 to 1, replaces the alpha the colour had and is not multiplied with it.
QColor withAlpha(QColor color, qreal opacity) {
    color.setAlphaF(opacity);
    return color;
}

QPalette buildPalette() {
    QPalette p;
    p.setColor(QPalette::Window, palette::surface);
    p.setColor(QPalette::WindowText, palette::textPrimary);
    p.setColor(QPalette::Base, palette::raised);
    p.setColor(QPalette::AlternateBase, palette::surface);
    p.setColor(QPalette::Text, palette::textPrimary);
    p.setColor(QPalette::PlaceholderText, palette::textTertiary);
    p.setColor(QPalette::Button, palette::raised);
    p.setColor(QPalette::ButtonText, palette::textPrimary);
    p.setColor(QPalette::Highlight, palette::primary);
    p.setColor(QPalette::HighlightedText, palette::onPrimary);
    p.setColor(QPalette::ToolTipBase, palette::raised);
    p.setColor(QPalette::ToolTipText, palette::textPrimary);
    p.setColor(QPalette::Link, palette::primary);
    p.setColor(QPalette::BrightText, palette::error);
    p.setColor(QPalette::Mid, palette::border);
    p.setColor(QPalette::Dark, palette::background);
    // setColor() without a group sets the active, inactive and disabled colours alike, so these
    // three must come after the calls above or they would be overwritten.
    p.setColor(QPalette::Disabled, QPalette::Text, palette::disabledText);
    p.setColor(QPalette::Disabled, QPalette::WindowText, palette::disabledText);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, palette::disabledText);
    return p;
}

// Empty until loadFonts() has run, and still empty after it when no file could be loaded;
// monoFamily() handles both.
QString monoFamilyFound;

} // namespace

// May be called any number of times. Paths under :/fonts find nothing until the resources are
// registered, which is why both font loaders call this first.
void HobwrightTheme::initResources() {
    static bool registered = false;
    if (!registered) {
        registered = true;
        registerResources();
    }
}

void HobwrightTheme::loadFonts() {
    static bool loaded = false;
    if (loaded) {
        return;
    }
    // Set before the work is done, so files that fail to load are not tried again.
    loaded = true;
    initResources();
    const std::array files = {"RobotoMono_400Regular.ttf", "RobotoMono_500Medium.ttf",
                              "RobotoMono_700Bold.ttf"};
    for (const char* file : files) {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + file);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        // A file that fails gives the id -1 and with it an empty list, so it does not wipe out a
        // name found before. The last file that loads decides the family.
        if (!families.isEmpty()) {
            monoFamilyFound = families.first();
        }
    }
}

// apply() does not load this font; iconFont() does, at its first use.
void HobwrightTheme::loadIconFont() {
    static bool loaded = false;
    if (!loaded) {
        loaded = true;
        initResources();
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/MaterialIcons-Regular.ttf"));
    }
}

void HobwrightTheme::apply(QApplication& app, Look look) {
    // The look comes first, so that everything built below finds it already in use.
    ThemeLook::use(look);
    loadFonts();
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app.setPalette(buildPalette());
    QFont base = QApplication::font();
    base.setPixelSize(14);
    QApplication::setFont(base);
    app.setStyleSheet(styleSheet());
    // A second apply() for another look replaces the style, palette, font and sheet set above, but
    // it would add another RoundedPopups, hence the flag.
    static bool popupsRounded = false;
    if (!popupsRounded) {
        popupsRounded = true;
        new RoundedPopups(&app);
    }
}

QString HobwrightTheme::styleSheet() {
    return styled(QString::fromUtf8(styleTemplate));
}

// A role is matched with both its braces, so {text} does not touch {disabledText}, the order of
// the rows is free, and the braces around a rule's body stay. A role missing from the table is
// left in the sheet as it stands, where Qt cannot read it as a colour.
QString HobwrightTheme::styled(const QString& sheet) {
    // The 29 must equal the number of rows. One row more fails to compile, but one row fewer
    // leaves an entry with an empty name, and replacing an empty text inserts the colour around
    // every character.
    const std::array<std::pair<const char*, QColor>, 29> roles = {{
        {"{primaryPressed}", palette::primaryPressed},
        {"{primaryHover}", palette::primary.lighter(115)},
        {"{primaryHalo}", withAlpha(palette::primary, 0.16)},
        {"{primaryTint}", withAlpha(palette::primary, 0.15)},
        {"{warningTint}", withAlpha(palette::warning, 0.2)},
        {"{primary}", palette::primary},
        {"{secondaryText}", palette::textSecondary},
        {"{secondary}", palette::secondary},
        {"{error}", palette::error},
        {"{onPrimary}", palette::onPrimary},
        {"{onError}", palette::onError},
        {"{onSelectedFill}", palette::onSelectedFill},
        {"{selectedFill}", palette::selectedFill},
        {"{disabledFill}", palette::disabledFill},
        {"{disabledText}", palette::disabledText},
        {"{focusRing}", palette::focusRing},
        {"{dialogEdge}", palette::dialogEdge},
        {"{surface}", palette::surface},
        {"{background}", palette::background},
        {"{raised}", palette::raised},
        {"{border}", palette::border},
        {"{tertiary}", palette::textTertiary},
        {"{text}", palette::textPrimary},
        {"{chipChosen}", palette::chipChosen},
        {"{success}", palette::success},
        {"{warning}", palette::warning},
        {"{coolBlue}", palette::coolBlue},
        {"{warmYellow}", palette::warmYellow},
        {"{hotCoral}", palette::hotCoral},
    }};
    QString filled = sheet;
    for (const auto& [name, color] : roles) {
        filled.replace(QLatin1String(name), cssColor(color));
    }
    return filled;
}

QString HobwrightTheme::css(const QColor& color) {
    return cssColor(color);
}

QColor HobwrightTheme::withOpacity(QColor color, qreal opacity) {
    return withAlpha(color, opacity);
}

// A QFont carries no colour, so the full style also needs textColor() for the same value.
// labelSmall, for example, gives the application's font at 10 pixels in medium weight, with 1
// pixel added between letters.
QFont HobwrightTheme::font(TextStyle style) {
    const StyleValues values = styleValues(style);
    QFont font = values.monospaced ? QFont(monoFamily()) : QApplication::font();
    font.setPixelSize(values.pixelSize);
    font.setWeight(values.weight);
    if (values.letterSpacing > 0) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, values.letterSpacing);
    }
    return font;
}

QColor HobwrightTheme::textColor(TextStyle style) {
    return styleValues(style).color;
}

// Loads the fonts itself, so it does not depend on apply() having run. When no file could be
// loaded, the system's fixed-width family stands in.
QString HobwrightTheme::monoFamily() {
    loadFonts();
    if (!monoFamilyFound.isEmpty()) {
        return monoFamilyFound;
    }
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

// Takes its size in points, which Qt scales by the screen's logical resolution, while font() and
// iconFont() work in pixels. The style hint steers Qt to another fixed-width font if the family is
// missing.
QFont HobwrightTheme::monoFont(qreal pointSize, QFont::Weight weight) {
    QFont font(monoFamily());
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(pointSize);
    font.setWeight(weight);
    return font;
}

QFont HobwrightTheme::iconFont(int pixelSize) {
    loadIconFont();
    // loadIconFont() does not keep the family it registered, so the name is written out here and
    // has to match the one inside the font file; otherwise Qt substitutes another font.
    QFont font(QStringLiteral("Material Icons"));
    font.setPixelSize(pixelSize);
    return font;
}

QIcon HobwrightTheme::icon(const QString& ligature, const QColor& color, int pixelSize) {
    return QIcon(iconPixmap(ligature, color, pixelSize));
}

QPixmap HobwrightTheme::iconPixmap(const QString& ligature, const QColor& color, int pixelSize) {
    return MaterialIcons::pixmap(ligature, color, pixelSize);
}

QColor HobwrightTheme::recipeColor(const QString& name, int temperature) {
    // fromRgb() ignores any alpha bits, so the colour is opaque, as the solid chips of
    // chipColors() need it.
    return QColor::fromRgb(getRecipeColor(name, temperature));
}

// Solid chips are filled with the recipe's colour and take black or white text, whichever
// contrasts more. The others use the colour itself as text, on a fill of 15 percent and an outline
// of 30 percent opacity, so what lies behind the chip shows through.
ChipColors HobwrightTheme::chipColors(const QColor& recipeColor) {
    if (ThemeLook::active().solidChips) {
        return {
            .fill = recipeColor, .outline = recipeColor, .text = contrast::readableOn(recipeColor)};
    }
    return {.fill = withAlpha(recipeColor, 0.15),
            .outline = withAlpha(recipeColor, 0.30),
            .text = recipeColor};
}

// The PlaceholderText colour from buildPalette() does not last on a field the style sheet engine
// polishes. Call this once per field, as each call makes another keeper.
void HobwrightTheme::useHintColor(QWidget& field) {
    new HintColorKeeper(field);
}

QString HobwrightTheme::plainToolTip(const QString& text) {
    // Tool tips guess whether a text is markup; an escaped text inside a paragraph is never
    // guessed wrong.
    if (text.isEmpty() || !Qt::mightBeRichText(text)) {
        return text;
    }
    // Escaped brackets are shown as typed. Rich text would fold line breaks and runs of spaces
    // into one space; white-space:pre keeps them.
    return QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(text.toHtmlEscaped());
}

// In a menu text a single & marks the next character as the shortcut and is not shown. "Salt &
// Pepper" becomes "Salt && Pepper", which the menu shows with one &. Apply this just once: a
// second pass would make four of them and show two.
QString HobwrightTheme::plainMenuText(const QString& text) {
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace hobwright
