/*
 * Builds a modal dialog with two tabs, where a preset or an existing recipe is picked and turned
 * into a new recipe. Choosing a category refills the preset list; clicking an entry stores a copy
 * of the choice and updates the highlights. The add button, or activating an entry, runs
 * _createRecipe(), which either stores the result and accepts, or shows a notice and leaves the
 * dialog open. Each tab keeps its own selection, and the tab in front decides which one counts.
 */
#include "widgets/dialogs/add_recipe_dialog.h"

#include "theme/hobwright_theme.h"
#include "theme/style_parts.h"
#include "utils/recipe_name_rules.h"
#include "widgets/common/accessible_role.h"
#include "widgets/common/widget_factory.h"
#include "widgets/dialogs/add_recipe_entry.h"
#include "widgets/views/temperature_chip.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace hobwright {

namespace {

// The caption beside the drop-down, wider where the language needs it.
constexpr int captionWidth = 100;

// Must match the order in which the constructor adds the tabs and their pages, since one index
// serves for both.
constexpr int presetTab = 0;
constexpr int notificationMilliseconds = 4000;

QString css(const QColor& color) {
    return color.name(QColor::HexRgb);
}

// A scrolling column of entries; the entries go into the returned layout, before its stretch.
QScrollArea* scrollingColumn(const QString& objectName, QVBoxLayout** column) {
    // The layout belongs to the content widget, and the caller only borrows it through `column`.
    // The stretch at its end keeps a short list at the top.
    auto* content = new QWidget;
    *column = new QVBoxLayout(content);
    (*column)->setContentsMargins(0, 0, 0, 0);
    (*column)->setSpacing(2);
    (*column)->addStretch();
    return rowScrollArea(content, objectName);
}

// The stretch is the last item and must stay so: with three entries count() is 4, and the new
// entry goes in at index 3, right behind them.
void addToColumn(QVBoxLayout* column, QWidget* entry) {
    column->insertWidget(column->count() - 1, entry);
}

// A list is one stop of the Tab key: its chosen entry, or its first while none is chosen.
void keepOneTabStop(const std::vector<AddRecipeEntry*>& entries) {
    const auto chosen =
        std::find_if(entries.begin(), entries.end(),
                     [](const AddRecipeEntry* entry) { return entry->isHighlighted(); });
    // Where several entries are highlighted, as recipes of the same name are, only the first of
    // them becomes the stop. An empty list passes through untouched.
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        (*it)->setTabStop(chosen == entries.end() ? it == entries.begin() : it == chosen);
    }
}

} // namespace

// The recipes are stored before the body runs because _buildCopyTab() walks them. That list is
// built once, here, while the preset list stays empty until a category is chosen.
AddRecipeDialog::AddRecipeDialog(RecipeRefs existingRecipes, TemperatureUnit unit, QWidget* parent)
    : OverlayDialog(parent, 500, 24, true), _existingRecipes(std::move(existingRecipes)),
      _unit(unit) {
    setWindowTitle(tr("Add Recipe"));
    setCardHeight(500);
    letListShrinkFirst();
    QVBoxLayout* layout = content();
    layout->setSpacing(16);
    layout->addWidget(_buildTitleRow());

    _tabController = new QTabBar;
    _tabController->setObjectName(QStringLiteral("tabs"));
    _tabController->setAccessibleName(tr("Add from"));
    _tabController->addTab(tr("FROM PRESET"));
    _tabController->addTab(tr("COPY EXISTING"));
    _tabController->setExpanding(true);
    _tabController->setDrawBase(false);
    _tabController->setStyleSheet(
        QStringLiteral("QTabBar::tab { background: transparent; color: %1; padding: 10px 0px;"
                       " border: none; border-bottom: 1px solid %2; font-size: 14px;"
                       " font-weight: 500; }"
                       " QTabBar::tab:selected { color: %3; border-bottom: 2px solid %3; }")
            .arg(css(palette::textSecondary), css(palette::border), css(palette::primary)));
    layout->addWidget(_tabController);

    _tabPages = new QStackedWidget;
    _tabPages->addWidget(_buildPresetTab());
    _tabPages->addWidget(_buildCopyTab());
    // Connected after tabs and pages exist; no first signal is missed, as the bar and the stack
    // both start at index 0.
    connect(_tabController, &QTabBar::currentChanged, _tabPages, &QStackedWidget::setCurrentIndex);
    layout->addWidget(_tabPages, 1);
    footer()->addSpacing(layout->spacing());
    footer()->addWidget(_buildButtonRow());

    // In no layout, so it floats over the content and takes no room there; _placeNotification()
    // sets its size and place.
    _notification = new QLabel(this);
    _notification->setObjectName(QStringLiteral("notification"));
    setAnnouncesItself(_notification);
    _notification->setTextFormat(Qt::PlainText);
    _notification->setStyleSheet(
        QStringLiteral("background: %1; color: %2; border-radius: 6px; padding: 12px 16px;"
                       " font-size: 14px;")
            .arg(css(palette::border), css(palette::textPrimary)));
    _notification->hide();
    _notificationTimer = new QTimer(this);
    _notificationTimer->setSingleShot(true);
    _notificationTimer->setInterval(notificationMilliseconds);
    connect(_notificationTimer, &QTimer::timeout, _notification, &QWidget::hide);
}

// The dialog lives on the stack, so the result is copied out before it goes. It is empty after a
// cancel, because only _createRecipe() fills it.
std::optional<Recipe> AddRecipeDialog::showModal(const RecipeRefs& existingRecipes,
                                                 TemperatureUnit unit, QWidget* parent) {
    AddRecipeDialog dialog(existingRecipes, unit, parent);
    dialog.exec();
    return dialog.createdRecipe();
}

QWidget* AddRecipeDialog::_buildTitleRow() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    auto* icon = new QLabel;
    icon->setPixmap(
        HobwrightTheme::iconPixmap(QStringLiteral("add_circle_outline"), palette::primary, 24));
    layout->addWidget(icon);
    layout->addWidget(textLabel(tr("Add Recipe"), style_parts::dialogTitle()));
    layout->addStretch();
    layout->addWidget(makeCloseButton(row));
    return row;
}

QWidget* AddRecipeDialog::_buildPresetTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    layout->addWidget(_buildDropdown(
        _selectedCategory, Presets::categories(),
        [](const QString& category) { return Presets::translatedCategory(category); },
        [this](const QString& category) { _chooseCategory(category); }));

    // Page 0 is the hint and page 1 the list; _fillPresetList() switches by these numbers.
    _presetArea = new QStackedWidget;
    auto* hint = textLabel(tr("Select a category"), style_parts::text(palette::textTertiary, 14));
    hint->setObjectName(QStringLiteral("selectCategoryHint"));
    hint->setAlignment(Qt::AlignCenter);
    _presetArea->addWidget(hint);
    QScrollArea* presets = scrollingColumn(QStringLiteral("presetList"), &_presetListLayout);
    presets->setAccessibleName(tr("Presets"));
    _presetArea->addWidget(presets);
    layout->addWidget(_presetArea, 1);
    return tab;
}

QWidget* AddRecipeDialog::_buildCopyTab() {
    QVBoxLayout* column = nullptr;
    QScrollArea* list = scrollingColumn(QStringLiteral("recipeList"), &column);
    list->setAccessibleName(tr("Recipes"));
    for (const RecipeRef& recipe : _existingRecipes) {
        AddRecipeEntry* entry =
            _buildEntry(recipe->name(), recipe->name(), recipe->fullDescription(),
                        _buildChip(recipe->temperature(), recipe->name()));
        // The handler holds its own reference and copies the recipe into the selection. The name
        // doubles as the entry's key, which _refreshHighlights() compares.
        connect(entry, &AddRecipeEntry::clicked, this, [this, recipe] {
            _selectedRecipe = *recipe;
            _refreshHighlights();
        });
        // _createRecipe() works from the stored selection and not from the sender, so it relies on
        // the entry's click having been handled first.
        connect(entry, &AddRecipeEntry::activated, this, &AddRecipeDialog::_createRecipe);
        _recipeEntries.push_back(entry);
        addToColumn(column, entry);
    }
    keepOneTabStop(_recipeEntries);
    return list;
}

QWidget* AddRecipeDialog::_buildDropdown(const std::optional<QString>& value,
                                         const QStringList& choices,
                                         const std::function<QString(const QString&)>& textOf,
                                         const std::function<void(const QString&)>& onChanged) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    auto* caption = textLabel(tr("Category"), style_parts::text(palette::textSecondary, 14));
    // A caption 130 pixels wide gets 131, while one of 60 gets the usual 100.
    caption->setFixedWidth(
        std::max(captionWidth, caption->fontMetrics().horizontalAdvance(caption->text()) + 1));
    layout->addWidget(caption);

    auto* dropdown = new QComboBox;
    dropdown->setObjectName(QStringLiteral("categoryDropdown"));
    dropdown->setAccessibleName(tr("Category"));
    for (const QString& choice : choices) {
        // The text is for the eye and the data is the untranslated choice; only the data reaches
        // onChanged, so the lookup works in any language.
        dropdown->addItem(textOf(choice), choice);
    }
    // No value gives -1, which leaves the drop-down without a choice; so does a value that is not
    // among the choices.
    dropdown->setCurrentIndex(value ? choices.indexOf(*value) : -1);
    caption->setBuddy(dropdown);
    speakChoice(dropdown);
    // Unlike currentIndexChanged, activated comes only from the user, and also when the same item
    // is picked again.
    connect(dropdown, &QComboBox::activated, this,
            [dropdown, onChanged](int index) { onChanged(dropdown->itemData(index).toString()); });
    layout->addWidget(dropdown, 1);
    return row;
}

QWidget* AddRecipeDialog::_buildButtonRow() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addStretch();
    auto* cancel = new QPushButton(tr("Cancel"));
    cancel->setProperty("kind", QStringLiteral("text"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Return would then
    // press the one that has the focus.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* add = new QPushButton(tr("Add Recipe"));
    add->setObjectName(QStringLiteral("addButton"));
    add->setAutoDefault(false);
    connect(add, &QPushButton::clicked, this, [this] { _createRecipe(); });
    setMainButton(add);
    layout->addWidget(cancel);
    layout->addWidget(add);
    return row;
}

// The place of the temperature chip of each entry.
QWidget* AddRecipeDialog::_buildChip(int temperature, const QString& name) {
    auto* chip = new TemperatureChip(temperature, name, _unit);
    chip->setObjectName(QStringLiteral("temperatureChip"));
    return chip;
}

AddRecipeEntry* AddRecipeDialog::_buildEntry(const QString& key, const QString& title,
                                             const QString& description, QWidget* chip) {
    return new AddRecipeEntry(key, title, description, chip);
}

// The old preset is dropped first, or it could still be added while its category is out of sight.
// The highlights come last, since they are set on the new entries.
void AddRecipeDialog::_chooseCategory(const QString& category) {
    _selectedCategory = category;
    _selectedPreset.reset();
    _fillPresetList();
    _refreshHighlights();
}

void AddRecipeDialog::_fillPresetList() {
    for (AddRecipeEntry* entry : _presetEntries) {
        // Deferred: the list is refilled from the drop-down's own signal.
        entry->hide();
        // Losing its parent takes the entry out of the layout at once, so addToColumn() counts
        // only what is still there; the object itself lives on until the event loop deletes it.
        entry->setParent(nullptr);
        entry->deleteLater();
    }
    _presetEntries.clear();
    for (const Preset& preset : Presets::byCategory(_selectedCategory.value_or(QString()))) {
        const QString name = Presets::translatedName(preset);
        AddRecipeEntry* entry =
            _buildEntry(preset.id(), name, Presets::translatedDescription(preset),
                        _buildChip(preset.temperature(), name));
        // The preset is captured by value, so the handler does not depend on the list being looped
        // over.
        connect(entry, &AddRecipeEntry::clicked, this, [this, preset] {
            _selectedPreset = preset;
            _refreshHighlights();
        });
        connect(entry, &AddRecipeEntry::activated, this, &AddRecipeDialog::_createRecipe);
        _presetEntries.push_back(entry);
        addToColumn(_presetListLayout, entry);
        // A child that joins a parent already on screen is not shown at once by itself.
        entry->show();
    }
    _presetArea->setCurrentIndex(_selectedCategory ? 1 : 0);
    keepOneTabStop(_presetEntries);
    _orderPresetTabs();
}

// New entries join the end of the tab order, after the buttons; they belong after the drop-down.
void AddRecipeDialog::_orderPresetTabs() {
    // Links the drop-down to the first entry, the first to the second, and so on. setTabOrder()
    // needs both widgets in one window, so the entries must be in the layout by now.
    QWidget* previous = findChild<QComboBox*>(QStringLiteral("categoryDropdown"));
    for (AddRecipeEntry* entry : _presetEntries) {
        setTabOrder(previous, entry);
        previous = entry;
    }
}

void AddRecipeDialog::_refreshHighlights() {
    for (AddRecipeEntry* entry : _presetEntries) {
        entry->setHighlighted(_selectedPreset && _selectedPreset->id() == entry->key());
    }
    // Recipes that share a name light up together.
    for (AddRecipeEntry* entry : _recipeEntries) {
        entry->setHighlighted(_selectedRecipe && _selectedRecipe->name() == entry->key());
    }
    // Must follow the loops above, since the Tab stop is found from the highlights just set.
    keepOneTabStop(_presetEntries);
    keepOneTabStop(_recipeEntries);
}

void AddRecipeDialog::_createRecipe() {
    if (_tabController->currentIndex() != presetTab) {
        if (!_selectedRecipe) {
            _showNotification(tr("Please select a recipe to copy"));
            return;
        }
        _createdRecipe =
            _selectedRecipe->copyWith(recipe_name_rules::copyName(_selectedRecipe->name()));
    } else {
        if (!_selectedPreset) {
            _showNotification(tr("Please select a preset"));
            return;
        }
        // The new recipe is named in the user's language; every translated name fits the cooktop.
        _createdRecipe = _selectedPreset->toRecipe(Presets::translatedName(*_selectedPreset));
    }
    // Reached only with _createdRecipe set; the early returns above leave the dialog open and the
    // selection as it was.
    accept();
}

// The text is set before the placing, which depends on its height. Starting a timer that is
// already running restarts it, so a second message gets its full four seconds.
void AddRecipeDialog::_showNotification(const QString& text) {
    _notification->setText(text);
    _placeNotification();
    _notification->raise();
    announceAlert(_notification);
    _notificationTimer->start();
}

// Across the bottom of the dialog, just above the buttons.
void AddRecipeDialog::_placeNotification() {
    _notification->adjustSize();
    // Leaves 24 on either side. In a dialog 500 by 500 the label is 452 wide, and with a height of
    // 40 its top lies at 500 - 24 - 48 - 40 - 8 = 380, so it ends 80 above the lower edge.
    const int width = this->width() - 48;
    _notification->setFixedWidth(width);
    _notification->move(24, height() - 24 - 48 - _notification->sizeHint().height() - 8);
}

} // namespace hobwright
