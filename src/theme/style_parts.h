#pragma once

#include <QColor>
#include <QString>

namespace hobwright::style_parts {

// The looks that several widgets share, each under one name, with the palette's colours filled
// in. Parts that style a widget's own sheet are declarations; parts that style a whole dialog's
// sheet take the selector of the widgets they style.

// Text in a colour, at a size in pixels and a weight where given (0 keeps the font's own).
QString text(const QColor& color, int pixelSize = 0, int weight = 0);
// The same over whatever lies behind the label, with no background of its own.
QString textOverParent(const QColor& color, int pixelSize = 0);
// The title beside a dialog's icon: 16 pixels, semi-bold, in the text colour.
QString dialogTitle();
// A message under a field or about a command that failed: small, in the error colour.
QString errorMessage();
// No background of its own: icons and texts over tinted panels.
QString noBackground();

// A line one pixel high in the border colour between rows.
QString divider();
// The tinted square behind an icon in the accent colour.
QString accentBadge();
// A panel on the raised surface with round corners; `outlined` adds a one-pixel border.
QString card(const QString& selector, int radius, bool outlined = false);
// A scroll area and its viewport that show what lies behind them.
QString transparentScrollArea();

// The main button of a dialog's footer: filled with the accent, without the hover shade of the
// application's buttons, grey while disabled.
QString filledButton(const QString& selector);
// The button beside it that goes back or cancels: accent text on nothing, as tall as the filled
// one.
QString accentTextButton(const QString& selector);
// A transparent button outlined in one pixel, filled with `hover` under the pointer.
QString outlinedButton(const QString& selector, const QColor& text, const QColor& outline,
                       const QColor& hover);

} // namespace hobwright::style_parts
