/*
 * Builds one row of the backup list and turns what happens on its three buttons into signals that
 * carry the row itself, so a listener can tell the rows apart. The constructor lays out badge,
 * texts and buttons once; after that a single event filter, installed on the title label and on
 * the buttons, shortens the title when its room or font changes and reports focus and arrow keys.
 * The icons are passed in and the style sheet is set outside the row, so many rows can share both.
 */
#include "widgets/dialogs/backup_row.h"

#include "theme/hobwright_theme.h"
#include "theme/style_parts.h"
#include "widgets/common/file_place.h"
#include "widgets/common/widget_factory.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace hobwright {

namespace {

constexpr int iconSize = 20;

} // namespace

BackupRow::BackupRow(const BackupInfo& backup, const Icons& icons, QWidget* parent)
    : QWidget(parent), _backup(backup) {
    setObjectName(QStringLiteral("backupRow"));
    // Every row has the same buttons; their names say which backup they act on.
    const QString which =
        QCoreApplication::translate("hobwright::BackupHistoryDialog", "%1 from %2",
                                    "a backup: its file and its age")
            .arg(backup.originalName, backup.formattedTimestamp());
    setAccessibleName(which);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 8);
    layout->setSpacing(16);

    auto* badge = new QLabel;
    // The object names of badge, title and subtitle are what the selectors in listStyleSheet()
    // match; renaming one here alone loses its look.
    badge->setObjectName(QStringLiteral("backupBadge"));
    badge->setFixedSize(40, 40);
    badge->setAlignment(Qt::AlignCenter);
    badge->setPixmap(icons.badge);
    layout->addWidget(badge);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    // The name gives way to the buttons: it is shortened in the middle to the room it has, and
    // the whole name is in its tool tip and accessible name.
    _title = textLabel(backup.originalName);
    _title->setObjectName(QStringLiteral("backupTitle"));
    // With Ignored the label's own width hint does not count, so a long name cannot widen the row;
    // the stretch of 1 given to the texts hands them the width the buttons leave.
    _title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    _title->setToolTip(HobwrightTheme::plainToolTip(backup.originalName));
    _title->setAccessibleName(backup.originalName);
    // The width for the name is known only after layout, so the shortening waits for the events of
    // this label.
    _title->installEventFilter(this);
    // The folder tells apart the backups of files of one name kept in different places.
    const QString details =
        backup.originalPath.isEmpty()
            ? tr("%1 • %2", "a backup's age and its size")
                  .arg(backup.formattedTimestamp(), backup.formattedSize())
            : tr("%1 • %2 • %3", "a backup's age, its size and the folder its file was in")
                  .arg(backup.formattedTimestamp(), backup.formattedSize(),
                       file_place::placeOf(backup.originalPath, {}));
    auto* subtitle = textLabel(details);
    subtitle->setObjectName(QStringLiteral("backupSubtitle"));
    subtitle->setToolTip(backup.formattedDateTime());
    subtitle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    texts->addWidget(_title);
    texts->addWidget(subtitle);
    layout->addLayout(texts, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    buttons->addWidget(_makeButton(
        Action::restore, icons.restore, tr("Restore"), QStringLiteral("restoreButton"),
        tr("Restore %1", "a button's name: %1 is a backup, its file and its age").arg(which)));
    buttons->addWidget(_makeButton(
        Action::compare, icons.compare, tr("Compare with the list on screen"),
        QStringLiteral("compareButton"),
        tr("Compare %1", "a button's name: %1 is a backup, its file and its age").arg(which)));
    buttons->addWidget(_makeButton(
        Action::remove, icons.remove, tr("Delete"), QStringLiteral("deleteButton"),
        tr("Delete %1", "a button's name: %1 is a backup, its file and its age").arg(which)));
    layout->addLayout(buttons);
    // Has to come after the buttons are made, since it goes through _buttons, whose entries are
    // null until then. A new row thus starts outside the Tab chain.
    setCurrent(false);
}

// The values fill Icons in the order of its fields: badge, restore, compare, remove. Swapping two
// of the last three still compiles but puts the icons on the wrong buttons.
BackupRow::Icons BackupRow::makeIcons() {
    return {
        HobwrightTheme::iconPixmap(QStringLiteral("save"), palette::primary, iconSize),
        HobwrightTheme::icon(QStringLiteral("restore"), palette::textSecondary, iconSize),
        HobwrightTheme::icon(QStringLiteral("compare_arrows"), palette::textSecondary, iconSize),
        HobwrightTheme::icon(QStringLiteral("delete_outline"), palette::textSecondary, iconSize)};
}

QString BackupRow::listStyleSheet() {
    return QStringLiteral("QLabel#backupTitle { %1 } QLabel#backupSubtitle { %2 }"
                          " QLabel#backupBadge { %3 }")
        .arg(style_parts::text(palette::textPrimary, 14),
             style_parts::text(palette::textSecondary, 12), style_parts::accentBadge());
}

// The enumerator's value is the index into _buttons: restore 0, compare 1, remove 2. A further
// action needs a larger array too, or at() throws.
QToolButton* BackupRow::button(Action action) const {
    return _buttons.at(static_cast<size_t>(action));
}

void BackupRow::setCurrent(bool current) {
    for (QToolButton* button : _buttons) {
        button->setFocusPolicy(current ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void BackupRow::focusButton(Action action) {
    button(action)->setFocus(Qt::OtherFocusReason);
}

bool BackupRow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == _title) {
        // Polish is included because the style sheet, and with it the title's font, may be applied
        // without a change of size.
        if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange ||
            event->type() == QEvent::Polish) {
            _elideTitle();
        }
        return false;
    }
    if (event->type() == QEvent::FocusIn) {
        emit focused(this);
        return false;
    }
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const int step = key->key() == Qt::Key_Up ? -1 : key->key() == Qt::Key_Down ? 1 : 0;
    if (step == 0 || key->modifiers() != Qt::NoModifier) {
        return false;
    }
    // The position of the button is its Action, so Down on Compare, index 1, asks for a step of 1
    // with Action::compare, and the focus can stay in the same column. Returning true keeps the
    // button from handling the arrow as well and moving the focus itself.
    for (size_t i = 0; i < _buttons.size(); ++i) {
        if (_buttons.at(i) == watched) {
            emit stepRequested(this, step, static_cast<Action>(i));
            return true;
        }
    }
    return false;
}

QToolButton* BackupRow::_makeButton(Action action, const QIcon& icon, const QString& toolTip,
                                    const QString& objectName, const QString& accessibleName) {
    auto* button = new QToolButton;
    button->setObjectName(objectName);
    button->setIcon(icon);
    button->setIconSize(QSize(iconSize, iconSize));
    button->setToolTip(toolTip);
    button->setAccessibleName(accessibleName);
    button->setCursor(Qt::PointingHandCursor);
    button->installEventFilter(this);
    connect(button, &QToolButton::clicked, this, [this, action] { emit triggered(this, action); });
    _buttons.at(static_cast<size_t>(action)) = button;
    return button;
}

// Shortens the stored name, not the text on show, so a name cut to fit a narrow row grows back
// when the row widens. Setting the text only when it differs avoids needless new layouts while
// resizing.
void BackupRow::_elideTitle() {
    const QString shown = _title->fontMetrics().elidedText(_backup.originalName, Qt::ElideMiddle,
                                                           _title->contentsRect().width());
    if (shown != _title->text()) {
        _title->setText(shown);
    }
}

} // namespace hobwright
