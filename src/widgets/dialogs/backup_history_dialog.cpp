#include "widgets/dialogs/backup_history_dialog.h"

#include "services/backup_service.h"
#include "services/file_service.h"
#include "theme/hobwright_theme.h"
#include "theme/style_parts.h"
#include "utils/errors.h"
#include "widgets/common/widget_factory.h"
#include "widgets/dialogs/backup_difference_view.h"
#include "widgets/dialogs/question_dialog.h"

#include <QCoreApplication>
#include <QFrame>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace hobwright {

namespace {

constexpr int panelSize = 500;
// A job that takes longer than a frame shows the spinner.
constexpr int frameMilliseconds = 16;
// Rows built before the list is first shown: more than the card holds at once.
constexpr qsizetype rowsInView = 12;
// Rows built in one turn of the event loop afterwards, about a frame's work.
constexpr qsizetype rowsPerTurn = 12;
constexpr int panelMargin = 24;
QString red() {
    return palette::error.name();
}

// Drops the alpha channel, giving the "#rrggbb" form for use in style sheets.
QString css(const QColor& color) {
    return color.name(QColor::HexRgb);
}

// The label has no parent yet; adding it to a layout hands it to the widget that the layout
// belongs to.
QLabel* iconLabel(const QString& name, int size, const QColor& color) {
    auto* label = new QLabel;
    label->setPixmap(HobwrightTheme::iconPixmap(name, color, size));
    label->setFixedSize(size, size);
    return label;
}

// The stretches above and below centre the content vertically. The alignment governs only the
// width: by default the content keeps its own, while an empty alignment lets it fill the box.
QWidget* centred(QWidget* content, Qt::Alignment alignment = Qt::AlignHCenter) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addWidget(content, 0, alignment);
    layout->addStretch();
    return box;
}

// One of the history's confirmations. True only when the action was chosen; closing the
// confirmation any other way counts as "Cancel". Return never deletes.
bool confirm(QWidget* parent, const QString& title, const QString& text, const QString& action,
             bool destructive) {
    QuestionDialog question(parent, title, text);
    question.setObjectName(QStringLiteral("confirmation"));
    question.addAnswer(QCoreApplication::translate("hobwright::BackupHistoryDialog", "Cancel"),
                       QuestionDialog::Look::quiet);
    const int chosen = question.addAnswer(action, destructive ? QuestionDialog::Look::danger
                                                              : QuestionDialog::Look::prominent);
    return question.ask() == chosen;
}

// Runs on the dialog's thread for the folder.
BackupHistoryDialog::Listing listFolder(BackupHistoryDialog::Listing listing = {}) {
    // Standard exceptions become text in the result, because the job runs on another thread and
    // the dialog can show only what the Listing carries. The listing passed in may already hold
    // the failure of a clear, which is kept beside whatever the folder yields.
    try {
        listing.backups = BackupService::getBackups();
        listing.totalSize = BackupService::totalSize(listing.backups);
    } catch (const FileSystemError& error) {
        // The size is worked out after the list is filled, so a failure there would otherwise
        // leave backups and a failure in the same listing.
        listing.backups.clear();
        listing.failure = error.message();
    } catch (const std::exception& error) {
        listing.backups.clear();
        listing.failure = errorText(error);
    }
    return listing;
}

} // namespace

BackupHistoryDialog::BackupHistoryDialog(QWidget* parent, RecipeList onScreen)
    : OverlayDialog(parent, panelSize, panelMargin, true), _onScreen(std::move(onScreen)),
      _focusAfterLoad(FocusAfterLoad{}), _folderThread(new QThreadPool(this)),
      _indicatorDelay(new QTimer(this)), _icons(BackupRow::makeIcons()) {
    setObjectName(QStringLiteral("backupHistoryDialog"));
    setWindowTitle(tr("Backup History"));
    // One job at a time, in the order they were asked for: a listing never overtakes a delete.
    _folderThread->setMaxThreadCount(1);
    _indicatorDelay->setSingleShot(true);
    _indicatorDelay->setInterval(frameMilliseconds);
    connect(_indicatorDelay, &QTimer::timeout, this, [this] { _showLoadingIndicator(); });

    // The card is as large as it may be and no larger than the window it covers, so that a
    // small window still shows every row's buttons.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    setCardHeight(panelSize);
    letListShrinkFirst();
    QVBoxLayout* column = content();
    column->setSpacing(16);
    column->addWidget(_buildTitleRow());
    column->addWidget(_buildSummaryBar());
    column->addWidget(_buildMainArea(), 1);
    _difference = new BackupDifferenceView(this);
    connect(_difference, &BackupDifferenceView::closed, this, [this] { _closeComparison(); });
    column->addWidget(_difference, 1);
    column->addWidget(_buildNote());
    _loadBackups();
}

// The thread pool is a child of the dialog and waits for its jobs when it is destroyed, so a
// deletion already asked for is completed even if the dialog is closed straight away.
BackupHistoryDialog::~BackupHistoryDialog() = default;

std::optional<QString> BackupHistoryDialog::showModal(QWidget* parent, const RecipeList& onScreen) {
    BackupHistoryDialog dialog(parent, onScreen);
    dialog.exec();
    // Holds a path only when a restore was confirmed; after any other way of closing there is
    // none.
    return dialog.restorePath();
}

void BackupHistoryDialog::_loadBackups() {
    _runJob([] { return listFolder(); });
}

void BackupHistoryDialog::_restoreBackup(const BackupInfo& backup) {
    const QString text = tr("Restore \"%1\" from %2?\n\n"
                            "This will open the backup file. Save it to replace your "
                            "current file.")
                             .arg(backup.originalName, backup.formattedTimestamp());
    if (!confirm(this, tr("Restore Backup"), text, tr("Restore"), false)) {
        return;
    }
    _restorePath = backup.path;
    accept();
}

void BackupHistoryDialog::_deleteBackup(const BackupInfo& backup) {
    const QString text = tr("Delete backup from %1?").arg(backup.formattedTimestamp());
    if (!confirm(this, tr("Delete Backup"), text, tr("Delete"), true)) {
        return;
    }
    // The row that follows takes the deleted one's place, and the focus with it.
    const auto deleted =
        std::find_if(_rows.cbegin(), _rows.cend(),
                     [&backup](const BackupRow* row) { return row->backup().path == backup.path; });
    _focusAfterLoad = FocusAfterLoad{deleted - _rows.cbegin(), BackupRow::Action::remove};
    _clearFailure.reset();
    _runJob([backup] {
        // The result is not needed: a copy that could not be deleted shows up again in the list.
        BackupService::deleteBackup(backup);
        return listFolder();
    });
}

void BackupHistoryDialog::_clearAllBackups() {
    if (!confirm(this, tr("Clear All Backups"),
                 tr("Delete all backup files? This cannot be undone."), tr("Clear All"), true)) {
        return;
    }
    _focusAfterLoad = FocusAfterLoad{};
    _clearFailure.reset();
    _runJob([] {
        Listing listing;
        try {
            BackupService::clearAllBackups();
        } catch (const FileSystemError& error) {
            listing.clearFailure = error.message();
        } catch (const std::exception& error) {
            listing.clearFailure = errorText(error);
        }
        return listFolder(std::move(listing));
    });
}

void BackupHistoryDialog::_compareBackup(BackupRow* row) {
    const BackupInfo& backup = row->backup();
    const QString which = tr("%1 from %2", "a backup: its file and its age")
                              .arg(backup.originalName, backup.formattedTimestamp());
    try {
        _difference->compare(which, FileService::loadFile(backup.path), _onScreen);
    } catch (const std::exception& failure) {
        _difference->showFailure(which, errorText(failure));
    }
    // The comparison takes the list's place, with the whole height of the card.
    _comparedRow = row;
    _mainArea->hide();
    _difference->show();
    _difference->focusBackButton();
}

void BackupHistoryDialog::_closeComparison() {
    _difference->hide();
    // The rows must be visible again before one of their buttons can take the focus.
    _mainArea->show();
    if (_comparedRow != nullptr) {
        _comparedRow->focusButton(BackupRow::Action::compare);
    }
    _comparedRow = nullptr;
}

QString BackupHistoryDialog::_formatSize(qint64 bytes) {
    return BackupInfo::formattedSize(bytes);
}

// Queues a job for the folder and applies its listing when it ends, unless a newer job has been
// asked for meanwhile. The older job still does its work; only its listing is dropped. With two
// quick deletions numbered 2 and 3, the result of 2 no longer matches the counter, and the listing
// of 3, made after both deletions, is the one shown.
void BackupHistoryDialog::_runJob(std::function<Listing()> job) {
    _isLoading = true;
    const int generation = ++_jobGeneration;
    auto* watcher = new QFutureWatcher<Listing>(this);
    connect(watcher, &QFutureWatcher<Listing>::finished, this, [this, watcher, generation] {
        // Deleted later because the watcher is still emitting the signal that led here.
        watcher->deleteLater();
        if (generation == _jobGeneration) {
            _applyListing(watcher->result());
        }
    });
    // The future is set only after the signal is connected, so that even a job that ends at once
    // is noticed.
    watcher->setFuture(QtConcurrent::run(_folderThread, std::move(job)));
    _indicatorDelay->start();
}

void BackupHistoryDialog::_applyListing(Listing listing) {
    _indicatorDelay->stop();
    _backups = std::move(listing.backups);
    _totalSize = listing.totalSize;
    _loadFailure = std::move(listing.failure);
    // A listing without such a failure leaves the stored message alone; _deleteBackup and
    // _clearAllBackups drop it when they start a new job.
    if (listing.clearFailure) {
        _clearFailure = std::move(listing.clearFailure);
    }
    // Must come before _refresh, which chooses the view by this flag.
    _isLoading = false;
    _refresh();
}

void BackupHistoryDialog::_showLoadingIndicator() {
    if (!_isLoading) {
        return;
    }
    // The rows stay, hidden: a listing that finds them again keeps them instead of building them
    // anew.
    _list->hide();
    // Hiding the list takes the focus from a button inside it; _placeFocus gives it a new place
    // once the listing has been applied.
    _emptyView->hide();
    _failureView->hide();
    _loadingView->show();
}

void BackupHistoryDialog::_refresh() {
    _countLabel->setText(tr("%n backups", nullptr, int(_backups.size())));
    _sizeLabel->setText(_formatSize(_totalSize));
    _clearAllButton->setVisible(!_backups.isEmpty());
    _clearFailureLabel->setText(
        _clearFailure ? tr("Not every backup could be deleted: %1").arg(*_clearFailure)
                      : QString());
    _clearFailureLabel->setVisible(_clearFailure.has_value());

    _loadingView->setVisible(_isLoading);
    if (_loadFailure) {
        _failureReason->setText(*_loadFailure);
    }
    _failureView->setVisible(!_isLoading && _loadFailure.has_value());
    _emptyView->setVisible(!_isLoading && !_loadFailure && _backups.isEmpty());
    if (!_isLoading && !_loadFailure && !_backups.isEmpty()) {
        _syncRows();
        _list->show();
    } else {
        _list->hide();
    }
    _placeFocus();
}

void BackupHistoryDialog::_syncRows() {
    // Updating in place keeps the widgets, and with them the scroll position; a rebuild starts
    // again at the top.
    if (_rows.isEmpty() || !_removeVanishedRows()) {
        _rebuildRows();
    }
}

// A listing after a delete mostly finds the rows shown less the deleted one: those rows go, and
// the others stay as they are. False when the listing holds more or other backups.
bool BackupHistoryDialog::_removeVanishedRows() {
    // Walks the rows and the new listing side by side and touches no widget until the whole
    // comparison has succeeded, so returning false leaves the rows intact for _rebuildRows. With
    // rows A, B, C, D and a listing of A, C, D, only B is marked, and next ends at 3, the size of
    // the listing.
    QSet<QString> listed;
    listed.reserve(_backups.size());
    for (const BackupInfo& backup : _backups) {
        listed.insert(backup.path);
    }
    QList<qsizetype> vanished;
    qsizetype next = 0;
    for (qsizetype i = 0; i < _rows.size(); ++i) {
        const BackupInfo& shown = _rows[i]->backup();
        if (!listed.contains(shown.path)) {
            // next moves on only for rows that are still listed, so the remaining rows must appear
            // in the same order as in the listing; a new or moved backup in between shows up as a
            // different path.
            vanished << i;
        } else if (next >= _backups.size() || _backups[next++].path != shown.path) {
            return false;
        }
    }
    // Backups left over have no row yet. This also happens when a job was started before all rows
    // were built: with 12 of 30 built and one of them deleted, 11 match but 29 are listed, so the
    // list is rebuilt.
    if (next != _backups.size()) {
        return false;
    }
    // From the bottom, so that the positions still to go stay valid.
    for (qsizetype i = vanished.size() - 1; i >= 0; --i) {
        _removeRow(vanished[i]);
    }
    return true;
}

void BackupHistoryDialog::_rebuildRows() {
    // Built apart from the window and put in at once, the rows in view first: the rest follow a
    // few at a time, between which the window paints and answers.
    auto* rows = new QWidget;
    // One style sheet on the container serves all the rows inside it.
    rows->setStyleSheet(BackupRow::listStyleSheet());
    auto* layout = new QVBoxLayout(rows);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch();
    // Only the pointers are dropped here; the old widgets live on in the old container until it is
    // deleted below.
    _rows.clear();
    _dividers.clear();
    _rows.reserve(_backups.size());
    _dividers.reserve(_backups.size());
    _appendRows(layout, rowsInView);
    // The old rows may hold the button whose click led here.
    if (QWidget* old = _list->takeWidget()) {
        // takeWidget gives up ownership of the old container, so it has to be deleted here,
        // together with the rows that are its children.
        old->hide();
        old->deleteLater();
    }
    _list->setWidget(rows);
    // The old current row is in the container being deleted, so it is forgotten before
    // _onRowFocused could change its look. The new container must already be in the list by then,
    // because that method uses the list's widget.
    _currentRow = nullptr;
    // Tab into the list lands on the first row, which is in view.
    _onRowFocused(_rows.value(0));
    _appendRemainingRowsSoon(layout);
}

void BackupHistoryDialog::_appendRows(QVBoxLayout* layout, qsizetype count) {
    // The number of rows built is also the position of the next backup to add. With 30 backups the
    // calls stop at 12, then 24, then 30, where the minimum cuts off the surplus.
    const qsizetype end = std::min(_backups.size(), _rows.size() + count);
    for (qsizetype i = _rows.size(); i < end; ++i) {
        // The first row has no line above it. Its place in _dividers holds a null pointer, so that
        // both lists keep the same positions.
        QFrame* line = _rows.isEmpty() ? nullptr : divider();
        // Before the stretch that keeps the rows at the top.
        if (line != nullptr) {
            layout->insertWidget(layout->count() - 1, line);
        }
        auto* row = new BackupRow(_backups[i], _icons);
        connect(row, &BackupRow::triggered, this,
                [this](BackupRow* source, BackupRow::Action action) {
                    _onRowTriggered(source, action);
                });
        connect(row, &BackupRow::focused, this,
                [this](BackupRow* source) { _onRowFocused(source); });
        connect(row, &BackupRow::stepRequested, this,
                [this](BackupRow* source, int step, BackupRow::Action action) {
                    _step(source, step, action);
                });
        layout->insertWidget(layout->count() - 1, row);
        _rows << row;
        _dividers << line;
    }
}

void BackupHistoryDialog::_appendRemainingRowsSoon(QVBoxLayout* layout) {
    if (_rows.size() >= _backups.size()) {
        return;
    }
    // Becomes null when the container is deleted, which also tells that the plain layout pointer
    // captured below can no longer be used.
    const QPointer<QWidget> rows = _list->widget();
    QTimer::singleShot(0, this, [this, layout, rows] {
        // Only while the list is the one these rows were meant for.
        if (rows == nullptr || rows != _list->widget() || _isLoading) {
            return;
        }
        // Each turn adds one batch and then asks for the next, until every backup has a row. If a
        // job is running the chain ends instead, and the listing that follows decides whether the
        // rows are rebuilt.
        _appendRows(layout, rowsPerTurn);
        _appendRemainingRowsSoon(layout);
    });
}

void BackupHistoryDialog::_removeRow(qsizetype index) {
    // Both lists lose the same position, so each remaining row keeps its own divider.
    BackupRow* row = _rows.takeAt(index);
    QFrame* line = _dividers.takeAt(index);
    if (line == nullptr && !_dividers.isEmpty()) {
        // The first row went: the one now first loses the line above it.
        line = std::exchange(_dividers.first(), nullptr);
    }
    // With rows A, B, C, removing A finds no line of its own, so the one above B is deleted and
    // B's entry becomes null. Removing B deletes its line directly. When the only row goes, the
    // pointer is null and nothing is deleted.
    delete line;
    // No pointer to the removed row may stay behind, as _onRowFocused and _closeComparison would
    // call into it.
    if (_currentRow == row) {
        _currentRow = nullptr;
    }
    if (_comparedRow == row) {
        _comparedRow = nullptr;
    }
    // Later: the row may hold the button whose click led here.
    row->hide();
    row->deleteLater();
}

void BackupHistoryDialog::_placeFocus() {
    if (!_focusAfterLoad) {
        return;
    }
    // Taken out as it is read, so each request moves the focus once and a later refresh leaves it
    // where the user put it.
    const FocusAfterLoad target = *std::exchange(_focusAfterLoad, std::nullopt);
    // Visibility takes the parents into account: during a comparison the main area is hidden, so
    // no row takes the focus and the back button can keep it.
    if (!_rows.isEmpty() && _list->isVisible()) {
        _rows[std::clamp<qsizetype>(target.row, 0, _rows.size() - 1)]->focusButton(target.action);
    } else if (QWidget* focused = focusWidget(); focused == nullptr || !focused->isVisible()) {
        // Nothing is left to act on; the focus stays in the dialog, where Escape closes it.
        _closeButton->setFocus(Qt::OtherFocusReason);
    }
}

void BackupHistoryDialog::_onRowFocused(BackupRow* row) {
    if (row == nullptr) {
        return;
    }
    // Takes the mark off the previous row before setting it on this one, so that the list has a
    // single current row.
    if (_currentRow != row) {
        if (_currentRow != nullptr) {
            _currentRow->setCurrent(false);
        }
        _currentRow = row;
        row->setCurrent(true);
    }
    // _rebuildRows calls this for a row that does not have the focus, only to mark it; the list
    // scrolls just for a row that has it.
    if (row->hasFocus() || row->isAncestorOf(focusWidget())) {
        // Rows added or removed a moment ago get their positions only when the layout runs, so it
        // is run now; otherwise the scrolling would go by outdated positions.
        _list->widget()->layout()->activate();
        _list->ensureWidgetVisible(row, 0, 0);
    }
}

void BackupHistoryDialog::_onRowTriggered(BackupRow* row, BackupRow::Action action) {
    // A copy: the row may be gone by the time a confirmation is answered.
    const BackupInfo backup = row->backup();
    switch (action) {
    case BackupRow::Action::restore:
        _restoreBackup(backup);
        break;
    case BackupRow::Action::compare:
        // Comparing needs the row itself, because _closeComparison returns the focus to that row's
        // button.
        _compareBackup(row);
        break;
    case BackupRow::Action::remove:
        _deleteBackup(backup);
        break;
    }
}

void BackupHistoryDialog::_step(BackupRow* row, int step, BackupRow::Action action) {
    const qsizetype index = _rows.indexOf(row) + step;
    // Steps beyond the first or the last row do nothing. The focus goes to the button of the same
    // action, so moving up or down stays with one kind of button.
    if (index >= 0 && index < _rows.size()) {
        _rows[index]->focusButton(action);
    }
}

QWidget* BackupHistoryDialog::_buildTitleRow() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(iconLabel(QStringLiteral("history"), 24, palette::primary));
    layout->addWidget(textLabel(tr("Backup History"), style_parts::dialogTitle()));
    layout->addStretch();
    _closeButton = makeCloseButton(row);
    layout->addWidget(_closeButton);
    return row;
}

QWidget* BackupHistoryDialog::_buildSummaryBar() {
    auto* bar = new QFrame;
    bar->setObjectName(QStringLiteral("summaryBar"));
    bar->setStyleSheet(style_parts::card(QStringLiteral("#summaryBar"), 8));
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(16, 8, 8, 8);
    layout->setSpacing(16);
    _countLabel =
        textLabel(tr("%n backups", nullptr, 0), style_parts::text(palette::textPrimary, 14, 500));
    _countLabel->setObjectName(QStringLiteral("backupCount"));
    _sizeLabel = textLabel(_formatSize(0), style_parts::text(palette::textSecondary, 14));
    _sizeLabel->setObjectName(QStringLiteral("backupTotalSize"));
    layout->addWidget(_countLabel);
    layout->addWidget(_sizeLabel);
    layout->addStretch();

    _clearAllButton = new QPushButton(tr("Clear All"));
    _clearAllButton->setObjectName(QStringLiteral("clearAllButton"));
    _clearAllButton->setIcon(
        HobwrightTheme::icon(QStringLiteral("delete_sweep"), QColor(red()), 18));
    _clearAllButton->setStyleSheet(
        QStringLiteral("QPushButton { background: transparent; color: %1; border: none;"
                       " padding: 6px 8px; }"
                       " QPushButton:hover { background: %2; border-radius: 6px; }")
            .arg(red(), css(palette::border)));
    _clearAllButton->setCursor(Qt::PointingHandCursor);
    // The bar keeps its height when the button goes.
    QSizePolicy policy = _clearAllButton->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    _clearAllButton->setSizePolicy(policy);
    _clearAllButton->hide();
    connect(_clearAllButton, &QPushButton::clicked, this, [this] { _clearAllBackups(); });
    layout->addWidget(_clearAllButton);
    return bar;
}

QWidget* BackupHistoryDialog::_buildMainArea() {
    _mainArea = new QWidget;
    auto* column = new QVBoxLayout(_mainArea);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    _clearFailureLabel = textLabel(QString(), style_parts::errorMessage());
    _clearFailureLabel->setObjectName(QStringLiteral("clearFailure"));
    _clearFailureLabel->setWordWrap(true);
    _clearFailureLabel->hide();
    column->addWidget(_clearFailureLabel);
    _loadingView = _buildLoading();
    _emptyView = _buildEmptyState();
    _failureView = _buildLoadFailure();
    // _buildList returns a plain widget, and the cast gets back the scroll area that the row
    // methods work with.
    _list = qobject_cast<QScrollArea*>(_buildList());
    // The four views share one place: hidden ones take no room, and equal stretch lets the visible
    // one fill the area. All start hidden, so a quick first listing appears without a spinner
    // before it.
    for (QWidget* view : {_loadingView, _emptyView, _failureView, static_cast<QWidget*>(_list)}) {
        view->hide();
        column->addWidget(view, 1);
    }
    return _mainArea;
}

QWidget* BackupHistoryDialog::_buildLoading() {
    auto* indicator = new QProgressBar;
    indicator->setObjectName(QStringLiteral("loadingIndicator"));
    // An empty range makes the bar show activity without a percentage, as the length of a job is
    // not known.
    indicator->setRange(0, 0);
    indicator->setTextVisible(false);
    indicator->setFixedWidth(120);
    return centred(indicator);
}

QWidget* BackupHistoryDialog::_buildEmptyState() {
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("emptyState"));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(iconLabel(QStringLiteral("inbox"), 48, palette::textTertiary), 0,
                      Qt::AlignHCenter);
    layout->addSpacing(8);
    layout->addWidget(textLabel(tr("No backups yet"), style_parts::text(palette::textTertiary, 14)),
                      0, Qt::AlignHCenter);
    auto* hint = textLabel(tr("Backups are created automatically when you save"),
                           style_parts::text(palette::textTertiary, 12));
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignHCenter);
    layout->addWidget(hint);
    // Full width, so that the hint wraps in a language with longer words.
    return centred(box, {});
}

QWidget* BackupHistoryDialog::_buildLoadFailure() {
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("loadFailure"));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(iconLabel(QStringLiteral("error_outline"), 48, QColor(red())), 0,
                      Qt::AlignHCenter);
    layout->addSpacing(8);
    layout->addWidget(
        textLabel(tr("Could not read the backups"), style_parts::text(palette::textPrimary, 14)), 0,
        Qt::AlignHCenter);
    _failureReason = textLabel(QString(), style_parts::text(palette::textTertiary, 12));
    _failureReason->setObjectName(QStringLiteral("loadFailureReason"));
    _failureReason->setWordWrap(true);
    _failureReason->setAlignment(Qt::AlignHCenter);
    layout->addWidget(_failureReason);
    // Full width, so that a long reason wraps instead of being cut off.
    return centred(box, {});
}

QWidget* BackupHistoryDialog::_buildList() {
    // The rows' buttons take the focus, and the area scrolls to the one that has it.
    QScrollArea* scroll = rowScrollArea(new QWidget, QStringLiteral("backupList"));
    scroll->setAccessibleName(tr("Backups"));
    return scroll;
}

QWidget* BackupHistoryDialog::_buildNote() {
    auto* note = new QFrame;
    note->setObjectName(QStringLiteral("noteBox"));
    note->setStyleSheet(style_parts::card(QStringLiteral("#noteBox"), 8, true));
    auto* layout = new QHBoxLayout(note);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    layout->addWidget(iconLabel(QStringLiteral("info_outline"), 16, palette::textTertiary));
    auto* text = textLabel(tr("Up to 10 backups per file are kept automatically."),
                           style_parts::text(palette::textTertiary, 12));
    text->setWordWrap(true);
    layout->addWidget(text, 1);
    return note;
}

} // namespace hobwright
