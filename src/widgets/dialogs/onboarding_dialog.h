#pragma once

#include "widgets/dialogs/overlay_dialog.h"

#include <vector>

class QFrame;
class QPushButton;

namespace hobwright {

class PagedView;

// The six-page introduction shown on first start. Finishing or skipping it marks it completed;
// closing it any other way leaves it due at the next start.
class OnboardingDialog : public OverlayDialog {
    Q_OBJECT

public:
    static constexpr int pageCount = 6;

    explicit OnboardingDialog(QWidget* parent);

    using QDialog::show;
    // Opens the introduction modally over `parent` and returns when it has closed.
    static void show(QWidget* parent);

    int currentPage() const { return _currentPage; }

private:
    QWidget* _buildIndicator();
    QWidget* _buildButtons();
    void _nextPage();
    void _complete();
    void _onPageSettled(int page);
    void _refresh();

    int _currentPage = 0;
    PagedView* _pageView;
    std::vector<QFrame*> _indicatorBars;
    QPushButton* _skipButton = nullptr;
    QPushButton* _nextButton = nullptr;
};

} // namespace hobwright
