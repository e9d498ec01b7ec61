#pragma once

#include "widgets/overlay_dialog.h"

#include <QString>

namespace hobwright {

// Asks before a recipe is removed from the list; there is no undo.
class DeleteRecipeConfirmation : public OverlayDialog {
    Q_OBJECT

public:
    DeleteRecipeConfirmation(const QString& recipeName, QWidget* parent);

    // True only when the user pressed "Delete".
    static bool confirm(QWidget* parent, const QString& recipeName);

    // "Are you sure you want to delete "Name"?"
    static QString question(const QString& recipeName);
};

} // namespace hobwright
