/*
 * Builds the home screen's actions, keeps their texts and availability in step with the recipe
 * book, and carries out the commands that work on the list. A trigger passes through onTriggered
 * to a private method, which usually asks in a dialog and then changes the book. The book's
 * signals, and the one for reading a file, lead back to refresh, which sets the actions; attached
 * buttons follow these. The menu and onTriggered share the flag _menuClosing, which delays a
 * command chosen in the menu until the menu is gone.
 */
#include "screens/screen_commands.h"

#include "platform/shortcut_text.h"
#include "screens/file_workers.h"
#include "screens/language_choices.h"
#include "services/recipe_book.h"
#include "theme/hobwright_theme.h"
#include "widgets/common/accessible_role.h"
#include "widgets/common/anchored_menu.h"
#include "widgets/dialogs/add_recipe_dialog.h"
#include "widgets/dialogs/copy_recipe_prompt.h"
#include "widgets/dialogs/delete_recipe_confirmation.h"
#include "widgets/dialogs/edit_recipe_dialog.h"
#include "widgets/dialogs/recipe_wizard_dialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace hobwright {

namespace {

// The owner becomes the action's parent, which deletes it and lets the constructor find it again.
// The shortcut context limits the keys to the widget that the action is added to and the widgets
// inside it.
QAction* declared(QObject* owner, const char* objectName, const QString& text,
                  const QList<QKeySequence>& keys = {}) {
    auto* action = new QAction(text, owner);
    action->setObjectName(QLatin1String(objectName));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    return action;
}

QKeySequence key(QKeyCombination combination) {
    return QKeySequence(combination);
}

// The platform's Quit key (Ctrl+Q, Cmd+Q). Platforms whose keyboard scheme names none but are
// no Windows desktop (the offscreen one reports the Windows scheme) get Ctrl+Q.
QList<QKeySequence> quitKeys() {
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Quit);
#ifndef Q_OS_WIN
    // A Windows build skips this fallback and keeps whatever Qt reports, also an empty list.
    if (keys.isEmpty()) {
        keys << QKeySequence(Qt::CTRL | Qt::Key_Q);
    }
#endif
    return keys;
}

// The first key is the action's primary one, so Ctrl+Shift+Z must stay in front. Outside macOS
// Ctrl+Y works as well.
QList<QKeySequence> redoKeys() {
    QList<QKeySequence> keys{key(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
#ifndef Q_OS_MACOS
    keys << key(Qt::CTRL | Qt::Key_Y);
#endif
    return keys;
}

// "Undo Delete "Pancakes"": the recipe's name in it is never read as a menu's mnemonic.
QString historyText(const QString& sentence) {
    return HobwrightTheme::plainMenuText(sentence);
}

} // namespace

// The screen is the parent and so deletes this object. Each action needs `this` as its owner,
// since the body looks for them among the direct children.
ScreenCommands::ScreenCommands(RecipeBook& book, const FileWorkers& workers, QWidget* screen)
    : QObject(screen), open(declared(this, "openAction", tr("Open"), {key(Qt::CTRL | Qt::Key_O)})),
      save(declared(this, "saveAction", tr("Save As"), {key(Qt::CTRL | Qt::Key_S)})),
      add(declared(this, "addAction", tr("Add"), {key(Qt::CTRL | Qt::Key_N)})),
      wizard(declared(this, "wizardAction", tr("Wizard"), {key(Qt::CTRL | Qt::SHIFT | Qt::Key_N)})),
      edit(declared(this, "editAction", tr("Edit"),
                    {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)})),
      copy(declared(this, "copyAction", tr("Copy"), {key(Qt::CTRL | Qt::Key_D)})),
      remove(declared(this, "deleteAction", tr("Delete"),
                      {QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace)})),
      undo(declared(this, "undoAction", book.undoCommandText(), {key(Qt::CTRL | Qt::Key_Z)})),
      redo(declared(this, "redoAction", book.redoCommandText(), redoKeys())),
      find(declared(this, "findAction", tr("Search"), {key(Qt::CTRL | Qt::Key_F)})),
      selectNext(
          declared(this, "selectNextAction", tr("Next Recipe"), {QKeySequence(Qt::Key_Down)})),
      selectPrevious(declared(this, "selectPreviousAction", tr("Previous Recipe"),
                              {QKeySequence(Qt::Key_Up)})),
      moveUp(declared(this, "moveUpAction", tr("Move Up"), {key(Qt::ALT | Qt::Key_Up)})),
      moveDown(declared(this, "moveDownAction", tr("Move Down"), {key(Qt::ALT | Qt::Key_Down)})),
      moveToTop(
          declared(this, "moveToTopAction", tr("Move to Top"), {key(Qt::ALT | Qt::Key_Home)})),
      moveToBottom(
          declared(this, "moveToBottomAction", tr("Move to Bottom"), {key(Qt::ALT | Qt::Key_End)})),
      clearFilters(declared(this, "clearFiltersAction", tr("Clear Filters"),
                            {QKeySequence(Qt::Key_Escape)})),
      toggleUnit(declared(this, "toggleUnitAction", tr("Toggle °F/°C"))),
      backupHistory(
          declared(this, "backupHistoryAction", tr("Backup History"), {key(Qt::CTRL | Qt::Key_B)})),
      exportToCSV(declared(this, "exportToCSVAction", tr("Export to CSV"))),
      exportToJSON(declared(this, "exportToJSONAction", tr("Export to JSON"))),
      importFromCSV(declared(this, "importFromCSVAction", tr("Import from CSV"))),
      importFromJSON(declared(this, "importFromJSONAction", tr("Import from JSON"))),
      about(declared(this, "aboutAction", tr("About Recipe Manager"))),
      quit(declared(this, "quitAction", tr("Quit"), quitKeys())),
      highContrast(declared(this, "highContrastAction", tr("High contrast"))),
      languages(new LanguageChoices(this)), _book(book), _workers(workers), _screen(screen) {
    highContrast->setCheckable(true);
    open->setToolTip(shortcutText(tr("Open (Cmd+O)")));
    save->setToolTip(shortcutText(tr("Save As (Cmd+S)")));
    // Keys work only for actions that belong to a widget, so each one is added to the screen. A
    // new action made with declared(this, …) is picked up here without further steps.
    for (QAction* action : findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
        screen->addAction(action);
    }
    _carryOutListCommands();
    connect(&_book, &RecipeBook::changed, this, &ScreenCommands::refresh);
    connect(&_book, &RecipeBook::historyChanged, this, &ScreenCommands::refresh);
    connect(&_workers, &FileWorkers::readingChanged, this, &ScreenCommands::refresh);
    // The signals report later changes only, so the first state is set by hand. It also replaces
    // the undo and redo texts given above, which have not been through historyText.
    refresh();
}

// Connects only the commands carried out in this class. The actions for moving, searching and
// files are not connected here.
void ScreenCommands::_carryOutListCommands() {
    onTriggered(add, [this] { _addRecipe(); });
    onTriggered(wizard, [this] { _openRecipeWizard(); });
    _withSelection(edit, &ScreenCommands::_editRecipe);
    _withSelection(copy, &ScreenCommands::_copyRecipe);
    _withSelection(remove, &ScreenCommands::_deleteRecipe);
    // What came back or went again may lie outside the list shown: a screen reader is told.
    onTriggered(undo, [this] {
        // Read before the step is undone, since afterwards the book's text describes the next step
        // to undo, and the wrong one would be announced.
        const QString step = historyText(_book.undoCommandText());
        _book.undo();
        announce(_screen, step);
    });
    onTriggered(redo, [this] {
        // As with undo, the text has to be taken before the book moves on.
        const QString step = historyText(_book.redoCommandText());
        _book.redo();
        announce(_screen, step);
    });
    onTriggered(toggleUnit, [this] { _toggleUnit(); });
}

// The flag is tested at the moment of the trigger. A key press or button click finds it false and
// runs the command at once; an entry chosen in the menu finds it true, because the menu hides
// first.
void ScreenCommands::onTriggered(QAction* action, std::function<void()> command) {
    connect(action, &QAction::triggered, this, [this, command = std::move(command)] {
        if (_menuClosing) {
            // A zero timer waits until control is back in the event loop. With `this` as its
            // context, the call is dropped if this object is deleted before then.
            QTimer::singleShot(0, this, command);
        } else {
            command();
        }
    });
}

// The selection is looked up when the command runs and not when it is connected, so each trigger
// acts on the recipe selected by then. Without a selection nothing happens.
void ScreenCommands::_withSelection(QAction* action,
                                    void (ScreenCommands::*command)(const RecipeRef&)) {
    onTriggered(action, [this, command] {
        if (const RecipeRef recipe = _book.selected()) {
            (this->*command)(recipe);
        }
    });
}

// The link goes one way, from action to button. Disable the action and not the button, or the two
// drift apart until the action next changes.
void ScreenCommands::attach(QAbstractButton* button, QAction* action) {
    connect(button, &QAbstractButton::clicked, action, &QAction::trigger);
    // enabledChanged tells of later changes only, so the present state is copied once.
    button->setEnabled(action->isEnabled());
    connect(action, &QAction::enabledChanged, button, &QWidget::setEnabled);
}

// While a file is read into the list, every command that would change or replace the list is
// greyed out and its keys do nothing: the list the read brings would overwrite it.
void ScreenCommands::refresh() {
    // Worked out once, so all actions below are judged by the same state.
    const bool listFree = !_workers.isReading();
    const bool hasSelection = _book.selected() != nullptr;
    for (QAction* listCommand : {open, add, wizard, backupHistory, importFromCSV, importFromJSON}) {
        listCommand->setEnabled(listFree);
    }
    for (QAction* selectionCommand :
         {edit, copy, remove, moveUp, moveDown, moveToTop, moveToBottom}) {
        selectionCommand->setEnabled(listFree && hasSelection);
    }
    // Does not depend on listFree, as saving leaves the list unchanged; it only needs something to
    // save.
    save->setEnabled(!_book.isEmpty());
    undo->setText(historyText(_book.undoCommandText()));
    undo->setEnabled(listFree && _book.canUndo());
    redo->setText(historyText(_book.redoCommandText()));
    redo->setEnabled(listFree && _book.canRedo());
    const bool fahrenheit = _book.unit() == TemperatureUnit::fahrenheit;
    // Shows the unit in use, not the one the command switches to. The action's full text stays
    // "Toggle °F/°C".
    toggleUnit->setIconText(fahrenheit ? QStringLiteral("°F") : QStringLiteral("°C"));
}

QMenu* ScreenCommands::buildMoreOptionsMenu(QWidget* parent) {
    auto* menu = new AnchoredMenu(parent);
    menu->setObjectName(QStringLiteral("moreOptionsMenu"));
    // The icons keep the same distance from the menu's edge as the texts have from them; with
    // nothing to take back, the history's entries read as unavailable.
    menu->setStyleSheet(QStringLiteral("QMenu::item { padding-left: 24px; } "
                                       "QMenu::icon { left: 12px; } "
                                       "QMenu::item:disabled { color: %1; }")
                            .arg(palette::disabledText.name()));
    // A row without an action is a separator. A row without an icon name gets none from the table;
    // the high contrast entry sets its own when the menu opens.
    const std::pair<QAction*, const char*> entries[] = {
        {undo, "undo"},
        {redo, "redo"},
        {nullptr, nullptr},
        {backupHistory, "history"},
        {nullptr, nullptr},
        {exportToCSV, "file_download"},
        {exportToJSON, "file_download"},
        {nullptr, nullptr},
        {importFromCSV, "file_upload"},
        {importFromJSON, "file_upload"},
        {nullptr, nullptr},
        {highContrast, nullptr},
    };
    for (const auto& [action, icon] : entries) {
        if (action == nullptr) {
            menu->addSeparator();
            continue;
        }
        // The menu does not take ownership: these are the same actions that keys and buttons use,
        // and they outlive it.
        menu->addAction(action);
        if (icon != nullptr) {
            // Only the name is stored now; the handler below reads it to draw the icon.
            action->setProperty("iconName", QLatin1String(icon));
        }
    }
    menu->addMenu(languages->buildMenu(menu));
    // The entries' icons are drawn when the menu first opens, not while the window starts.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        // The look's entry shows a check mark as large as the other entries' icons while chosen.
        highContrast->setIcon(highContrast->isChecked()
                                  ? HobwrightTheme::icon(QStringLiteral("check"), palette::primary)
                                  : QIcon());
        const QList<QAction*> actions = menu->actions();
        for (QAction* action : actions) {
            const QString iconName = action->property("iconName").toString();
            // Draws each icon once, as later openings find it set. Separators and the high
            // contrast entry have no icon name and are passed over.
            if (!iconName.isEmpty() && action->icon().isNull()) {
                action->setIcon(HobwrightTheme::icon(iconName, palette::textSecondary));
            }
        }
    });
    // A menu hides itself before it triggers the entry chosen.
    connect(menu, &QMenu::aboutToHide, this, [this] {
        // Set while the menu hides, so the trigger that follows sees it. The timer clears it also
        // when the menu is closed without a choice; otherwise later key presses would be delayed
        // too.
        _menuClosing = true;
        QTimer::singleShot(0, this, [this] { _menuClosing = false; });
    });
    return menu;
}

// Names no command to the book, so the default of RecipeBook::add applies, unlike for the wizard
// and the copy. An empty result leaves the book alone.
void ScreenCommands::_addRecipe() {
    std::optional<Recipe> added =
        AddRecipeDialog::showModal(_book.recipes(), _book.unit(), _screen);
    if (added) {
        _book.add(std::move(*added));
    }
}

void ScreenCommands::_openRecipeWizard() {
    std::optional<Recipe> created = RecipeWizardDialog::showModal(_book.unit(), _screen);
    if (created) {
        _book.add(std::move(*created), RecipeBookStep::Command::create);
    }
}

// Recipes are found again by identity, never by name: two recipes may share a name.
void ScreenCommands::_editRecipe(const RecipeRef& recipe) {
    // `recipe` is the reference held by _withSelection, so the result replaces the recipe the
    // dialog was opened for, even if the selection has changed since.
    std::optional<Recipe> edited =
        EditRecipeDialog::edit(_screen, *recipe, _book.recipes(), _book.unit());
    if (edited) {
        _book.replace(recipe, std::move(*edited));
    }
}

void ScreenCommands::_copyRecipe(const RecipeRef& recipe) {
    const std::optional<QString> name = CopyRecipePrompt::ask(_screen, recipe->name());
    // No answer and an empty name both end the command. The optional must be tested first, as it
    // may hold no name to look at.
    if (!name || name->isEmpty()) {
        return;
    }
    // The copy has the new name; the original's name is passed along separately for the book's
    // step.
    _book.add(recipe->copyWith(*name), RecipeBookStep::Command::copy, recipe->name());
}

void ScreenCommands::_deleteRecipe(const RecipeRef& recipe) {
    // The name is only for the question; the removal goes by the reference, so a namesake stays.
    if (DeleteRecipeConfirmation::confirm(_screen, recipe->name())) {
        _book.remove(recipe);
    }
}

void ScreenCommands::_toggleUnit() {
    _book.setUnit(_book.unit() == TemperatureUnit::fahrenheit ? TemperatureUnit::celsius
                                                              : TemperatureUnit::fahrenheit);
}

} // namespace hobwright
