#pragma once

#include <QString>

namespace hobwright {

// Texts that name the command key are written for macOS ("Open (Cmd+O)"); elsewhere the key is
// Control, so "Cmd" reads as Qt's own menus name Control in the language ("Ctrl", "Strg").
QString shortcutText(const QString& text);

} // namespace hobwright
