#include "screens/home_screen.h"

#include "platform/accessibility_events.h"
#include "platform/drive_watcher.h"
#include "platform/freed_memory.h"
#include "screens/control_keys.h"
#include "screens/exchange_controller.h"
#include "screens/file_controller.h"
#include "screens/file_workers.h"
#include "screens/language_choices.h"
#include "screens/screen_commands.h"
#include "services/onboarding_flag.h"
#include "services/settings_service.h"
#include "theme/hobwright_theme.h"
#include "theme/style_parts.h"
#include "utils/recipe_list_filter.h"
#include "widgets/common/accessible_role.h"
#include "widgets/common/file_place.h"
#include "widgets/common/widget_factory.h"
#include "widgets/dialogs/onboarding_dialog.h"
#include "widgets/dialogs/warning_question.h"
#include "widgets/list/recipe_list_model.h"
#include "widgets/list/recipe_list_panel.h"
#include "widgets/views/drive_banner.h"
#include "widgets/views/empty_recipe_detail.h"
#include "widgets/views/loading_spinner.h"
#include "widgets/views/recipe_detail.h"
#include "widgets/views/snack_bar.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace hobwright {

namespace {
constexpr int listPaneWidth = 350;
// The narrowest window the screen is laid out for: the header gives way to it, so neither a
// resize nor a longer text in the header ever holds the window wider.
constexpr int narrowestWidth = 800;
} // namespace

HomeScreen::HomeScreen(QWidget* parent)
    : QWidget(parent), _book(new RecipeBook(this)), _workers(new FileWorkers(this)),
      _commands(new ScreenCommands(*_book, *_workers, this)),
      _files(new FileController(*_book, *_workers, this)),
      _exchange(new ExchangeController(*_book, *_workers, *_files, this)) {
    // A main window to screen readers: they read the focus only inside the window that is active.
    // Given first, as the title already makes the window's accessible face.
    setAccessibleRole(this, QAccessible::Window);
    setObjectName(QStringLiteral("homeScreen"));
    setWindowTitle(QStringLiteral("Hobwright Recipe Manager"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#homeScreen { background: %1; }").arg(palette::surface.name()));
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    setMinimumWidth(narrowestWidth);
    _keepTheKeyboard();

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(_buildHeader());
    page->addWidget(divider(this));
    page->addWidget(_buildDriveBanner());

    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    body->addWidget(_buildListPane());
    body->addWidget(divider(this, Qt::Vertical));
    body->addWidget(_buildDetailPane(), 1);
    page->addLayout(body, 1);

    _snackBar = new SnackBar(this);
    _files->connectCommands(*_commands);
    _exchange->connectCommands(*_commands);
    _connectViewCommands();
    const auto showMessage = [this](const QString& text, int durationMs) {
        _showSnackBar(text, durationMs);
    };
    connect(_files, &FileController::message, this, showMessage);
    connect(_exchange, &ExchangeController::message, this, showMessage);
    connect(_commands->languages, &LanguageChoices::message, this, showMessage);
    connect(_files, &FileController::recentFilesChanged, this, [this] { refresh(); });
    connect(_workers, &FileWorkers::readingChanged, this, &HomeScreen::_readingChanged);
    // The one place that remembers the unit: the store follows the book.
    _book->setUnit(settingsService().getTemperatureUnit());
    connect(_book, &RecipeBook::unitChanged, this,
            [](TemperatureUnit unit) { settingsService().setTemperatureUnit(unit); });
    _rememberTheLook();
    _connectBook();
    _onboardingDue = OnboardingFlag::shouldShow();
    refresh();
}

// The look is chosen before the window is built, every style sheet from its colours; a new
// choice is stored and shown from the next start.
void HomeScreen::_rememberTheLook() {
    _commands->highContrast->setChecked(settingsService().getHighContrast());
    connect(_commands->highContrast, &QAction::toggled, this, [this](bool highContrast) {
        settingsService().setHighContrast(highContrast);
        _showSnackBar(highContrast ? tr("High contrast is shown from the next start")
                                   : tr("The standard look is shown from the next start"),
                      0);
    });
}

// The commands that act on the list as it is shown, rather than on the book.
void HomeScreen::_connectViewCommands() {
    _commands->onTriggered(_commands->selectNext, [this] { _selectNextRecipe(); });
    _commands->onTriggered(_commands->selectPrevious, [this] { _selectPreviousRecipe(); });
    _commands->onTriggered(_commands->find, [this] { _focusSearch(); });
    _commands->onTriggered(_commands->clearFilters, [this] { _clearFilters(); });
    _commands->onTriggered(_commands->about, [this] { _showAboutDialog(); });
    _commands->onTriggered(_commands->moveUp, [this] { _moveSelectedRecipe(MovePlace::up); });
    _commands->onTriggered(_commands->moveDown, [this] { _moveSelectedRecipe(MovePlace::down); });
    _commands->onTriggered(_commands->moveToTop, [this] { _moveSelectedRecipe(MovePlace::top); });
    _commands->onTriggered(_commands->moveToBottom,
                           [this] { _moveSelectedRecipe(MovePlace::bottom); });
    // Closing asks about unsaved changes first (closeEvent).
    _commands->onTriggered(_commands->quit, [this] { close(); });
}

// Every change of the book brings the views up to date once it is complete, telling them what
// changed: a new selection repaints two cards and leaves the filters and the header alone.
void HomeScreen::_connectBook() {
    using Kind = RecipeListPanel::RowChange::Kind;
    connect(_book, &RecipeBook::rowsInserted, this,
            [this](int first, int last) { _noteRowChange(Kind::inserted, first, last); });
    connect(_book, &RecipeBook::rowRemoved, this,
            [this](int row) { _noteRowChange(Kind::removed, row, row); });
    connect(_book, &RecipeBook::rowMoved, this,
            [this](int from, int to) { _noteRowChange(Kind::moved, from, to); });
    connect(_book, &RecipeBook::rowChanged, this,
            [this](int row) { _noteRowChange(Kind::changed, row, row); });
    connect(_book, &RecipeBook::listReset, this, [this] {
        _listReplaced = true;
        _bookChanges |= otherChange;
    });
    connect(_book, &RecipeBook::selectionChanged, this,
            [this] { _bookChanges |= selectionChange; });
    const auto other = [this] { _bookChanges |= otherChange; };
    connect(_book, &RecipeBook::unitChanged, this, other);
    connect(_book, &RecipeBook::filePathChanged, this, other);
    connect(_book, &RecipeBook::unsavedChangesChanged, this, other);
    connect(_book, &RecipeBook::changed, this,
            [this] { refresh(std::exchange(_bookChanges, 0U)); });
}

void HomeScreen::_noteRowChange(RecipeListPanel::RowChange::Kind kind, int first, int last) {
    ++_rowChangeCount;
    _rowChange = RecipeListPanel::RowChange{.kind = kind, .first = first, .last = last};
    _bookChanges |= otherChange;
}

HomeScreen::~HomeScreen() = default;

QWidget* HomeScreen::_buildListPane() {
    _listPane = new QStackedWidget(this);
    _listPane->setObjectName(QStringLiteral("listPane"));
    _listPane->setFixedWidth(listPaneWidth);

    _invitationPage = new QWidget(_listPane);
    _invitationPage->setObjectName(QStringLiteral("invitationPage"));
    auto* invitation = new QVBoxLayout(_invitationPage);
    invitation->addStretch();
    auto* icon = new QLabel(_invitationPage);
    icon->setPixmap(
        HobwrightTheme::iconPixmap(QStringLiteral("folder_open"), palette::textTertiary, 64));
    invitation->addWidget(icon, 0, Qt::AlignHCenter);
    invitation->addSpacing(16);
    auto* text = new QLabel(tr("No recipes loaded"), _invitationPage);
    text->setFont(HobwrightTheme::font(TextStyle::bodyLarge));
    text->setStyleSheet(style_parts::text(palette::textSecondary));
    invitation->addWidget(text, 0, Qt::AlignHCenter);
    invitation->addSpacing(16);
    auto* open =
        new QPushButton(HobwrightTheme::icon(QStringLiteral("folder_open"), palette::primary, 18),
                        tr("Open .FA1 file"), _invitationPage);
    open->setObjectName(QStringLiteral("invitationOpenButton"));
    open->setProperty("kind", QStringLiteral("text"));
    open->setCursor(Qt::PointingHandCursor);
    ScreenCommands::attach(open, _commands->open);
    invitation->addWidget(open, 0, Qt::AlignHCenter);
    invitation->addStretch();

    _listPane->addWidget(_invitationPage);
    return _listPane;
}

// Built when a load first starts; a file on a quick drive loads too fast for it to be seen. An
// import can be cancelled until it has been read.
QWidget* HomeScreen::_buildLoadingPage() {
    _loadingPage = new QWidget(_listPane);
    _loadingPage->setObjectName(QStringLiteral("loadingPage"));
    auto* loading = new QVBoxLayout(_loadingPage);
    loading->addStretch();
    loading->addWidget(new LoadingSpinner(_loadingPage), 0, Qt::AlignHCenter);
    loading->addSpacing(16);
    _cancelImportButton = new QPushButton(tr("Cancel Import"), _loadingPage);
    _cancelImportButton->setObjectName(QStringLiteral("cancelImportButton"));
    _cancelImportButton->setProperty("kind", QStringLiteral("text"));
    _cancelImportButton->setCursor(Qt::PointingHandCursor);
    _cancelImportButton->setAccessibleDescription(
        tr("Stops reading the file; the list stays as it is"));
    connect(_cancelImportButton, &QPushButton::clicked, _workers, &FileWorkers::cancel);
    loading->addWidget(_cancelImportButton, 0, Qt::AlignHCenter);
    loading->addStretch();
    _listPane->addWidget(_loadingPage);
    return _loadingPage;
}

// Built when the first recipes arrive, so that starting with an empty screen does not pay for it.
void HomeScreen::_buildRecipeList() {
    _recipeListPanel = new RecipeListPanel(_listPane);
    _listPane->addWidget(_recipeListPanel);
    // Return in the search field, and Up, Down and Return in the category and sort drop-downs,
    // which use them to change the choice, belong to those controls; Backspace, Delete, Left,
    // Right and typed characters the search field claims itself, while Up, Down and Escape stay
    // with the screen's commands.
    QLineEdit* search = _recipeListPanel->searchField();
    search->installEventFilter(new ControlKeys({Qt::Key_Return, Qt::Key_Enter}, search));
    for (QComboBox* dropDown : _recipeListPanel->findChildren<QComboBox*>()) {
        dropDown->installEventFilter(
            new ControlKeys({Qt::Key_Up, Qt::Key_Down, Qt::Key_Return, Qt::Key_Enter}, dropDown));
    }
    _recipeListPanel->setObjectName(QStringLiteral("recipeList"));
    connect(_recipeListPanel, &RecipeListPanel::searchChanged, this, [this](const QString& query) {
        _searchQuery = query;
        refresh(filterChange);
    });
    connect(_recipeListPanel, &RecipeListPanel::categoryChanged, this,
            [this](const QString& category) {
                _selectedCategory = category;
                refresh(filterChange);
            });
    connect(_recipeListPanel, &RecipeListPanel::sortOrderChanged, this,
            [this](SortOrder sortOrder) {
                _sortOrder = sortOrder;
                refresh(filterChange);
            });
    connect(_recipeListPanel, &RecipeListPanel::clearRequested, this, &HomeScreen::_clearFilters);
    connect(_recipeListPanel, &RecipeListPanel::recipeSelected, this,
            [this](const RecipeRef& recipe) { _book->select(recipe); });
    connect(_recipeListPanel, &RecipeListPanel::reorderRequested, this,
            &HomeScreen::_reorderRecipe);
    connect(_recipeListPanel, &RecipeListPanel::reorderRefused, this,
            [this] { _showSnackBar(_reorderRefusal()); });
    connect(_exchange, &ExchangeController::importOffered, _recipeListPanel,
            &RecipeListPanel::prepareIndex);
    connect(_exchange, &ExchangeController::importOfferEnded, _recipeListPanel,
            &RecipeListPanel::forgetPreparedIndex);
}

// The pane scrolls when the window is too small for it; it never makes the window grow.
QWidget* HomeScreen::_buildDetailPane() {
    auto* scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("detailScrollArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setFocusPolicy(Qt::NoFocus);
    scrollArea->setWidgetResizable(true);
    scrollArea->setStyleSheet(QStringLiteral("#detailScrollArea, #detailPane { background: %1; }")
                                  .arg(palette::surface.name()));
    auto* pane = new QStackedWidget;
    pane->setObjectName(QStringLiteral("detailPane"));
    _emptyRecipeDetail = new EmptyRecipeDetail(pane);
    pane->addWidget(_emptyRecipeDetail);
    scrollArea->setWidget(pane);
    _detailPane = pane;
    return scrollArea;
}

// Built when a recipe is first selected.
void HomeScreen::_buildRecipeDetail() {
    auto* pane = static_cast<QStackedWidget*>(_detailPane);
    _recipeDetail = new RecipeDetail(Recipe(), pane);
    // The buttons act on the recipe that is selected at the moment of the click.
    connect(_recipeDetail, &RecipeDetail::editRequested, _commands->edit, &QAction::trigger);
    connect(_recipeDetail, &RecipeDetail::copyRequested, _commands->copy, &QAction::trigger);
    connect(_recipeDetail, &RecipeDetail::deleteRequested, _commands->remove, &QAction::trigger);
    _recipeDetail->setCommandsEnabled(_commands->edit->isEnabled());
    connect(_commands->edit, &QAction::enabledChanged, _recipeDetail,
            &RecipeDetail::setCommandsEnabled);
    pane->addWidget(_recipeDetail);
}

// What the list shows; it is up to date but while a file loads.
RecipeRefs HomeScreen::_filteredRecipes() const {
    if (_recipeListPanel && !isLoading()) {
        return _recipeListPanel->model()->recipes();
    }
    return RecipeListFilter::filteredRecipes(_book->recipes(), _searchQuery, _selectedCategory,
                                             _sortOrder);
}

namespace {

// The row `step` rows from the selected recipe's `row` (-1 when the filter hides it; nothing when
// no recipe is selected) in a list of `count` rows, or -1. Neither direction wraps around. A
// selection hidden by the filter steps forward to the first recipe in view and never backward.
int neighbourRow(std::optional<int> row, int count, int step) {
    if (count == 0) {
        return -1;
    }
    if (!row) {
        return step > 0 ? 0 : count - 1;
    }
    const int next = *row + step;
    if ((*row < 0 && step < 0) || next < 0 || next >= count) {
        return -1;
    }
    return next;
}

} // namespace

void HomeScreen::_selectNextRecipe() {
    _selectShownRecipe(1);
}

void HomeScreen::_selectPreviousRecipe() {
    _selectShownRecipe(-1);
}

// The list's model finds the selected recipe's row without a search; while a file loads, what the
// list will show is worked out from the book.
void HomeScreen::_selectShownRecipe(int step) {
    const RecipeRef& selected = _book->selected();
    if (_recipeListPanel && !isLoading()) {
        const RecipeListModel& model = *_recipeListPanel->model();
        const std::optional<int> row =
            selected ? std::optional<int>(model.rowOf(selected)) : std::nullopt;
        if (const int next = neighbourRow(row, model.rowCount(), step); next >= 0) {
            _book->select(model.recipeAt(next));
        }
        return;
    }
    const RecipeRefs shown = _filteredRecipes();
    std::optional<int> row;
    if (selected) {
        const auto found = std::find(shown.begin(), shown.end(), selected);
        row = found == shown.end() ? -1 : static_cast<int>(found - shown.begin());
    }
    if (const int next = neighbourRow(row, static_cast<int>(shown.size()), step); next >= 0) {
        _book->select(shown[static_cast<std::size_t>(next)]);
    }
}

void HomeScreen::_focusSearch() {
    if (!_recipeListPanel || !_recipeListPanel->searchField()->isVisible()) {
        return; // no recipes, so no list to search
    }
    QLineEdit* search = _recipeListPanel->searchField();
    // The focus first, and for no reason that makes the field select its text itself as it takes
    // it: a screen reader that hears of a selection in a field before its focus reads neither.
    search->setFocus(Qt::OtherFocusReason);
    search->selectAll();
}

void HomeScreen::_reorderRecipe(int oldIndex, int newIndex) {
    if (isLoading()) {
        return;
    }
    _book->move(oldIndex, newIndex);
}

QString HomeScreen::_reorderRefusal() const {
    return RecipeListFilter::reorderRefusal(_searchQuery, _selectedCategory, _sortOrder);
}

// The keyboard's way to drag: the selected recipe moves in the file's order, one undo step each,
// and its new place is told ("Moved to 4 of 12"). As for a drag, the list must show that order.
void HomeScreen::_moveSelectedRecipe(MovePlace place) {
    const RecipeRef selected = _book->selected();
    if (!selected || isLoading()) {
        return;
    }
    if (const QString refusal = _reorderRefusal(); !refusal.isEmpty()) {
        _showSnackBar(refusal);
        return;
    }
    const RecipeRefs& recipes = _book->recipes();
    const int from = _book->indexOf(selected);
    const int last = static_cast<int>(recipes.size()) - 1;
    int landing = from;
    switch (place) {
    case MovePlace::up:
        landing = std::max(from - 1, 0);
        break;
    case MovePlace::down:
        landing = std::min(from + 1, last);
        break;
    case MovePlace::top:
        landing = 0;
        break;
    case MovePlace::bottom:
        landing = last;
        break;
    }
    if (from < 0 || landing == from) {
        return;
    }
    // The book counts the place before the recipe is taken out.
    _book->move(from, landing > from ? landing + 1 : landing);
    _showSnackBar(tr("Moved to %1 of %2").arg(landing + 1).arg(last + 1));
}

// The list's "Clear" button and Escape: back to the unfiltered view in custom order.
void HomeScreen::_clearFilters() {
    if (!RecipeListFilter::isFiltered(_searchQuery, _selectedCategory, _sortOrder)) {
        return;
    }
    _searchQuery.clear();
    _selectedCategory = QStringLiteral("All");
    _sortOrder = SortOrder::custom;
    refresh(filterChange);
}

// The recent files and the header follow the file, the unit and the list, never a selection or
// a filter.
void HomeScreen::refresh(unsigned changes) {
    if (changes & otherChange) {
        _refreshWindowTitle();
        _refreshHeader();
    }
    _refreshListPane();
    if (changes & (selectionChange | otherChange)) {
        _refreshDetailPane();
    }
}

// The file's name and the modified marker, so that the taskbar and the window switcher tell
// files and unsaved states apart.
// A file that shares its name with another recent file is named with its drive or folder too.
void HomeScreen::_refreshWindowTitle() {
    const std::optional<QString>& path = _book->filePath();
    // The application's name is its brand, the same in every language.
    const QString application = QStringLiteral("Hobwright Recipe Manager");
    const QString name =
        path ? file_place::nameTellingApart(*path, settingsService().getRecentFiles(),
                                            _files->driveWatcher().volumes())
             : QString();
    // Without a file the marker of unsaved changes goes beside "Untitled", never before the
    // application's name.
    if (path) {
        setWindowTitle(tr("%1[*] \u2014 %2", "the file's name, the unsaved mark [*] and the "
                                             "application's name")
                           .arg(name, application));
    } else {
        setWindowTitle(_book->hasUnsavedChanges()
                           ? tr("Untitled[*] \u2014 %1", "the unsaved mark [*] and the "
                                                         "application's name")
                                 .arg(application)
                           : application);
    }
    setWindowFilePath(path.value_or(QString()));
    setWindowModified(_book->hasUnsavedChanges());
}

void HomeScreen::_refreshListPane() {
    if (isLoading()) {
        _listPane->setCurrentWidget(_loadingPage ? _loadingPage : _buildLoadingPage());
        _cancelImportButton->setVisible(_workers->canCancel());
        _buildPanesWhileReading();
        return;
    }
    if (!_recipeListPanel && _book->isEmpty()) {
        _listPane->setCurrentWidget(_invitationPage);
        return;
    }
    if (!_recipeListPanel) {
        _buildRecipeList();
    }
    _listPane->setCurrentWidget(_book->isEmpty() ? _invitationPage
                                                 : static_cast<QWidget*>(_recipeListPanel));
    _focusListWhenWindowHasFocus();
    // The panel is told of a single row's change so that it changes that card alone; it
    // compares the lists itself after anything larger.
    const bool oneRow = !_listReplaced && _rowChangeCount == 1;
    _recipeListPanel->setState(
        RecipeListPanel::State{.recipes = _book->recipes(),
                               .selectedRecipe = _book->selected(),
                               .searchQuery = _searchQuery,
                               .selectedCategory = _selectedCategory,
                               .sortOrder = _sortOrder,
                               .unit = _book->unit(),
                               .rowChange = oneRow ? _rowChange : std::nullopt,
                               .listUnchanged = !_listReplaced && _rowChangeCount == 0,
                               .sharedRecipes = _book->sharedRecipes()});
    // A list replaced by a smaller one, a file opened after a large import, leaves the old
    // list's memory with the allocator; it is handed back once the command that replaced the
    // list has finished and let go of the old one, or after a large list's index is in place.
    if (std::exchange(_listReplaced, false) && !_recipeListPanel->isIndexing()) {
        QTimer::singleShot(0, this, [] { giveFreedMemoryBackApart(); });
    }
    _rowChangeCount = 0;
    _rowChange.reset();
}

// A large file read into an empty window is shown in a list and a detail not built yet: they are
// built while the file is read, one in each of two turns of the event loop, rather than all at
// once with a large list when it arrives, which would freeze the window for more than a frame.
void HomeScreen::_buildPanesWhileReading() {
    if (_recipeListPanel && _recipeDetail) {
        return;
    }
    constexpr int aFrameLater = 20;
    QTimer::singleShot(0, this, [this] {
        if (isLoading() && !_recipeListPanel) {
            _buildRecipeList();
        }
        QTimer::singleShot(aFrameLater, this, [this] {
            if (isLoading() && !_recipeDetail) {
                _buildRecipeDetail();
            }
        });
    });
}

bool HomeScreen::isLoading() const {
    return _workers->isReading();
}

void HomeScreen::_readingChanged(bool reading) {
    refresh();
    if (!reading && !_fileGivenDuringRead.isEmpty()) {
        // After the read's own refresh, so that the file's question comes over the new list.
        QTimer::singleShot(0, this,
                           [this] { _openGivenFile(std::exchange(_fileGivenDuringRead, {})); });
    }
}

void HomeScreen::_refreshDetailPane() {
    auto* pane = static_cast<QStackedWidget*>(_detailPane);
    if (const RecipeRef& selected = _book->selected()) {
        if (!_recipeDetail) {
            _buildRecipeDetail();
        }
        // A recipe is changed by putting a new object in its place: the same object and unit
        // show the same.
        if (_detailRecipe.lock() != selected || _detailUnit != _book->unit()) {
            _recipeDetail->setRecipe(*selected, _book->unit());
            _detailRecipe = selected;
            _detailUnit = _book->unit();
        }
        pane->setCurrentWidget(_recipeDetail);
    } else {
        const bool focusInDetail = _recipeDetail && _recipeDetail->isAncestorOf(focusWidget());
        pane->setCurrentWidget(_emptyRecipeDetail);
        if (focusInDetail) {
            setFocus(Qt::OtherFocusReason); // keeps the screen's keys working
        }
    }
}

void HomeScreen::_saveWindowBounds() {
    if (isVisible() && !isMinimized()) {
        settingsService().saveWindowBounds(QRectF(geometry()));
    }
}

void HomeScreen::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    _saveWindowBounds();
}

void HomeScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    _fitHeaderToWidth();
    _saveWindowBounds();
}

// A control that had the focus can go away under it (a deleted recipe's pane, a dialog closing
// while the list changes); the window then keeps the keyboard itself, so its keys keep working.
void HomeScreen::_keepTheKeyboard() {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now == this) {
            // The window itself, as it comes back after a dialog: the list takes the keys.
            QTimer::singleShot(0, this, [this] { _focusListWhenWindowHasFocus(); });
        }
        if (now && _recipeListPanel && now == _recipeListPanel->listView()) {
            QTimer::singleShot(0, this, [this] { _sayCurrentRecipe(); });
        }
        if (now) {
            return;
        }
        QTimer::singleShot(0, this, [this] {
            if (isActiveWindow() && !QApplication::focusWidget()) {
                setFocus(Qt::OtherFocusReason);
                _focusListWhenWindowHasFocus();
            }
        });
    });
}

// The screen is a Tab stop of its own (the window's name is read there); reached by Tab it keeps
// the focus, so that the next Tab goes on to the header rather than back to the list.
void HomeScreen::focusInEvent(QFocusEvent* event) {
    _focusedByTab =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QWidget::focusInEvent(event);
}

// The list is where the keys go once there is one: a screen reader reads the selected recipe
// there, and follows it as it changes. A control the person chose keeps the focus.
void HomeScreen::_focusListWhenWindowHasFocus() {
    const bool windowHasFocus = !focusWidget() || (focusWidget() == this && !_focusedByTab);
    if (windowHasFocus && _recipeListPanel && _recipeListPanel->isVisible()) {
        _recipeListPanel->listView()->setFocus(Qt::OtherFocusReason);
    }
}

// A screen reader reads the list as it takes the focus, not the recipe selected in it: it is
// told of that recipe as the list's focused entry.
void HomeScreen::_sayCurrentRecipe() {
    QListView* list = _recipeListPanel->listView();
    if (list->hasFocus() && list->currentIndex().isValid()) {
        QAccessibleEvent focus(list, QAccessible::Focus);
        focus.setChild(list->currentIndex().row());
        accessibilityEvents()->send(focus);
    }
}

void HomeScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    setFocus(Qt::OtherFocusReason);
    _focusListWhenWindowHasFocus();
}

// The introduction opens over the finished screen: right after its first frame.
void HomeScreen::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (_onboardingDue) {
        _onboardingDue = false;
        QTimer::singleShot(0, this, [this] { OnboardingDialog::show(this); });
    }
}

void HomeScreen::_showSnackBar(const QString& message, int durationMs) {
    _snackBar->showMessage(message, durationMs > 0 ? durationMs : SnackBar::defaultDurationMs);
}

void HomeScreen::closeEvent(QCloseEvent* event) {
    if (!_files->confirmLeavingUnsavedChanges(tr("Save them to a file before closing?"))) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace hobwright
