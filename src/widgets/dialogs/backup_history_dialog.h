#pragma once

#include "models/backup_info.h"
#include "models/recipe.h"
#include "widgets/dialogs/backup_row.h"
#include "widgets/dialogs/overlay_dialog.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QThreadPool;
class QTimer;
class QVBoxLayout;

namespace hobwright {

class BackupDifferenceView;

// The automatic backups of all files, newest first, with their number and total size. From here
// the user restores one backup, deletes one or clears them all, each after a confirmation.
// Restoring loads nothing: the dialog closes and hands back the path of the chosen copy.
//
// The backup folder is listed, and backups deleted, on a thread of the dialog's own, one job
// after the other, so the window keeps painting; the spinner shows only when a job takes longer
// than a frame.
class BackupHistoryDialog : public OverlayDialog {
    Q_OBJECT

public:
    // `onScreen` is the list each backup is compared with.
    explicit BackupHistoryDialog(QWidget* parent = nullptr, RecipeList onScreen = {});
    ~BackupHistoryDialog() override;

    // Shows the dialog modally over `parent`; the path of the copy to restore, or nothing when
    // the dialog was closed any other way.
    static std::optional<QString> showModal(QWidget* parent, const RecipeList& onScreen = {});

    // The copy the user chose to restore; set only when the dialog closed that way.
    const std::optional<QString>& restorePath() const { return _restorePath; }

    // What a job on the folder found: the backups, newest first, and their total, or why they
    // could not be listed; and why a clearing stopped part way.
    struct Listing {
        QList<BackupInfo> backups;
        qint64 totalSize = 0;
        std::optional<QString> failure;
        std::optional<QString> clearFailure;
    };

private:
    // Where the focus goes once a job's listing is shown.
    struct FocusAfterLoad {
        qsizetype row = 0;
        BackupRow::Action action = BackupRow::Action::restore;
    };

    void _loadBackups();
    void _restoreBackup(const BackupInfo& backup);
    void _deleteBackup(const BackupInfo& backup);
    void _clearAllBackups();
    void _compareBackup(BackupRow* row);
    void _closeComparison();
    static QString _formatSize(qint64 bytes);

    void _runJob(std::function<Listing()> job);
    void _applyListing(Listing listing);
    void _showLoadingIndicator();
    void _refresh();
    void _syncRows();
    bool _removeVanishedRows();
    void _rebuildRows();
    void _appendRows(QVBoxLayout* layout, qsizetype count);
    void _appendRemainingRowsSoon(QVBoxLayout* layout);
    void _removeRow(qsizetype index);
    void _placeFocus();
    void _onRowFocused(BackupRow* row);
    void _onRowTriggered(BackupRow* row, BackupRow::Action action);
    void _step(BackupRow* row, int step, BackupRow::Action action);

    QWidget* _buildTitleRow();
    QWidget* _buildSummaryBar();
    QWidget* _buildMainArea();
    QWidget* _buildLoading();
    QWidget* _buildEmptyState();
    QWidget* _buildLoadFailure();
    QWidget* _buildList();
    QWidget* _buildNote();

    QList<BackupInfo> _backups;
    bool _isLoading = true;
    qint64 _totalSize = 0;
    // Why the last listing failed, shown in place of the list.
    std::optional<QString> _loadFailure;
    // Why the last "Clear All" stopped part way, shown above what is left.
    std::optional<QString> _clearFailure;
    std::optional<QString> _restorePath;
    RecipeList _onScreen;
    std::optional<FocusAfterLoad> _focusAfterLoad;
    // Each job's listing replaces the one before; only the newest job's is shown.
    int _jobGeneration = 0;

    QThreadPool* _folderThread = nullptr;
    QTimer* _indicatorDelay = nullptr;
    BackupDifferenceView* _difference = nullptr;
    BackupRow::Icons _icons;
    QList<BackupRow*> _rows;
    // _dividers[i] is the line above row i; none above the first.
    QList<QFrame*> _dividers;
    BackupRow* _currentRow = nullptr;
    BackupRow* _comparedRow = nullptr;

    QLabel* _countLabel = nullptr;
    QLabel* _sizeLabel = nullptr;
    QPushButton* _clearAllButton = nullptr;
    QAbstractButton* _closeButton = nullptr;
    QWidget* _mainArea = nullptr;
    QLabel* _clearFailureLabel = nullptr;
    QWidget* _loadingView = nullptr;
    QWidget* _emptyView = nullptr;
    QWidget* _failureView = nullptr;
    QLabel* _failureReason = nullptr;
    QScrollArea* _list = nullptr;
};

} // namespace hobwright
