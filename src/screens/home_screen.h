#pragma once

#include "models/recipe.h"
#include "services/recipe_book.h"
#include "utils/sort_order.h"
#include "widgets/list/recipe_list_panel.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

class QHBoxLayout;
class QLabel;
class QMenu;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace hobwright {

class DriveBanner;
class ElidedLabel;
class EmptyRecipeDetail;
class ExchangeController;
class FileController;
class FileWorkers;
class RecipeDetail;
class ScreenCommands;
class SnackBar;
struct DeviceFileOnDrive;
struct MountedVolume;

// The application's one screen and window: the header, the recipe list and the detail pane. The
// book holds the recipes; the commands object declares what a person can do, the file and
// exchange controllers carry out the file commands, and the screen lays out the views and brings
// them up to date after every change (refresh()).
class HomeScreen : public QWidget {
    Q_OBJECT

public:
    explicit HomeScreen(QWidget* parent = nullptr);
    ~HomeScreen() override;

    // The recipes on screen with their selection, file and unit; the screen shows it and sends
    // the person's commands to it.
    RecipeBook& book() { return *_book; }
    const RecipeBook& book() const { return *_book; }
    ScreenCommands& commands() { return *_commands; }
    // True from the moment a file is chosen until it has been read or has failed.
    bool isLoading() const;

    // Comes to the front and opens the first of `paths`, handed over from outside: the command
    // line or a second start. A device file replaces the list (after asking about unsaved
    // changes); a JSON or CSV file offers the import choice.
    void openFromOutside(const QStringList& paths);

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Layout
    QWidget* _buildHeader();
    QToolButton* _buildOpenButton(QWidget* parent);
    QWidget* _buildMoreOptionsButton(QWidget* parent);
    QWidget* _buildListPane();
    void _buildRecipeList();
    QWidget* _buildLoadingPage();
    void _buildPanesWhileReading();
    QWidget* _buildDetailPane();
    void _buildRecipeDetail();
    QWidget* _buildDriveBanner();
    void _rememberTheLook();
    void _connectViewCommands();

    // Bringing the views up to date from the book and the list's filters. Each part is brought
    // up to date only when something it shows may have changed.
    enum Change : unsigned {
        selectionChange = 1,
        filterChange = 2,
        otherChange = 4,
        everyChange = selectionChange | filterChange | otherChange
    };
    void _connectBook();
    void _noteRowChange(RecipeListPanel::RowChange::Kind kind, int first, int last);
    void refresh(unsigned changes = everyChange);
    void _refreshWindowTitle();
    void _refreshHeader();
    void _fitHeaderToWidth();
    void _refreshCapacity();
    void _refreshOpenMenu();
    void _refreshListPane();
    void _refreshDetailPane();
    void _readingChanged(bool reading);

    // Window, messages, introduction
    void _keepTheKeyboard();
    void _focusListWhenWindowHasFocus();
    void _sayCurrentRecipe();
    void _saveWindowBounds();
    void _showSnackBar(const QString& message, int durationMs = -1);
    void _showAboutDialog();

    // The list's filtered and sorted view, stepping through it, and drag reordering in the
    // unfiltered view
    RecipeRefs _filteredRecipes() const;
    void _selectNextRecipe();
    void _selectPreviousRecipe();
    void _selectShownRecipe(int step);
    void _focusSearch();
    void _reorderRecipe(int oldIndex, int newIndex);
    enum class MovePlace { up, down, top, bottom };
    void _moveSelectedRecipe(MovePlace place);
    QString _reorderRefusal() const;
    void _clearFilters();

    // Device files on drives plugged in, and files given from outside: the command line, a
    // second start, a drop
    void _offerDeviceFile(const DeviceFileOnDrive& file);
    void _withdrawOffer(const MountedVolume& volume);
    const QList<DeviceFileOnDrive>& _deviceFilesOnDrives() const;
    void _openGivenFile(const QString& path);

    // The book holds the recipes; the screen keeps only how they are shown
    RecipeBook* _book = nullptr;
    FileWorkers* _workers = nullptr;
    ScreenCommands* _commands = nullptr;
    FileController* _files = nullptr;
    ExchangeController* _exchange = nullptr;
    // A file handed over while another was read; it is opened once that read is applied
    QString _fileGivenDuringRead;
    QString _searchQuery;
    QString _selectedCategory = QStringLiteral("All");
    SortOrder _sortOrder = SortOrder::custom;
    bool _onboardingDue = false;
    // Whether the screen itself was last given the focus by Tab or Shift+Tab
    bool _focusedByTab = false;
    // What the book changed since the views were last brought up to date
    unsigned _bookChanges = 0;
    int _rowChangeCount = 0;
    std::optional<RecipeListPanel::RowChange> _rowChange;
    bool _listReplaced = true;
    std::weak_ptr<Recipe> _detailRecipe;
    TemperatureUnit _detailUnit = TemperatureUnit::fahrenheit;

    // Views
    QHBoxLayout* _headerRow = nullptr;
    QWidget* _headerTitle = nullptr;
    ElidedLabel* _fileNameLabel = nullptr;
    QLabel* _unsavedBadge = nullptr;
    QToolButton* _openButton = nullptr;
    QMenu* _openMenu = nullptr;
    QToolButton* _unitButton = nullptr;
    QLabel* _capacityLabel = nullptr;
    QPushButton* _addButton = nullptr;
    QPushButton* _wizardButton = nullptr;
    bool _headerIsCompact = false;
    QStackedWidget* _listPane = nullptr;
    QWidget* _loadingPage = nullptr;
    QPushButton* _cancelImportButton = nullptr;
    QWidget* _invitationPage = nullptr;
    RecipeListPanel* _recipeListPanel = nullptr;
    EmptyRecipeDetail* _emptyRecipeDetail = nullptr;
    RecipeDetail* _recipeDetail = nullptr;
    QWidget* _detailPane = nullptr;
    SnackBar* _snackBar = nullptr;
    DriveBanner* _driveBanner = nullptr;
};

} // namespace hobwright
