#pragma once

#include "models/backup_info.h"
#include "models/recipe.h"
#include "widgets/dialogs/overlay_dialog.h"

#include <QList>
#include <QString>

#include <optional>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace hobwright {

class BackupDifferenceView;

// The automatic backups of all files, newest first, with their number and total size. From here
// the user restores one backup, deletes one or clears them all, each after a confirmation.
// Restoring loads nothing: the dialog closes and hands back the path of the chosen copy.
class BackupHistoryDialog : public OverlayDialog {
    Q_OBJECT

public:
    // `onScreen` is the list each backup is compared with.
    explicit BackupHistoryDialog(QWidget* parent = nullptr, RecipeList onScreen = {});

    // Shows the dialog modally over `parent`; the path of the copy to restore, or nothing when
    // the dialog was closed any other way.
    static std::optional<QString> showModal(QWidget* parent, const RecipeList& onScreen = {});

    // The copy the user chose to restore; set only when the dialog closed that way.
    const std::optional<QString>& restorePath() const { return _restorePath; }

private:
    void _loadBackups();
    void _restoreBackup(const BackupInfo& backup);
    void _deleteBackup(const BackupInfo& backup);
    void _clearAllBackups();
    void _compareBackup(const BackupInfo& backup);
    static QString _formatSize(qint64 bytes);

    void _refresh();
    QWidget* _buildTitleRow();
    QWidget* _buildSummaryBar();
    QWidget* _buildMainArea();
    QWidget* _buildLoading();
    QWidget* _buildEmptyState();
    QWidget* _buildLoadFailure();
    QWidget* _buildList();
    QWidget* _buildRow(const BackupInfo& backup);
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
    BackupDifferenceView* _difference = nullptr;

    QLabel* _countLabel = nullptr;
    QLabel* _sizeLabel = nullptr;
    QPushButton* _clearAllButton = nullptr;
    QVBoxLayout* _mainAreaLayout = nullptr;
    QWidget* _mainContent = nullptr;
};

} // namespace hobwright
