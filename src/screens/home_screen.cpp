#include "screens/home_screen.h"

#include "platform/freed_memory.h"
#include "services/onboarding_flag.h"
#include "theme/hobwright_theme.h"
#include "utils/recipe_list_filter.h"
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
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace hobwright {

namespace {
constexpr int listPaneWidth = 350;
} // namespace

HomeScreen::HomeScreen(QWidget* parent)
    : QWidget(parent), _book(new RecipeBook(this)), _fileWorkers(new QThreadPool(this)) {
    _fileWorkers->setObjectName(QStringLiteral("fileWorkers"));
    setObjectName(QStringLiteral("homeScreen"));
    setWindowTitle(QStringLiteral("Hobwright Recipe Manager"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#homeScreen { background: %1; }").arg(palette::surface.name()));
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    _keepTheKeyboard();

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(_buildHeader());
    page->addWidget(_buildDivider(false));
    page->addWidget(_buildDriveBanner());

    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    body->addWidget(_buildListPane());
    body->addWidget(_buildDivider(true));
    body->addWidget(_buildDetailPane(), 1);
    page->addLayout(body, 1);

    _snackBar = new SnackBar(this);
    _buildShortcuts();
    _book->setUnit(settingsService().getTemperatureUnit());
    _connectBook();
    _checkOnboarding();
    refresh();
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

QWidget* HomeScreen::_buildDivider(bool vertical) {
    auto* line = new QFrame(this);
    line->setProperty("role", QStringLiteral("divider"));
    if (vertical) {
        line->setFixedWidth(1);
    } else {
        line->setFixedHeight(1);
    }
    return line;
}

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
    auto* text = new QLabel(QStringLiteral("No recipes loaded"), _invitationPage);
    text->setFont(HobwrightTheme::font(TextStyle::bodyLarge));
    text->setStyleSheet(QStringLiteral("color: %1;").arg(palette::textSecondary.name()));
    invitation->addWidget(text, 0, Qt::AlignHCenter);
    invitation->addSpacing(16);
    auto* open =
        new QPushButton(HobwrightTheme::icon(QStringLiteral("folder_open"), palette::primary, 18),
                        QStringLiteral("Open .FA1 file"), _invitationPage);
    open->setObjectName(QStringLiteral("invitationOpenButton"));
    open->setProperty("kind", QStringLiteral("text"));
    open->setCursor(Qt::PointingHandCursor);
    connect(open, &QPushButton::clicked, this, &HomeScreen::_openFile);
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
    _cancelImportButton = new QPushButton(QStringLiteral("Cancel Import"), _loadingPage);
    _cancelImportButton->setObjectName(QStringLiteral("cancelImportButton"));
    _cancelImportButton->setProperty("kind", QStringLiteral("text"));
    _cancelImportButton->setCursor(Qt::PointingHandCursor);
    _cancelImportButton->setAccessibleDescription(
        QStringLiteral("Stops reading the file; the list stays as it is"));
    connect(_cancelImportButton, &QPushButton::clicked, this, &HomeScreen::_cancelImport);
    loading->addWidget(_cancelImportButton, 0, Qt::AlignHCenter);
    loading->addStretch();
    _listPane->addWidget(_loadingPage);
    return _loadingPage;
}

// Built when the first recipes arrive, so that starting with an empty screen does not pay for it.
void HomeScreen::_buildRecipeList() {
    _recipeListPanel = new RecipeListPanel(_listPane);
    _listPane->addWidget(_recipeListPanel);
    _claimControlKeys(*_recipeListPanel);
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
    connect(_recipeDetail, &RecipeDetail::editRequested, this,
            [this] { _editRecipe(_book->selected()); });
    connect(_recipeDetail, &RecipeDetail::copyRequested, this,
            [this] { _copyRecipe(_book->selected()); });
    connect(_recipeDetail, &RecipeDetail::deleteRequested, this,
            [this] { _deleteRecipe(_book->selected()); });
    _recipeDetail->setCommandsEnabled(_listCommandsAvailable());
    pane->addWidget(_recipeDetail);
}

// What the list shows; it is up to date but while a file loads.
RecipeRefs HomeScreen::_filteredRecipes() const {
    if (_recipeListPanel && !_isLoading) {
        return _recipeListPanel->model()->recipes();
    }
    return RecipeListFilter::filteredRecipes(_book->recipes(), _searchQuery, _selectedCategory,
                                             _sortOrder);
}

void HomeScreen::_reorderRecipe(int oldIndex, int newIndex) {
    if (!_listCommandsAvailable()) {
        return;
    }
    _book->move(oldIndex, newIndex);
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
        _refreshCommandAvailability();
    }
    _refreshListPane();
    if (changes & (selectionChange | otherChange)) {
        _refreshDetailPane();
    }
}

// The file's name and the modified marker, so that the taskbar and the window switcher tell
// files and unsaved states apart.
void HomeScreen::_refreshWindowTitle() {
    const std::optional<QString>& path = _book->filePath();
    const QString application = QStringLiteral("Hobwright Recipe Manager");
    setWindowTitle(
        path ? QStringLiteral("%1[*] \u2014 %2").arg(QFileInfo(*path).fileName(), application)
             : QStringLiteral("[*]") + application);
    setWindowFilePath(path.value_or(QString()));
    setWindowModified(_book->hasUnsavedChanges());
}

void HomeScreen::_refreshListPane() {
    if (_isLoading) {
        _listPane->setCurrentWidget(_loadingPage ? _loadingPage : _buildLoadingPage());
        _cancelImportButton->setVisible(_importStop != nullptr);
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
                               .listUnchanged = !_listReplaced && _rowChangeCount == 0});
    // A list replaced by a smaller one, a file opened after a large import, leaves the old
    // list's memory with the allocator; it is handed back once the command that replaced the
    // list has finished and let go of the old one.
    if (std::exchange(_listReplaced, false)) {
        QTimer::singleShot(0, this, [] { giveFreedMemoryBack(); });
    }
    _rowChangeCount = 0;
    _rowChange.reset();
}

void HomeScreen::_refreshCommandAvailability() {
    const bool available = _listCommandsAvailable();
    for (QWidget* control :
         std::initializer_list<QWidget*>{_addButton, _wizardButton, _openButton, _driveBanner}) {
        if (control) {
            control->setEnabled(available);
        }
    }
    for (QAction* action : std::as_const(_listChangingMenuActions)) {
        action->setEnabled(available);
    }
    if (_recipeDetail) {
        _recipeDetail->setCommandsEnabled(available);
    }
    if (available && !std::exchange(_commandsShownAvailable, available) &&
        !_fileGivenDuringRead.isEmpty()) {
        // After the read's own refresh, so that the file's question comes over the new list.
        QTimer::singleShot(0, this,
                           [this] { _openGivenFile(std::exchange(_fileGivenDuringRead, {})); });
    }
    _commandsShownAvailable = available;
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
        if (now) {
            return;
        }
        QTimer::singleShot(0, this, [this] {
            if (isActiveWindow() && !QApplication::focusWidget()) {
                setFocus(Qt::OtherFocusReason);
            }
        });
    });
}

void HomeScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    setFocus(Qt::OtherFocusReason);
}

void HomeScreen::_toggleTemperatureUnit() {
    const TemperatureUnit unit = _book->unit() == TemperatureUnit::fahrenheit
                                     ? TemperatureUnit::celsius
                                     : TemperatureUnit::fahrenheit;
    // Stored first: dialogs opened later read the unit from the store.
    settingsService().setTemperatureUnit(unit);
    _book->setUnit(unit);
}

void HomeScreen::_checkOnboarding() {
    _onboardingDue = OnboardingFlag::shouldShow();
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
    if (!_confirmLeavingUnsavedChanges(QStringLiteral("Save them to a file before closing?"))) {
        event->ignore();
        return;
    }
    event->accept();
}

// Closing, opening another file, restoring a backup or replacing the list by an import would
// drop the changes without a trace, so ask first.
bool HomeScreen::_confirmLeavingUnsavedChanges(const QString& question) {
    if (!_book->hasUnsavedChanges()) {
        return true;
    }
    switch (WarningQuestion::ask(this, QStringLiteral("Unsaved Changes"),
                                 QStringLiteral("You have unsaved changes."), question,
                                 QStringLiteral("Save…"), QStringLiteral("Discard"))) {
    case WarningQuestion::Answer::main:
        return _saveFileAs(false);
    case WarningQuestion::Answer::destructive:
        return true;
    case WarningQuestion::Answer::cancel:
        return false;
    }
    return false;
}

} // namespace hobwright
