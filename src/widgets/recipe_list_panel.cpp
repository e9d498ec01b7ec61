/*
 * Builds the search field, the selectors, the count line and the card list once, then fits them to
 * each state it is handed. setState() decides whether a filter is in force, fills the model with
 * the recipes to show, and then brings the controls into line. User actions travel the other way,
 * as signals. They are taken from Qt signals that only the user triggers, so applying a state does
 * not send it back as a new request.
 */
#include "widgets/recipe_list_panel.h"

#include "platform/accessibility_events.h"
#include "platform/shortcut_text.h"
#include "theme/hobwright_theme.h"
#include "utils/recipe_category.h"
#include "utils/recipe_list_filter.h"
#include "utils/recipe_spoken_text.h"
#include "widgets/accessible_role.h"
#include "widgets/recipe_card_delegate.h"
#include "widgets/recipe_list_model.h"
#include "widgets/recipe_view_icons.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalBlocker>

namespace hobwright {

namespace {

// Both the rows of the category box and the lookups by index use this one list, so a row number
// means the same category everywhere.
const QStringList& categories() {
    static const QStringList names = RecipeCategoryUtils::categoryNames();
    return names;
}

// `value` is the sort mode as states and signals carry it; `label` is only what the box displays.
struct SortChoice {
    const char* value;
    const char* label;
};
constexpr SortChoice sortChoices[] = {{"custom", "Custom"}, {"name", "Name"}, {"temp", "Temp"}};

QFont pixelFont(int pixels, QFont::Weight weight = QFont::Normal) {
    QFont font;
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

QFrame* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: #3D3D3D; border: none;"));
    return line;
}

bool sameRecipes(const RecipeRefs& a, const RecipeRefs& b) {
    return a == b;
}

} // namespace

// The build functions create every widget and the model before the constructor ends; setState()
// uses the pointers without checking them.
RecipeListPanel::RecipeListPanel(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_buildListPage());
}

// `shown` is ignored when no filter is in force.
QString RecipeListPanel::countText(bool filtered, int shown, int total) {
    if (filtered) {
        return QStringLiteral("SHOWING %1 OF %2").arg(shown).arg(total);
    }
    return QStringLiteral("RECIPES (%1)").arg(total);
}

// The list goes first: the count line takes its number of shown recipes from the model's rows,
// which would still be those of the last state if the controls were synced earlier.
void RecipeListPanel::setState(const State& state) {
    const bool filtered =
        RecipeListFilter::isFiltered(state.searchQuery, state.selectedCategory, state.sortMode);
    _showRecipes(state, filtered);
    _syncControls(state, filtered, model_->rowCount());
}

void RecipeListPanel::_showRecipes(const State& state, bool filtered) {
    RecipeRefs shown =
        filtered ? RecipeListFilter::filteredRecipes(state.recipes, state.searchQuery,
                                                     state.selectedCategory, state.sortMode)
                 : state.recipes;
    // Compared before setSelectedRecipe() below overwrites the old selection in the model.
    const bool selectionChanged = state.selectedRecipe != model_->selectedRecipe();
    model_->setTemperatureUnit(state.unit);
    model_->setSelectedRecipe(state.selectedRecipe);
    // A new selection alone must not reset the list (and its scroll position).
    if (!sameRecipes(shown, model_->recipes()) || model_->isReorderable() == filtered) {
        // The second half of the condition catches a stale reorder flag. If a search matches every
        // recipe and is then cleared, the recipes are the same, but the model must go from fixed
        // to reorderable.
        model_->setRecipes(std::move(shown), !filtered);
    } else {
        // The selected card or the unit may still have changed. update() only schedules the
        // painting, so it happens after the view's selection has been set further down.
        list_->viewport()->update();
    }
    // Dragging reports rows as positions in the full list, which holds only while the list is
    // unfiltered: row 0 of 3 shown cards may be the eighth of 12 recipes.
    list_->setDragDropMode(filtered ? QAbstractItemView::NoDragDrop
                                    : QAbstractItemView::InternalMove);
    // Must follow setRecipes(), since the row is looked up in the list now shown.
    _syncViewSelection(state.selectedRecipe);
    // Only a change is announced; otherwise each letter typed into the search would make a screen
    // reader repeat the selected recipe.
    if (selectionChanged) {
        _announceSelection(model_->rowOf(state.selectedRecipe));
    }
}

// The view's selection model is kept quiet while it follows the home screen, so the view sends
// no events of its own: screen readers hear of the new selection here.
void RecipeListPanel::_announceSelection(int row) {
    // A negative row means that the selected recipe is not among the cards shown, or that there is
    // none.
    if (row < 0) {
        return;
    }
    QAccessibleEvent selection(list_, QAccessible::Selection);
    selection.setChild(row);
    accessibilityEvents()->send(selection);
    // A focus event while the user types in the search field would draw the screen reader away
    // from it.
    if (list_->hasFocus()) {
        QAccessibleEvent focus(list_, QAccessible::Focus);
        focus.setChild(row);
        accessibilityEvents()->send(focus);
    }
}

void RecipeListPanel::_syncViewSelection(const RecipeRef& selected) {
    // With its signals blocked the selection model does not make the view repaint or scroll to the
    // new row; the repaint comes from _showRecipes().
    const QSignalBlocker blocker(list_->selectionModel());
    const int row = model_->rowOf(selected);
    if (row < 0) {
        list_->selectionModel()->clearSelection();
        return;
    }
    // This moves the current index along with the selection, so the arrow keys continue from the
    // selected card.
    list_->selectionModel()->setCurrentIndex(model_->index(row),
                                             QItemSelectionModel::ClearAndSelect);
}

void RecipeListPanel::_syncControls(const State& state, bool filtered, int shown) {
    // setText() puts the cursor at the end, so it is skipped when the text already matches. A user
    // typing in the middle of a word keeps their place.
    if (search_->text() != state.searchQuery) {
        search_->setText(state.searchQuery);
    }
    clearSearch_->setVisible(!state.searchQuery.isEmpty());
    // An unknown category gives -1, which leaves the box with no entry chosen.
    const int categoryIndex = categories().indexOf(state.selectedCategory);
    category_->setCurrentIndex(categoryIndex);
    // Looked up by the stored value, not the label: "temp" gives row 2, and an unlisted mode gives
    // -1.
    sort_->setCurrentIndex(sort_->findData(state.sortMode));
    const int total = static_cast<int>(state.recipes.size());
    count_->setText(countText(filtered, shown, total));
    // The painted line is capitals with wide spacing; screen readers get a sentence.
    updateAccessibleName(count_, RecipeSpokenText::count(filtered, shown, total));
    clear_->setVisible(filtered);
}

QWidget* RecipeListPanel::_buildListPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(_buildSearchField());
    layout->addWidget(_buildSelectorRow());
    layout->addSpacing(4);
    layout->addWidget(_buildCountLine());
    layout->addWidget(divider(page));

    model_ = new RecipeListModel(this);
    list_ = new QListView(page);
    list_->setObjectName(QStringLiteral("recipeList"));
    list_->setAccessibleName(QStringLiteral("Recipes"));
    list_->setModel(model_);
    // The view does not take ownership of its delegate, so the delegate is given the view as its
    // parent.
    list_->setItemDelegate(new RecipeCardDelegate(list_));
    // The view measures one card and uses that size for the others, so the delegate must give
    // every card the same height.
    list_->setUniformItemSizes(true);
    // Qt's views drag only selected items: a press selects the card in the view (the book's
    // selection follows on the click), so that pressing and moving starts the drag at once.
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setDefaultDropAction(Qt::MoveAction);
    list_->setDropIndicatorShown(true);
    // Drops land between cards instead of replacing the card under the pointer.
    list_->setDragDropOverwriteMode(false);
    list_->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    // The row counts within the cards shown, so it is turned into the recipe here and receivers
    // need not know the filter.
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) {
        emit recipeSelected(model_->recipeAt(index.row()));
    });
    connect(model_, &RecipeListModel::reorderRequested, this, &RecipeListPanel::reorderRequested);
    layout->addWidget(list_, 1);
    return page;
}

QWidget* RecipeListPanel::_buildSearchField() {
    auto* box = new QWidget(this);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(8, 8, 8, 8);
    search_ = new QLineEdit(box);
    search_->setObjectName(QStringLiteral("searchField"));
    search_->setPlaceholderText(QStringLiteral("Search recipes..."));
    search_->setAccessibleName(QStringLiteral("Search recipes"));
    search_->setAccessibleDescription(
        shortcutText(QStringLiteral("Shows the recipes whose name contains the text (Cmd+F)")));
    HobwrightTheme::useHintColor(*search_);
    QAction* magnifier = search_->addAction(
        RecipeViewIcons::icon(QStringLiteral("search"), 18, palette::textSecondary),
        QLineEdit::LeadingPosition);
    magnifier->setText(QStringLiteral("Search"));
    clearSearch_ = search_->addAction(
        RecipeViewIcons::icon(QStringLiteral("close"), 16, palette::textSecondary),
        QLineEdit::TrailingPosition);
    clearSearch_->setObjectName(QStringLiteral("clearSearch"));
    clearSearch_->setText(QStringLiteral("Clear search"));
    clearSearch_->setVisible(false);
    // textEdited, unlike textChanged, stays silent when setText() or clear() changes the field.
    connect(search_, &QLineEdit::textEdited, this, &RecipeListPanel::searchChanged);
    connect(clearSearch_, &QAction::triggered, this, [this] {
        // clear() causes no textEdited, so the empty search has to be reported by hand.
        search_->clear();
        emit searchChanged(QString());
    });
    layout->addWidget(search_);
    return box;
}

QWidget* RecipeListPanel::_buildSelectorRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 0, 8, 0);
    layout->setSpacing(8);
    category_ = new QComboBox(row);
    category_->setObjectName(QStringLiteral("categorySelector"));
    category_->setAccessibleName(QStringLiteral("Category"));
    category_->setAccessibleDescription(QStringLiteral("Shows only the recipes of one category"));
    category_->setFont(pixelFont(12));
    category_->addItems(categories());
    sort_ = new QComboBox(row);
    sort_->setObjectName(QStringLiteral("sortSelector"));
    sort_->setAccessibleName(QStringLiteral("Sort order"));
    sort_->setAccessibleDescription(QStringLiteral("Orders the list by name or temperature"));
    sort_->setFont(pixelFont(12));
    for (const SortChoice& choice : sortChoices) {
        sort_->addItem(QString::fromLatin1(choice.label), QString::fromLatin1(choice.value));
    }
    // activated fires only when the user picks an entry, not on the setCurrentIndex() calls in
    // _syncControls().
    connect(category_, &QComboBox::activated, this, [this](int index) {
        emit categoryChanged(index < 0 ? RecipeListFilter::allCategories : categories().at(index));
    });
    connect(sort_, &QComboBox::activated, this, [this](int index) {
        emit sortModeChanged(index < 0 ? RecipeListFilter::sortCustom
                                       : sort_->itemData(index).toString());
    });
    layout->addWidget(category_, 1);
    layout->addWidget(sort_);
    return row;
}

QWidget* RecipeListPanel::_buildCountLine() {
    auto* row = new QWidget(this);
    row->setFixedHeight(28);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 0, 8, 0);
    count_ = new QLabel(row);
    count_->setObjectName(QStringLiteral("countLine"));
    QFont countFont = pixelFont(11, QFont::Bold);
    countFont.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
    count_->setFont(countFont);
    // A colour in the style sheet: the application's sheet would override the palette.
    count_->setStyleSheet(QStringLiteral("color: %1;").arg(palette::textTertiary.name()));
    clear_ = new QPushButton(QStringLiteral("Clear"), row);
    clear_->setObjectName(QStringLiteral("clearFilters"));
    clear_->setAccessibleDescription(
        QStringLiteral("Clears the search, the category and the sort order (Escape)"));
    clear_->setFlat(true);
    clear_->setFont(pixelFont(11, QFont::Medium));
    clear_->setCursor(Qt::PointingHandCursor);
    connect(clear_, &QPushButton::clicked, this, [this] {
        // The field empties without a searchChanged(), so one press sends a single
        // clearRequested().
        search_->clear();
        emit clearRequested();
    });
    layout->addWidget(count_, 1);
    layout->addWidget(clear_);
    return row;
}

} // namespace hobwright
