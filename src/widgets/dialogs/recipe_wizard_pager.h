#pragma once

#include <QWidget>

#include <vector>

class QVariantAnimation;

namespace hobwright {

// The wizard's pages side by side, one shown at a time. Only slideTo moves between them; there
// is no swiping.
class RecipeWizardPager : public QWidget {
    Q_OBJECT

public:
    explicit RecipeWizardPager(QWidget* parent = nullptr);

    void addPage(QWidget* page);
    int currentIndex() const { return _index; }
    // Slides to the page at `index` with an ease-in-out animation.
    void slideTo(int index);

    // As large as the largest page asks, so that a dialog too low for a page scrolls it rather
    // than squeeze it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void _layoutPages();

    std::vector<QWidget*> _pages;
    int _index = 0;
    // The page offset currently in view; fractional while sliding.
    double _position = 0;
    QVariantAnimation* _animation = nullptr;
};

} // namespace hobwright
