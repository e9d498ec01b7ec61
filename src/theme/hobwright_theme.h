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
