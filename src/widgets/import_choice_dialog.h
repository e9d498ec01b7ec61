#pragma once

#include "widgets/overlay_dialog.h"

namespace hobwright {

// Asks how recipes read from an exchange file join the list: added after the recipes already
// there, or in place of them. Closing the dialog any other way than by its two actions cancels.
class ImportChoiceDialog : public OverlayDialog {
    Q_OBJECT

public:
    enum class Choice { cancel, addToExisting, replaceAll };

    ImportChoiceDialog(int count, QWidget* parent);

    // Shows the dialog modally over `parent` and returns what the user chose.
    static Choice ask(int count, QWidget* parent);

    Choice choice() const { return _choice; }

private:
    QWidget* _buildButtons();

    Choice _choice = Choice::cancel;
};

} // namespace hobwright
