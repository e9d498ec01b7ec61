// The home screen's import, export and restore commands, and the header's menu that reaches them.
#include "screens/home_screen.h"

#include "platform/file_dialog.h"
#include "platform/freed_memory.h"
#include "services/export_service.h"
#include "theme/hobwright_theme.h"
#include "utils/errors.h"
#include "widgets/common/anchored_menu.h"
#include "widgets/dialogs/backup_history_dialog.h"
#include "widgets/dialogs/import_choice_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QMenu>
#include <QToolButton>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>

namespace hobwright {

namespace {

constexpr int menuButtonIconSize = 22;
const QString jsonFilter = QStringLiteral("JSON files (*.json)");
const QString csvFilter = QStringLiteral("CSV files (*.csv)");

// The menu's entries, in order; an empty value stands for a divider.
struct MenuEntry {
    const char* label;
    const char* icon;
    const char* value;
    // Restoring and importing replace or add to the list: unavailable while a file is read.
    bool changesList;
};
constexpr MenuEntry moreOptionsEntries[] = {
    {"Backup History", "history", "backup_history", true},
    {nullptr, nullptr, nullptr, false},
    {"Export to CSV", "file_download", "export_csv", false},
    {"Export to JSON", "file_download", "export_json", false},
    {nullptr, nullptr, nullptr, false},
    {"Import from CSV", "file_upload", "import_csv", true},
    {"Import from JSON", "file_upload", "import_json", true},
};

struct ExportFormat {
    QString name;
    QString title;
    QString proposedName;
    QString filter;
    ExportService::Format format;
};

const ExportFormat jsonFormat{QStringLiteral("JSON"), QStringLiteral("Export to JSON"),
                              QStringLiteral("recipes.json"), jsonFilter,
                              ExportService::Format::json};
const ExportFormat csvFormat{QStringLiteral("CSV"), QStringLiteral("Export to CSV"),
                             QStringLiteral("recipes.csv"), csvFilter, ExportService::Format::csv};

// Files up to this size are read in a few milliseconds, on the window's thread; larger ones on a
// worker, with the spinner and a Cancel button.
constexpr qint64 quickImportSize = qint64{1024} * 1024;

struct ImportRead {
    RecipeList recipes;
    ImportReport report;
    std::exception_ptr failure;
};

// Long enough to read a message that names the lines a file's import skipped.
constexpr int importNotesDurationMs = 12000;

// Runs on a worker thread: touches nothing but the file and the stop flag.
ImportRead readImport(const QString& path, ExportService::Format format,
                      const std::shared_ptr<std::atomic_bool>& stop) {
    ImportRead read;
    try {
        read.recipes = ExportService::importFile(path, format, stop.get(), &read.report);
    } catch (...) {
        read.failure = std::current_exception();
    }
    return read;
}

RecipeList toList(const RecipeRefs& refs) {
    RecipeList recipes;
    recipes.reserve(refs.size());
    for (const RecipeRef& recipe : refs) {
        recipes.push_back(*recipe);
    }
    return recipes;
}

// Lists up to this many recipes are written in a few milliseconds, on the window's thread; longer
// ones on a worker, while the window stays usable.
constexpr std::size_t quickExportCount = 5000;

// Writes the recipes and says how it went. Runs on any thread: touches nothing but the file.
QString writeExport(const QString& path, const ExportFormat& format, const RecipeList& recipes) {
    try {
        ExportService::exportFile(path, format.format, recipes);
    } catch (const std::exception& failure) {
        return QStringLiteral("Error exporting: ") + errorText(failure);
    }
    return QStringLiteral("Exported %1 recipes to %2").arg(recipes.size()).arg(format.name);
}

} // namespace

QWidget* HomeScreen::_buildMoreOptionsButton() {
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("moreOptionsButton"));
    button->setIcon(HobwrightTheme::icon(QStringLiteral("more_vert"), palette::textPrimary,
                                         menuButtonIconSize));
    button->setIconSize(QSize(menuButtonIconSize, menuButtonIconSize));
    button->setToolTip(QStringLiteral("More Options"));
    button->setAccessibleName(QStringLiteral("More Options"));
    button->setAccessibleDescription(
        QStringLiteral("Backup history, export to and import from CSV or JSON"));
    button->setCursor(Qt::PointingHandCursor);
    button->setPopupMode(QToolButton::InstantPopup);

    auto* menu = new AnchoredMenu(button);
    menu->setObjectName(QStringLiteral("moreOptionsMenu"));
    // The icons keep the same distance from the menu's edge as the texts have from them.
    menu->setStyleSheet(QStringLiteral("QMenu::item { padding-left: 24px; } "
                                       "QMenu::icon { left: 12px; }"));
    for (const MenuEntry& entry : moreOptionsEntries) {
        if (entry.value == nullptr) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(QLatin1String(entry.label));
        action->setData(QLatin1String(entry.value));
        if (entry.changesList) {
            _listChangingMenuActions << action;
        }
        action->setProperty("iconName", QLatin1String(entry.icon));
    }
    // The entries' icons are drawn when the menu first opens, not while the window starts.
    connect(menu, &QMenu::aboutToShow, this, [menu] {
        const QList<QAction*> actions = menu->actions();
        for (QAction* action : actions) {
            const QString iconName = action->property("iconName").toString();
            if (!iconName.isEmpty() && action->icon().isNull()) {
                action->setIcon(HobwrightTheme::icon(iconName, palette::textSecondary));
            }
        }
    });
    // Queued, so that the command runs after the menu has closed.
    connect(
        menu, &QMenu::triggered, this,
        [this](QAction* action) {
            const QString value = action->data().toString();
            if (value == QLatin1String("backup_history")) {
                _showBackupHistory();
            } else if (value == QLatin1String("export_csv")) {
                _exportToCSV();
            } else if (value == QLatin1String("export_json")) {
                _exportToJSON();
            } else if (value == QLatin1String("import_csv")) {
                _importFromCSV();
            } else if (value == QLatin1String("import_json")) {
                _importFromJSON();
            }
        },
        Qt::QueuedConnection);
    button->setMenu(menu);
    return button;
}

void HomeScreen::_importFromJSON() {
    if (!_listCommandsAvailable()) {
        return;
    }
    const QString path =
        fileDialog()->getOpenFileName(this, QString(), jsonFilter, _exchangeFolder());
    if (!path.isEmpty()) {
        _rememberExchangeFolder(path);
        _importFile(path, ExportService::Format::json);
    }
}

void HomeScreen::_importFromCSV() {
    if (!_listCommandsAvailable()) {
        return;
    }
    const QString path =
        fileDialog()->getOpenFileName(this, QString(), csvFilter, _exchangeFolder());
    if (!path.isEmpty()) {
        _rememberExchangeFolder(path);
        _importFile(path, ExportService::Format::csv);
    }
}

QString HomeScreen::_exchangeFolder() const {
    return !_lastExchangeFolder.isEmpty() && QFileInfo(_lastExchangeFolder).isDir()
               ? _lastExchangeFolder
               : QDir::homePath();
}

void HomeScreen::_rememberExchangeFolder(const QString& path) {
    _lastExchangeFolder = QFileInfo(path).absolutePath();
}

// A large file is read and decoded on a worker while the window keeps painting; the user may
// cancel until the result arrives, which is then offered in one step.
void HomeScreen::_importFile(const QString& path, ExportService::Format format) {
    if (_isLoading) {
        return;
    }
    if (QFileInfo(path).size() <= quickImportSize) {
        ImportRead read = readImport(path, format, {});
        _finishImport(std::move(read.recipes), read.report, read.failure);
        return;
    }
    auto stop = std::make_shared<std::atomic_bool>(false);
    _importStop = stop;
    _isLoading = true;
    refresh();
    auto* reading = new QFutureWatcher<ImportRead>(this);
    connect(reading, &QFutureWatcherBase::finished, this, [this, reading, stop] {
        reading->deleteLater();
        _isLoading = false;
        _importStop.reset();
        refresh();
        if (stop->load()) {
            _showSnackBar(QStringLiteral("Import cancelled"));
        } else {
            ImportRead read = reading->future().takeResult();
            _finishImport(std::move(read.recipes), read.report, read.failure);
        }
        giveFreedMemoryBack();
    });
    reading->setFuture(QtConcurrent::run(_fileWorkers, &readImport, path, format, stop));
}

void HomeScreen::_cancelImport() {
    if (_importStop) {
        _importStop->store(true);
    }
}

void HomeScreen::_finishImport(RecipeList recipes, const ImportReport& report,
                               const std::exception_ptr& failure) {
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& failure) {
            _showSnackBar(QStringLiteral("Error importing: ") + errorText(failure));
        }
        return;
    }
    _showImportDialog(std::move(recipes), report);
}

// The lines the file's import skipped or read with defaults are told in the choice, before the
// list changes, or with the message when nothing could be read.
void HomeScreen::_showImportDialog(RecipeList recipes, const ImportReport& report) {
    const auto count = static_cast<int>(recipes.size());
    if (count == 0) {
        const QString nothing = QStringLiteral("No recipes found in file");
        if (report.hasNotes()) {
            _showSnackBar(nothing + QStringLiteral("; ") + report.notes(), importNotesDurationMs);
        } else {
            _showSnackBar(nothing);
        }
        return;
    }
    const ImportChoiceDialog::Choice choice = ImportChoiceDialog::ask(count, report.notes(), this);
    if (choice == ImportChoiceDialog::Choice::cancel) {
        return;
    }
    const bool adding = choice == ImportChoiceDialog::Choice::addToExisting;
    if (!adding && !_confirmLeavingUnsavedChanges(
                       QStringLiteral("Save them to a file before replacing the list?"))) {
        return;
    }
    _book->importRecipes(std::move(recipes), adding ? RecipeBook::ImportMode::addToExisting
                                                    : RecipeBook::ImportMode::replaceAll);
    _showSnackBar(adding ? QStringLiteral("Added %1 recipes").arg(count)
                         : QStringLiteral("Replaced with %1 recipes").arg(count));
}

void HomeScreen::_exportToJSON() {
    _exportTo(ExportService::Format::json);
}

void HomeScreen::_exportToCSV() {
    _exportTo(ExportService::Format::csv);
}

// Asks for a path and writes every recipe there, in stored order: a copy of the list as it is
// now, so that a long export on a worker writes what the user saw when asking for it.
void HomeScreen::_exportTo(ExportService::Format which) {
    const ExportFormat& format = which == ExportService::Format::json ? jsonFormat : csvFormat;
    if (_book->isEmpty()) {
        _showSnackBar(QStringLiteral("No recipes to export"));
        return;
    }
    const QString path = fileDialog()->getSaveFileName(
        this, format.title, QDir(_exchangeFolder()).filePath(format.proposedName), format.filter);
    if (path.isEmpty()) {
        return;
    }
    _rememberExchangeFolder(path);
    RecipeList recipes = toList(_book->recipes());
    if (recipes.size() <= quickExportCount) {
        _showSnackBar(writeExport(path, format, recipes));
        return;
    }
    _showSnackBar(QStringLiteral("Exporting %1 recipes…").arg(recipes.size()));
    auto* writing = new QFutureWatcher<QString>(this);
    connect(writing, &QFutureWatcherBase::finished, this, [this, writing] {
        writing->deleteLater();
        _showSnackBar(writing->result());
        giveFreedMemoryBack();
    });
    writing->setFuture(
        QtConcurrent::run(_fileWorkers, [path, &format, recipes = std::move(recipes)] {
            return writeExport(path, format, recipes);
        }));
}

void HomeScreen::_showBackupHistory() {
    if (!_listCommandsAvailable()) {
        return;
    }
    const std::optional<QString> path =
        BackupHistoryDialog::showModal(this, toList(_book->recipes()));
    if (!path || !_confirmLeavingUnsavedChanges(
                     QStringLiteral("Save them to a file before restoring the backup?"))) {
        return;
    }
    _isLoading = true;
    refresh();
    try {
        _book->restore(*path);
    } catch (const std::exception& failure) {
        _isLoading = false;
        refresh();
        _showSnackBar(QStringLiteral("Error loading backup: ") + errorText(failure));
        return;
    }
    _isLoading = false;
    refresh();
    _showSnackBar(QStringLiteral("Backup restored. Save to keep changes."));
}

} // namespace hobwright
