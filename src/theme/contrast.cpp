/*
 * Judges how well two colours can be told apart: channels are linearised, weighed into a
 * luminance, and two luminances compared as a ratio, by which black or white is picked for a fill.
 */
#include "theme/contrast.h"

#include <QtMath>

#include <algorithm>

namespace hobwright::contrast {

namespace {

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

// Alpha is ignored, so a translucent colour has to go through over() first.
double relativeLuminance(const QColor& color) {
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

double ratio(const QColor& first, const QColor& second) {
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor over(const QColor& top, const QColor& below) {
    const double alpha = top.alphaF();
    const auto mix = [alpha](double up, double down) { return up * alpha + down * (1 - alpha); };
    return QColor::fromRgbF(static_cast<float>(mix(top.redF(), below.redF())),
                            static_cast<float>(mix(top.greenF(), below.greenF())),
                            static_cast<float>(mix(top.blueF(), below.blueF())));
}

QColor readableOn(const QColor& fill) {
    const QColor black = QColor::fromRgbF(0, 0, 0);
    const QColor white = QColor::fromRgbF(1, 1, 1);
    // For #808080 the luminance is about 0.216: black gives 0.266 / 0.05 = 5.3 and white 1.05 /
    // 0.266 = 3.9, so black is taken, as it is on a tie.
    return ratio(black, fill) >= ratio(white, fill) ? black : white;
}

} // namespace hobwright::contrast
