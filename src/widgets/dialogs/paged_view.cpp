/*
 * Pages lie side by side at multiples of the view's width, and one pixel offset says how far the
 * row is scrolled. Both the animated slide and a mouse drag move that offset through _setOffset,
 * which places the pages again. A released drag ends in animateToPage, so it settles the same way
 * as a requested slide.
 */
#include "widgets/dialogs/paged_view.h"

#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace hobwright {

namespace {
// A drag across this share of the page width turns the page.
constexpr qreal turnThreshold = 0.2;
} // namespace

PagedView::PagedView(QWidget* parent) : QWidget(parent) {
    _slide.setDuration(slideDurationMs);
    _slide.setEasingCurve(QEasingCurve::InOutCubic);
    connect(&_slide, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { _setOffset(value.toReal()); });
    // Stopping a slide does not emit finished, so an interrupted one reports no page.
    connect(&_slide, &QVariantAnimation::finished, this, [this] {
        if (onPageSettled) {
            onPageSettled(_targetPage);
        }
    });
}

void PagedView::addPage(QWidget* page) {
    page->setParent(this);
    _pages.push_back(page);
    _layoutPages();
}

void PagedView::animateToPage(int index) {
    _targetPage = std::clamp(index, 0, std::max(0, count() - 1));
    _slide.stop();
    _slide.setStartValue(_offset);
    _slide.setEndValue(static_cast<qreal>(_targetPage * width()));
    _slide.start();
}

void PagedView::resizeEvent(QResizeEvent*) {
    // The offset is in pixels, so a view resting on page 2 must go from 800 to 1000 when its width
    // grows from 400 to 500.
    if (_slide.state() != QAbstractAnimation::Running && !_dragging) {
        _offset = _targetPage * width();
    }
    _layoutPages();
}

void PagedView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    _slide.stop();
    _dragging = true;
    _dragStartX = event->position().x();
    _dragStartOffset = _offset;
}

void PagedView::mouseMoveEvent(QMouseEvent* event) {
    if (!_dragging) {
        return;
    }
    const qreal maxOffset = std::max(0, count() - 1) * width();
    _setOffset(
        std::clamp(_dragStartOffset - (event->position().x() - _dragStartX), 0.0, maxOffset));
}

void PagedView::mouseReleaseEvent(QMouseEvent* event) {
    if (!_dragging || event->button() != Qt::LeftButton || width() == 0) {
        return;
    }
    _dragging = false;
    // With a width of 400, a drag from offset 400 to 500 moves 0.25 of a page, which passes the
    // threshold and turns page 1 to page 2; a drag of 60 pixels slides back to page 1. A turn past
    // either end is clamped by animateToPage.
    const qreal moved = (_offset - _dragStartOffset) / width();
    const int startPage = static_cast<int>(std::lround(_dragStartOffset / width()));
    int page = startPage;
    if (moved > turnThreshold) {
        page = startPage + 1;
    } else if (moved < -turnThreshold) {
        page = startPage - 1;
    }
    animateToPage(page);
}

void PagedView::_setOffset(qreal offset) {
    _offset = offset;
    _layoutPages();
}

void PagedView::_layoutPages() {
    for (int i = 0; i < count(); ++i) {
        const int left = static_cast<int>(std::lround(i * width() - _offset));
        QWidget* page = _pages[static_cast<size_t>(i)];
        page->setGeometry(left, 0, width(), height());
        // Pages out of view are hidden, so that screen readers read the page shown alone.
        page->setVisible(left < width() && left + width() > 0);
    }
}

} // namespace hobwright
