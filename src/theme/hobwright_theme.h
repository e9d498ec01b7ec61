#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>

class QApplication;
class QWidget;

namespace hobwright {

// The named colours the theme and the views share.
namespace palette {
inline const QColor primary{0xFF, 0x6B, 0x00};
inline const QColor secondary{0x00, 0xA8, 0xE8};
inline const QColor error{0xF4, 0x43, 0x36};
inline const QColor onPrimary{0xFF, 0xFF, 0xFF};
inline const QColor onError{0x00, 0x00, 0x00};
inline const QColor surface{0x1A, 0x1A, 0x1A};
inline const QColor background{0x12, 0x12, 0x12};
inline const QColor raised{0x2D, 0x2D, 0x2D};
inline const QColor border{0x3D, 0x3D, 0x3D};
inline const QColor textSecondary{0xB0, 0xB0, 0xB0};
inline const QColor textTertiary{0x70, 0x70, 0x70};
inline const QColor textPrimary{0xFF, 0xFF, 0xFF};

// Colours beyond the theme's roles, named by what they show.
inline const QColor primaryPressed{0xE0, 0x5E, 0x00};
// A chosen chip: the raised surface warmed by the accent.
inline const QColor chipChosen{0x4D, 0x2E, 0x17};
// A chosen recipe card: one step lighter than the raised surface of the others.
inline const QColor cardChosen{0x3D, 0x3D, 0x3D};
// The cup on the donation button.
inline const QColor donation{0xFF, 0xDD, 0x00};
inline const QColor success{0x4C, 0xAF, 0x50};
inline const QColor warning{0xFF, 0x98, 0x00};
// What dims the window under a dialog.
inline const QColor barrier{0x00, 0x00, 0x00, 138};
// The steps from cool to hot that the dial, the timer ring and the introduction's pages share.
inline const QColor coolBlue{0x4F, 0xC3, 0xF7};
inline const QColor mildGreen{0x81, 0xC7, 0x84};
inline const QColor warmYellow{0xFF, 0xD5, 0x4F};
inline const QColor hotCoral{0xFF, 0x8A, 0x65};
inline const QColor hotDeepOrange{0xFF, 0x57, 0x22};
inline const QColor hottestRed{0xE5, 0x39, 0x35};
inline const QColor keyboardPurple{0xBA, 0x68, 0xC8};
} // namespace palette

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

// The application's one look: a dark theme with an orange accent.
class HobwrightTheme {
public:
    // Fusion style, the palette, the style sheet and the embedded fonts, for the whole application.
    static void apply(QApplication& app);

    static QString styleSheet();
    // A widget's own style sheet with the palette's colours filled in for their names in braces:
    // "{primary}", "{text}", "{secondaryText}", "{tertiary}", "{error}", "{raised}", "{border}",
    // "{surface}", "{primaryTint}" (the accent at 15 %) and the others of palette::*.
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
};

} // namespace hobwright
