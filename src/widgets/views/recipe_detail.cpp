/*
 * Shows one recipe: name, temperature dial, timer ring, settings, raw bytes and command buttons.
 * The first setRecipe() call, made by the constructor, builds the views for recipes with and
 * without a timer; later calls go to _update(), which finds the views by type or object name and
 * gives them new values. _showTimerViews() then picks which of the two sets is visible. The
 * builders run in a fixed order, because the timer and hold rows are added to layouts that the
 * gauges and settings builders store.
 */
#include "widgets/views/recipe_detail.h"

#include "platform/shortcut_text.h"
#include "theme/hobwright_theme.h"
#include "theme/style_parts.h"
#include "utils/recipe_spoken_text.h"
#include "widgets/common/accessible_role.h"
#include "widgets/common/elided_label.h"
#include "widgets/common/widget_factory.h"
#include "widgets/views/detail_glow_preparer.h"
#include "widgets/views/recipe_view_icons.h"
#include "widgets/views/temperature_dial.h"
#include "widgets/views/timer_display.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

namespace hobwright {

namespace {

const QColor& lit = palette::primary;
const QColor& unlit = palette::unlit;
const QColor& outline = palette::border;
const QColor& red = palette::error;

// Sized in pixels, so the text keeps its proportion to the bars and icons beside it, whose sizes
// are pixels too. The family is the application's default.
QFont pixelFont(int pixels, QFont::Weight weight = QFont::Normal) {
    QFont font;
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

// The intensity's label and four bars, lit from the left up to the intensity's level.
class IntensityIndicator : public QWidget {
public:
    static constexpr int barWidth = 6;
    static constexpr int barHeight = 14;
    static constexpr int barGap = 2;

    IntensityIndicator(Intensity intensity, QWidget* parent)
        : QWidget(parent), _intensity(intensity) {
        setObjectName(QStringLiteral("intensityIndicator"));
        setAccessibleRole(this, QAccessible::Graphic);
        setAccessibleName(RecipeSpokenText::intensity(intensity));
        setFont(textFont());
        // Fixed in both directions, so a layout gives it exactly its sizeHint() and the bars stay
        // next to the label.
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    void setIntensity(Intensity intensity) {
        if (intensity == _intensity) {
            return;
        }
        _intensity = intensity;
        setAccessibleName(RecipeSpokenText::intensity(intensity));
        // The new label may be wider or narrower, so the layout has to ask for sizeHint() again;
        // update() alone would repaint in the old width.
        updateGeometry();
        update();
    }

    QSize sizeHint() const override {
        // The width must add up to what paintEvent() walks through: the label, a gap of 8 and four
        // bars of 2 + 6. A label 50 wide gives 50 + 8 + 32 = 90, which is where the last bar ends.
        const QFontMetrics metrics(font());
        return QSize(metrics.horizontalAdvance(translatedLabel(_intensity)) + 8 +
                         4 * (barGap + barWidth),
                     std::max(metrics.height(), barHeight));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setFont(textFont());
        painter.setPen(palette::textPrimary);
        const QString text = translatedLabel(_intensity);
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
        // The loop adds barGap before each bar, so with a label 50 wide the bars start at 60, 68,
        // 76 and 84.
        qreal x = QFontMetricsF(textFont()).horizontalAdvance(text) + 8;
        const qreal top = (height() - barHeight) / 2.0;
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < 4; ++i) {
            x += barGap;
            // The level counts from 0 and its lowest step still lights a bar: 0 lights one, 3
            // lights all four.
            painter.setBrush(i < value(_intensity) + 1 ? lit : unlit);
            painter.drawRoundedRect(QRectF(x, top, barWidth, barHeight), 2, 2);
            x += barWidth;
        }
    }

private:
    // Used for both measuring and painting; a different font in either place would cut off the
    // last bar or leave a gap.
    static QFont textFont() { return pixelFont(14, QFont::Medium); }
    Intensity _intensity;
};

// One row of the settings panel: icon, label and, at the right, the value or a trailing view.
class SettingRow : public QWidget {
public:
    SettingRow(const QString& icon, const QString& label, const QString& value, QWidget* trailing,
               QWidget* parent)
        : QWidget(parent) {
        setObjectName(QStringLiteral("settingRow"));
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 6, 0, 6);
        layout->setSpacing(0);
        layout->addWidget(RecipeViewIcons::label(icon, 20, palette::textSecondary, this));
        layout->addSpacing(12);
        auto* name = textLabel(label, style_parts::textOverParent(palette::textSecondary), this);
        name->setFont(pixelFont(14));
        name->setObjectName(QStringLiteral("settingLabel"));
        layout->addWidget(name);
        layout->addStretch();
        // A trailing view takes the place of the value text, which is then ignored, and such a row
        // has no "settingValue" label. The view may come without a parent: the row becomes its
        // owner here.
        if (trailing) {
            trailing->setParent(this);
            layout->addWidget(trailing);
            return;
        }
        auto* shown = textLabel(value, style_parts::textOverParent(palette::textPrimary), this);
        shown->setFont(pixelFont(14, QFont::Medium));
        // _update() and _addTimerViews() look the label up by this name.
        shown->setObjectName(QStringLiteral("settingValue"));
        layout->addWidget(shown);
    }
};

// Red also colours the border, while any other colour gets the neutral outline. The padding rule
// is appended last because the later of two equally specific style sheet rules wins.
QPushButton* outlinedButton(const QString& icon, const QString& text, const QColor& color,
                            QWidget* parent) {
    auto* button = new QPushButton(RecipeViewIcons::icon(icon, 18, color), text, parent);
    button->setIconSize(QSize(18, 18));
    button->setCursor(Qt::PointingHandCursor);
    // Less padding at the sides than other outlined buttons: the three of them fit side by side
    // in the narrowest window with the longer words of other languages.
    button->setStyleSheet(style_parts::outlinedButton(QStringLiteral("QPushButton"), color,
                                                      color == red ? red : outline,
                                                      palette::raised) +
                          QStringLiteral(" QPushButton { padding: 12px 16px; }"));
    return button;
}

} // namespace

RecipeDetail::RecipeDetail(const Recipe& recipe, QWidget* parent) : QWidget(parent) {
    // The layout has to exist before setRecipe(), which adds the content to it.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setRecipe(recipe);
}

std::vector<std::function<void()>> RecipeDetail::glowJobs(int temperature, const QString& name,
                                                          std::chrono::microseconds timer,
                                                          TemperatureUnit unit) {
    // The dial's jobs come before the ring's, and the preparer's queue hands them to its workers
    // in that order. Nothing is painted here: the caller decides on which thread the jobs run.
    std::vector<std::function<void()>> jobs =
        TemperatureDial::glowJobs(temperature, dialSize, unit, name);
    for (std::function<void()>& job : TimerDisplay::glowJobs(timer)) {
        jobs.push_back(std::move(job));
    }
    return jobs;
}

RecipeDetail::~RecipeDetail() {
    // The child views are destroyed after this body, so no job is still running when they go. The
    // queue is shared: jobs waiting for other recipes are dropped too, and the call blocks until
    // those already started are done.
    DetailGlowPreparer::finish();
}

void RecipeDetail::setRecipe(const Recipe& recipe, TemperatureUnit unit) {
    // Stored first, because both paths below read it: _buildGauges() when the dial is made and
    // _update() when it is changed.
    _unit = unit;
    // Another recipe is shown by the views already there: building the pane anew for every
    // selection would cost more than the list itself.
    if (_content) {
        // Its glows are made on workers while the views take the new values.
        DetailGlowPreparer::prepareFirst(recipe, unit);
        _update(recipe);
        return;
    }
    // Reached once, from the constructor. The builders below use _content as parent, so it has to
    // be set before they run.
    _content = new QWidget(this);
    auto* pane = new QVBoxLayout(_content);
    pane->setContentsMargins(0, 0, 0, 0);
    pane->setSpacing(0);
    // The stretch of 1 gives the scrolling part all the spare height, and the buttons keep their
    // own.
    pane->addWidget(_buildScrollingViews(recipe), 1);
    pane->addWidget(_buildButtons());
    layout()->addWidget(_content);
    // Both kinds of views are made and polished now, so that the first recipe of the other kind
    // only shows them.
    _addTimerViews(recipe);
    // Added after the timer rows, but since just one of the two is visible, both appear in the
    // same place below the intensity.
    _addHoldRow();
    _content->ensurePolished();
    _showTimerViews(recipe);
    _loadRingFonts();
}

// A ring of a long timer painted once aside loads the fonts and glyphs of its digits, captions
// and start label now, rather than when the first recipe with a timer is shown.
void RecipeDetail::_loadRingFonts() {
    // A local without a parent: it is never shown and is gone when the function returns.
    TimerDisplay ring(std::chrono::hours(12) + std::chrono::minutes(34) + std::chrono::seconds(56),
                      TimerStart::atTemp);
    QImage scratch(ring.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with undefined pixels, so it is cleared before anything is blended onto
    // it.
    scratch.fill(Qt::transparent);
    ring.render(&scratch);
}

// The name, the dial and the timer come first and the buttons stay at the bottom: a short pane
// (an 800 × 600 screen) scrolls the settings below the dial, never the buttons out of sight.
QWidget* RecipeDetail::_buildScrollingViews(const Recipe& recipe) {
    auto* views = new QWidget;
    auto* column = new QVBoxLayout(views);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(24);
    column->addWidget(_buildName(recipe));
    column->addWidget(_buildGauges(recipe));
    column->addWidget(_buildSettingsPanel(recipe));
    column->addWidget(_buildRawData(recipe));
    // Takes the height left over in a tall pane, so the views stay together at the top.
    column->addStretch(1);
    QScrollArea* scroll = rowScrollArea(views, QStringLiteral("recipeDetailViews"));
    scroll->setParent(_content);
    return scroll;
}

void RecipeDetail::_update(const Recipe& recipe) {
    // The names looked up here are set by the builders and must be changed in both places
    // together: a view that isn't found would be used as a null pointer.
    auto* name = _content->findChild<ElidedLabel*>(QStringLiteral("recipeName"));
    name->setText(recipe.name());
    name->setToolTip(HobwrightTheme::plainToolTip(recipe.name()));
    auto* dial = _content->findChild<TemperatureDial*>();
    dial->setTemperature(recipe.temperature(), recipe.name());
    dial->setUnit(_unit);
    const ControlInfo info = recipe.controlInfo();
    // IntensityIndicator has no Q_OBJECT, so findChild() can't search for its type. It is found by
    // name as a plain widget and cast, which holds as long as no other class uses that name.
    static_cast<IntensityIndicator*>(
        _content->findChild<QWidget*>(QStringLiteral("intensityIndicator")))
        ->setIntensity(info.intensity);
    _showTimerViews(recipe);
    // Without a timer the ring and its rows are hidden and keep their old values; the next recipe
    // with a timer overwrites them here.
    if (recipe.hasTimer()) {
        static_cast<TimerDisplay*>(_ring)->setTimer(recipe.timer(), info.timerStart);
        // Children are listed in the order they were made, so 0 is the duration, 1 the start and 2
        // the end, as _addTimerViews() creates them. A row added between those would shift the
        // indexes.
        const QList<QLabel*> values =
            _timerRows->findChildren<QLabel*>(QStringLiteral("settingValue"));
        values.at(0)->setText(recipe.timerDisplay());
        values.at(0)->setAccessibleName(RecipeSpokenText::duration(recipe.timer()));
        values.at(1)->setText(translatedLabel(info.timerStart));
        values.at(2)->setText(translatedLabel(info.timerEnd));
    }
    _content->findChild<QLabel*>(QStringLiteral("rawData"))
        ->setText(recipe.settingsHex().toUpper());
}

QWidget* RecipeDetail::_buildName(const Recipe& recipe) {
    auto* name = new ElidedLabel(Qt::ElideRight, _content);
    name->setText(recipe.name());
    // The label cuts a long name off at the right, so the tool tip carries the whole of it.
    name->setToolTip(HobwrightTheme::plainToolTip(recipe.name()));
    name->setObjectName(QStringLiteral("recipeName"));
    name->setFont(HobwrightTheme::font(TextStyle::headlineMedium));
    name->setStyleSheet(style_parts::text(HobwrightTheme::textColor(TextStyle::headlineMedium)));
    name->setAlignment(Qt::AlignCenter);
    return name;
}

QWidget* RecipeDetail::_buildGauges(const Recipe& recipe) {
    auto* row = new QWidget(_content);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch();
    auto* dial =
        new TemperatureDial(recipe.temperature(), dialSize, _unit, recipe.name(), true, row);
    layout->addWidget(dial);
    layout->addStretch();
    // Kept so that the ring and its gap can be inserted later and the layout refreshed when they
    // come or go.
    _gauges = layout;
    return row;
}

void RecipeDetail::_showTimerViews(const Recipe& recipe) {
    const bool timer = recipe.hasTimer();
    _ring->setVisible(timer);
    _timerRows->setVisible(timer);
    // A spacer can't be hidden like a widget, so it shrinks to 0. Otherwise its 32 pixels would
    // push a lone dial 16 to the left of the centre.
    _ringGap->changeSize(timer ? 32 : 0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    // changeSize() doesn't tell the layout, which would go on using the sizes it has cached.
    _gauges->invalidate();
    // The opposite of the timer rows, so exactly one of the two follows the intensity's divider.
    _holdRow->setVisible(!timer);
}

// The ring beside the dial, and the timer's rows below the intensity.
void RecipeDetail::_addTimerViews(const Recipe& recipe) {
    // Runs for the first recipe even if it has no timer; the views then stay hidden until
    // _update() fills them for one that has.
    const ControlInfo info = recipe.controlInfo();
    _ringGap = new QSpacerItem(32, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    // The row holds a stretch, the dial and a stretch at 0, 1 and 2. Putting the gap at 2 and the
    // ring at 3 moves the last stretch to 4, so dial and ring are centred as a pair.
    _gauges->insertSpacerItem(2, _ringGap);
    _ring = new TimerDisplay(recipe.timer(), info.timerStart, _gauges->parentWidget());
    _gauges->insertWidget(3, _ring);

    // One container for the three rows and their dividers, so a single setVisible() switches them
    // all. It copies the panel's spacing so that its rows look no different from the others.
    _timerRows = new QWidget(_settingRows->parentWidget());
    auto* rows = new QVBoxLayout(_timerRows);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(_settingRows->spacing());
    auto* timer = new SettingRow(QStringLiteral("timer"), tr("Timer"), recipe.timerDisplay(),
                                 nullptr, _timerRows);
    // "3m" could be read as metres.
    timer->findChild<QLabel*>(QStringLiteral("settingValue"))
        ->setAccessibleName(RecipeSpokenText::duration(recipe.timer()));
    rows->addWidget(timer);
    rows->addWidget(divider(_timerRows));
    rows->addWidget(new SettingRow(QStringLiteral("play_arrow"), tr("Timer Start"),
                                   translatedLabel(info.timerStart), nullptr, _timerRows));
    rows->addWidget(divider(_timerRows));
    rows->addWidget(new SettingRow(QStringLiteral("stop"), tr("Timer End"),
                                   translatedLabel(info.timerEnd), nullptr, _timerRows));
    _settingRows->addWidget(_timerRows);
}

void RecipeDetail::_addHoldRow() {
    // The text is the same for every recipe without a timer, so _update() has nothing to change
    // here.
    _holdRow = new SettingRow(QStringLiteral("timer_off"), tr("Timer"), tr("None (hold temp)"),
                              nullptr, _settingRows->parentWidget());
    _settingRows->addWidget(_holdRow);
}

QWidget* RecipeDetail::_buildSettingsPanel(const Recipe& recipe) {
    auto* panel = new QFrame(_content);
    panel->setObjectName(QStringLiteral("settingsPanel"));
    panel->setStyleSheet(style_parts::card(QStringLiteral("#settingsPanel"), 12, true));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(4);
    const ControlInfo info = recipe.controlInfo();
    const QString flame = QStringLiteral("local_fire_department");
    // The intensity's text is passed but not shown as a value, because the indicator draws the
    // label itself. The indicator has no parent until the row adopts it.
    layout->addWidget(new SettingRow(flame, tr("Intensity"), translatedLabel(info.intensity),
                                     new IntensityIndicator(info.intensity, nullptr), panel));
    layout->addWidget(divider(panel));
    // The panel ends with a divider for now: the timer rows and the hold row are added through
    // this pointer later.
    _settingRows = layout;
    return panel;
}

QWidget* RecipeDetail::_buildRawData(const Recipe& recipe) {
    auto* section = new QWidget(_content);
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* toggle = new QToolButton(section);
    toggle->setObjectName(QStringLiteral("rawDataToggle"));
    toggle->setText(tr("RAW DATA"));
    toggle->setAccessibleName(tr("Raw data"));
    toggle->setAccessibleDescription(tr("Shows the recipe's settings bytes in hexadecimal"));
    toggle->setCheckable(true);
    // Set before the signal is connected, so the handler below doesn't run; the arrow and the
    // label's visibility are therefore set separately from the same flag.
    toggle->setChecked(_rawDataOpen);
    toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toggle->setArrowType(_rawDataOpen ? Qt::DownArrow : Qt::RightArrow);
    QFont titleFont = pixelFont(12, QFont::Medium);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    toggle->setFont(titleFont);
    toggle->setStyleSheet(HobwrightTheme::styled(QStringLiteral(
        "QToolButton { color: {tertiary}; border: none; background: transparent; }")));
    auto* hex = new QLabel(recipe.settingsHex().toUpper(), section);
    hex->setObjectName(QStringLiteral("rawData"));
    hex->setAccessibleDescription(tr("Settings bytes in hexadecimal"));
    QFont mono = HobwrightTheme::monoFont(10);
    // Replaces the size given by monoFont(), so the bytes are measured in pixels like the pane's
    // other text.
    mono.setPixelSize(14);
    hex->setFont(mono);
    hex->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    hex->setStyleSheet(
        HobwrightTheme::styled(QStringLiteral("QLabel { color: {secondaryText}; background: "
                                              "{surface}; border-radius: 6px; padding: 12px; }")));
    hex->setVisible(_rawDataOpen);
    // The section stays open or closed when another recipe is selected, since _update() replaces
    // only the text of the label.
    connect(toggle, &QToolButton::toggled, this, [this, toggle, hex](bool open) {
        _rawDataOpen = open;
        toggle->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        hex->setVisible(open);
    });
    layout->addWidget(toggle, 0, Qt::AlignLeft);
    layout->addWidget(hex);
    return section;
}

void RecipeDetail::setCommandsEnabled(bool enabled) {
    // Remembered as well as applied, because _buildButtons() reads it when it makes the row.
    _commandsEnabled = enabled;
    if (auto* row =
            _content ? _content->findChild<QWidget*>(QStringLiteral("recipeCommands")) : nullptr) {
        // Qt disables the children of a disabled widget, so this one call covers all three
        // buttons.
        row->setEnabled(enabled);
    }
}

QWidget* RecipeDetail::_buildButtons() {
    auto* row = new QWidget(_content);
    row->setObjectName(QStringLiteral("recipeCommands"));
    row->setEnabled(_commandsEnabled);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 0, 16, 24);
    layout->setSpacing(12);
    auto* edit = outlinedButton(QStringLiteral("edit"), tr("Edit"), palette::textPrimary, row);
    auto* copy =
        outlinedButton(QStringLiteral("content_copy"), tr("Copy"), palette::textPrimary, row);
    // Passing red gives this button a red border as well as red text and icon.
    auto* remove = outlinedButton(QStringLiteral("delete"), tr("Delete"), red, row);
    edit->setObjectName(QStringLiteral("editButton"));
    copy->setObjectName(QStringLiteral("copyButton"));
    remove->setObjectName(QStringLiteral("deleteButton"));
    // The keys are only described here for assistive technology; this code binds no shortcuts.
    edit->setAccessibleDescription(shortcutText(tr("Edit this recipe (Return)")));
    copy->setAccessibleDescription(shortcutText(tr("Copy this recipe under a new name (Cmd+D)")));
    remove->setAccessibleDescription(tr("Delete this recipe (Delete)"));
    // Clicks are passed on as the pane's own signals: it neither edits, copies nor deletes the
    // recipe itself.
    connect(edit, &QPushButton::clicked, this, &RecipeDetail::editRequested);
    connect(copy, &QPushButton::clicked, this, &RecipeDetail::copyRequested);
    connect(remove, &QPushButton::clicked, this, &RecipeDetail::deleteRequested);
    layout->addStretch();
    layout->addWidget(edit);
    layout->addWidget(copy);
    layout->addWidget(remove);
    layout->addStretch();
    return row;
}

} // namespace hobwright
