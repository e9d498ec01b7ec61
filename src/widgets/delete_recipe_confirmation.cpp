/*
 * Builds a modal question with a Cancel and a Delete button, and turns the way it was closed into
 * a bool. The buttons only end the dialog; the deletion itself is left to whoever called
 * confirm().
 */
#include "widgets/delete_recipe_confirmation.h"

#include "theme/hobwright_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace hobwright {

namespace {

constexpr int confirmationWidth = 400;
constexpr int innerMargin = 24;
const QColor deleteRed(0xF4, 0x43, 0x36);

} // namespace

DeleteRecipeConfirmation::DeleteRecipeConfirmation(const QString& recipeName, QWidget* parent)
    : OverlayDialog(parent, confirmationWidth, innerMargin, true) {
    setObjectName(QStringLiteral("deleteRecipeConfirmation"));
    setWindowTitle(QStringLiteral("Delete Recipe"));
    QVBoxLayout* column = content();
    QWidget* host = card();

    auto* title = new QLabel(QStringLiteral("Delete Recipe"), host);
    title->setFont(HobwrightTheme::font(TextStyle::headlineSmall));
    column->addWidget(title);
    column->addSpacing(16);

    auto* text = new QLabel(question(recipeName), host);
    text->setObjectName(QStringLiteral("deleteQuestion"));
    // A name such as "<b>Soup</b>" must appear as typed, so the label may not take it for markup.
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setStyleSheet(QStringLiteral("color: %1;").arg(palette::textSecondary.name()));
    column->addWidget(text);
    column->addSpacing(24);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    // The stretch comes before both buttons and so pushes them to the right end of the row.
    buttons->addStretch(1);
    QPushButton* cancel =
        makeButton(QStringLiteral("Cancel"), QStringLiteral("cancelButton"), host);
    cancel->setProperty("kind", QStringLiteral("text"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    QPushButton* remove =
        makeButton(QStringLiteral("Delete"), QStringLiteral("deleteButton"), host);
    remove->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 6px;"
                       " padding: 12px 24px; }")
            .arg(deleteRed.name(), palette::onPrimary.name()));
    connect(remove, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(remove);
    column->addLayout(buttons);
}

// Blocks until the dialog is closed. Only accept() makes exec() return Accepted, so Cancel, which
// rejects, gives false. The dialog lives on the stack and is gone when this returns.
bool DeleteRecipeConfirmation::confirm(QWidget* parent, const QString& recipeName) {
    DeleteRecipeConfirmation confirmation(recipeName, parent);
    return confirmation.exec() == QDialog::Accepted;
}

// The name goes in by a single arg() call, so a "%1" inside the name itself stays as it is.
QString DeleteRecipeConfirmation::question(const QString& recipeName) {
    return QStringLiteral("Are you sure you want to delete \"%1\"?").arg(recipeName);
}

} // namespace hobwright
