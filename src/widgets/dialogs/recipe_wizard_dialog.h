#pragma once

#include "models/recipe.h"
#include "models/temperature_unit.h"
#include "widgets/dialogs/overlay_dialog.h"

#include <array>
#include <functional>
#include <optional>
#include <tuple>
#include <vector>

class QAbstractButton;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace hobwright {

class RecipeWizardPager;
class RecipeWizardSwitch;
class TemperatureDial;

// Creates a new recipe in three steps: temperature and intensity, then the timer, then the name
// with a summary of every choice. It never looks at the existing recipes. Its dial shows the
// temperature in the unit it is given. A click outside does not close it, and closing it while it
// holds input asks first.
class RecipeWizardDialog : public OverlayDialog {
    Q_OBJECT

public:
    explicit RecipeWizardDialog(TemperatureUnit unit, QWidget* parent = nullptr);

    // Shows the wizard modally over `parent`; the new recipe, or nothing when it was closed.
    static std::optional<Recipe> showModal(TemperatureUnit unit, QWidget* parent);

    // The recipe made by "Create Recipe"; nothing before that.
    const std::optional<Recipe>& createdRecipe() const { return _createdRecipe; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    // Escape and the close button: asks "Discard this recipe?" first when anything was entered.
    void reject() override;

private:
    struct WizardStep {
        QString title;
        QString subtitle;
        QString icon;
    };

    template <typename T> struct OptionItem {
        QString label;
        T value;
    };

    void _buildLayout();
    QWidget* _buildHeader();
    QWidget* _buildProgress();
    QWidget* _buildButtonRow();
    QWidget* _buildTemperatureStep();
    TemperatureDial* _buildDial();
    QWidget* _buildIntensitySelector();
    QWidget* _buildTimerStep();
    QWidget* _buildTimerPanel();
    QWidget* _buildHoldPanel();
    QWidget* _buildFinalStep();
    QWidget* _buildSummary();
    template <typename T>
    QWidget* _buildOptionRow(const QString& title, const std::vector<OptionItem<T>>& options,
                             T selected, const std::function<void(T)>& action);
    QWidget* _buildTimerButton(int change, const QString& icon);
    QWidget* _buildSummaryRow(const QString& icon, const QString& label, QLabel** value);

    // 90 minutes gives "1h 30m", 10 gives "10m".
    static QString _formatDuration(int minutes);
    bool _canProceed() const;
    void _nextStep();
    void _previousStep();
    void _createRecipe();
    // Whether anything differs from the values the wizard opened with.
    bool _holdsInput() const;
    using Choices = std::tuple<double, Intensity, bool, int, TimerStart, TimerEnd>;
    Choices _choices() const;
    void _changeTemperature(int change);
    void _showNotice(const QString& text);

    void _refresh();
    void _refreshHeader();
    void _refreshButtons();
    void _refreshTemperatureStep();
    void _refreshTimerStep();
    void _refreshFinalStep();
    void _speakSummary();
    QString _spokenDuration() const;
    void _updateDial();
    QString _dialName() const;
    void _focusCurrentStep();
    void _announceStep();

    std::array<WizardStep, 3> _steps;
    TemperatureUnit _unit;
    int _currentStep = 0;
    double _temperature = 350;
    Intensity _intensity = Intensity::medHigh;
    bool _useTimer = false;
    int _timerMinutes = 10;
    TimerStart _timerStart = TimerStart::atTemp;
    TimerEnd _timerEnd = TimerEnd::off;
    std::optional<Recipe> _createdRecipe;
    Choices _startingChoices;

    QLabel* _headerIcon = nullptr;
    QLabel* _headerTitle = nullptr;
    QLabel* _headerSubtitle = nullptr;
    std::array<QFrame*, 3> _progressBars{};
    RecipeWizardPager* _pageController = nullptr;
    QPushButton* _backButton = nullptr;
    QWidget* _backSpacer = nullptr;
    QPushButton* _nextButton = nullptr;
    QLabel* _notice = nullptr;

    QWidget* _temperaturePage = nullptr;
    TemperatureDial* _dial = nullptr;
    QSlider* _slider = nullptr;
    std::vector<QPushButton*> _intensityChips;

    RecipeWizardSwitch* _timerSwitch = nullptr;
    QLabel* _timerSubtitle = nullptr;
    QWidget* _timerPanel = nullptr;
    QWidget* _holdPanel = nullptr;
    QLabel* _durationLabel = nullptr;

    QLineEdit* _nameController = nullptr;
    QLabel* _nameCounter = nullptr;
    QLabel* _nameMessage = nullptr;
    QLabel* _summaryTemperature = nullptr;
    QLabel* _summaryIntensity = nullptr;
    QLabel* _summaryTimer = nullptr;
    QLabel* _summaryTimerStart = nullptr;
    QLabel* _summaryTimerEnd = nullptr;
    std::vector<QWidget*> _timerOnlySummaryRows;
};

} // namespace hobwright
