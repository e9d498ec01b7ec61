#pragma once

#include <QVariantAnimation>
#include <QWidget>

#include <functional>

namespace hobwright {

// Pages side by side, one shown at a time. It slides to a page when asked, and follows a
// horizontal drag of the pointer, settling on the nearest page (or the next one when the drag
// went far enough) when the button is released.
class PagedView : public QWidget {
public:
    static constexpr int slideDurationMs = 300;

    explicit PagedView(QWidget* parent = nullptr);

    void addPage(QWidget* page);
    int count() const { return static_cast<int>(_pages.size()); }
    // The page shown, or being slid to.
    int targetPage() const { return _targetPage; }
    void animateToPage(int index);

    // Called whenever the view comes to rest on a page.
    std::function<void(int)> onPageSettled;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void _setOffset(qreal offset);
    void _layoutPages();

    std::vector<QWidget*> _pages;
    QVariantAnimation _slide;
    qreal _offset = 0;
    int _targetPage = 0;
    bool _dragging = false;
    qreal _dragStartX = 0;
    qreal _dragStartOffset = 0;
};

} // namespace hobwright
