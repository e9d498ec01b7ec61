#include "widgets/dialogs/backup_difference_view.h"

#include "theme/hobwright_theme.h"
#include "utils/recipe_list_diff.h"

#include <QLabel>
#include <QScrollArea>
#include <QStringList>
#include <QVBoxLayout>

namespace hobwright {

namespace {

constexpr int viewHeight = 140;

void addSection(QStringList& lines, const QString& title, const RecipeList& recipes) {
    if (recipes.empty()) {
        return;
    }
    lines << QStringLiteral("%1 (%2)").arg(title).arg(recipes.size());
    for (const Recipe& recipe : recipes) {
        lines << QStringLiteral("   %1 — %2").arg(recipe.name(), recipe.fullDescription());
    }
}

QString describe(const RecipeListDiff& diff) {
    if (diff.isEmpty()) {
        return QStringLiteral("The backup holds the same recipes as the list on screen.");
    }
    QStringList lines;
    addSection(lines, QStringLiteral("Only in the backup"), diff.onlyInFirst());
    addSection(lines, QStringLiteral("Only on screen"), diff.onlyInSecond());
    if (!diff.changed().empty()) {
        lines << QStringLiteral("Changed (%1)").arg(diff.changed().size());
        for (const RecipeListDiff::Change& change : diff.changed()) {
            lines << QStringLiteral("   %1 — backup %2, on screen %3")
                         .arg(change.first.name(), change.first.fullDescription(),
                              change.second.fullDescription());
        }
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

BackupDifferenceView::BackupDifferenceView(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("backupDifference"));
    setStyleSheet(QStringLiteral("#backupDifference { background: %1; border-radius: 8px; }")
                      .arg(palette::raised.name()));
    setFixedHeight(viewHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(4);

    // Names come from files: plain text, never markup.
    _title = new QLabel(this);
    _title->setObjectName(QStringLiteral("differenceTitle"));
    _title->setTextFormat(Qt::PlainText);
    _title->setWordWrap(true);
    _title->setStyleSheet(QStringLiteral("color: %1; font-size: 13px; font-weight: 600;")
                              .arg(palette::textPrimary.name()));
    layout->addWidget(_title);

    _body = new QLabel;
    _body->setObjectName(QStringLiteral("differenceText"));
    _body->setTextFormat(Qt::PlainText);
    _body->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    _body->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    _body->setStyleSheet(
        QStringLiteral("color: %1; font-size: 12px;").arg(palette::textSecondary.name()));
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget"
                                         " { background: transparent; }"));
    scroll->setWidget(_body);
    layout->addWidget(scroll, 1);
    hide();
}

void BackupDifferenceView::compare(const QString& backupName, const RecipeList& backup,
                                   const RecipeList& onScreen) {
    _show(QStringLiteral("%1 compared with the list on screen").arg(backupName),
          describe(RecipeListDiff::compare(backup, onScreen)));
}

void BackupDifferenceView::showFailure(const QString& backupName, const QString& reason) {
    _show(QStringLiteral("%1 could not be read").arg(backupName), reason);
}

QString BackupDifferenceView::text() const {
    return _body->text();
}

void BackupDifferenceView::_show(const QString& title, const QString& body) {
    _title->setText(title);
    _body->setText(body);
    setAccessibleName(title);
    _body->setAccessibleName(body);
    show();
}

} // namespace hobwright
