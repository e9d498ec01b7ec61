#pragma once

#include "models/recipe.h"
#include "models/temperature_unit.h"

#include <QWidget>

#include <chrono>
#include <functional>
#include <vector>

class QBoxLayout;
class QSpacerItem;
class QToolButton;
class QVBoxLayout;

namespace hobwright {

// The detail pane for one recipe: name, temperature dial, timer ring, a panel spelling out the
// settings, the raw settings bytes and the Edit, Copy and Delete buttons. It shows the recipe it
// was last given and reports the button presses; the home screen decides what they act on.
class RecipeDetail : public QWidget {
    Q_OBJECT

public:
    // The diameter of the temperature dial.
    static constexpr qreal dialSize = 140;

    explicit RecipeDetail(const Recipe& recipe, QWidget* parent = nullptr);
    ~RecipeDetail() override;

    // Each makes one of the glows and shadows the pane paints for a recipe of these values, so
    // that showing it later paints from the cache; any thread may run them.
    static std::vector<std::function<void()>> glowJobs(int temperature, const QString& name,
                                                       std::chrono::microseconds timer,
                                                       TemperatureUnit unit);

    // Shows `recipe`, with temperatures in `unit`; the raw data section stays open or closed as it
    // was, and the focus stays on the same control.
    void setRecipe(const Recipe& recipe, TemperatureUnit unit = TemperatureUnit::fahrenheit);
    // Greys out Edit, Copy and Delete, for example while a file is being read into the list.
    void setCommandsEnabled(bool enabled);

signals:
    void editRequested();
    void copyRequested();
    void deleteRequested();

private:
    QWidget* _buildScrollingViews(const Recipe& recipe);
    QWidget* _buildName(const Recipe& recipe);
    QWidget* _buildGauges(const Recipe& recipe);
    QWidget* _buildSettingsPanel(const Recipe& recipe);
    QWidget* _buildRawData(const Recipe& recipe);
    QWidget* _buildButtons();
    void _update(const Recipe& recipe);
    void _showTimerViews(const Recipe& recipe);
    void _addTimerViews(const Recipe& recipe);
    void _addHoldRow();
    void _loadRingFonts();

    QWidget* _content = nullptr;
    // The views of a timer and the row of a recipe without one are made with the pane and then
    // shown or hidden, so that moving between the two kinds rebuilds nothing.
    QBoxLayout* _gauges = nullptr;
    QSpacerItem* _ringGap = nullptr;
    QWidget* _ring = nullptr;
    QBoxLayout* _settingRows = nullptr;
    QWidget* _timerRows = nullptr;
    QWidget* _holdRow = nullptr;
    bool _rawDataOpen = false;
    bool _commandsEnabled = true;
    TemperatureUnit _unit = TemperatureUnit::fahrenheit;
};

} // namespace hobwright
