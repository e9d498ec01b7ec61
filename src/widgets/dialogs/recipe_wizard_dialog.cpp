/*
 * Leads the user through three steps (temperature, timer, name with summary) and turns the result
 * into a Recipe. The choices live in plain fields; a control writes its field and calls _refresh,
 * which redraws the steps, header and buttons from those fields, while the name is read from its
 * text field. The whole widget tree must therefore exist before the first _refresh. _currentStep
 * drives the pager, the focus and the meaning of the next button, whose last press builds the
 * recipe and accepts the dialog. Leaving any other way goes through reject, which asks first when
 * something was entered.
 */
#include "widgets/dialogs/recipe_wizard_dialog.h"

#include "theme/hobwright_theme.h"
#include "theme/style_parts.h"
#include "utils/recipe_name_rules.h"
#include "utils/recipe_spoken_text.h"
#include "widgets/common/accessible_role.h"
#include "widgets/common/widget_factory.h"
#include "widgets/dialogs/question_dialog.h"
#include "widgets/dialogs/recipe_wizard_pager.h"
#include "widgets/dialogs/recipe_wizard_switch.h"
#include "widgets/views/temperature_dial.h"

#include <QAction>
#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace hobwright {

namespace {

constexpr int wizardSize = 550;
constexpr int contentMargin = 24;
// Index of the last entry in _steps, which also has to match the number of pages added in
// _buildLayout: steps 0, 1 and 2.
constexpr int lastStep = 2;
constexpr int minTemperature = Recipe::minTemperature;
constexpr int maxTemperature = Recipe::maxDialogTemperature;
constexpr int minTimerMinutes = 1;
// A whole day, 1440 minutes.
constexpr int maxTimerMinutes = 24 * 60;
constexpr int noticeMilliseconds = 4000;

// The theme fills in the names in braces. The arg call belongs to the nameMessage literal alone,
// so the large sheet before it is not searched for %1. The selectors match object names, so
// renaming a widget below also removes its style.
QString wizardStyleSheet() {
    return HobwrightTheme::styled(QStringLiteral(R"(
        QLabel#subtitle { color: {secondaryText}; font-size: 13px; }
        QLabel#heading { color: {tertiary}; font-size: 11px; font-weight: 600;
                         letter-spacing: 1px; }
        QLabel#secondary { color: {secondaryText}; }
        QLabel#tertiary { color: {tertiary}; font-size: 11px; }
        QLabel#notice { background: {border}; color: {text}; border-radius: 6px; padding: 10px; }
        QFrame#summary QLabel { border: none; background: transparent; }
        QToolButton#closeButton { border: none; color: {secondaryText}; background: transparent; }
        QToolButton#closeButton:hover { color: {text}; }
        QToolButton#timerButton { border: none; border-radius: 24px; background: {primary}; }
        QToolButton#timerButton:pressed { background: {primaryPressed}; }
        QPushButton#chip { background: {raised}; border: 1px solid {border}; border-radius: 6px;
                           color: {text}; padding: 6px 10px; }
        QPushButton#chip:checked { background: {chipChosen}; border-color: {primary}; }
    )")) + QStringLiteral("QLabel#nameMessage { %1 }").arg(style_parts::errorMessage()) +
           style_parts::card(QStringLiteral("QFrame#summary"), 12, true) +
           style_parts::accentTextButton(QStringLiteral("QPushButton#backButton")) +
           style_parts::filledButton(QStringLiteral("QPushButton#nextButton"));
}

// Plain text keeps markup in a text from being interpreted. The object name picks the rule in
// wizardStyleSheet, so several labels share names such as "secondary".
QLabel* makeLabel(const QString& text, const QString& objectName) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(objectName);
    return label;
}

QLabel* iconLabel(const QString& ligature, int pixelSize, const QColor& color) {
    auto* label = new QLabel;
    label->setPixmap(HobwrightTheme::iconPixmap(ligature, color, pixelSize));
    label->setStyleSheet(style_parts::noBackground());
    return label;
}

QPushButton* makeChip(const QString& text) {
    // One choice of several: a radio button to screen readers, never a check box. The role is
    // given before the text, whose setting already makes the button's accessible face.
    auto* chip = new QPushButton;
    setAccessibleRole(chip, QAccessible::RadioButton);
    chip->setText(text);
    chip->setObjectName(QStringLiteral("chip"));
    chip->setAccessibleName(text);
    chip->setCheckable(true);
    chip->setAutoDefault(false);
    chip->setCursor(Qt::PointingHandCursor);
    return chip;
}

} // namespace

// The false argument keeps a click beside the card from closing the wizard. The order in the body
// matters: the starting choices are recorded before a control can change them, and the layout is
// built before _refresh writes to its widgets.
RecipeWizardDialog::RecipeWizardDialog(TemperatureUnit unit, QWidget* parent)
    : OverlayDialog(parent, wizardSize, contentMargin, false),
      _steps{{
          {tr("Set Temperature"), tr("Choose the cooking temperature"),
           QStringLiteral("thermostat")},
          {tr("Timer Settings"), tr("Configure the cooking timer"), QStringLiteral("timer")},
          {tr("Final Details"), tr("Name your recipe and review"), QStringLiteral("check_circle")},
      }},
      _unit(unit) {
    setWindowTitle(tr("Recipe Wizard"));
    // A set height keeps the card from growing and shrinking between steps whose contents differ
    // in height.
    setCardHeight(wizardSize);
    _startingChoices = _choices();
    setStyleSheet(wizardStyleSheet());
    _buildLayout();
    _refresh();
    // The dialog is not shown yet, but Qt remembers the focus asked for here. When the overlay
    // places the first focus on opening, it finds the temperature page focused and leaves it so.
    _focusCurrentStep();
}

// The recipe is read only after an accepted result, because _createRecipe stores it just before
// calling accept. A dismissed wizard gives nullopt.
std::optional<Recipe> RecipeWizardDialog::showModal(TemperatureUnit unit, QWidget* parent) {
    RecipeWizardDialog wizard(unit, parent);
    if (wizard.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return wizard.createdRecipe();
}

// Escape, the close button and closing the window arrive here; accept does not, so creating a
// recipe asks nothing. The wizard is the question's parent, so the question covers the wizard
// rather than the main window.
void RecipeWizardDialog::reject() {
    if (_holdsInput()) {
        QuestionDialog question(this, tr("Discard this recipe?"),
                                tr("What you entered in the wizard will be lost."));
        question.setObjectName(QStringLiteral("discardQuestion"));
        question.addAnswer(tr("Keep Editing"), QuestionDialog::Look::prominent);
        const int discard = question.addAnswer(tr("Discard"), QuestionDialog::Look::destructive);
        // The comparison is with the number of the Discard answer, here 1. Keep Editing gives 0
        // and dismissing the question gives -1, and both leave the wizard open with its input
        // intact.
        if (question.ask() != discard) {
            return;
        }
    }
    OverlayDialog::reject();
}

// The values are listed in the order of the members of Choices, so a new choice has to be added in
// both places. The name is left out because _holdsInput checks it separately.
RecipeWizardDialog::Choices RecipeWizardDialog::_choices() const {
    return {_temperature, _intensity, _useTimer, _timerMinutes, _timerStart, _timerEnd};
}

// Compares values rather than remembering that something was touched: raising the temperature by
// 10 and lowering it by 10 again counts as no input. A name of spaces alone does not count either.
bool RecipeWizardDialog::_holdsInput() const {
    return _choices() != _startingChoices || !_nameController->text().trimmed().isEmpty();
}

// The arrow keys anywhere on the temperature step change the temperature; key repeats are
// key presses too, so holding a key keeps changing it. Everything else goes to the overlay's own
// filter, which keeps the dialog over the window behind and its picture up to date.
bool RecipeWizardDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || _currentStep != 0) {
        return OverlayDialog::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // Arrow keys on the keypad carry the keypad modifier and are accepted. With Shift, Ctrl or Alt
    // held, the key goes on to the focused control.
    if (key->modifiers() & ~Qt::KeypadModifier) {
        return OverlayDialog::eventFilter(watched, event);
    }
    switch (key->key()) {
    case Qt::Key_Up:
        // Returning true after the change keeps the key from the focused control. Otherwise the
        // slider would also move by its own step, and an arrow on a chip could move the focus.
        _changeTemperature(10);
        return true;
    case Qt::Key_Down:
        _changeTemperature(-10);
        return true;
    case Qt::Key_Right:
        _changeTemperature(1);
        return true;
    case Qt::Key_Left:
        _changeTemperature(-1);
        return true;
    default:
        return OverlayDialog::eventFilter(watched, event);
    }
}

// Creates the widgets that _refresh writes to. Most labels start empty and get their text from the
// first _refresh.
void RecipeWizardDialog::_buildLayout() {
    QVBoxLayout* column = content();
    column->addWidget(_buildHeader());
    column->addSpacing(16);
    column->addWidget(_buildProgress());
    column->addSpacing(24);

    // The pages go in by step number, since _nextStep and _previousStep pass _currentStep to the
    // pager as the page index.
    _pageController = new RecipeWizardPager;
    _pageController->addPage(_buildTemperatureStep());
    _pageController->addPage(_buildTimerStep());
    _pageController->addPage(_buildFinalStep());
    // The stretch gives the pager the height that the header, the progress bars and the spacings
    // leave in the card.
    column->addWidget(_pageController, 1);
    column->addSpacing(16);
    footer()->addWidget(_buildButtonRow());

    _notice = makeLabel(QString(), QStringLiteral("notice"));
    setAnnouncesItself(_notice);
    // The notice is in no layout: it floats over the card, and _showNotice places it. The explicit
    // hide keeps it from appearing together with the card.
    _notice->setParent(card());
    _notice->hide();
}

QWidget* RecipeWizardDialog::_buildHeader() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);

    _headerIcon = new QLabel;
    _headerIcon->setFixedSize(40, 40);
    _headerIcon->setAlignment(Qt::AlignCenter);
    _headerIcon->setStyleSheet(style_parts::accentBadge());
    layout->addWidget(_headerIcon);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    _headerTitle = makeLabel(QString(), QStringLiteral("title"));
    _headerTitle->setFont(HobwrightTheme::font(TextStyle::titleLarge));
    _headerSubtitle = makeLabel(QString(), QStringLiteral("subtitle"));
    texts->addWidget(_headerTitle);
    texts->addWidget(_headerSubtitle);
    layout->addLayout(texts, 1);

    // The button is connected to QDialog::reject, which is virtual, so it reaches the override
    // above and its discard question.
    layout->addWidget(makeCloseButton(row), 0, Qt::AlignTop);
    return row;
}

QWidget* RecipeWizardDialog::_buildProgress() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The spacing of 2 on both sides of a bar leaves a gap of 4 between neighbours. The bars
    // become children of the row, and _refreshHeader relies on that when it names the row through
    // the parent of the first bar.
    for (std::size_t i = 0; i < _progressBars.size(); ++i) {
        auto* bar = new QFrame;
        bar->setObjectName(QStringLiteral("progress%1").arg(i));
        bar->setFixedHeight(4);
        layout->addSpacing(2);
        layout->addWidget(bar, 1);
        layout->addSpacing(2);
        _progressBars[i] = bar;
    }
    return row;
}

QWidget* RecipeWizardDialog::_buildButtonRow() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);

    // The spacer stands in for the Back button on the first step; _refreshButtons shows one of the
    // two and hides the other.
    _backSpacer = new QWidget;
    _backSpacer->setFixedWidth(80);
    layout->addWidget(_backSpacer);
    _backButton = new QPushButton(
        HobwrightTheme::icon(QStringLiteral("arrow_back"), palette::primary, 18), tr("Back"));
    _backButton->setObjectName(QStringLiteral("backButton"));
    // In a dialog a push button is auto-default unless told otherwise, and Return would then press
    // it from elsewhere. The overlay handles Return itself.
    _backButton->setAutoDefault(false);
    connect(_backButton, &QPushButton::clicked, this, &RecipeWizardDialog::_previousStep);
    layout->addWidget(_backButton);
    layout->addStretch(1);

    _nextButton = new QPushButton;
    _nextButton->setObjectName(QStringLiteral("nextButton"));
    _nextButton->setAutoDefault(false);
    connect(_nextButton, &QPushButton::clicked, this, &RecipeWizardDialog::_nextStep);
    // Return in the name field presses this button, provided it is enabled. On the last step that
    // creates the recipe without leaving the keyboard.
    setMainButton(_nextButton);
    layout->addWidget(_nextButton);
    return row;
}

QWidget* RecipeWizardDialog::_buildTemperatureStep() {
    _temperaturePage = new QWidget;
    _temperaturePage->setObjectName(QStringLiteral("temperatureStep"));
    // A plain widget takes no focus by Tab or click. This page needs it so that the arrow keys
    // work without one of its controls being focused.
    _temperaturePage->setFocusPolicy(Qt::StrongFocus);
    _temperaturePage->setAccessibleName(tr("Set Temperature"));
    _temperaturePage->setAccessibleDescription(
        tr("Up and Down change the temperature by 10 °F, Left and Right by 1 °F"));
    auto* column = new QVBoxLayout(_temperaturePage);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addSpacing(8);
    _dial = _buildDial();
    column->addWidget(_dial, 0, Qt::AlignHCenter);
    column->addSpacing(16);

    auto* sliderRow = new QHBoxLayout;
    sliderRow->addWidget(makeLabel(QStringLiteral("75°F"), QStringLiteral("secondary")));
    _slider = new QSlider(Qt::Horizontal);
    _slider->setObjectName(QStringLiteral("temperatureSlider"));
    _slider->setAccessibleName(tr("Temperature"));
    // The range comes before the value, because a slider clamps its value to the range it has, 0
    // to 99 by default. Both come before the connection below, so neither of them calls _refresh
    // while the other steps are still unbuilt.
    _slider->setRange(minTemperature, maxTemperature);
    _slider->setValue(static_cast<int>(std::lround(_temperature)));
    connect(_slider, &QSlider::valueChanged, this, [this](int value) {
        _temperature = value;
        _refresh();
    });
    // sliderMoved comes from dragging the handle, unlike valueChanged, so the tooltip follows the
    // pointer and does not pop up for changes made with the keys.
    connect(_slider, &QSlider::sliderMoved, this, [this](int value) {
        QToolTip::showText(QCursor::pos(), QString::number(value) + QStringLiteral("°F"), _slider);
    });
    sliderRow->addWidget(_slider, 1);
    sliderRow->addWidget(
        makeLabel(QStringLiteral("%1°F").arg(maxTemperature), QStringLiteral("secondary")));
    column->addLayout(sliderRow);
    column->addSpacing(24);

    column->addWidget(makeLabel(tr("INTENSITY"), QStringLiteral("heading")), 0, Qt::AlignHCenter);
    column->addSpacing(8);
    column->addWidget(_buildIntensitySelector(), 0, Qt::AlignHCenter);
    column->addStretch(1);
    column->addWidget(makeLabel(QStringLiteral("↑↓ ±10°F  ←→ ±1°F"), QStringLiteral("tertiary")), 0,
                      Qt::AlignHCenter);

    // A focused child receives its key presses before the page does, so the filter is put on the
    // children too. findChildren sees those that exist now; a control added to the page after this
    // loop would keep the arrow keys for itself.
    _temperaturePage->installEventFilter(this);
    for (QWidget* child : _temperaturePage->findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
    return _temperaturePage;
}

// The dial takes whole degrees, so the temperature is rounded here as in _updateDial. Its name
// comes from _dialName, which copes with the name field not being built yet.
TemperatureDial* RecipeWizardDialog::_buildDial() {
    auto* dial = new TemperatureDial(static_cast<int>(std::lround(_temperature)), 150, _unit,
                                     _dialName(), true);
    dial->setObjectName(QStringLiteral("temperatureDial"));
    return dial;
}

QWidget* RecipeWizardDialog::_buildIntensitySelector() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Not a button group: a group is one stop of the Tab key, left to the arrow keys, which
    // change the temperature on this step. So each chip is a stop of its own.
    for (Intensity intensity : EnumTraits<Intensity>::values) {
        QPushButton* chip = makeChip(translatedLabel(intensity));
        chip->setAccessibleDescription(tr("Intensity"));
        chip->setProperty("intensity", value(intensity));
        // Without a group, clicking the chosen chip unchecks it; _refresh checks it again from
        // _intensity, so one chip stays chosen. The signal is clicked and not toggled because the
        // setChecked calls in _refresh emit toggled and would come back here.
        connect(chip, &QPushButton::clicked, this, [this, intensity] {
            _intensity = intensity;
            _refresh();
        });
        _intensityChips.push_back(chip);
        layout->addSpacing(4);
        layout->addWidget(chip);
        layout->addSpacing(4);
    }
    return row;
}

QWidget* RecipeWizardDialog::_buildTimerStep() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* switchRow = new QHBoxLayout;
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* title = new QLabel(tr("Use Timer"));
    title->setFont(HobwrightTheme::font(TextStyle::titleMedium));
    texts->addWidget(title);
    _timerSubtitle = makeLabel(QString(), QStringLiteral("subtitle"));
    texts->addWidget(_timerSubtitle);
    switchRow->addLayout(texts, 1);
    _timerSwitch = new RecipeWizardSwitch;
    _timerSwitch->setObjectName(QStringLiteral("timerSwitch"));
    _timerSwitch->setAccessibleName(tr("Use Timer"));
    // _refresh sets the switch with its signals blocked, so this runs for changes made on the
    // switch itself and does not recurse.
    connect(_timerSwitch, &QAbstractButton::toggled, this, [this](bool on) {
        _useTimer = on;
        _refresh();
    });
    switchRow->addWidget(_timerSwitch);
    column->addLayout(switchRow);
    column->addSpacing(8);
    column->addWidget(divider());

    // Both panels share the space below the divider. _refreshTimerStep shows the one that fits
    // _useTimer, and the visible one gets the full stretch.
    _holdPanel = _buildHoldPanel();
    _timerPanel = _buildTimerPanel();
    column->addWidget(_holdPanel, 1);
    column->addWidget(_timerPanel, 1);
    return page;
}

QWidget* RecipeWizardDialog::_buildHoldPanel() {
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addStretch(1);
    column->addWidget(iconLabel(QStringLiteral("all_inclusive"), 48, palette::textTertiary), 0,
                      Qt::AlignHCenter);
    column->addSpacing(12);
    auto* title = new QLabel(tr("Hold Temperature Mode"));
    // The font is a copy, so the new size and weight stay with this title and do not change the
    // theme's own font.
    QFont font = HobwrightTheme::font(TextStyle::titleLarge);
    font.setPixelSize(18);
    font.setWeight(QFont::Medium);
    title->setFont(font);
    column->addWidget(title, 0, Qt::AlignHCenter);
    column->addSpacing(4);
    // Wrapped in longer languages, centred line by line.
    QLabel* note = makeLabel(tr("Temperature will be maintained until manually stopped"),
                             QStringLiteral("secondary"));
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignHCenter);
    // Added without an alignment so that it spans the full width. Aligned in the layout, it would
    // be held to its size hint and could wrap earlier than it has to.
    column->addWidget(note);
    column->addStretch(1);
    return panel;
}

QWidget* RecipeWizardDialog::_buildTimerPanel() {
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addSpacing(16);

    auto* durationRow = new QHBoxLayout;
    durationRow->setSpacing(16);
    durationRow->addStretch(1);
    durationRow->addWidget(_buildTimerButton(-10, QStringLiteral("remove")));
    auto* duration = new QVBoxLayout;
    duration->setSpacing(0);
    _durationLabel = makeLabel(QString(), QStringLiteral("duration"));
    QFont font = HobwrightTheme::monoFont(36, QFont::Bold);
    font.setPixelSize(36);
    _durationLabel->setFont(font);
    _durationLabel->setAlignment(Qt::AlignCenter);
    // Keeps the two round buttons in place as the text changes between short and long forms such
    // as "5m" and "1h 30m".
    _durationLabel->setMinimumWidth(180);
    duration->addWidget(_durationLabel);
    duration->addWidget(makeLabel(tr("Duration"), QStringLiteral("secondary")), 0,
                        Qt::AlignHCenter);
    durationRow->addLayout(duration);
    durationRow->addWidget(_buildTimerButton(10, QStringLiteral("add")));
    durationRow->addStretch(1);
    column->addLayout(durationRow);
    column->addSpacing(24);

    // The options follow the order of the enum's values, so a new value gets its chip without a
    // change here.
    std::vector<OptionItem<TimerStart>> starts;
    starts.reserve(EnumTraits<TimerStart>::values.size());
    for (TimerStart start : EnumTraits<TimerStart>::values) {
        starts.push_back({translatedLabel(start), start});
    }
    column->addWidget(
        _buildOptionRow<TimerStart>(tr("Timer Starts"), starts, _timerStart,
                                    [this](TimerStart start) { _timerStart = start; }));
    column->addSpacing(16);

    std::vector<OptionItem<TimerEnd>> ends;
    ends.reserve(EnumTraits<TimerEnd>::values.size());
    for (TimerEnd end : EnumTraits<TimerEnd>::values) {
        ends.push_back({translatedLabel(end), end});
    }
    column->addWidget(_buildOptionRow<TimerEnd>(tr("When Timer Ends"), ends, _timerEnd,
                                                [this](TimerEnd end) { _timerEnd = end; }));
    column->addStretch(1);
    return panel;
}

// Builds a titled row of chips of which one is chosen, and hands the chosen value to `action`
// before refreshing. The template's body is in this source file, so it can be used here but not
// instantiated from other files.
template <typename T>
QWidget* RecipeWizardDialog::_buildOptionRow(const QString& title,
                                             const std::vector<OptionItem<T>>& options, T selected,
                                             const std::function<void(T)>& action) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(makeLabel(title.toUpper(), QStringLiteral("heading")));

    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    // A button group is exclusive by default: choosing a chip unchecks the previous one, and
    // clicking the chosen chip leaves it checked. As a child of the box, the group is deleted with
    // it.
    auto* group = new QButtonGroup(box);
    for (std::size_t i = 0; i < options.size(); ++i) {
        QPushButton* chip = makeChip(options[i].label);
        chip->setAccessibleDescription(title);
        chip->setStyleSheet(QStringLiteral("font-size: 12px;"));
        chip->setChecked(options[i].value == selected);
        // The chip's id in the group is its index in `options`, which the handler below uses to
        // find the value.
        group->addButton(chip, static_cast<int>(i));
        row->addSpacing(2);
        row->addWidget(chip, 1);
        row->addSpacing(2);
    }
    // The handler outlives `options`, which refers to a local vector of the caller. It therefore
    // captures its own copy of the values.
    std::vector<T> values;
    values.reserve(options.size());
    for (const OptionItem<T>& option : options) {
        values.push_back(option.value);
    }
    // idClicked is emitted for clicks and not for setChecked, so checking the starting chip above
    // does not run the action.
    connect(group, &QButtonGroup::idClicked, this, [this, values, action](int index) {
        action(values[static_cast<std::size_t>(index)]);
        _refresh();
    });
    column->addLayout(row);
    return box;
}

QWidget* RecipeWizardDialog::_buildTimerButton(int change, const QString& icon) {
    auto* button = new QToolButton;
    button->setObjectName(QStringLiteral("timerButton"));
    button->setAccessibleName(change < 0 ? tr("Less time") : tr("More time"));
    button->setIcon(HobwrightTheme::icon(icon, palette::onPrimary, 24));
    button->setIconSize(QSize(24, 24));
    button->setFixedSize(48, 48);
    // Drawn as a circle; the focus ring follows it.
    button->setProperty("round", true);
    button->setCursor(Qt::PointingHandCursor);
    connect(button, &QToolButton::clicked, this, [this, change] {
        // The limits are applied after the step, so the values need not stay multiples of 10: from
        // 5 minutes, Less gives 1 instead of -5, and More then gives 11. From 1435, More stops at
        // 1440.
        _timerMinutes = std::clamp(_timerMinutes + change, minTimerMinutes, maxTimerMinutes);
        _refresh();
    });
    return button;
}

QWidget* RecipeWizardDialog::_buildFinalStep() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addSpacing(8);

    column->addWidget(makeLabel(tr("Recipe Name"), QStringLiteral("secondary")));
    column->addSpacing(4);
    _nameController = new QLineEdit;
    _nameController->setObjectName(QStringLiteral("nameField"));
    _nameController->setAccessibleName(tr("Recipe Name"));
    _nameController->setPlaceholderText(tr("Enter a name for your recipe"));
    HobwrightTheme::useHintColor(*_nameController);
    _nameController->setMaxLength(recipe_name_rules::maxTypedLength);
    QAction* pencil = _nameController->addAction(
        HobwrightTheme::icon(QStringLiteral("edit"), palette::textSecondary, 18),
        QLineEdit::LeadingPosition);
    pencil->setText(tr("Recipe Name"));
    // Typing changes more than this page: _refresh also updates the counter, the error message,
    // the dial's colour and whether the next button can be pressed.
    connect(_nameController, &QLineEdit::textChanged, this, [this] { _refresh(); });
    column->addWidget(_nameController);
    column->addSpacing(4);

    auto* helper = new QHBoxLayout;
    _nameMessage = makeLabel(QString(), QStringLiteral("nameMessage"));
    _nameCounter = makeLabel(QString(), QStringLiteral("tertiary"));
    _nameCounter->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // Room for two digits on both sides of the slash, so the message beside the counter does not
    // shift as the count goes from 9 to 10.
    _nameCounter->setMinimumWidth(
        _nameCounter->fontMetrics().horizontalAdvance(QStringLiteral("00/00")) + 8);
    helper->addWidget(_nameMessage, 1);
    helper->addWidget(_nameCounter);
    column->addLayout(helper);
    column->addSpacing(16);

    column->addWidget(makeLabel(tr("RECIPE SUMMARY"), QStringLiteral("heading")));
    column->addSpacing(12);
    column->addWidget(_buildSummary());
    column->addStretch(1);
    return page;
}

// The rows are built once with empty values; _refreshFinalStep fills them in. The returned boxes
// of the two timer rows are kept so that they can be hidden as a whole.
QWidget* RecipeWizardDialog::_buildSummary() {
    auto* panel = new QFrame;
    panel->setObjectName(QStringLiteral("summary"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(0);

    // Each row but the first comes with the divider above it, so hiding a row hides its divider.
    auto addRow = [column](QWidget* row, bool first) -> QWidget* {
        auto* box = new QWidget;
        auto* layout = new QVBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        if (!first) {
            layout->addSpacing(11);
            layout->addWidget(divider());
            layout->addSpacing(12);
        }
        layout->addWidget(row);
        column->addWidget(box);
        return box;
    };
    addRow(_buildSummaryRow(QStringLiteral("thermostat"), tr("Temperature"), &_summaryTemperature),
           true);
    addRow(_buildSummaryRow(QStringLiteral("local_fire_department"), tr("Intensity"),
                            &_summaryIntensity),
           false);
    addRow(_buildSummaryRow(QStringLiteral("timer"), tr("Timer"), &_summaryTimer), false);
    // The entries of a braced list are evaluated from left to right, so the start row is added
    // above the end row.
    _timerOnlySummaryRows = {
        addRow(
            _buildSummaryRow(QStringLiteral("play_arrow"), tr("Timer Start"), &_summaryTimerStart),
            false),
        addRow(_buildSummaryRow(QStringLiteral("stop"), tr("Timer End"), &_summaryTimerEnd), false),
    };
    return panel;
}

// Stores the new value label through `value`, which points at the member that _refreshFinalStep
// writes to later. The caption becomes the label's accessible name, and the value is spoken as its
// description.
QWidget* RecipeWizardDialog::_buildSummaryRow(const QString& icon, const QString& label,
                                              QLabel** value) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(iconLabel(icon, 20, palette::textSecondary));
    layout->addWidget(makeLabel(label, QStringLiteral("secondary")));
    layout->addStretch(1);
    *value = makeLabel(QString(), QStringLiteral("summaryValue"));
    (*value)->setAccessibleName(label);
    QFont font = (*value)->font();
    font.setWeight(QFont::Medium);
    (*value)->setFont(font);
    layout->addWidget(*value);
    return row;
}

// 45 gives "45m", 90 gives "1h 30m" and 60 gives "1h 0m". Below an hour the remainder equals the
// whole number of minutes, so it can be shown as it is.
QString RecipeWizardDialog::_formatDuration(int minutes) {
    const int hours = minutes / 60;
    const int rest = minutes % 60;
    if (hours > 0) {
        return tr("%1h %2m").arg(hours).arg(rest);
    }
    return tr("%1m").arg(rest);
}

// Decides whether the next button is enabled. The timer step has nothing to check, because its
// buttons already keep the minutes within the limits.
bool RecipeWizardDialog::_canProceed() const {
    switch (_currentStep) {
    case 0:
        return _temperature >= minTemperature && _temperature <= maxTemperature;
    case 1:
        return true;
    case 2: {
        // Trimmed as in _createRecipe, so what is checked here is the same text that is stored.
        // Spaces alone count as no name.
        const QString name = _nameController->text().trimmed();
        return !name.isEmpty() && recipe_name_rules::isStorable(name);
    }
    default:
        return true;
    }
}

// On the last step the same button creates the recipe and the step number stays as it is.
// Otherwise the number changes first, because _refresh, the pager, the focus and the announcement
// all read it.
void RecipeWizardDialog::_nextStep() {
    if (_currentStep >= lastStep) {
        _createRecipe();
        return;
    }
    ++_currentStep;
    _refresh();
    _pageController->slideTo(_currentStep);
    _focusCurrentStep();
    _announceStep();
}

void RecipeWizardDialog::_previousStep() {
    if (_currentStep <= 0) {
        return;
    }
    // Going back leaves the choices alone, so a later step still holds what was entered when the
    // user returns to it.
    --_currentStep;
    _refresh();
    _pageController->slideTo(_currentStep);
    _focusCurrentStep();
    _announceStep();
}

// The header that names the step is never focused: a screen reader is told of the new step.
void RecipeWizardDialog::_announceStep() {
    const WizardStep& step = _steps[static_cast<std::size_t>(_currentStep)];
    // Steps are counted from 0 inside and from 1 for the user: on _currentStep 2 this says "Step 3
    // of 3: Final Details".
    announce(
        this,
        tr("Step %1 of %2: %3").arg(_currentStep + 1).arg(_progressBars.size()).arg(step.title));
}

void RecipeWizardDialog::_createRecipe() {
    const QString name = _nameController->text().trimmed();
    if (name.isEmpty()) {
        _showNotice(tr("Please enter a recipe name"));
        return;
    }
    if (!recipe_name_rules::isStorable(name)) {
        return;
    }
    const auto t = static_cast<int>(std::lround(_temperature));
    // With the timer off, the recipe gets 0 minutes, a manual start and no end action, whatever
    // was picked on the timer panel. The fields keep those picks, so switching the timer on again
    // brings them back.
    const TimerStart start = _useTimer ? _timerStart : TimerStart::manual;
    const TimerEnd end = _useTimer ? _timerEnd : TimerEnd::off;
    // Must be set before accept, which ends exec in showModal, where the recipe is then read.
    _createdRecipe = Recipe::create(name, t, std::chrono::minutes(_useTimer ? _timerMinutes : 0),
                                    _intensity, start, end);
    accept();
}

void RecipeWizardDialog::_changeTemperature(int change) {
    // From 3 degrees below the maximum, a step of 10 stops at the maximum instead of being
    // refused. The limits are converted because std::clamp needs its three arguments to have one
    // type.
    _temperature =
        std::clamp(_temperature + change, double(minTemperature), double(maxTemperature));
    _refresh();
}

// The size is adjusted before the move because the position depends on it. In a card of 550 by
// 550, a notice of 200 by 40 lands at x = 175 and y = 550 - 40 - 24 = 486: centred, one margin
// above the bottom edge.
void RecipeWizardDialog::_showNotice(const QString& text) {
    _notice->setText(text);
    _notice->adjustSize();
    _notice->move((card()->width() - _notice->width()) / 2,
                  card()->height() - _notice->height() - contentMargin);
    // The notice overlaps the content and the buttons, so it has to be on top of its siblings.
    _notice->raise();
    announceAlert(_notice);
    // With the notice as the timer's context, a wizard closed within the four seconds takes the
    // pending call with it.
    QTimer::singleShot(noticeMilliseconds, _notice, &QWidget::hide);
}

// Writes the whole state to the widgets, whatever has changed, so a handler need not know which
// parts show its value. It runs on each typed character as well, which is why some of the parts
// below compare before they notify screen readers.
void RecipeWizardDialog::_refresh() {
    _refreshHeader();
    _refreshTemperatureStep();
    _refreshTimerStep();
    _refreshFinalStep();
    _refreshButtons();
}

void RecipeWizardDialog::_refreshHeader() {
    const WizardStep& step = _steps[static_cast<std::size_t>(_currentStep)];
    _headerIcon->setPixmap(HobwrightTheme::iconPixmap(step.icon, palette::primary, 24));
    _headerTitle->setText(step.title);
    _headerSubtitle->setText(step.subtitle);
    updateAccessibleName(_progressBars[0]->parentWidget(),
                         tr("Step %1 of %2").arg(_currentStep + 1).arg(_progressBars.size()));
    for (int i = 0; i < static_cast<int>(_progressBars.size()); ++i) {
        // On step 1 the first bar has the success colour, the second the primary colour and the
        // third the border colour.
        const QColor color = i < _currentStep    ? palette::success
                             : i == _currentStep ? palette::primary
                                                 : palette::border;
        _progressBars[static_cast<std::size_t>(i)]->setStyleSheet(
            QStringLiteral("background: %1; border-radius: 2px;").arg(color.name()));
    }
}

void RecipeWizardDialog::_refreshButtons() {
    const bool first = _currentStep == 0;
    _backSpacer->setVisible(first);
    _backButton->setVisible(!first);
    const bool last = _currentStep == lastStep;
    _nextButton->setText(last ? tr("Create Recipe") : tr("Next"));
    _nextButton->setIcon(HobwrightTheme::icon(
        last ? QStringLiteral("check") : QStringLiteral("arrow_forward"), palette::onPrimary, 18));
    // The forward arrow follows the text; the tick leads it.
    _nextButton->setLayoutDirection(last ? Qt::LeftToRight : Qt::RightToLeft);
    // Checked on each refresh, so the button follows the name as it is typed. While it is
    // disabled, Return in the name field does not press it either.
    _nextButton->setEnabled(_canProceed());
}

void RecipeWizardDialog::_refreshTemperatureStep() {
    _updateDial();
    for (QPushButton* chip : _intensityChips) {
        // Also restores the check mark that a click on the chosen chip has just removed.
        chip->setChecked(chip->property("intensity").toInt() == value(_intensity));
    }
    // The temperature may have come from the arrow keys. Unblocked, setValue would emit
    // valueChanged, whose handler writes _temperature and calls _refresh again from within this
    // one.
    const QSignalBlocker blocker(_slider);
    _slider->setValue(static_cast<int>(std::lround(_temperature)));
    // The step's name carries the temperature, so that a screen reader says each new one.
    updateAccessibleName(_temperaturePage, tr("Temperature %1 °F").arg(std::lround(_temperature)));
}

void RecipeWizardDialog::_refreshTimerStep() {
    // Keeps setChecked from emitting toggled, whose handler would start another _refresh.
    const QSignalBlocker blocker(_timerSwitch);
    _timerSwitch->setChecked(_useTimer);
    _timerSubtitle->setText(_useTimer ? tr("Timer will count down during cooking")
                                      : tr("Temperature will be held indefinitely"));
    _holdPanel->setVisible(!_useTimer);
    _timerPanel->setVisible(_useTimer);
    _durationLabel->setText(_formatDuration(_timerMinutes));
    const QString duration = tr("Duration %1").arg(_spokenDuration());
    // The label's accessible name still holds the duration of the previous refresh, so the
    // comparison has to come before the update below; after it the two would be equal and nothing
    // would be announced. The focus test keeps the announcement to changes made while the user is
    // on the timer panel.
    if (_durationLabel->accessibleName() != duration && _timerPanel->isAncestorOf(focusWidget())) {
        announce(this, duration); // the buttons that change it keep the focus
    }
    updateAccessibleName(_durationLabel, duration);
}

void RecipeWizardDialog::_refreshFinalStep() {
    // Count and message use the text as typed, spaces included, while _canProceed and
    // _createRecipe trim it.
    const QString text = _nameController->text();
    _nameCounter->setText(QStringLiteral("%1/%2")
                              .arg(recipe_name_rules::characterCount(text))
                              .arg(recipe_name_rules::maxTypedLength));
    _nameMessage->setText(recipe_name_rules::characterError(text).value_or(QString()));

    _summaryTemperature->setText(QString::number(std::lround(_temperature)) + QStringLiteral("°F"));
    _summaryIntensity->setText(translatedLabel(_intensity));
    _summaryTimer->setText(_useTimer ? _formatDuration(_timerMinutes) : tr("Off (hold temp)"));
    _summaryTimerStart->setText(translatedLabel(_timerStart));
    _summaryTimerEnd->setText(translatedLabel(_timerEnd));
    // The start and end rows are filled in above even when the timer is off. They are hidden here,
    // so those values do not show.
    for (QWidget* row : _timerOnlySummaryRows) {
        row->setVisible(_useTimer);
    }
    // Comes last, since it reads the text just given to the temperature label.
    _speakSummary();
}

// Each value is named by its caption; what it says is its description, the timer in words.
void RecipeWizardDialog::_speakSummary() {
    const auto speak = [](QLabel* value, const QString& spoken) {
        // Setting a description notifies assistive technology, so an unchanged one is left alone;
        // otherwise each typed letter would report the whole summary again.
        if (value->accessibleDescription() != spoken) {
            value->setAccessibleDescription(spoken);
        }
    };
    speak(_summaryTemperature, _summaryTemperature->text());
    speak(_summaryIntensity, translatedLabel(_intensity));
    speak(_summaryTimer, _useTimer ? _spokenDuration() : tr("Off, holds the temperature"));
    speak(_summaryTimerStart, translatedLabel(_timerStart));
    speak(_summaryTimerEnd, translatedLabel(_timerEnd));
}

QString RecipeWizardDialog::_spokenDuration() const {
    return RecipeSpokenText::duration(std::chrono::minutes(_timerMinutes));
}

// The name is passed along with the temperature, so typing on the last step recolours the dial on
// the first.
void RecipeWizardDialog::_updateDial() {
    _dial->setTemperature(static_cast<int>(std::lround(_temperature)), _dialName());
}

// The dial takes the colour of the name as typed, or of "New Recipe" while there is none.
QString RecipeWizardDialog::_dialName() const {
    // The first page, with its dial, is built before the name field, so the pointer is tested
    // here.
    const QString typed = _nameController ? _nameController->text() : QString();
    return typed.isEmpty() ? QStringLiteral("New Recipe") : typed;
}

// The timer step has no branch: the focus stays where it was, usually on the button that led
// there. On the first step the page itself takes it, which makes the arrow keys work at once, and
// on the last step the user can start typing the name.
void RecipeWizardDialog::_focusCurrentStep() {
    if (_currentStep == 0) {
        _temperaturePage->setFocus();
    } else if (_currentStep == lastStep) {
        _nameController->setFocus();
    }
}

} // namespace hobwright
