#pragma once

#include "models/recipe.h"
#include "models/temperature_unit.h"

#include "widgets/dialogs/overlay_dialog.h"
#include <QStringList>

#include <functional>
#include <optional>
#include <span>

class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;
class QWidget;

namespace hobwright {

class TemperatureDial;

// The modal dialog that changes one recipe: name, temperature, intensity, timer length in whole
// minutes, timer start and timer end. It never changes the recipe it was given; saving builds a
// fresh record whose settings bytes hold only what the dialog shows.
class EditRecipeDialog : public OverlayDialog {
    Q_OBJECT

public:
    // `existingRecipes` (the edited recipe included) only serves the duplicate-name check; the
    // dial shows the temperature in `unit`.
    EditRecipeDialog(const Recipe& recipe, const RecipeRefs& existingRecipes, TemperatureUnit unit,
                     QWidget* parent = nullptr);

    // Shows the dialog modally over `parent`; the edited recipe when the user saved, else nothing.
    static std::optional<Recipe> edit(QWidget* parent, const Recipe& recipe,
                                      const RecipeRefs& existingRecipes, TemperatureUnit unit);

    // The recipe built by the last successful save; nothing before that.
    const std::optional<Recipe>& editedRecipe() const { return _editedRecipe; }

private:
    void _buildLayout();
    QWidget* _buildTitleRow();
    QWidget* _buildNameField();
    QWidget* _buildTemperatureRow();
    TemperatureDial* _buildDial();
    QWidget* _buildTimerRow();
    void _fitTimerField();
    QWidget* _buildButtonRow();
    template <typename T>
    QWidget* _buildDropdown(const QString& key, const QString& caption, T current,
                            std::span<const T> choices, const std::function<QString(T)>& text,
                            const std::function<void(T)>& onChanged);

    void _onNameEdited(const QString& text);
    void _onTimerEdited(const QString& text);
    void _refresh();
    void _showMessage(QLabel* label, const std::optional<QString>& message);
    void _followMessage(QLabel* message, const std::optional<QString>& error);
    void _updateDial();
    void _updateNameCounter();

    std::optional<QString> _nameError() const;
    std::optional<QString> _timerError() const;
    bool _validate();
    void _saveRecipe();

    TemperatureUnit _unit;
    int _captionWidth = 0;
    QString _originalName;
    QStringList _existingNames;
    std::optional<Recipe> _editedRecipe;

    double _temperature = 0;
    Intensity _intensity = Intensity::low;
    TimerStart _timerStart = TimerStart::immediate;
    TimerEnd _timerEnd = TimerEnd::off;
    qint64 _timerMinutes = 0;
    // False while the timer field holds text that is not a whole number.
    bool _timerTextIsNumber = true;

    QLineEdit* _nameField = nullptr;
    QLabel* _nameMessage = nullptr;
    QLabel* _nameCounter = nullptr;
    TemperatureDial* _dial = nullptr;
    QSlider* _slider = nullptr;
    QLabel* _figure = nullptr;
    QLineEdit* _timerField = nullptr;
    QLabel* _timerMessage = nullptr;
};

} // namespace hobwright
