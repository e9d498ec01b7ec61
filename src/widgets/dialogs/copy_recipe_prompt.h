#pragma once

#include "widgets/dialogs/overlay_dialog.h"

#include <QString>

#include <optional>

class QLabel;
class QLineEdit;

namespace hobwright {

// Asks for the name of a copy, prefilled with the recipe's name and " Copy", shortened to fit. A
// name with a character the device file cannot store, or too long for it, is refused under the
// field and the prompt stays open.
class CopyRecipePrompt : public OverlayDialog {
    Q_OBJECT

public:
    CopyRecipePrompt(const QString& recipeName, QWidget* parent);

    // The text confirmed with "Copy" (which may be empty), or nothing when the prompt was closed
    // any other way.
    static std::optional<QString> ask(QWidget* parent, const QString& recipeName);

    const std::optional<QString>& confirmedName() const { return _confirmedName; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void _confirm();

    QLineEdit* _nameField;
    QLabel* _message;
    std::optional<QString> _confirmedName;
};

} // namespace hobwright
