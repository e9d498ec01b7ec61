#pragma once

#include <QColor>

namespace hobwright::contrast {

// Contrast as accessibility guidelines measure it: the relative luminance of each colour from
// its linearised sRGB channels, and (lighter + 0.05) / (darker + 0.05), from 1 to 21.
double relativeLuminance(const QColor& color);
double ratio(const QColor& first, const QColor& second);
// What a translucent `top` looks like painted over an opaque `below`.
QColor over(const QColor& top, const QColor& below);
// Black or white, whichever stands out more on `fill`.
QColor readableOn(const QColor& fill);

} // namespace hobwright::contrast
