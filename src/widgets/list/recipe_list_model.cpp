#include "widgets/list/recipe_list_model.h"

#include "utils/recipe_list_filter.h"
#include "utils/recipe_spoken_text.h"

#include <QDataStream>

#include <QIODevice>
#include <QMimeData>

#include <algorithm>

namespace hobwright {

namespace {
const QString rowMimeType = QStringLiteral("application/x-hobwright-recipe-row");
}

RecipeListModel::RecipeListModel(QObject* parent) : QAbstractListModel(parent) {}

// Clearing _index matters beyond tidiness: rowOf would otherwise look these recipes up in an index
// that belongs to an earlier list.
void RecipeListModel::setRecipes(RecipeRefs recipes, bool reorderable) {
    beginResetModel();
    _recipes = std::move(recipes);
    _rows = Rows::recipes;
    _standIn.reset();
    _index = nullptr;
    _positions = {};
    _reorderable = reorderable;
    endResetModel();
}

// Row n shows the index's recipe at positions[n], so {7, 2} gives two rows, recipe 7 above recipe
// 2. Only the index's address is kept: it must outlive its use here.
void RecipeListModel::setFilteredRecipes(const RecipeListIndex& index,
                                         RecipeListIndex::Positions positions) {
    beginResetModel();
    _recipes = {};
    _rows = Rows::positions;
    _standIn.reset();
    _index = &index;
    _positions = std::move(positions);
    _reorderable = false;
    endResetModel();
}

void RecipeListModel::setAllRecipes(const RecipeListIndex& index) {
    beginResetModel();
    _recipes = {};
    _rows = Rows::wholeIndex;
    _standIn.reset();
    _index = &index;
    // The count is copied, not asked of the index each time, so that rowCount changes only between
    // the begin and end calls below, even when the index itself has already changed.
    _indexRows = index.size();
    _positions = {};
    _reorderable = true;
    endResetModel();
}

// The list is shared, not copied, and must not be null: rowCount and recipeAt read through it
// unchecked.
void RecipeListModel::setStandInRecipes(std::shared_ptr<const RecipeRefs> recipes) {
    beginResetModel();
    _recipes = {};
    _rows = Rows::standIn;
    _standIn = std::move(recipes);
    _index = nullptr;
    _positions = {};
    _reorderable = false;
    endResetModel();
}

RecipeRefs RecipeListModel::recipes() const {
    switch (_rows) {
    case Rows::recipes:
        return _recipes;
    case Rows::wholeIndex:
        return _index->allRecipes();
    case Rows::positions:
        return _index->recipesAt(_positions);
    case Rows::standIn:
        return *_standIn;
    }
    return {};
}

// Two recipes at first = 3 are announced as rows 3 to 4. An empty list has to leave early, as its
// last row would come before its first. For a whole index only the count grows here; the recipes
// come from the index itself.
void RecipeListModel::insertRecipes(int first, const RecipeRefs& recipes) {
    if (recipes.empty()) {
        return;
    }
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(recipes.size()) - 1);
    if (_rows == Rows::wholeIndex) {
        _indexRows += static_cast<int>(recipes.size());
    } else {
        _recipes.insert(_recipes.begin() + first, recipes.begin(), recipes.end());
    }
    endInsertRows();
}

void RecipeListModel::removeRecipe(int row) {
    beginRemoveRows(QModelIndex(), row, row);
    if (_rows == Rows::wholeIndex) {
        --_indexRows;
    } else {
        _recipes.erase(_recipes.begin() + row);
    }
    endRemoveRows();
}

// Here `to` is the row the recipe ends up in. Moving 1 to 3 tells Qt 4, then erases at 1 and
// inserts at 3; moving 3 to 1 tells Qt 1.
void RecipeListModel::moveRecipe(int from, int to) {
    if (from == to) {
        return;
    }
    // Qt counts the destination before the row is taken out.
    beginMoveRows(QModelIndex(), from, from, QModelIndex(), from < to ? to + 1 : to);
    if (_rows != Rows::wholeIndex) {
        RecipeRef moved = std::move(_recipes[static_cast<std::size_t>(from)]);
        _recipes.erase(_recipes.begin() + from);
        _recipes.insert(_recipes.begin() + to, std::move(moved));
    }
    endMoveRows();
}

void RecipeListModel::changeRecipe(int row, const RecipeRef& recipe) {
    if (_rows != Rows::wholeIndex) {
        _recipes[static_cast<std::size_t>(row)] = recipe;
    }
    emit dataChanged(index(row), index(row));
}

// No dataChanged: a list view lays out every row again for any, and the highlight is drawn from
// the selection held here; the view repaints the cards of both names (RecipeListPanel).
void RecipeListModel::setSelectedRecipe(RecipeRef selected) {
    _selected = std::move(selected);
}

void RecipeListModel::setTemperatureUnit(TemperatureUnit unit) {
    if (unit == _unit) {
        return;
    }
    _unit = unit;
    // An empty list has no first or last row to name in the signal.
    if (rowCount() > 0) {
        emit dataChanged(index(0), index(rowCount() - 1));
    }
}

RecipeRef RecipeListModel::recipeAt(int row) const {
    if (row < 0 || row >= rowCount()) {
        return nullptr;
    }
    const auto at = static_cast<std::size_t>(row);
    switch (_rows) {
    case Rows::recipes:
        return _recipes[at];
    case Rows::wholeIndex:
        return _index->recipeAt(static_cast<std::uint32_t>(row));
    case Rows::positions:
        return _index->recipeAt(_positions[at]);
    case Rows::standIn:
        return (*_standIn)[at];
    }
    return nullptr;
}

// Gives -1 for a null recipe and for one that is not among the rows.
int RecipeListModel::rowOf(const RecipeRef& recipe) const {
    if (!recipe) {
        return -1;
    }
    if (_rows == Rows::wholeIndex) {
        const int position = _index->positionOf(recipe);
        // The index may already hold more recipes than the rows announced: with 5 rows, position 5
        // is no row yet.
        return position < rowCount() ? position : -1;
    }
    if (_rows == Rows::positions) {
        const int position = _index->positionOf(recipe);
        if (position < 0) {
            return -1;
        }
        // Turns a position in the index into a row: with positions {4, 9, 2}, position 9 is row 1.
        // The search assumes no order among them.
        const auto found =
            std::find(_positions.begin(), _positions.end(), static_cast<std::uint32_t>(position));
        return found == _positions.end() ? -1 : static_cast<int>(found - _positions.begin());
    }
    if (_rows == Rows::standIn) {
        const auto found = std::find(_standIn->begin(), _standIn->end(), recipe);
        return found == _standIn->end() ? -1 : static_cast<int>(found - _standIn->begin());
    }
    // An index is still set here only after moveRows took the rows over from it. Its position is a
    // quick first guess, checked against the row: once B in A, B, C, D is moved to the end, the
    // index still says 1, C is found there, and the search below gives 3.
    const int position = _index != nullptr ? _index->positionOf(recipe) : -1;
    if (position >= 0 && position < rowCount() &&
        _recipes[static_cast<std::size_t>(position)] == recipe) {
        return position;
    }
    const auto found = std::find(_recipes.begin(), _recipes.end(), recipe);
    return found == _recipes.end() ? -1 : static_cast<int>(found - _recipes.begin());
}

// Compared by name, so a changed recipe that keeps its name stays highlighted.
bool RecipeListModel::isSelected(const Recipe& recipe) const {
    return _selected && _selected->name() == recipe.name();
}

int RecipeListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) {
        return 0;
    }
    switch (_rows) {
    case Rows::recipes:
        return static_cast<int>(_recipes.size());
    case Rows::wholeIndex:
        return _indexRows;
    case Rows::positions:
        return static_cast<int>(_positions.size());
    case Rows::standIn:
        return static_cast<int>(_standIn->size());
    }
    return 0;
}

QVariant RecipeListModel::data(const QModelIndex& index, int role) const {
    const RecipeRef recipe = index.isValid() ? recipeAt(index.row()) : nullptr;
    if (!recipe) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return recipe->name();
    case Qt::AccessibleTextRole:
        return RecipeSpokenText::summary(*recipe, _unit);
    case SelectedRole:
        return isSelected(*recipe);
    default:
        return {};
    }
}

Qt::ItemFlags RecipeListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        // Drops land between cards, never on one.
        return _reorderable ? Qt::ItemIsDropEnabled : Qt::NoItemFlags;
    }
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    // RecipeCardListView::startDrag checks this flag and starts no drag without it.
    if (_reorderable) {
        result |= Qt::ItemIsDragEnabled;
    }
    return result;
}

Qt::DropActions RecipeListModel::supportedDropActions() const {
    return _reorderable ? Qt::MoveAction : Qt::IgnoreAction;
}

QStringList RecipeListModel::mimeTypes() const {
    return {rowMimeType};
}

QMimeData* RecipeListModel::mimeData(const QModelIndexList& indexes) const {
    if (indexes.isEmpty()) {
        return nullptr;
    }
    QByteArray encoded;
    QDataStream stream(&encoded, QIODevice::WriteOnly);
    // Only the first row's number travels, as moveRows takes one row at a time.
    stream << indexes.first().row();
    auto* mime = new QMimeData;
    mime->setData(rowMimeType, encoded);
    return mime;
}

bool RecipeListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                                   const QModelIndex& parent) {
    // Reached only when the view did not turn the drop into moveRows itself.
    if (!_reorderable || action != Qt::MoveAction || !data || !data->hasFormat(rowMimeType)) {
        return false;
    }
    int sourceRow = -1;
    QDataStream stream(data->data(rowMimeType));
    stream >> sourceRow;
    // A drop between cards gives the row, a drop on a card lands above it, and one on empty space
    // goes to the end.
    const int destination = row >= 0 ? row : (parent.isValid() ? parent.row() : rowCount());
    return moveRows(QModelIndex(), sourceRow, 1, QModelIndex(), destination);
}

bool RecipeListModel::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                               const QModelIndex& destinationParent, int destinationChild) {
    if (!_reorderable || sourceParent.isValid() || destinationParent.isValid() || count != 1 ||
        sourceRow < 0 || sourceRow >= rowCount() || destinationChild < 0 ||
        destinationChild > rowCount()) {
        return false;
    }
    // For row 2, destinations 2 and 3 both leave it where it is, and beginMoveRows refuses such a
    // move.
    if (destinationChild == sourceRow || destinationChild == sourceRow + 1) {
        return true; // dropped on its own place: not a move
    }
    if (_rows == Rows::wholeIndex) {
        // The card moves at once, ahead of the index, which follows when the move asked for
        // below reaches it; the index still finds rows, checked against the rows held.
        _recipes = _index->allRecipes();
        // The rows stay the same at this point, so no reset is needed. _index is kept for rowOf.
        _rows = Rows::recipes;
    }
    beginMoveRows(QModelIndex(), sourceRow, sourceRow, QModelIndex(), destinationChild);
    RecipeListFilter::reorderRecipe(_recipes, sourceRow, destinationChild);
    endMoveRows();
    // Sent once the rows are in their new order. The destination is counted before the removal,
    // unlike moveRecipe's: row 1 moved to row 3 is sent as 1 and 4.
    emit reorderRequested(sourceRow, destinationChild);
    return true;
}

} // namespace hobwright
