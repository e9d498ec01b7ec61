// The file commands of the home screen: open, reopen a recent file, save as.
#include "screens/home_screen.h"

#include "platform/file_dialog.h"
#include "services/backup_service.h"
#include "services/file_service.h"
#include "utils/errors.h"
#include "widgets/save_success_dialog.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <exception>

namespace hobwright {

namespace {

const QString openFilter = QStringLiteral("Recipe files (*.FA1 *.fa1)");
const QString saveFilter = QStringLiteral("Recipe files (*.FA1)");
constexpr int fileNotFoundDurationMs = 4000;

QString failureText(const std::exception& failure) {
    if (const auto* error = dynamic_cast<const HobwrightError*>(&failure)) {
        return error->message();
    }
    return QString::fromUtf8(failure.what());
}

} // namespace

void HomeScreen::_openFile() {
    const QString path = fileDialog()->getOpenFileName(this, QString(), openFilter);
    if (!path.isEmpty()) {
        _loadFile(path);
    }
}

void HomeScreen::_openRecentFile(const QString& path) {
    if (!QFileInfo::exists(path)) {
        settingsService().removeRecentFile(path);
        _showSnackBar(QStringLiteral("File not found - removed from recent files"),
                      fileNotFoundDurationMs);
        refresh();
        return;
    }
    _loadFile(path);
}

void HomeScreen::_loadFile(const QString& path) {
    _isLoading = true;
    refresh();
    try {
        RecipeList loaded = FileService::loadFile(path);
        settingsService().addRecentFile(path);
        RecipeRefs recipes;
        recipes.reserve(loaded.size());
        for (Recipe& recipe : loaded) {
            recipes.push_back(std::make_shared<Recipe>(std::move(recipe)));
        }
        _recipes = std::move(recipes);
        _currentFilePath = path;
        _selectedRecipe = _recipes.empty() ? nullptr : _recipes.front();
        _hasUnsavedChanges = false;
        _isLoading = false;
        refresh();
    } catch (const std::exception& failure) {
        _isLoading = false;
        refresh();
        _showSnackBar(QStringLiteral("Error loading file: ") + failureText(failure));
    }
}

// Backs up the file that was opened, then writes the list to the chosen path. False when nothing
// was written: cancelled, refused, or failed.
bool HomeScreen::_saveFileAs(bool confirm) {
    if (_recipes.empty() || !_confirmTruncation()) {
        return false;
    }
    const QString proposed = _currentFilePath ? _currentFilePath->section(QLatin1Char('/'), -1)
                                              : QStringLiteral("Recipes.FA1");
    const QString path = fileDialog()->getSaveFileName(this, QStringLiteral("Save Recipe File"),
                                                       proposed, saveFilter);
    if (path.isEmpty()) {
        return false;
    }
    try {
        if (_currentFilePath) {
            BackupService::createBackup(*_currentFilePath);
        }
        RecipeList recipes;
        recipes.reserve(_recipes.size());
        for (const RecipeRef& recipe : _recipes) {
            recipes.push_back(*recipe);
        }
        FileService::saveFile(path, recipes);
    } catch (const std::exception& failure) {
        _showSnackBar(QStringLiteral("Error saving file: ") + failureText(failure));
        return false;
    }
    _currentFilePath = path;
    _hasUnsavedChanges = false;
    refresh();
    if (confirm) {
        _showSaveSuccessDialog();
    }
    return true;
}

// The device file holds 224 recipes; say so before leaving the rest out of it.
bool HomeScreen::_confirmTruncation() {
    const auto count = static_cast<int>(_recipes.size());
    if (count <= FileService::maxRecipes) {
        return true;
    }
    QMessageBox box(
        QMessageBox::Warning, QStringLiteral("Too Many Recipes"),
        QStringLiteral("The cooktop's file holds at most %1 recipes.").arg(FileService::maxRecipes),
        QMessageBox::NoButton, this);
    box.setInformativeText(QStringLiteral("Only the first %1 of your %2 recipes will be saved in "
                                          "the file; the rest stay in the list.")
                               .arg(FileService::maxRecipes)
                               .arg(count));
    QPushButton* save = box.addButton(QStringLiteral("Save First %1").arg(FileService::maxRecipes),
                                      QMessageBox::AcceptRole);
    QPushButton* back = box.addButton(QStringLiteral("Go Back"), QMessageBox::RejectRole);
    back->setProperty("kind", QStringLiteral("outlined"));
    box.setDefaultButton(back);
    box.setEscapeButton(back);
    box.exec();
    return box.clickedButton() == save;
}

void HomeScreen::_showSaveSuccessDialog() {
    auto* dialog = new SaveSuccessDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

} // namespace hobwright
