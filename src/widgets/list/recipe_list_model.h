#pragma once

#include "models/recipe.h"
#include "models/temperature_unit.h"
#include "utils/recipe_list_index.h"

#include <QAbstractListModel>

namespace hobwright {

// The recipes the list shows, one row each, drawn by RecipeCardDelegate. It holds only what it
// shows: the home screen hands it the recipes, the selection and the unit after every change.
// In the unfiltered view a drag ends in moveRows(), which emits reorderRequested so the home
// screen can apply the same move to its own list.
class RecipeListModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { SelectedRole = Qt::UserRole + 1 };

    explicit RecipeListModel(QObject* parent = nullptr);

    void setRecipes(RecipeRefs recipes, bool reorderable);
    // Shows the whole list of `index`, in its order, without copying it; reorderable. The rows
    // follow the index as the row changes below are reported. `index` must outlive this view of
    // it or be followed by another reset.
    void setAllRecipes(const RecipeListIndex& index);
    // Shows `recipes`, which nothing changes, while the index of a large list is worked out;
    // not reorderable.
    void setStandInRecipes(std::shared_ptr<const RecipeRefs> recipes);
    // Shows the recipes at `positions` of `index`, in that order, without copying them; not
    // reorderable. `index` must outlive this view of it or be followed by another reset.
    void setFilteredRecipes(const RecipeListIndex& index, RecipeListIndex::Positions positions);
    // Row by row, each with its own signal, as the list they show changed. Over the whole list
    // of an index, which has changed already, only the rows are told.
    void insertRecipes(int first, const RecipeRefs& recipes);
    void removeRecipe(int row);
    // `to` is the recipe's position after the move.
    void moveRecipe(int from, int to);
    void changeRecipe(int row, const RecipeRef& recipe);
    // A card is highlighted when its recipe has the selected recipe's name. The cards of the old
    // and the new name are repainted by the view's owner.
    void setSelectedRecipe(RecipeRef selected);
    void setTemperatureUnit(TemperatureUnit unit);

    RecipeRefs recipes() const;
    const RecipeRef& selectedRecipe() const { return _selected; }
    RecipeRef recipeAt(int row) const;
    // The row of the very recipe `recipe`, or -1; found without looking through the rows where
    // an index is at hand.
    int rowOf(const RecipeRef& recipe) const;
    bool isReorderable() const { return _reorderable; }
    // True when the rows are the whole list of an index, read from it as it changes.
    bool rowsFollowIndex() const { return _rows == Rows::wholeIndex; }
    TemperatureUnit temperatureUnit() const { return _unit; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    // `destinationChild` is the insertion position counted before the row is taken out.
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                  const QModelIndex& destinationParent, int destinationChild) override;

signals:
    void reorderRequested(int oldIndex, int newIndex);

private:
    bool isSelected(const Recipe& recipe) const;

    RecipeRefs _recipes;
    // What the rows are: _recipes, the index's whole list (_indexRows of it, which follow the
    // changes told), the index's recipes at _positions, or _standIn. _recipes is empty but in
    // the first.
    enum class Rows { recipes, wholeIndex, positions, standIn };
    Rows _rows = Rows::recipes;
    std::shared_ptr<const RecipeRefs> _standIn;
    const RecipeListIndex* _index = nullptr;
    int _indexRows = 0;
    RecipeListIndex::Positions _positions;
    RecipeRef _selected;
    TemperatureUnit _unit = TemperatureUnit::fahrenheit;
    bool _reorderable = false;
};

} // namespace hobwright
