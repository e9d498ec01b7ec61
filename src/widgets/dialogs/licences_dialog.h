#pragma once

#include "widgets/dialogs/overlay_dialog.h"

class QTabWidget;

namespace hobwright {

// The licences of the application and of the fonts it carries, one tab each, as the package
// ships them. Opened from the about dialog.
class LicencesDialog : public OverlayDialog {
    Q_OBJECT

public:
    explicit LicencesDialog(QWidget* parent);

private:
    void _addLicence(const QString& title, const QStringList& files);

    QTabWidget* _tabs = nullptr;
};

} // namespace hobwright
