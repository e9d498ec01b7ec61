// The home screen's key bindings. They act while the focus is anywhere inside the screen and
// never while a dialog has it. The command key is Qt::CTRL, which Qt maps to Command on macOS.
#include "screens/home_screen.h"

#include "widgets/list/recipe_list_panel.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>

#include <functional>

namespace hobwright {

namespace {

// Keys that belong to a control rather than to the screen's bindings while it has the focus:
// Return in the search field (Backspace, Delete, Left, Right and typed characters are claimed by
// the field itself; Up, Down and Escape stay with the bindings), and Up, Down and Return in the
// category and sort drop-downs, which use them to change the choice.
class ControlKeys : public QObject {
public:
    ControlKeys(QList<int> keys, QObject* parent) : QObject(parent), _keys(std::move(keys)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            auto* key = static_cast<QKeyEvent*>(event);
            const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
            if (_keys.contains(key->key()) && modifiers == Qt::NoModifier) {
                key->accept();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QList<int> _keys;
};

} // namespace

void HomeScreen::_buildShortcuts() {
    const auto bind = [this](const QKeySequence& keys, std::function<void()> action) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, std::move(action));
    };
    const auto withSelection = [this](void (HomeScreen::*command)(const RecipeRef&)) {
        return [this, command] {
            if (_book->selected()) {
                // A copy: the command may replace the selection while it runs.
                const RecipeRef recipe = _book->selected();
                (this->*command)(recipe);
            }
        };
    };

    bind(QKeySequence(Qt::CTRL | Qt::Key_O), [this] { _openFile(); });
    bind(QKeySequence(Qt::CTRL | Qt::Key_S), [this] {
        if (!_book->isEmpty()) {
            _saveFileAs();
        }
    });
    bind(QKeySequence(Qt::CTRL | Qt::Key_N), [this] { _addRecipe(); });
    bind(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N), [this] { _openRecipeWizard(); });
    bind(QKeySequence(Qt::CTRL | Qt::Key_B), [this] { _showBackupHistory(); });
    bind(QKeySequence(Qt::CTRL | Qt::Key_F), [this] {
        if (!_recipeListPanel || !_recipeListPanel->searchField()->isVisible()) {
            return; // no recipes, so no list to search
        }
        QLineEdit* search = _recipeListPanel->searchField();
        search->selectAll();
        search->setFocus(Qt::ShortcutFocusReason);
        // Taking the focus may move the cursor; select the whole text again.
        search->selectAll();
    });
    bind(QKeySequence(Qt::Key_Up), [this] { _selectPreviousRecipe(); });
    bind(QKeySequence(Qt::Key_Down), [this] { _selectNextRecipe(); });
    bind(QKeySequence(Qt::Key_Return), withSelection(&HomeScreen::_editRecipe));
    bind(QKeySequence(Qt::Key_Enter), withSelection(&HomeScreen::_editRecipe));
    bind(QKeySequence(Qt::Key_Delete), withSelection(&HomeScreen::_deleteRecipe));
    bind(QKeySequence(Qt::Key_Backspace), withSelection(&HomeScreen::_deleteRecipe));
    bind(QKeySequence(Qt::CTRL | Qt::Key_D), withSelection(&HomeScreen::_copyRecipe));
    bind(QKeySequence(Qt::Key_Escape), [this] { _clearFilters(); });
    bind(QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { _undo(); });
    bind(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [this] { _redo(); });
#ifndef Q_OS_MACOS
    bind(QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { _redo(); });
#endif
}

void HomeScreen::_claimControlKeys(RecipeListPanel& panel) {
    QLineEdit* search = panel.searchField();
    search->installEventFilter(new ControlKeys({Qt::Key_Return, Qt::Key_Enter}, search));
    for (QComboBox* dropDown : panel.findChildren<QComboBox*>()) {
        dropDown->installEventFilter(
            new ControlKeys({Qt::Key_Up, Qt::Key_Down, Qt::Key_Return, Qt::Key_Enter}, dropDown));
    }
}

} // namespace hobwright
