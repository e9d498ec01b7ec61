#pragma once

#include "widgets/dialogs/overlay_dialog.h"

namespace hobwright {

// What the application is, who made it, and a way to support it. Opened from the header's logo.
class AboutDialog : public OverlayDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent);
};

} // namespace hobwright
