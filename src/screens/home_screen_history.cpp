// Undo and redo on the home screen: the entries at the top of the More Options menu, named after
// the step they take back or do again, and the keys. The book keeps the history itself.
#include "screens/home_screen.h"

#include "theme/hobwright_theme.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace hobwright {

namespace {

// "Undo Delete "Pancakes"" with the key after a tab, where menus show keys.
QString entryText(const QString& verb, const QString& step, const QKeySequence& keys) {
    const QString text = step.isEmpty() ? verb : verb + QLatin1Char(' ') + step;
    return HobwrightTheme::plainMenuText(text) + QLatin1Char('\t') +
           keys.toString(QKeySequence::NativeText);
}

QAction* historyEntry(const QString& objectName, const QString& iconName, QMenu& menu) {
    auto* action = new QAction(&menu);
    action->setObjectName(objectName);
    action->setProperty("iconName", iconName);
    return action;
}

} // namespace

void HomeScreen::_addHistoryEntries(QMenu& menu) {
    QAction* first = menu.actions().value(0);
    _undoAction = historyEntry(QStringLiteral("undoAction"), QStringLiteral("undo"), menu);
    _redoAction = historyEntry(QStringLiteral("redoAction"), QStringLiteral("redo"), menu);
    menu.insertAction(first, _undoAction);
    menu.insertAction(first, _redoAction);
    menu.insertSeparator(first);
    // With nothing to take back, the entries read as unavailable.
    menu.setStyleSheet(
        menu.styleSheet() +
        QStringLiteral(" QMenu::item:disabled { color: %1; }").arg(palette::textTertiary.name()));
    // Queued, so that the step is taken after the menu has closed.
    connect(_undoAction, &QAction::triggered, this, &HomeScreen::_undo, Qt::QueuedConnection);
    connect(_redoAction, &QAction::triggered, this, &HomeScreen::_redo, Qt::QueuedConnection);
    connect(_book, &RecipeBook::historyChanged, this, &HomeScreen::_refreshHistoryEntries);
    _refreshHistoryEntries();
}

void HomeScreen::_refreshHistoryEntries() {
    _undoAction->setText(
        entryText(QStringLiteral("Undo"), _book->undoText(), QKeySequence(Qt::CTRL | Qt::Key_Z)));
    _undoAction->setEnabled(_book->canUndo());
    _redoAction->setText(entryText(QStringLiteral("Redo"), _book->redoText(),
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
    _redoAction->setEnabled(_book->canRedo());
}

// While a file is read, the list about to be replaced is not changed.
void HomeScreen::_undo() {
    if (!_isLoading) {
        _book->undo();
    }
}

void HomeScreen::_redo() {
    if (!_isLoading) {
        _book->redo();
    }
}

} // namespace hobwright
