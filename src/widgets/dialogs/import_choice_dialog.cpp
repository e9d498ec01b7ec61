/*
 * Builds a modal question with a title, a count line, optional notes and three answers, and hands
 * the answer back as a Choice. The constructor fills the card from the top down and puts the row
 * from _buildButtons in the footer, then widens the card to that row. An answer's click handler
 * stores its choice and closes the dialog, which lets ask return from exec and read the result.
 */
#include "widgets/dialogs/import_choice_dialog.h"

#include "theme/hobwright_theme.h"
#include "theme/style_parts.h"
#include "widgets/common/widget_factory.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace hobwright {

namespace {

constexpr int cardWidth = 420;
constexpr int cardMargin = 24;

// The labels wrap, so a long translation or a long list of notes grows downwards instead of being
// cut at the card's edge.
QLabel* styledLabel(const QString& text, TextStyle style, QWidget* parent) {
    QLabel* label = textLabel(text, style_parts::text(HobwrightTheme::textColor(style)), parent);
    label->setFont(HobwrightTheme::font(style));
    label->setWordWrap(true);
    return label;
}

QPushButton* choiceButton(const QString& text, const QString& kind, QWidget* parent) {
    // Return must not replace the whole list by accident.
    QPushButton* button = OverlayDialog::makeButton(text, QString(), parent);
    // An empty kind leaves the property unset, so that button keeps the look buttons have without
    // one; Replace All is made this way.
    if (!kind.isEmpty()) {
        button->setProperty("kind", kind);
    }
    return button;
}

} // namespace

ImportChoiceDialog::ImportChoiceDialog(int count, const QString& notes, QWidget* parent)
    : OverlayDialog(parent, cardWidth, cardMargin, true) {
    setObjectName(QStringLiteral("importChoiceDialog"));
    // Set before the title label is built, because that label takes its text from windowTitle().
    setWindowTitle(tr("Import %n Recipes", nullptr, count));
    QVBoxLayout* column = content();
    QWidget* host = card();

    auto* title = styledLabel(windowTitle(), TextStyle::headlineSmall, host);
    title->setObjectName(QStringLiteral("importTitle"));
    column->addWidget(title);
    column->addSpacing(16);
    auto* found =
        styledLabel(tr("Found %n recipes to import.", nullptr, count), TextStyle::bodyMedium, host);
    found->setObjectName(QStringLiteral("importFound"));
    column->addWidget(found);
    // Without notes neither the label nor its gap is added, so the question follows the count line
    // at 8 pixels.
    if (!notes.isEmpty()) {
        column->addSpacing(8);
        auto* skipped = styledLabel(notes, TextStyle::bodyMedium, host);
        skipped->setObjectName(QStringLiteral("importNotes"));
        // Replaces the label's own style sheet as a whole, so the warning colour stands instead of
        // the body text's colour.
        skipped->setStyleSheet(style_parts::text(palette::warning));
        column->addWidget(skipped);
    }
    column->addSpacing(8);
    auto* question =
        styledLabel(tr("How would you like to import them?"), TextStyle::bodyMedium, host);
    question->setObjectName(QStringLiteral("importQuestion"));
    column->addWidget(question);
    column->addSpacing(24);
    QWidget* buttons = _buildButtons();
    footer()->addWidget(buttons);
    // The card widens for answers that do not fit its usual width, as in longer languages; a
    // focused answer's ring is thicker than its border, and the answer wider by as much.
    constexpr int focusRingGrowth = 4;
    // The margin counts twice, once for each side: a row 400 pixels wide asks for 400 + 48 + 4 =
    // 452, more than the usual 420.
    widenCardTo(buttons->sizeHint().width() + 2 * cardMargin + focusRingGrowth);
}

ImportChoiceDialog::Choice ImportChoiceDialog::ask(int count, const QString& notes,
                                                   QWidget* parent) {
    ImportChoiceDialog dialog(count, notes, parent);
    dialog.exec();
    return dialog.choice();
}

QWidget* ImportChoiceDialog::_buildButtons() {
    auto* row = new QWidget(card());
    auto* buttons = new QHBoxLayout(row);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(8);
    buttons->addStretch(1);

    auto* cancel = choiceButton(tr("Cancel"), QStringLiteral("text"), row);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* add = choiceButton(tr("Add to Existing"), QStringLiteral("outlined"), row);
    // The choice is stored before accept() ends exec. Cancel stores nothing, since _choice starts
    // out as cancel.
    connect(add, &QPushButton::clicked, this, [this] {
        _choice = Choice::addToExisting;
        accept();
    });
    auto* replace = choiceButton(tr("Replace All"), QString(), row);
    connect(replace, &QPushButton::clicked, this, [this] {
        _choice = Choice::replaceAll;
        accept();
    });
    buttons->addWidget(cancel);
    buttons->addWidget(add);
    buttons->addWidget(replace);
    return row;
}

} // namespace hobwright
