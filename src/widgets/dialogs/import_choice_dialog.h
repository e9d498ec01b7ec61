#pragma once

#include "widgets/dialogs/overlay_dialog.h"

namespace hobwright {

// Asks how recipes read from an exchange file join the list: added after the recipes already
// there, or in place of them. Closing the dialog any other way than by its two actions cancels.
// The lines of the file that were skipped or read with defaults are told before the choice.
class ImportChoiceDialog : public OverlayDialog {
    Q_OBJECT

public:
    enum class Choice { cancel, addToExisting, replaceAll };

    // `notes` tells the lines skipped or read with defaults (ImportReport::notes); none when
    // empty.
    ImportChoiceDialog(int count, const QString& notes, QWidget* parent);

    // Shows the dialog modally over `parent` and returns what the user chose.
    static Choice ask(int count, const QString& notes, QWidget* parent);

    Choice choice() const { return _choice; }

private:
    QWidget* _buildButtons();

    Choice _choice = Choice::cancel;
};

} // namespace hobwright
