#pragma once

#include "widgets/dialogs/question_dialog.h"

#include <QString>

namespace hobwright {

// Asks before a recipe is removed from the list. "Delete" is pressed deliberately: Return on it
// does nothing, and the focus starts on "Cancel".
class DeleteRecipeConfirmation : public QuestionDialog {
    Q_OBJECT

public:
    DeleteRecipeConfirmation(const QString& recipeName, QWidget* parent);

    // True only when the user pressed "Delete".
    static bool confirm(QWidget* parent, const QString& recipeName);

    // "Are you sure you want to delete "Name"?"
    static QString question(const QString& recipeName);
};

} // namespace hobwright
