#include "widgets/dialogs/backup_history_dialog.h"

#include "services/backup_service.h"
#include "services/file_service.h"
#include "theme/hobwright_theme.h"
#include "theme/style_parts.h"
#include "utils/errors.h"
#include "widgets/common/widget_factory.h"
#include "widgets/dialogs/backup_difference_view.h"
#include "widgets/dialogs/question_dialog.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace hobwright {

namespace {

constexpr int panelSize = 500;
constexpr int panelMargin = 24;
const QString red = palette::error.name();

QString css(const QColor& color) {
    return color.name(QColor::HexRgb);
}

QLabel* iconLabel(const QString& name, int size, const QColor& color) {
    auto* label = new QLabel;
    label->setPixmap(HobwrightTheme::iconPixmap(name, color, size));
    label->setFixedSize(size, size);
    return label;
}

QToolButton* iconButton(const QString& icon, const QString& toolTip, const QString& objectName) {
    auto* button = new QToolButton;
    button->setObjectName(objectName);
    button->setIcon(HobwrightTheme::icon(icon, palette::textSecondary, 20));
    button->setIconSize(QSize(20, 20));
    button->setToolTip(toolTip);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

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
    question.addAnswer(QStringLiteral("Cancel"), QuestionDialog::Look::quiet);
    const int chosen = question.addAnswer(action, destructive ? QuestionDialog::Look::danger
                                                              : QuestionDialog::Look::prominent);
    return question.ask() == chosen;
}

} // namespace

BackupHistoryDialog::BackupHistoryDialog(QWidget* parent, RecipeList onScreen)
    : OverlayDialog(parent, panelSize, panelMargin, true), _onScreen(std::move(onScreen)) {
    setObjectName(QStringLiteral("backupHistoryDialog"));
    setWindowTitle(QStringLiteral("Backup History"));
    card()->setFixedHeight(panelSize);
    QVBoxLayout* layout = content();
    layout->setSpacing(16);
    layout->addWidget(_buildTitleRow());
    layout->addWidget(_buildSummaryBar());
    layout->addWidget(_buildMainArea(), 1);
    _difference = new BackupDifferenceView(this);
    layout->addWidget(_difference);
    layout->addWidget(_buildNote());
    _loadBackups();
}

std::optional<QString> BackupHistoryDialog::showModal(QWidget* parent, const RecipeList& onScreen) {
    BackupHistoryDialog dialog(parent, onScreen);
    dialog.exec();
    return dialog.restorePath();
}

void BackupHistoryDialog::_loadBackups() {
    _isLoading = true;
    _refresh();
    try {
        QList<BackupInfo> backups = BackupService::getBackups();
        const qint64 totalSize = BackupService::getTotalBackupSize();
        _backups = std::move(backups);
        _totalSize = totalSize;
        _loadFailure.reset();
    } catch (const FileSystemError& error) {
        _backups.clear();
        _totalSize = 0;
        _loadFailure = error.message();
    }
    _isLoading = false;
    _refresh();
}

void BackupHistoryDialog::_restoreBackup(const BackupInfo& backup) {
    const QString text = QStringLiteral("Restore \"%1\" from %2?\n\n"
                                        "This will open the backup file. Save it to replace your "
                                        "current file.")
                             .arg(backup.originalName, backup.formattedTimestamp());
    if (!confirm(this, QStringLiteral("Restore Backup"), text, QStringLiteral("Restore"), false)) {
        return;
    }
    _restorePath = backup.path;
    accept();
}

void BackupHistoryDialog::_deleteBackup(const BackupInfo& backup) {
    const QString text = QStringLiteral("Delete backup from %1?").arg(backup.formattedTimestamp());
    if (!confirm(this, QStringLiteral("Delete Backup"), text, QStringLiteral("Delete"), true)) {
        return;
    }
    _clearFailure.reset();
    _difference->hide();
    // The result is not needed: a copy that could not be deleted shows up again in the list.
    BackupService::deleteBackup(backup);
    _loadBackups();
}

void BackupHistoryDialog::_clearAllBackups() {
    if (!confirm(this, QStringLiteral("Clear All Backups"),
                 QStringLiteral("Delete all backup files? This cannot be undone."),
                 QStringLiteral("Clear All"), true)) {
        return;
    }
    _clearFailure.reset();
    _difference->hide();
    try {
        BackupService::clearAllBackups();
    } catch (const FileSystemError& error) {
        _clearFailure = error.message();
    }
    _loadBackups();
}

void BackupHistoryDialog::_compareBackup(const BackupInfo& backup) {
    const QString which =
        QStringLiteral("%1 from %2").arg(backup.originalName, backup.formattedTimestamp());
    try {
        _difference->compare(which, FileService::loadFile(backup.path), _onScreen);
    } catch (const std::exception& failure) {
        _difference->showFailure(which, errorText(failure));
    }
}

QString BackupHistoryDialog::_formatSize(qint64 bytes) {
    if (bytes < 1024) {
        return QString::number(bytes) + QStringLiteral(" B");
    }
    if (bytes < 1048576) {
        return QString::number(bytes / 1024.0, 'f', 1) + QStringLiteral(" KB");
    }
    return QString::number(bytes / 1048576.0, 'f', 1) + QStringLiteral(" MB");
}

void BackupHistoryDialog::_refresh() {
    _countLabel->setText(QString::number(_backups.size()) + QStringLiteral(" backups"));
    _sizeLabel->setText(_formatSize(_totalSize));
    _clearAllButton->setVisible(!_backups.isEmpty());

    if (_mainContent != nullptr) {
        // Deferred: the old content may hold the button whose click led here.
        _mainAreaLayout->removeWidget(_mainContent);
        _mainContent->hide();
        _mainContent->setParent(nullptr);
        _mainContent->deleteLater();
    }
    _mainContent = new QWidget;
    auto* column = new QVBoxLayout(_mainContent);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    if (_clearFailure) {
        auto* failure =
            textLabel(QStringLiteral("Not every backup could be deleted: %1").arg(*_clearFailure),
                      style_parts::errorMessage());
        failure->setObjectName(QStringLiteral("clearFailure"));
        failure->setWordWrap(true);
        column->addWidget(failure);
    }
    if (_isLoading) {
        column->addWidget(_buildLoading(), 1);
    } else if (_loadFailure) {
        column->addWidget(_buildLoadFailure(), 1);
    } else if (_backups.isEmpty()) {
        column->addWidget(_buildEmptyState(), 1);
    } else {
        column->addWidget(_buildList(), 1);
    }
    _mainAreaLayout->addWidget(_mainContent);
    // Shown at once, not when the layout gets round to it, so what is on screen matches the state.
    _mainContent->show();
}

QWidget* BackupHistoryDialog::_buildTitleRow() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(iconLabel(QStringLiteral("history"), 24, palette::primary));
    layout->addWidget(textLabel(QStringLiteral("Backup History"), style_parts::dialogTitle()));
    layout->addStretch();
    layout->addWidget(makeCloseButton(row));
    return row;
}

QWidget* BackupHistoryDialog::_buildSummaryBar() {
    auto* bar = new QFrame;
    bar->setObjectName(QStringLiteral("summaryBar"));
    bar->setStyleSheet(style_parts::card(QStringLiteral("#summaryBar"), 8));
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(16, 8, 8, 8);
    layout->setSpacing(16);
    _countLabel = textLabel(QString(), style_parts::text(palette::textPrimary, 14, 500));
    _countLabel->setObjectName(QStringLiteral("backupCount"));
    _sizeLabel = textLabel(QString(), style_parts::text(palette::textSecondary, 14));
    _sizeLabel->setObjectName(QStringLiteral("backupTotalSize"));
    layout->addWidget(_countLabel);
    layout->addWidget(_sizeLabel);
    layout->addStretch();

    _clearAllButton = new QPushButton(QStringLiteral("Clear All"));
    _clearAllButton->setObjectName(QStringLiteral("clearAllButton"));
    _clearAllButton->setIcon(HobwrightTheme::icon(QStringLiteral("delete_sweep"), QColor(red), 18));
    _clearAllButton->setStyleSheet(
        QStringLiteral("QPushButton { background: transparent; color: %1; border: none;"
                       " padding: 6px 8px; }"
                       " QPushButton:hover { background: %2; border-radius: 6px; }")
            .arg(red, css(palette::border)));
    _clearAllButton->setCursor(Qt::PointingHandCursor);
    // The bar keeps its height when the button goes.
    QSizePolicy policy = _clearAllButton->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    _clearAllButton->setSizePolicy(policy);
    connect(_clearAllButton, &QPushButton::clicked, this, [this] { _clearAllBackups(); });
    layout->addWidget(_clearAllButton);
    return bar;
}

QWidget* BackupHistoryDialog::_buildMainArea() {
    auto* area = new QWidget;
    _mainAreaLayout = new QVBoxLayout(area);
    _mainAreaLayout->setContentsMargins(0, 0, 0, 0);
    return area;
}

QWidget* BackupHistoryDialog::_buildLoading() {
    auto* indicator = new QProgressBar;
    indicator->setObjectName(QStringLiteral("loadingIndicator"));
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
    layout->addWidget(
        textLabel(QStringLiteral("No backups yet"), style_parts::text(palette::textTertiary, 14)),
        0, Qt::AlignHCenter);
    layout->addWidget(textLabel(QStringLiteral("Backups are created automatically when you save"),
                                style_parts::text(palette::textTertiary, 12)),
                      0, Qt::AlignHCenter);
    return centred(box);
}

QWidget* BackupHistoryDialog::_buildLoadFailure() {
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("loadFailure"));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(iconLabel(QStringLiteral("error_outline"), 48, QColor(red)), 0,
                      Qt::AlignHCenter);
    layout->addSpacing(8);
    layout->addWidget(textLabel(QStringLiteral("Could not read the backups"),
                                style_parts::text(palette::textPrimary, 14)),
                      0, Qt::AlignHCenter);
    auto* reason = textLabel(*_loadFailure, style_parts::text(palette::textTertiary, 12));
    reason->setObjectName(QStringLiteral("loadFailureReason"));
    reason->setWordWrap(true);
    reason->setAlignment(Qt::AlignHCenter);
    layout->addWidget(reason);
    // Full width, so that a long reason wraps instead of being cut off.
    return centred(box, {});
}

QWidget* BackupHistoryDialog::_buildList() {
    auto* rows = new QWidget;
    auto* layout = new QVBoxLayout(rows);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (qsizetype i = 0; i < _backups.size(); ++i) {
        if (i > 0) {
            layout->addWidget(divider());
        }
        layout->addWidget(_buildRow(_backups[i]));
    }
    layout->addStretch();

    // The rows' buttons take the focus, and the area scrolls to the one that has it.
    QScrollArea* scroll = rowScrollArea(rows, QStringLiteral("backupList"));
    scroll->setAccessibleName(QStringLiteral("Backups"));
    return scroll;
}

QWidget* BackupHistoryDialog::_buildRow(const BackupInfo& backup) {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("backupRow"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 8, 0, 8);
    layout->setSpacing(16);

    auto* badge = new QLabel;
    badge->setFixedSize(40, 40);
    badge->setAlignment(Qt::AlignCenter);
    badge->setPixmap(HobwrightTheme::iconPixmap(QStringLiteral("save"), palette::primary, 20));
    badge->setStyleSheet(style_parts::accentBadge());
    layout->addWidget(badge);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* title = textLabel(backup.originalName, style_parts::text(palette::textPrimary, 14));
    title->setObjectName(QStringLiteral("backupTitle"));
    auto* subtitle =
        textLabel(backup.formattedTimestamp() + QStringLiteral(" • ") + backup.formattedSize(),
                  style_parts::text(palette::textSecondary, 12));
    subtitle->setObjectName(QStringLiteral("backupSubtitle"));
    texts->addWidget(title);
    texts->addWidget(subtitle);
    layout->addLayout(texts, 1);

    auto* restore = iconButton(QStringLiteral("restore"), QStringLiteral("Restore"),
                               QStringLiteral("restoreButton"));
    // Every row has the same two buttons; their names say which backup they act on.
    const QString which =
        QStringLiteral("%1 from %2").arg(backup.originalName, backup.formattedTimestamp());
    restore->setAccessibleName(QStringLiteral("Restore ") + which);
    connect(restore, &QToolButton::clicked, this, [this, backup] { _restoreBackup(backup); });
    auto* remove = iconButton(QStringLiteral("delete_outline"), QStringLiteral("Delete"),
                              QStringLiteral("deleteButton"));
    remove->setAccessibleName(QStringLiteral("Delete ") + which);
    connect(remove, &QToolButton::clicked, this, [this, backup] { _deleteBackup(backup); });
    auto* compare = iconButton(QStringLiteral("compare_arrows"),
                               QStringLiteral("Compare with the list on screen"),
                               QStringLiteral("compareButton"));
    compare->setAccessibleName(QStringLiteral("Compare ") + which);
    connect(compare, &QToolButton::clicked, this, [this, backup] { _compareBackup(backup); });
    layout->addWidget(compare);
    layout->addWidget(restore);
    layout->addWidget(remove);
    return row;
}

QWidget* BackupHistoryDialog::_buildNote() {
    auto* note = new QFrame;
    note->setObjectName(QStringLiteral("noteBox"));
    note->setStyleSheet(style_parts::card(QStringLiteral("#noteBox"), 8, true));
    auto* layout = new QHBoxLayout(note);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    layout->addWidget(iconLabel(QStringLiteral("info_outline"), 16, palette::textTertiary));
    layout->addWidget(textLabel(QStringLiteral("Up to 10 backups per file are kept automatically."),
                                style_parts::text(palette::textTertiary, 12)),
                      1);
    return note;
}

} // namespace hobwright
