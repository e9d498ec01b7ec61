/*
 * Puts the delete question and its two answers into a QuestionDialog and turns the chosen answer
 * into a yes or no.
 */
#include "widgets/dialogs/delete_recipe_confirmation.h"

namespace hobwright {

DeleteRecipeConfirmation::DeleteRecipeConfirmation(const QString& recipeName, QWidget* parent)
    : QuestionDialog(parent, tr("Delete Recipe"), question(recipeName)) {
    setObjectName(QStringLiteral("deleteRecipeConfirmation"));
    addAnswer(tr("Cancel"), Look::quiet, QStringLiteral("cancelButton"));
    addAnswer(tr("Delete"), Look::danger, QStringLiteral("deleteButton"));
}

bool DeleteRecipeConfirmation::confirm(QWidget* parent, const QString& recipeName) {
    DeleteRecipeConfirmation confirmation(recipeName, parent);
    // Answers count from 0 in the order they were added: Cancel is 0, Delete 1. Reordering the
    // addAnswer() calls would change what this test means.
    return confirmation.ask() == 1;
}

QString DeleteRecipeConfirmation::question(const QString& recipeName) {
    return tr("Are you sure you want to delete \"%1\"?").arg(recipeName);
}

} // namespace hobwright
