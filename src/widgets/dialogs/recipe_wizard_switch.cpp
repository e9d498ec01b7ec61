/*
 * Draws a checkable button as a sliding switch. The base class keeps the checked state and handles
 * clicks and keys; painting only reads that state and the focus, so the thumb jumps between its
 * two ends without animation.
 */
#include "widgets/dialogs/recipe_wizard_switch.h"

#include "theme/hobwright_theme.h"

#include <QPainter>

namespace hobwright {

namespace {
constexpr int trackWidth = 44;
constexpr int trackHeight = 24;
constexpr int thumbMargin = 3;
} // namespace

RecipeWizardSwitch::RecipeWizardSwitch(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

QSize RecipeWizardSwitch::sizeHint() const {
    return {trackWidth, trackHeight};
}

void RecipeWizardSwitch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The track keeps its size and stays at the left edge, centred vertically: a height of 40 puts
    // its top at 8.
    const QRectF track(0, (height() - trackHeight) / 2.0, trackWidth, trackHeight);
    painter.setPen(hasFocus() ? QPen(palette::textSecondary, 1) : Qt::NoPen);
    painter.setBrush(isChecked() ? palette::primary : palette::border);
    painter.drawRoundedRect(track, trackHeight / 2.0, trackHeight / 2.0);

    const double diameter = trackHeight - 2 * thumbMargin;
    // With a diameter of 18, the thumb starts at 3 when off and at 44 - 3 - 18 = 23 when on.
    const double x =
        isChecked() ? track.right() - thumbMargin - diameter : track.left() + thumbMargin;
    painter.setPen(Qt::NoPen);
    painter.setBrush(isChecked() ? palette::onPrimary : palette::textSecondary);
    painter.drawEllipse(QRectF(x, track.top() + thumbMargin, diameter, diameter));
}

} // namespace hobwright
