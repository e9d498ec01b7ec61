#pragma once

#include "models/recipe.h"
#include "services/settings_service.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QAction;

namespace hobwright {

class RecipeListModel;

// The left column of the home screen: search field, category and sort selectors, the count line
// and the list of recipe cards. It keeps no state of its own: the home screen calls setState()
// after every change, and the panel reports what the user does through its signals.
class RecipeListPanel : public QWidget {
    Q_OBJECT

public:
    struct State {
        RecipeRefs recipes{}; // all recipes, in file order
        RecipeRef selectedRecipe{};
        QString searchQuery{};
        QString selectedCategory = QStringLiteral("All");
        QString sortMode = QStringLiteral("custom");
        TemperatureUnit unit = TemperatureUnit::fahrenheit;
    };

    explicit RecipeListPanel(QWidget* parent = nullptr);

    void setState(const State& state);

    // "RECIPES (12)" or "SHOWING 3 OF 12".
    static QString countText(bool filtered, int shown, int total);

    QListView* listView() const { return _list; }
    RecipeListModel* model() const { return _model; }
    QLineEdit* searchField() const { return _search; }

signals:
    void searchChanged(const QString& query);
    void categoryChanged(const QString& category);
    void sortModeChanged(const QString& sortMode);
    void clearRequested();
    void recipeSelected(hobwright::RecipeRef recipe);
    // Positions in the full list; `newIndex` counts before the recipe is taken out.
    void reorderRequested(int oldIndex, int newIndex);

private:
    QWidget* _buildListPage();
    QWidget* _buildSearchField();
    QWidget* _buildSelectorRow();
    QWidget* _buildCountLine();
    void _showRecipes(const State& state, bool filtered);
    void _syncViewSelection(const RecipeRef& selected);
    void _announceSelection(int row);
    void _syncControls(const State& state, bool filtered, int shown);

    QLineEdit* _search = nullptr;
    QAction* _clearSearch = nullptr;
    QComboBox* _category = nullptr;
    QComboBox* _sort = nullptr;
    QLabel* _count = nullptr;
    QPushButton* _clear = nullptr;
    QListView* _list = nullptr;
    RecipeListModel* _model = nullptr;
};

} // namespace hobwright
