#pragma once

#include "models/recipe.h"

#include <QList>
#include <QObject>

#include <functional>

class QAbstractButton;
class QAction;
class QMenu;
class QWidget;

namespace hobwright {

class FileWorkers;
class LanguageChoices;
class RecipeBook;

// Every command of the home screen, each one QAction: its text, keys, icon and whether it can be
// used now. Menus, keys and buttons all use these actions, so a command is declared once and greys
// out everywhere at once. The commands that act on the list alone (add, the wizard, edit, copy,
// delete, undo, redo, the unit) are carried out here; the file and exchange commands by their
// controllers, which connect to the actions.
class ScreenCommands : public QObject {
    Q_OBJECT

public:
    // The actions' keys act while the focus is anywhere inside `screen`, never while a dialog has
    // it; the list commands' dialogs open over `screen`. The command key is Qt::CTRL, which Qt maps
    // to Command on macOS.
    ScreenCommands(RecipeBook& book, const FileWorkers& workers, QWidget* screen);

    QAction* const open;
    QAction* const save;
    QAction* const add;
    QAction* const wizard;
    QAction* const edit;
    QAction* const copy;
    QAction* const remove;
    QAction* const undo;
    QAction* const redo;
    QAction* const find;
    QAction* const selectNext;
    QAction* const selectPrevious;
    QAction* const moveUp;
    QAction* const moveDown;
    QAction* const moveToTop;
    QAction* const moveToBottom;
    QAction* const clearFilters;
    QAction* const toggleUnit;
    QAction* const backupHistory;
    QAction* const exportToCSV;
    QAction* const exportToJSON;
    QAction* const importFromCSV;
    QAction* const importFromJSON;
    QAction* const about;
    QAction* const quit;
    // Checked while the high-contrast look is chosen; the screen remembers the choice.
    QAction* const highContrast;
    // The language choice, a submenu of More Options.
    LanguageChoices* const languages;

    // The "More Options" menu: undo and redo, the backup history, export and import, the look and
    // the language.
    QMenu* buildMoreOptionsMenu(QWidget* parent);
    // Runs `command` when `action` is triggered. Triggered from a menu, it runs once the menu has
    // closed, so that a dialog it opens never comes up inside the menu's own event loop.
    void onTriggered(QAction* action, std::function<void()> command);
    // A button that does what `action` does and greys out with it.
    static void attach(QAbstractButton* button, QAction* action);

    // Brings the actions' texts and availability up to date with the book and the reading.
    void refresh();

private:
    QAction* _declare(const QString& objectName, const QString& text,
                      const QList<QKeySequence>& keys = {});
    void _carryOutListCommands();
    // Runs `command` with the selected recipe, if there is one: a copy, since the command may
    // change the selection while it runs.
    void _withSelection(QAction* action, void (ScreenCommands::*command)(const RecipeRef&));
    void _addRecipe();
    void _openRecipeWizard();
    void _editRecipe(const RecipeRef& recipe);
    void _copyRecipe(const RecipeRef& recipe);
    void _deleteRecipe(const RecipeRef& recipe);
    void _toggleUnit();

    RecipeBook& _book;
    const FileWorkers& _workers;
    QWidget* _screen;
    bool _menuClosing = false;
};

} // namespace hobwright
