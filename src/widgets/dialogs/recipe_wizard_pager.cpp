/*
 * Keeps child pages side by side and moves between them through one fractional position, in page
 * widths, which the animation drives. Adding a page, resizing, starting a slide and each new
 * animation value all end in _layoutPages, which works out where the pages stand and which are
 * visible from _position and _index.
 */
#include "widgets/dialogs/recipe_wizard_pager.h"

#include <QVariantAnimation>

#include <cmath>

namespace hobwright {

namespace {
constexpr int slideMilliseconds = 300;
}

RecipeWizardPager::RecipeWizardPager(QWidget* parent)
    : QWidget(parent), _animation(new QVariantAnimation(this)) {
    _animation->setDuration(slideMilliseconds);
    _animation->setEasingCurve(QEasingCurve::InOutCubic);
    connect(_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        _position = value.toDouble();
        _layoutPages();
    });
}

void RecipeWizardPager::addPage(QWidget* page) {
    page->setParent(this);
    _pages.push_back(page);
    updateGeometry();
    _layoutPages();
}

void RecipeWizardPager::slideTo(int index) {
    // A second request for the page already being slid to is ignored, so it does not restart the
    // slide.
    if (index < 0 || index >= static_cast<int>(_pages.size()) || index == _index) {
        return;
    }
    _index = index;
    _animation->stop();
    // Starting from where the pages stand now, say 0.4, rather than from a whole page lets a slide
    // begun during another go on without a jump.
    _animation->setStartValue(_position);
    _animation->setEndValue(static_cast<double>(index));
    _animation->start();
    _layoutPages();
}

QSize RecipeWizardPager::sizeHint() const {
    QSize largest(0, 0);
    for (const QWidget* page : _pages) {
        largest = largest.expandedTo(page->sizeHint());
    }
    return largest;
}

QSize RecipeWizardPager::minimumSizeHint() const {
    QSize largest(0, 0);
    for (const QWidget* page : _pages) {
        largest = largest.expandedTo(page->minimumSizeHint());
    }
    return largest;
}

void RecipeWizardPager::resizeEvent(QResizeEvent*) {
    _layoutPages();
}

void RecipeWizardPager::_layoutPages() {
    for (std::size_t i = 0; i < _pages.size(); ++i) {
        const double offset = static_cast<double>(i) - _position;
        // With a width of 400 and _position at 1.25, page 2 has the offset 0.75 and its left edge
        // at 300.
        _pages[i]->setGeometry(static_cast<int>(std::lround(offset * width())), 0, width(),
                               height());
        // Pages out of view are hidden so that they cannot take the keyboard focus; the page
        // being slid to is shown at once.
        const bool inView = std::abs(offset) < 1.0 || static_cast<int>(i) == _index;
        _pages[i]->setVisible(inView);
    }
}

} // namespace hobwright
