/*
 * Shows a short introduction one page at a time, with a row of bars for the position and two
 * buttons to skip or go on. The page texts live in one constant table, from which the constructor
 * builds a widget per entry for the paged view. Next only asks the view to turn; the view reports
 * back through onPageSettled, which updates _currentPage and lets _refresh redraw the bars and
 * buttons. Skip, and Next on the last page, both end in _complete, which marks the introduction as
 * done and closes the dialog.
 */
#include "widgets/dialogs/onboarding_dialog.h"

#include "platform/shortcut_text.h"
#include "services/onboarding_flag.h"
#include "theme/hobwright_theme.h"
#include "theme/style_parts.h"
#include "widgets/common/accessible_role.h"
#include "widgets/dialogs/paged_view.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace hobwright {

namespace {

// One entry of the page table. The title and description are source texts, not translations: they
// go through tr() where they are used, so the table itself does not depend on the language.
struct OnboardingPage {
    const char* icon;
    QColor color;
    const char* title;
    const char* description;
};

// The table is built on the first call and kept from then on, so references into it stay valid.
// The context named in each QT_TRANSLATE_NOOP must match the class whose tr() looks the text up,
// or the translation is not found. Keep pageCount equal to the number of entries: too many do not
// compile, but too few compile and leave pages with null texts at the end.
const std::array<OnboardingPage, OnboardingDialog::pageCount>& pages() {
    static const std::array<OnboardingPage, OnboardingDialog::pageCount> all = {{
        {"waving_hand", palette::warmYellow,
         QT_TRANSLATE_NOOP("hobwright::OnboardingDialog", "Welcome!"),
         QT_TRANSLATE_NOOP(
             "hobwright::OnboardingDialog",
             "Recipe Manager helps you create and organize recipes for your Dastmoor Hobwright "
             "induction cooktop.")},
        {"folder_open", palette::coolBlue,
         QT_TRANSLATE_NOOP("hobwright::OnboardingDialog", "Open .FA1 Files"),
         QT_TRANSLATE_NOOP("hobwright::OnboardingDialog",
                           "Load recipe files from your Hobwright. The file is named HWD310.FA1 on "
                           "the USB drive.")},
        {"add_circle_outline", palette::mildGreen,
         QT_TRANSLATE_NOOP("hobwright::OnboardingDialog", "Create Recipes"),
         QT_TRANSLATE_NOOP("hobwright::OnboardingDialog",
                           "Add new recipes with custom temperatures, timers, and intensity "
                           "settings. Choose from "
                           "50+ built-in presets.")},
        {"drag_indicator", palette::hotCoral,
         QT_TRANSLATE_NOOP("hobwright::OnboardingDialog", "Organize"),
         QT_TRANSLATE_NOOP(
             "hobwright::OnboardingDialog",
             "Drag and drop to reorder recipes. Search and filter by category. Export to CSV or "
             "JSON.")},
        {"keyboard", palette::keyboardPurple,
         QT_TRANSLATE_NOOP("hobwright::OnboardingDialog", "Keyboard Shortcuts"),
         QT_TRANSLATE_NOOP("hobwright::OnboardingDialog",
                           "Use Cmd+O to open, Cmd+S to save, Cmd+N to add recipes, and arrow keys "
                           "to navigate.")},
        {"save_alt", palette::primary,
         QT_TRANSLATE_NOOP("hobwright::OnboardingDialog", "Save & Transfer"),
         QT_TRANSLATE_NOOP(
             "hobwright::OnboardingDialog",
             "Save your recipes as an .FA1 file and copy it to your Hobwright's USB drive. That's "
             "it!")},
    }};
    return all;
}

// Builds one page without a parent; the constructor passes it straight to the paged view. The
// stretches at the top and the bottom keep the icon, title and text centred vertically, however
// many lines the text takes.
QWidget* buildPage(const OnboardingPage& page) {
    auto* widget = new QWidget;
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addStretch();

    auto* icon = new QLabel(widget);
    icon->setFixedSize(80, 80);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(HobwrightTheme::iconPixmap(QString::fromLatin1(page.icon), page.color, 40));
    // The page's own colour at 15 percent opacity backs the icon, which is drawn at 40 pixels in
    // the middle of an 80 pixel square.
    icon->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 20px;")
            .arg(HobwrightTheme::css(HobwrightTheme::withOpacity(page.color, 0.15))));
    column->addWidget(icon, 0, Qt::AlignHCenter);
    column->addSpacing(24);

    auto* title = new QLabel(OnboardingDialog::tr(page.title), widget);
    title->setObjectName(QStringLiteral("pageTitle"));
    title->setAlignment(Qt::AlignCenter);
    QFont titleFont = title->font();
    titleFont.setPixelSize(24);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setStyleSheet(style_parts::text(palette::textPrimary));
    column->addWidget(title);
    column->addSpacing(12);

    // 14 with a line height of 1.5: 21 pixels from one line to the next.
    constexpr int textPixelSize = 14;
    // Translated first, then passed through shortcutText, and escaped last: the label below shows
    // rich text, where a raw & or < from a translation would be read as markup.
    const QString text = shortcutText(OnboardingDialog::tr(page.description)).toHtmlEscaped();
    // The line height is filled in first and the text last, so a percent sign followed by a digit
    // in the text is not taken for a placeholder.
    auto* description =
        new QLabel(QStringLiteral("<p align=\"center\" style=\"line-height: %1px;\">%2</p>")
                       .arg(textPixelSize * 3 / 2)
                       .arg(text),
                   widget);
    description->setObjectName(QStringLiteral("pageText"));
    description->setTextFormat(Qt::RichText);
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignCenter);
    QFont textFont = description->font();
    textFont.setPixelSize(textPixelSize);
    description->setFont(textFont);
    description->setStyleSheet(style_parts::text(palette::textSecondary));
    column->addWidget(description);
    column->addStretch();
    return widget;
}

} // namespace

OnboardingDialog::OnboardingDialog(QWidget* parent)
    : OverlayDialog(parent, 480, 24, false), _pageView(new PagedView(card())) {
    setObjectName(QStringLiteral("onboardingDialog"));
    setWindowTitle(tr("Welcome to Recipe Manager"));
    setCardHeight(400);
    _pageView->setObjectName(QStringLiteral("pageView"));
    for (const OnboardingPage& page : pages()) {
        _pageView->addPage(buildPage(page));
    }
    // A settled page leads to _refresh, which needs the bars and buttons built below, so no page
    // may settle before the constructor has made them.
    _pageView->onPageSettled = [this](int page) { _onPageSettled(page); };

    QVBoxLayout* column = content();
    column->addWidget(_pageView, 1);
    column->addSpacing(16);
    column->addWidget(_buildIndicator(), 0, Qt::AlignHCenter);
    column->addSpacing(24);
    footer()->addWidget(_buildButtons());
    // Gives both buttons their first text and the bars their first size and colour, so it must
    // follow _buildIndicator and _buildButtons.
    _refresh();
}

// Blocks in exec until the dialog closes. Nothing is returned; what remains of a finished
// introduction is the flag set in _complete.
void OnboardingDialog::show(QWidget* parent) {
    OnboardingDialog dialog(parent);
    dialog.exec();
}

QWidget* OnboardingDialog::_buildIndicator() {
    auto* row = new QWidget(card());
    row->setObjectName(QStringLiteral("pageIndicator"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Bars are stored in page order, so index i in _indicatorBars belongs to page i. With 4 pixels
    // on either side, neighbours stand 8 apart. Their size and colour are left to _refresh.
    for (int i = 0; i < pageCount; ++i) {
        auto* bar = new QFrame(row);
        layout->addSpacing(4);
        layout->addWidget(bar);
        layout->addSpacing(4);
        _indicatorBars.push_back(bar);
    }
    return row;
}

QWidget* OnboardingDialog::_buildButtons() {
    auto* row = new QWidget(card());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    _skipButton = new QPushButton(row);
    _skipButton->setObjectName(QStringLiteral("skipButton"));
    _skipButton->setAccessibleName(tr("Skip"));
    _skipButton->setProperty("kind", QStringLiteral("text"));
    _skipButton->setStyleSheet(
        QStringLiteral("QPushButton { %1 }").arg(style_parts::text(palette::textTertiary)));
    _nextButton = new QPushButton(row);
    _nextButton->setObjectName(QStringLiteral("nextButton"));
    _nextButton->setStyleSheet(QStringLiteral("QPushButton { padding: 12px 32px; }"));
    _nextButton->setDefault(true);
    connect(_skipButton, &QPushButton::clicked, this, &OnboardingDialog::_complete);
    connect(_nextButton, &QPushButton::clicked, this, &OnboardingDialog::_nextPage);
    // Skip throws the introduction away for good: Return or Space right after opening goes on.
    setFirstFocus(_nextButton);
    layout->addWidget(_skipButton);
    layout->addStretch();
    layout->addWidget(_nextButton);
    return row;
}

// _currentPage changes only when a page has settled, so the dialog completes only from a last page
// that has come to rest. The page to turn to is counted from the view's targetPage() instead, and
// _currentPage is not touched here.
void OnboardingDialog::_nextPage() {
    if (_currentPage < pageCount - 1) {
        _pageView->animateToPage(_pageView->targetPage() + 1);
    } else {
        _complete();
    }
}

// The flag is marked before accept() ends exec, so it is already set when show returns to its
// caller.
void OnboardingDialog::_complete() {
    OnboardingFlag::markCompleted();
    accept();
}

void OnboardingDialog::_onPageSettled(int page) {
    // Compared before _currentPage is overwritten. When the view settles on the page it already
    // showed, the controls are refreshed but nothing is announced.
    const bool turned = page != _currentPage;
    _currentPage = page;
    _refresh();
    if (turned) {
        // The focus stays on Next: a screen reader is told of the page that came into view.
        const OnboardingPage& shown = pages()[static_cast<std::size_t>(page)];
        // Pages count from 0 but are told from 1: page 1 is announced as page 2, with the title
        // "Open .FA1 Files". Title and description go in with a single arg call, so a
        // placeholder-like sequence in the title is not replaced by the description.
        announce(this, tr("Page %1 of %2: %3. %4")
                           .arg(page + 1)
                           .arg(pageCount)
                           .arg(tr(shown.title), shortcutText(tr(shown.description))));
    }
}

// Derives the whole state of the controls from _currentPage, so it can be called at any time after
// construction and as often as needed.
void OnboardingDialog::_refresh() {
    const bool lastPage = _currentPage == pageCount - 1;
    _skipButton->setText(lastPage ? QString() : tr("Skip"));
    // Without its text on the last page it is no place for the keyboard to stop.
    _skipButton->setFocusPolicy(lastPage ? Qt::NoFocus : Qt::StrongFocus);
    // The parent of the bars is the indicator row made in _buildIndicator; its accessible name
    // carries the position that the bars show only by shape and colour.
    updateAccessibleName(_indicatorBars.front()->parentWidget(),
                         tr("Page %1 of %2").arg(_currentPage + 1).arg(pageCount));
    _nextButton->setText(lastPage ? tr("Get Started") : tr("Next"));
    for (int i = 0; i < pageCount; ++i) {
        QFrame* bar = _indicatorBars[static_cast<size_t>(i)];
        const bool current = i == _currentPage;
        // The current page's bar is 24 by 8 and the others 8 by 8; the radius of 4 is half the
        // height, which turns the small ones into dots.
        bar->setFixedSize(current ? 24 : 8, 8);
        bar->setStyleSheet(QStringLiteral("background: %1; border-radius: 4px;")
                               .arg(current ? palette::primary.name() : palette::border.name()));
    }
}

} // namespace hobwright
