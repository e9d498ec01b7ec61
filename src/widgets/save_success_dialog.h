#pragma once

#include "widgets/overlay_dialog.h"

namespace hobwright {

// Shown after a successful save: a confirmation and a way to support the application.
class SaveSuccessDialog : public OverlayDialog {
    Q_OBJECT

public:
    explicit SaveSuccessDialog(QWidget* parent);
};

} // namespace hobwright
