#pragma once

#include "models/presets.h"
#include "models/recipe.h"
#include "models/temperature_unit.h"

#include "widgets/dialogs/overlay_dialog.h"
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QStackedWidget;
class QTabBar;
class QTimer;
class QVBoxLayout;

namespace hobwright {

class AddRecipeEntry;

// Adds a recipe from one of the built-in presets or as a copy of a recipe in the list, each way
// on its own tab, each with its temperature in `unit`. The list it is given is only read; the
// caller adds the new recipe itself.
class AddRecipeDialog : public OverlayDialog {
    Q_OBJECT

public:
    AddRecipeDialog(RecipeRefs existingRecipes, TemperatureUnit unit, QWidget* parent = nullptr);

    // Shows the dialog modally over `parent`; the new recipe, or nothing when the dialog was
    // closed without adding one.
    static std::optional<Recipe> showModal(const RecipeRefs& existingRecipes, TemperatureUnit unit,
                                           QWidget* parent);

    // The recipe made by "Add Recipe"; set only when the dialog closed that way.
    const std::optional<Recipe>& createdRecipe() const { return _createdRecipe; }

private:
    QWidget* _buildTitleRow();
    QWidget* _buildPresetTab();
    QWidget* _buildCopyTab();
    QWidget* _buildDropdown(const std::optional<QString>& value, const QStringList& choices,
                            const std::function<QString(const QString&)>& textOf,
                            const std::function<void(const QString&)>& onChanged);
    QWidget* _buildButtonRow();
    QWidget* _buildChip(int temperature, const QString& name);
    AddRecipeEntry* _buildEntry(const QString& key, const QString& title,
                                const QString& description, QWidget* chip);

    void _chooseCategory(const QString& category);
    void _fillPresetList();
    void _orderPresetTabs();
    void _refreshHighlights();
    void _createRecipe();
    void _showNotification(const QString& text);
    void _placeNotification();

    RecipeRefs _existingRecipes;
    TemperatureUnit _unit;
    QTabBar* _tabController = nullptr;
    std::optional<QString> _selectedCategory;
    std::optional<Preset> _selectedPreset;
    std::optional<Recipe> _selectedRecipe;
    std::optional<Recipe> _createdRecipe;

    QStackedWidget* _tabPages = nullptr;
    QStackedWidget* _presetArea = nullptr;
    QVBoxLayout* _presetListLayout = nullptr;
    std::vector<AddRecipeEntry*> _presetEntries;
    std::vector<AddRecipeEntry*> _recipeEntries;
    QLabel* _notification = nullptr;
    QTimer* _notificationTimer = nullptr;
};

} // namespace hobwright
