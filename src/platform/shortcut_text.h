#pragma once

#include <QString>

namespace hobwright {

// Texts that name the command key are written for macOS ("Open (Cmd+O)"); elsewhere the key is
// Control, so "Cmd" reads "Ctrl".
QString shortcutText(const QString& text);

} // namespace hobwright
