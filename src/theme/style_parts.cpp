/*
 * Builds style sheet text from the palette and the caller's values; nothing here touches a widget
 * or keeps state. Fixed parts name their colours in braces for HobwrightTheme::styled() to fill
 * in, while colours passed as QColor go through css(). The results are plain strings, so a sheet
 * already set keeps its old colours.
 */
#include "theme/style_parts.h"

#include "theme/hobwright_theme.h"

namespace hobwright::style_parts {

namespace {

QString css(const QColor& color) {
    return HobwrightTheme::css(color);
}

} // namespace

QString text(const QColor& color, int pixelSize, int weight) {
    // Each declaration ends in a semicolon, so callers can append more: size 16 and weight 600
    // give "color: …; font-size: 16px; font-weight: 600;".
    QString declarations = QStringLiteral("color: %1;").arg(css(color));
    if (pixelSize > 0) {
        declarations += QStringLiteral(" font-size: %1px;").arg(pixelSize);
    }
    if (weight > 0) {
        declarations += QStringLiteral(" font-weight: %1;").arg(weight);
    }
    return declarations;
}

QString textOverParent(const QColor& color, int pixelSize) {
    return text(color, pixelSize) + QLatin1Char(' ') + noBackground();
}

QString dialogTitle() {
    return text(palette::textPrimary, 16, 600);
}

QString errorMessage() {
    return text(palette::error, 12);
}

QString noBackground() {
    return QStringLiteral("background: transparent;");
}

QString divider() {
    return HobwrightTheme::styled(QStringLiteral("background: {border}; border: none;"));
}

QString accentBadge() {
    return HobwrightTheme::styled(QStringLiteral("background: {primaryTint}; border-radius: 8px;"));
}

QString card(const QString& selector, int radius, bool outlined) {
    // Inserted before styled() runs, so its {border} is filled in along with {raised}. Without an
    // outline the empty string just removes %2.
    const QString border = outlined ? QStringLiteral(" border: 1px solid {border};") : QString();
    return HobwrightTheme::styled(
        QStringLiteral("%1 { background: {raised};%2 border-radius: %3px; }")
            .arg(selector, border)
            .arg(radius));
}

QString transparentScrollArea() {
    return QStringLiteral(
        "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }");
}

QString filledButton(const QString& selector) {
    // arg() replaces both %1. Pass a single selector: with "A, B" the second rule would read "A,
    // B:disabled" and grey A even while enabled.
    return HobwrightTheme::styled(
        QStringLiteral("%1 { border: none; border-radius: 6px; background: {primary};"
                       " color: {onPrimary}; padding: 12px 24px; }"
                       " %1:disabled { background: {disabledFill}; color: {disabledText}; }")
            .arg(selector));
}

QString accentTextButton(const QString& selector) {
    return HobwrightTheme::styled(
        QStringLiteral("%1 { border: none; background: transparent; color: {primary};"
                       " padding: 12px 16px; }")
            .arg(selector));
}

QString outlinedButton(const QString& selector, const QColor& text, const QColor& outline,
                       const QColor& hover) {
    // One arg() call fills the four places in a single pass, so a percent sign in one value is not
    // taken for a later place. %1 serves both rules, so a selector list would break :hover here
    // too.
    return QStringLiteral("%1 { background: transparent; color: %2; border: 1px solid %3;"
                          " border-radius: 6px; padding: 12px 24px; }"
                          " %1:hover { background: %4; }")
        .arg(selector, css(text), css(outline), css(hover));
}

} // namespace hobwright::style_parts
