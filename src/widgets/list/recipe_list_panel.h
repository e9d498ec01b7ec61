#pragma once

#include "models/recipe.h"
#include "models/temperature_unit.h"
#include "utils/recipe_list_index.h"
#include "utils/sort_order.h"

#include <QWidget>

#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QAction;

namespace hobwright {

class RecipeCardListView;
class RecipeListIndexBuilder;
class RecipeListModel;

// The left column of the home screen: search field, category and sort selectors, the count line
// and the list of recipe cards. It keeps no state of its own: the home screen calls setState()
// after every change, and the panel reports what the user does through its signals. Each state
// is compared with the one shown before, and only what differs is worked out again: a new
// selection repaints its cards, a longer search looks only through the cards already shown.
class RecipeListPanel : public QWidget {
    Q_OBJECT

public:
    // One row-level change of the list, as the recipe book reports it.
    struct RowChange {
        enum class Kind { inserted, removed, moved, changed };
        Kind kind;
        int first; // the row inserted first, removed, moved or changed
        int last;  // the row inserted last; where a moved row landed
    };

    static inline const RecipeRefs noRecipes{};

    struct State {
        // All recipes, in file order. Read during setState() only: the caller keeps the list.
        const RecipeRefs& recipes = noRecipes;
        RecipeRef selectedRecipe{};
        QString searchQuery{};
        QString selectedCategory = QStringLiteral("All");
        SortOrder sortOrder = SortOrder::custom;
        TemperatureUnit unit = TemperatureUnit::fahrenheit;
        // How `recipes` differs from the list of the last state, when the caller knows; without
        // it the panel compares the lists itself.
        std::optional<RowChange> rowChange{};
        // True when the list is the same as in the last state.
        bool listUnchanged = false;
        // The same list as `recipes`, shared and never changed, when the caller holds it so: a
        // large list's index is then built from it on a worker without a copy.
        std::shared_ptr<const RecipeRefs> sharedRecipes{};
    };

    explicit RecipeListPanel(QWidget* parent = nullptr);

    void setState(const State& state);
    // True while a large list's index is built apart; the memory of the list it replaces is
    // handed back once it is in place.
    bool isIndexing() const;
    // Starts building apart the index of a large list that may be shown next, an import while
    // the person chooses what to do with it, so that any view of it shows at once. Prepared
    // while no index is built for the list shown; kept until forgotten or its list is shown.
    void prepareIndex(std::shared_ptr<const RecipeRefs> recipes);
    void forgetPreparedIndex();

    // "RECIPES (12)" or "SHOWING 3 OF 12".
    static QString countText(bool filtered, int shown, int total);

    QListView* listView() const;
    RecipeListModel* model() const { return _model; }
    QLineEdit* searchField() const { return _search; }

signals:
    void searchChanged(const QString& query);
    void categoryChanged(const QString& category);
    void sortOrderChanged(SortOrder sortOrder);
    void clearRequested();
    void recipeSelected(hobwright::RecipeRef recipe);
    // Positions in the full list; `newIndex` counts before the recipe is taken out.
    void reorderRequested(int oldIndex, int newIndex);
    // A card was dragged where the list shows another order than the file's.
    void reorderRefused();

private:
    QWidget* _buildListPage();
    QWidget* _buildSearchField();
    QWidget* _buildSelectorRow();
    QWidget* _buildCountLine();
    QWidget* _buildIndexingNote(QWidget* parent);
    // standIn: a large list's index is being built apart, and the list is shown as it is in the
    // meantime; building: it still is.
    enum class ListUpdate { none, oneRow, whole, standIn, building };
    ListUpdate _updateIndex(const State& state);
    bool _applyRowChange(const RowChange& change, const RecipeRefs& recipes);
    void _showRecipes(const State& state, bool filtered, ListUpdate update);
    void _showWhileIndexing(bool filtered, ListUpdate update);
    void _showAllRecipes(const State& state, ListUpdate update);
    void _showFilteredRecipes(const State& state, ListUpdate update);
    void _syncViewSelection(const RecipeRef& selected);
    void _keepSelectionInView();
    void _repaintCardsNamed(const QString& name, const QString& otherName);
    void _announceSelection(int row);
    void _syncControls(const State& state, bool filtered, int shown);
    bool _isSmallChange(const RowChange& change) const;
    void _takeIndex(const std::shared_ptr<RecipeListIndex>& index);
    ListUpdate _takePreparedIndex();
    static void _releaseApart(std::shared_ptr<RecipeListIndex> index,
                              std::shared_ptr<const RecipeRefs> list);

    QLineEdit* _search = nullptr;
    QAction* _clearSearch = nullptr;
    QComboBox* _category = nullptr;
    QComboBox* _sort = nullptr;
    QLabel* _count = nullptr;
    QPushButton* _clear = nullptr;
    RecipeCardListView* _list = nullptr;
    QWidget* _indexingNote = nullptr;
    QLabel* _indexingText = nullptr;
    RecipeListModel* _model = nullptr;

    // The whole list with its search keys, and what of it is shown now
    RecipeListIndex _index;
    std::optional<RecipeListIndex::Positions> _shownPositions; // nothing when unfiltered
    QString _shownLowerQuery;
    QString _shownCategory;
    SortOrder _shownSortOrder = SortOrder::custom;

    // The index of a large list is built on a worker; until it arrives, the list it is built
    // from is shown, and the last state asked for is kept to be shown with it.
    RecipeListIndexBuilder* _builder = nullptr;
    std::shared_ptr<const RecipeRefs> _standIn;
    // The stand-in is in file order and unfiltered: any other view shows no cards but a note
    // until the index arrives.
    bool _waitingForIndex = false;
    // A list that may be shown next, and its index once built.
    std::shared_ptr<const RecipeRefs> _preparedList;
    std::shared_ptr<RecipeListIndex> _preparedIndex;
    RecipeRef _askedSelection;
    QString _askedQuery;
    QString _askedCategory;
    SortOrder _askedSortOrder = SortOrder::custom;
    TemperatureUnit _askedUnit = TemperatureUnit::fahrenheit;
};

} // namespace hobwright
