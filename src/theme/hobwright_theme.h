#pragma once

#include "theme/theme_look.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>

class QApplication;
class QWidget;

namespace hobwright {

// The named colours the theme and the views share, always those of the look in use
// (ThemeLook::active()); what each one is for is said in theme_look.h.
namespace palette {
inline const QColor& primary = ThemeLook::active().primary;
inline const QColor& secondary = ThemeLook::active().secondary;
inline const QColor& error = ThemeLook::active().error;
inline const QColor& onPrimary = ThemeLook::active().onPrimary;
inline const QColor& onError = ThemeLook::active().onError;
inline const QColor& surface = ThemeLook::active().surface;
inline const QColor& background = ThemeLook::active().background;
inline const QColor& raised = ThemeLook::active().raised;
inline const QColor& border = ThemeLook::active().border;
inline const QColor& textSecondary = ThemeLook::active().textSecondary;
inline const QColor& textTertiary = ThemeLook::active().textTertiary;
inline const QColor& textPrimary = ThemeLook::active().textPrimary;
inline const QColor& primaryPressed = ThemeLook::active().primaryPressed;
inline const QColor& chipChosen = ThemeLook::active().chipChosen;
inline const QColor& cardChosen = ThemeLook::active().cardChosen;
inline const QColor& selectedFill = ThemeLook::active().selectedFill;
inline const QColor& onSelectedFill = ThemeLook::active().onSelectedFill;
inline const QColor& disabledFill = ThemeLook::active().disabledFill;
inline const QColor& disabledText = ThemeLook::active().disabledText;
inline const QColor& focusRing = ThemeLook::active().focusRing;
inline const QColor& unlit = ThemeLook::active().unlit;
inline const QColor& dialogEdge = ThemeLook::active().dialogEdge;
inline const QColor& selectionMark = ThemeLook::active().selectionMark;
inline const QColor& donation = ThemeLook::active().donation;
inline const QColor& success = ThemeLook::active().success;
inline const QColor& warning = ThemeLook::active().warning;
inline const QColor& barrier = ThemeLook::active().barrier;
inline const QColor& coolBlue = ThemeLook::active().coolBlue;
inline const QColor& mildGreen = ThemeLook::active().mildGreen;
inline const QColor& warmYellow = ThemeLook::active().warmYellow;
inline const QColor& hotCoral = ThemeLook::active().hotCoral;
inline const QColor& hotDeepOrange = ThemeLook::active().hotDeepOrange;
inline const QColor& hottestRed = ThemeLook::active().hottestRed;
inline const QColor& keyboardPurple = ThemeLook::active().keyboardPurple;
} // namespace palette

// How a temperature chip shows a recipe's colour: its fill, outline and text, the fill and
// outline possibly translucent over the card beneath.
struct ChipColors {
    QColor fill;
    QColor outline;
    QColor text;
};

enum class TextStyle {
    displayLarge,
    displayMedium,
    displaySmall,
    headlineLarge,
    headlineMedium,
    headlineSmall,
    titleLarge,
    titleMedium,
    titleSmall,
    bodyLarge,
    bodyMedium,
    bodySmall,
    labelLarge,
    labelMedium,
    labelSmall
};

// The application's look: a dark theme with an orange accent, or its high-contrast form.
class HobwrightTheme {
public:
    // Fusion style, the palette, the style sheet and the embedded fonts of `look`, for the whole
    // application. Widgets fill in their own style sheets when they are made: the look is chosen
    // before the first window.
    static void apply(QApplication& app, Look look = Look::standard);

    static QString styleSheet();
    // A widget's own style sheet with the palette's colours filled in for their names in braces:
    // "{primary}", "{text}", "{secondaryText}", "{tertiary}", "{error}", "{raised}", "{border}",
    // "{surface}", "{primaryTint}" (the accent at 15 %) and the others of palette::*.
    // Filled with the look in use.
    static QString styled(const QString& sheet);
    // A colour as a style sheet writes it.
    static QString css(const QColor& color);
    static QColor withOpacity(QColor color, qreal opacity);

    // The font of a text style (its colour comes from textColor). Sizes are logical pixels.
    static QFont font(TextStyle style);
    static QColor textColor(TextStyle style);

    // "RobotoMono" when embedded, else the system's monospace family.
    static QString monoFamily();
    static QFont monoFont(qreal pointSize, QFont::Weight weight = QFont::Normal);

    // The Material Icons font at a pixel size; draw icons by ligature name
    // ("local_fire_department").
    static QFont iconFont(int pixelSize);

    // A Material icon drawn in one colour, for buttons and menu entries.
    static QIcon icon(const QString& ligature, const QColor& color, int pixelSize = 20);

    // The same as a pixmap, for labels: unlike a font set on a label, the style sheet cannot
    // override it.
    static QPixmap iconPixmap(const QString& ligature, const QColor& color, int pixelSize);

    // Texts from files and paths as the user sees them: never read as markup, whatever they hold
    // ("<b>" in a file name shows as typed), and no "&" taken for a menu's shortcut letter.
    static QString plainToolTip(const QString& text);
    // Hints in input fields in the tertiary grey. A colour in a style sheet would otherwise make
    // them half of the text colour.
    static void useHintColor(QWidget& field);
    static QString plainMenuText(const QString& text);

    // Registers the embedded images and fonts with the resource system, once.
    static void initResources();

    // Registers the embedded fonts once; the other functions call it themselves.
    static void loadFonts();

    // Registers the embedded icon font for the font engine, once, when it is first asked for.
    static void loadIconFont();

    // getRecipeColor as a QColor.
    static QColor recipeColor(const QString& name, int temperature);
    // A chip in a recipe's colour, as the look in use draws it.
    static ChipColors chipColors(const QColor& recipeColor);
};

} // namespace hobwright
