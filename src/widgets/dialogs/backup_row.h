#pragma once

#include "models/backup_info.h"

#include <QIcon>
#include <QPixmap>
#include <QWidget>

#include <array>

class QLabel;
class QToolButton;

namespace hobwright {

// One backup in the history's list: a badge, the file name shortened in the middle to the room
// it has, when and how large, and the buttons Restore, Compare and Delete, which always stay
// whole. The rows of a list are one stop for Tab: only the current row's buttons are in the Tab
// chain, and Up and Down ask for the row above or below.
class BackupRow : public QWidget {
    Q_OBJECT

public:
    enum class Action { restore, compare, remove };

    // The icons every row shows, made once for a whole list.
    struct Icons {
        QPixmap badge;
        QIcon restore;
        QIcon compare;
        QIcon remove;
    };

    BackupRow(const BackupInfo& backup, const Icons& icons, QWidget* parent = nullptr);

    static Icons makeIcons();
    // The look of the rows, set once on the widget that holds them: one sheet for a list of
    // hundreds of rows instead of one per label.
    static QString listStyleSheet();

    const BackupInfo& backup() const { return _backup; }
    QToolButton* button(Action action) const;

    // Puts the row's buttons in the Tab chain, or takes them out (a click still focuses them).
    void setCurrent(bool current);
    void focusButton(Action action);

signals:
    void triggered(hobwright::BackupRow* row, hobwright::BackupRow::Action action);
    // The focus came to one of the row's buttons, by a click, a key or a move.
    void focused(hobwright::BackupRow* row);
    // Up (-1) or Down (+1) on `action`'s button.
    void stepRequested(hobwright::BackupRow* row, int step, hobwright::BackupRow::Action action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* _makeButton(Action action, const QIcon& icon, const QString& toolTip,
                             const QString& objectName, const QString& accessibleName);
    void _elideTitle();

    BackupInfo _backup;
    QLabel* _title = nullptr;
    std::array<QToolButton*, 3> _buttons{};
};

} // namespace hobwright
