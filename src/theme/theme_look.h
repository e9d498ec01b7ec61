#pragma once

#include <QColor>

namespace hobwright {

// The two looks the application can be shown in.
enum class Look { standard, highContrast };

// Every colour of one look, with the few ways the looks draw things differently. The theme's
// palette (palette::*) always names the colours of the look in use.
struct ThemeLook {
    QColor primary;
    QColor secondary;
    QColor error;
    QColor onPrimary;
    QColor onError;
    QColor surface;
    QColor background;
    QColor raised;
    QColor border;
    QColor textSecondary;
    QColor textTertiary;
    QColor textPrimary;

    QColor primaryPressed;
    // A chosen chip: the raised surface warmed by the accent.
    QColor chipChosen;
    // The fill of a chosen recipe card.
    QColor cardChosen;
    // The entry under the keyboard or the pointer in menus and drop-down lists, and its text.
    QColor selectedFill;
    QColor onSelectedFill;
    // A button that cannot be pressed now, and the text of whatever cannot be used now.
    QColor disabledFill;
    QColor disabledText;
    // The ring around the control with the keyboard focus.
    QColor focusRing;
    // The unlit bars of an intensity.
    QColor unlit;
    // The line around a dialog's card; the card's own colour where dialogs have no outline.
    QColor dialogEdge;
    // The outline and check mark of a chosen recipe card; a width of 0 marks it by its fill only.
    QColor selectionMark;
    int selectionMarkWidth;
    // Temperature chips filled with the recipe's colour, their text black or white, whichever
    // stands out more; otherwise the colour's text on a faint tint of it.
    bool solidChips;

    QColor donation;
    QColor success;
    QColor warning;
    // What dims the window under a dialog.
    QColor barrier;
    // The steps from cool to hot that the dial, the timer ring and the introduction's pages share.
    QColor coolBlue;
    QColor mildGreen;
    QColor warmYellow;
    QColor hotCoral;
    QColor hotDeepOrange;
    QColor hottestRed;
    QColor keyboardPurple;

    static ThemeLook of(Look look);
    // The look in use: the standard one until use() chooses another.
    static const ThemeLook& active();
    static Look activeName();
    static void use(Look look);
};

} // namespace hobwright
