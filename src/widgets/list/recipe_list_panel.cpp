#include "widgets/list/recipe_list_panel.h"

#include "platform/accessibility_events.h"
#include "platform/freed_memory.h"
#include "platform/shortcut_text.h"
#include "services/apart_release.h"
#include "theme/hobwright_theme.h"
#include "theme/style_parts.h"
#include "utils/recipe_category.h"
#include "utils/recipe_list_filter.h"
#include "utils/recipe_spoken_text.h"
#include "utils/work_in_parts.h"
#include "widgets/common/accessible_role.h"
#include "widgets/common/widget_factory.h"
#include "widgets/list/recipe_card_delegate.h"
#include "widgets/list/recipe_card_list_view.h"
#include "widgets/list/recipe_list_index_builder.h"
#include "widgets/list/recipe_list_model.h"
#include "widgets/views/loading_spinner.h"
#include "widgets/views/recipe_view_icons.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

namespace hobwright {

namespace {

// Built once and used both to fill the selector and to translate between its rows and category
// names, so the two cannot get out of step.
const QStringList& categories() {
    static const QStringList names = RecipeCategoryUtils::categoryNames();
    return names;
}

struct SortChoice {
    SortOrder order;
    const char* label;
};
constexpr SortChoice sortChoices[] = {
    {SortOrder::custom, QT_TRANSLATE_NOOP("hobwright::RecipeListPanel", "Custom")},
    {SortOrder::name, QT_TRANSLATE_NOOP("hobwright::RecipeListPanel", "Name")},
    {SortOrder::temperature, QT_TRANSLATE_NOOP("hobwright::RecipeListPanel", "Temp")}};

QFont pixelFont(int pixels, QFont::Weight weight = QFont::Normal) {
    QFont font;
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

// Larger lists take longer than a frame to index on the window's thread.
constexpr std::size_t builtApartFrom = 50000;

} // namespace

RecipeListPanel::RecipeListPanel(QWidget* parent)
    : QWidget(parent), _builder(new RecipeListIndexBuilder(this)) {
    connect(_builder, &RecipeListIndexBuilder::built, this, &RecipeListPanel::_takeIndex);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_buildListPage());
}

bool RecipeListPanel::isIndexing() const {
    return _builder->isBuilding() && !_preparedList;
}

// Only a list too large to index within a frame is prepared for, and only while no index is
// being built for the list shown.
void RecipeListPanel::prepareIndex(std::shared_ptr<const RecipeRefs> recipes) {
    forgetPreparedIndex();
    if (!recipes || recipes->size() < builtApartFrom || _builder->isBuilding()) {
        return;
    }
    _preparedList = std::move(recipes);
    _builder->start(_preparedList);
}

void RecipeListPanel::forgetPreparedIndex() {
    if (!_preparedList) {
        return;
    }
    if (!_preparedIndex) {
        _builder->cancel();
    }
    _releaseApart(std::exchange(_preparedIndex, {}), std::exchange(_preparedList, {}));
}

QListView* RecipeListPanel::listView() const {
    return _list;
}

QString RecipeListPanel::countText(bool filtered, int shown, int total) {
    if (filtered) {
        // The recipes in all take the plural, which the noun agrees with where a language has one.
        return tr("SHOWING %1 OF %n", "recipes shown of the recipes in all", total).arg(shown);
    }
    return tr("RECIPES (%1)", "the number of recipes").arg(total);
}

void RecipeListPanel::setState(const State& state) {
    const bool filtered =
        RecipeListFilter::isFiltered(state.searchQuery, state.selectedCategory, state.sortOrder);
    _askedSelection = state.selectedRecipe;
    _askedQuery = state.searchQuery;
    _askedCategory = state.selectedCategory;
    _askedSortOrder = state.sortOrder;
    _askedUnit = state.unit;
    const ListUpdate update = _updateIndex(state);
    _showRecipes(state, filtered, update);
    _syncControls(state, filtered, _model->rowCount());
}

RecipeListPanel::ListUpdate RecipeListPanel::_updateIndex(const State& state) {
    if (isIndexing()) {
        if (state.listUnchanged) {
            return ListUpdate::building;
        }
        // Changed again before its index arrived: built again, for the list as it is now.
    } else {
        if (state.listUnchanged && _index.size() == static_cast<int>(state.recipes.size())) {
            return ListUpdate::none;
        }
        if (state.rowChange && _isSmallChange(*state.rowChange) &&
            _applyRowChange(*state.rowChange, state.recipes)) {
            return ListUpdate::oneRow;
        }
        if (_index.holds(state.recipes)) {
            return ListUpdate::none;
        }
    }
    if (_preparedList && _preparedList.get() == &state.recipes) {
        return _takePreparedIndex();
    }
    forgetPreparedIndex();
    if (state.recipes.size() >= builtApartFrom) {
        // A list the book shares is taken as it is: copying a million recipe pointers costs
        // the window's thread several frames, touching every recipe's count of holders.
        _standIn = state.sharedRecipes && state.sharedRecipes.get() == &state.recipes
                       ? state.sharedRecipes
                       : std::make_shared<const RecipeRefs>(joinInParts({state.recipes}));
        _builder->start(_standIn);
        return ListUpdate::standIn;
    }
    _builder->cancel();
    _standIn.reset();
    // The index of a large list left behind, a file opened after an import, is let go of apart.
    const int oldSize = _index.size();
    releaseApart(std::exchange(_index, {}), std::size_t(oldSize));
    _index.reset(state.recipes);
    return ListUpdate::whole;
}

// The list prepared for is shown: from its index at once when that is ready, else as a list
// waiting for its index.
RecipeListPanel::ListUpdate RecipeListPanel::_takePreparedIndex() {
    if (!_preparedIndex) {
        _standIn = std::exchange(_preparedList, {});
        return ListUpdate::standIn;
    }
    auto old = std::make_shared<RecipeListIndex>(std::exchange(_index, std::move(*_preparedIndex)));
    _preparedIndex.reset();
    _releaseApart(std::move(old), std::exchange(_preparedList, {}));
    return ListUpdate::whole;
}

// A million recipes' index takes a while to release: it is let go of on a worker, with the list
// it was made from, which then hands their memory back.
void RecipeListPanel::_releaseApart(std::shared_ptr<RecipeListIndex> index,
                                    std::shared_ptr<const RecipeRefs> list) {
    apartReleaseWorker().start([index = std::move(index), list = std::move(list)]() mutable {
        index.reset();
        list.reset();
        giveFreedMemoryBack();
    });
}

// The index built apart becomes the list's, and the list is shown as last asked for; an index
// prepared is kept until its list is shown.
void RecipeListPanel::_takeIndex(const std::shared_ptr<RecipeListIndex>& index) {
    if (_preparedList) {
        _preparedIndex = std::make_shared<RecipeListIndex>(std::move(*index));
        return;
    }
    auto old = std::make_shared<RecipeListIndex>(std::move(_index));
    _index = std::move(*index);
    std::shared_ptr<const RecipeRefs> standIn = std::move(_standIn);
    const State state{.recipes = *standIn,
                      .selectedRecipe = _askedSelection,
                      .searchQuery = _askedQuery,
                      .selectedCategory = _askedCategory,
                      .sortOrder = _askedSortOrder,
                      .unit = _askedUnit};
    const bool filtered =
        RecipeListFilter::isFiltered(state.searchQuery, state.selectedCategory, state.sortOrder);
    _shownPositions.reset();
    _showRecipes(state, filtered, ListUpdate::whole);
    _syncControls(state, filtered, _model->rowCount());
    _releaseApart(std::move(old), std::move(standIn));
}

// Each inserted row moves the positions after it in both sort orders: a few rows are put in
// place, but an import added to a large list costs less read again as a whole, apart.
bool RecipeListPanel::_isSmallChange(const RowChange& change) const {
    if (change.kind != RowChange::Kind::inserted) {
        return true;
    }
    constexpr qint64 rowsMovedInPlace = 4000000;
    const qint64 inserted = qint64(change.last) - change.first + 1;
    return inserted <= std::max<qint64>(1, rowsMovedInPlace / std::max(1, _index.size()));
}

// False when the change does not lead from the list held to `recipes`; the list is then read
// again as a whole.
bool RecipeListPanel::_applyRowChange(const RowChange& change, const RecipeRefs& recipes) {
    const int oldSize = _index.size();
    const auto newSize = static_cast<int>(recipes.size());
    using Kind = RowChange::Kind;
    const auto at = [&](int row) { return recipes[static_cast<std::size_t>(row)]; };
    switch (change.kind) {
    case Kind::inserted:
        if (change.first < 0 || change.first > oldSize || change.last < change.first ||
            newSize != oldSize + change.last - change.first + 1) {
            return false;
        }
        _index.insert(change.first, recipes, change.last);
        return true;
    case Kind::removed:
        if (change.first < 0 || change.first >= oldSize || newSize != oldSize - 1) {
            return false;
        }
        _index.remove(change.first);
        return true;
    case Kind::moved:
        if (change.first < 0 || change.first >= oldSize || change.last < 0 ||
            change.last >= oldSize || newSize != oldSize ||
            _index.recipeAt(std::uint32_t(change.first)) != at(change.last)) {
            return false;
        }
        _index.move(change.first, change.last);
        return true;
    case Kind::changed:
        if (change.first < 0 || change.first >= oldSize || newSize != oldSize) {
            return false;
        }
        _index.change(change.first, at(change.first));
        return true;
    }
    return false;
}

void RecipeListPanel::_showRecipes(const State& state, bool filtered, ListUpdate update) {
    const bool selectionChanged = state.selectedRecipe != _model->selectedRecipe();
    const bool cardsChanged =
        update != ListUpdate::none || state.searchQuery.toLower() != _shownLowerQuery ||
        state.selectedCategory != _shownCategory || state.sortOrder != _shownSortOrder;
    // The rows first: until they follow the list, the model must not be asked for any.
    if (update == ListUpdate::standIn || update == ListUpdate::building) {
        _showWhileIndexing(filtered, update);
    } else {
        _waitingForIndex = false;
        if (filtered) {
            _showFilteredRecipes(state, update);
        } else {
            _showAllRecipes(state, update);
        }
    }
    _model->setTemperatureUnit(state.unit);
    _shownLowerQuery = state.searchQuery.toLower();
    _shownCategory = state.selectedCategory;
    _shownSortOrder = state.sortOrder;
    if (selectionChanged) {
        const RecipeRef old = _model->selectedRecipe();
        _model->setSelectedRecipe(state.selectedRecipe);
        _repaintCardsNamed(old ? old->name() : QString(),
                           state.selectedRecipe ? state.selectedRecipe->name() : QString());
    }
    // Setting the mode, even to the same one, makes the view lay out every row again.
    const auto dragDropMode =
        filtered ? QAbstractItemView::NoDragDrop : QAbstractItemView::InternalMove;
    if (_list->dragDropMode() != dragDropMode) {
        _list->setDragDropMode(dragDropMode);
    }
    _syncViewSelection(state.selectedRecipe);
    if (selectionChanged || cardsChanged) {
        _keepSelectionInView();
    }
    if (selectionChanged) {
        _announceSelection(_model->rowOf(state.selectedRecipe));
    }
}

// The stand-in is the list in file order, which is what the unfiltered view shows; a sorted or
// filtered view would be wrong in it, so none of its cards are shown until the index arrives.
void RecipeListPanel::_showWhileIndexing(bool filtered, ListUpdate update) {
    _shownPositions.reset();
    if (filtered) {
        if (!_waitingForIndex) {
            _model->setRecipes({}, false);
        }
    } else if (_waitingForIndex || update == ListUpdate::standIn) {
        _model->setStandInRecipes(_standIn);
    }
    _waitingForIndex = filtered;
}

// The view follows its current card only through the selection model's signals, which are kept
// quiet while it follows the home screen: the selected card is brought into sight here, whether a
// key, a command or a search moved it.
void RecipeListPanel::_keepSelectionInView() {
    const int row = _model->rowOf(_model->selectedRecipe());
    if (row >= 0) {
        _list->scrollTo(_model->index(row), QAbstractItemView::EnsureVisible);
    }
}

// Only cards on screen are painted, so only those are looked at, however long the list.
void RecipeListPanel::_repaintCardsNamed(const QString& name, const QString& otherName) {
    const QRect area = _list->viewport()->rect();
    const QModelIndex first = _list->indexAt(QPoint(area.center().x(), area.top()));
    // The cards touch one another: with none at the top, the rows laid out so far end above the
    // part shown (a list just replaced, still scrolled far down), and the view paints the cards
    // there when it lays them out.
    if (!first.isValid()) {
        return;
    }
    for (int row = first.row(); row < _model->rowCount(); ++row) {
        const QRect card = _list->visualRect(_model->index(row));
        // Rows not laid out yet have no place; the view paints them when it lays them out.
        if (!card.isValid() || card.top() > area.bottom()) {
            break;
        }
        const QString& rowName = _model->recipeAt(row)->name();
        if (rowName == name || rowName == otherName) {
            _list->viewport()->update(card);
        }
    }
}

// The cards follow the list row by row where one row changed, so that the view keeps its scroll
// position and lays out nothing else.
void RecipeListPanel::_showAllRecipes(const State& state, ListUpdate update) {
    const bool wasFiltered = _shownPositions.has_value() || !_model->isReorderable();
    _shownPositions.reset();
    if (wasFiltered || update == ListUpdate::whole) {
        _model->setAllRecipes(_index);
        return;
    }
    if (update == ListUpdate::none) {
        return;
    }
    const RowChange& change = *state.rowChange;
    const auto recipeAt = [&](int row) { return state.recipes[static_cast<std::size_t>(row)]; };
    switch (change.kind) {
    case RowChange::Kind::inserted:
        _model->insertRecipes(change.first, RecipeRefs(state.recipes.begin() + change.first,
                                                       state.recipes.begin() + change.last + 1));
        break;
    case RowChange::Kind::removed:
        _model->removeRecipe(change.first);
        break;
    case RowChange::Kind::moved:
        // A drag has moved the card in the view already, unless the rows follow the index.
        if (_model->rowsFollowIndex() || _model->recipeAt(change.last) != recipeAt(change.last)) {
            _model->moveRecipe(change.first, change.last);
        }
        break;
    case RowChange::Kind::changed:
        _model->changeRecipe(change.first, recipeAt(change.first));
        break;
    }
}

// A search that only grew longer looks through the cards already shown, in their order.
void RecipeListPanel::_showFilteredRecipes(const State& state, ListUpdate update) {
    const QString lowerQuery = state.searchQuery.toLower();
    const bool sameView = _shownPositions && update == ListUpdate::none &&
                          state.selectedCategory == _shownCategory &&
                          state.sortOrder == _shownSortOrder;
    if (sameView && lowerQuery == _shownLowerQuery) {
        return;
    }
    RecipeListIndex::Positions positions;
    if (sameView && lowerQuery.contains(_shownLowerQuery)) {
        positions = _index.filter(*_shownPositions, lowerQuery);
    } else {
        const std::optional<RecipeCategory> category =
            RecipeListFilter::categoryNamed(state.selectedCategory);
        const bool everyCategory = state.selectedCategory == RecipeListFilter::allCategories;
        if (everyCategory || category) {
            positions = _index.filter(lowerQuery, category ? &*category : nullptr, state.sortOrder);
        }
    }
    _shownPositions = positions;
    _model->setFilteredRecipes(_index, std::move(positions));
}

// The view's selection model is kept quiet while it follows the home screen, so the view sends
// no events of its own: screen readers hear of the new selection here.
void RecipeListPanel::_announceSelection(int row) {
    if (row < 0) {
        return;
    }
    QAccessibleEvent selection(_list, QAccessible::Selection);
    selection.setChild(row);
    accessibilityEvents()->send(selection);
    if (_list->hasFocus()) {
        QAccessibleEvent focus(_list, QAccessible::Focus);
        focus.setChild(row);
        accessibilityEvents()->send(focus);
    } else if (window()->isActiveWindow()) {
        // Readers follow the selection only in the focused list: from the search field, say it.
        announce(this, _model->index(row).data(Qt::AccessibleTextRole).toString());
    }
}

void RecipeListPanel::_syncViewSelection(const RecipeRef& selected) {
    const QSignalBlocker blocker(_list->selectionModel());
    const int row = _model->rowOf(selected);
    // A selected recipe hidden by the filter has no row. The view's selection is cleared, but the
    // model keeps the recipe, so its card is highlighted again once it comes back.
    if (row < 0) {
        _list->selectionModel()->clearSelection();
        return;
    }
    _list->selectionModel()->setCurrentIndex(_model->index(row),
                                             QItemSelectionModel::ClearAndSelect);
}

void RecipeListPanel::_syncControls(const State& state, bool filtered, int shown) {
    if (_search->text() != state.searchQuery) {
        _search->setText(state.searchQuery);
    }
    _clearSearch->setVisible(!state.searchQuery.isEmpty());
    const int categoryIndex = categories().indexOf(state.selectedCategory);
    _category->setCurrentIndex(categoryIndex);
    _sort->setCurrentIndex(_sort->findData(QVariant::fromValue(state.sortOrder)));
    const int total = static_cast<int>(state.recipes.size());
    // Sorted alone, every recipe is shown; how many a search or a category shows is known only
    // from the index.
    const bool sortedOnly =
        state.searchQuery.isEmpty() && state.selectedCategory == RecipeListFilter::allCategories;
    const bool countKnown = !_waitingForIndex || sortedOnly;
    if (_waitingForIndex) {
        _indexingText->setText(
            sortedOnly
                ? tr("Sorting %n recipes…", "while the sorted list is worked out", total)
                : tr("Searching %n recipes…", "while the recipes shown are looked for", total));
    }
    _indexingNote->setVisible(_waitingForIndex);
    const int shownCount = _waitingForIndex ? total : shown;
    _count->setText(countKnown
                        ? countText(filtered, shownCount, total)
                        : tr("SHOWING … OF %n", "recipes shown, not yet known, of all", total));
    // The painted line is capitals with wide spacing; screen readers get a sentence.
    const QString spokenCount =
        countKnown
            ? RecipeSpokenText::count(filtered, shownCount, total)
            : tr("Searching %n recipes", "spoken while the recipes shown are looked for", total);
    const bool filterFocused = _search->hasFocus() || _category->hasFocus();
    // What is still being looked for is not said: what it found is, once the index is there.
    if (_count->accessibleName() != spokenCount && filterFocused && countKnown) {
        announce(this, spokenCount); // what the typing or the category found
    }
    updateAccessibleName(_count, spokenCount);
    _clear->setVisible(filtered);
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

    _model = new RecipeListModel(this);
    _list = new RecipeCardListView(page);
    _list->setObjectName(QStringLiteral("recipeList"));
    _list->setAccessibleName(tr("Recipes"));
    _list->setModel(_model);
    _list->setItemDelegate(new RecipeCardDelegate(_list));
    _list->setUniformItemSizes(true);
    // A view lays out every row when the rows change; a million of them would hold up the
    // window for a frame, so they are laid out in parts between frames.
    _list->setLayoutMode(QListView::Batched);
    _list->setBatchSize(20000);
    // Qt's views drag only selected items: a press selects the card in the view (the book's
    // selection follows on the click), so that pressing and moving starts the drag at once.
    _list->setSelectionMode(QAbstractItemView::SingleSelection);
    _list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    _list->setFrameShape(QFrame::NoFrame);
    _list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _list->setDefaultDropAction(Qt::MoveAction);
    _list->setDragDropOverwriteMode(false);
    _list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    connect(_list, &QListView::clicked, this, [this](const QModelIndex& index) {
        emit recipeSelected(_model->recipeAt(index.row()));
    });
    connect(
        _list, &RecipeCardListView::selectionMovedByKey, this,
        [this](const QModelIndex& index) { emit recipeSelected(_model->recipeAt(index.row())); });
    connect(_model, &RecipeListModel::reorderRequested, this, &RecipeListPanel::reorderRequested);
    connect(_list, &RecipeCardListView::dragRefused, this, &RecipeListPanel::reorderRefused);
    // The note lies over the middle of the list, which keeps the focus and the keys meanwhile.
    auto* listArea = new QGridLayout;
    listArea->addWidget(_list, 0, 0);
    listArea->addWidget(_buildIndexingNote(page), 0, 0, Qt::AlignCenter);
    layout->addLayout(listArea, 1);
    return page;
}

// Calm and quiet: a spinner and a line of text, which screen readers find among the list's
// neighbours but are not told of; the count line says what is looked for.
QWidget* RecipeListPanel::_buildIndexingNote(QWidget* parent) {
    _indexingNote = new QWidget(parent);
    _indexingNote->setObjectName(QStringLiteral("indexingNote"));
    _indexingNote->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QVBoxLayout(_indexingNote);
    layout->setSpacing(12);
    layout->addWidget(new LoadingSpinner(_indexingNote), 0, Qt::AlignHCenter);
    _indexingText = new QLabel(_indexingNote);
    _indexingText->setObjectName(QStringLiteral("indexingText"));
    _indexingText->setAlignment(Qt::AlignHCenter);
    _indexingText->setFont(pixelFont(13));
    _indexingText->setStyleSheet(style_parts::text(palette::textSecondary));
    layout->addWidget(_indexingText, 0, Qt::AlignHCenter);
    _indexingNote->hide();
    return _indexingNote;
}

QWidget* RecipeListPanel::_buildSearchField() {
    auto* box = new QWidget(this);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(8, 8, 8, 8);
    _search = new QLineEdit(box);
    _search->setObjectName(QStringLiteral("searchField"));
    _search->setPlaceholderText(tr("Search recipes..."));
    _search->setAccessibleName(tr("Search recipes"));
    _search->setAccessibleDescription(
        shortcutText(tr("Shows the recipes whose name contains the text (Cmd+F)")));
    HobwrightTheme::useHintColor(*_search);
    QAction* magnifier = _search->addAction(
        RecipeViewIcons::icon(QStringLiteral("search"), 18, palette::textSecondary),
        QLineEdit::LeadingPosition);
    magnifier->setText(tr("Search"));
    _clearSearch = _search->addAction(
        RecipeViewIcons::icon(QStringLiteral("close"), 16, palette::textSecondary),
        QLineEdit::TrailingPosition);
    _clearSearch->setObjectName(QStringLiteral("clearSearch"));
    _clearSearch->setText(tr("Clear search"));
    _clearSearch->setVisible(false);
    connect(_search, &QLineEdit::textEdited, this, &RecipeListPanel::searchChanged);
    connect(_clearSearch, &QAction::triggered, this, [this] {
        _search->clear();
        emit searchChanged(QString());
    });
    layout->addWidget(_search);
    return box;
}

QWidget* RecipeListPanel::_buildSelectorRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 0, 8, 0);
    layout->setSpacing(8);
    _category = new QComboBox(row);
    _category->setObjectName(QStringLiteral("categorySelector"));
    _category->setAccessibleName(tr("Category"));
    _category->setAccessibleDescription(tr("Shows only the recipes of one category"));
    _category->setFont(pixelFont(12));
    // Shown in the user's language; the filter's keys stay the English names.
    const QStringList shownNames = RecipeCategoryUtils::translatedCategoryNames();
    for (qsizetype i = 0; i < categories().size(); ++i) {
        _category->addItem(shownNames.value(i, categories().at(i)), categories().at(i));
    }
    _sort = new QComboBox(row);
    _sort->setObjectName(QStringLiteral("sortSelector"));
    _sort->setAccessibleName(tr("Sort order"));
    _sort->setAccessibleDescription(tr("Orders the list by name or temperature"));
    _sort->setFont(pixelFont(12));
    for (const SortChoice& choice : sortChoices) {
        _sort->addItem(tr(choice.label), QVariant::fromValue(choice.order));
    }
    connect(_category, &QComboBox::activated, this, [this](int index) {
        emit categoryChanged(index < 0 ? RecipeListFilter::allCategories : categories().at(index));
    });
    connect(_sort, &QComboBox::activated, this, [this](int index) {
        emit sortOrderChanged(index < 0 ? SortOrder::custom
                                        : _sort->itemData(index).value<SortOrder>());
    });
    sayNewChoice(_category);
    sayNewChoice(_sort);
    layout->addWidget(_category, 1);
    layout->addWidget(_sort);
    return row;
}

QWidget* RecipeListPanel::_buildCountLine() {
    auto* row = new QWidget(this);
    row->setFixedHeight(28);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 0, 8, 0);
    _count = new QLabel(row);
    _count->setObjectName(QStringLiteral("countLine"));
    QFont countFont = pixelFont(11, QFont::Bold);
    countFont.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
    _count->setFont(countFont);
    // A colour in the style sheet: the application's sheet would override the palette.
    _count->setStyleSheet(style_parts::text(palette::textTertiary));
    _clear = new QPushButton(tr("Clear"), row);
    _clear->setObjectName(QStringLiteral("clearFilters"));
    _clear->setAccessibleDescription(
        tr("Clears the search, the category and the sort order (Escape)"));
    _clear->setProperty("kind", QStringLiteral("text"));
    _clear->setStyleSheet(QStringLiteral("QPushButton { padding: 2px 8px; }"));
    _clear->setFont(pixelFont(11, QFont::Medium));
    _clear->setCursor(Qt::PointingHandCursor);
    connect(_clear, &QPushButton::clicked, this, [this] {
        _search->clear();
        emit clearRequested();
    });
    layout->addWidget(_count, 1);
    layout->addWidget(_clear);
    return row;
}

} // namespace hobwright
