#pragma once

#include "models/recipe.h"
#include "services/export_service.h"
#include "services/recipe_book.h"
#include "services/settings_service.h"
#include "utils/sort_order.h"
#include "widgets/list/recipe_list_panel.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <atomic>
#include <exception>
#include <memory>
#include <optional>

class QAction;
class QHBoxLayout;
class QLabel;
class QMenu;
class QPushButton;
class QStackedWidget;
class QThreadPool;
class QToolButton;

namespace hobwright {

class DriveBanner;
class DriveWatcher;
class ElidedLabel;
struct DeviceFileOnDrive;
struct MountedVolume;
class EmptyRecipeDetail;
class RecipeDetail;
class SnackBar;

// The application's one screen and window: the header, the recipe list and the detail pane. It
// owns everything the user works on; after every change refresh() brings all parts up to date.
class HomeScreen : public QWidget {
    Q_OBJECT

public:
    explicit HomeScreen(QWidget* parent = nullptr);
    ~HomeScreen() override;

    // The recipes on screen with their selection, file and unit; the screen shows it and sends
    // the user's commands to it.
    RecipeBook& book() { return *_book; }
    const RecipeBook& book() const { return *_book; }
    // True from the moment a file is chosen until it has been read or has failed.
    bool isLoading() const { return _isLoading; }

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
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Layout
    QWidget* _buildHeader();
    QToolButton* _buildOpenButton();
    QWidget* _buildListPane();
    void _buildRecipeList();
    QWidget* _buildLoadingPage();
    QWidget* _buildDetailPane();
    void _buildRecipeDetail();
    QWidget* _buildDivider(bool vertical);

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
    void _refreshHeader();
    void _fitHeaderToWidth();
    void _refreshCapacity();
    void _refreshOpenMenu();
    void _refreshListPane();
    void _refreshDetailPane();
    // While a file is read into the list, every command that would change or replace the list
    // is greyed out and its keys do nothing: the list the read brings would overwrite it.
    bool _listCommandsAvailable() const { return !_isLoading; }
    void _refreshCommandAvailability();

    // Window, unit, messages, introduction
    void _keepTheKeyboard();
    void _saveWindowBounds();
    void _toggleTemperatureUnit();
    void _checkOnboarding();
    void _showSnackBar(const QString& message, int durationMs = -1);
    void _showAboutDialog();

    // File commands
    void _openFile();
    void _openRecentFile(const QString& path);
    void _loadFile(const QString& path);
    void _finishLoading(const QString& path, const RecipeList& recipes,
                        const FileFingerprint& fingerprint, const std::exception_ptr& failure);
    enum class ChangedFileAnswer { overwrite, saveElsewhere, cancel };
    bool _isOpenFile(const QString& path) const;
    ChangedFileAnswer _askAboutChangedFile(const QString& path);
    bool _saveFileAs(bool confirm = true);
    QString _chooseFirstSavePath();
    std::optional<RecipeBook::SaveOutcome> _saveTo(QString path, const RecipeList& recipes);
    QString _chooseSavePath(const QString& proposed);
    bool _askAboutGoneDrive(const QString& text);
    std::optional<RecipeList> _recipesToWrite();
    // Names the device file would store alike: one line per stored name, and how many recipes.
    struct NamesCutAlike {
        QStringList lines;
        qsizetype recipes = 0;
    };
    static NamesCutAlike _namesCutAlike(const RecipeList& recipes);
    bool _confirmUnstorableNames(const QStringList& problems, const NamesCutAlike& cutAlike);
    bool _confirmTruncation(int count);
    void _showSaveSuccessDialog(const QString& backupProblem = QString());
    // True when the unsaved changes may be left: there are none, or the user saved or discarded
    // them. `question` names what comes next ("Save them to a file before closing?").
    bool _confirmLeavingUnsavedChanges(const QString& question);
    QString _lastUsedFolder() const;
    void _refreshWindowTitle();

    // Recipe commands
    QWidget* _buildAddButton();
    QWidget* _buildWizardButton();
    void _addRecipe();
    void _openRecipeWizard();
    void _editRecipe(const RecipeRef& recipe);
    void _copyRecipe(const RecipeRef& recipe);
    void _deleteRecipe(const RecipeRef& recipe);
    void _selectNextRecipe();
    void _selectPreviousRecipe();
    void _buildShortcuts();

    // Device files on removable drives
    QWidget* _buildDriveBanner();
    void _offerDeviceFile(const DeviceFileOnDrive& file);
    void _driveRemoved(const MountedVolume& volume);
    void _rememberOpenFileDrive(const std::optional<QString>& path);
    // What to tell when `path` lies on a drive that is no longer plugged in ("USBNAME is not
    // plugged in"): the drive the open file was on, or the folder the open file's drive left.
    std::optional<QString> _goneDriveHolding(const QString& path) const;
    const QList<DeviceFileOnDrive>& _deviceFilesOnDrives() const;

    // Undo and redo
    void _addHistoryEntries(QMenu& menu);
    void _refreshHistoryEntries();
    void _undo();
    void _redo();
    void _claimControlKeys(RecipeListPanel& panel);

    // The list's filtered and sorted view, and drag reordering in the unfiltered view
    RecipeRefs _filteredRecipes() const;
    void _reorderRecipe(int oldIndex, int newIndex);
    void _clearFilters();

    // Import, export and restore
    QWidget* _buildMoreOptionsButton();
    void _importFromJSON();
    void _importFromCSV();
    void _importFile(const QString& path, ExportService::Format format);
    void _cancelImport();
    void _finishImport(RecipeList recipes, const ImportReport& report,
                       const std::exception_ptr& failure);
    void _showImportDialog(RecipeList recipes, const ImportReport& report);
    void _exportToJSON();
    void _exportToCSV();
    void _exportTo(ExportService::Format which);
    // Where import and export dialogs start: the folder of the last file imported or exported,
    // else the home folder; never the folder the program happened to be started in.
    QString _exchangeFolder() const;
    void _rememberExchangeFolder(const QString& path);
    void _showBackupHistory();

    // Files given from outside: the command line, a second start, a drop
    void _openGivenFile(const QString& path);

    // State: the book holds the recipes; the screen keeps only how they are shown
    RecipeBook* _book = nullptr;
    bool _isLoading = false;
    // The threads files are read and written on, apart from the ones Qt paints with: a drive
    // that hangs holds up a read, never the window's drawing.
    QThreadPool* _fileWorkers = nullptr;
    // Whether the commands were available when last brought up to date
    bool _commandsShownAvailable = true;
    // A file handed over while another was read; it is opened once that read is applied
    QString _fileGivenDuringRead;
    // The menu entries that replace or add to the list: imports, the backup history
    QList<QAction*> _listChangingMenuActions;
    // Set to stop the import that is being read
    std::shared_ptr<std::atomic_bool> _importStop;
    QString _lastExchangeFolder;
    QString _searchQuery;
    QString _selectedCategory = QStringLiteral("All");
    SortOrder _sortOrder = SortOrder::custom;
    bool _onboardingDue = false;
    // What the book changed since the views were last brought up to date
    unsigned _bookChanges = 0;
    int _rowChangeCount = 0;
    std::optional<RecipeListPanel::RowChange> _rowChange;
    bool _listReplaced = true;
    std::weak_ptr<Recipe> _detailRecipe;
    TemperatureUnit _detailUnit = TemperatureUnit::fahrenheit;

    // Views
    QHBoxLayout* _headerRow = nullptr;
    ElidedLabel* _fileNameLabel = nullptr;
    QLabel* _unsavedBadge = nullptr;
    QToolButton* _openButton = nullptr;
    QMenu* _openMenu = nullptr;
    QToolButton* _saveButton = nullptr;
    QToolButton* _unitButton = nullptr;
    QLabel* _capacityLabel = nullptr;
    QAction* _undoAction = nullptr;
    QAction* _redoAction = nullptr;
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
    DriveWatcher* _driveWatcher = nullptr;
    // The removable drive the open file lay on when it was opened or saved: its folder and name.
    QString _openFileDriveRoot;
    QString _openFileDriveName;
};

} // namespace hobwright
