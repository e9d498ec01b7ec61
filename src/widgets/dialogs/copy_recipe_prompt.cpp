/*
 * Runs a small modal form that yields a name for the copy or nothing. ask() builds the prompt on
 * the stack, runs it and reads the result after exec() returns; the constructor fills and wires
 * the controls. Cancel goes straight to reject(), while Copy goes through _confirm(), which closes
 * the prompt only with a name that passes both rules.
 */
#include "widgets/dialogs/copy_recipe_prompt.h"

#include "theme/hobwright_theme.h"
#include "theme/style_parts.h"
#include "utils/recipe_name_rules.h"
#include "widgets/common/accessible_role.h"
#include "widgets/common/widget_factory.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace hobwright {

namespace {

constexpr int promptWidth = 400;
constexpr int innerMargin = 24;

QLabel* coloredLabel(const QString& text, const QColor& color, QWidget* parent) {
    return textLabel(text, style_parts::text(color), parent);
}

} // namespace

// The field and the message are created in the initializer list with card() as parent, which works
// because the OverlayDialog base is constructed before the members.
CopyRecipePrompt::CopyRecipePrompt(const QString& recipeName, QWidget* parent)
    : OverlayDialog(parent, promptWidth, innerMargin, true), _nameField(new QLineEdit(card())),
      _message(coloredLabel(QString(), palette::error, card())) {
    setObjectName(QStringLiteral("copyRecipePrompt"));
    setWindowTitle(tr("Copy Recipe"));
    QVBoxLayout* column = content();
    QWidget* host = card();

    auto* title = new QLabel(tr("Copy Recipe"), host);
    title->setFont(HobwrightTheme::font(TextStyle::headlineSmall));
    column->addWidget(title);
    column->addSpacing(16);

    column->addWidget(coloredLabel(tr("New recipe name"), palette::textSecondary, host));
    column->addSpacing(4);
    _nameField->setObjectName(QStringLiteral("copyNameField"));
    _nameField->setAccessibleName(tr("New recipe name"));
    _nameField->setMaxLength(recipe_name_rules::maxTypedLength);
    _nameField->setText(recipe_name_rules::copyName(recipeName));
    // textEdited fires for the user's typing and not for setText(). A changed name makes the old
    // complaint stale, and the next press of Copy checks again.
    connect(_nameField, &QLineEdit::textEdited, _message, &QWidget::hide);
    column->addWidget(_nameField);
    column->addSpacing(4);
    _message->setObjectName(QStringLiteral("copyNameMessage"));
    setAnnouncesItself(_message);
    _message->setWordWrap(true);
    _message->hide();
    column->addWidget(_message);
    column->addSpacing(24);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    QPushButton* cancel = makeButton(tr("Cancel"), QStringLiteral("cancelButton"), host);
    cancel->setProperty("kind", QStringLiteral("text"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    QPushButton* copy = makeButton(tr("Copy"), QStringLiteral("copyButton"), host);
    connect(copy, &QPushButton::clicked, this, &CopyRecipePrompt::_confirm);
    buttons->addWidget(copy);
    footer()->addLayout(buttons);
}

std::optional<QString> CopyRecipePrompt::ask(QWidget* parent, const QString& recipeName) {
    CopyRecipePrompt prompt(recipeName, parent);
    prompt.exec();
    return prompt.confirmedName();
}

void CopyRecipePrompt::showEvent(QShowEvent* event) {
    OverlayDialog::showEvent(event);
    _nameField->setFocus(Qt::OtherFocusReason);
}

void CopyRecipePrompt::_confirm() {
    const QString name = _nameField->text();
    // Characters are checked before length, and a name that fails both shows just the first
    // complaint.
    std::optional<QString> error = recipe_name_rules::characterError(name);
    if (!error) {
        error = recipe_name_rules::lengthError(name);
    }
    if (error) {
        _message->setText(*error);
        announceAlert(_message);
        return;
    }
    // Stored before accept(), and nowhere else, so any other way out leaves it unset. An empty
    // string is still a confirmed name and differs from nothing.
    _confirmedName = name;
    accept();
}

} // namespace hobwright
