// The home screen's import, export and restore commands, and the header's menu that reaches them.
#include "screens/home_screen.h"

#include "platform/file_dialog.h"
#include "services/export_service.h"
#include "theme/hobwright_theme.h"
#include "utils/errors.h"
#include "widgets/anchored_menu.h"
#include "widgets/backup_history_dialog.h"
#include "widgets/import_choice_dialog.h"

#include <QMenu>
#include <QToolButton>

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
};
constexpr MenuEntry moreOptionsEntries[] = {
    {"Backup History", "history", "backup_history"},
    {nullptr, nullptr, nullptr},
    {"Export to CSV", "file_download", "export_csv"},
    {"Export to JSON", "file_download", "export_json"},
    {nullptr, nullptr, nullptr},
    {"Import from CSV", "file_upload", "import_csv"},
    {"Import from JSON", "file_upload", "import_json"},
};

struct ExportFormat {
    QString name;
    QString title;
    QString proposedName;
    QString filter;
    QString (*encode)(const RecipeList&);
};

const ExportFormat jsonFormat{QStringLiteral("JSON"), QStringLiteral("Export to JSON"),
                              QStringLiteral("recipes.json"), jsonFilter, &ExportService::toJSON};
const ExportFormat csvFormat{QStringLiteral("CSV"), QStringLiteral("Export to CSV"),
                             QStringLiteral("recipes.csv"), csvFilter, &ExportService::toCSV};

RecipeList toList(const RecipeRefs& refs) {
    RecipeList recipes;
    recipes.reserve(refs.size());
    for (const RecipeRef& recipe : refs) {
        recipes.push_back(*recipe);
    }
    return recipes;
}

// Asks for a file and decodes it; nothing when the user cancelled. Throws what reading or
// decoding threw.
std::optional<RecipeList> importRecipes(QWidget* parent, const QString& filter,
                                        RecipeList (*decode)(const QString&)) {
    const QString path = fileDialog()->getOpenFileName(parent, QString(), filter);
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return decode(ExportService::readFile(path));
}

// Asks for a path and writes every recipe there, in stored order. The message to show, or
// nothing when the user cancelled.
std::optional<QString> exportRecipes(QWidget* parent, const RecipeRefs& recipes,
                                     const ExportFormat& format) {
    if (recipes.empty()) {
        return QStringLiteral("No recipes to export");
    }
    const QString path =
        fileDialog()->getSaveFileName(parent, format.title, format.proposedName, format.filter);
    if (path.isEmpty()) {
        return std::nullopt;
    }
    try {
        ExportService::writeFile(path, format.encode(toList(recipes)));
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
    std::optional<RecipeList> recipes;
    try {
        recipes = importRecipes(this, jsonFilter, &ExportService::fromJSON);
    } catch (const std::exception& failure) {
        _showSnackBar(QStringLiteral("Error importing: ") + errorText(failure));
        return;
    }
    if (recipes) {
        _showImportDialog(*recipes);
    }
}

void HomeScreen::_importFromCSV() {
    std::optional<RecipeList> recipes;
    try {
        recipes = importRecipes(this, csvFilter, &ExportService::fromCSV);
    } catch (const std::exception& failure) {
        _showSnackBar(QStringLiteral("Error importing: ") + errorText(failure));
        return;
    }
    if (recipes) {
        _showImportDialog(*recipes);
    }
}

void HomeScreen::_showImportDialog(const RecipeList& recipes) {
    const auto count = static_cast<int>(recipes.size());
    if (count == 0) {
        _showSnackBar(QStringLiteral("No recipes found in file"));
        return;
    }
    const ImportChoiceDialog::Choice choice = ImportChoiceDialog::ask(count, this);
    if (choice == ImportChoiceDialog::Choice::cancel) {
        return;
    }
    const bool adding = choice == ImportChoiceDialog::Choice::addToExisting;
    if (!adding && !_confirmLeavingUnsavedChanges(
                       QStringLiteral("Save them to a file before replacing the list?"))) {
        return;
    }
    _book->importRecipes(recipes, adding ? RecipeBook::ImportMode::addToExisting
                                         : RecipeBook::ImportMode::replaceAll);
    _showSnackBar(adding ? QStringLiteral("Added %1 recipes").arg(count)
                         : QStringLiteral("Replaced with %1 recipes").arg(count));
}

void HomeScreen::_exportToJSON() {
    if (const auto message = exportRecipes(this, _book->recipes(), jsonFormat)) {
        _showSnackBar(*message);
    }
}

void HomeScreen::_exportToCSV() {
    if (const auto message = exportRecipes(this, _book->recipes(), csvFormat)) {
        _showSnackBar(*message);
    }
}

void HomeScreen::_showBackupHistory() {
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
