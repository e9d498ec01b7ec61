// Placeholder bodies: import, export and restore are being built.
#include "screens/home_screen.h"

#include <QToolButton>

namespace hobwright {

QWidget* HomeScreen::_buildMoreOptionsButton() { return new QToolButton(this); }
void HomeScreen::_importFromJSON() {}
void HomeScreen::_importFromCSV() {}
void HomeScreen::_showImportDialog(const RecipeList&) {}
void HomeScreen::_exportToJSON() {}
void HomeScreen::_exportToCSV() {}
void HomeScreen::_showBackupHistory() {}

} // namespace hobwright
