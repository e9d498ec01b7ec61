#pragma once

#include "widgets/dialogs/overlay_dialog.h"

namespace hobwright {

// Shown after a successful save: a confirmation and a way to support the application. When the
// open file could not be backed up first, `backupProblem` says why under the confirmation.
class SaveSuccessDialog : public OverlayDialog {
    Q_OBJECT

public:
    explicit SaveSuccessDialog(QWidget* parent, const QString& backupProblem = QString());
};

} // namespace hobwright
