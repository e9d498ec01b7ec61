/*
 * Puts the outcome of comparing two recipe lists, or the reason a backup could not be read, into a
 * panel of plain text. A comparison goes through RecipeListDiff, is turned into a line of counts
 * and a longer body by the helpers below, and ends in _show, as a failure does. The backup is the
 * first side of the diff throughout and the list on screen the second. The back button only emits
 * closed; hiding the panel is left to the listener.
 */
#include "widgets/dialogs/backup_difference_view.h"

#include "theme/hobwright_theme.h"
#include "theme/style_parts.h"
#include "utils/recipe_list_diff.h"
#include "widgets/common/widget_factory.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStringList>
#include <QVBoxLayout>

namespace hobwright {

namespace {

// Adds a heading and one indented line for each recipe, so two recipes give three lines, the first
// ending in "(2)". An empty list adds nothing, not even a heading.
void addSection(QStringList& lines, const QString& title, const RecipeList& recipes) {
    if (recipes.empty()) {
        return;
    }
    lines << BackupDifferenceView::tr("%1 (%2)", "a section: its title and how many recipes")
                 .arg(title)
                 .arg(recipes.size());
    for (const Recipe& recipe : recipes) {
        // Both values go into a single arg call, which fills the places in one pass: a recipe name
        // that itself contains "%2" stays as written. Chained calls would replace it.
        lines << QStringLiteral("   %1 — %2").arg(recipe.name(), recipe.fullDescription());
    }
}

// Builds the body text: backup only, screen only, then changed, leaving out kinds with no recipes.
// Equal lists get a sentence instead of an empty body.
QString describe(const RecipeListDiff& diff) {
    if (diff.isEmpty()) {
        return BackupDifferenceView::tr("The backup holds the same recipes as the list on screen.");
    }
    QStringList lines;
    addSection(lines, BackupDifferenceView::tr("Only in the backup"), diff.onlyInFirst());
    addSection(lines, BackupDifferenceView::tr("Only on screen"), diff.onlyInSecond());
    if (!diff.changed().empty()) {
        lines << BackupDifferenceView::tr("Changed (%1)").arg(diff.changed().size());
        for (const RecipeListDiff::Change& change : diff.changed()) {
            // The name is taken from the backup's side of the pair; the two descriptions then show
            // the settings before and after.
            lines << BackupDifferenceView::tr("   %1 — backup %2, on screen %3")
                         .arg(change.first.name(), change.first.fullDescription(),
                              change.second.fullDescription());
        }
    }
    return lines.join(QLatin1Char('\n'));
}

// One line: how many recipes differ in each way.
QString countDifferences(const RecipeListDiff& diff) {
    // Kinds without recipes are counted too, for example "2 only in the backup, 0 only on screen,
    // 1 changed". Chaining arg does no harm here, since numbers bring in no new place markers.
    return BackupDifferenceView::tr("%1 only in the backup, %2 only on screen, %3 changed")
        .arg(diff.onlyInFirst().size())
        .arg(diff.onlyInSecond().size())
        .arg(diff.changed().size());
}

} // namespace

BackupDifferenceView::BackupDifferenceView(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("backupDifference"));
    setStyleSheet(style_parts::card(QStringLiteral("#backupDifference"), 8));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(4);

    _back = new QPushButton(tr("Back to the list"), this);
    _back->setObjectName(QStringLiteral("differenceBack"));
    // Inside a dialog a push button is auto-default, and Return could then press it without the
    // user meaning to go back.
    _back->setAutoDefault(false);
    _back->setCursor(Qt::PointingHandCursor);
    _back->setStyleSheet(style_parts::accentTextButton(QStringLiteral("#differenceBack")));
    connect(_back, &QPushButton::clicked, this, &BackupDifferenceView::closed);
    layout->addWidget(_back, 0, Qt::AlignLeft);

    // Names come from files: plain text, never markup.
    _title = textLabel(QString(), style_parts::text(palette::textPrimary, 13, 600), this);
    _title->setObjectName(QStringLiteral("differenceTitle"));
    _title->setWordWrap(true);
    layout->addWidget(_title);

    _summary = textLabel(QString(), style_parts::text(palette::textPrimary, 12, 500), this);
    _summary->setObjectName(QStringLiteral("differenceSummary"));
    _summary->setWordWrap(true);
    layout->addWidget(_summary);

    // Long lines wrap at spaces; a name too long for a line scrolls sideways.
    _body = textLabel(QString(), style_parts::text(palette::textSecondary, 12));
    _body->setObjectName(QStringLiteral("differenceText"));
    _body->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    _body->setWordWrap(true);
    // The text can be selected for copying. With these flags QLabel takes the focus on a click,
    // not from the Tab key.
    _body->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The stretch gives the body all the height that the button, title and summary leave over.
    layout->addWidget(scrollArea(_body, this), 1);
    hide();
}

void BackupDifferenceView::compare(const QString& backupName, const RecipeList& backup,
                                   const RecipeList& onScreen) {
    // The argument order decides the wording: swapping the two would list the backup's recipes as
    // "Only on screen".
    const RecipeListDiff diff = RecipeListDiff::compare(backup, onScreen);
    _show(tr("%1 compared with the list on screen").arg(backupName), countDifferences(diff),
          describe(diff));
}

// Passes an empty summary, so _show hides the line of counts and the reason stands alone under the
// title.
void BackupDifferenceView::showFailure(const QString& backupName, const QString& reason) {
    _show(tr("%1 could not be read").arg(backupName), QString(), reason);
}

void BackupDifferenceView::focusBackButton() {
    _back->setFocus(Qt::OtherFocusReason);
}

// Returns the body only, without the title or the counts; after showFailure that is the reason.
QString BackupDifferenceView::text() const {
    return _body->text();
}

// Replaces everything from the previous call, so one view serves for any number of backups.
// Visibility of the summary is set both ways, which brings the counts back when a comparison
// follows a failure.
void BackupDifferenceView::_show(const QString& title, const QString& summary,
                                 const QString& body) {
    _title->setText(title);
    _summary->setText(summary);
    _summary->setVisible(!summary.isEmpty());
    _body->setText(body);
    // The accessible names are not kept in step with the labels by themselves, so they are renewed
    // with each new text.
    setAccessibleName(title);
    _body->setAccessibleName(body);
    show();
}

} // namespace hobwright
